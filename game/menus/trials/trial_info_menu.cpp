/*
 * Shows one trial's chapter, difficulty, reward and cost, and starts it. OnShow keeps a copy of
 * the data, which OnStartPressed reads when it launches the run. A start without the energy is
 * refused with a toast and leaves the menu open.
 */
#include "game/menus/trials/trial_info_menu.h"

#include "engine/assets/fields.h"
#include "engine/ui/text.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/services/funnels/journey.h"
#include "game/liveops_ui/rewards/reward_menu.h"
#include "game/menus/home/planet_picture.h"
#include "game/menus/shell/ui_manager.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/progression/trials/trial_manager.h"
#include "game/progression/user_manager.h"
#include "game/run/flow/game_manager.h"

REGISTER_COMPONENT(TrialInfoMenu);

void TrialInfoMenu::Describe(Fields& fields) {
    fields.Action("OnStartPressed", this, &TrialInfoMenu::OnStartPressed);
    fields.Action("OnClosePressed", this, &TrialInfoMenu::OnClosePressed);
}

void TrialInfoMenu::OnShow(const TrialUiData& data) {
    trialUiData = data;
    const SceneObject& panel = Object().Child("Panel");
    panel.Get<Text>("Banner/Title")
        .SetText(LocalizationUtils::GetLocalizedString("MainMenu", "challenges.chapter",
                                                       Format("Chapter {0}", data.level), Named("number", data.level),
                                                       Named("name", data.title)));
    // value() throws for a chapter that doesn't exist, so the level must be a real chapter number.
    ShowPlanet(panel.Child("Planet"), ChapterManager::Instance().GetChapterUiData(data.level).value().planet);
    // Counts the badges from 1 as the difficulties do, so difficulty 2 lights the second. The
    // order of the children therefore matters.
    for (int difficulty = 1; SceneObject * badge : panel.Child("Difficulty").Children())
        badge->SetActive(difficulty++ == static_cast<int>(data.Difficulty()));
    panel.Get<Text>("InfoSection/Text").SetText(data.Description());
    // The braces make a list of one item, since the gems are the whole reward shown.
    RewardMenu::FillWithViews(panel.Child("RewardSection/Items"), {MakeItem(ItemType::GEM, data.RewardedGem())});
    panel.Child("RewardSection/Claimed").SetActive(data.playState == TrialPlayState::CLAIMED);
    panel.Get<Text>("StartButton/Price/EnergyCost")
        .SetText(std::to_string(TrialManager::Instance().GetRequiredEnergy()));
}

void TrialInfoMenu::OnStartPressed() {
    // Energy equal to the cost is enough: at a cost of 5, 5 starts the trial and 4 is refused.
    // This method itself deducts nothing.
    if (UserManager::Instance().GetEnergy() < TrialManager::Instance().GetRequiredEnergy()) {
        UiManager::Instance().ShowLowEnergyToast();
        return Journey::Send("NoEnergy");
    }
    GameManager::Instance().StartGame(GameMode::TRIAL, trialUiData.level, static_cast<int>(trialUiData.Difficulty()),
                                      true);
    UiManager::Instance().Hide(*this, false, true);
    Journey::Send("ChallengeStart");
}

void TrialInfoMenu::OnClosePressed() {
    UiManager::Instance().Hide(*this, true, true);
}
