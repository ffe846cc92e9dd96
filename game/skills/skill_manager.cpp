/*
 * Holds the skills of the run and changes them through SetUpgrade, which reads an upgrade id, then
 * raises the owned skill or creates it, and then sends events. OnGameInit empties the state and
 * refills it from a save, from developer settings or with the starting weapon, and each of these
 * goes through the same path. The weapon list, the controllers and the noted stat changes are
 * keyed by the same weapon types, so InitWeapon and DestroyWeapon must keep them in step. Stat
 * changes are only noted when they occur; OnGameUpdate delivers them.
 */
#include "game/skills/skill_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/funnels/journey.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/events/game_state_events.h"
#include "game/data/events/skill_events.h"
#include "game/data/run/game_config.h"
#include "game/data/skills/skill_config.h"
#include "game/progression/equipment/equipment_manager.h"
#include "game/run/flow/game_manager.h"
#include "game/run/flow/game_state_manager.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/level_pool.h"
#include "game/run/level/xp_manager.h"
#include "game/run/save/in_game_save_manager.h"
#include "game/skills/skill_levels.h"

REGISTER_COMPONENT(SkillManager);

namespace {

// MakeUpgradeId has the same character written into its format string, so the two must be changed
// together.
constexpr char ID_SEPARATOR = '#';

std::string MakeUpgradeId(SkillType kind, NamedEnum auto type) {
    return Format("{0}#{1}", EnumName(kind), EnumName(type));
}

template <NamedEnum T>
T ParseIdPart(std::string_view part, std::string_view id) {
    if (const auto value = ParseEnum<T>(part)) return *value;
    throw std::invalid_argument(Format("\"{0}\" is no upgrade id", id));
}

// The pointer is borrowed from the list. Do not keep it beyond a call that may drop the skill,
// such as DestroyWeapon.
template <class Skill>
Skill* FindOwned(const std::vector<std::shared_ptr<Skill>>& owned, auto type) {
    const auto found = std::ranges::find(owned, type, &Skill::Type);
    return found == owned.end() ? nullptr : found->get();
}

// Gives a weapon that is not an evolved form back unchanged, so callers need not test first.
WeaponType BaseOf(WeaponType type) {
    const SkillConfig& config = SkillConfig::Get();
    return config.IsEvo(type) ? config.GetWeaponByEvo(type) : type;
}

WeaponType GetStartingWeapon() {
    const EquipmentType equipped = EquipmentManager::Instance().GetEquippedWeapon();
    if (equipped == EquipmentType::UNKNOWN) return GameConfig::Get().player.baseWeapon;
    return SkillConfig::Get().GetMainWeapon(equipped);
}

// The tutorial's cards raise the base weapon, and would hand it to a hero who carries another as a second main weapon.
bool IsTutorialRun() {
    if (GetStartingWeapon() != GameConfig::Get().player.baseWeapon) return false;
    const GameManager& game = GameManager::Instance();
    const bool isFirstChapter = game.GetLevel().mode == GameMode::CHAPTER && game.GetLevel().level == 1;
    return isFirstChapter && game.GetLevelTries() == 1 && !DeveloperAccess::Get().ShouldSkipTutorial();
}

} // namespace

std::string SkillManager::GetUpgradeIdByType(WeaponType type) {
    return MakeUpgradeId(SkillType::WEAPON, type);
}

std::string SkillManager::GetUpgradeIdByType(BoosterType type) {
    return MakeUpgradeId(SkillType::BOOSTER, type);
}

// For "WEAPON#KNIFE" the separator is at 6 and "WEAPON" is parsed. Without a separator the whole
// id is taken as the kind.
SkillType SkillManager::GetUpgradeSkillById(std::string_view id) {
    return ParseIdPart<SkillType>(id.substr(0, id.find(ID_SEPARATOR)), id);
}

// Reads only what follows the separator and does not check the kind before it, so ask
// GetUpgradeSkillById first to know which of the two parsers fits.
WeaponType SkillManager::GetUpgradeWeaponById(std::string_view id) {
    return ParseIdPart<WeaponType>(id.substr(id.find(ID_SEPARATOR) + 1), id);
}

BoosterType SkillManager::GetUpgradeBoosterById(std::string_view id) {
    return ParseIdPart<BoosterType>(id.substr(id.find(ID_SEPARATOR) + 1), id);
}

void SkillManager::Start() {
    EventManager::AddListener<Events::GameState::GameInit>(this, &SkillManager::OnGameInit);
    EventManager::AddListener<Events::GameState::GameUpdate>(this, &SkillManager::OnGameUpdate);
    EventManager::AddListener<Events::GameState::GameEnd>(this, &SkillManager::OnGameEnd);
    // The starting weapon already counts as one level, so a hero who began with it alone passes
    // this test after two more.
    Journey::Add("SkillLevel_03",
                 [this] { return GameStateManager::Instance().GetGameState() == AppState::GAME && GetLevel() > 2; });
}

void SkillManager::OnGameInit() {
    isTutorial = IsTutorialRun();
    unlimitedSkillCount = false;
    // The lists must be empty before any skill is added, because ApplyWeaponUpgrade makes the
    // first weapon of an empty list the main one. Controllers are not destroyed here; OnGameEnd
    // does that.
    weapons.clear();
    boosters.clear();
    weaponControllers.Clear();
    weaponsChangedParameters.Clear();

    const DeveloperAccess& debug = DeveloperAccess::Get();
    // A valid save wins over the developer settings, and these win over the starting weapon.
    if (InGameSaveManager::Instance().IsValid()) {
        RestoreSavedSkills();
    } else if (debug.ShouldInitializeSkills()) {
        for (const auto& [type, level] : debug.GetWeaponsForInitialization()) InitializeWeapon(type, level, 0);
        for (const auto& [type, level] : debug.GetBoostersForInitialization()) InitializeBooster(type, level);
    } else {
        InitializeWeapon(GetStartingWeapon(), 1, 0);
    }
}

// The file may be damaged, or older than the config.
void SkillManager::RestoreSavedSkills() {
    const InGameSaveManager& saved = InGameSaveManager::Instance();
    for (const auto& [type, level, damage] : saved.GetWeapons()) {
        // Skips unknown types, repeated entries and a base whose evolved form was restored before
        // it. In the other order, base first, the evolved form retires the base as it would during
        // play.
        if (!IsConfigured(type) || GetWeapon(type) || OwnsEvoOf(type)) continue;
        // With five rows, a saved level of 0 becomes 1 and one of 9 becomes 5. Damage that is
        // negative, infinite or not a number counts as 0, as it would otherwise spoil the sums of
        // damage.
        InitializeWeapon(type, std::clamp(level, 1, GetMaxLevel(type)),
                         std::isfinite(damage) && damage > 0 ? damage : 0);
    }
    // Covers a save in which no weapon was usable, so the hero is never restored without one.
    if (weapons.empty()) InitializeWeapon(GetStartingWeapon(), 1, 0);

    // Evolving moves a weapon to the end of the list, so the main one need not be the first.
    const auto isMain = [](const auto& weapon) { return RowOf(BaseOf(weapon->Type())).isMainWeapon; };
    // If no restored weapon is a main one, mainWeaponType keeps what ApplyWeaponUpgrade gave it.
    if (const auto main = std::ranges::find_if(weapons, isMain); main != weapons.end())
        mainWeaponType = (*main)->Type();

    for (const auto& [type, level] : saved.GetBoosters()) {
        // Fillers are skipped because applying one would hand out coins or health on loading.
        // UpgradeTo adds only the difference, so a booster saved twice, at 2 and at 4, ends at 4.
        if (IsConfigured(type) && !IsDefaultBooster(type)) UpgradeTo(type, std::max(level, 1));
    }
}

void SkillManager::InitializeWeapon(WeaponType type, int level, float damage) {
    AddLevels(type, level);
    // The damage can only be added after the levels, since the first of them creates the
    // controller. With no levels to add there may be none.
    if (WeaponController* controller = GetWeaponController(type)) controller->AddDamage(damage);
}

// However many stats have changed since the last frame, a weapon restarts once.
void SkillManager::OnGameUpdate() {
    for (auto& [type, changes] : weaponsChangedParameters) {
        // The exchange empties the entry before the controller runs, so a change that its restart
        // causes is kept for a later frame and not lost. The entry itself stays, hence the test
        // for empty.
        if (!changes.empty()) weaponControllers.At(type)->OnParametersChanged(std::exchange(changes, {}));
    }
}

// DestroyWeapon erases the front weapon each time, which is what ends the loop. Boosters stay in
// their list until the next OnGameInit.
void SkillManager::OnGameEnd() {
    while (!weapons.empty()) DestroyWeapon(weapons.front()->Type());
}

void SkillManager::SetUpgrade(std::string_view id) {
    if (GetUpgradeSkillById(id) == SkillType::BOOSTER)
        ApplyBoosterUpgrade(GetUpgradeBoosterById(id));
    else
        ApplyWeaponUpgrade(GetUpgradeWeaponById(id));
    // Sent after the skill's own event, when the new level is already in place.
    EventManager::Call<Events::Game::SkillUpgraded>();
}

void SkillManager::ApplyBoosterUpgrade(BoosterType type) {
    if (Booster* owned = GetBooster(type))
        UpgradeBooster(*owned);
    else
        InitBooster(type);
    // A filler is not owned even after it has acted, so its event carries level 0.
    EventManager::Call(Events::Game::BoosterUpgraded(type, GetOwnedLevel(type)));
}

void SkillManager::ApplyWeaponUpgrade(WeaponType type) {
    // Must come before InitWeapon, which adds to the list and would make this test fail.
    if (weapons.empty()) mainWeaponType = type;
    if (Weapon* owned = GetWeapon(type)) {
        UpgradeWeapon(*owned);
    } else {
        // The base goes before its evolved form is created, and the damage it has dealt moves
        // over, so the weapon's share of the total survives the evolution.
        const float carriedDamage = SkillConfig::Get().IsEvo(type) ? RetireBaseOf(type) : 0;
        InitWeapon(type).NewDamageDelivered(carriedDamage);
    }
    EventManager::Call(Events::Game::WeaponUpgraded(type, GetOwnedLevel(type)));
}

float SkillManager::RetireBaseOf(WeaponType evolved) {
    const WeaponType base = BaseOf(evolved);
    // Without this the main weapon would name a type that is about to be destroyed, and
    // GetMainWeaponController would find nothing.
    if (base == mainWeaponType) mainWeaponType = evolved;
    // Read before DestroyWeapon erases the weapon. The base may not be owned at all, for instance
    // when a save holds only the evolved form; the damage is then 0.
    const float damage = GetWeapon(base) ? GetWeapon(base)->TotalDamageDelivered() : 0;
    DestroyWeapon(base);
    Journey::Send("Evo");
    return damage;
}

Weapon& SkillManager::InitWeapon(WeaponType type) {
    SceneObject& object = LevelPool::Instance().GetWeapon(type, &LevelController::Instance().WeaponsParent());
    auto& controller = object.Get<WeaponController>();
    const auto weapon = std::make_shared<Weapon>(type, GetWeaponStats());
    weapon->AddListener(std::bind_front(&SkillManager::OnWeaponChanged, this, type));
    weapons.push_back(weapon);
    weaponControllers[type] = controller;
    controller.Init(weapon);
    // Comes last, so that the listener and the controller are in place when the first row is
    // written. The changes this makes are noted by OnWeaponChanged and delivered by OnGameUpdate.
    UpgradeWeapon(*weapon);
    return *weapon;
}

void SkillManager::InitBooster(BoosterType type) {
    const auto booster = std::make_shared<Booster>(type, GetBoosterModifiers(type));
    // A new booster gets its first row here. A filler acts in this call, and its object is then
    // dropped instead of being stored.
    UpgradeBooster(*booster);
    if (!IsDefaultBooster(type)) boosters.push_back(booster);
}

void SkillManager::DestroyWeapon(WeaponType type) {
    if (WeaponController* controller = GetWeaponController(type)) controller->Destroy();
    weaponControllers.Remove(type);
    weaponsChangedParameters.Remove(type);
    // The controller was given shared ownership of the weapon and may keep it alive. A later stat
    // change would then create a new entry in weaponsChangedParameters, for which OnGameUpdate
    // would look up a controller that has been removed.
    if (Weapon* weapon = GetWeapon(type)) weapon->RemoveListeners();
    std::erase_if(weapons, [type](const auto& weapon) { return weapon->Type() == type; });
}

void SkillManager::OnWeaponChanged(WeaponType type, WeaponParameter parameter, const Stat::CallbackData& data) {
    // When a parameter changes several times before the next delivery, the last data replaces the
    // earlier.
    weaponsChangedParameters[type][parameter] = data;
}

Weapon* SkillManager::GetWeapon(WeaponType type) const {
    return FindOwned(weapons, type);
}

Booster* SkillManager::GetBooster(BoosterType type) const {
    return FindOwned(boosters, type);
}

WeaponController* SkillManager::GetWeaponController(WeaponType type) const {
    const Ref<WeaponController>* controller = weaponControllers.Find(type);
    return controller ? controller->Get() : nullptr;
}

WeaponController* SkillManager::GetMainWeaponController() const {
    // mainWeaponType keeps its value when the weapons are destroyed, so this lookup can fail after
    // the end of a run.
    WeaponController* controller = GetWeaponController(mainWeaponType);
    if (!controller) Log::Warning("No main weapon");
    return controller;
}

int SkillManager::GetOwnedLevel(WeaponType type) const {
    const Weapon* weapon = GetWeapon(type);
    return weapon ? weapon->Level() : 0;
}

int SkillManager::GetOwnedLevel(BoosterType type) const {
    const Booster* booster = GetBooster(type);
    return booster ? booster->Level() : 0;
}

bool SkillManager::OwnsEvoOf(WeaponType type) const {
    const SkillConfig& config = SkillConfig::Get();
    return config.HasEvo(type) && GetWeapon(config.GetEvoByWeapon(type));
}

// Evolving lowers the sum: when a base at level 5 gives way to an evolved form at level 1, it
// falls by four.
int SkillManager::GetLevel() const {
    int sum = 0;
    for (const auto& weapon : weapons) sum += weapon->Level();
    for (const auto& booster : boosters) sum += booster->Level();
    return sum;
}

OrderedMap<WeaponType, float> SkillManager::GetTotalDamagesDeliveredByWeapons() const {
    float total = 0;
    for (const auto& weapon : weapons) total += weapon->TotalDamageDelivered();
    OrderedMap<WeaponType, float> shares;
    // Damages of 30 and 90 give shares of 0.25 and 0.75. The test for 0 avoids dividing zero by
    // zero before any damage is dealt.
    for (const auto& weapon : weapons)
        shares[BaseOf(weapon->Type())] += total == 0 ? 0 : weapon->TotalDamageDelivered() / total;
    return shares;
}

void SkillManager::CheatUpgrade(int max) {
    StartRoutine(RunCheatUpgrades(max));
}

Routine SkillManager::RunCheatUpgrades(int max) {
    for (int i = 0; i < max && !weapons.empty(); ++i) {
        const SkillUiItem card = GetUpgrades().front();
        // A filler in front ends the loop, which would otherwise hand out coins or health for the
        // rounds that remain.
        if (card.isDefaultBooster) break;
        SetUpgrade(card.id);
        XpManager::Instance().SetXpLevel(XpManager::Instance().GetXpLevel() + 1);
        // Waiting a frame between upgrades spreads the weapon restarts out instead of piling all
        // changes into one.
        co_await EndOfFrame();
    }
    EventManager::Call<Events::Game::UpgradeSelected>();
}

void SkillManager::UpgradeTo(WeaponType type, int requiredLevel) {
    if (OwnsEvoOf(type)) return;
    const SkillConfig& config = SkillConfig::Get();
    // With five rows and an owned level of 3, a required level of 6 adds two levels here and then
    // the evolved form below, without asking for its booster. A required level below the owned one
    // gives a negative number, and AddLevels does nothing.
    AddLevels(type, std::min(requiredLevel, GetMaxLevel(type)) - GetOwnedLevel(type));
    if (requiredLevel > GetMaxLevel(type) && config.HasEvo(type)) AddLevels(config.GetEvoByWeapon(type), 1);
}

void SkillManager::UpgradeTo(BoosterType type, int requiredLevel) {
    AddLevels(type, std::min(requiredLevel, GetMaxLevel(type)) - GetOwnedLevel(type));
}
