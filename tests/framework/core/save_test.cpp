/*
 * Drives GameSave along its whole path: fields are packed into bytes, Save queues them, a worker
 * writes them while frames pass, and ForReading brings them back. The tests cover the byte format,
 * damaged and empty files, backups, which carry a 1 behind the name, the cloud copy, and the
 * journal that makes files saved together land together. A write needs frames to reach the disk,
 * hence FinishWrites before a look there. The last fixture breaks one disk operation after another
 * and checks what a new launch finds.
 */
#include "framework/core/save/cloud_save_manager_base.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/save_files.h"
#include "framework/core/save/save_journal.h"
#include "tests/support/framework_test.h"

#include <map>

using namespace testing;

namespace {

// Keeps its files in memory and has no initial wait. GetSaveData throws for an unknown name, so a
// caller has to ask Exists first.
class FakeCloud final : public CloudSaveManagerBase {
public:
    bool IsCloudSaveAvailable() const override { return true; }
    void LoadAll(bool) override {}
    bool Exists(std::string_view name) const override { return files.contains(std::string(name)); }
    void Delete(std::string_view name) override { files.erase(std::string(name)); }
    std::optional<Bytes> GetSaveData(std::string_view name) const override { return files.at(std::string(name)); }
    void Save(std::string_view name, const Bytes& bytes) override { files[std::string(name)] = bytes; }
    Routine InitialWait() override { co_return; }

    std::map<std::string, Bytes> files;
};

class SaveTest : public FrameworkTest {
protected:
    SaveTest() { Boot(); }

    static void SaveNumber(std::string_view name, int number) {
        GameSave save = GameSave::ForWriting(0);
        save.WriteInt(number);
        save.Save(name);
    }

    // Gives -1 for a file or number that cannot be read, so a test should save other numbers than
    // that.
    static int LoadNumber(std::string_view name) { return GameSave::ForReading(name).ReadInt(-1); }

    // Puts the bytes straight on the disk, past the queue and the backup. The first four are the
    // version, so the field under test starts at the fifth.
    GameSave Holding(const Bytes& bytes) {
        host.disk.Write("Saves/raw.bin", bytes);
        return GameSave::ForReading("raw.bin");
    }

    void FinishWrites() { Step(10); }
};

TEST_F(SaveTest, FieldsArePackedLittleEndianAndReadBack) {
    const std::string longText(200, 'x');
    GameSave save = GameSave::ForWriting(2);
    save.WriteString("abc");
    save.WriteBool(true);
    save.WriteInt(-1);
    save.WriteLong(0x0102030405060708);
    save.WriteFloat(1.5f);
    save.WriteDouble(-2);
    save.WriteList(std::vector<std::string>{"", longText}, [&](const auto& text) { save.WriteString(text); });
    save.Save("all.bin");
    FinishWrites();

    // A string's length is stored in groups of seven bits, lowest first, with the top bit set
    // while more follow: 200 becomes 0xC8, 1, since 72 + 1 * 128 = 200. The list starts with a
    // four-byte count, 2, and its empty string is a single 0.
    Bytes expected{2, 0, 0, 0,    3,    'a', 'b', 'c', 1, 0xFF, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3,    2,
                   1, 0, 0, 0xC0, 0x3F, 0,   0,   0,   0, 0,    0,    0,    0xC0, 2, 0, 0, 0, 0, 0xC8, 1};
    expected.insert(expected.end(), longText.begin(), longText.end());
    EXPECT_EQ(host.disk.Read("Saves/all.bin"), expected);

    GameSave read = GameSave::ForReading("all.bin");
    EXPECT_EQ(read.GetVersion(), 2);
    EXPECT_EQ(read.ReadString("?"), "abc");
    EXPECT_TRUE(read.ReadBool(false));
    EXPECT_EQ(read.ReadInt(0), -1);
    EXPECT_EQ(read.ReadLong(0), 0x0102030405060708);
    EXPECT_EQ(read.ReadFloat(0), 1.5f);
    EXPECT_EQ(read.ReadDouble(0), -2);
    EXPECT_THAT(read.ReadList(1, [&] { return read.ReadString("?"); }), ElementsAre("", longText));
}

TEST_F(SaveTest, DamagedFieldsGiveTheirFallbacks) {
    EXPECT_EQ(GameSave::ForReading("missing.bin").ReadInt(7), 7);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    GameSave cutShort = Holding({0, 0, 0, 0, 2, 1, 1});
    EXPECT_TRUE(cutShort.ReadBool(false));
    EXPECT_EQ(cutShort.ReadInt(7), 7);
    EXPECT_FALSE(cutShort.ReadBool(false)) << "the failed read used up the rest";
    // These five length bytes make 2147483647, with one byte of text left. In the next case the
    // fifth byte still announces another, more than a 32-bit length can need.
    EXPECT_EQ(Holding({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 'a'}).ReadString("huge"), "huge");
    EXPECT_EQ(Holding({0, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0}).ReadString("endless"), "endless");
    EXPECT_THAT(TakeErrors(), SizeIs(4));

    // Broken text is mended, not refused: 0xC3 0xA9 is é, the lone 0xFF becomes one replacement
    // character and the cut sequence 0xE2 0x82 another.
    EXPECT_EQ(Holding({0, 0, 0, 0, 6, 0xC3, 0xA9, 0xFF, 0xE2, 0x82, 'z'}).ReadString(""), "é\uFFFD\uFFFDz");
}

TEST_F(SaveTest, CountsAreCutToWhatTheFileCanHold) {
    // The count claims 2147483647 entries of four bytes, but nine bytes follow, so 9 / 4 = 2
    // remain. The next count, -1, becomes 0.
    EXPECT_EQ(Holding({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 0, 0, 0, 2, 0, 0, 0, 3}).ReadCount(4), 2);
    EXPECT_EQ(Holding({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0}).ReadCount(4), 0);
    EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(SaveTest, RepeatedSavesMergeAndTheBackupHoldsThePreviousWrite) {
    SaveNumber("shop.bin", 1);
    FinishWrites();
    SaveNumber("shop.bin", 2);
    // 3 takes the place of 2 in the queue before a write starts, so the backup keeps 1, the last
    // number that was on the disk.
    SaveNumber("shop.bin", 3);
    FinishWrites();
    EXPECT_EQ(LoadNumber("shop.bin"), 3);
    EXPECT_EQ(LoadNumber("shop.bin1"), 1);

    SaveNumber("shop.bin", 4);
    Step();
    // The case needs a write in progress: 5 has to wait until 4 has landed, which makes 4 the
    // backup.
    ASSERT_TRUE(host.worker.IsBusy());
    SaveNumber("shop.bin", 5);
    FinishWrites();
    EXPECT_EQ(LoadNumber("shop.bin"), 5);
    EXPECT_EQ(LoadNumber("shop.bin1"), 4);
}

TEST_F(SaveTest, AnEmptyFileIsRestoredFromItsBackupAndNeverReplacesIt) {
    SaveNumber("shop.bin1", 5);
    FinishWrites();
    host.disk.Write("Saves/shop.bin", {});
    EXPECT_EQ(LoadNumber("shop.bin"), 5);
    // The second load logs nothing, since the first has put the backup's content back in place.
    EXPECT_EQ(LoadNumber("shop.bin"), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre("File \"shop.bin\" was 0 bytes but a backup was used successfully"));

    host.disk.Write("Saves/shop.bin", {});
    // The empty file must not be copied over the backup, or the last good content, 5, would be
    // lost.
    SaveNumber("shop.bin", 6);
    FinishWrites();
    EXPECT_EQ(LoadNumber("shop.bin1"), 5);

    EXPECT_FALSE(Holding({}).CanRead());
    EXPECT_FALSE(GameSave::Exists("raw.bin"));
    EXPECT_THAT(TakeErrors(), ElementsAre("File \"raw.bin\" is 0 bytes and no backup is available"));
}

TEST_F(SaveTest, NothingQueuedIsLostOnLeaving) {
    constexpr int FILES = 60;
    for (int i = 0; i < FILES; ++i) SaveNumber(std::to_string(i) + ".bin", i);
    // FinishWrites is left out on purpose: going to the background has to write the whole queue,
    // and a save made there has to reach the disk too.
    Engine::Current().SetInBackground(true);
    SaveNumber("saved-on-pause.bin", 1);
    Launch();
    for (int i = 0; i < FILES; ++i) EXPECT_EQ(LoadNumber(std::to_string(i) + ".bin"), i);
    EXPECT_EQ(LoadNumber("saved-on-pause.bin"), 1);

    CreateManagers();
    SaveNumber("saved-before-loading.bin", 2);
    Reboot();
    EXPECT_EQ(LoadNumber("saved-before-loading.bin"), 2);
}

TEST_F(SaveTest, DeletedFilesDoNotComeBackFromTheQueue) {
    SaveNumber("under-way.bin", 1);
    SaveNumber("queued.bin", 1);
    // One step lets the worker start, so DeleteAll can meet writes that have begun as well as
    // waiting ones.
    Step();
    GameSave::DeleteAll();
    SaveNumber("single.bin", 1);
    GameSave::Delete("single.bin");
    FinishWrites();
    EXPECT_THAT(host.disk.List("Saves"), IsEmpty());
}

TEST_F(SaveTest, TheCloudCopyComesFirstAndTheDeviceFillsItsGaps) {
    for (const char* name : {"both.bin", "local.bin", "stub.bin"}) SaveNumber(name, 1);
    FinishWrites();
    auto& cloud = SceneObject::Create("Cloud").Add<FakeCloud>();
    // Two bytes cannot hold the four-byte version, so the device's copy of stub.bin is read
    // instead.
    cloud.files = {{"both.bin", {0, 0, 0, 0, 2, 0, 0, 0}}, {"stub.bin", {0, 0}}};
    EXPECT_EQ(LoadNumber("both.bin"), 2);
    EXPECT_TRUE(GameSave::Exists("local.bin"));
    EXPECT_EQ(LoadNumber("local.bin"), 1);
    EXPECT_EQ(LoadNumber("stub.bin"), 1);

    SaveNumber("new.bin", 3);
    FinishWrites();
    EXPECT_EQ(cloud.files.at("new.bin"), host.disk.Read("Saves/new.bin"));
    // With a cloud present, Delete takes away the cloud's copy and leaves the file on the device.
    GameSave::Delete("new.bin");
    EXPECT_FALSE(cloud.files.contains("new.bin"));
    EXPECT_TRUE(host.disk.Exists("Saves/new.bin"));
}

TEST_F(SaveTest, AnUnfinishedJournalIsFinishedBeforeAnyFileIsReadAndATornOneIsDropped) {
    SaveNumber("a.bin", 1);
    SaveNumber("b.bin", 1);
    FinishWrites();
    const Bytes journal =
        SaveJournal::Encode({{"a.bin", {0, 0, 0, 0, 2, 0, 0, 0}}, {"b.bin", {0, 0, 0, 0, 2, 0, 0, 0}}});
    // The torn journal goes first, while the files still hold 1 and have no backup. The whole one
    // then sets both to 2, and replacing b.bin leaves 1 in its backup.
    for (const bool torn : {true, false}) {
        SCOPED_TRACE(torn ? "torn" : "whole");
        Kill();
        host.disk.Write(SaveJournal::GetJournalPath(), torn ? Bytes(journal.begin(), journal.end() - 1) : journal);
        Launch();
        Boot();
        EXPECT_EQ(LoadNumber("a.bin"), torn ? 1 : 2);
        EXPECT_EQ(LoadNumber("b.bin"), torn ? 1 : 2);
        EXPECT_EQ(LoadNumber("b.bin1"), torn ? -1 : 1) << "the backup holds what came before";
        EXPECT_FALSE(host.disk.Exists(SaveJournal::GetJournalPath()));
    }
}

TEST_F(SaveTest, HeldSavesLandTogetherOnTheirRelease) {
    GameSave::HoldWrites();
    SaveNumber("energy.bin", 1);
    // Going to the background writes out the queue at other times, but must not do so while writes
    // are held.
    Engine::Current().SetInBackground(true);
    Engine::Current().SetInBackground(false);
    FinishWrites();
    SaveNumber("run.bin", 1);
    FinishWrites();
    EXPECT_FALSE(GameSave::Exists("energy.bin"));
    GameSave::ReleaseWrites();
    FinishWrites();
    EXPECT_EQ(LoadNumber("energy.bin"), 1);
    EXPECT_EQ(LoadNumber("run.bin"), 1);
}

// A folder lies where a file should be written, first among the files of a commit.
TEST_F(SaveTest, AFileThatCannotBeWrittenHoldsBackNoneOfTheOthers) {
    host.disk.CreateFolder("Saves/stuck.bin");
    const auto saveRound = [](int number) {
        for (const char* name : {"stuck.bin", "a.bin", "b.bin"}) SaveNumber(name, number);
    };
    saveRound(1);
    FinishWrites();
    EXPECT_EQ(LoadNumber("a.bin"), 1);
    EXPECT_EQ(LoadNumber("b.bin"), 1);
    EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each(HasSubstr("\"stuck.bin\""))));

    for (int round = 2; round <= 4; ++round) {
        SaveNumber("a.bin", round);
        FinishWrites();
    }
    saveRound(5);
    FinishWrites();
    EXPECT_EQ(LoadNumber("a.bin"), 5);
    EXPECT_EQ(LoadNumber("b.bin"), 5);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "logged once";

    // The write of stuck.bin that is still owed outlives the kill in the journal, and the new
    // launch tries it again and logs it afresh.
    Kill();
    Launch();
    Boot();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"stuck.bin\""))) << "once for the launch";
    SaveNumber("a.bin", 6);
    FinishWrites();
    EXPECT_EQ(LoadNumber("a.bin"), 6);
    EXPECT_EQ(LoadNumber("b.bin"), 5);
    EXPECT_THAT(TakeErrors(), IsEmpty());

    host.disk.Remove("Saves/stuck.bin");
    // Saving a.bin also brings the next try for stuck.bin. Its 5 dates from the last saveRound, as
    // nothing has saved that file since.
    SaveNumber("a.bin", 7);
    FinishWrites();
    EXPECT_EQ(LoadNumber("stuck.bin"), 5) << "tried again";
    EXPECT_EQ(LoadNumber("a.bin"), 7);
    EXPECT_FALSE(host.disk.Exists(SaveJournal::GetJournalPath()));
}

// Three files are saved together in three rounds, with one fault at each disk operation in turn: every look, read,
// write, rename and removal. A failed operation gives way to the next; a killed one is the last that the program does.
// Either way the three files land as one, also when a fourth that cannot be written is saved with them each time.
class DiskFaultTest : public SaveTest, public WithParamInterface<std::tuple<bool, bool>> {
protected:
    static constexpr int ROUNDS = 3;
    // A round looks for an unfinished journal and writes its own (a write and a rename). Each file is backed up (a
    // look, a read, a write and a rename) and replaced (a write and a rename). Last, the journal is removed.
    static constexpr int OPERATIONS_PER_FILE = 6;
    static constexpr int OPERATIONS_PER_ROUND = 4;
    // The journal kept for the file that cannot be written is read at the next round, and written again in the place
    // of the removal. That file fails at its backup's read and its rename, and takes no write of its backup.
    static constexpr int OPERATIONS_FOR_AN_UNWRITABLE_FILE = 1 + 1 + OPERATIONS_PER_FILE - 2;
    const std::vector<std::string> files{"user.bin", "shop.bin", "level.bin"};
    const std::string unwritable = "session.bin";
    const bool programDies = std::get<0>(GetParam());
    const bool withUnwritable = std::get<1>(GetParam());

    // Length and letter both change with the round, 100 times 'a' for round 0 and 101 times 'b'
    // for round 1, so a cut or mixed file matches neither.
    static std::string Content(int round) { return std::string(100 + round, static_cast<char>('a' + round)); }

    // The round is stored as the version too, which tells RoundIn what content to expect.
    static void SaveRound(const std::string& name, int round) {
        GameSave save = GameSave::ForWriting(round);
        save.WriteString(Content(round));
        save.Save(name);
    }

    // The round whose content the file holds, whole.
    static int RoundIn(const std::string& name) {
        GameSave save = GameSave::ForReading(name);
        EXPECT_EQ(save.ReadString("damaged"), Content(save.GetVersion())) << name;
        return save.GetVersion();
    }

    void SaveAll(int round) {
        if (withUnwritable) SaveRound(unwritable, round);
        for (const std::string& name : files) SaveRound(name, round);
        FinishWrites();
    }

    // Three files take 3 * 6 + 4 = 22 operations a round, and the unwritable one adds 6 to make
    // 28. Over three rounds that is 66 or 84.
    int OperationsPerRound() const {
        return std::ssize(files) * OPERATIONS_PER_FILE + OPERATIONS_PER_ROUND +
               (withUnwritable ? OPERATIONS_FOR_AN_UNWRITABLE_FILE : 0);
    }
};

TEST_P(DiskFaultTest, EveryFileStaysWholeWhicheverOperationFails) {
    // Ends at the first fault number that three rounds do not reach. That number must equal the
    // operations counted above, so a change in how files are written shows up here.
    for (int fault = 0;; ++fault) {
        SCOPED_TRACE(Message() << "fault at operation " << fault);
        GameSave::DeleteAll();
        if (withUnwritable) host.disk.CreateFolder(SaveFiles::GetSaveFilePath(unwritable));
        // Round 0 is written before the fault is set, so fault 0 hits the first operation of round
        // 1 and an older content exists to fall back on.
        SaveAll(0);
        programDies ? host.disk.FailOperationsFrom(fault) : host.disk.FailOperation(fault);

        int round = 0;
        while (round < ROUNDS && !host.disk.HasFailed()) SaveAll(++round);
        if (!host.disk.HasFailed()) {
            EXPECT_EQ(fault, ROUNDS * OperationsPerRound()) << "a fault missed an operation";
            break;
        }
        // A fault in the unwritable file's own operations only repeats its failure, which has been logged already.
        const std::vector<std::string> errors = TakeErrors();
        if (!withUnwritable) {
            EXPECT_THAT(errors, Contains(StartsWith("Could not ")));
        }

        // The kill has to come before the repair, or the running program could still write its
        // queue to the mended disk and hide a loss.
        Kill();
        host.disk.Repair();
        Launch();
        Boot();
        EXPECT_THAT(TakeErrors(), Each(HasSubstr(unwritable)));
        // Counts the files that still hold the older round. Either round is right, as the fault
        // may strike before or after the journal is complete, but the three files must agree.
        int filesBehind = 0;
        for (const std::string& name : files) {
            const int found = RoundIn(name);
            EXPECT_THAT(found, AnyOf(round - 1, round)) << name;
            filesBehind += found != round;
            // A backup must be older than the round under way, even where the file itself has
            // reached it.
            if (GameSave::Exists(name + "1")) {
                EXPECT_LE(RoundIn(name + "1"), round - 1);
            }
        }
        EXPECT_THAT(filesBehind, AnyOf(0, std::ssize(files))) << "the round was split";
    }
}

INSTANTIATE_TEST_SUITE_P(, DiskFaultTest, Combine(Bool(), Bool()), [](const auto& info) {
    return std::string(std::get<0>(info.param) ? "Killed" : "Failed") +
           (std::get<1>(info.param) ? "WithAnUnwritableFile" : "");
});

} // namespace
