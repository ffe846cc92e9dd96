// Asks the player to update the game. It is shown with true for a required update, which cannot be declined.
#pragma once

#include "game/menus/shell/stackable_ui_element.h"

class AppUpdateDialog final : public StackableUiElement, public ShownWith<bool> {
public:
    void Describe(Fields& fields) override;
    void OnShow(const bool& required) override;

private:
    void OnAcceptPressed();
    void OnDeclinePressed();
};
