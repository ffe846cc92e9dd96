// The dialog that offers the no-ads pack. One button takes the offer; the close button comes after a pause, so that the
// offer is read before it can be waved away.
#pragma once

#include "framework/core/ui/ui_element.h"

class Button;
class CanvasGroup;

class NoAdsOffer final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

    void OnBuyClicked();
    void OnCloseClicked();

private:
    Routine ShowCloseButton();

    Ref<SceneObject> box;
    Ref<Button> buyButton;
    Ref<CanvasGroup> closeButton;
};
