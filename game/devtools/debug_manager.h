// The test harness. It stands behind the game's one way into the developer tools (DeveloperAccess), and answers there
// wherever a test may take over: the intro, the level, the first skills, the hero's and the enemies' power. While no
// test of DebugConfig is active, every answer is no, zero or none. It also acts by itself (debug_manager_actions.cpp).
// Outside a development build no test is ever active, and the game does not reach it.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"
#include "game/data/devtools/developer_access.h"
#include "game/devtools/debug_config.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

class DebugManager final : public Component, public Singleton<DebugManager>, public DeveloperAccess {
public:
    // In the profile folder, it stands in for the shipped config.
    static constexpr const char* PROFILE_CONFIG_NAME = "debug-config.json";

    bool ShouldSkipIntro() const override { return ProgressTest().active || GameTest().skipIntro; }
    bool ShouldSkipUi() const override { return GameTest().skipUi; }
    bool ShouldSkipTutorial() const override { return GameTest().skipTutorial; }
    // Whether a queued pop-up of that name is left out.
    bool ShouldSkipOverlay(std::string_view name) const override;
    bool ShouldBlockUpgrade() const override { return GameTest().dontUpgrade; }
    bool ShouldUpgradeUserInstantlyAndQuietly() const override { return ProgressTest().active; }

    // The two records are null unless they override.
    bool ShouldOverrideDifficultyEnforcer() const { return ProgressTest().overrideDifficultyEnforcer; }
    const DifficultyEnforcer* GetDifficultyEnforcerConfig() const override;
    // Overrides the enforcer record from a tool, which is asked for it at each use, so that the record may follow the
    // level that is being weighed.
    void OverrideDifficultyEnforcer(std::function<DifficultyEnforcer()> source);
    bool ShouldOverrideDifficultyNormalizer() const { return GameTest().overrideDifficultyNormalizer; }
    const DifficultyNormalizer* GetDifficultyNormalizerConfig() const override;

    bool ShouldOverrideEnemyPower() const override { return ProgressTest().overrideEnemyPower; }
    float GetEnemyHealthStart() const override { return ShouldOverrideEnemyPower() ? ProgressTest().enemyHealth.x : 0; }
    float GetEnemyHealthEnd() const override { return ShouldOverrideEnemyPower() ? ProgressTest().enemyHealth.y : 0; }
    float GetEnemyAttackStart() const override { return ShouldOverrideEnemyPower() ? ProgressTest().enemyAttack.x : 0; }
    float GetEnemyAttackEnd() const override { return ShouldOverrideEnemyPower() ? ProgressTest().enemyAttack.y : 0; }

    bool ShouldOverridePlayerPower() const override { return PlayerPower().has_value(); }
    int GetPlayerHealth() const override { return PlayerPower().value_or(Power{}).health; }
    int GetPlayerAttack() const override { return PlayerPower().value_or(Power{}).attack; }
    // Overrides the hero's power from a script, without the other effects of the progress test. A launch that is not a
    // development one puts the harness behind DeveloperAccess for this alone, with every test off.
    void OverridePlayerPower(int attack, int health);

    bool ShouldOverrideLevel() const override { return GameTest().overrideLevel; }
    int GetStoryIndex() const override { return ShouldOverrideLevel() ? GameTest().storyIndex : 0; }
    int GetVariationIndex() const override { return ShouldOverrideLevel() ? GameTest().variationIndex : 0; }
    EnvironmentType GetEnvironmentType() const override {
        return ShouldOverrideLevel() ? GameTest().environmentType : EnvironmentType{};
    }

    bool ShouldInitializeSkills() const override { return GameTest().overrideFirstSkills; }
    const std::vector<DebugConfig::GameTest::Weapon>& GetWeaponsForInitialization() const override {
        return GameTest().firstWeapons;
    }
    const std::vector<DebugConfig::GameTest::Booster>& GetBoostersForInitialization() const override {
        return GameTest().firstBoosters;
    }
    // Whether the kind is kept out of level-ups and chests.
    bool ShouldSkipSkillUpgrade(WeaponType type) const override;
    bool ShouldSkipSkillUpgrade(BoosterType type) const override;

    // The health that a hit has taken from an enemy, for the weapon test's report.
    void AddDamage(float damage) override;

    // The progress test: plays a new profile's tries, days and claims forward in one go and logs how the account grows
    // (debug_manager_progress.cpp). A profile that has tried any level already is left alone.
    void Progress();
    // One (number, percent) pair for each try of a run-length list: {2, 3} gives (1, 33), (1, 66), (1, 100), (2, 33)
    // ...
    static std::vector<std::pair<int, int>> GetTryValues(const CountValues& countValues);
    // The chance to win one stage at that difficulty factor, by the progress test's win curve.
    float GetWinProbability(float value) const;

    // These ask the other tools.
    bool IsTestMode() const override;
    bool AreCheatsUsed() const override;
    void ShowConsole() override;

private:
    struct Power {
        int attack = 0;
        int health = 0;
    };

    // The test while it is active; else one with every switch off.
    const DebugConfig::GameTest& GameTest() const;
    const DebugConfig::ProgressTest& ProgressTest() const;
    const DebugConfig::WeaponTest& WeaponTest() const;

    bool ShouldRestartProgress() const { return ProgressTest().restart; }
    bool ShouldStartStory() const { return GameTest().hasStart; }
    int GetStoryStartTime() const { return GameTest().start; }
    bool ShouldEndStory() const { return GameTest().hasEnd; }
    int GetStoryEndTime() const { return GameTest().end; }
    bool ShouldUpgradeAutomatically() const { return WeaponTest().upgradeAutomatically; }
    bool ShouldRunCheats() const { return GameTest().runCheats; }
    std::optional<Power> PlayerPower() const;

    void OnCreate() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void Init();
    void OnGamePostInit();
    void OnRunStart();
    void OnGameEnd();
    void RunDueCheats(float now);

    DebugConfig config;
    std::optional<Power> scriptedPower;
    std::function<DifficultyEnforcer()> scriptedEnforcer;
    mutable DifficultyEnforcer scriptedEnforcerRecord; // its last answer
    std::vector<float> damages;                        // dealt in each bucket of this run's time
    std::vector<bool> isCheatExecuted;                 // for each timed cheat, in this run
    bool gameInProgress = false;
    bool gameEnded = false; // by the game test, in this run
};
