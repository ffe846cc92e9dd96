#pragma once

#include <vector>

#include "engine/routines/routine.h"

// Owns the running routines and resumes them, in the order in which they were started.
class Scheduler final {
public:
    // The moments of a frame at which routines go on.
    enum class Moment { AFTER_PHYSICS_STEP, AFTER_UPDATE, END_OF_FRAME };

    // Adds the routine to `owned`, through which it may stop itself, and runs it up to its first wait.
    static RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
    static void Resume(Moment moment);
    // Frees every routine.
    static void Clear();
};
