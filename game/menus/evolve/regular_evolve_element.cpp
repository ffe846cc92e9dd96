/*
 * Shows one tree node from its UI data: Init switches the highlight, the badge and the three state
 * pictures, and can be called again whenever the data changes. Opening the info panel hides the
 * badge, and closing it restores what Init last decided.
 */
#include "game/menus/evolve/regular_evolve_element.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/shine.h"
#include "game/data/ui/evolve_ui_data.h"
#include "game/menus/effects/pulse.h"
#include "game/menus/shell/ui_notification.h"
#include "game/progression/tutorials/player_hand_holding_manager.h"

REGISTER_COMPONENT(RegularEvolveElement);

namespace {

constexpr float DIMMEST_HIGHLIGHT = 0.25f;

} // namespace

void RegularEvolveElement::Init(const EvolveRegularUiData& data) {
    CanvasGroup& highlight = Object().Get<CanvasGroup>("Highlight");
    highlight.Object().SetActive(data.purchasable);
    // A pulse left from an earlier Init would otherwise go on beside the new one.
    Tween::KillAll(highlight);
    if (data.purchasable) Pulse::Between(highlight, DIMMEST_HIGHLIGHT, 1);

    // Kept in a field because OnInfoHide needs it after the panel has covered the badge.
    notificationActive = data.purchasable;
    SetBadge(notificationActive, notificationActive && PlayerHandHoldingManager::ShouldForceEvolve());

    Object().Child("Active").SetActive(data.purchased);
    // An unlocked node that has been bought shows as active, not as buyable.
    Object().Child("Buyable").SetActive(data.unlocked && !data.purchased);
    Object().Child("Inactive").SetActive(!data.purchasable && !data.purchased && !data.unlocked);
    Object().Get<Image>("Icon").SetIcon(data.icon);
}

void RegularEvolveElement::PlayPurchase(float realSeconds) {
    Object().Get<Shine>("Active").Play(realSeconds);
    Object().Child("Burst").CallAction("Play");
}

void RegularEvolveElement::SetBadge(bool showing, bool animated) {
    using enum UiNotification::Notification;
    SceneObject& badge = Object().Child("Notification");
    badge.SetActive(showing);
    badge.Get<UiNotification>().SetNotification(showing ? DEFAULT : NONE, animated);
}
