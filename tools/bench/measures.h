// What the benchmarks of the real game share: playing it by script, timing its frames and weighing its memory.
#pragma once

#include "tools/playtest/driver/playtest.h"

#include <benchmark/benchmark.h>

// Throws when the script fails, since no figure would then mean anything.
void Play(Playtest& game, std::string_view script);
double ReadNumber(Playtest& game, std::string_view key);

// Collects the durations of single frames, for the figures that a mean hides.
class FrameTimes final {
public:
    // Both take wall time. Without drawing, the processor time of the whole process is taken too: all its threads'
    // together, which work spread over threads would not shorten.
    enum class Mode { SIMULATED, DRAWN };

    explicit FrameTimes(Mode mode) : mode(mode) {}

    // Runs one frame of the game and notes how long it took.
    void Step(Simulation& game);
    // As counters: `median`, `p99` and `longest` in milliseconds; when simulated, also the median of the frames'
    // `processor` time; when drawn, also `fps`, the most `drawCalls`, and the mean processor time of the `mainThread`,
    // which more cores cannot shorten.
    void Report(benchmark::State& state);

private:
    Mode mode;
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    double mainThreadMilliseconds = 0;
    int mostDrawCalls = 0;
};

// The medians of Box2D's step of the worst frame's crowd in milliseconds, of wall time and of processor time, once
// `Box2DStep` has run in this launch. `WorstFrame`, which runs after it, reports its own medians as shares of them:
// `ofBox2D` and `processorOfBox2D`.
inline double box2DStepMilliseconds = 0;
inline double box2DStepProcessorMilliseconds = 0;

// Of this process, in megabytes.
double ResidentMemory();
double PeakMemory();
// Hands free memory back and forgets the peak, so that earlier benchmarks count as little as they can.
void ResetPeakMemory();
