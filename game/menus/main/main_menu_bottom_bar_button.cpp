/*
 * Animates one tab button between its selected and unselected looks. SetActive kills the tweens
 * left from the last change and starts new ones from the present values, so a quick change back
 * sets out from where the button stands. The lock object's own active flag is the lock state, and
 * no copy of it is kept.
 */
#include "game/menus/main/main_menu_bottom_bar_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/shell/ui_notification.h"

REGISTER_COMPONENT(MainMenuBottomBarButton);

namespace {

constexpr float TEXT_FADE_DURATION = 0.12f; // real seconds

} // namespace

void MainMenuBottomBarButton::Describe(Fields& fields) {
    fields.Bind("contents", contents);
    fields.Bind("text", text);
    fields.Bind("icon", icon);
    fields.Bind("lock", lock);
    fields.Bind("notification", notification);
}

void MainMenuBottomBarButton::SetActive(bool value) {
    // A repeated value starts nothing, so the bar can call this on all its buttons at each press.
    if (std::exchange(active, value) == value) return;
    for (const Tween& tween : std::exchange(tweens, {})) tween.Kill();
    UpdateButtonWidth();
    SetTextActive();
    SetBackgroundActive();
    UpdateButtonIcon();
}

bool MainMenuBottomBarButton::IsLocked() const {
    return lock->IsActiveSelf();
}

void MainMenuBottomBarButton::SetLocked(bool locked) {
    icon->Object().SetActive(!locked);
    lock->SetActive(locked);
}

void MainMenuBottomBarButton::UpdateButtonWidth() {
    // The tween's callback keeps this reference and writes through it, so the layout element must
    // live as long as the tween runs.
    float& width = Object().Get<LayoutElement>().preferredSize.x;
    const float target = active ? BUTTON_SELECTED_PREFERRED_WIDTH : 0;
    Animate(Tween::Value(*this, width, target, BUTTON_ANIMATION_DURATION, [&width](float value) { width = value; }));
}

void MainMenuBottomBarButton::SetTextActive() {
    // The text must be active before it can be seen fading in. On the way out it is switched off
    // only once the fade completes.
    if (active) text->Object().SetActive(true);
    const Tween fade = Tween::Fade(*text, active ? 1 : 0, TEXT_FADE_DURATION);
    Animate(fade.OnComplete([this] { text->Object().SetActive(active); }), Ease::LINEAR);
}

void MainMenuBottomBarButton::SetBackgroundActive() {
    // Strokes and backgrounds swap at once. Only the height glides, from 84 to 108 on selection,
    // and the width of the contents is left alone.
    for (const char* part : {"ActiveStroke", "ActiveBackground"}) contents->Object().Child(part).SetActive(active);
    for (const char* part : {"InactiveStroke", "InactiveBackground"}) contents->Object().Child(part).SetActive(!active);
    const Vec2 size(contents->GetSizeDelta().x, active ? ACTIVE_HEIGHT : INACTIVE_HEIGHT);
    Animate(Tween::SizeDelta(*contents, size, BUTTON_ANIMATION_DURATION));
}

void MainMenuBottomBarButton::UpdateButtonIcon() {
    Animate(Tween::Scale(icon->Object(), active ? BUTTON_SELECTED_ICON_SCALE : 1, BUTTON_ANIMATION_DURATION));
    Animate(Tween::MoveAnchored(*icon, Axis::Y, active ? BUTTON_SELECTED_ICON_Y : 0, BUTTON_ANIMATION_DURATION));
}
