// One slot of the daily shop: the gem claims, free and then for an ad, or a piece or blueprints for a price, under a
// banner coloured by the discount.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class Text;

class ShopDailyShopButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const DailyShop::Button& button);
    void OnPressed();
    // The banner's colour for a discount in percent.
    Color DiscountColor(int discount) const;

private:
    Color lowDiscountColor{1, 1, 1, 1};
    Color mediumDiscountColor{1, 1, 1, 1};
    Color highDiscountColor{1, 1, 1, 1};
    std::optional<DailyShop::Button> data;
    Ref<SceneObject> itemParent;
    Ref<Text> titleText;
    Ref<Text> discountedTitleText;
};
