// Asks the player to rate the game: five stars, a Rate button that opens the store's rating page, and a close button
// that only comes after three seconds.
#pragma once

#include "game/data/liveops/offer.h"
#include "game/menus/shell/stackable_ui_element.h"

class Button;
class CanvasGroup;

class RatePopup final : public StackableUiElement, public ShownWith<Offer> {
public:
    static constexpr int STAR_COUNT = 5;
    static constexpr float CLOSE_DELAY = 3; // real seconds

    void Describe(Fields& fields) override;
    void OnShow() override;
    // Queued by its offer, whose record it does not need.
    void OnShow(const Offer&) override { OnShow(); }
    bool HasBlackBackground() const override { return true; }
    void OnBackgroundPressed() override { OnCloseClicked(); }
    bool HandleBackButton() override;

    void OnStarClicked(int index);
    void OnRateClicked();
    void OnCloseClicked();
    void SetStarActive(int index, bool active);

    int GetSelectedRating() const { return selectedRating; }
    bool CanClose() const { return canClose; }

private:
    void FindParts();
    void LightRateButton();
    Routine AllowClosing();

    int selectedRating = 0; // 1 to 5 after a star's press; nothing reads it
    Ref<SceneObject> box;
    Ref<SceneObject> starsParent;
    Ref<Button> rateButton;
    Ref<SceneObject> rateButtonLight;
    Ref<CanvasGroup> closeButton;
    bool canClose = false;
};
