#include "game/devtools/debug_manager.h"

#include <algorithm>

REGISTER_COMPONENT(DebugManager);

namespace {

constexpr std::string_view SKIPPABLE_OVERLAYS[] = {"Offers/RateOffer", "UnlockMenu", "ChapterUnlockMenu", "UiTutorial",
                                                   "LevelUpMenu"};

template <class Test>
const Test& IfActive(const Test& test) {
    static const Test OFF;
    return test.active ? test : OFF;
}

} // namespace

const DebugConfig::GameTest& DebugManager::Game() const {
    return IfActive(config.gameTest);
}

const DebugConfig::ProgressTest& DebugManager::Progress() const {
    return IfActive(config.progressTest);
}

const DebugConfig::WeaponTest& DebugManager::Weapons() const {
    return IfActive(config.weaponTest);
}

bool DebugManager::ShouldSkipOverlay(std::string_view name) const {
    return (Progress().active || Game().skipOverlays) && std::ranges::count(SKIPPABLE_OVERLAYS, name) > 0;
}

const DifficultyEnforcer* DebugManager::GetDifficultyEnforcerConfig() const {
    return ShouldOverrideDifficultyEnforcer() ? &Progress().difficultyEnforcer : nullptr;
}

const DifficultyNormalizer* DebugManager::GetDifficultyNormalizerConfig() const {
    return ShouldOverrideDifficultyNormalizer() ? &Game().difficultyNormalizer : nullptr;
}

std::optional<DebugManager::Power> DebugManager::PlayerPower() const {
    if (scriptedPower || !Progress().overridePlayerPower) return scriptedPower;
    return Power{Progress().playerAttack, Progress().playerHealth};
}

bool DebugManager::ShouldSkipSkillUpgrade(WeaponType type) const {
    return Game().overridePossibleSkills && std::ranges::count(Game().possibleWeapons, type) == 0;
}

bool DebugManager::ShouldSkipSkillUpgrade(BoosterType type) const {
    return Game().overridePossibleSkills && std::ranges::count(Game().possibleBoosters, type) == 0;
}
