// A supply crate's card: its key, gem and ad buttons, the time to its next ad opening, and the elite crate's
// guarantee.
#pragma once

#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class ShopSupplyCrate final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopCrateUiData& crate);
    void OnAdPressed();
    void OnGemPressed();
    void OnKeyPressed();

private:
    void OnDisable() override { StopAllRoutines(); }
    Routine UpdateTimer();

    std::optional<ShopCrateUiData> data;
};
