// The dialog that asks for one to five stars. Four or five send the player to the store's rating page; fewer only close
// it. Nothing records the answer: whether to ask again is the caller's decision.
#pragma once

#include "framework/core/ui/ui_element.h"

class Button;
class CanvasGroup;

class RateOffer final : public UiElement {
public:
    static constexpr int STAR_COUNT = 5;
    static constexpr int LOWEST_STORE_RATING = 4;         // stars that lead to the rating page
    static constexpr float IDLE_RATE_BUTTON_ALPHA = 0.5f; // the rate button's, until a star is chosen

    void Describe(Fields& fields) override;
    void OnShow() override;

    // `index` counts from 0.
    void OnStarClicked(int index);
    void OnRateClicked();
    void OnCloseClicked();
    int SelectedRating() const { return selectedRating; }

private:
    void SetRateButtonInteractable(bool interactable);
    void SetStarActive(int index, bool active);
    Routine ShowCloseButton();

    int selectedRating = 0; // 0 while none is chosen
    Ref<SceneObject> box;
    Ref<SceneObject> starsParent;
    Ref<Button> rateButton;
    Ref<SceneObject> rateButtonLight;
    Ref<CanvasGroup> closeButton;
};
