// Runs one tutorial. For each step a hole in the overlay frames a button and a hand points at it, until the player
// presses it. Whatever goes wrong, or however the player leaves, the remaining steps' end actions run and it hides.
#pragma once

#include "engine/core/math.h"
#include "game/menus/shell/stackable_ui_element.h"
#include "game/menus/tutorials/menu_tutorial.h"

#include <memory>
#include <optional>

class Graphic;

class UiTutorial final : public StackableUiElement, public ShownWith<std::shared_ptr<MenuTutorial>> {
public:
    // So many taps beside the hole, within one step, end the tutorial.
    static constexpr int BACKGROUND_TAP_SKIP_COUNT = 3;

    void Describe(Fields& fields) override;
    void OnShow(const std::shared_ptr<MenuTutorial>& shown) override;
    bool HasBlackBackground() const override { return false; }
    void OnSkipPressed();
    void OnTargetButtonPressed() { canProceed = true; }

private:
    using Step = MenuTutorial::Step;

    Routine Run();
    bool HasStepsLeft() const;
    bool FindTarget(const Step& step);
    Routine Frame(Step::Type type);
    Routine AwaitPress();
    void ResetOverlay();
    void ShowCaption();
    void PlaceCaption(RectTransform& caption);
    void ShowHand();
    void Release();
    void Finish();

    // Runs the end actions of the present step and of all later ones.
    void CleanUp();
    void CallStepEnd(const Step& step) const { Attempt(step.end); }
    // False, with an error, when the action throws.
    bool Attempt(const std::function<void()>& action) const;
    void LogStepError(std::string_view error) const;
    void LogStepException(const std::exception& exception) const { LogStepError(exception.what()); }

    Ref<Graphic> hole;
    Ref<CanvasGroup> darkness;
    Ref<CanvasGroup> handGroup;
    Ref<RectTransform> hand;
    Ref<CanvasGroup> circle;
    std::optional<Vec2> highCaption; // where the scene puts the line, at the top

    std::shared_ptr<MenuTutorial> tutorial;
    int currentStep = 0;
    Ref<Button> targetButton;
    Ref<RectTransform> focusRect;
    bool canProceed = false;
    int backgroundTapCount = 0;
};
