// The screen that stands in for a full-screen ad. It takes all input until it is closed, by its button or the back key.
#pragma once

#include "host/local_services/cover_screen.h"

#include <functional>

class Graphic;
class Text;

class PlaceholderAd final : public CoverScreen<PlaceholderAd> {
public:
    static constexpr float REWARD_DELAY = 5; // seconds of real time

    // Closes the ad and pays when the time is up, unless it has been closed before.
    void CountDown(std::function<void()> onRewardEarned);

    void Describe(Fields& fields) override;
    // The back key's, and the close button's: it pays nothing.
    void Dismiss() { Hide(); }

private:
    void OnCreate() override { Show(); }
    Routine RunCountdown(std::function<void()> onRewardEarned);

    Ref<Graphic> progress;
    Ref<Text> seconds;
};
