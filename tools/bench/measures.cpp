/*
 * Plays scripts on the game, times its frames one by one and reads the memory of the process from
 * Linux's /proc. A FrameTimes gathers one entry for each Step, and Report turns them into counters
 * after the timed loop. A failed script or a missing memory field throws, so no figure comes out
 * of a broken run.
 */
#include "tools/bench/measures.h"

#include "engine/render/renderer.h"
#include "tools/playtest/driver/script.h"

#include <malloc.h>

#include <ctime>
#include <fstream>
#include <numeric>

namespace {

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The field is given with its colon. A line such as "VmRSS:   204800 kB" loses the field,
// std::stod skips the blanks and stops at the unit, and 204800 / 1024 gives 200.
double ReadMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the system does not report " + std::string(field));
}

} // namespace

void Play(Playtest& game, std::string_view script) {
    const Playtest::Result result = game.Run(script);
    if (result.status != Playtest::Status::PASSED) throw std::runtime_error(result.report);
}

double ReadNumber(Playtest& game, std::string_view key) {
    return std::get<double>(StateKey::Read(key, game));
}

void FrameTimes::Step(Simulation& game) {
    // The process's clock is read outside the frame's wall time, which its reading would lengthen.
    const double processStart = mode == Mode::SIMULATED ? Milliseconds(CLOCK_PROCESS_CPUTIME_ID) : 0;
    const double ownStart = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
    const double start = Milliseconds(CLOCK_MONOTONIC);
    game.Step();
    if (mode == Mode::DRAWN) Renderer::DrawFrame();
    milliseconds.push_back(Milliseconds(CLOCK_MONOTONIC) - start);
    mainThreadMilliseconds += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - ownStart;
    if (mode == Mode::SIMULATED) processorMilliseconds.push_back(Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    mostDrawCalls = std::max(mostDrawCalls, Renderer::GetFrameStats().drawCalls);
}

void FrameTimes::Report(benchmark::State& state) {
    // Sorting loses the order of the frames, and at() throws if there were none. Of 3000 frames
    // the median is at index 1500 and p99 at 2970, with 29 entries after it.
    std::ranges::sort(milliseconds);
    const size_t count = milliseconds.size();
    state.counters["median"] = milliseconds.at(count / 2);
    state.counters["p99"] = milliseconds.at(count * 99 / 100);
    state.counters["longest"] = milliseconds.back();
    if (mode == Mode::SIMULATED) {
        std::ranges::sort(processorMilliseconds);
        state.counters["processor"] = processorMilliseconds.at(count / 2);
        return;
    }
    // Frames over their total time, not a mean of rates: 180 frames in 3000 ms make 60.
    state.counters["fps"] = 1000 * double(count) / std::reduce(milliseconds.begin(), milliseconds.end());
    state.counters["mainThread"] = mainThreadMilliseconds / double(count);
    state.counters["drawCalls"] = mostDrawCalls;
}

double ResidentMemory() {
    return ReadMegabytes("VmRSS:");
}

double PeakMemory() {
    return ReadMegabytes("VmHWM:");
}

void ResetPeakMemory() {
    constexpr int RESET_PEAK = 5;
    // The peak starts again from what is resident at that moment, so free heap pages are handed
    // back first.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << RESET_PEAK;
}
