/*
 * Shows or hides the arrow and runs its endless bounce, which moves between rest and a raised,
 * stretched pose.
 */
#include "game/menus/equipment/upgrade_notification.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

REGISTER_COMPONENT(UpgradeNotification);

namespace {

constexpr float RISE_DURATION = 0.35f; // real seconds
constexpr float RISE = 12;             // canvas units
constexpr float STRETCH = 0.125f;

} // namespace

void UpgradeNotification::SetActive(bool active) {
    Object().SetActive(active);
    // Killed on each call, so repeated activation never leaves two loops moving one arrow.
    bounce.Kill();
    if (!active) return;

    const auto pose = [&arrow = Object().Get<RectTransform>("Arrow")](float height) {
        arrow.SetAnchoredPosition({0, RISE * height});
        // At height 1 the arrow is 12 units up, 0.875 wide and 1.125 tall.
        arrow.Object().SetLocalScale({1 - STRETCH * height, 1 + STRETCH * height, 1});
    };
    pose(0);
    bounce = Tween::Value(*this, 0.0f, 1.0f, RISE_DURATION, pose).Ease(Ease::IN_OUT_SINE).Yoyo().Forever().RealTime();
}
