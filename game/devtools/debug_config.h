// The switches of the test harness. In the shipped data all of them are off.
#pragma once

#include "game/data/config/count_value.h"
#include "game/data/devtools/developer_access.h"
#include "game/data/enemies/difficulty_records.h"
#include "game/data/run/environment_type.h"
#include "game/data/skills/skill_types.h"

#include <string>
#include <vector>

struct DebugConfig {
    // Prints an estimate of a story's experience curve at start-up.
    struct StoryTest {
        bool active = false;
        bool calculateXpUpgradeArray = false; // print the table of run levels too
        bool allStories = false;
        int storyIndex = 0;
        int variationIndex = 0;
        int granularity = 0; // seconds for each printed row
        float killRate = 0;  // the share of the enemies' experience that is taken to be collected
    };

    // Logs the damage dealt over the time of a run.
    struct WeaponTest {
        struct AutoUpgrade {
            float start = 0;    // seconds
            float interval = 0; // seconds for each level
            SkillType skillType = SkillType::WEAPON;
            WeaponType weaponType = WeaponType::KNIFE;
            BoosterType boosterType = BoosterType::PLAYER_MAX_HEALTH;
        };

        bool active = false;
        int granularity = 0; // seconds for each bucket of damage
        bool upgradeAutomatically = false;
        std::vector<AutoUpgrade> autoUpgrades;
    };

    // Simulates a player's way through the campaign.
    struct ProgressTest {
        bool active = false;
        bool restart = false; // delete all save files at start-up
        bool logDifficulty = false;
        bool overrideDifficultyEnforcer = false;
        DifficultyEnforcer difficultyEnforcer;
        bool overridePlayerPower = false;
        int playerAttack = 0;
        int playerHealth = 0;
        bool overrideEnemyPower = false;
        Vec2 enemyHealth{0, 0}; // at the level's start and at its end
        Vec2 enemyAttack{0, 0};
        bool tryProgress = false; // stop after `tries`
        int tries = 0;
        bool chapterProgress = false; // stop at chapter `chapters`
        int chapters = 0;
        float trialRatio = 0; // trial tries for each chapter try
        float trialWinRate = 0;
        CountValues tryPerDay;
        CountValues tryPerChapter;
        bool realTry = false;               // draw each outcome from the difficulty instead of tryPerChapter
        std::vector<Vec2> winProbabilities; // (difficulty factor, probability)
    };

    // Sets up the runs that are played.
    struct GameTest {
        using Weapon = SkillAtLevel<WeaponType>;
        using Booster = SkillAtLevel<BoosterType>;

        struct Cheat {
            std::string command;
            int time = 0; // seconds on the timeline
        };

        bool active = false;
        bool skipOverlays = false;
        bool skipIntro = false;
        bool skipTutorial = false;
        bool skipUi = false;      // with the intro skipped, start in a run
        bool dontUpgrade = false; // ignore collected experience
        bool overrideFirstSkills = false;
        std::vector<Weapon> firstWeapons;
        std::vector<Booster> firstBoosters;
        bool overridePossibleSkills = false;
        std::vector<WeaponType> possibleWeapons;
        std::vector<BoosterType> possibleBoosters;
        bool overrideLevel = false;
        int storyIndex = 0;
        int variationIndex = 0;
        EnvironmentType environmentType = EnvironmentType::INFINITE_MARS;
        bool overrideDifficultyNormalizer = false;
        DifficultyNormalizer difficultyNormalizer;
        bool hasStart = false; // every run jumps to second `start`
        int start = 0;
        bool hasEnd = false; // the hero dies after second `end`
        int end = 0;
        bool runCheats = false;
        std::vector<Cheat> cheats;
    };

    WeaponTest weaponTest;
    StoryTest storyTest;
    ProgressTest progressTest;
    GameTest gameTest;

    // The contents of config/debug.json, loaded and checked on first use.
    static const DebugConfig& Get();
    static DebugConfig Read(const DataNode& node);
};
