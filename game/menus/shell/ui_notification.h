// A badge on a button, of one of three kinds, which may pulse. The template is "Notification".
#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

class UiNotification final : public Component {
public:
    NESTED_ENUM(Notification, NONE = 0, DEFAULT = 1, UPGRADE = 2, EQUIPMENT = 3);

    void Describe(Fields& fields) override;

    void SetNotification(Notification kind, bool animated = false);
    Notification GetNotification() const { return notification; }

private:
    SceneObject& BadgeOf(Notification kind) const;

    Ref<SceneObject> defaultNotification;
    Ref<SceneObject> upgradeNotification;
    Ref<SceneObject> equipmentNotification;
    Tween scaleTween;
    Notification notification = Notification::NONE;
};
