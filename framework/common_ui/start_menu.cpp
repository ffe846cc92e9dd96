/*
 * Lays out the start menu and runs its buttons. OnShow decides on the no-ads button, builds the
 * bottom bar from the kit's configuration on the first show, resets badges and locks, and starts
 * the routine that slides the bar in and then shows the shop button. OnHide stops the routines and
 * slides the bar out. The bar's resting place and height are measured once and shared by later
 * moves, and a flag keeps a second rate request from starting while one waits.
 */
#include "framework/common_ui/start_menu.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/common_ui_offers.h"
#include "framework/common_ui/offer_rules.h"
#include "framework/core/settings/app.h"
#include "framework/core/social/social_manager.h"
#include "framework/core/ui/ui.h"
#include "framework/core/ui/ui_manager_base.h"
#include "framework/core/utils/os.h"
#include "framework/services/ads/ad_manager.h"

#include <fmt/core.h>

REGISTER_COMPONENT(StartMenu);
REGISTER_COMPONENT(StartMenuBottomButton);

void StartMenuConfig::Describe(Fields& fields) {
    fields("rateButtonTemplate", rateButtonTemplate);
    fields("challengesButtonTemplate", challengesButtonTemplate);
    fields("skinsButtonTemplate", skinsButtonTemplate);
    fields("idleButtonTemplate", idleButtonTemplate);
    fields("rouletteButtonTemplate", rouletteButtonTemplate);
    fields("rewardButtonTemplate", rewardButtonTemplate);
    fields("missionsButtonTemplate", missionsButtonTemplate);
    fields("defaultUiMaterial", DefaultUiMaterial);
    fields("grayscaleUiMaterial", GrayscaleUiMaterial);
}

// Gives null for a kind that the switch does not name and for one whose template is not set, so
// callers must allow for it.
TemplateRef StartMenuConfig::TemplateOf(BottomButtonData::Type kind) const {
    switch (kind) {
    case BottomButtonData::Type::RATE: return rateButtonTemplate;
    case BottomButtonData::Type::CHALLENGE: return challengesButtonTemplate;
    case BottomButtonData::Type::SKINS: return skinsButtonTemplate;
    case BottomButtonData::Type::IDLE: return idleButtonTemplate;
    case BottomButtonData::Type::ROULETTE: return rouletteButtonTemplate;
    case BottomButtonData::Type::REWARD: return rewardButtonTemplate;
    case BottomButtonData::Type::MISSIONS: return missionsButtonTemplate;
    }
    return nullptr;
}

void StartMenu::Describe(Fields& fields) {
    config.Describe(fields);
    fields.Action("OnRateButtonPressed", this, &StartMenu::OnRateButtonPressed);
    fields.Action("OnChallengesButtonPressed", this, &StartMenu::OnChallengesButtonPressed);
    fields.Action("OnSkinsButtonPressed", this, &StartMenu::OnSkinsButtonPressed);
    fields.Action("OnSettingsButtonPressed", this, &StartMenu::OnSettingsButtonPressed);
    fields.Action("OnShareButtonPressed", this, &StartMenu::OnShareButtonPressed);
    fields.Action("OnInstagramButtonClicked", this, &StartMenu::OnInstagramButtonClicked);
    fields.Action("OnNoAdsButtonPressed", this, &StartMenu::OnNoAdsButtonPressed);
    // Every kind that the configuration lists needs its template.
    if (!fields.IsLoading() || !CommonUi::Exists()) return;
    for (const BottomButtonData& entry : CommonUi::Instance().Config().startMenuBottomButtons) {
        fields.Check(config.TemplateOf(entry.type) != nullptr,
                     fmt::format("the bar lists {}, which has no template", EnumName(entry.type)));
    }
}

void StartMenu::OnShow(const float& delay) {
    // OnHide can stop the rate routine before it clears this flag, and the rate button would then
    // stay dead.
    rateInProgress = false;
    const CommonUiConfig& settings = CommonUi::Instance().Config();

    // The button needs all of these at once; where the shop is on, it stays hidden even if the
    // pack can be had.
    const bool offered = settings.startMenuMinLevel <= 0 && AdManager::AreAdsEnabled() && !AdManager::IsNoAdsOwned() &&
                         OfferRules::CanOfferNoAds() && !App::IsShopEnabled();
    Object().Child("NoAdsButton").SetActive(offered);

    shopButton = Object().Child("ShopButton");
    shopButton->SetActive(false);

    // The exchange returns the old value while it sets the flag, so the bar is built on the first
    // show alone. It must come before the two calls below, which walk over the bar's children.
    if (!std::exchange(buttonsBarCreated, true)) CreateButtonsBar();
    InitBottomButtonsNotifications();
    InitBottomButtonsLocks();
    StartRoutine(ShowButtonsOnStart(delay));
    if (settings.hasStartOverlay) Object().Child("StartOverlay").SetActive(true);
}

// A rate request that is still waiting is dropped.
void StartMenu::OnHide() {
    // A delayed entrance stops here too; otherwise it would raise the bar after the menu was
    // hidden.
    StopAllRoutines();
    AnimateButtonsBar(false, false);
}

void StartMenu::OnRateButtonPressed() {
    if (!rateInProgress) StartRoutine(GoToRatePageInMarket());
}

void StartMenu::OnChallengesButtonPressed() {
    UiManagerBase::Main().Invoke("ShowChallengesMenu");
}

void StartMenu::OnSettingsButtonPressed() {
    UiManagerBase::Main().Invoke("ShowSettingsMenu");
}

void StartMenu::OnShareButtonPressed() {
    SocialManager::Instance().ShareSimple();
}

void StartMenu::OnInstagramButtonClicked() {
    SocialManager::Instance().OpenInstagram();
}

void StartMenu::OnNoAdsButtonPressed() {
    CommonUiOffers::TakeNoAdsOffer();
}

// The shown place and the height are measured at the first move and kept: a no-ads pack taken later does not lower
// the bar.
void StartMenu::AnimateButtonsBar(bool show, bool force) {
    RectTransform& bar = Object().Get<RectTransform>("ButtonsBar");
    // -1 marks a bar that is not measured yet. The measuring must come before any move, since it
    // reads the shown place from the bar itself.
    if (buttonsBarInitialY == -1) {
        buttonsBarInitialY = bar.GetAnchoredPosition().y;
        if (!AdManager::AreAdsEnabled() || !AdManager::AreBannerAdsEnabled() || AdManager::IsNoAdsOwned()) {
            buttonsBarInitialY = BAR_REST_WITHOUT_BANNER;
            Object().Child("BottomBar").SetActive(false);
        }
        buttonsBarInitialY += Canvas::GetSafeArea().min.y;
        buttonsBarHeight = bar.GetRect().Height();
    }
    // Resting at 100 with a height of 200 and an offset of 20, say, the bar would hide at -120.
    const float hiddenY = buttonsBarInitialY - buttonsBarHeight - BAR_HIDE_OFFSET;
    const float x = bar.GetAnchoredPosition().x;
    if (force) {
        // A slide still under way would go on moving the bar after it has been placed.
        Tween::KillAll(bar);
        bar.SetAnchoredPosition({x, show ? buttonsBarInitialY : hiddenY});
    } else if (show) {
        // The slide starts from the hidden place wherever the bar is now, so it covers the same
        // distance each time.
        bar.SetAnchoredPosition({x, hiddenY});
        Tween::MoveAnchored(bar, Axis::Y, buttonsBarInitialY, BAR_SLIDE_TIME).Ease(Ease::OUT_QUAD).RealTime();
    } else {
        Tween::MoveAnchored(bar, Axis::Y, hiddenY, BAR_SLIDE_TIME).Ease(Ease::IN_QUAD).RealTime();
    }
}

// Once in the menu's life.
void StartMenu::CreateButtonsBar() {
    SceneObject& bar = Object().Child("ButtonsBar");
    while (bar.ChildCount() > 0) {
        SceneObject& old = bar.Child(0);
        // Detached first, so that the child count drops at once and the loop ends even if the
        // destruction takes effect later.
        old.SetParent(nullptr);
        old.Destroy();
    }
    const std::vector<BottomButtonData>& entries = CommonUi::Instance().Config().startMenuBottomButtons;
    for (int index = 0; index < int(entries.size()); ++index) {
        // Needs a template for every listed kind; the check in Describe reports a gap at load but
        // does not fill it.
        SceneObject& made = config.TemplateOf(entries[index].type)->Instantiate(&bar);
        made.SetSiblingIndex(index);
        SetButtonCallback(made.GetInChildren<Button>(), entries[index].type);
    }
}

// The kit counts no news for any button, so no badge ever shows.
void StartMenu::InitBottomButtonsNotifications() {
    const SceneObject& bar = Object().Child("ButtonsBar");
    for (int index = 0; index < bar.ChildCount(); ++index) {
        for (SceneObject* badge : bar.Child(index).Child("Notifications").Children()) badge->SetActive(false);
    }
}

// Nothing is locked in the kit.
void StartMenu::InitBottomButtonsLocks() {
    const SceneObject& bar = Object().Child("ButtonsBar");
    for (int index = 0; index < bar.ChildCount(); ++index) {
        SceneObject& button = bar.Child(index);
        for (Graphic* image : button.FindAllInChildren<Graphic>())
            image->greyscale = config.DefaultUiMaterial == UiMaterial::GRAYSCALE;
        button.GetInChildren<Button>().SetInteractable(true);
        button.Child("Lock").SetActive(false);
    }
}

// IDLE, ROULETTE, REWARD and MISSIONS do nothing when pressed.
void StartMenu::SetButtonCallback(Button& button, BottomButton kind) {
    // Listeners that came with the template are dropped, so that a press runs only the handler
    // chosen here.
    button.onClick.RemoveAllListeners();
    switch (kind) {
    case BottomButton::RATE: button.onClick.AddListener(this, &StartMenu::OnRateButtonPressed); break;
    case BottomButton::CHALLENGE: button.onClick.AddListener(this, &StartMenu::OnChallengesButtonPressed); break;
    case BottomButton::SKINS: button.onClick.AddListener(this, &StartMenu::OnSkinsButtonPressed); break;
    default: break;
    }
}

Routine StartMenu::ShowButtonsOnStart(float delay) {
    // With a delay the bar is first put out of sight without a slide; otherwise it could stand in
    // view during the wait.
    if (delay > 0) {
        AnimateButtonsBar(false, true);
        co_await RealSeconds(delay);
    }
    AnimateButtonsBar(true, false);
    if (App::IsShopEnabled()) {
        shopButton->SetActive(true);
        Ui::PlayAppearAnimation(*shopButton);
    }
}

Routine StartMenu::GoToRatePageInMarket() {
    // Set before the wait, so that presses during it are ignored.
    rateInProgress = true;
    co_await Seconds(RATE_DELAY);
    OS::OpenRatePage(false);
    rateInProgress = false;
}

// Turns on only the holder of the badges; the menu switches off the badges inside it.
void StartMenuBottomButton::Start() {
    Object().Child("Notifications").SetActive(true);
}
