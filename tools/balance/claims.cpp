#include "tools/balance/claims.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/widgets/button.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_element.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/unlock_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "tools/playtest/driver/playtest.h"
#include "tools/playtest/driver/visible_interface.h"

namespace {

constexpr double SCREEN_LIMIT = 20; // seconds for a screen or a button to come
constexpr int BACK_PRESSES = 40;    // at most, to reach the home screen
constexpr int MOST_CLAIMS = 60;     // on one screen, against a claim that never ends
constexpr int CLOSING_TAPS = 10;    // at most, to close a reward screen
constexpr int LIST_SCROLLS = 8;     // down a long list, to find what it offers
constexpr int FRUITLESS_VISITS = 2; // to a screen that offers nothing of what the game holds
constexpr int MOST_VISITS = 6;      // to one screen, between two tries

// A pop-up screen, or one of the main menu's tabs, by its class's name.
bool Shows(std::string_view screen) {
    for (const UiElement* element : Scene::Current().FindComponents<UiElement>(Search::ACTIVE_ONLY))
        if (Ui::IsActive(element->Object()) && TypeName(typeid(*element)) == screen) return true;
    return VisibleInterface().FindByPathEnd(screen) != nullptr;
}

// The state of the game, for a report.
std::string State(Playtest& playtest) {
    return playtest.Run("expect screens has ?").report;
}

[[noreturn]] void Fail(Playtest& playtest, std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, State(playtest)));
}

void Await(Playtest& playtest, const std::function<bool()>& condition, std::string_view what) {
    if (!playtest.RunUntil(condition, SCREEN_LIMIT)) Fail(playtest, fmt::format("{} within {} s", what, SCREEN_LIMIT));
}

void AwaitScreen(Playtest& playtest, std::string_view screen) {
    Await(
        playtest, [&] { return Shows(screen); }, fmt::format("{} does not come", screen));
}

bool IsActive(const SceneObject* object) {
    return object && object->IsActiveInHierarchy();
}

// The topmost button, or part of one, that shows, takes a press and passes the test.
std::optional<Vec2> FindButton(const std::function<bool(const SceneObject&)>& test) {
    const VisibleInterface visible;
    const auto& targets = visible.Targets();
    for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
        const SceneObject& object = **target;
        if (!object.FindInParents<Button>() || !test(object) || visible.FindCover(object)) continue;
        return VisibleInterface::CenterOf(object);
    }
    return std::nullopt;
}

std::function<bool(const SceneObject&)> PathEnds(std::string_view end) {
    return [end = std::string(end)](const SceneObject& object) {
        const std::string path = object.Path();
        return path == end || path.ends_with("/" + end);
    };
}

// A chest that can be opened glows, on it or beside it.
bool Glows(const SceneObject& object) {
    return IsActive(object.FindChild("Glow")) || (object.Parent() && IsActive(object.Parent()->FindChild("Glow")));
}

// A claim's reward screen pays as it closes, at a tap once it asks for one; an earlier tap could fall through to the
// screen below as it fades.
void Collect(Playtest& playtest, std::string_view what) {
    AwaitScreen(playtest, "RewardMenu");
    const auto closed = [&] { return !Shows("RewardMenu"); };
    for (int tap = 0; tap < CLOSING_TAPS && !closed(); ++tap) {
        Await(
            playtest, [&] { return closed() || VisibleInterface().FindByText("Tap to collect"); },
            fmt::format("the reward screen of {} does not ask for a tap", what));
        if (closed()) break;
        Play(playtest, "tap 288 1000");
        playtest.RunUntil(closed, 1);
    }
    if (!closed()) Fail(playtest, fmt::format("the reward screen of {} does not close", what));
    Play(playtest, "wait 0.5");
}

// Presses each button that the test finds, one after the other, while the game still offers a claim, and collects
// what each pays; the screen may take a moment to offer the next. A long list is scrolled down that many times, as far
// as it takes to find the next. Says how many were pressed.
int ClaimEach(Playtest& playtest, const std::function<bool(const SceneObject&)>& test, std::string_view what,
              bool (*isOffered)(), int scrolls = 0) {
    int claims = 0;
    while (claims < MOST_CLAIMS && isOffered()) {
        std::optional<Vec2> at;
        if (!playtest.RunUntil([&] { return (at = FindButton(test)).has_value(); }, 1)) {
            if (scrolls-- <= 0) break;
            Play(playtest, "drag 288 1000 288 500 0.5\nwait 1.5");
            continue;
        }
        playtest.Tap(*at);
        Collect(playtest, what);
        ++claims;
    }
    return claims;
}

// Its close button, where it has one; the back key closes the others.
void Close(Playtest& playtest, std::string_view screen) {
    if (!Shows(screen) || !FindButton(PathEnds(fmt::format("{}/CloseButton", screen)))) return;
    Play(playtest, fmt::format("tap {0}/CloseButton\nuntil screens lacks {0} within {1}", screen, SCREEN_LIMIT));
}

// A pop-up of the game's own, as an offer at a login, may come over the home screen as its button is pressed; it is
// closed, and the button pressed again.
void Open(Playtest& playtest, std::string_view button, std::string_view screen) {
    const auto shows = [&] { return Shows(screen); };
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (attempt > 0) GoHome(playtest);
        if (playtest.Run(fmt::format("tap {}", button)).status != Playtest::Status::PASSED) continue;
        if (!playtest.RunUntil(shows, SCREEN_LIMIT)) continue;
        Play(playtest, "wait 1");
        return;
    }
    Fail(playtest, fmt::format("{} does not come at a press of {} within {} s", screen, button, SCREEN_LIMIT));
}

// ---- What the game offers, as the claim cheat asks it

template <typename>
struct ManagerOf;
template <typename Manager, typename Method>
struct ManagerOf<Method Manager::*> {
    using type = Manager;
};

// What a feature's manager holds to claim, once the feature is unlocked: until then its screen does not open.
template <typename Holds>
bool Claimable(std::string_view unlockable, Holds holds) {
    using Manager = typename ManagerOf<Holds>::type;
    return UnlockManager::IsUnlocked(unlockable) && std::invoke(holds, Manager::Instance());
}

bool HasChapterChest() {
    return Claimable(ChapterManager::CHAPTER_CHEST_UNLOCKABLE_NAME,
                     &ChapterManager::IsAnyUnclaimedChapterChestAvailable);
}

// A trial may be won before its tab opens; its reward waits for the tab.
bool HasTrialReward() {
    return Claimable(TrialManager::UNLOCKABLE_NAME, &TrialManager::IsAnyUnclaimedRewardAvailable);
}

bool HasFirstPurchaseReward() {
    return FirstPurchaseRewardManager::Instance().GetStatus() == FirstPurchaseRewardStatus::CLAIMABLE;
}

bool HasDailyReward() {
    return DailyRewardManager::Instance().IsAnyClaimPossible();
}

bool HasIdleEarnings() {
    return Claimable(PatrolManager::PATROL_UNLOCKABLE_NAME, &PatrolManager::IsClaimable);
}

bool HasFreeGems() {
    return UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME) && ShopManager::IsDailyShopUnlocked() &&
           ShopManager::Instance().GetDailyShopFreeRemainingAttempts() > 0;
}

bool HasFreeCoins() {
    if (!UnlockManager::IsUnlocked(ShopManager::UNLOCKABLE_NAME)) return false;
    const std::vector<ShopCoinUiData> packs = ShopManager::Instance().GetShopUiData().coins;
    return !packs.empty() && packs.front().free.canUse;
}

bool HasShopGift() {
    return HasFreeGems() || HasFreeCoins();
}

bool HasMonthlyChip() {
    return Claimable(Unlockable::MONTHLY_CHIP, &CardFundManager::IsAnyClaimPossible);
}

bool HasVaultStage() {
    return Claimable(Unlockable::TREASURE_VAULT, &GrowthFundManager::IsAnyClaimPossible);
}

bool HasMission() {
    return Claimable(DefaultMissionsManager::UNLOCKABLE_NAME, &DefaultMissionsManager::IsAnyClaimPossible);
}

bool HasEventMission() {
    return Claimable(StartDaysMissionsManager::UNLOCKABLE_NAME, &StartDaysMissionsManager::IsAnyClaimPossible);
}

// ---- Each screen's claims

bool IsNamed(const SceneObject& object, std::string_view name) {
    return object.Name() == name;
}

bool IsGlowingChest(const SceneObject& object, std::string_view name) {
    return object.Name() == name && Glows(object);
}

int ClaimChapterChests(Playtest& playtest) {
    Open(playtest, "ChapterChestButton", "ChapterChestMenu");
    return ClaimEach(playtest, PathEnds("ChapterChestMenu/ActionButton"), "a chapter chest", HasChapterChest);
}

int ClaimTrials(Playtest& playtest) {
    Open(playtest, "TrialsButton/Contents/IconParent", "TrialsMenu");
    // Each trial's row holds a button for each difficulty, in the guise of its state.
    return ClaimEach(
        playtest,
        [](const SceneObject& object) {
            const SceneObject* difficulty = object.Parent();
            return object.Name() == "Claimable" && difficulty && difficulty->Parent() &&
                   difficulty->Parent()->Name() == "Buttons";
        },
        "a trial", HasTrialReward, LIST_SCROLLS);
}

int ClaimFirstPurchase(Playtest& playtest) {
    Open(playtest, "FirstPurchaseRewardButton", "FirstPurchaseRewardMenu");
    return ClaimEach(playtest, PathEnds("FirstPurchaseRewardMenu/Panel/ClaimButton"), "the first purchase's reward",
                     HasFirstPurchaseReward);
}

// A press beside the calendar claims the day's reward and closes it; its chests are opened on it again.
int ClaimDailyRewards(Playtest& playtest) {
    int claims = 0;
    if (DailyRewardManager::Instance().IsReady()) {
        Open(playtest, "DailyRewardsButton", "DailyRewardsMenu");
        Play(playtest, "tap 288 1200");
        Collect(playtest, "the day's reward");
        GoHome(playtest);
        ++claims;
    }
    if (!HasDailyReward()) return claims;
    Open(playtest, "DailyRewardsButton", "DailyRewardsMenu");
    return claims + ClaimEach(
                        playtest, [](const SceneObject& object) { return IsGlowingChest(object, "ChestClosed"); },
                        "a daily reward's chest", HasDailyReward);
}

int ClaimIdleEarnings(Playtest& playtest) {
    Open(playtest, "OfflineEarningsButton", "PatrolMenu");
    return ClaimEach(playtest, PathEnds("PatrolMenu/Panel/ClaimButton"), "the idle earnings", HasIdleEarnings);
}

// The day's free gems in the daily shop, and the free coin pack, to which the home screen's coin counter leads.
int ClaimShop(Playtest& playtest) {
    // The free label on the card's face, which takes the press for the card; the card's centre holds its item, which
    // shows what it is.
    const auto free = [](std::string_view card) {
        return [card](const SceneObject& object) {
            const SceneObject* face = object.Parent();
            return object.Name() == "FreeGroup" && face && face->Parent() && face->Parent()->Name().starts_with(card);
        };
    };
    int claims = 0;
    if (HasFreeGems()) {
        // The shop keeps its place from the last visit: the daily shop is at its top.
        Open(playtest, "ShopButton/Contents/IconParent", "ShopMenu");
        Play(playtest, "drag 288 300 288 1200 0.3\nwait 1\ndrag 288 300 288 1200 0.3\nwait 2");
        claims += ClaimEach(playtest, free("Slot"), "the daily shop's free gems", HasFreeGems);
        GoHome(playtest);
    }
    if (HasFreeCoins()) {
        Open(playtest, "Inventory/Coin", "ShopMenu");
        claims += ClaimEach(playtest, free("Coin"), "the free coin pack", HasFreeCoins);
        GoHome(playtest);
    }
    return claims;
}

int ClaimMonthlyChips(Playtest& playtest) {
    Open(playtest, "MonthlyChipButton", "MonthlyChipMenu");
    return ClaimEach(
        playtest,
        [](const SceneObject& object) {
            return object.Name() == "ClaimButton" && object.Path().find("/MonthlyChipMenu/") != std::string::npos;
        },
        "a monthly chip", HasMonthlyChip);
}

// A reached stage's claimable reward, of any of the vault's packs.
int ClaimTreasureVault(Playtest& playtest) {
    Open(playtest, "TreasureVaultButton", "TreasureVaultMenu");
    return ClaimEach(
        playtest,
        [](const SceneObject& object) {
            const SceneObject* pack = object.Parent();
            return object.Name() == "Button" && IsActive(object.FindChild("Claim")) && pack && pack->Parent() &&
                   pack->Parent()->Name() == "Rewards";
        },
        "a treasure vault stage", HasVaultStage, LIST_SCROLLS);
}

// Each tab's tasks, then its chests.
int ClaimMissions(Playtest& playtest) {
    Open(playtest, "MissionsButton", "MissionMenu");
    int claims = 0;
    for (const char* tab : {"DailiesButton", "WeekliesButton", "AchievementsButton"}) {
        if (!HasMission()) break;
        Play(playtest, fmt::format("tap {}\nwait 1", tab));
        claims += ClaimEach(
            playtest, [](const SceneObject& object) { return IsNamed(object, "CompletedButton"); }, "a mission",
            HasMission);
        claims += ClaimEach(
            playtest, [](const SceneObject& object) { return IsGlowingChest(object, "ChestClosed"); },
            "a mission chest", HasMission);
    }
    return claims;
}

// Each open day's tasks, then the chests of the event's points.
int ClaimLoginEvent(Playtest& playtest) {
    Open(playtest, "LoginEventButton", "LoginEventMenu");
    int claims = 0;
    for (int day = 1; day <= StartDaysMissionsConfig::DAY_COUNT && HasEventMission(); ++day) {
        if (!FindButton(PathEnds(fmt::format("Day{}", day)))) break;
        Play(playtest, fmt::format("tap Day{}\nwait 1", day));
        claims += ClaimEach(
            playtest, [](const SceneObject& object) { return IsNamed(object, "CompletedButton"); },
            "a login event task", HasEventMission);
    }
    return claims + ClaimEach(
                        playtest, [](const SceneObject& object) { return IsGlowingChest(object, "Chest"); },
                        "a login event chest", HasEventMission);
}

struct Claim {
    const char* name;
    const char* screen;
    bool (*isOffered)();
    int (*claim)(Playtest&); // says how many it pressed
};

const Claim CLAIMS[] = {
    {"chapter chests", "ChapterChestMenu", HasChapterChest, ClaimChapterChests},
    {"trials", "TrialsMenu", HasTrialReward, ClaimTrials},
    {"the first purchase's reward", "FirstPurchaseRewardMenu", HasFirstPurchaseReward, ClaimFirstPurchase},
    {"daily rewards", "DailyRewardsMenu", HasDailyReward, ClaimDailyRewards},
    {"idle earnings", "PatrolMenu", HasIdleEarnings, ClaimIdleEarnings},
    {"the shop's free takes", "ShopMenu", HasShopGift, ClaimShop},
    {"monthly chips", "MonthlyChipMenu", HasMonthlyChip, ClaimMonthlyChips},
    {"the treasure vault", "TreasureVaultMenu", HasVaultStage, ClaimTreasureVault},
    {"missions", "MissionMenu", HasMission, ClaimMissions},
    {"the login event", "LoginEventMenu", HasEventMission, ClaimLoginEvent},
};

constexpr const char* BATTLE_TAB = "BattleButton/Contents/IconParent";

bool IsOnBattleTab() {
    return VisibleInterface().FindByPathEnd("BattleMenu/StartButton") != nullptr;
}

// The home screen's start button takes a press, with nothing over it.
bool IsAtHome() {
    if (GameStateManager::Instance().GetGameState() != AppState::UI) return false;
    const VisibleInterface screen;
    const SceneObject* start = screen.FindByPathEnd("BattleMenu/StartButton");
    if (!start) return false;
    const SceneObject* hit = HitTest(VisibleInterface::CenterOf(*start));
    return hit && hit->IsWithin(*start);
}

} // namespace

void Play(Playtest& playtest, const std::string& script) {
    const Playtest::Result result = playtest.Run(script);
    if (result.status != Playtest::Status::PASSED) throw std::runtime_error(result.report);
}

void GoHome(Playtest& playtest) {
    for (int press = 0; press < BACK_PRESSES; ++press) {
        if (playtest.RunUntil(IsAtHome, 1)) return;
        // A reward screen pays as it closes, at a tap; some screens take no back key, only their close button.
        if (Shows("RewardMenu"))
            Play(playtest, "wait 1\ntap 288 1000");
        else if (const std::optional<Vec2> battle = FindButton(PathEnds(BATTLE_TAB)); battle && !IsOnBattleTab())
            playtest.Tap(*battle);
        else if (const std::optional<Vec2> close = FindButton(PathEnds("CloseButton")); close && press % 2 == 1)
            playtest.Tap(*close);
        else
            Play(playtest, "key Escape");
    }
    Fail(playtest, "the home screen does not come");
}

void ClaimOnScreens(Playtest& playtest) {
    for (const Claim& claim : CLAIMS) {
        // A pop-up of the game's own, as an offer, may come over a screen and cut its visit short; the home screen
        // is gone back to, and the screen visited again.
        for (int visit = 0, fruitless = 0; claim.isOffered(); ++visit) {
            if (fruitless == FRUITLESS_VISITS || visit == MOST_VISITS)
                Fail(playtest,
                     fmt::format("claiming {}: the game holds a reward that its screen does not offer", claim.name));
            GoHome(playtest);
            try {
                if (claim.claim(playtest) == 0) ++fruitless;
                Close(playtest, claim.screen);
            } catch (const std::exception& failure) {
                throw std::runtime_error(fmt::format("claiming {}: {}", claim.name, failure.what()));
            }
            GoHome(playtest);
        }
    }
}
