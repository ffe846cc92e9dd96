// Shows, hides and fades a canvas group, in real time. Screens go through the UI manager instead, which also tells them
// and keeps the stack. A full fade lasts FADE_DURATION divided by its speed; each operation ends the group's earlier
// one.
#pragma once

class AnimatedUiElement;
class CanvasGroup;
class Curve;
class SceneObject;

class Ui final {
public:
    static constexpr float FADE_DURATION = 0.2f; // seconds

    // `animated` plays the appear or disappear animation of the animated elements in the group.
    static void Show(CanvasGroup& group, bool fade, bool animated, float fadeSpeed = 1);
    static void Hide(CanvasGroup& group, bool fade, bool animated, float fadeSpeed = 1);

    static void FadeIn(CanvasGroup& group, float speed = 1, bool nonInteractableTillFullyActive = false);
    static void FadeOut(CanvasGroup& group, float speed = 1);
    static void MakeVisible(CanvasGroup& group);
    static void MakeInvisible(CanvasGroup& group);

    static void PlayAppearAnimation(SceneObject& parent) { AnimateElements(parent, true); }
    static void PlayDisappearAnimation(SceneObject& parent) { AnimateElements(parent, false); }
    static void AnimateElements(SceneObject& parent, bool appear);
    static bool IsAnimatedElementActive(const AnimatedUiElement* element);
    static const Curve& GetElasticEase();

    // The one test of whether something is showing: it is active, and the nearest canvas is enabled.
    static bool IsActive(const SceneObject& object);
    // An object with a canvas of its own is hidden by disabling that, and stays active.
    static void SetActive(SceneObject& object, bool active);
};
