// The pictures of one weapon or booster, by icon name.
#pragma once

#include <string>

struct SkillIcons {
    std::string blackOutline;   // weapon statistics
    std::string coloredOutline; // level-up cards and the chest
    std::string skillBar;       // the pause screen's skill bar
};
