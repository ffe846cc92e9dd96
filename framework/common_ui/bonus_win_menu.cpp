#include "framework/common_ui/bonus_win_menu.h"

#include "engine/assets/fields.h"
#include "engine/core/app_static.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/common_ui/common_ui_events.h"
#include "framework/common_ui/inventory/inventory_effects_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/lifecycle/scene_transition_manager.h"
#include "framework/core/ui/ui.h"
#include "framework/services/ads/ad_manager.h"
#include "framework/services/analytics/analytics.h"

#include <fmt/core.h>

REGISTER_COMPONENT(BonusWinMenu);

namespace {

// The claim pays ten times the round, of which the round's own share is already paid.
constexpr int CLAIM_EXTRA = BonusWinMenu::CLAIM_MULTIPLIER - 1;
constexpr float BANNER_GROW_TIME = 0.2f; // real seconds
constexpr const char* REVEAL_SOUND = "bonus-reveal";

AppStatic<Ref<BonusWinMenu>> firstShown;

} // namespace

BonusWinMenu* BonusWinMenu::Instance() {
    return firstShown->Get();
}

void BonusWinMenu::Describe(Fields& fields) {
    fields("collectedGems", collectedGems);
    fields.Action("OnClaimPressed", this, &BonusWinMenu::OnClaimPressed);
    fields.Action("OnNoThanksPressed", this, &BonusWinMenu::OnNoThanksPressed);
}

void BonusWinMenu::OnShow() {
    if (!*firstShown) *firstShown = Ref<BonusWinMenu>(this);
    showing = true;
    StopAllRoutines();
    StartRoutine(OnBonusComplete());
}

void BonusWinMenu::OnClaimPressed() {
    AdManager::ShowRewardedAd("bonus-level", [this] { OnClaimSuccessful(); });
}

void BonusWinMenu::OnNoThanksPressed() {
    showing = false;
    SceneTransitionManager::Instance().RestartGameScene();
}

// Times from the show: the banner at 0.5 s and its text at 1.0 s, the gems at 1.4 s, the claim at 1.9 s and the way
// out at 4.9 s. All in real time, so a paused game does not hold it back.
Routine BonusWinMenu::OnBonusComplete() {
    banner = Object().Child("Banner");
    texts = banner->Child("Texts");
    claimButton = Object().Child("ClaimButton");
    noThanksButton = Object().Child("NoThanksButton");
    collectedGroup = Object().Child("CollectedGroup");
    for (SceneObject* part : {&*banner, &*texts, &*claimButton, &*noThanksButton}) part->SetActive(false);
    collectedGroup->Get<Text>("GemGroup/Text").SetText(std::to_string(collectedGems));
    collectedGroup->SetActive(false);
    co_await RealSeconds(0.5f);

    Ui::Show(banner->Get<CanvasGroup>(), false, true);
    ShowBanner();
    StartRoutine(ShowBannerText());
    co_await RealSeconds(0.6f);
    co_await RealSeconds(0.3f);

    Ui::Show(collectedGroup->Get<CanvasGroup>(), false, true);
    co_await RealSeconds(0.5f);

    claimButton->Get<Text>("Text").SetText(fmt::format("CLAIM <size=80%>x</size>{}", CLAIM_MULTIPLIER));
    Ui::Show(claimButton->Get<CanvasGroup>(), false, true);
    co_await RealSeconds(3);

    Ui::Show(noThanksButton->Get<CanvasGroup>(), true, false);
}

void BonusWinMenu::ShowBanner() {
    AudioManager::Sfx().Play(REVEAL_SOUND);
    banner->SetLocalScale({0, 0, 1});
    banner->SetLocalEulerAngles({0, 0, 0});
    Tween::Scale(*banner, 1, BANNER_GROW_TIME).Ease(Ease::IN_QUAD).RealTime();
}

Routine BonusWinMenu::ShowBannerText() {
    co_await RealSeconds(0.5f);
    texts->SetActive(true);
    Ui::PlayAppearAnimation(*texts);
}

void BonusWinMenu::OnClaimSuccessful() {
    StartRoutine(OnClaimSuccessfulInternal());
}

// The reveal goes on: a claim before 4.9 s still sees the way out fade in.
Routine BonusWinMenu::OnClaimSuccessfulInternal() {
    showing = false;
    const int amount = collectedGems * CLAIM_EXTRA;
    Analytics::SendEarnGems(amount, AnalyticsTypes::GemSource::BONUS_AD);
    // Nothing tells the host otherwise that the ad has paid.
    EventManager::Call(Events::UI::GemsEarned(amount, AnalyticsTypes::GemSource::BONUS_AD));
    if (InventoryEffectsManager::Exists())
        InventoryEffectsManager::Instance().AddGems(claimButton->Position(), CLAIM_GEM_PARTICLES);
    claimButton->SetActive(false);
    noThanksButton->SetActive(false);
    co_await RealSeconds(RESTART_DELAY);
    SceneTransitionManager::Instance().RestartGameScene();
}
