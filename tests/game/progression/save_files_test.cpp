/*
 * Checks the account's save files byte for byte: what a first start writes, how older, damaged or
 * cut files are loaded and written back, and when a backup stands in. AccountFiles launches the
 * game on a prepared file, triggers a save and compares the disk with the expected bytes.
 * DamagedUser prepares user.bin and its backup together, breaks one or both, and follows them
 * through play, quitting and another launch. A prepared file must not meet a pending save, which
 * would overwrite it.
 */
#include "game/progression/tutorials/tutorial_evolve.h"
#include "game/progression/tutorials/tutorial_shop.h"
#include "tests/game/progression/account_test.h"

#include <cmath>
#include <filesystem>

namespace {

using testing::Contains;
using testing::HasSubstr;

class AccountFiles : public AccountTest {
protected:
    Bytes Saved(const std::string& file) {
        // Saves are written while the game runs, so time must pass before the disk is read.
        RunFor(1);
        return host.disk.Read("Saves/" + file);
    }

    // What a manager writes after it has loaded `stored`.
    struct Case {
        const char* name;
        Bytes stored;
        Bytes rewritten;
    };

    void Check(const std::string& file, const std::function<void()>& rewrite, const std::vector<Case>& cases) {
        for (const Case& each : cases) {
            LaunchWith(file, each.stored);
            rewrite();
            EXPECT_EQ(Saved(file), each.rewritten) << each.name;
            const std::vector<std::string> errors = TakeErrors();
            // A file that ends early may log errors; older and damaged ones must load without any.
            // The errors are taken either way, so that they do not count against the next case.
            if (!std::string_view(each.name).starts_with("short")) {
                EXPECT_THAT(errors, IsEmpty()) << each.name;
            }
        }
    }

    static Bytes Join(std::initializer_list<Bytes> parts) {
        Bytes bytes;
        for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    }

    // A count of 6, then pairs of slot and value for slots 0 to 5, with nothing in them.
    // equipment.bin ends with two such tables, the first of them for the worn pieces.
    const Bytes SIX_ZEROS = Pack(6, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0);
};

TEST_F(AccountFiles, AFirstStartWritesThemAll) {
    EXPECT_EQ(Saved("user.bin"), Pack(2, "User", 1, 0L, 100L, 10L, 1L, 0L, 0, 100L, 10L));
    EXPECT_EQ(Saved("equipment.bin"), Join({Pack(0, 1, 0), SIX_ZEROS, SIX_ZEROS}));
    EXPECT_EQ(Saved("chapter-challenges.bin"), Pack(1, 0));
    EXPECT_EQ(Saved("gold-planet.bin"), Pack(0, 2, 0));
    for (const char* file : {"evolve.bin", "unlockables.bin", "tutorialshop.bin"})
        EXPECT_EQ(Saved(file), Pack(0, 0)) << file;
}

TEST_F(AccountFiles, User) {
    // Adding 0 keys changes no balance but still causes a save.
    const auto rewrite = [] { User().AddEliteKey(0); };
    const Bytes current = Pack(2, "Ada", 3, 4L, 5L, 6L, 7L, 8L, 0, 9L, 10L);
    // Version 1 lacks the last two numbers, which become 0. Version 0's 99 and "old" give way to
    // the defaults 1 and 0. In the damaged file level 0 becomes 1, the huge xp is cut to 99, one
    // below what level 2 takes, -5 coins become 0, and the queued levels 0 and 9 are dropped. The
    // short file gets a new account's values after the name, but 0 for the last two.
    Check("user.bin", rewrite,
          {
              {"version 2", current, current},
              {"version 1", Pack(1, "Ada", 3, 4L, 5L, 6L, 7L, 8L, 0), Pack(2, "Ada", 3, 4L, 5L, 6L, 7L, 8L, 0, 0L, 0L)},
              {"version 0", Pack(0, "Ada", 3, 4L, 5L, 6L, 99, "old", 0),
               Pack(2, "Ada", 3, 4L, 5L, 6L, 1L, 0L, 0, 0L, 0L)},
              {"damaged", Pack(2, "Ada", 0, 1L << 60, -5L, 6L, 7L, 8L, 2, 0, 9, 0L, 0L),
               Pack(2, "Ada", 1, 99L, 0L, 6L, 7L, 8L, 0, 0L, 0L)},
              {"short", Pack(2, "Ada"), Pack(2, "Ada", 1, 0L, 100L, 10L, 1L, 0L, 0, 0L, 0L)},
          });

    User().AddXp(250);
    // The 250 xp carry the account from level 1 to 3, so levels 2 and 3 wait in the queue.
    // Reloading the same file must replace that queue; appending to it would write four entries.
    const Bytes withQueue = Saved("user.bin");
    EXPECT_EQ(withQueue, Pack(2, "Ada", 3, 0L, 100L, 10L, 1L, 0L, 2, 2, 3, 0L, 0L));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    rewrite();
    EXPECT_EQ(Saved("user.bin"), withQueue);
}

// A whole backup of 4,321 coins at account level 5 lies behind a user.bin that cannot be used.
class DamagedUser : public AccountFiles {
protected:
    const std::string file = "Saves/user.bin";
    // Built from `file`, so it must be declared after it: members are initialised in the order of
    // their declarations.
    const std::string backup = file + "1";
    // The coin counts differ so that a test can tell which copy was loaded.
    const Bytes newer = Pack(2, "Ada", 5, 4L, 4400L, 6L, 7L, 8L, 0, 9L, 10L);
    const Bytes older = Pack(2, "Ada", 5, 4L, 4321L, 6L, 7L, 8L, 0, 9L, 10L);

    // Gives what the two paths held before the launch.
    std::string LaunchWith(const std::function<void()>& damage) {
        // The game quits first so that it cannot save over the prepared files. Remove comes before
        // Write because an earlier case may have left a folder at this path.
        Quit();
        host.disk.Remove(file);
        host.disk.Write(file, newer);
        host.disk.Write(backup, older);
        damage();
        const std::string before = Describe();
        Launch();
        AwaitGameScene();
        return before;
    }

    // Past the disk's faults.
    std::string Describe() {
        std::string found;
        for (const std::string& path : {file, backup}) {
            const std::filesystem::path place = host.disk.FullPath(path);
            found += path + ": ";
            if (std::filesystem::is_directory(place)) found += "a folder; ";
            if (std::filesystem::is_regular_file(place))
                found += std::string(AsText(host.disk.FolderDisk::Read(path))) + "; ";
        }
        return found;
    }

    // Whatever would have saved the file.
    void Play() {
        User().AddEliteKey(0);
        RunFor(1);
    }

    void Recover() {
        host.disk.unreadable.clear();
        TakeErrors();
    }
};

TEST_F(DamagedUser, IsReadFromItsBackupWhichItNeverReplaces) {
    const struct {
        const char* name;
        std::function<void()> damage;
        bool readable; // a file that cannot be read is left as it is, and played again once it can be
        // A file cut short is rewritten from the backup, hence 4321. An unreadable one is kept,
        // and its own 4400 return. Recover does not remove the folder, so there the backup is read
        // again.
        int coinsOnceRepaired;
    } cases[] = {
        {"cut short", [&] { host.disk.Write(file, Bytes(newer.begin(), newer.begin() + 20)); }, true, 4321},
        {"unreadable", [&] { host.disk.unreadable.insert(file); }, false, 4400},
        {"a folder in its place", [&] { host.disk.Remove(file), host.disk.CreateFolder(file); }, false, 4321},
    };
    for (const auto& [name, damage, readable, coinsOnceRepaired] : cases) {
        const std::string before = LaunchWith(damage);
        EXPECT_EQ(User().GetCoin(), 4321) << name;
        EXPECT_EQ(User().GetLevel(), 5) << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("backup was used successfully"))) << name;
        Play();
        EXPECT_EQ(host.disk.Read(backup), older) << name;
        // The paths are compared after quitting, so that a save made on the way out would show
        // too.
        Quit();
        if (!readable) {
            EXPECT_EQ(Describe(), before) << name;
        }
        Recover();
        Launch();
        AwaitGameScene();
        EXPECT_EQ(User().GetCoin(), coinsOnceRepaired) << name;
        TakeErrors();
    }
}

// The files of the idle earnings, the daily rewards and events, the funds, the pass and the clock follow the account's
// rule: a main file that reads short gives way to a whole backup, which it never replaces.
TEST_F(AccountFiles, EveryFileThatReadsShortIsReadFromItsWholeBackup) {
    const char* const names[] = {"patrol.bin",         "daily-reward.bin", "daily-events.bin",  "card-fund.bin",
                                 "treasure-vault.bin", "battle-pass.bin",  "game-date-time.bin"};
    RunFor(2);
    Quit();
    for (const char* name : names) {
        const std::string file = std::string("Saves/") + name;
        ASSERT_TRUE(host.disk.Exists(file)) << name;
        const Bytes whole = host.disk.Read(file);
        // Makes sure that the cut to 5 bytes below really shortens the file.
        ASSERT_GT(whole.size(), 5U) << name;
        host.disk.Write(file + "1", whole);
        host.disk.Write(file, Bytes(whole.begin(), whole.begin() + 5));
        Launch();
        AwaitGameScene();
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(Format("File \"{0}\" is damaged but a backup", name)))) << name;
        RunFor(1);
        Quit();
        EXPECT_EQ(host.disk.Read(file + "1"), whole) << name;
    }
}

TEST_F(DamagedUser, IsLeftAsItIsWhenNeitherItNorItsBackupCanBeRead) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"both unreadable",
         [&] {
             host.disk.unreadable = {file, backup};
         }},
        {"unreadable, without a backup", [&] { host.disk.unreadable.insert(file), host.disk.Remove(backup); }},
        {"a folder, with an unreadable backup",
         [&] { host.disk.Remove(file), host.disk.CreateFolder(file), host.disk.unreadable.insert(backup); }},
    };
    for (const auto& [name, damage] : cases) {
        const std::string before = LaunchWith(damage);
        // Play goes on with a new account's 100 coins, which must not be written over files that
        // may become readable again.
        EXPECT_EQ(User().GetCoin(), 100) << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("both are left as they are"))) << name;
        Play();
        Quit();
        Recover();
        EXPECT_EQ(Describe(), before) << name;
    }
    // The last case left a folder in place of user.bin, with a backup that is readable again.
    Launch();
    AwaitGameScene();
    EXPECT_EQ(User().GetCoin(), 4321) << "the backup behind a folder";
    TakeErrors();
}

TEST_F(AccountFiles, Chapters) {
    const auto rewrite = [] { Chapters().SetChapterNumber(Chapters().GetChapterNumber()); };
    const Bytes current = Pack(3, 2, 3, 1, 900.f, 2, 1, 4, 3, 0.f, 0, 0, 0, 2, 61.f, 1, 0, 5, 2);
    // After the version come the selected chapter, a count, five values per chapter and a final
    // number. Version 2 lacks the final number, version 1 also each chapter's fifth value. Version
    // 0's 900, 61 and 0 seconds give 2, 1 and 0 as the third value. In the damaged file chapters 0
    // and 9 and the entry with 7 are dropped, while NAN and -1 become 0. Chapter 1's third value
    // is raised from 0 to 1, and the chapter is added if the file ends before it.
    Check("level.bin", rewrite,
          {
              {"version 3", current, current},
              {"version 2", Pack(2, 2, 3, 1, 900.f, 2, 1, 4, 3, 0.f, 0, 0, -7, 2, 61.f, 1, 0, 5), current},
              {"version 1", Pack(1, 2, 3, 1, 900.f, 2, 1, 2, 61.f, 1, 0, 3, 0.f, 0, 0),
               Pack(3, 2, 3, 1, 900.f, 2, 1, 0, 2, 61.f, 1, 0, 0, 3, 0.f, 0, 0, 0, 2)},
              {"version 0", Pack(0, 2, 3, 1, 900, false, 2, 61, false, 3, 0, true),
               Pack(3, 2, 3, 1, 900.f, 2, 0, 0, 2, 61.f, 1, 0, 0, 3, 0.f, 0, 0, 0, 2)},
              {"damaged",
               Pack(3, 0, 5, 0, 1.f, 1, 0, 0, 1, NAN, 0, -1, 3, 9, 1.f, 2, 0, 0, 2, 0.f, 0, 0, 0, 3, 1.f, 7, 0, 0, 0),
               Pack(3, 1, 2, 1, 0.f, 1, 0, 3, 2, 0.f, 0, 0, 0, 1)},
              {"short", Pack(3, 1, 2, 2, 0.f, 0, 0, 0), Pack(3, 1, 2, 2, 0.f, 0, 0, 0, 1, 0.f, 1, 0, 0, 1)},
          });
}

TEST_F(AccountFiles, Trials) {
    // The rewrite is itself a try at trial 1, so its last number rises by one: 4 becomes 5, and a
    // version 0 file, which has no such number, gives 1.
    const auto rewrite = [] { Trials().CheatTry(1, 1, 0); };
    // Each trial takes four numbers. An entry for chapter 77, or with 9 as its third number, is
    // replaced by defaults. A count of 1 << 30 must not be taken at its word: one whole trial
    // follows, and the other two are filled in.
    Check("chapter-challenges.bin", rewrite,
          {
              {"version 1", Pack(1, 1, 1, 1, 3, 4, 1, 2, 2, 5, 1, 3, 1, -6),
               Pack(1, 1, 1, 1, 3, 5, 1, 2, 2, 5, 1, 3, 1, 0)},
              {"version 0", Pack(0, 1, 1, 1, 3, 1, 2, 1, 1, 3, 0), Pack(1, 1, 1, 1, 3, 1, 1, 2, 1, 0, 1, 3, 0, 0)},
              {"damaged", Pack(1, 1, 1, 1, 3, 4, 77, 2, 3, 5, 1, 3, 9, 6),
               Pack(1, 1, 1, 1, 3, 5, 1, 2, 1, 0, 1, 3, 0, 0)},
              {"short", Pack(1, 1 << 30, 1, 1, 3, 4), Pack(1, 1, 1, 1, 3, 5, 1, 2, 1, 0, 1, 3, 0, 0)},
          });
}

TEST_F(AccountFiles, ACloudCopyBringsNoTrialsOfTheReplacedCampaign) {
    const Bytes firstStart = Saved("level.bin");
    Chapters().CheatTry(1);
    GoTo(AppState::UI);
    ASSERT_EQ(Trials().GetTrialUiDatas().size(), 3u);

    // Pending saves go out first; one written later would replace the files put in place below.
    RunFor(1);
    host.disk.Write("Saves/level.bin", firstStart);
    host.disk.Write("Saves/chapter-challenges.bin", Pack(1, 0));
    EventManager::Call<Events::DataStorage::CloudSaveLoaded>();
    GoTo(AppState::UI);
    EXPECT_THAT(Trials().GetTrialUiDatas(), IsEmpty());
}

TEST_F(AccountFiles, Equipment) {
    const Bytes pieces = Pack(2, 7, 5, 3, 3, 1, 4, 2, 0, 1, 2, 0, 1); // a suit and a material
    const Bytes suitWorn = Pack(6, 0, 0, 1, 0, 2, 0, 3, 7, 4, 0, 5, 0);
    const Bytes current = Join({Pack(0, 9), pieces, suitWorn, Pack(6, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6)});
    // The second number is the next piece id, kept above the highest in use: 0 becomes 8 after
    // piece 7, and 3 becomes 5 after piece 4. Slots lose a piece that does not belong there, a
    // material, or an unknown id such as 55. Among the bad pieces, id 0, pieces 1 and 2 and the
    // second id 4 are dropped; the first piece 4 stays, with its 5, 8 and 99 brought to 0, 2 and
    // 7.
    Check(
        "equipment.bin", [] { Gear().SaveAndCall(); },
        {
            {"version 0", current, current},
            {"bad slots and counts", Join({Pack(0, 0), pieces, Pack(4, 0, 7, 1, 2, 2, 55, 3, 7), Pack(2, 0, -4, 6, 9)}),
             Join({Pack(0, 8), pieces, suitWorn, SIX_ZEROS})},
            {"bad pieces",
             Join({Pack(0, 3, 5), Pack(0, 1, 0, 0, 0, 1), Pack(1, 99, 0, 0, 0, 1), Pack(2, 1, 0, 9, 0, 1),
                   Pack(4, 1, 5, 0, 8, 99), Pack(4, 2, 0, 0, 0, 1), SIX_ZEROS, SIX_ZEROS}),
             Join({Pack(0, 5, 1), Pack(4, 1, 0, 0, 2, 7), SIX_ZEROS, SIX_ZEROS})},
            {"short", Join({Pack(0, 9), pieces}), Join({Pack(0, 9), pieces, SIX_ZEROS, SIX_ZEROS})},
        });
}

TEST_F(AccountFiles, TheSmallOnesAreClamped) {
    LaunchWith("evolve.bin", Pack(0, 1000));
    // Level 1000 counts as having bought the whole row of nodes: 10 + 15 + 20 = 45 attack.
    EXPECT_EQ(Evolve().GetAttackBase(), 45);
    EXPECT_FALSE(Evolve().IsLevelUnlocked());
    LaunchWith("gold-planet.bin", Pack(0, -1, 8));
    EXPECT_FALSE(Mine().IsAnyChallengeLeft());
    EXPECT_EQ(Mine().GetTries(), 8);

    LaunchWith("tutorialshop.bin", Pack(0, 2));
    EXPECT_EQ(TutorialShop::Instance().GetCurrentState(), TutorialShop::KEY_UNLOCK);
    EXPECT_EQ(TutorialEvolve::Instance().GetCurrentState(), TutorialEvolve::EVOLVE_UNLOCK);
    LaunchWith("tutorialshop.bin", Pack(0, 4));
    EXPECT_EQ(TutorialShop::Instance().GetCurrentState(), TutorialShop::END_STATE);
}

} // namespace
