// A player's action that changes several save files, killed from outside with SIGKILL at every frame after it: the next
// launch must find the account as it was before the action, or as it is after it, and never a mixture of the two.
//
// The game is brought to the moment before the action. Then, for each frame from the action until it has settled and
// for FRAMES_AFTER frames more, a copy of the process does the action, runs to that frame and is killed, and another
// copy launches the game on what the first has left. A new reward, purchase or claim adds one row to ACTIONS. Each
// action is swept once more with a save that cannot be written waiting in the journal: it must hold back none of the
// others.

#include "tests/game/reliability/device.h"

#include "engine/scene/scene_object.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/save/game_save.h"
#include "framework/core/save/game_save_manager.h"
#include "framework/core/save/save_files.h"
#include "framework/core/save/save_journal.h"
#include "game/data/events/mission_events.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/energy_purchase_manager.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/mission_handler.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops/offers/purchase_offer_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/liveops_ui/shop/crate_menu.h"
#include "game/menus/equipment/equipment_dialog.h"
#include "game/menus/equipment/equipment_menu.h"
#include "game/menus/equipment/merge_menu.h"
#include "game/menus/equipment/recycle_dialog.h"
#include "game/menus/main/main_menu.h"
#include "game/menus/popups/level_up_menu.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/hero/player_controller.h"
#include "game/run/level/story_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/run/screens/results/defeat_menu.h"
#include "game/run/screens/results/revive_menu.h"
#include "game/run/screens/results/victory_menu.h"
#include "tools/playtest/driver/visible_interface.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <numeric>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;

constexpr int FRAMES_AFTER = 30;
constexpr const char* UNWRITABLE_FILE = "session.bin"; // which the account leaves out
// RunUntil takes it as it is; the probe, which counts frames, turns it into 20 * 60 = 1200.
constexpr double SETTLE_LIMIT = 20;                    // seconds

// One row of the sweep. prepare runs once, in the test's own process, while act runs anew in each
// copy forked after it, so act must do the same each time from the same memory. What it leaves in
// the files is put back before the next copy.
struct Action {
    const char* name;
    // From a launched game on the played profile to the moment before the action.
    std::function<void(Device&)> prepare;
    // The player's input, or the call that its button makes.
    std::function<void(Device&)> act;
    // Frames are swept until this holds, and FRAMES_AFTER more.
    std::function<bool()> settled = [] { return true; };
    // With cheats; a player's build pays account levels with a pop-up.
    bool development = true;
    // For an action whose screen shows what it has granted: closing that screen must change no file.
    std::function<void(Device&)> close;
};

bool IsShowing(std::string_view screen) {
    return UiManager::Instance().IsStackableActive(screen);
}

bool ShowsRewards() {
    return UiManager::Instance().IsActive<RewardMenu>();
}

// The first press skips the reveal.
void CloseRewards(Device& device) {
    for (int press = 0; press < 2; ++press) {
        UiManager::Instance().Get<RewardMenu>()->OnClosePressed();
        device.playtest.RunFor(0.5);
    }
}

// Skips to the list of pieces and closes it once it is laid out.
void CloseCrate(Device& device) {
    CrateMenu::Instance().OnSkipPressed();
    device.playtest.RunFor(2);
    CrateMenu::Instance().OnContinuePressed();
    device.playtest.RunFor(0.5);
}

void Tap(Device& device, std::string_view pathEnd) {
    // The result of the search is used unchecked, so the widget must be on screen before this is
    // called; BuyInStore and Fall wait for theirs with Await.
    device.playtest.Tap(VisibleInterface::CenterOf(*VisibleInterface().FindByPathEnd(pathEnd)));
}

void Await(Device& device, std::string_view what, const std::function<bool()>& condition) {
    if (!device.playtest.RunUntil(condition, SETTLE_LIMIT)) device.Fail(fmt::format("{} never came", what));
}

// Buys on the store's sheet, once it has slid up.
void BuyInStore(Device& device) {
    Await(device, "the purchase sheet", [] { return VisibleInterface().FindByPathEnd("PurchaseSheet/Sheet/Buy"); });
    device.playtest.RunFor(0.5);
    Tap(device, "PurchaseSheet/Sheet/Buy");
}

// The offers that greet the player come a moment after the home screen shows.
void GoHome(Device& device) {
    device.FindWayOut();
    device.playtest.RunFor(1);
    // The second way out closes what the second of play brought up; with the first alone an offer
    // could cover the button that a row presses next.
    device.FindWayOut();
    if (!device.IsAtHome()) device.Fail("the home screen is not to be reached");
}

void StartRun(Device& device) {
    device.Run("power 100000 1000000\nstart CHAPTER 1\nwait 3");
}

// Fallen, with the revive offer's buttons in reach and the gems to pay for it.
void Fall(Device& device) {
    StartRun(device);
    device.Run("cheat gem 1000");
    PlayerController::Instance().CheatDeath();
    // Waiting for the decline button serves both rows that use this: the defeat taps it, the
    // revive taps GemButton, and neither tap checks that its button is there.
    Await(device, "the revive offer", [&] { return device.CanPress("DeclineButton"); });
}

// Filled by the row's prepare and read by its act. The lambdas capture nothing, so the ids travel
// in this global, which fork copies along with the rest of the memory.
EquipmentManager::Ids mergedPieces; // of the merge's row

// A piece with the coins and blueprints for many levels, in its dialog on the equipment tab.
void OpenPieceDialog(Device& device, bool upgraded) {
    GoHome(device);
    device.Run("cheat coin 100000");
    EquipmentManager& equipment = EquipmentManager::Instance();
    equipment.AddBlueprint(EquipmentCategory::WEAPON, 100);
    const int piece = equipment.AddEquipment(EquipmentType::REVOLVER, EquipmentQuality::GOOD);
    // The recycle row needs levels to take back, so its piece is raised to the top first; the row
    // that upgrades in the dialog needs that room left.
    if (upgraded) equipment.UpgradeMax(piece);
    MainMenu::Instance().SetState(MainMenu::State::EQUIPMENT);
    device.playtest.RunFor(0.5);
    EquipmentMenu::Instance().ShowEquipmentDialog(equipment.GetEquipmentUiItem(piece));
    device.playtest.RunFor(0.6);
}

// Fields stand in the order of Action. A row that gives no settled counts as settled at once: its
// sweep ends at frame 0 + 30, so the short one kills at 0, 1, 15 and 30. The table must outlive
// the tests, since Sweep keeps pointers to its rows.
const Action ACTIONS[] = {
    {"a run's start",
     [](Device& device) {
         GoHome(device);
         UserManager::Instance().FillEnergy();
     },
     [](Device& device) { Tap(device, "BattleMenu/StartButton"); }, [] { return GameManager::Instance().IsPlaying(); }},
    {"a victory", StartRun, [](Device&) { StoryManager::Instance().Win(); },
     [] { return UiManager::Instance().IsActive<VictoryMenu>(); }},
    {"a defeat", Fall, [](Device& device) { Tap(device, "DeclineButton"); },
     [] { return UiManager::Instance().IsActive<DefeatMenu>(); }},
    {"a revive", Fall, [](Device& device) { Tap(device, "GemButton"); }},
    {"a chapter chest",
     [](Device& device) {
         GoHome(device);
         if (!ChapterManager::Instance().IsAnyUnclaimedChapterChestAvailable()) device.Fail("no chest to claim");
     },
     [](Device&) { ChapterManager::Instance().GetChapterChestUiData().claimPressed(); }, ShowsRewards, true,
     CloseRewards},
    {"an account level's reward",
     [](Device& device) {
         GoHome(device);
         UserManager& user = UserManager::Instance();
         // Adds just what is missing: at 420 xp with the next level at 500, it is 80.
         user.AddXp(user.GetNextLevelXp() - user.GetXp());
         device.playtest.RunFor(1);
         // Had the pop-up opened here, the reward could already belong to the account before the
         // action, with nothing left for the act to change.
         if (IsShowing("LevelUpMenu")) device.Fail("the level's pop-up came by itself");
     },
     [](Device&) { UserManager::Instance().AddLevelUpMenuToStack(); }, [] { return IsShowing("LevelUpMenu"); }, false,
     [](Device&) { UiManager::Instance().Get<LevelUpMenu>()->OnClosePressed(); }},
    {"a trial's reward", GoHome,
     [](Device& device) {
         for (const TrialUiData& trial : TrialManager::Instance().GetTrialUiDatas())
             if (trial.playState == TrialPlayState::COMPLETE) return trial.claimPressed();
         device.Fail("no trial's reward to claim");
     },
     ShowsRewards, true, CloseRewards},
    {"a mission claim",
     [](Device& device) {
         GoHome(device);
         // Which missions the day offers is not looked up here, so each type is told of 1000
         // tasks; the act below then takes the first daily mission that accepts the click.
         for (const MissionType type : EnumValues<MissionType>())
             EventManager::Call(Events::Game::MissionTaskDone(type, 1000));
     },
     [](Device& device) {
         for (const MissionType type : EnumValues<MissionType>())
             if (DefaultMissionsManager::Instance().GetDaily().OnMissionClicked(type, false)) return;
         device.Fail("no daily mission to claim");
     },
     ShowsRewards, true, CloseRewards},
    {"a Recon claim",
     [](Device& device) {
         GoHome(device);
         device.Run("clock 7200");
         Await(device, "a Recon to claim", [] { return PatrolManager::Instance().IsClaimable(); });
     },
     [](Device&) { PatrolManager::Instance().ClaimPressed(false); }, ShowsRewards, true, CloseRewards},
    {"a daily reward's claim",
     [](Device& device) {
         GoHome(device);
         device.Run("clock 86400");
         Await(device, "a day's reward to claim", [] { return DailyRewardManager::Instance().IsReady(); });
     },
     [](Device&) { DailyRewardManager::Instance().OnDayClaim(false); }, ShowsRewards, true, CloseRewards},
    {"a quick earning for energy",
     [](Device& device) {
         // Just past a level, so that its experience brings no level's reward as its reward screen closes.
         GoHome(device);
         UserManager& user = UserManager::Instance();
         user.AddXp(user.GetNextLevelXp() - user.GetXp());
         // This level's own reward is taken here and its pop-up closed by GoHome, so both come
         // before the flush and belong to the account as it was before.
         user.AddLevelUpMenuToStack();
         device.playtest.RunFor(1);
         GoHome(device);
     },
     [](Device&) { PatrolManager::Instance().QuickEarningEnergyPressed(); }, ShowsRewards, true, CloseRewards},
    {"an equipment merge",
     [](Device& device) {
         GoHome(device);
         // Three pieces alike in type and quality; their ids are kept because Merge takes ids, and
         // the profile may hold other helmets.
         mergedPieces.clear();
         for (int piece = 0; piece < 3; ++piece)
             mergedPieces.push_back(
                 EquipmentManager::Instance().AddEquipment(EquipmentType::COMBAT_HELMET, EquipmentQuality::NORMAL));
     },
     [](Device&) { EquipmentManager::Instance().Merge(mergedPieces); }},
    {"an upgrade",
     [](Device& device) {
         GoHome(device);
         device.Run("cheat coin 100000");
         for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES)
             EquipmentManager::Instance().AddBlueprint(category, 100);
     },
     [](Device& device) {
         EquipmentManager& equipment = EquipmentManager::Instance();
         for (const EquipmentUiItem& piece : equipment.GetEquipmentItems())
             if (equipment.IsUpgradePossible(piece.id)) return equipment.Upgrade(piece.id);
         device.Fail("no piece to upgrade");
     }},
    {"an upgrade to the top in the piece's dialog", [](Device& device) { OpenPieceDialog(device, false); },
     [](Device&) { UiManager::Instance().Get<EquipmentDialog>()->OnUpgradeMaxPressed(); }},
    {"a level-down in the recycle dialog",
     [](Device& device) {
         OpenPieceDialog(device, true);
         // The recycle dialog is fed with the data of the open piece dialog, so OpenPieceDialog
         // has to come first.
         EquipmentMenu::Instance().ShowRecycleDialog(UiManager::Instance().Get<EquipmentDialog>()->GetData());
         device.playtest.RunFor(0.6);
     },
     [](Device&) { UiManager::Instance().Get<RecycleDialog>()->OnLevelDownButtonPressed(); }, ShowsRewards},
    {"a merge of all on the merge page",
     [](Device& device) {
         GoHome(device);
         for (int piece = 0; piece < 6; ++piece)
             EquipmentManager::Instance().AddEquipment(EquipmentType::COMBAT_HELMET, EquipmentQuality::NORMAL);
         MainMenu::Instance().SetState(MainMenu::State::EQUIPMENT_MERGE);
         device.playtest.RunFor(0.5);
     },
     [](Device&) { MergeMenu::Instance().OnMergeAllPressed(); }},
    {"taking a card", GoHome,
     [](Device&) { CardFundManager::Instance().OnPurchaseClicked(CardFundType::SUPER_MONTHLY); }},
    {"a card's claim",
     [](Device& device) {
         GoHome(device);
         // Taken in prepare, so that the act is the claim alone; the row above sweeps the taking
         // itself.
         CardFundManager::Instance().OnPurchaseClicked(CardFundType::MONTHLY);
     },
     [](Device&) { CardFundManager::Instance().OnClaimClicked(CardFundType::MONTHLY, false); }, ShowsRewards},
    {"a vault claim", GoHome,
     [](Device& device) {
         const GrowthFundUiData vault = GrowthFundManager::Instance().GetGrowthFundUiData();
         for (const GrowthFundStageUiData& stage : vault.stages)
             if (stage.requiredLevel <= vault.xp && stage.free.state == GrowthFundItemState::CLAIMABLE)
                 return stage.free.onClicked();
         device.Fail("no reward of the vault to claim");
     },
     ShowsRewards},
    {"ten special crates",
     [](Device& device) {
         GoHome(device);
         device.Run("cheat gem 20000");
     },
     [](Device&) { ShopManager::Instance().SpecialCrateX10Pressed(); },
     [] { return UiManager::Instance().IsActive<CrateMenu>(); }, true, CloseCrate},
    {"energy bought with gems",
     [](Device& device) {
         GoHome(device);
         device.Run("cheat gem 1000");
     },
     [](Device&) { EnergyPurchaseManager::Instance().GemPressed(); }, ShowsRewards, true, CloseRewards},
    {"energy bought with an ad", GoHome, [](Device&) { EnergyPurchaseManager::Instance().AdPressed(); }, ShowsRewards,
     true, CloseRewards},
    {"the first purchase's bonus",
     [](Device& device) {
         GoHome(device);
         EventManager::Call(Events::Monetization::Purchased("velmora.pack"));
         device.playtest.RunFor(1);
     },
     [](Device&) { FirstPurchaseRewardManager::Instance().OnClicked(false); }, ShowsRewards, true, CloseRewards},
    {"a special offer's rewards", GoHome,
     [](Device&) { PurchaseOfferManager::Instance().GiveRewards("special-offer-level-3"); }, ShowsRewards, true,
     CloseRewards},
    {"a crate opening",
     [](Device& device) {
         GoHome(device);
         UserManager::Instance().AddCommonKey(1);
     },
     [](Device&) { ShopManager::Instance().GetShopUiData().commonCrate.key.pressed(); },
     [] { return UiManager::Instance().IsActive<CrateMenu>(); }, true, CloseCrate},
    {"a daily-slot buy",
     [](Device& device) {
         GoHome(device);
         UserManager::Instance().AddCoin(100'000, Place::CHEAT, true);
     },
     [](Device& device) {
         const auto& slots = ShopManager::Instance().GetDailyShopSave().items;
         for (int index = 0; index < std::ssize(slots); ++index)
             if (!slots[index].bought && slots[index].itemType == ItemType::BLUEPRINT)
                 return ShopManager::Instance().DailyShopPressed(index);
         device.Fail("no blueprint slot to buy");
     },
     ShowsRewards, true, CloseRewards},
    {"a gem pack", GoHome,
     [](Device& device) {
         ShopManager::Instance().GetShopUiData().gems[1].money.pressed();
         // Awaiting the sheet steps frames inside the act, so frame 0 of this row is the moment
         // after the tap on Buy, and no copy is killed while the sheet slides up.
         BuyInStore(device);
     },
     ShowsRewards, true, CloseRewards},
    {"a coin pack",
     [](Device& device) {
         GoHome(device);
         UserManager::Instance().AddGem(1'000, Place::CHEAT, true);
     },
     [](Device&) { ShopManager::Instance().GetShopUiData().coins[2].gem.pressed(); }, ShowsRewards, true, CloseRewards},
};

// What the launched game shows of the account.
std::string Account() {
    // Two accounts are compared as whole strings, so this is all that the sweep can see: a loss in
    // a save that puts nothing in here passes unnoticed, and a value that changes by itself
    // between launches would be taken for a mixture. New kinds of progress need their part here.
    const UserManager& user = UserManager::Instance();
    std::string shown =
        fmt::format("level {}, {} xp, {} coins, {} gems, {} energy, {} and {} keys", user.GetLevel(), user.GetXp(),
                    user.GetCoin(), user.GetGem(), user.GetEnergy(), user.GetCommonKey(), user.GetEliteKey());
    ChapterManager& chapters = ChapterManager::Instance();
    const ChapterChest chest = chapters.GetChapterChestUiData().currentChest;
    shown += fmt::format("; {} chapters open, {} won, chest {}.{}", chapters.GetUnlockedChapterCount(),
                         chapters.GetCompletedChapterCount(), chest.chapterNumber, chest.chestNumber);
    shown += "; trials";
    for (const TrialUiData& trial : TrialManager::Instance().GetTrialUiDatas())
        shown += fmt::format(" {}:{}", trial.level, EnumName(trial.playState));
    EquipmentManager& equipment = EquipmentManager::Instance();
    shown += "; pieces";
    for (const EquipmentUiItem& piece : equipment.GetEquipmentItems())
        shown += fmt::format(" {}:{}/{}/{}/{}", piece.id, EnumName(piece.type), EnumName(piece.quality), piece.grade,
                             piece.level);
    shown += "; blueprints";
    for (const EquipmentCategory category : EquipmentManager::REAL_CATEGORIES)
        shown += fmt::format(" {}", equipment.GetBlueprint(category));
    shown += fmt::format("; {} evolve nodes", EvolveManager::Instance().GetEvolveRegularLevel());
    const DefaultMissionsManager& missions = DefaultMissionsManager::Instance();
    shown += fmt::format("; mission points {} and {}", missions.GetDailyXp(), missions.GetWeeklyXp());
    for (const MissionType type : EnumValues<MissionType>())
        if (const int obtained = missions.GetDaily().GetObtained(type))
            shown += fmt::format(" {}:{}", EnumName(type), obtained);
    shown += "; cards";
    for (const CardFundItemUiData& card : CardFundManager::Instance().GetCardFundUiData().items)
        shown += fmt::format(" {}:{}/{}/{}", EnumName(card.type), EnumName(card.state), card.endDateTime.ToString(),
                             card.currentReward->count);
    shown += "; vault";
    // The three cells of each stage are written as the numbers of their states with nothing
    // between: states 2, 0 and 0 give "200".
    for (const GrowthFundStageUiData& stage : GrowthFundManager::Instance().GetGrowthFundUiData().stages)
        for (const GrowthFundStageItemUiData* cell : {&stage.free, &stage.normal, &stage.advanced})
            shown += std::to_string(static_cast<int>(cell->state));
    const ShopMenuUiData shop = ShopManager::Instance().GetShopUiData();
    shown += fmt::format("; crates to a guarantee: elite {}, special", shop.eliteCrate.guarantee);
    for (const ShopSpecialCrateUiData::PossibleReward& row : shop.specialCrate.possibleRewards)
        shown += fmt::format(" {}", row.currentGuarantee);
    shown += fmt::format("; {} daily rewards claimed", DailyRewardManager::Instance().GetClaimedRewardsCount());
    const EnergyPurchaseUiData energy = EnergyPurchaseManager::Instance().GetEnergyPurchaseUiData();
    shown +=
        fmt::format("; energy for {} ads and {} gem prices", energy.ad.remainingAttempts, energy.gem.remainingAttempts);
    shown += "; first purchase's bonus " + EnumName(FirstPurchaseRewardManager::Instance().GetStatus());
    shown += "; daily slots ";
    // A mark for each slot in order: with the first of three bought, "x--".
    for (const ShopManager::DailyShopSave::Item& slot : ShopManager::Instance().GetDailyShopSave().items)
        shown += slot.bought ? "x" : "-";
    shown += ", gem packs ";
    for (const ShopGemUiData& gem : shop.gems) shown += gem.extraValue ? "2" : "1";
    shown += ", chapter packs ";
    for (const ShopStagePackUiData& pack : shop.stagePacks) shown += pack.purchased ? "t" : "o";
    shown += fmt::format(", crate ads {}, coin takes", shop.commonCrate.ad.remainingAttempts);
    for (const ShopCoinUiData& coin : shop.coins) shown += fmt::format(" {}", coin.free.remainingAttempts);
    const InGameSaveManager& run = InGameSaveManager::Instance();
    if (run.IsValid()) shown += fmt::format("; a run of chapter {} to resume", run.GetLevelNum());
    return shown;
}

// Runs `work` in a copy of this process, and gives what it writes.
class Copy final {
public:
    // Returns once the copy has finished its work and closed its end of the pipe. The copy then
    // waits in pause with its game still in memory, until Kill. Fork gives it memory of its own,
    // so nothing it does there reaches the parent's game, but the files on disk are shared between
    // them.
    explicit Copy(const std::function<std::string()>& work) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        pid = ::fork();
        if (pid == 0) {
            ::close(ends[0]);
            std::string said;
            try {
                // An exception that left this constructor in the copy would carry it on into the
                // parent's test, and two processes would run the rest of it.
                said = work();
            } catch (const std::exception& error) {
                said = std::string("failed: ") + error.what();
            }
            // _exit ends the copy without running exit handlers or flushing output buffers
            // inherited from the parent, which could print the parent's text twice. After a failed
            // write the copy ends by itself, so Kill returns false.
            if (::write(ends[1], said.data(), said.size()) < 0) ::_exit(2);
            ::close(ends[1]);
            ::pause(); // until it is killed, or told to end
            ::_exit(0);
        }
        ::close(ends[1]);
        std::array<char, 4096> buffer;
        // The parent has closed its writing end by now: were it open, read would never give 0 and
        // the loop would not end. A text longer than 4096 bytes comes in several pieces.
        for (ssize_t count; (count = ::read(ends[0], buffer.data(), buffer.size())) > 0;)
            said.append(buffer.data(), count);
        ::close(ends[0]);
    }
    // Two objects with one pid would both wait for the same process, and the second would find it
    // gone.
    Copy(const Copy&) = delete;

    // A real SIGKILL, from outside: the copy dies between two frames, with whatever it has not written lost.
    bool Kill() {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // waitpid has returned only once the process was gone, so no write of it can follow and
        // the files may be read or put back. A copy that had ended by itself gives false here.
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

    // What work returned, or "failed: " and the exception's text.
    std::string said;

private:
    pid_t pid = -1;
};

struct Sweep {
    const Action* action;
    bool everyFrame; // or only a few
    // A folder has taken the place of a save that the game had read, and the journal holds what it could not write.
    bool withUnwritableFile = false;
};

class KillSweep : public testing::TestWithParam<Sweep> {
protected:
    struct Outcome {
        int frame;
        std::string account;
    };

    // The account as a new launch finds it, read before any pop-up of the launch pays what was due.
    std::string Launched() {
        // Ends the game in memory, so it is called only inside a Copy; the parent's game has to
        // stay at the moment before the action.
        device.playtest.Kill();
        device.playtest.Launch();
        const bool begun = device.playtest.RunUntil(
            [] { return GameStateManager::Exists() && GameStateManager::Instance().HasBegun(); }, SETTLE_LIMIT);
        // The text takes the account's place, so a profile on which the game cannot start is
        // compared and reported like any other outcome.
        return begun ? Account() : "failed: the game did not start";
    }

    // Launches a copy of the game on the profile as the killed copy has left it.
    std::string Relaunch() {
        Copy relaunch([&] { return Launched(); });
        relaunch.Kill();
        return relaunch.said;
    }

    void RestoreProfile() {
        // Emptied first: copying over it would leave files that a copy has created since, such as
        // a journal.
        fs::remove_all(profile);
        fs::copy(saved, profile, fs::copy_options::recursive);
    }

    Device device{1, Device::PlayedProfile()};
    std::string profile = fs::path(device.playtest.host.disk.FullPath("")).parent_path();
    // Beside the profile and not in it, so that remove_all spares it and the recursive copy does
    // not meet itself.
    std::string saved = profile + "-before";
};

TEST_P(KillSweep, LeavesTheAccountAsItWasBeforeOrAsItIsAfter) {
    const auto& [action, everyFrame, withUnwritableFile] = GetParam();
    Disk& disk = device.playtest.host.disk;
    device.playtest.options.development = action->development;
    // The profile's own saved run would be offered first.
    disk.Remove("Saves/in-game.bin");
    disk.Remove("Saves/in-game.bin1");
    device.Launch();
    action->prepare(device);
    device.playtest.RunFor(1);
    if (withUnwritableFile) {
        // The folder comes only now, with the game launched: the file's name is taken by something
        // that a file cannot simply replace, and the session saved next is left waiting in the
        // journal.
        disk.Remove(SaveFiles::GetSaveFilePath(UNWRITABLE_FILE));
        disk.CreateFolder(SaveFiles::GetSaveFilePath(UNWRITABLE_FILE));
        GameSave session = GameSave::ForWriting(0);
        session.WriteInt(1);
        session.Save(UNWRITABLE_FILE);
    }
    // Without the flush, changes made by prepare could still wait in memory: a launch on the files
    // would miss them, and each copy would write them along with the action's.
    Internal::GameSaveManager::Instance().Flush();
    if (withUnwritableFile && !disk.Exists(SaveJournal::GetJournalPath())) FAIL() << "the journal kept nothing";
    // The parent steps no further after this, so each killed copy starts from the same memory and,
    // after RestoreProfile, the same files.
    fs::copy(profile, saved, fs::copy_options::recursive);

    const std::string before = Relaunch();
    // Plays the action through once to learn its length. It runs in a copy, as the parent may not
    // move on. The first line of its answer is the last frame to sweep, the rest is the account
    // after closing, if the row has a close.
    Copy probe([&] {
        action->act(device);
        int frames = 0;
        // Checked before the first step: an action that is settled at once gives 0 frames, one
        // settled after 12 steps gives 12 + 30 = 42 as the last frame.
        for (; !action->settled(); ++frames) {
            if (frames > SETTLE_LIMIT * 60) throw std::runtime_error("it never settled");
            device.playtest.Step();
        }
        device.playtest.Step(FRAMES_AFTER);
        std::string closed;
        if (action->close) {
            action->close(device);
            device.playtest.RunFor(1);
            // Whatever closing changed is written out before the launch reads the files; without
            // the flush a late grant could go unseen.
            Internal::GameSaveManager::Instance().Flush();
            closed = Launched();
        }
        return std::to_string(frames + FRAMES_AFTER) + "\n" + closed;
    });
    probe.Kill();
    ASSERT_FALSE(probe.said.starts_with("failed")) << probe.said;
    RestoreProfile();
    // stoi stops at the line break, so an answer of "42", a break and "level 5" gives 42, and the
    // text after the break is the account. The check for "failed" comes first, since stoi throws
    // on such a text.
    const int lastFrame = std::stoi(probe.said);
    const std::string closed = probe.said.substr(probe.said.find('\n') + 1);

    // A few: the action's own frame, the next, one between the action and its end, and the last.
    std::vector<int> frames = {0, 1, lastFrame / 2, lastFrame};
    if (everyFrame) {
        // With 42 as the last frame this makes 43 kills, 0 to 42. The order must rise, as the last
        // outcome is taken for the account after.
        frames.resize(lastFrame + 1);
        std::iota(frames.begin(), frames.end(), 0);
    }
    std::vector<Outcome> outcomes;
    for (const int frame : frames) {
        // Each copy does the action afresh and stops between two frames; it says "ready" only
        // then, so the kill lands right after the given number of steps.
        Copy killed([&] {
            action->act(device);
            device.playtest.Step(frame);
            return std::string("ready");
        });
        ASSERT_EQ(killed.said, "ready") << action->name << " at frame " << frame;
        ASSERT_TRUE(killed.Kill()) << "the copy did not die of SIGKILL";
        outcomes.push_back({frame, Relaunch()});
        // The killed copy and the relaunch may both have written to the profile, so it is put back
        // for the next frame.
        RestoreProfile();
    }

    // The kill at the last frame stands for the finished action. If it matched the account before,
    // a sweep that found no change at all would pass.
    const std::string& after = outcomes.back().account;
    ASSERT_NE(after, before) << action->name << " changed nothing";
    int behind = 0;
    for (const Outcome& outcome : outcomes) {
        // Only an account that is neither of the two fails; how many frames pass before the new
        // one holds is printed below and not judged.
        EXPECT_TRUE(outcome.account == before || outcome.account == after)
            << action->name << ", killed " << outcome.frame << " frames after it, left\n  " << outcome.account
            << "\nnot as before:\n  " << before << "\nnor as after:\n  " << after;
        behind += outcome.account == before;
    }
    if (action->close) {
        // closed comes from a launch after a flush, after from a killed copy: if they differ,
        // closing the screen changed something that the files did not yet hold.
        EXPECT_EQ(closed, after) << action->name << ": closing its screen must only show what the files hold";
    }
    std::cout << fmt::format("{}: {} kills, {} found it as before, {} as after\n", action->name, outcomes.size(),
                             behind, outcomes.size() - behind);
}

// Only letters and digits are kept, as gtest takes no spaces or apostrophes: "a run's start"
// becomes "arunsstart". Names in the table must still differ once the rest is dropped.
std::string NameOf(const testing::TestParamInfo<KillSweep::ParamType>& info) {
    std::string name;
    for (const char letter : std::string_view(info.param.action->name))
        if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
    return name;
}

std::vector<KillSweep::ParamType> Rows(bool everyFrame, bool withUnwritableFile = false) {
    std::vector<KillSweep::ParamType> rows;
    for (const Action& action : ACTIONS) rows.push_back({&action, everyFrame, withUnwritableFile});
    return rows;
}

// Few makes four kills for each action, Long one for each frame of it, and Unwritable repeats the
// four with the journal holding a save.
INSTANTIATE_TEST_SUITE_P(Few, KillSweep, testing::ValuesIn(Rows(false)), NameOf);
INSTANTIATE_TEST_SUITE_P(Long, KillSweep, testing::ValuesIn(Rows(true)), NameOf);
INSTANTIATE_TEST_SUITE_P(Unwritable, KillSweep, testing::ValuesIn(Rows(false, true)), NameOf);

} // namespace
