// Advertises the starter pack, the shop's first chapter pack: its card takes the pack at a press, and Go leads to the
// shop's chapter packs.
#pragma once

#include "game/data/liveops/offer.h"
#include "game/menus/shell/stackable_ui_element.h"

class ChapterPack1Offer final : public StackableUiElement, public ShownWith<Offer> {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;
    // Queued by its offer, whose record it does not need.
    void OnShow(const Offer&) override { OnShow(); }
    bool HasBlackBackground() const override { return true; }
    void OnBackgroundPressed() override { OnClosePressed(); }
    bool HandleBackButton() override;

    void OnClosePressed();
    void OnGoPressed();
};
