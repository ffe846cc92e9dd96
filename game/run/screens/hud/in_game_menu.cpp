/*
 * Each frame matches the drawn joystick to the state that VJoystick keeps: whether it is enabled,
 * its radius, its opacity and the places of its background and handle. That state is only read
 * here. Showing the menu also settles whether the skip and restart buttons can be seen.
 */
#include "game/run/screens/hud/in_game_menu.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "framework/common_ui/common_ui.h"
#include "framework/core/input/v_joystick.h"
#include "framework/core/settings/app.h"
#include "framework/core/ui/ui.h"
#include "framework/services/ads/ad_manager.h"

REGISTER_COMPONENT(InGameMenu);

namespace {

// Diameters, in joystick radii
constexpr float BACKGROUND_SIZE = 3.5f;
constexpr float HANDLE_SIZE = 1.5f;

} // namespace

bool InGameMenu::CanShowSkipButton() {
    return CommonUi::Instance().Config().showSkipLevelButton && AdManager::IsRewardedAdReady() && !App::IsRecordMode();
}

void InGameMenu::Describe(Fields& fields) {
    fields.Bind("joystick", joystick);
    fields.Bind("joystickBackground", joystickBackground);
    fields.Bind("joystickHandle", joystickHandle);
    fields.Bind("skipButton", skipButton);
    fields.Bind("restartButton", restartButton);
}

void InGameMenu::OnShow() {
    CanShowSkipButton() ? Ui::MakeVisible(*skipButton) : Ui::MakeInvisible(*skipButton);
    if (!CommonUi::Instance().Config().showRestartButton || App::IsRecordMode()) restartButton->SetActive(false);
    UpdateJoystickSize();
}

void InGameMenu::UpdateJoystick() {
    // Tested before the next line can activate the object, so that a joystick enabled again fades
    // in from nothing and not from its last opacity.
    if (!joystick->Object().IsActiveSelf()) joystick->SetAlpha(0);
    joystick->Object().SetActive(VJoystick::Enabled());
    if (!VJoystick::Enabled()) return;
    UpdateJoystickSize();
    // Fading comes before the test of the alpha below, so a touch that has just begun is already
    // above 0 and gets its position in the same frame.
    FadeJoystick();
    // Once let go, it fades where it was.
    if (joystick->GetAlpha() == 0 || !(VJoystick::Down() || VJoystick::AlwaysVisible())) return;
    joystickBackground->SetAnchoredPosition(GetCanvasPosition(VJoystick::StartPosition()));
    joystickHandle->SetAnchoredPosition(GetCanvasPosition(VJoystick::EndPosition()));
}

void InGameMenu::UpdateJoystickSize() {
    joystickBackground->SetSize(Vec2(VJoystick::Radius() * BACKGROUND_SIZE));
    joystickHandle->SetSize(Vec2(VJoystick::Radius() * HANDLE_SIZE));
}

void InGameMenu::FadeJoystick() {
    const bool shown = (VJoystick::Visible() && VJoystick::Down()) || VJoystick::AlwaysVisible();
    // A full fade takes the same time whatever the target: with Alpha() at 0.5 and a frame of 0.02
    // seconds the step is 0.02 / 0.1 * 0.5 = 0.1, so five frames cover it.
    const float step = Time::UnscaledDelta() / JOYSTICK_FADE_DURATION * VJoystick::Alpha();
    joystick->SetAlpha(Math::Clamp(joystick->GetAlpha() + (shown ? step : -step), 0.0f, VJoystick::Alpha()));
}

Vec2 InGameMenu::GetCanvasPosition(Vec2 screenPosition) const {
    const RectTransform& menu = Object().Get<RectTransform>();
    // Subtracting the minimum moves the origin to the bottom left corner: if the rect starts at x
    // = -500, a local x of -200 becomes 300.
    return menu.ScreenToLocal(screenPosition) - menu.GetRect().min;
}
