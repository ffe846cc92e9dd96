/*
 * Checks the trials screen: which challenges are open, what the single trial button does in each
 * state, and how chapter rows and the challenge panel are filled. Progress is made with
 * ChapterManager's cheat, and going to the game and back lets the menus show it. Some tests call a
 * row's or button's Init directly, to reach states without playing up to them.
 */
#include "engine/ui/image.h"
#include "game/data/progression/trial_config.h"
#include "game/menus/trials/trial_button.h"
#include "game/menus/trials/trial_chapter_row.h"
#include "game/menus/trials/trial_info_menu.h"
#include "game/progression/levels/chapter_manager.h"
#include "game/run/level/level_pool.h"
#include "tests/game/menus/menu_test.h"

namespace {

using TrialScreens = MenuTest;

TEST_F(TrialScreens, AChallengeIsRefusedWhileItIsLockedOrEnergyIsShort) {
    Open(MainMenu::State::TRIALS);
    TapAndWait("0/Unlocked/Challenges/Buttons/Easy/Locked");
    EXPECT_THAT(Texts(), Contains("Clear chapter to unlock"));

    ChapterManager::Instance().CheatTry(1);
    GoTo(AppState::GAME);
    GoTo(AppState::UI);
    EXPECT_THAT(Texts(), Not(Contains("Clear Ch. 1 to unlock")));
    EXPECT_THAT(Texts(), Contains("Clear Ch. 2 to unlock"));

    // Leaves exactly 4 energy, less than the challenge costs. The start is then refused with a
    // message, and the panel stays open instead of closing on a run that never begins.
    User().ConsumeEnergy(User().GetEnergy() - 4);
    Menu("Menus/TrialsMenu/Scroll View/Viewport/Content/0/Unlocked/Challenges/Buttons/Easy").CallAction("OnPressed");
    UiManager::Instance().Get<TrialInfoMenu>()->OnStartPressed();
    RunFor(0.6);
    EXPECT_THAT(Texts(), Contains("Not enough Energy!"));
    EXPECT_TRUE(IsOpen<TrialInfoMenu>());
}

TEST_F(TrialScreens, ASingleTrialsButtonShowsItsStateAndActsOnIt) {
    SceneObject& button = LevelPool::Instance().GetTrialButtonUi(&MainMenu::Instance().Object());
    int claims = 0;
    TrialUiData trial;
    trial.level = 1;
    trial.trial = TrialConfig::Get().GetTrial(TrialDifficulty::HARD);
    trial.claimPressed = [&claims] { ++claims; };

    using enum TrialPlayState;
    // Each expected text joins the marks that are visible with what the tap did. COMPLETE gives
    // "Completed claims", for its mark and the claim callback; LOCK gives "Lock " with a trailing
    // space, as its tap does nothing.
    const std::pair<TrialPlayState, const char*> cases[] = {
        {LOCK, "Lock "}, {UNLOCK, "opens"}, {COMPLETE, "Completed claims"}, {CLAIMED, "Claimed opens"}};
    for (const auto& [state, expected] : cases) {
        trial.playState = state;
        button.Get<TrialButton>().Init(trial);
        TapAndWait("trial-button-ui(Clone)");

        std::string seen;
        for (const char* mark : {"Lock", "Completed", "Claimed"})
            if (button.Child(mark).IsActiveSelf()) seen += Format("{0} ", mark);
        // Resets the count while reading it, so a claim in one state cannot show up in the next;
        // the panel is hidden below for the same reason.
        if (std::exchange(claims, 0) > 0) seen += "claims";
        if (IsOpen<TrialInfoMenu>()) seen += "opens";
        EXPECT_EQ(seen, expected);
        UiManager::Instance().HideIfShowing<TrialInfoMenu>();
    }
}

TEST_F(TrialScreens, ARowThatWasALockedLineComesBackAsAChapter) {
    Open(MainMenu::State::TRIALS);
    auto& row = Menu("Menus/TrialsMenu/Scroll View/Viewport/Content/0").Get<TrialChapterRow>();
    // Takes the chapter number as displayed, whereas Init below takes an index, so 0 there reads
    // "Ch. 1". Contains compares whole texts, so the line ending in "more" is not mistaken for the
    // other.
    row.InitLocked(4);
    EXPECT_THAT(Texts(), Contains("Clear Ch. 4 to unlock more"));
    EXPECT_THAT(Texts(), Not(Contains("Clear Ch. 1 to unlock")));

    row.Init(0, {}, true);
    EXPECT_THAT(Texts(), Not(Contains("Clear Ch. 4 to unlock more")));
    EXPECT_THAT(Texts(), Contains("Clear Ch. 1 to unlock"));
}

// This account's chapters name no icon: the pictures come from their planets, as on the home screen.
TEST_F(TrialScreens, RowsAndTheChallengesPanelShowTheirChaptersPlanets) {
    ChapterManager::Instance().CheatTry(1);
    GoTo(AppState::GAME);
    GoTo(AppState::UI);
    Open(MainMenu::State::TRIALS);
    // Expects exactly one child, so a picture left over from an earlier filling of the row would
    // fail here.
    const auto planet = [](const SceneObject& holder) -> const Image& {
        EXPECT_EQ(holder.ChildCount(), 1);
        return holder.Child(0).Get<Image>("Main");
    };
    const std::string rows = "Menus/TrialsMenu/Scroll View/Viewport/Content/";
    const std::tuple<const char*, std::string_view, bool> cases[] = {
        {"0", "planet-green", false}, {"1", "planet-desert", true}, {"2", "planet-ice", true}};
    for (const auto& [row, icon, greyed] : cases) {
        const Image& picture = planet(Menu(rows + row + "/Unlocked/Level/LevelGraphic"));
        EXPECT_EQ(picture.GetIcon(), icon) << row;
        EXPECT_EQ(picture.greyscale, greyed) << row;
    }

    Menu(rows + "0/Unlocked/Challenges/Buttons/Easy").CallAction("OnPressed");
    RunFor(0.6);
    ASSERT_TRUE(IsOpen<TrialInfoMenu>());
    EXPECT_EQ(planet(UiManager::Instance().Get<TrialInfoMenu>()->Object().Child("Panel/Planet")).GetIcon(),
              "planet-green");
}

} // namespace
