// The experience bar and the run level. It follows every gain with a flash; after a level-up it stays full and cycles
// through colours until the player has chosen a skill.
#pragma once

#include "engine/tweens/tween.h"
#include "framework/core/ui/ui_element.h"

class Shine;
class Text;

class GemBar final : public UiElement {
public:
    void Describe(Fields& fields) override;
    void OnShow() override;

private:
    void OnCreate() override;
    void Start() override;

    void UpdateLevel(int level);
    void OnUpgradeSelected();
    void Unlock();
    void UpdateGemBar(float amount, bool instant);
    void UpdateBarLength(float amount, bool animated);
    void PlayShine();
    void CycleColors();
    void StopColors();

    Ref<RectTransform> barParent;
    Ref<Graphic> gemBarFill;
    Ref<Shine> shineEffect;
    Ref<Text> levelText;
    Ref<SceneObject> levelUpEffect;
    Color initialColor;
    Color brightColor;
    bool lockBar = false; // held full while a level-up waits for its choice
    Tween barTween;
    Tween colorTween;         // the flash of a gain
    Tween colorSequence;      // the cycle of a level-up
    double lastFlashTime = 0; // real seconds
};
