// What the energy screen shows, built by EnergyPurchaseManager.
#pragma once

#include <functional>

struct EnergyPurchaseUiData {
    // One way of getting energy.
    struct Method {
        int price = 0;
        int value = 0; // energy gained
        bool canUse = false;
        int remainingAttempts = 0;
        int maxAttempts = 0;
        bool isSufficient = false; // the player can pay
        std::function<void()> pressed;
    };

    Method ad;
    Method gem;
};
