/*
 * Pauses the run and offers a second life while a countdown runs in real time. Each answer ends in
 * CloseForRevive or CloseForDefeat, which do nothing unless `open` is set; OnShow sets it and
 * OnHide clears it. That flag settles the matter when a button, a finished ad and the countdown
 * compete.
 */
#include "game/run/screens/results/revive_menu.h"

#include "engine/app/time.h"
#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/services/ads/ad_manager.h"
#include "game/data/events/run_events.h"
#include "game/data/items/place.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/timescale_manager.h"
#include "game/run/level/story_manager.h"
#include "game/services/rewarded_ad_manager.h"

REGISTER_COMPONENT(ReviveMenu);

namespace {

constexpr int COST_STEP = 10;
// Real seconds
constexpr float DECLINE_DELAY = 0.5f;
constexpr float DECLINE_FADE_DURATION = 1;
// Each whole second the number jumps, in step with its tick.
constexpr float TICK_PUNCH = 0.25f;
constexpr float TICK_PUNCH_DURATION = 0.3f;

} // namespace

int ReviveMenu::GetGemCost() {
    const StoryManager& story = StoryManager::Instance();
    const float progress = Math::InverseLerp(0, story.GetTotalTime(), story.GetCurrentTime());
    // The cast and the integer division round down to a multiple of 10: a third of the way
    // through, 50 + 83.3 becomes 133, then 13, then 130.
    return int(Math::Lerp<float>(MIN_GEM_COST, MAX_GEM_COST, progress)) / COST_STEP * COST_STEP;
}

bool ReviveMenu::CanPayGems() {
    return UserManager::Instance().GetGem() >= GetGemCost();
}

void ReviveMenu::Describe(Fields& fields) {
    fields.Bind("circle", circle);
    fields.Bind("timer", timer);
    fields.Bind("adButton", adButton);
    fields.Bind("gemButton", gemButton);
    fields.Bind("gemCost", gemCost);
    fields.Bind("declineButton", declineButton);
    fields.Action("OnRevivePressed", this, &ReviveMenu::OnRevivePressed);
    fields.Action("OnGemRevivePressed", this, &ReviveMenu::OnGemRevivePressed);
    fields.Action("OnClosePressed", this, &ReviveMenu::CloseForDefeat);
}

void ReviveMenu::OnShow() {
    open = true;
    gemButton->SetActive(CanPayGems());
    gemCost->SetText(Format("x{0}", GetGemCost()));
    adButton->SetActive(AdManager::IsRewardedAdReady());

    // A countdown left from an earlier show is stopped first, so that two never run side by side.
    countdown.Stop();
    countdown = StartRoutine(CountDown());
    Tween::KillAll(*declineButton);
    declineButton->SetAlpha(0);
    // The button stays invisible for 0.5 seconds and is fully shown 1.5 seconds after opening.
    Tween::Fade(*declineButton, 1, DECLINE_FADE_DURATION).Linear().Delay(DECLINE_DELAY).RealTime();

    TimescaleManager::Instance().Pause(PauseHolder::REVIVE_MENU);
}

void ReviveMenu::OnHide() {
    open = false;
    countdown.Stop();
}

// If the ad is not watched to its end, the offer stays open, without its countdown.
void ReviveMenu::OnRevivePressed() {
    countdown.Stop();
    // The ad may end after the menu has gone or been answered, so the callback checks its
    // reference and CloseForRevive checks `open`.
    RewardedAdManager::Instance().ShowRewardedAd("revive", [self = Ref(this)] {
        if (self) self->CloseForRevive();
    });
}

void ReviveMenu::OnGemRevivePressed() {
    // Checked before paying, since the check in CloseForRevive would come after the gems were
    // spent. A second press on a closed menu thus costs nothing.
    if (!open) return;
    UserManager::Instance().ConsumeGem(GetGemCost(), Place::REVIVE);
    CloseForRevive();
}

void ReviveMenu::CloseForRevive() {
    if (!open) return;
    TimescaleManager::Instance().Resume(PauseHolder::REVIVE_MENU);
    UiManager::Instance().Hide(*this, true, true);
    // Sent last, so that listeners find this menu's pause already released.
    EventManager::Call<Events::Game::Revive>();
}

void ReviveMenu::CloseForDefeat() {
    if (!open) return;
    UiManager::Instance().Hide(*this, true, true);
    UiManager::Instance().ShowDefeatMenu();
}

Routine ReviveMenu::CountDown() {
    for (float left = DURATION; left > 0;) {
        const int secondsBefore = int(left);
        left = std::max(left - Time::UnscaledDelta(), 0.0f);
        // Ticks whenever the whole part changes. The first frame takes 11 to just below it, so the
        // first tick comes at once; the last comes as the time falls below 1, and reaching 0 adds
        // none.
        if (int(left) != secondsBefore) {
            AudioManager::Sfx().Play("game", "tick");
            // A punch still running is ended and the scale put back to 1, so that the new one does
            // not start from a swollen number.
            Tween::KillAll(timer->Object());
            timer->Object().SetLocalScale(1);
            Tween::PunchScale(timer->Object(), Vec3(TICK_PUNCH), TICK_PUNCH_DURATION, 1, 0.5f).RealTime();
        }
        ShowTimeLeft(left);
        co_await NextFrame();
    }
    CloseForDefeat();
}

void ReviveMenu::ShowTimeLeft(float seconds) {
    timer->SetText(Format("{0:0.0}", seconds));
    // The circle empties evenly: 5.5 seconds left of 11 fill half of it.
    circle->SetFillAmount(seconds / DURATION);
}
