// One offer of OfferManager: a pop-up that the game puts in front of the player when its condition holds. The pop-up
// is shown with this record.
#pragma once

#include "engine/core/date_time.h"

#include <climits>
#include <functional>
#include <optional>
#include <string>

struct Offer {
    // LOGIN: checked once each time the menus are entered, and shown at most once a launch. MAIN_MENU: checked every
    // tenth of a second while the menus are up.
    enum class ShowPlace { LOGIN = 0, MAIN_MENU = 1 };

    std::string title; // its name
    std::function<bool()> condition;
    std::string targetObjectName; // below the canvas
    ShowPlace place = ShowPlace::MAIN_MENU;
    bool timeLimited = false;
    std::optional<TimeSpan> timeLimit;
    int priority = 0;
    bool repeatable = false;
    int maxStackableShownBefore = INT_MAX;
    bool shownThisLogin = false; // of a LOGIN offer, in this launch
};
