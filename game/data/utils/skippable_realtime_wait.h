// A wait in real time that the player can cut short.
//
//     SkippableRealtimeWait pause(0.3f, [this] { return tapped; });
//     co_await pause.Run();
#pragma once

#include "engine/routines/routine.h"

#include <functional>
#include <optional>

namespace Utils {

class SkippableRealtimeWait final {
public:
    SkippableRealtimeWait(float time, std::function<bool()> skipCondition)
        : waitTime(time), skipCondition(std::move(skipCondition)) {}

    // Ends at once when the condition already holds. A wait that ran out can be run again as it is.
    Routine Run();
    // Forgets the end of a wait that was skipped.
    void Reset() { endTime.reset(); }

    float waitTime; // seconds

private:
    std::function<bool()> skipCondition;
    std::optional<double> endTime;
};

} // namespace Utils

using Utils::SkippableRealtimeWait;
