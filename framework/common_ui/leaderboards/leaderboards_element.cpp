/*
 * Fills the leaderboard's rows and changes their numbers. The base finds the parts on the first
 * Init, so that call must come before any other setter, and it remembers the rank and score on
 * display. The player's row counts from those remembered numbers to new ones and passes name edits
 * to LeaderboardsManager; a rival's row steps down one rank when overtaken.
 */
#include "framework/common_ui/leaderboards/leaderboards_element.h"

#include "engine/assets/fields.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/text_field.h"
#include "framework/common_ui/common_ui.h"
#include "framework/common_ui/leaderboards/leaderboards_manager.h"

#include <cmath>

REGISTER_COMPONENT(LeaderboardsElementPlayer);
REGISTER_COMPONENT(LeaderboardsElementRival);

void LeaderboardsElementBase::Init(int rank, int score, const std::string& name, const std::string& flagSprite) {
    if (!std::exchange(initialized, true)) {
        canvasGroup = Object().Get<CanvasGroup>();
        rankText = Object().Get<Text>("Rank/Text");
        scoreText = Object().Get<Text>("Score/Group/Text");
        nameText = Object().Get<Text>("Player/Name");
        flag = Object().Get<Image>("Player/Flag");
        const std::string& icon = CommonUi::Instance().Config().leaderboardsCustomScoreIcon;
        if (!icon.empty()) Object().Get<Image>("Score/Group/Icon/Graphic").SetIcon(icon);
    }
    SetRank(rank);
    SetScore(score);
    if (!name.empty()) {
        nameText->SetText(name);
        flag->SetIcon(flagSprite);
    }
    // The manager's iteration keeps counting down past rank 1, so rows above the leader get rank 0
    // or less. Only their alpha changes: they keep their slots and can still be recycled.
    canvasGroup->SetAlpha(rank <= 0 ? 0 : 1);
}

// The number is kept beside the text because Animate starts from it and OnPassedUnderPlayer adds
// to it.
void LeaderboardsElementBase::SetRank(int rank) {
    rankText->SetText("#" + FormatNumber(rank));
    setRank = rank;
}

void LeaderboardsElementBase::SetScore(int score) {
    scoreText->SetText(FormatNumber(score));
    setScore = score;
}

const std::string& LeaderboardsElementBase::GetName() const {
    return nameText->GetText();
}

std::string LeaderboardsElementBase::FormatNumber(int number) {
    return Format("{0:N0}", number);
}

void LeaderboardsElementPlayer::Describe(Fields& fields) {
    LeaderboardsElementBase::Describe(fields);
    fields.Action("OnRenameClicked", this, &LeaderboardsElementPlayer::OnRenameClicked);
    fields.Action("OnNameChanged", this, &LeaderboardsElementPlayer::OnNameChanged);
}

void LeaderboardsElementPlayer::Init(int rank, int score, const std::string& name, const std::string& flagSprite) {
    nameField = Object().Get<TextField>("Player/NameField");
    // The player's name comes from the manager on each fill, whatever name is passed in; the
    // leaderboard passes an empty one.
    nameField->SetText(LeaderboardsManager::Instance().GetPlayerName());
    LeaderboardsElementBase::Init(rank, score, name, flagSprite);
}

void LeaderboardsElementPlayer::Animate(int newRank, int newScore, float time, Ease numberEase) {
    Tween::KillAll(Object());
    Tween::KillAll(*this);
    // A swell killed midway would leave the row enlarged, and the next one would start from there.
    Object().SetLocalScale(1);
    // The count starts at the score on display. Values in between are rounded to the nearest
    // point, so 99.6 shows as 100.
    if (newScore != setScore)
        Tween::Value(*this, static_cast<float>(setScore), static_cast<float>(newScore), time,
                     [this](float score) { SetScore(static_cast<int>(std::lround(score))); })
            .Ease(numberEase)
            .RealTime();
    // A score can grow without overtaking anyone; then it alone counts up, and the row neither
    // swells nor changes rank.
    if (newRank == setRank || newScore == setScore) return;
    // The three parts add up to the whole time: with 3 seconds, 0.75 growing, 1.5 held and 0.75
    // shrinking, so the swell ends with the count.
    Tween::Sequence(Object())
        .Then(Tween::Scale(Object(), ENLARGED_SIZE, time * 0.25f).Ease(Ease::IN_OUT_QUAD))
        .Wait(time * 0.5f)
        .Then(Tween::Scale(Object(), 1, time * 0.25f).Ease(Ease::IN_OUT_QUAD))
        .RealTime();
    Tween::Value(*this, static_cast<float>(setRank), static_cast<float>(newRank), time,
                 [this](float rank) { SetRank(static_cast<int>(std::lround(rank))); })
        .Ease(numberEase)
        .RealTime();
}

void LeaderboardsElementPlayer::OnRenameClicked() {
    if (nameField) nameField->Focus();
}

void LeaderboardsElementPlayer::OnNameChanged() {
    // The field's own text, whatever the event carried.
    LeaderboardsManager& manager = LeaderboardsManager::Instance();
    // The manager saves the name at once, so no separate confirmation is needed.
    if (nameField) manager.SetPlayerName(nameField->GetText());
}

void LeaderboardsElementRival::OnPassedUnderPlayer() {
    passedUnderPlayer = true;
    // The player has taken the place above, so a rival shown as #100 becomes #101. The flag set
    // here keeps the scroll from counting it twice.
    SetRank(setRank + 1);
}
