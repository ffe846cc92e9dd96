/*
 * Switches between three badge objects and can pulse the chosen one. SetNotification ends the old
 * pulse before it starts another, since a pulse has no end of its own.
 */
#include "game/menus/shell/ui_notification.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

REGISTER_COMPONENT(UiNotification);

namespace {

constexpr float PULSE_SCALE = 1.3f;
constexpr float PULSE_DURATION = 0.25f; // real seconds, each way

} // namespace

void UiNotification::Describe(Fields& fields) {
    fields.Bind("default", defaultNotification);
    fields.Bind("upgrade", upgradeNotification);
    fields.Bind("equipment", equipmentNotification);
}

void UiNotification::SetNotification(Notification kind, bool animated) {
    defaultNotification->SetActive(kind == Notification::DEFAULT);
    upgradeNotification->SetActive(kind == Notification::UPGRADE);
    equipmentNotification->SetActive(kind == Notification::EQUIPMENT);
    scaleTween.Kill();
    notification = kind;

    SceneObject& badge = BadgeOf(kind);
    // A killed pulse leaves its badge at some scale between 1 and 1.3, so a badge is reset as it
    // is chosen.
    badge.SetLocalScale(1);
    if (animated && kind != Notification::NONE)
        scaleTween =
            Tween::Scale(badge, PULSE_SCALE, PULSE_DURATION).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
}

// NONE gets the default badge, which SetNotification has made inactive, so that there is a badge
// to return for every kind.
SceneObject& UiNotification::BadgeOf(Notification kind) const {
    if (kind == Notification::UPGRADE) return *upgradeNotification;
    return kind == Notification::EQUIPMENT ? *equipmentNotification : *defaultNotification;
}
