// The rows of the leaderboard: the player's, fixed in the middle with a name that can be edited, and the rivals', which
// scroll past it. A row finds its parts the first time it is filled.
#pragma once

#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

#include <string>

class CanvasGroup;
class Image;
class Text;
class TextField;

class LeaderboardsElementBase : public Component {
public:
    // An empty name leaves the name and the flag as they are. Rows of rank 0 or less are invisible.
    virtual void Init(int rank, int score, const std::string& name, const std::string& flagSprite);
    void SetRank(int rank);
    void SetScore(int score);
    int GetRank() const { return setRank; }
    int GetScore() const { return setScore; }
    const std::string& GetName() const;

    // Digits in groups of three: 174342 shows as 174,342.
    static std::string FormatNumber(int number);

protected:
    bool initialized = false;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> rankText;
    Ref<Text> scoreText;
    Ref<Text> nameText;
    Ref<Image> flag;
    int setRank = 0;
    int setScore = 0;
};

class LeaderboardsElementPlayer final : public LeaderboardsElementBase {
public:
    static constexpr float ENLARGED_SIZE = 1.05f;

    void Describe(Fields& fields) override;
    void Init(int rank, int score, const std::string& name, const std::string& flagSprite) override;
    // Counts the score and the rank to their new values over `time`, and swells while the rank changes.
    void Animate(int newRank, int newScore, float time, Ease numberEase);

private:
    void OnRenameClicked();
    void OnNameChanged();

    Ref<TextField> nameField;
};

class LeaderboardsElementRival final : public LeaderboardsElementBase {
public:
    void ResetPassed(bool disablePassing) { passedUnderPlayer = disablePassing; }
    bool HasPassedUnderPlayer() const { return passedUnderPlayer; }
    // The player has overtaken it: it is one rank lower now.
    void OnPassedUnderPlayer();

private:
    bool passedUnderPlayer = false; // below the player's row
};
