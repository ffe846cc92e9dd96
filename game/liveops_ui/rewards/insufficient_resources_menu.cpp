/*
 * Works out how far the player's balance falls short of a price and writes it into the pop-up,
 * with the resource's name and view. The caller passes the whole price and the balance is read
 * from UserManager on showing, so the figure does not follow later changes. Get More hands over to
 * the top bar's own gem or coin handler and then closes the pop-up.
 */
#include "game/liveops_ui/rewards/insufficient_resources_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/logging/v_debug.h"
#include "game/data/utils/game_utils.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/main/main_menu_top_bar.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/user_manager.h"

REGISTER_COMPONENT(InsufficientResourcesMenu);

void InsufficientResourcesMenu::Describe(Fields& fields) {
    fields.Action("OnGetMorePressed", this, &InsufficientResourcesMenu::OnGetMorePressed);
    fields.Action("OnClosePressed", this, &InsufficientResourcesMenu::OnClosePressed);
}

// Without data there is nothing to fill in, so this form only logs.
void InsufficientResourcesMenu::OnShow() {
    VDebug::LogError("Insufficient resources menu data is null");
}

void InsufficientResourcesMenu::OnShow(const Data& shown) {
    data = shown;
    // Past the assertion below, whatever is not a gem is handled as coins.
    const bool gems = data.resourceType == ItemType::GEM;
    VDebug::Assert(gems || data.resourceType == ItemType::COIN,
                   "Unsupported resource for insufficient resources menu: " + EnumName(data.resourceType));

    const std::string resource = gems ? LocalizationUtils::GetLocalizedString("PopUps", "insufficient.gems", "Gems")
                                      : LocalizationUtils::GetLocalizedString("PopUps", "insufficient.coins", "Coins");
    const UserManager& user = UserManager::Instance();
    // A price of 500 with 120 in hand leaves 380 missing, which is what Abbr formats.
    const std::string missing = GameUtils::Abbr(data.count - (gems ? user.GetGem() : user.GetCoin()));

    const SceneObject& panel = Object().Child("Panel");
    // The view's item has a count of 0; the missing amount appears in the text instead.
    RewardMenu::FillWithViews(panel.Child("Item"), {MakeItem(data.resourceType, 0)});
    panel.Get<Text>("Banner/Title")
        .SetText(LocalizationUtils::GetLocalizedString("PopUps", "insufficient.title", resource + " Insufficient!",
                                                       Named("resource", resource)));
    panel.Get<Text>("Text").SetText(LocalizationUtils::GetLocalizedString(
        "PopUps", "insufficient.description", Format("You need <color=red>{0}</color> more {1}.", missing, resource),
        Named("count", missing), Named("resource", resource)));
}

void InsufficientResourcesMenu::OnGetMorePressed() {
    // A failure in the top bar is logged here, so the pop-up still closes.
    try {
        MainMenuTopBar& topBar = MainMenuTopBar::Instance();
        data.resourceType == ItemType::GEM ? topBar.OnGemPressed() : topBar.OnCoinPressed();
    } catch (const std::exception& failure) {
        VDebug::LogError(Format("Get more {0} resources failed: {1}", data.resourceType, failure.what()));
    }
    OnClosePressed();
}

void InsufficientResourcesMenu::OnClosePressed() {
    UiManager::Instance().Hide(*this, true, true);
}
