/*
 * Turns the words after a cheat's name into calls on the managers that own the account, the clock
 * and the saves. CheatManager has AddAccountCheats fill its table during loading, and later runs
 * the stored functions with the words of a typed line. The functions keep no state of their own;
 * those that take words read them by position and use a default for a missing one. None of them is
 * held back when no run is under way, so Coin asks for the game state itself.
 */
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/save/game_save.h"
#include "framework/core/utils/os.h"
#include "game/data/events/liveops_events.h"
#include "game/data/liveops/crate_type.h"
#include "game/data/time/game_date_time.h"
#include "game/devtools/cheats/cheat_arguments.h"
#include "game/devtools/cheats/default_cheats.h"
#include "game/liveops/daily/daily_reward_manager.h"
#include "game/liveops/funds/card_fund_manager.h"
#include "game/liveops/funds/growth_fund_manager.h"
#include "game/liveops/missions/default_missions_manager.h"
#include "game/liveops/missions/start_days_missions_manager.h"
#include "game/liveops/offers/first_purchase_reward_manager.h"
#include "game/liveops/patrol_manager.h"
#include "game/liveops/shop/shop_manager.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/progression/evolve_manager.h"
#include "game/progression/inventory_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"

namespace {

constexpr int DEFAULT_ITEM_COUNT = 20;

// During a run the coins go to the run, in the UI state to the account. In any other state nothing
// is added.
void Coin(const CheatArguments& arguments) {
    const int amount = arguments.Number(0, 100);
    const AppState state = GameStateManager::Instance().GetGameState();
    if (state == AppState::GAME) GameManager::Instance().AddCoin(amount);
    if (state == AppState::UI) UserManager::Instance().AddCoin(amount, Place::CHEAT, true);
}

void Gem(const CheatArguments& arguments) {
    UserManager::Instance().AddGem(arguments.Number(0, 100), Place::CHEAT, true);
}

// The kind comes first and the number second, so "key elite 3" adds three elite keys. In "key 3"
// the 3 is read as a kind, matches no name and so falls to the lowest kind, with the default of
// ten keys.
void Keys(const CheatArguments& arguments) {
    const int amount = arguments.Number(1, 10);
    switch (arguments.Kind(0, CrateType::COMMON)) {
    case CrateType::COMMON: return UserManager::Instance().AddCommonKey(amount);
    case CrateType::ELITE: return UserManager::Instance().AddEliteKey(amount);
    case CrateType::SPECIAL: return Log::Warning("Special crates have no keys.");
    }
}

void Blueprints(const CheatArguments& arguments) {
    // The number is handed over whole and comes back as pairs of category and share, so one cheat
    // can add to several categories.
    const auto shares = EquipmentManager::GetRandomBlueprintCategories(arguments.Number(0, DEFAULT_ITEM_COUNT));
    for (const auto& [category, share] : shares) EquipmentManager::Instance().AddBlueprint(category, share);
}

void Equipment(const CheatArguments& arguments) {
    // Words count by place: "equipment 3 good suit" asks for three pieces of quality GOOD in
    // category SUIT. To name a category, the number and the quality must be typed as well.
    const EquipmentQuality quality = arguments.Kind(1, EquipmentQuality::NORMAL);
    const EquipmentCategory category = arguments.Kind(2, EquipmentCategory::UNKNOWN);
    for (int left = arguments.Number(0, DEFAULT_ITEM_COUNT); left > 0; --left) {
        // Drawn anew for each piece, so one batch can mix types. UNKNOWN stands for a category
        // that was not typed.
        const EquipmentType type = EquipmentManager::GetRandomEquipmentType(false, EquipmentSet::UNKNOWN, category);
        EquipmentManager::Instance().AddEquipment(type, quality);
    }
}

void Materials(const CheatArguments& arguments) {
    const EquipmentQuality quality = arguments.Kind(1, EquipmentQuality::NORMAL);
    const EquipmentCategory asked = arguments.Kind(2, EquipmentCategory::UNKNOWN);
    for (int left = arguments.Number(0, DEFAULT_ITEM_COUNT); left > 0; --left) {
        // Without a typed category each unit draws its own, so the units are added one by one and
        // a batch can spread over several categories.
        const EquipmentCategory category =
            asked == EquipmentCategory::UNKNOWN ? EquipmentManager::GetRandomEquipmentCategory() : asked;
        EquipmentManager::Instance().AddUpgradeMaterial(category, quality, 1);
    }
}

void Reward(const CheatArguments&) {
    InventoryManager::ShowRewards({std::make_shared<CoinItem>(126, false), std::make_shared<GemItem>(31),
                                   std::make_shared<EquipmentItem>(EquipmentQuality::GOOD, EquipmentType::COMBAT_SUIT),
                                   std::make_shared<BlueprintItem>(EquipmentCategory::SUIT, 3)},
                                  Place::CHEAT);
}

// A percentage as a share of the timeline.
float Share(const CheatArguments& arguments, size_t index) {
    // The clamp keeps the share between 0 and 1: 35 gives 0.35, 250 gives 1, and a missing word
    // gives 0. The cast comes before the division, which would otherwise drop the fraction.
    return float(std::clamp(arguments.Number(index, 0), 0, 100)) / 100;
}

void TryChapter(const CheatArguments& arguments) {
    ChapterManager::Instance().CheatTry(Share(arguments, 0));
}

void TryTrial(const CheatArguments& arguments) {
    // Two numbers precede the percentage here, so the share is the third word, while TryChapter
    // takes it from the first.
    TrialManager::Instance().CheatTry(arguments.Number(0, 0), arguments.Number(1, 0), Share(arguments, 2));
}

// An offset that is out of range throws before the clock has moved.
CheatManager::Action Skip(TimeSpan (*toSpan)(double)) {
    // The action keeps the conversion it was built with, so one body serves days, hours and
    // minutes. Without a number it moves the clock by one unit.
    return [toSpan](const CheatArguments& arguments) {
        GameDateTime::Skip(toSpan(arguments.Number(0, 1)));
        // Sent after the clock has moved, so a listener that reads GameDateTime finds the new
        // time. A throw above skips this call too.
        EventManager::Call<Events::Game::CheatSkip>();
    };
}

// The managers are called in turn. If one throws, the guard in RunCheat logs it and those after it
// are not reached.
void Claim(const CheatArguments&) {
    ChapterManager::Instance().CheatClaim();
    TrialManager::Instance().CheatClaim();
    FirstPurchaseRewardManager::Instance().CheatClaim();
    DailyRewardManager::Instance().CheatClaim();
    PatrolManager::Instance().CheatClaim();
    ShopManager::Instance().CheatClaim();
    CardFundManager::Instance().CheatClaim();
    GrowthFundManager::Instance().CheatClaim();
    EquipmentManager::Instance().CheatClaim();
    DefaultMissionsManager::Instance().CheatClaim();
    StartDaysMissionsManager::Instance().CheatClaim();
}

void Progress(const CheatArguments&) {
    ShopManager::Instance().CheatProgress();
    EquipmentManager::Instance().CheatProgress();
    EvolveManager::Instance().CheatProgress();
}

// The managers save on their way out, which would bring the files back.
void Reset(const CheatArguments&) {
    GameSave::StopSaving();
    GameSave::DeleteAll();
    OS::QuitApp();
}

} // namespace

// CheatManager calls this after AddRunCheats, and Add keeps the first of two equal names, so a
// name used in both places would stay with the run cheat.
void AddAccountCheats(CheatManager& console) {
    console.Add("coin", Coin);
    console.Add("gem", Gem);
    console.Add("key", Keys);
    console.Add("uxp", [](auto& arguments) { UserManager::Instance().AddXp(arguments.Number(0, 10)); });
    console.Add("dxp", [](auto& arguments) { DefaultMissionsManager::Instance().AddDailyXp(arguments.Number(0, 10)); });
    console.Add("wxp",
                [](auto& arguments) { DefaultMissionsManager::Instance().AddWeeklyXp(arguments.Number(0, 10)); });
    console.Add("blueprint", Blueprints);
    console.Add("energy", [](auto& arguments) { UserManager::Instance().AddEnergy(arguments.Number(0, 100), true); });
    console.Add("equipment", Equipment);
    console.Add("equipmentmaterial", Materials);
    console.Add("reward", Reward);
    console.Add("try", TryChapter);
    console.Add("trychapter", TryChapter);
    console.Add("trytrials", TryTrial);
    console.Add("skip", Skip(TimeSpan::FromDays));
    console.Add("skipday", Skip(TimeSpan::FromDays));
    console.Add("skiphour", Skip(TimeSpan::FromHours));
    console.Add("skipminute", Skip(TimeSpan::FromMinutes));
    console.Add("claim", Claim);
    console.Add("progress", Progress);
    console.Add("reset", Reset);

    // An alias replaces the first word and the rest of the line follows it: "g500" becomes
    // "gem500", which is split again into "gem" and "500".
    console.Define("c", "coin");
    console.Define("g", "gem");
    // These two bring the kind with them, so the number comes next: "ke 3" runs as "key elite 3".
    console.Define("kc", "key common");
    console.Define("ke", "key elite");
    console.Define("b", "blueprint");
    console.Define("en", "energy");
    console.Define("eq", "equipment");
    console.Define("eqm", "equipmentmaterial");
}
