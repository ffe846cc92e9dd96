/*
 * Plays the game on simulated devices that share one cloud storage and checks whose progress
 * survives when requests fail, come late or hang, when writes break off and when the copy is
 * malformed. Each device has a disk of its own, so progress can pass from one to another only
 * through the shared copy, a single packed file of all saves. The longer playtime decides which
 * side wins. Sessions mostly end in a kill, so what counts is what had reached the disk or the
 * cloud by then. Singletons answer for the game that is running, so the devices take turns.
 */
#include "engine/app/time.h"
#include "engine/core/format.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/save_files.h"
#include "framework/services/engagement/playtime_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/services/cloud/pgs_manager.h"
#include "game/services/cloud/pgs_save_manager.h"
#include "tests/support/engine_test.h"
#include "tests/support/journal.h"

using namespace testing;

namespace {

constexpr const char* PROGRESS = "progress.bin";
constexpr const char* PLAYTIME = PlaytimeManager::SAVE_FILE_NAME;
// More frames than any session here lasts, so the answer never comes.
constexpr int NEVER = INT32_MAX;      // frames
// Seven seconds at 60 frames a second. The answer misses the wait at launch but still arrives
// within the 12 s of a troubled session.
constexpr int PAST_THE_WAIT = 7 * 60; // frames
const std::string MONOLITH = LocalCloud::PathOf(PGSSaveManager::MONOLITH_SAVE_FILE);

Bytes Raw(std::string_view text) {
    return {text.begin(), text.end()};
}

// The layout is an int followed by two longs. The seconds go bit for bit into the place of the
// first long, and the rest stays zero.
Bytes PlaytimeFile(double seconds) {
    Bytes file(GameSave::INT_SIZE + 2 * GameSave::LONG_SIZE);
    std::memcpy(file.data() + GameSave::INT_SIZE, &seconds, sizeof seconds);
    return file;
}

// The real game on one device of a signed-in player. Its progress is a file that says whose it is.
struct Device : Simulation {
    // Everything is written before the first launch, so the game starts as that of a player who is
    // already signed in and has progress.
    Device(Disk& storage, std::string_view progress, double playtime) : Simulation({.echoLog = false}) {
        cloud.storage = &storage;
        host.disk.Write(LocalCloud::SIGNED_IN_MARKER, {});
        host.disk.Write(SaveFiles::GetSaveFilePath(PROGRESS), Raw(progress));
        host.disk.Write(SaveFiles::GetSaveFilePath(PLAYTIME), PlaytimeFile(playtime));
    }

    // Ends in a sudden death.
    void Play(double seconds = 3) {
        Launch();
        RunFor(seconds);
        Kill();
    }

    // Reads the disk and not the running game, so it also works after a kill.
    std::string Progress() { return std::string(AsText(host.disk.Read(SaveFiles::GetSaveFilePath(PROGRESS)))); }

    LocalCloud& cloud = host.services.Cloud();
};

class CloudTest : public Test {
protected:
    // Needs a copy that exists and can be unpacked; value() throws if unpacking gives nothing.
    Monolith::Files Uploaded() { return Monolith::Unpack(storage.Read(MONOLITH)).value(); }
    std::string UploadedProgress() { return std::string(AsText(Uploaded().At(PROGRESS))); }

    // The order of these members matters: destruction runs backwards, so the devices go before the
    // storage they point to, and the storage before its folder.
    TemporaryFolder folder;
    FaultyDisk storage{folder.Path()};
    Device veteran{storage, "veteran", 5000};
    Device novice{storage, "novice", 100};
};

// One cloud request and the way it misbehaves. The member pointer lets the same test body disturb
// signing in, opening, reading or committing.
struct Trouble {
    const char* name;
    AnswerStyle LocalCloud::*request;
    AnswerStyle style;
};

class TroubledCloudTest : public CloudTest, public WithParamInterface<Trouble> {
protected:
    // The trouble lasts for one session of 12 s and is then lifted, so the next Play shows whether
    // the device recovers.
    void PlayInTrouble(Device& device) {
        device.cloud.*GetParam().request = GetParam().style;
        device.Play(12);
        device.cloud.*GetParam().request = {};
    }
};

TEST_P(TroubledCloudTest, ALongerPlayTimeInTheCloudSurvivesAndArrives) {
    // The veteran's 5000 s are in the cloud before the novice, with 100 s, meets the trouble. The
    // novice must not upload over them, and its next session without trouble must fetch them.
    veteran.Play();
    PlayInTrouble(novice);
    EXPECT_EQ(UploadedProgress(), "veteran");
    novice.Play();
    EXPECT_EQ(novice.Progress(), "veteran");
    EXPECT_EQ(UploadedProgress(), "veteran");
}

TEST_P(TroubledCloudTest, ALongerPlayTimeOnTheDeviceSurvivesAndSpreads) {
    // The reverse case: the cloud holds the shorter playtime. The veteran must keep its own files,
    // replace the copy in its next session, and so reach the novice.
    novice.Play();
    PlayInTrouble(veteran);
    EXPECT_EQ(veteran.Progress(), "veteran");
    veteran.Play();
    novice.Play();
    EXPECT_EQ(novice.Progress(), "veteran");
}

// A bare number in a style sets the delay in frames. The lambda turns the name of each row into
// the name of its test.
INSTANTIATE_TEST_SUITE_P(, TroubledCloudTest,
                         Values(Trouble{"SignInFails", &LocalCloud::signingIn, {.fails = true}},
                                Trouble{"SignInIsLate", &LocalCloud::signingIn, {PAST_THE_WAIT}},
                                Trouble{"OpenFails", &LocalCloud::opening, {.fails = true}},
                                Trouble{"OpenIsLate", &LocalCloud::opening, {PAST_THE_WAIT}},
                                Trouble{"OpenHangs", &LocalCloud::opening, {NEVER}},
                                Trouble{"ReadFails", &LocalCloud::reading, {.fails = true}},
                                Trouble{"ReadIsLate", &LocalCloud::reading, {PAST_THE_WAIT}},
                                Trouble{"ReadHangs", &LocalCloud::reading, {NEVER}},
                                Trouble{"CommitFails", &LocalCloud::committing, {.fails = true}},
                                Trouble{"CommitIsLate", &LocalCloud::committing, {PAST_THE_WAIT}},
                                Trouble{"CommitHangs", &LocalCloud::committing, {NEVER}}),
                         [](const auto& info) { return info.param.name; });

// The copy lands as one: a launch that cannot reach the cloud finds the device's files or the copy's, never a mixture.
TEST_F(CloudTest, AnAdoptionThatIsCutShortAtAnyWriteIsFinishedAtTheNextLaunch) {
    constexpr const char* STORY = "story.bin";
    storage.Write(
        MONOLITH,
        Monolith::Pack({{PLAYTIME, PlaytimeFile(5000)}, {PROGRESS, Raw("veteran")}, {STORY, Raw("veteran's story")}}));
    // Round by round a later write fails, from the first one on. Once an adoption completes before
    // the chosen write is reached, nothing has failed and every possible break has been tried.
    for (int change = 0;; ++change) {
        // A fresh device for each round, so nothing from the adoption before is left on its disk.
        Device device(storage, "novice", 100);
        device.host.disk.Write(SaveFiles::GetSaveFilePath(STORY), Raw("novice's story"));
        // Failing commits keep the novice from overwriting the copy that later rounds need. The
        // late read keeps the launch from adopting it, which leaves that to the explicit call
        // below.
        device.cloud.committing.fails = true;
        device.cloud.reading.delayFrames = PAST_THE_WAIT;
        device.Launch();
        ASSERT_TRUE(device.RunUntil([] { return PGSSaveManager::Instance().IsLoadAllOver(); }, 10));
        // What the managers have queued meanwhile is written first, and counts among no adoption's writes.
        Internal::GameSaveManager::Instance().Flush();
        device.host.disk.FailChange(change);
        const bool adopted = PGSSaveManager::Instance().AdoptCloudSave();
        const bool failed = device.host.disk.HasFailed();
        // Adoption must report success exactly when no write has failed.
        EXPECT_NE(adopted, failed);
        device.Kill();

        device.host.disk.Repair();
        // Without signing in, this launch has only what is on the device to settle the interrupted
        // adoption.
        device.cloud.signingIn.fails = true;
        device.Play(2);
        const std::string story(AsText(device.host.disk.Read(SaveFiles::GetSaveFilePath(STORY))));
        // Both files must name the same owner: "veteran" goes with "veteran's story" and "novice"
        // with "novice's story".
        EXPECT_EQ(story, device.Progress() + "'s story") << change;
        // With the cloud in reach again the copy wins, wherever the first attempt broke off.
        device.cloud.signingIn = {};
        device.cloud.reading = {};
        device.Play(2);
        EXPECT_EQ(device.Progress(), "veteran") << change;
        if (!failed) break;
    }
}

TEST_F(CloudTest, ARefilledCopyHoldsEverySaveAndNothingElse) {
    // A leftover of an unfinished write, which must not find its way into the copy.
    veteran.host.disk.Write("Saves/old.bin.tmp", Raw("half"));
    veteran.cloud.reading.delayFrames = PAST_THE_WAIT;
    veteran.Launch();
    ASSERT_TRUE(veteran.RunUntil([] { return PGSSaveManager::Instance().IsLoadAllOver(); }, 10));
    // Saved immediately before the refill, so the copy must also include saves that may still be
    // waiting to be written.
    GameSave::ForWriting(7).Save("queued.bin");
    PGSManager::Instance().ResetGameWithNewCloudSaves();
    ASSERT_TRUE(veteran.RunUntil([&] { return storage.Exists(MONOLITH); }, 1));
    const Monolith::Files uploaded = Uploaded();
    for (const auto& [name, data] : uploaded) EXPECT_THAT(name, testing::AnyOf(EndsWith(".bin"), "ui-tutorials"));
    EXPECT_TRUE(uploaded.Contains("queued.bin") && uploaded.Contains(PROGRESS));

    veteran.RunFor(1);
    const std::size_t committed = JournalLines(veteran.host, "commit ").size();
    // Five saves in a row must end in one commit that holds the last of them. Byte 0 is the low
    // byte of the version, hence 4.
    for (int version = 0; version < 5; ++version) GameSave::ForWriting(version).Save("queued.bin");
    veteran.RunFor(0.3);
    const std::vector<std::string> commits = JournalLines(veteran.host, "commit ");
    EXPECT_EQ(commits.size(), committed + 1);
    EXPECT_EQ(Uploaded().At("queued.bin")[0], 4);
    // Each commit adds a minute to the saved game's played time.
    for (std::size_t i = 0; i < commits.size(); ++i) EXPECT_EQ(commits[i], Format("monolith.bin {0}", 60 * (i + 1)));
}

TEST_F(CloudTest, ACopyIsNotRefilledWhileASaveCannotBeRead) {
    veteran.host.disk.Write(SaveFiles::GetSaveFilePath(PROGRESS), {});
    veteran.host.disk.FailChangesFrom(0); // or the empty file would simply be removed
    veteran.Play();
    // A copy made now would lack the progress, so none is made at all.
    EXPECT_FALSE(storage.Exists(MONOLITH));
}

// Saved games written by earlier versions of the game must stay readable, so the layout is pinned here.
using MonolithTest = EngineTest;

TEST_F(MonolithTest, KeepsItsLayoutByteForByte) {
    using namespace std::string_view_literals;
    const std::string longName(130, 'n');
    // The sv suffix keeps the zero bytes; without it the text would end at the first of them.
    Bytes expected = Raw("\x08MONOLITH" // the header, its length first
                         "\1\0\0\0"     // the version
                         "\2\0\0\0"     // the number of files
                         "\5a.bin"
                         "\2\0\0\0"
                         "xy"
                         "\x82\1"sv); // a length of 130, in groups of 7 bits
    // The length before this name has its low seven bits first: 0x82 holds 2 and the mark that
    // more follows, and the 1 after it counts 128, together 130. The four zeros added next are the
    // size of the empty file.
    expected.insert(expected.end(), longName.begin(), longName.end());
    expected.insert(expected.end(), 4, 0);
    EXPECT_EQ(Monolith::Pack({{"a.bin", Raw("xy")}, {longName, {}}}), expected);

    // Index 0 is the length of the header, so this changes its first letter. The files behind it
    // must still be read.
    expected[1] = 'm';
    const std::optional<Monolith::Files> read = Monolith::Unpack(expected);
    ASSERT_TRUE(read.has_value()) << "a wrong header is only reported";
    EXPECT_TRUE(HasLogged("Monolith file header invalid"));
    EXPECT_EQ(read->At("a.bin"), Raw("xy"));
    EXPECT_TRUE(read->Contains(longName));
}

TEST_F(CloudTest, AMalformedCopyChangesNothingAndIsSetAside) {
    // Apart from the name it is given, this copy is well formed, and its 9,000,000 s would beat
    // the novice's 100. If it were not rejected, "forged" would show up as the progress.
    const auto packed = [](const std::string& name) {
        return Monolith::Pack({{PROGRESS, Raw("forged")}, {PLAYTIME, PlaytimeFile(9e6)}, {name, Raw("data")}});
    };
    Bytes cutShort = packed("plain.bin");
    cutShort.pop_back();
    // One copy lacks its last byte, one has a name that leads out of the save folder, and one has
    // an empty name. Each is rejected as a whole, including its readable files, and kept unchanged
    // under another name.
    for (const Bytes& monolith : {cutShort, packed("../escaped"), packed("")}) {
        storage.Write(MONOLITH, monolith);
        novice.Play();
        EXPECT_EQ(novice.Progress(), "novice");
        EXPECT_FALSE(novice.host.disk.Exists("escaped"));
        EXPECT_FALSE(storage.Exists(MONOLITH));
        EXPECT_EQ(storage.Read(MONOLITH + ".damaged"), monolith);
    }

    // This one unpacks, but 11 bytes are too few for a playtime file. Without a readable playtime
    // it cannot win, so the novice's own progress replaces it.
    storage.Write(MONOLITH, Monolith::Pack({{PROGRESS, Raw("forged")}, {PLAYTIME, Bytes(11, 0x7f)}}));
    novice.Play();
    EXPECT_EQ(UploadedProgress(), "novice");
}

TEST_F(CloudTest, ACopyThatArrivesDuringARunBringsTheWholeAccount) {
    veteran.Launch();
    veteran.RunFor(3);
    UserManager::Instance().AddCoin(777, Place::CHEAT, true);
    const std::int64_t coins = UserManager::Instance().GetCoin();
    // Gives the coins time to reach the cloud before the kill.
    veteran.RunFor(1);
    veteran.Kill();

    // The copy takes 30 s to arrive, while the run has to be under way within 25 s. The coins must
    // differ until then and match soon afterwards.
    novice.cloud.reading.delayFrames = 30 * 60;
    novice.Launch();
    ASSERT_TRUE(novice.RunUntil([] { return GameManager::Exists() && GameManager::Instance().IsPlaying(); }, 25));
    EXPECT_NE(UserManager::Instance().GetCoin(), coins);
    ASSERT_TRUE(novice.RunUntil([] { return PGSSaveManager::Instance().IsLoadAllOver(); }, 30));
    novice.RunFor(3);
    EXPECT_EQ(UserManager::Instance().GetCoin(), coins);
    EXPECT_THAT(novice.host.errors, IsEmpty());

    // With signing in failing, the coins can come only from the device, which proves that the
    // account was written to its disk.
    novice.cloud.signingIn.fails = true;
    novice.Launch();
    novice.RunFor(3);
    EXPECT_EQ(UserManager::Instance().GetCoin(), coins);
}

TEST_F(CloudTest, SigningInFromTheSettingsRestartsTheGameWithTheCopy) {
    veteran.Play();
    // Without the marker the device starts signed out. Both waits must end all the same, or the
    // launch would be stuck on an account that is not there.
    novice.host.disk.Remove(LocalCloud::SIGNED_IN_MARKER);
    novice.Launch();
    novice.RunFor(3);
    PGSManager& account = PGSManager::Instance();
    PGSSaveManager& copy = PGSSaveManager::Instance();
    EXPECT_TRUE(account.IsSignInOver() && copy.IsLoadAllOver() && !account.IsSignedIn());
    EXPECT_THAT(JournalLines(novice.host, "games account: "), ElementsAre("saved games on, debug log off"));

    int restarts = 0;
    // Added after the launch, so that its own scene start is not counted.
    EventManager::AddListener<Events::Core::Init>(this, [&] { ++restarts; });
    account.SignIn();
    copy.LoadAll(true);
    ASSERT_TRUE(novice.RunUntil([&] { return copy.IsLoadAllOver(); }, 1));
    EXPECT_THAT(JournalLines(novice.host, "games account: "), Contains("pop-ups at the top"));
    // The copy is loaded, but its contents are held back until the restart decides between it and
    // the device.
    EXPECT_EQ(copy.GetSaveData(PROGRESS), std::nullopt) << "not yet judged";
    // Time is stopped, as in a paused game. The restart must work regardless and set the scale
    // back to 1.
    Time::SetScale(0);
    account.ResetGameWithNewCloudSaves();
    novice.RunFor(3);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Time::Scale(), 1);
    // More than 5000 s can only come from the copy, as the novice began with 100.
    EXPECT_GT(PlaytimeManager::Instance().GetPlaytimeSeconds(), 5000);
    EXPECT_EQ(novice.Progress(), "veteran");
    EXPECT_THAT(novice.host.errors, IsEmpty());

    // Signing in is remembered: this launch has an account without another call to SignIn.
    novice.Launch();
    novice.RunFor(0.2);
    EXPECT_TRUE(PGSManager::Instance().IsSignedIn());
}

} // namespace
