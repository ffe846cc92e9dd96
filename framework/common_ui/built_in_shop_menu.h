// The ready-made gem shop: a free card that pays for a rewarded ad, a card for each gem pack, and a premium card with
// the no-ads pack. It keeps no balance: it reports what it pays and raises the purchases, and the host credits them.
// The UI commands "ShowShop" and "HideShop" open and close it.
//
// "Contents/Gems" holds the cards: child 0 is the free card, child n the card of pack n. Each has "TopStroke/Title",
// "TopStroke/Price" and "TopStroke/AdGroup". "Contents/Premium" has "PurchaseDetails" (with "PurchaseDetails/Price")
// and "PurchasedGroup".
#pragma once

#include "engine/core/math.h"
#include "framework/core/ui/ui_element.h"

class Canvas;
class RectTransform;

class BuiltInShopMenu final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override {}
    bool HandleBackButton() override;

    void OnBackPressed() { Hide(); }
    // 0 for the free card, n for pack n.
    void OnGemsPressed(int index);
    void OnPremiumPressed();

private:
    void Hide();
    void InitProducts();
    void UpdatePremium();
    void OnFreeGemsEarned();

    bool initialized = false;
};

// Marks the card of a gem pack.
class BuiltInShopGemButton final : public Component {};

// Opens the shop from anywhere.
class ShopButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnPressed();
};

// Scrolls the gem pattern behind the shop sideways, and jumps it back by one tile of the pattern.
class BuiltInShopBackgroundGemGroup final : public Component {
public:
    static constexpr float SPEED = 10;         // canvas units a second of unscaled time
    static constexpr float MAX_MOVEMENT = 197; // one tile of the pattern

    float CurrentMovement() const { return currentMovement; }

private:
    void Start() override;
    void Update() override;
    bool IsScrolling() const;

    float currentMovement = 0;
    Ref<RectTransform> rect;
    Vec2 initialPosition{0};
    Ref<Canvas> canvas;
};
