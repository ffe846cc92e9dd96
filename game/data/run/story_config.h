// The timelines of the levels. A story is a list of waves, each of which spawns groups of one kind of enemy for a
// while. A variation replays a story with other kinds.
#pragma once

#include "game/data/enemies/enemy_type.h"
#include "game/data/run/camera_types.h"
#include "game/data/run/xp_types.h"

#include <map>
#include <string>
#include <vector>

struct DataNode;

struct StoryConfig {
    struct Variation {
        std::string name; // empty for variation 0, the story as it is written
        std::map<EnemyType, EnemyType> overridenEnemies;

        // The substitute, or the kind itself.
        EnemyType GetEnemyType(EnemyType enemyType) const;
    };

    struct Wave {
        float start = 0;    // seconds on the timeline
        float duration = 0; // seconds; 0 spawns once
        float interval = 1; // seconds between spawns
        EnemyType enemyType = EnemyType::ENEMY_SLIME_1;
        int groupCount = 1;
        int inGroupCount = 1;
        float radius = 0;        // units from the hero
        float angleRange = 0;    // degrees by which a group may stray from its even share of the circle
        float positionRange = 0; // units by which it may stray from the radius
        float angleOffset = 0;   // degrees; at 0 the first group comes from the top
        bool waveWarning = false;
        XpStrategy overrideXpStrategy = XpStrategy::UNKNOWN;

        EnemyType GetEnemyType(const Variation& variation) const { return variation.GetEnemyType(enemyType); }
        int GetTotalCount() const;
        // For whoever edits the story: "* 01:05_01:35 MiniBat 4".
        std::string GetLabel() const;
    };

    struct TimeZoom {
        int time = 0; // seconds
        CameraZoom zoom = CameraZoom::NORMAL;
    };

    struct Story {
        std::string name;
        bool isVertical = false; // groups come from above and below, not from all round
        std::vector<Wave> waves;
        std::vector<int> rewardMinutes; // the minute that earns each chapter chest
        std::vector<TimeZoom> timeZooms;
        std::vector<Variation> variations;
        float xpFactor = 1;

        // The camera's zoom coefficient at that second.
        float GetZoom(float now) const;
        // The start of the last wave; -1 without waves.
        float GetTotalTime() const;
        // The enemies of all waves.
        int GetTotalCount() const;
        // The waves of a boss in that variation.
        int GetBossesCount(int variationIndex) const;
    };

    std::vector<Story> stories;

    // The contents of config/stories, loaded and checked on first use.
    static const StoryConfig& Get();
    static StoryConfig Read(const DataNode& node);

    // Counts from 0; throws outside the table.
    const Story& GetStory(int index) const { return stories.at(index); }
};
