// The look of one tab button. The selected one is wider and taller, and raises its icon to make room for its name.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class CanvasGroup;
class RectTransform;
class UiNotification;

class MainMenuBottomBarButton final : public Component {
public:
    static constexpr float BUTTON_ANIMATION_DURATION = 0.2f; // real seconds
    static constexpr Ease BUTTON_ANIMATION_EASE = Ease::OUT_QUAD;
    static constexpr float BUTTON_SELECTED_ICON_SCALE = 1.4f;
    // Canvas units
    static constexpr float BUTTON_SELECTED_PREFERRED_WIDTH = 80; // on top of an equal share of the bar
    static constexpr float BUTTON_SELECTED_ICON_Y = 27;
    static constexpr float INACTIVE_HEIGHT = 84;
    static constexpr float ACTIVE_HEIGHT = 108;

    void Describe(Fields& fields) override;

    bool IsActive() const { return active; }
    // Selects it or lets it go.
    void SetActive(bool value);
    bool IsLocked() const;
    void SetLocked(bool locked);
    UiNotification& GetNotification() const { return *notification; }

private:
    void UpdateButtonWidth();
    void SetTextActive();
    void SetBackgroundActive();
    void UpdateButtonIcon();
    // Adds a tween to those of the present change.
    void Animate(const Tween& tween, Ease ease = BUTTON_ANIMATION_EASE) {
        tweens.push_back(tween.Ease(ease).RealTime());
    }

    bool active = false;
    Ref<RectTransform> contents;
    Ref<CanvasGroup> text;
    Ref<RectTransform> icon;
    Ref<SceneObject> lock;
    Ref<UiNotification> notification;
    std::vector<Tween> tweens;
};
