/*
 * Plays the leaderboard climb. Init rewinds the manager's run of rivals, puts the player's row at
 * the previous rank and score, and starts the routine that fills the rows, waits, then starts the
 * counting and the scrolling together. While the container moves, OnContainerMove drops the rivals
 * overtaken and refills the rows that sink too low. First filling and refilling draw on the same
 * run in LeaderboardsManager, so rivals have to be taken in order from the bottom upwards.
 */
#include "framework/common_ui/leaderboards/leaderboards.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_element.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"
#include "framework/core/audio/audio_manager.h"
#include "framework/core/events/event_manager.h"
#include "framework/core/localization/localization_utils.h"
#include "framework/core/ui/ui_manager_base.h"

#include <cmath>

namespace {

constexpr float ADDED_SCORE_DELAY = 0.1f;      // real seconds
constexpr float ADDED_SCORE_FADE_TIME = 0.35f; // real seconds
constexpr float CLIMB_DELAY = 1;               // real seconds between the show and the climb
constexpr float PASS_DURATION = 0.25f;         // real seconds of a rival's drop below the player
// -45 * 3 = -135: the lowest of the three slots under the player's, which is at 0.
constexpr float LOWEST_ROW_Y = -Leaderboards::MOVEMENT_PER_RANK * Leaderboards::OPPONENTS_BELOW_PLAYER_COUNT;

} // namespace

REGISTER_COMPONENT(Leaderboards);

void Leaderboards::Describe(Fields& fields) {
    UiElement::Describe(fields);
    fields.Action("OnClosePressed", this, &Leaderboards::OnClosePressed);
}

bool Leaderboards::HandleBackButton() {
    OnClosePressed();
    return true;
}

void Leaderboards::OnClosePressed() {
    UiManagerBase::Main().Hide(*this, true, true);
}

void Leaderboards::Init() {
    // The parts are looked up and the locale listener is added on the first call only; a set
    // playerElement marks that as done.
    if (!playerElement) {
        SceneObject& panel = Object().Child("Panel");
        playerElement = panel.GetInChildren<LeaderboardsElementPlayer>();
        container = panel.Get<RectTransform>("List/Container");
        recycleThreshold = panel.Get<RectTransform>("List/RecycleThreshold");
        UpdateTitleText();
        EventManager::AddListener<Events::Localization::LocaleChanged>(this, &Leaderboards::UpdateTitleText);
        addedScoreGroup = Object().Get<CanvasGroup>("AddedScoreGroup");
        addedScoreText = Object().Get<Text>("AddedScoreGroup/Score");
        const std::string& icon = CommonUi::Instance().Config().leaderboardsCustomScoreIcon;
        if (!icon.empty()) Object().Get<Image>("AddedScoreGroup/Icon").SetIcon(icon);
    }
    LeaderboardsManager& manager = LeaderboardsManager::Instance();
    // This works out both ranks as well as rewinding, so it must come before the ranks are read
    // and before any row is filled.
    manager.ResetIteration();
    // A climb of the previous show may still be counting.
    Tween::KillAll(*playerElement);
    // The counting tweens run on the element and the swelling on its object, so each has its own
    // kill. A swell stopped halfway leaves the scale above 1, hence the reset.
    Tween::KillAll(playerElement->Object());
    playerElement->Object().SetLocalScale(1);
    // The manager's rank is that of the rival the player sits just below, so 120 there shows as
    // #121.
    playerElement->Init(manager.GetPreviousRank() + 1, manager.GetPreviousScore(), "", "");
    // A routine still waiting out its delay would otherwise start its own climb over the refilled
    // rows.
    animation.Stop();
    animation = StartRoutine(Animate());
}

void Leaderboards::UpdateTitleText() {
    Object()
        .Get<Text>("Panel/Title")
        .SetText(LocalizationUtils::GetLocalizedString("Game", "leaderboards.title",
                                                       CommonUi::Instance().Config().leaderboardsTitle));
}

Routine Leaderboards::Animate() {
    const LeaderboardsManager& manager = LeaderboardsManager::Instance();
    const int added = manager.GetCurrentScore() - manager.GetPreviousScore();
    Tween::KillAll(*addedScoreGroup);
    addedScoreGroup->SetAlpha(0);
    if (added > 0) {
        addedScoreText->SetText(std::to_string(added));
        Tween::Fade(*addedScoreGroup, 1, ADDED_SCORE_FADE_TIME).Delay(ADDED_SCORE_DELAY).Linear().RealTime();
    }
    // The rows are laid out around the previous rank before the wait, so the old standing is on
    // view until the climb starts.
    ResetContainer();
    co_await RealSeconds(CLIMB_DELAY);
    playerElement->Animate(manager.GetCurrentRank() + 1, manager.GetCurrentScore(), MOVEMENT_DURATION, RANK_EASE);
    AnimateContainer();
}

void Leaderboards::ResetContainer() {
    Tween::KillAll(container->Object());
    container->SetAnchoredPosition({0, 0});
    LeaderboardsManager& manager = LeaderboardsManager::Instance();
    float y = LOWEST_ROW_Y;
    const std::vector<SceneObject*> rows = container->Object().Children();
    // Rows fill from the bottom: -135, -90, -45, then 45, 90 and so on, with 0 left free for the
    // player's row.
    for (size_t i = 0; i < rows.size(); ++i) {
        manager.Iterate();
        SceneObject& row = *rows[i];
        Tween::KillAll(row);
        auto& rect = row.Get<RectTransform>();
        rect.SetAnchoredPosition({0, y});
        // The last row filled is the highest; recycled rows are stacked on top of it.
        if (i + 1 == rows.size()) topElement = rect;
        auto& rival = row.Get<LeaderboardsElementRival>();
        rival.Init(manager.GetCurrentIterationRank(), manager.GetCurrentIterationScore(),
                   manager.GetCurrentIterationName(), manager.GetCurrentIterationFlag());
        // The first three rows start out below the player, so they count as passed and do not drop
        // again.
        rival.ResetPassed(static_cast<int>(i) < OPPONENTS_BELOW_PLAYER_COUNT);
        y += MOVEMENT_PER_RANK;
        if (std::abs(y) < 0.1f) y += MOVEMENT_PER_RANK; // the player's slot
    }
}

void Leaderboards::AnimateContainer() {
    const LeaderboardsManager& manager = LeaderboardsManager::Instance();
    if (manager.GetPreviousRank() == manager.GetCurrentRank() ||
        manager.GetPreviousScore() == manager.GetCurrentScore())
        return;
    // From rank 120 to rank 100 this is -20 * 45 = -900, twenty slots down. The move shares its
    // duration and ease with the player's counting, so the number and the rows keep in step.
    containerTargetY = static_cast<float>(manager.GetCurrentRank() - manager.GetPreviousRank()) * MOVEMENT_PER_RANK;
    AudioManager::Sfx().Play("leaderboard-climb");
    Tween::MoveAnchored(*container, Axis::Y, containerTargetY, MOVEMENT_DURATION)
        .Ease(RANK_EASE)
        .RealTime()
        .OnUpdate([this] { OnContainerMove(); });
}

// Runs on each update of the scroll. The threshold and the player's row stay put while the rows
// move with the container, so they are compared by Position() and not by anchored position.
void Leaderboards::OnContainerMove() {
    const float threshold = recycleThreshold->Object().Position().y;
    const float playerTop = playerElement->Object().Child("Top").Position().y;
    LeaderboardsManager& manager = LeaderboardsManager::Instance();
    // One update can carry the list down several slots, and a refilled row may already be low
    // itself, so the passes repeat until one recycles nothing.
    for (bool recycled = true; recycled;) {
        recycled = false;
        for (SceneObject* row : std::vector(container->Object().Children())) {
            auto& rival = row->Get<LeaderboardsElementRival>();
            if (row->Position().y < threshold) {
                Tween::KillAll(*row);
                auto& rect = row->Get<RectTransform>();
                // Anchored positions are relative to the container, so the new slot is one above
                // the top row however far the list has scrolled.
                rect.SetAnchoredPosition({0, topElement->GetAnchoredPosition().y + MOVEMENT_PER_RANK});
                topElement = rect;
                manager.Iterate();
                rival.Init(manager.GetCurrentIterationRank(), manager.GetCurrentIterationScore(),
                           manager.GetCurrentIterationName(), manager.GetCurrentIterationFlag());
                rival.ResetPassed(false);
                recycled = true;
            } else if (!rival.HasPassedUnderPlayer() && row->Position().y < playerTop) {
                rival.OnPassedUnderPlayer();
                AudioManager::Sfx().Play("leaderboard-pass");
                auto& rect = row->Get<RectTransform>();
                // The drop adds to the scroll. A rival at 45 goes to 0 within the container; once
                // that has scrolled 45 down, the rival sits at -45, the first slot under the
                // player.
                Tween::MoveAnchored(rect, Axis::Y, rect.GetAnchoredPosition().y - MOVEMENT_PER_RANK, PASS_DURATION)
                    .Ease(Ease::OUT_QUAD)
                    .RealTime();
            }
        }
    }
}
