#include "host/desktop/smoothing_governor.h"

#include <gtest/gtest.h>

namespace {

// The share of a minute's frames that are smoothed, on a machine that needs so long for each kind.
double SmoothedShare(double plainMilliseconds, double smoothMilliseconds) {
    constexpr int FRAMES = 3600;
    constexpr int STALL_EVERY = 100;
    SmoothingGovernor governor;
    bool smoothing = false;
    int smoothed = 0;
    for (int frame = 1; frame <= FRAMES; ++frame) {
        const double usual = smoothing ? smoothMilliseconds : plainMilliseconds;
        smoothing = governor.Judge(frame % STALL_EVERY == 0 ? 300 : usual);
        smoothed += smoothing;
    }
    return double(smoothed) / FRAMES;
}

TEST(SmoothingGovernor, SmoothsOnlyWhereTheFrameHasTime) {
    EXPECT_GT(SmoothedShare(1, 3), 0.99);
    EXPECT_LT(SmoothedShare(3.5, 14), 0.01);
    EXPECT_EQ(SmoothedShare(12, 40), 0);
}

} // namespace
