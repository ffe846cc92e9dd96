// The real game, with its own scenes and data, at 576 x 1280. docs/speed.md has the aims and the latest figures.
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "game/run/level/level_controller.h"
#include "game/run/level/xp_manager.h"
#include "tools/bench/measures.h"
#include "tools/playtest/driver/script.h"

#include <chrono>

namespace {

using Mode = FrameTimes::Mode;

constexpr int CROWD = 500;
constexpr int GEMS = 300;
constexpr std::string_view SPECIES[] = {"SLIME_HARD_2", "BRAIN_2", "SPIDER_2", "MINIROBO_2", "DRACULA_2"};
constexpr std::string_view WEAPONS[] = {"KNIFE", "FORCEFIELD", "ROCKET", "SOLAR_GRENADE", "ORBITAL_STRIKE", "DRONE"};
constexpr Vec2 VIEW{9.5f, 27}; // half of the ground on the screen

// Whatever the balance, this hero wins, and a crowd still gathers.
constexpr std::string_view FIRST_CHAPTER = "power 150 1000000\nstart CHAPTER 1\nautopilot on";

std::string Overlay(std::string_view name) {
    return fmt::format("{}/tests/data/{}", ProjectFolder(), name);
}

bool IsPlaying(Playtest& game) {
    return std::get<std::string>(StateKey::Read("run", game)) == "PLAYING";
}

// 500 enemies pressing on a hero who fires six evolved weapons and is too weak to thin them out, among 300 gems.
class WorstCase final {
public:
    WorstCase() {
        Play(game, "power 1 1000000000\nstart CHAPTER 1");
        Replenish();
        for (const std::string_view weapon : WEAPONS) Play(game, fmt::format("skill EVO_{} 1", weapon));
        Play(game, "wait 10");
    }

    // Replaces the fallen and the collected.
    void Replenish() {
        for (int living = int(ReadNumber(game, "enemies")); living < CROWD; ++living)
            Play(game, fmt::format("spawn ENEMY_{} 1 15", SPECIES[spawned++ % std::size(SPECIES)]));
        while (LevelController::Instance().XpsParent().Children().size() < GEMS) {
            const Vec2 spread = glm::fract(Vec2(0.7548777f, 0.5698403f) * float(++dropped)) * 2.f - 1.f;
            XpManager::Instance().CheatXp({spread.x * VIEW.x, 0, spread.y * VIEW.y});
        }
    }

    Playtest game{{.overlays = {Overlay("quiet-story"), Overlay("no-level-ups")}, .echoLog = false},
                  {.development = true}};

private:
    size_t spawned = 0;
    int dropped = 0;
};

void TimeWorstFrames(benchmark::State& state, Mode mode) {
    WorstCase worst;
    if (mode == Mode::DRAWN) Renderer::DrawFrame(); // a loading screen would have hidden this one
    FrameTimes times(mode);
    for ([[maybe_unused]] auto iteration : state) {
        worst.Replenish();
        times.Step(worst.game);
    }
    Play(worst.game, "expect run == PLAYING\nexpect paused == false");
    times.Report(state);
}

void TimeDrawnFrames(benchmark::State& state, std::string_view script, std::vector<std::string> overlays = {}) {
    const bool development = !overlays.empty();
    Playtest game({.overlays = std::move(overlays), .echoLog = false}, {.development = development});
    Play(game, script);
    Renderer::DrawFrame();
    FrameTimes times(Mode::DRAWN);
    for ([[maybe_unused]] auto iteration : state) times.Step(game);
    times.Report(state);
}

void LaunchHeadless(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Playtest game({.echoLog = false});
        Play(game, "until app != LOADING within 10");
    }
}

void WorstFrame(benchmark::State& state) {
    TimeWorstFrames(state, Mode::SIMULATED);
    if (box2DStepMilliseconds == 0) return;
    state.counters["ofBox2D"] = state.counters["median"] / box2DStepMilliseconds;
    state.counters["processorOfBox2D"] = state.counters["processor"] / box2DStepProcessorMilliseconds;
}

// Fifteen minutes and three bosses, played by the autopilot.
void WholeRun(benchmark::State& state) {
    ResetPeakMemory();
    FrameTimes times(Mode::SIMULATED);
    for ([[maybe_unused]] auto iteration : state) {
        Playtest game({.echoLog = false});
        Play(game, FIRST_CHAPTER);
        while (IsPlaying(game)) times.Step(game);
        Play(game, "expect run == WON");
    }
    times.Report(state);
    state.counters["peakMB"] = PeakMemory();
}

// Whole runs in one launch.
void TenRuns(benchmark::State& state) {
    ResetPeakMemory();
    for ([[maybe_unused]] auto iteration : state) {
        Playtest game({.echoLog = false});
        for (int run = 1; run <= 10; ++run) {
            Play(game, FIRST_CHAPTER);
            Play(game, "until run == WON within 3600\nwait 10\ntap VictoryMenu/ConfirmButton\n"
                       "until app == UI within 10\nwait 2");
            if (run == 3 || run == 10) state.counters[fmt::format("MBAfter{}", run)] = ResidentMemory();
        }
    }
    state.counters["peakMB"] = PeakMemory();
}

// Every frame is drawn, and the game's clock keeps up with the wall's, as on a device: a frame lasts as long as its
// work, and at least a 60th of a second. `shownAfter` is the seconds from the start to the home screen.
void LaunchToHomeDrawn(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        Playtest game({.overlays = {Overlay("short-story"), Overlay("past-tutorial")}, .echoLog = false},
                      {.development = true});
        game.beforeFrame = [&] {
            Renderer::DrawFrame();
            const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            game.host.clock.Advance(std::max(0.0, wall - game.host.clock.Monotonic()));
        };
        Play(game, "until app == UI within 10\nuntil screens has MainMenu within 10");
        Renderer::DrawFrame();
        state.counters["shownAfter"] = game.host.clock.Monotonic();
    }
}

void WorstFrameDrawn(benchmark::State& state) {
    TimeWorstFrames(state, Mode::DRAWN);
}

void FourthMinuteDrawn(benchmark::State& state) {
    TimeDrawnFrames(state, fmt::format("{}\nuntil time >= 200 within 400", FIRST_CHAPTER));
}

void LevelUpScreenDrawn(benchmark::State& state) {
    TimeDrawnFrames(state, fmt::format("{}\nuntil time >= 200 within 400\nuntil screens has UpgradeMenu within 200\n"
                                       "autopilot off\nwait 1",
                                       FIRST_CHAPTER));
}

void HomeScreenDrawn(benchmark::State& state) {
    TimeDrawnFrames(state, "until app == UI within 10\nwait 3", {Overlay("short-story"), Overlay("past-tutorial")});
}

#define GAME_BENCHMARK(name, iterations)                                                                               \
    BENCHMARK(name)->Iterations(iterations)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()

// Benchmarks run in the order of their files and lines. Those that weigh memory come before any that draws, since the
// graphics driver stays loaded.
GAME_BENCHMARK(LaunchHeadless, 5);
GAME_BENCHMARK(WorstFrame, 3000);
GAME_BENCHMARK(WholeRun, 1);
GAME_BENCHMARK(TenRuns, 1);
GAME_BENCHMARK(LaunchToHomeDrawn, 1);
GAME_BENCHMARK(WorstFrameDrawn, 180);
GAME_BENCHMARK(FourthMinuteDrawn, 180);
GAME_BENCHMARK(LevelUpScreenDrawn, 120);
GAME_BENCHMARK(HomeScreenDrawn, 120);

} // namespace
