/*
 * Answers named commands by showing and hiding screens, and runs the sample's loop of start menu
 * and bonus round. Init subscribes to two events: the core's Init leads to the counters and the
 * start menu, the progression's Start to PlayBonusRound. The round pays into SampleWallet, and the
 * next OnCoreInit sets the gem counter from that balance. `roundPlayed` carries over from a round
 * to the next start menu, where it allows the rating offer.
 */
#include "kit/sample/sample_ui_manager.h"

#include "engine/app/engine.h"
#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/input/input_state.h"
#include "engine/scene/scene_object.h"
#include "framework/common_ui/bonus_win_menu.h"
#include "framework/common_ui/built_in_shop_menu.h"
#include "framework/common_ui/inventory/gem_group.h"
#include "framework/common_ui/inventory/key_group.h"
#include "framework/common_ui/leaderboards/leaderboards.h"
#include "framework/common_ui/leaderboards/leaderboards_events.h"
#include "framework/common_ui/rate_offer.h"
#include "framework/common_ui/settings_menu.h"
#include "framework/common_ui/start_menu.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/events/framework_events.h"
#include "framework/core/input/input.h"
#include "framework/core/ui/overlays/wait_overlay.h"
#include "game/menus/shell/message_box.h"
#include "kit/sample/sample_wallet.h"

#include <algorithm>

REGISTER_COMPONENT(SampleUiManager);

namespace {

constexpr float WAIT_OVERLAY_FADE_SPEED = 2.5f;

} // namespace

// Commands are found by these strings, so they must match what the screens and SampleBarAnswer
// send.
void SampleUiManager::Describe(Fields& fields) {
    fields.Action("ShowMessage", this, &SampleUiManager::ShowMessage);
    fields.Action("OnAdRequested", this, &SampleUiManager::OnAdRequested);
    fields.Action("OnAdRequestOver", this, &SampleUiManager::OnAdRequestOver);
    fields.Action("ShowSettingsMenu", this, &SampleUiManager::ShowSettingsMenu);
    fields.Action("HideSettingsMenu", this, &SampleUiManager::HideSettingsMenu);
    fields.Action("ShowShop", this, &SampleUiManager::ShowShop);
    fields.Action("HideShop", this, &SampleUiManager::HideShop);
    fields.Action("ShowChallengesMenu", this, &SampleUiManager::ShowChallengesMenu);
}

void SampleUiManager::ShowMessage(std::string message) {
    // Show may give no box, and then the message is dropped.
    if (MessageBox* box = Show<MessageBox>(false, true)) box->ShowMessage(std::move(message));
}

void SampleUiManager::OnAdRequested() {
    Show<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void SampleUiManager::OnAdRequestOver() {
    Hide<WaitOverlay>(true, false, WAIT_OVERLAY_FADE_SPEED);
}

void SampleUiManager::ShowSettingsMenu() {
    Show<SettingsMenu>(true, true);
}

void SampleUiManager::HideSettingsMenu() {
    Hide<SettingsMenu>(true, true);
}

void SampleUiManager::ShowShop() {
    Show<BuiltInShopMenu>(true, true);
}

void SampleUiManager::HideShop() {
    Hide<BuiltInShopMenu>(true, true);
}

void SampleUiManager::ShowChallengesMenu() {
    if (Leaderboards* leaderboards = Show<Leaderboards>(true, true)) leaderboards->Init();
}

bool SampleUiManager::HandleBackButtonPress() {
    // A copy, because a screen that takes the key may close and so change the stack during the
    // walk.
    const std::vector<Ref<UiElement>> newestFirst(stack.rbegin(), stack.rend());
    // The walk stops at the first screen that takes the key. A Ref may have lost its screen, so
    // each is tested first.
    return std::ranges::any_of(newestFirst,
                               [](const Ref<UiElement>& shown) { return shown && shown->HandleBackButton(); });
}

void SampleUiManager::Init() {
    EventManager::AddListener<Events::Core::Init>(this, &SampleUiManager::OnCoreInit);
    EventManager::AddListener<Events::Progression::Start>(this, &SampleUiManager::PlayBonusRound);
}

// With nothing left to close, the back key leaves the app, as on a phone.
void SampleUiManager::Update() {
    // While text is being typed, Escape does not count as the back key.
    const bool isBackPressed = Input::GetKeyDown(Key::ESCAPE) && !Engine::Input().IsTyping();
    if (isBackPressed && !HandleBackButtonPress()) Engine::Current().RequestBackground();
}

// The base has just hidden every screen. The first start menu after a round asks for a rating, once a launch.
void SampleUiManager::OnCoreInit() {
    if (KeyGroup* keys = Get<KeyGroup>()) {
        keys->Init();
        keys->Show();
    }
    // The wallet lives for the launch, so its balance is put on the counter again at each start.
    if (GemGroup::Exists()) {
        GemGroup::Instance().Init();
        GemGroup::Instance().SetCount(SampleWallet::Instance().Gems());
        GemGroup::Instance().Show();
    }
    Show<StartMenu>(false, true, 1, START_MENU_DELAY);
    // The exchange runs only once a round has been played, so the first start menu does not use up
    // the offer.
    if (roundPlayed && !std::exchange(rateOffered, true)) Show<RateOffer>(false, true);
}

// The round is over as soon as it starts: it collects a handful of gems, and the result screen offers ten times as
// many.
void SampleUiManager::PlayBonusRound() {
    if (StartMenu* menu = Hide<StartMenu>(false, true)) menu->Object().Child("StartOverlay").SetActive(false);
    // The upper bound is left out of the range, so the 1 added lets 20 come up.
    const int gems = EngineRandom().Range(MIN_ROUND_GEMS, MAX_ROUND_GEMS + 1);
    SampleWallet::Instance().Add(gems);
    EventManager::Call(Events::Leaderboards::AddScore(gems));
    roundPlayed = true;
    // The gems are set before the result screen shows. Without that screen the round still pays.
    if (BonusWinMenu* result = Get<BonusWinMenu>()) {
        result->SetCollectedGems(gems);
        Show(*result, false, true);
    }
}
