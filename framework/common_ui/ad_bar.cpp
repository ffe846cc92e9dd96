/*
 * Start checks at once and again at each Init event, and other code may call Check too. A check
 * either deactivates the bar or, the first time that it stays, makes room for the bottom inset.
 */
#include "framework/common_ui/ad_bar.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/settings/app.h"
#include "framework/services/ads/ad_manager.h"

namespace {
constexpr float DEPTH = -300; // canvas units
}

REGISTER_COMPONENT(AdBar);

void AdBar::Start() {
    EventManager::AddListener<Events::Core::Init>(this, &AdBar::Check);
    Check();
    Object().SetLocalPosition({Vec2(Object().LocalPosition()), DEPTH});
}

void AdBar::Check() {
    // A bar that is already inactive is left alone; nothing here turns it on again.
    if (!Object().IsActiveSelf()) return;
    if (!AdManager::AreBannerAdsEnabled() || AdManager::IsNoAdsOwned() || App::IsRecordMode())
        return Object().SetActive(false);
    // Check can run many times, and each further pass would add the inset again.
    if (std::exchange(safeAreaInitialized, true)) return;
    RectTransform& rect = Object().Get<RectTransform>();
    rect.SetSizeDelta(rect.GetSizeDelta() + Vec2(0, Canvas::GetSafeArea().min.y));
}
