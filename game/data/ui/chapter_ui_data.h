// What the home screen, the chapter selection and the chapter chests show, built by ChapterManager.
#pragma once

#include "game/data/items/item.h"
#include "game/data/progression/planet.h"

#include <functional>
#include <string>
#include <vector>

struct ChapterUiData {
    int number = 0;
    std::string name;
    std::string description;
    std::string icon;
    Planet planet = Planet::CLOUDY;
    float totalTime = 0;  // seconds of the chapter's timeline
    int survivedTime = 0; // the record, in seconds
    bool isLocked = false;
};

struct ChapterChest {
    int chapterNumber = 0;
    int chestNumber = 0;
    int minute = 0; // surviving this long earns the chest
    bool isFinal = false;
};

struct ChapterChestUiData {
    std::vector<ChapterChest> previousChests;
    ChapterChest currentChest;
    std::vector<ChapterChest> nextChests;
    ItemList rewards;
    bool claimPossible = false;
    std::function<void()> claimPressed;
};
