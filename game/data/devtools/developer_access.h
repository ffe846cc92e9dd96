// The one way from the game into the developer tools. The game asks here wherever a test may take over (the intro, the
// level, the first skills, the hero's and the enemies' power) and tells it what a test measures. While nothing stands
// behind it, every answer is the player's: no, zero or none. Only a development launch puts the tools behind it, and
// the playtest driver, which no player's build holds, for a script's power; so a player's build has no way in.
#pragma once

#include "game/data/enemies/difficulty_records.h"
#include "game/data/run/environment_type.h"
#include "game/data/skills/skill_types.h"

#include <string_view>
#include <vector>

// A weapon or booster at a level, as a test hands out the first skills of a run.
template <class Type>
struct SkillAtLevel {
    Type type{};
    int level = 0;
};

class DeveloperAccess {
public:
    // What stands behind it, or a stand-in that says no to everything.
    static DeveloperAccess& Get();

    virtual bool ShouldSkipIntro() const { return false; }
    virtual bool ShouldSkipUi() const { return false; }
    virtual bool ShouldSkipTutorial() const { return false; }
    // Whether a queued pop-up of that name is left out.
    virtual bool ShouldSkipOverlay(std::string_view /*name*/) const { return false; }
    virtual bool ShouldBlockUpgrade() const { return false; }
    virtual bool ShouldUpgradeUserInstantlyAndQuietly() const { return false; }

    // Null unless a test overrides them.
    virtual const DifficultyEnforcer* GetDifficultyEnforcerConfig() const { return nullptr; }
    virtual const DifficultyNormalizer* GetDifficultyNormalizerConfig() const { return nullptr; }

    virtual bool ShouldOverrideEnemyPower() const { return false; }
    virtual float GetEnemyHealthStart() const { return 0; }
    virtual float GetEnemyHealthEnd() const { return 0; }
    virtual float GetEnemyAttackStart() const { return 0; }
    virtual float GetEnemyAttackEnd() const { return 0; }

    virtual bool ShouldOverridePlayerPower() const { return false; }
    virtual int GetPlayerHealth() const { return 0; }
    virtual int GetPlayerAttack() const { return 0; }

    virtual bool ShouldOverrideLevel() const { return false; }
    virtual int GetStoryIndex() const { return 0; }
    virtual int GetVariationIndex() const { return 0; }
    virtual EnvironmentType GetEnvironmentType() const { return {}; }

    virtual bool ShouldInitializeSkills() const { return false; }
    virtual const std::vector<SkillAtLevel<WeaponType>>& GetWeaponsForInitialization() const;
    virtual const std::vector<SkillAtLevel<BoosterType>>& GetBoostersForInitialization() const;
    // Whether the kind is kept out of level-ups and chests.
    virtual bool ShouldSkipSkillUpgrade(WeaponType) const { return false; }
    virtual bool ShouldSkipSkillUpgrade(BoosterType) const { return false; }

    // Test mode: runs go fast, and level-ups and chests are taken without their screens.
    virtual bool IsTestMode() const { return false; }
    // Whether a cheat has run since the launch.
    virtual bool AreCheatsUsed() const { return false; }
    // The health that a hit has taken from an enemy, for a test's report of the damage dealt.
    virtual void AddDamage(float /*damage*/) {}
    // The developer's console, where there is one.
    virtual void ShowConsole() {}

protected:
    DeveloperAccess() = default;
    DeveloperAccess(const DeveloperAccess&) = default;
    DeveloperAccess& operator=(const DeveloperAccess&) = default;
    virtual ~DeveloperAccess() = default;

    // Puts `tools` behind it until `Close`, or until the application ends.
    static void Open(DeveloperAccess& tools);
    static void Close(const DeveloperAccess& tools);
};
