/*
 * Shows one day's tab through three children that stand for its state, plus a lock and a badge
 * that are switched separately, and passes a press on to the login event's screen as a day number.
 * The tab does not check its own state on a press; its callers set the state, lock and badge.
 */
#include "game/liveops_ui/missions/login_event_tab_button.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/liveops/mission_config.h"
#include "game/liveops_ui/missions/login_event_menu.h"

REGISTER_COMPONENT(LoginEventTabButton);

void LoginEventTabButton::Describe(Fields& fields) {
    fields("dayNumber", dayNumber);
    fields.Action("OnClick", this, &LoginEventTabButton::OnClick);
}

void LoginEventTabButton::Start() {
    VDebug::Assert(dayNumber >= 1 && dayNumber <= StartDaysMissionsConfig::DAY_COUNT, "Invalid day number ", dayNumber,
                   " on login event tab button");
    Object().Get<Text>("NumberText").SetText(std::to_string(dayNumber));
}

void LoginEventTabButton::OnClick() {
    LoginEventMenu::Instance().SetDay(dayNumber);
}

// One matching child is left active, so a SELECTED tab hides its Unlocked art as well. The Lock
// child is not touched here and needs its own SetLock call.
void LoginEventTabButton::SetState(State newState) {
    state = newState;
    Object().Child("Active").SetActive(state == State::SELECTED);
    Object().Child("Unlocked").SetActive(state == State::UNLOCKED);
    Object().Child("Locked").SetActive(state == State::LOCKED);
}

void LoginEventTabButton::SetLock(bool locked) {
    Object().Child("Lock").SetActive(locked);
}

void LoginEventTabButton::SetNotification(bool active) {
    Object().Child("Notification").SetActive(active);
}
