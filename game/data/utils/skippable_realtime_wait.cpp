/*
 * Waits frame by frame against a stored end time, which a skip leaves set.
 */
#include "game/data/utils/skippable_realtime_wait.h"

#include "engine/app/time.h"

Routine SkippableRealtimeWait::Run() {
    if (!endTime) endTime = Time::Real() + waitTime;
    while (endTime && Time::Real() < *endTime) {
        if (skipCondition()) co_return;
        co_await NextFrame();
    }
    Reset();
}
