// The hero's weapons and boosters for the length of a run. It draws the cards of level-ups and chests, applies the
// chosen ones by their upgrade id ("WEAPON#KNIFE"), evolves weapons, and hands each weapon's stat changes to its
// controller once a frame. The draws are in skill_choices.cpp and the cards in skill_cards.cpp.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/ui/skill_ui_data.h"
#include "game/skills/booster.h"
#include "game/skills/weapon.h"
#include "game/skills/weapons/weapon_controller.h"

class SkillManager final : public Component, public Singleton<SkillManager> {
public:
    using UpgradeIds = std::vector<std::string>;

    static std::string GetUpgradeIdByType(WeaponType type);
    static std::string GetUpgradeIdByType(BoosterType type);
    // These three throw for what is no upgrade id.
    static SkillType GetUpgradeSkillById(std::string_view id);
    static WeaponType GetUpgradeWeaponById(std::string_view id);
    static BoosterType GetUpgradeBoosterById(std::string_view id);

    // The fillers, which are offered when nothing else is left, act once and are never owned.
    static std::vector<BoosterType> GetDefaultBoosters() { return {BoosterType::HEALTH, BoosterType::COIN}; }
    static bool IsDefaultBooster(BoosterType type) { return type == BoosterType::HEALTH || type == BoosterType::COIN; }

    // Gains a skill or its next level; an evolved weapon replaces its base. The only way in which skills change.
    void SetUpgrade(std::string_view id);

    // The cards of a level-up.
    std::vector<SkillUiItem> GetUpgrades() const;
    // What a chest grants, and the cards that it spins through.
    ChestUiData GetChestUpgrades() const;

    // In the order in which they were gained.
    const std::vector<std::shared_ptr<Weapon>>& Weapons() const { return weapons; }
    const std::vector<std::shared_ptr<Booster>>& Boosters() const { return boosters; }
    const OrderedMap<WeaponType, Ref<WeaponController>>& GetWeaponControllers() const { return weaponControllers; }
    // Null unless it is owned.
    Weapon* GetWeapon(WeaponType type) const;
    Booster* GetBooster(BoosterType type) const;
    WeaponController* GetWeaponController(WeaponType type) const;

    // The weapon that the hero's pose and cooldown indicator follow.
    WeaponType GetMainWeapon() const { return mainWeaponType; }
    // Null, with a warning, when there is none.
    WeaponController* GetMainWeaponController() const;

    // The sum of the levels of all owned skills.
    int GetLevel() const;
    int GetSkillLevel() const { return GetLevel(); }
    std::string GetWeaponIcon(WeaponType type) const;
    // Each owned weapon's share (0 to 1) of all damage, an evolved one under its base.
    OrderedMap<WeaponType, float> GetTotalDamagesDeliveredByWeapons() const;

    // A card for each owned skill, at its present level.
    std::vector<SkillUiItem> GetWeaponsUiData() const;
    std::vector<SkillUiItem> GetBoostersUiData() const;
    // The card of a skill, `addedLevel` levels from now.
    SkillUiItem GetUpgradeItem(WeaponType type, int addedLevel) const;
    SkillUiItem GetUpgradeItem(BoosterType type, int addedLevel) const;
    // A card for each id; one that comes again shows the level after.
    std::vector<SkillUiItem> GetUpgradeItems(UpgradeIds ids, bool shuffle) const;

    // For developers. Lifts the limit on owned skills for this run.
    void CheatUnlimitedSkillCount() { unlimitedSkillCount = true; }
    // Takes the first card of up to `max` level-ups, one a frame.
    void CheatUpgrade(int max);
    void CheatSkill(WeaponType type, int levels) { AddLevels(type, levels); }
    void CheatSkill(BoosterType type, int levels) { AddLevels(type, levels); }
    // Raises a skill to that level. One above a weapon's last level is its evolved form.
    void UpgradeTo(WeaponType type, int requiredLevel);
    void UpgradeTo(BoosterType type, int requiredLevel);

    void Start() override;

private:
    void OnGameInit();
    void OnGameUpdate();
    void OnGameEnd();

    void RestoreSavedSkills();
    void InitializeWeapon(WeaponType type, int level, float damage);
    void InitializeBooster(BoosterType type, int level) { AddLevels(type, level); }
    void AddLevels(NamedEnum auto type, int levels) {
        for (int i = 0; i < levels; ++i) SetUpgrade(GetUpgradeIdByType(type));
    }

    void ApplyWeaponUpgrade(WeaponType type);
    void ApplyBoosterUpgrade(BoosterType type);
    // Drops the base of an evolved weapon, and gives the damage that it has dealt.
    float RetireBaseOf(WeaponType evolved);
    Weapon& InitWeapon(WeaponType type);
    void InitBooster(BoosterType type);
    void DestroyWeapon(WeaponType type);
    void OnWeaponChanged(WeaponType type, WeaponParameter parameter, const Stat::CallbackData& data);
    Routine RunCheatUpgrades(int max);

    int GetOwnedLevel(WeaponType type) const;
    int GetOwnedLevel(BoosterType type) const;
    bool OwnsEvoOf(WeaponType type) const;
    bool IsReadyToEvolve(WeaponType type) const;
    bool CanOffer(WeaponType type) const;
    bool CanOffer(BoosterType type) const;
    bool HasFreeSlot(size_t ownedCount) const;
    // Empty when nothing can be offered.
    UpgradeIds DrawUpgrades() const;
    // An id for each level that an owned skill has yet to gain.
    UpgradeIds GetRemainingLevels() const;
    UpgradeIds GetReadyEvolutions() const;

    std::vector<std::shared_ptr<Weapon>> weapons;
    std::vector<std::shared_ptr<Booster>> boosters;
    OrderedMap<WeaponType, Ref<WeaponController>> weaponControllers;
    OrderedMap<WeaponType, WeaponController::Changes> weaponsChangedParameters; // since the last frame
    WeaponType mainWeaponType = WeaponType::KNIFE;
    bool unlimitedSkillCount = false;
    bool isTutorial = false;
};
