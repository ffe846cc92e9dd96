// The views of the shop page, each filled from one record of the shop's snapshot: a chapter-pack card, a daily-shop
// slot, a gem pack, a coin pack, a supply crate, the special crate and a section's title. They find their parts by
// fixed child paths, and a press only calls the action that the record carries.
#pragma once

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "game/data/ui/shop_ui_data.h"

class Text;

class ShopChapterPack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopStagePackUiData& pack);
    void OnPressed();

private:
    std::optional<ShopStagePackUiData> data;
    ItemList items;
    bool initialized = false;
};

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

class ShopGemPack final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopGemUiData& pack);
    void OnPressed();

private:
    std::optional<ShopGemUiData> data;
};

class ShopCoinPack final : public Component {
public:
    NESTED_ENUM(State, FREE = 0, AD = 1, GEM = 2);

    void Describe(Fields& fields) override;
    void Init(const ShopCoinUiData& pack);
    void SetState(State newState);
    void OnPressed();

private:
    std::optional<ShopCoinUiData> data;
    State state = State::GEM;
};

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

class ShopSpecialEquipmentPanel final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const ShopSpecialCrateUiData& crate);
    void OnX1Pressed();
    void OnX10Pressed();

private:
    std::optional<ShopSpecialCrateUiData> data;
};

// A section's ribbon, which can shine to draw the eye to it.
class ShopMenuSectionTitle final : public Component {
public:
    void Shine();

private:
    void OnEnable() override;
};
