#include "tests/game/reliability/device.h"

#include "framework/core/events/event_manager.h"
#include "game/data/events/run_events.h"
#include "game/run/save/in_game_save_manager.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace {

constexpr int CORRUPTIONS = 1000;
constexpr int SHARES = 100;

// What a player would miss. The game writes these only when the player does something.
constexpr const char* PROGRESS_FILES[] = {"Saves/user.bin", "Saves/level.bin", "Saves/chapter-challenges.bin",
                                          "Saves/equipment.bin", "Saves/evolve.bin"};
constexpr const char* SAVED_RUN_FILE = "Saves/in-game.bin";

struct Damage {
    std::string path;
    Bytes bytes;
    std::string description;
};

// A backup is read only in place of an empty file, which the cut to no bytes brings about.
std::vector<std::string> SavePaths() {
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : Device::PlayedProfile()) {
        if (!path.ends_with('1')) paths.push_back(path);
    }
    return paths;
}

std::vector<Damage> AllCuts() {
    std::vector<Damage> cuts;
    for (const std::string& path : SavePaths()) {
        const Bytes& whole = Device::PlayedProfile().at(path);
        for (size_t length = 0; length < whole.size(); ++length)
            cuts.push_back({path, Bytes(whole.begin(), whole.begin() + length), fmt::format("cut to {}", length)});
    }
    return cuts;
}

// One flipped bit, a stretch of noise, or a number from the edge of its range.
Bytes Corrupt(Bytes bytes, RandomStream& random) {
    static const Bytes EXTREMES[] = {{0, 0, 0, 0},
                                     {255, 255, 255, 255},
                                     {255, 255, 255, 127},
                                     {0, 0, 0, 128},
                                     {255, 255, 255, 255, 255, 255, 255, 127}};
    const size_t start = random.Range(0, int(bytes.size()));
    Bytes patch{uint8_t(bytes[start] ^ 1 << random.Range(0, 8))};
    const int kind = random.Range(0, 3);
    if (kind == 1) patch = EXTREMES[random.Range(0, int(std::size(EXTREMES)))];
    if (kind == 2) std::generate_n(std::back_inserter(patch), random.Range(1, 32), [&] { return random.Next(); });
    // Most fields of four bytes lie at a multiple of four.
    const size_t offset = kind == 1 ? start / 4 * 4 : start;
    std::copy_n(patch.begin(), std::min(patch.size(), bytes.size() - offset), bytes.begin() + offset);
    return bytes;
}

// The files take turns, and those with the player's progress get a second one.
std::vector<Damage> AllCorruptions() {
    std::vector<std::string> paths = SavePaths();
    paths.insert(paths.end(), std::begin(PROGRESS_FILES), std::end(PROGRESS_FILES));
    paths.push_back(SAVED_RUN_FILE);
    RandomStream random(1);
    std::vector<Damage> corruptions;
    for (int index = 0; index < CORRUPTIONS; ++index) {
        const std::string& path = paths[index % paths.size()];
        const Bytes& whole = Device::PlayedProfile().at(path);
        const Bytes bytes = Corrupt(whole, random);
        std::string description = "with";
        for (size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] != whole[at]) description += fmt::format(" [{}]={:02x}", at, bytes[at]);
        }
        corruptions.push_back({path, bytes, description});
    }
    return corruptions;
}

std::string DescribeSavedRun() {
    const InGameSaveManager& run = InGameSaveManager::Instance();
    return fmt::format("{}: chapter {}, level {}, {} weapons", run.IsValid(), run.GetLevelNum(), run.GetXpLevel(),
                       run.GetWeapons().size());
}

// Resumes the saved run or starts one, is paid for winning it, and opens the pages that show what was loaded.
void UseEverySave(Device& device) {
    device.TryPress("ContinueButton");
    device.RequirePlayable();
    EventManager::Call<Events::Progression::Win>();
    for (const char* button : {"EvolveButton", "TrialsButton", "ChapterChestButton", "LevelGraphicPlaceHolder"}) {
        device.FindWayOut();
        device.TryPress(button);
    }
    device.FindWayOut();
}

// A day after the play, every mission window would end at the launch and pay what its file says it reached, and no
// damage that keeps a file's layout (a flipped bit in a counter) can be told from that. An hour short of a day, the
// windows run on, and a file's damage stays its own.
void LaunchBeforeTheWindowsEnd(Device& device) {
    device.playtest.host.clock.MoveWallClock(-TimeSpan::FromHours(1).TotalSeconds());
    device.Launch();
}

// The parameter picks one of SHARES equal shares of the cases.
class DamagedSavesTest : public testing::TestWithParam<int> {
protected:
    DamagedSavesTest() {
        Device sound(1, Device::PlayedProfile());
        LaunchBeforeTheWindowsEnd(sound);
        soundAccount = sound.ReadAccount();
        soundRun = DescribeSavedRun();
        EXPECT_TRUE(InGameSaveManager::Instance().IsValid());
    }

    void SurviveShareOf(const std::vector<Damage>& damages) {
        int count = 0;
        for (size_t index = GetParam(); index < damages.size(); index += SHARES, ++count) {
            SCOPED_TRACE(damages[index].path + " " + damages[index].description);
            EXPECT_NO_THROW(Survive(damages[index], index));
        }
        std::cout << count << " of " << damages.size() << " cases in " << SavePaths().size() << " files\n";
    }

private:
    void Survive(const Damage& damage, uint64_t seed) {
        ProfileFiles profile = Device::PlayedProfile();
        profile[damage.path] = damage.bytes;
        Device device(seed, profile);
        LaunchBeforeTheWindowsEnd(device);
        device.RequireSoundBalances();

        if (damage.path != SAVED_RUN_FILE) {
            EXPECT_EQ(DescribeSavedRun(), soundRun);
        }
        device.Run("background\nforeground");
        for (const auto& [path, content] : device.ReadAccount()) {
            if (path == damage.path) continue;
            EXPECT_EQ(content, soundAccount.at(path));
        }
        const ProfileFiles saved = device.ReadProfile();
        for (const std::string path : PROGRESS_FILES) {
            if (path == damage.path) continue;
            EXPECT_EQ(saved.at(path), profile.at(path)) << path;
        }

        // The damage may be reported while it is read, but must not haunt the play that follows.
        device.playtest.host.errors.clear();
        UseEverySave(device);
        device.RequireSoundBalances();
        if (!device.playtest.host.errors.empty()) device.Fail("an error was logged after the launch");
    }

    std::map<std::string, std::string> soundAccount;
    std::string soundRun;
};

TEST_P(DamagedSavesTest, ACutFileCostsOnlyItsOwnContent) {
    SurviveShareOf(AllCuts());
}

TEST_P(DamagedSavesTest, ACorruptFileCostsOnlyItsOwnContent) {
    SurviveShareOf(AllCorruptions());
}

// With this seed the presses go round the shop, its rewards and the wallets that lead back to it for longer than a
// way out may take, on sound saves, while the home tab shows all along.
TEST(SoundSavesTest, AWanderThroughTheShopIsNoStuckScreen) {
    Device device(3103, Device::PlayedProfile());
    LaunchBeforeTheWindowsEnd(device);
    device.Run("background\nforeground");
    EXPECT_NO_THROW(UseEverySave(device));
}

INSTANTIATE_TEST_SUITE_P(Few, DamagedSavesTest, testing::Values(0));
INSTANTIATE_TEST_SUITE_P(Long, DamagedSavesTest, testing::Range(0, SHARES));

} // namespace
