/*
 * Answers the game's questions about overrides, from the debug config and from values set by
 * scripts or tools. The config's tests are reached through GameTest, ProgressTest and WeaponTest,
 * which return a record with every switch off while the test is inactive, so the queries need not
 * look at the active flag first. A scripted override wins over the config, and setting one also
 * opens the harness as the developer access.
 */
#include "game/devtools/debug_manager.h"

#include "framework/core/debug/debug_console.h"
#include "game/devtools/cheats/cheat_manager.h"
#include "game/devtools/gameplay_test_manager.h"

#include <algorithm>

REGISTER_COMPONENT(DebugManager);

namespace {

constexpr std::string_view shouldSkipOverlays[] = {"Offers/RateOffer", "UnlockMenu", "ChapterUnlockMenu", "UiTutorial",
                                                   "LevelUpMenu"};

template <class Test>
const Test& IfActive(const Test& test) {
    // Static, so that a reference to it can be returned; each kind of test gets its own.
    static const Test OFF;
    return test.active ? test : OFF;
}

} // namespace

const DebugConfig::GameTest& DebugManager::GameTest() const {
    return IfActive(config.gameTest);
}

const DebugConfig::ProgressTest& DebugManager::ProgressTest() const {
    return IfActive(config.progressTest);
}

const DebugConfig::WeaponTest& DebugManager::WeaponTest() const {
    return IfActive(config.weaponTest);
}

bool DebugManager::ShouldSkipOverlay(std::string_view name) const {
    return (ProgressTest().active || GameTest().skipOverlays) && std::ranges::count(shouldSkipOverlays, name) > 0;
}

const DifficultyEnforcer* DebugManager::GetDifficultyEnforcerConfig() const {
    if (scriptedEnforcer) {
        // The answer is stored in a member so that a pointer to it can be returned. The next call
        // overwrites the record, so a caller that needs the old values must copy them.
        scriptedEnforcerRecord = scriptedEnforcer();
        return &scriptedEnforcerRecord;
    }
    return ShouldOverrideDifficultyEnforcer() ? &ProgressTest().difficultyEnforcer : nullptr;
}

void DebugManager::OverrideDifficultyEnforcer(std::function<DifficultyEnforcer()> source) {
    scriptedEnforcer = std::move(source);
    Open(*this);
}

const DifficultyNormalizer* DebugManager::GetDifficultyNormalizerConfig() const {
    return ShouldOverrideDifficultyNormalizer() ? &GameTest().difficultyNormalizer : nullptr;
}

void DebugManager::OverridePlayerPower(int attack, int health) {
    scriptedPower = {attack, health};
    Open(*this);
}

std::optional<DebugManager::Power> DebugManager::PlayerPower() const {
    // With no script and no override in the config, this returns the empty optional, which means
    // no override.
    if (scriptedPower || !ProgressTest().overridePlayerPower) return scriptedPower;
    return Power{ProgressTest().playerAttack, ProgressTest().playerHealth};
}

bool DebugManager::ShouldSkipSkillUpgrade(WeaponType type) const {
    // With the override on, an empty list keeps out every weapon.
    return GameTest().overridePossibleSkills && std::ranges::count(GameTest().possibleWeapons, type) == 0;
}

bool DebugManager::ShouldSkipSkillUpgrade(BoosterType type) const {
    return GameTest().overridePossibleSkills && std::ranges::count(GameTest().possibleBoosters, type) == 0;
}

bool DebugManager::IsTestMode() const {
    return GameplayTestManager::Exists() && GameplayTestManager::Instance().IsTestMode();
}

bool DebugManager::AreCheatsUsed() const {
    return CheatManager::Exists() && CheatManager::Instance().IsUsed();
}

void DebugManager::ShowConsole() {
    if (!DebugConsole::IsVisible()) DebugConsole::Show();
}
