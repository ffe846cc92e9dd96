// The screen that stands in for a full-screen ad. It takes all input until it is closed, by its button or the back key.
#pragma once

#include "engine/scene/component.h"

class Graphic;
class InputState;
class Text;

class PlaceholderAd final : public Component {
public:
    static constexpr float REWARD_DELAY = 5; // seconds of real time

    static bool IsShowing();
    // Before the game sees the frame's input: keeps keys and pads from it while an ad shows.
    static void TakeKeys(InputState& input);

    // Closes the ad and pays when the time is up, unless it has been closed before.
    void CountDown(std::function<void()> onRewardEarned);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Close();
    Routine RunCountdown(std::function<void()> onRewardEarned);

    Ref<Graphic> progress;
    Ref<Text> seconds;
};
