// Gives a button or panel its life: it springs open and shrinks away with its screen, sinks and clicks under a finger,
// and can call for attention. It owns its object's scale and rotation, and runs in real time.
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class Button;

class AnimatedUiElement final : public Component {
public:
    // HIGH pulses and SUPER wiggles.
    NESTED_ENUM(Importance, NORMAL = 0, HIGH = 1, SUPER = 2);

    void Describe(Fields& fields) override;

    // Whether it takes part in its screen's appear and disappear animations.
    bool DoAppear() const { return doAppear; }
    void SetDoAppear(bool value) { doAppear = value; }

    // These three do nothing when DoAppear is off, unless forced.
    void Appear(bool force = false);
    void Disappear(bool force = false);
    void SetInvisible(bool force = false);
    // Back to full size, if its screen's disappear animation is what it last played.
    void UndoDisappear();

    void SetImportance(Importance value);
    // On a hidden element the loop waits until it is next enabled.
    void PlayImportanceAnimation();

    // The bounce of a flipped switch.
    void OnToggle();
    void OnHold();
    void OnRelease();
    void OnButtonClick() { buttonClickHandled = true; }

    void KillAnimation();
    void ResetTransform();

private:
    class ClickHandler;
    enum class SequenceType { APPEAR = 0, DISAPPEAR = 1, TOGGLE = 2, HIGH = 3, SUPER = 4 };

    void OnEnable() override;
    void OnDisable() override { StopTweens(); }

    void StopTweens();
    // Replaces the running sequence with an empty one.
    Tween BeginSequence(SequenceType type);
    void PlayPulse();
    void PlayWiggle();
    bool IsLooping() const;
    void PressTo(float scale);

    Importance importance = Importance::NORMAL;
    bool clickable = false;
    bool doAppear = true;
    Tween sequence;
    Tween holdTweener;
    SequenceType currentSequenceType = SequenceType::APPEAR;
    Ref<Button> button;
    bool buttonClickHandled = false;
    bool waitingToPlayAnimation = false;
};
