// The offer of a second life, for an ad ("AdButton") or for gems ("GemButton"). It ends in defeat at "DeclineButton",
// or when its countdown runs out.
#pragma once

#include "framework/core/ui/ui_element.h"

class Graphic;
class Text;

class ReviveMenu final : public UiElement {
public:
    static constexpr float DURATION = 11; // real seconds
    static constexpr int MIN_GEM_COST = 50;
    static constexpr int MAX_GEM_COST = 300;

    // Rises with the share of the story that has been played.
    static int GetGemCost();
    static bool CanPayGems();

    void Describe(Fields& fields) override;
    void OnShow() override;
    void OnHide() override;

private:
    void OnRevivePressed();
    void OnGemRevivePressed();
    void CloseForRevive();
    void CloseForDefeat();

    Routine CountDown();
    void ShowTimeLeft(float seconds);

    Ref<Graphic> circle;
    Ref<Text> timer;
    Ref<SceneObject> adButton;
    Ref<SceneObject> gemButton;
    Ref<Text> gemCost;
    Ref<CanvasGroup> declineButton;
    RoutineHandle countdown;
    bool open = false; // it is answered once, however late an ad ends
};
