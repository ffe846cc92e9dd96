/*
 * Drives the headless game as a player would, by taps, drags and keys on what is visible, and
 * reads its state for the reliability tests. A Device writes a profile to its disk, launches, and
 * then acts through a few building blocks: CanPress decides what a finger could reach, FindWayOut
 * presses until the game is at home or in a run, and RequirePlayable goes on from there. Waiting
 * means running the playtest, so its clock moves only as the game is stepped. Failures end in
 * Fail, which throws with a report of the state.
 */
#include "tests/game/reliability/device.h"

#include "engine/app/time.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/lifecycle/resource_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/save/save_files.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "tools/playtest/driver/script.h"
#include "tools/playtest/driver/visible_interface.h"

#include <fmt/core.h>

namespace {

constexpr double LAUNCH_LIMIT = 30;   // seconds
constexpr double WAY_OUT_LIMIT = 240; // seconds: a long row of pop-ups takes a while to tap through
constexpr double GLANCE = 0.4;        // seconds between two presses
constexpr int PRESS_GLANCES = 4;
constexpr int RUN_ATTEMPTS = 20; // a level-up, a defeat or a pop-up can come between
constexpr const char* PREFERENCES = "preferences.json";
constexpr const char* START_BUTTON = "BattleMenu/StartButton";
constexpr const char* HOME_TAB = "BottomBar/Buttons/BattleButton/Contents/IconParent";

HeadlessOptions HostOptions(bool briefChapters) {
    HeadlessOptions options{.echoLog = false};
    if (briefChapters) options.overlays.push_back(ProjectFolder() + "/tests/data/brief-chapters");
    return options;
}

// Tests the object's centre against whatever lies on top there. A hit on a child counts as the
// object's own; a pop-up that covers the centre makes it unreachable.
bool Receives(const SceneObject& object) {
    const SceneObject* hit = HitTest(VisibleInterface::CenterOf(object));
    return hit && hit->IsWithin(object);
}

// Makes the profile behind PlayedProfile by playing a script on a fresh device. It must start from
// an empty profile: asking for PlayedProfile here would re-enter the static that is still being
// filled.
ProfileFiles Play() {
    Device device(1);
    device.playtest.options.development = true;
    device.Launch();
    device.Run(R"(
        power 100000 1000000
        start CHAPTER 1
        autopilot on
        until screens has VictoryMenu within 300
        autopilot off
        wait 6
        tap VictoryMenu/ConfirmButton
        until app == UI within 5
        cheat try 100
        cheat try 100
        cheat try 100
        cheat try 50
        cheat trytrials 1 1 100
        cheat equipment 8
        cheat progress
        cheat coin 5000
        launch
        until app == UI within 10
        wait 2
    )");
    // Through the pop-ups, each of which may bring up another.
    do {
        // FindWayOut may stop at home just before the next pop-up opens, so the state is looked at
        // again after two seconds and the round repeated if something came up.
        device.FindWayOut();
        device.playtest.RunFor(2);
    } while (!device.IsAtHome() && !device.IsPlaying());
    // The missions' day ends in the run, and pays what it had reached, so that the next launch finds nothing to pay.
    device.Run(R"(
        start CHAPTER 2
        skill ROCKET 2
        skill PLAYER_SPEED 1
        cheat skipday
        wait 2
        autopilot on
        until time > 22 within 60
        quit
    )");
    return device.ReadProfile();
}

} // namespace

// One seed feeds both the playtest and the device's own presses, so a failing case can be
// repeated. The files have to be on the disk before the launch reads them.
Device::Device(uint64_t seed, const ProfileFiles& profile, bool briefChapters)
    : playtest(HostOptions(briefChapters), {.seed = seed}), random(seed) {
    for (const auto& [path, bytes] : profile) playtest.host.disk.Write(path, bytes);
    // The profile was played yesterday.
    playtest.host.clock.MoveWallClock(profile.empty() ? 0 : TimeSpan::FromDays(1).TotalSeconds());
}

// Played once per process, at the first call; later calls share the same files. Callers that
// damage a file work on a copy.
const ProfileFiles& Device::PlayedProfile() {
    static const ProfileFiles FILES = Play();
    return FILES;
}

// The keys are full paths, the form in which the constructor writes them, so the result can be
// handed to a new Device. Files ending in .tmp are left out, and the preferences, which are read
// separately, may be missing.
ProfileFiles Device::ReadProfile() {
    Disk& disk = playtest.host.disk;
    ProfileFiles files;
    for (const std::string& name : disk.List(SaveFiles::GetSavesDirectory())) {
        const std::string path = SaveFiles::GetSaveFilePath(name);
        if (!name.ends_with(".tmp")) files[path] = disk.Read(path);
    }
    if (disk.Exists(PREFERENCES)) files[PREFERENCES] = disk.Read(PREFERENCES);
    return files;
}

// Tells what the managers hold in memory, not what is on the disk, so they must have loaded. With
// the save's path as the key, a test can skip the entry of the file it damaged and compare the
// rest.
std::map<std::string, std::string> Device::ReadAccount() const {
    const UserManager& user = UserManager::Instance();
    const EquipmentManager& equipment = EquipmentManager::Instance();
    ChapterManager& chapters = ChapterManager::Instance();
    return {
        {SaveFiles::GetSaveFilePath(UserManager::SAVE_FILE_NAME),
         fmt::format("{}, level {} and {} xp, {} coins, {} gems, {} and {} keys", user.GetName(), user.GetLevel(),
                     user.GetXp(), user.GetCoin(), user.GetGem(), user.GetCommonKey(), user.GetEliteKey())},
        {SaveFiles::GetSaveFilePath(ChapterManager::SAVE_FILE_NAME),
         fmt::format("{} chapters open, {} won", chapters.GetUnlockedChapterCount(),
                     chapters.GetCompletedChapterCount())},
        {SaveFiles::GetSaveFilePath(EquipmentManager::SAVE_FILE_NAME),
         fmt::format("{} pieces, worn at level {}, {} weapon blueprints", equipment.GetEquipmentItems().size(),
                     equipment.GetEquippedLevelSum(), equipment.GetBlueprint(EquipmentCategory::WEAPON))},
        {SaveFiles::GetSaveFilePath(EvolveManager::SAVE_FILE_NAME),
         fmt::format("{} nodes", EvolveManager::Instance().GetEvolveRegularLevel())},
    };
}

// Takes the least of all balances, so one negative value is enough to fail: 100 coins and -2 keys
// give -2. The type is spelled out because the balances come in integers of different sizes.
void Device::RequireSoundBalances() {
    const UserManager& user = UserManager::Instance();
    std::int64_t least =
        std::min<std::int64_t>({user.GetCoin(), user.GetGem(), user.GetEnergy(), user.GetXp(), user.GetCommonKey(),
                                user.GetEliteKey(), GameManager::Instance().GetCoin()});
    for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES)
        least = std::min<std::int64_t>(least, EquipmentManager::Instance().GetBlueprint(category));
    if (least < 0) Fail(fmt::format("a balance is {}", least));
}

// The order matters: the state manager is asked for its state only once it is known to exist,
// which early in a launch it may not.
bool Device::HasLoaded() const {
    return playtest.IsRunning() && GameStateManager::Exists() && GameStateManager::Instance().HasBegun() &&
           !SceneTransitionManager::Instance().IsOverlayShowing();
}

bool Device::IsAtHome() const {
    return HasLoaded() && GameStateManager::Instance().GetGameState() == AppState::UI && CanPress(START_BUTTON);
}

// A time scale other than 1 means paused or slowed, and a pause button that can't be reached means
// that something lies over the run.
bool Device::IsPlaying() const {
    return HasLoaded() && GameManager::Instance().IsPlaying() && Time::Scale() == 1 && CanPress("PauseButton");
}

bool Device::CanPress(std::string_view pathEnd) const {
    const SceneObject* button = VisibleInterface().FindByPathEnd(pathEnd);
    return button && Receives(*button);
}

// Keeps visible targets that have a Button, answer input and are hit at their own centre, so
// buttons behind a pop-up drop out. The pointers hold only until the game runs on.
std::vector<SceneObject*> Device::FindButtons() const {
    std::vector<SceneObject*> buttons = VisibleInterface().Targets();
    std::erase_if(buttons, [](const SceneObject* object) {
        const Button* button = object->Find<Button>();
        return !button || !button->AnswersInput() || !Receives(*object);
    });
    return buttons;
}

// Reads the same state that scripts wait for with "until screens has".
std::vector<std::string> Device::Screens() {
    return std::get<StateList>(StateKey::Read("screens", playtest));
}

void Device::Launch() {
    playtest.Launch();
    if (!playtest.RunUntil([this] { return HasLoaded(); }, LAUNCH_LIMIT)) Fail("the game scene never showed");
}

std::map<std::string, std::string> Device::LaunchAndReadAccount() {
    playtest.Launch();
    // Read as soon as the managers have loaded: the first state's start pays what windows that ended have reached.
    const auto hasLoaded = [] { return ResourceManager::Exists() && ResourceManager::IsLoadingDone(); };
    if (!playtest.RunUntil(hasLoaded, LAUNCH_LIMIT)) Fail("the game never loaded");
    // Guards the reading below: had the first state begun within the step that finished loading,
    // the account could already include its payments.
    if (GameStateManager::Instance().HasBegun()) Fail("the game began before its account could be read");
    auto account = ReadAccount();
    if (!playtest.RunUntil([this] { return HasLoaded(); }, LAUNCH_LIMIT)) Fail("the game scene never showed");
    return account;
}

// Looks up to five times with four waits of 0.4 seconds between, so it gives up after 1.6 seconds.
// No frame runs between the last look and the tap, so the button found again there can't be null.
bool Device::TryPress(std::string_view pathEnd) {
    for (int glances = 0; !CanPress(pathEnd); ++glances) {
        if (glances == PRESS_GLANCES) return false;
        playtest.RunFor(GLANCE);
    }
    playtest.Tap(VisibleInterface::CenterOf(*VisibleInterface().FindByPathEnd(pathEnd)));
    playtest.RunFor(GLANCE);
    return true;
}

void Device::FindWayOut() {
    const double deadline = playtest.host.clock.Monotonic() + WAY_OUT_LIMIT;
    while (!IsAtHome() && !IsPlaying()) {
        if (playtest.host.clock.Monotonic() > deadline) {
            // Random presses can wander between the shop and its rewards for minutes. A screen is stuck only when the
            // home tab, which a player would press, does not lead home either.
            if (TryPress(HOME_TAB) && playtest.RunUntil([this] { return IsAtHome(); }, LAUNCH_LIMIT)) return;
            Fail("the screen is stuck");
        }
        const std::vector<SceneObject*> buttons = FindButtons();
        // The upper bound is excluded: three buttons give -2 to 2. Below zero stand the back key
        // and a tap in the upper middle of the screen, so there is something to try even when no
        // button is found.
        const int choice = random.Range(-2, int(buttons.size()));
        if (choice >= 0)
            playtest.Tap(VisibleInterface::CenterOf(*buttons[choice]));
        else if (choice == -1)
            playtest.Press(Key::ESCAPE);
        else
            playtest.Tap(Vec2(playtest.host.screen.size) * Vec2(0.5f, 0.2f));
        playtest.RunFor(GLANCE);
    }
}

void Device::RequirePlayable() {
    // Starting a run uses up one attempt and moving the hero another, so a pop-up in between costs
    // a round, not the test.
    for (int attempt = 0; attempt < RUN_ATTEMPTS; ++attempt) {
        FindWayOut();
        if (IsAtHome()) {
            // Filled up so that a lack of energy can't be what keeps the run from starting.
            UserManager::Instance().FillEnergy();
            TryPress(START_BUTTON);
            playtest.RunUntil([this] { return IsPlaying(); }, 3);
            continue;
        }
        const Vec3 before = PlayerController::Instance().Position();
        const Vec2 middle = Vec2(playtest.host.screen.size) / 2.f;
        // Normalizing makes the drag 150 pixels long whichever direction is drawn.
        playtest.Drag(middle, middle + 150.f * glm::normalize(random.InsideUnitCircle()), GLANCE);
        // A level-up or defeat during the drag may have stopped the hero, so this counts only if
        // the run still goes on; otherwise the next attempt clears the screen first.
        if (IsPlaying() && PlayerController::Instance().Position() != before) return;
    }
    Fail("no run can be played");
}

// Lines run in order, and the first that fails ends the script, since Fail throws. The report then
// names that line.
void Device::Run(std::string_view script) {
    for (const ScriptLine& line : ParseScript(script)) {
        try {
            line.command->action(playtest, line.arguments);
        } catch (const CommandFailed& failure) {
            Fail(fmt::format("{}: {}", line.source, failure.what()));
        }
    }
}

void Device::Fail(std::string_view reason) {
    std::string report =
        fmt::format("{} at {:.2f} s\n{}", reason, playtest.host.clock.Monotonic(), StateKey::ReadAll(playtest));
    std::set<std::string> told;
    for (const HeadlessHost::LogEntry& error : playtest.host.errors) {
        // A message logged in each frame is told once, at its first place in the order.
        if (told.insert(error.message).second) report += "\nlogged: " + error.message;
    }
    throw std::runtime_error(report);
}
