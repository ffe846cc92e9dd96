// The pop-up that offers to resume an interrupted run.
#pragma once

#include "game/menus/shell/stackable_ui_element.h"

class ContinueMenu final : public StackableUiElement {
public:
    void Describe(Fields& fields) override;

private:
    void OnContinuePressed();
    void OnDeclinePressed();
};
