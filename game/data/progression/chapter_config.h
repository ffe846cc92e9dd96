// The chapters of the campaign, what a run in them pays, and their chests.
#pragma once

#include "game/data/equipment/equipment_types.h"
#include "game/data/items/item_type.h"
#include "game/data/progression/planet.h"
#include "game/data/run/environment_type.h"

#include <string>
#include <vector>

struct DataNode;

struct ChapterConfig {
    // A reward that grows from chapter to chapter.
    struct Reward {
        ItemType type = ItemType::NONE;
        float start = 0;
        float step = 0;

        int GetCount(int chapterNumber) const;
    };

    struct ChapterChest {
        std::vector<Reward> rewards;
    };

    struct OverrideReward {
        ItemType type = ItemType::NONE;
        int count = 0;
        EquipmentCategory equipmentCategory = EquipmentCategory::UNKNOWN; // for equipment and blueprints
        EquipmentQuality equipmentQuality = EquipmentQuality::NORMAL;     // for equipment
    };

    struct OverrideChapterChest {
        std::vector<OverrideReward> rewards;
    };

    struct Chapter {
        std::string name;
        std::string description;
        int storyIndex = 0;
        int variationIndex = 0;
        std::vector<OverrideChapterChest> chapterChests; // when there are any, they replace the common chests
        std::string icon;
        Planet planet = Planet::CLOUDY;
        EnvironmentType environmentType = EnvironmentType::INFINITE_MARS;
    };

    int requiredEnergy = 0;
    int chapterChestOffset = 0; // chests shown on each side of the next one to claim
    std::vector<Chapter> chapters;
    std::vector<Reward> rewards;             // for a victory; a defeat pays half
    std::vector<ChapterChest> chapterChests; // chest 1 first

    // The contents of config/chapters.json, loaded and checked on first use.
    static const ChapterConfig& Get();
    static ChapterConfig Read(const DataNode& node);

    // Counts from 1. For a number that is no chapter's, it logs an error and gives the nearest chapter.
    const Chapter& GetChapter(int chapterNumber) const;
    int GetChapterCount() const { return static_cast<int>(chapters.size()); }
};
