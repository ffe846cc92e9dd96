// The screen of a won run.
#pragma once

#include "game/run/screens/results/result_menu.h"

class VictoryMenu final : public ResultMenu {
public:
    void OnShow() override;

private:
    Routine Celebrate(ItemList rewards);
};
