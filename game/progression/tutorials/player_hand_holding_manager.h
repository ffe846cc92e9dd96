// Whether a new player should now be pushed towards a tab of the main menu. The answers make its mark insistent.
#pragma once

class PlayerHandHoldingManager final {
public:
    static bool ShouldForceEvolve();
    static bool ShouldForceEquipmentMenu();
    static bool ShouldForceShop();
};
