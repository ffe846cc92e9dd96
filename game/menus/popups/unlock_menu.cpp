/*
 * Announces the feature described by a stored UnlockData. Appear draws the frame, shows the tinted
 * icon, breaks the lock and then reveals the title. On closing, Disappear withdraws the frame,
 * starts hiding the menu and sends the icon off to the button, whose position and size come from
 * the data's getters. Since that flight moves, resizes and fades the icon itself, ResetIcon has to
 * undo it before each showing.
 */
#include "game/menus/popups/unlock_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "framework/core/ui/animations/animated_ui_element.h"
#include "game/data/utils/game_utils.h"
#include "game/menus/popups/neon_background.h"
#include "game/menus/shell/ui_manager.h"

REGISTER_COMPONENT(UnlockMenu);

namespace {

// About a third, in step with the threefold duration that GetHideDuration reports to the queue.
constexpr float FADE_SPEED = 0.333f;
constexpr float PUNCH = 0.25f;
constexpr int PUNCH_VIBRATO = 3;

// Real seconds
constexpr float FRAME_DELAY = 0.3f;
constexpr float PROMPT_DELAY = 1;
constexpr float FLIGHT_DURATION = 0.4f;
constexpr float RESIZE_DURATION = 0.2f;
constexpr float ICON_FADE_DURATION = 0.05f; // the end of the flight
constexpr float PUNCH_DURATION = 0.3f;

} // namespace

std::string UnlockMenu::GetFeatureName(const std::string& id) {
    return LocalizationUtils::GetLocalizedString("Unlockables", GameUtils::NameToLocalizationKey(id), id);
}

void UnlockMenu::Describe(Fields& fields) {
    LockAnnouncement::Describe(fields);
    fields("lockColor", lockColor);
    fields.Bind("title", titleText);
    fields.Bind("icon", icon);
    fields.Bind("neonBackground", neonBackground);
}

void UnlockMenu::OnCreate() {
    // Taken once, before any flight has moved the icon. Reading it in OnShow instead could record
    // the place where the last flight ended.
    initialIconPosition = icon->GetRectTransform().GetAnchoredPosition();
    initialIconGroupSizeDelta = icon->GetRectTransform().GetSizeDelta();
}

void UnlockMenu::OnShow(const UnlockData& data) {
    // Copied because the routines and the flight's completion callback use it after OnShow has
    // returned.
    unlockData = data;
    titleText->SetText(LocalizationUtils::GetLocalizedString("PopUps", "unlock.subtitle", data.title + " Unlocked",
                                                             Named("feature", GetFeatureName(data.title))));
    neonBackground->Init();
    ResetIcon();
    Begin(Appear());
}

void UnlockMenu::Close() {
    closed = true;
    StartRoutine(Disappear());
}

void UnlockMenu::ResetIcon() {
    const std::string_view picture = unlockData.targetGetter()->GetIcon();
    VDebug::Assert(!picture.empty(), Format("Icon for unlockable \"{0}\" is null.", unlockData.title));
    icon->SetIcon(picture);

    CanvasGroup& group = icon->Object().Get<CanvasGroup>();
    // Undoes what FlyIconToButton set, so the icon fades with its menu again.
    group.ignoreParentGroups = false;
    // The fade runs on the group and the move on the object, so both are stopped. This comes
    // before the position is restored, or a flight still running would carry the icon off again.
    Tween::KillAll(group);
    Tween::KillAll(icon->Object());
    icon->GetRectTransform().SetAnchoredPosition(initialIconPosition);
    icon->GetRectTransform().SetSizeDelta(initialIconGroupSizeDelta);
}

Routine UnlockMenu::Appear() {
    AnimatedUiElement& title = titleText->Object().Get<AnimatedUiElement>();
    CanvasGroup& iconGroup = icon->Object().Get<CanvasGroup>();
    HideLock();
    title.SetInvisible(true);
    icon->SetColor(lockColor);
    // Only the icon's own group is hidden here. It stays invisible while the frame is drawn and is
    // switched on together with the lock.
    iconGroup.SetAlpha(0);
    co_await Pause(FRAME_DELAY);

    neonBackground->Appear();
    co_await Pause(NeonBackground::ANIMATION_TIME);

    iconGroup.SetAlpha(1);
    co_await BreakLock();

    icon->SetColor(Color::WHITE);
    title.Appear(true);
    co_await Pause(PROMPT_DELAY);
    ShowPrompt();
}

Routine UnlockMenu::Disappear() {
    neonBackground->Disappear();
    co_await RealSeconds(NeonBackground::ANIMATION_TIME);
    // Hiding starts before the flight, so the icon travels while the rest of the menu is fading.
    UiManager::Instance().Hide(*this, true, false, FADE_SPEED);
    FlyIconToButton();
}

void UnlockMenu::FlyIconToButton() {
    SceneObject& flier = icon->Object();
    CanvasGroup& group = flier.Get<CanvasGroup>();
    // Without this the icon would fade along with the menu above it and be gone before it arrived.
    group.ignoreParentGroups = true;

    // The getters are asked only now, so the flight heads for where the button is at closing time.
    // The icon keeps its own depth.
    const Vec3 destination(unlockData.uiPositionGetter(), flier.Position().z);
    Tween::Move(flier, destination, FLIGHT_DURATION).Ease(Ease::IN_QUAD).RealTime().OnComplete([this] {
        // Runs on arrival, so the button seems to be hit by the icon.
        Tween::PunchScale(unlockData.targetGetter()->Object(), Vec3(PUNCH), PUNCH_DURATION, PUNCH_VIBRATO).RealTime();
    });
    // Starts after 0.4 - 0.05 = 0.35 seconds, so the icon stays opaque until the last moment and
    // vanishes as it lands. The resize below is already done at half the flight.
    Tween::Fade(group, 0, ICON_FADE_DURATION).Delay(FLIGHT_DURATION - ICON_FADE_DURATION).Linear().RealTime();
    Tween::SizeDelta(icon->GetRectTransform(), unlockData.uiSizeDeltaGetter(), RESIZE_DURATION).Linear().RealTime();
}
