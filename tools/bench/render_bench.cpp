// A busy frame at 576 x 1280: a crowd of animated, outlined enemies with shadows, particles, a floor and a HUD.
// The aim for 300 enemies is at most 60 draw calls, and 30 frames a second on a software renderer with 8 cores.
#include "engine/effects/particles/particle_system.h"
#include "engine/render/models/model_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "host/headless/simulation.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

constexpr std::string_view SPECIES[] = {"slime", "bat", "spider", "brain", "robot", "trotter"};
constexpr Vec2 FIELD{9.5f, 27}; // half of the ground in view
constexpr int PARTICLES = 1000;

constexpr std::string_view STAGE = R"(
<Object name="Stage">
  <Camera name="Camera" orthographicSize="22" position="0 80 -67.13" rotation="50 0 0"/>
  <FloorTile name="Floor" material="desert" scale="200"/>
  <ModelRenderer name="Hero" model="hero" hull=".04" halo=".21" rotation="0 142 0"/>
  <Object name="Hud">
    <RectTransform/>
    <Canvas/>
    <Text name="Time" style="heading" text="04:20" anchor="top" at="0 -50" size="200 50"/>
    <Counter name="Coins" icon="coin" text="1,250" anchor="top-right" at="-80 -34"/>
    <Counter name="Kills" icon="skull" text="864" anchor="top-right" at="-80 -80"/>
    <Tile name="Pause" icon="pause" anchor="top-left" at="50 -50" size="64"/>
    <Bar name="Experience" fill="0.6" anchor="top" at="0 -130" size="520 30"/>
    <LevelBadge name="Level" text="12" anchor="top-left" at="40 -130"/>
  </Object>
</Object>)";

// Evenly over the view, without a pattern that the eye can see.
Vec3 Scatter(int index) {
    const Vec2 point = (glm::fract(Vec2(0.7548777f, 0.5698403f) * static_cast<float>(index + 1)) * 2.f - 1.f) * FIELD;
    return {point.x, 0, point.y};
}

void AddEnemy(int index) {
    SceneObject& enemy = InstantiateXml(
        fmt::format(R"(<ModelRenderer name="Enemy" model="{}" turnLimit="45"/>)", SPECIES[index % std::size(SPECIES)]));
    enemy.SetPosition(Scatter(index));
    enemy.LookAt({0, 0, 0});
    if (index % 17 == 0) enemy.Get<ModelRenderer>().OwnMaterial()->exposure = Material::FULL_EXPOSURE;
    if (index % 23 == 0) enemy.Get<ModelRenderer>().OwnMaterial()->dissolve = 0.3f;
}

// Hit sparks of all ages, replayed as they end, and added to until enough particles live.
class Sparks final {
public:
    // The number of live particles.
    int Sustain() {
        int live = 0;
        for (ParticleSystem* system : systems) {
            live += system->ParticleCount();
            if (!system->IsPlaying()) system->Play();
        }
        if (live < PARTICLES) {
            SceneObject& object = InstantiateXml(R"(<ParticleSystem name="Sparks" effect="hit-spark"/>)");
            object.SetPosition(Scatter(static_cast<int>(systems.size())) + Math::UP);
            systems.push_back(&object.Get<ParticleSystem>());
        }
        return live;
    }

private:
    std::vector<ParticleSystem*> systems;
};

void DrawCrowd(benchmark::State& state) {
    Simulation simulation({}, {.firstScene = ""});
    simulation.Launch();
    InstantiateXml(STAGE);
    for (int index = 0; index < state.range(0); ++index) AddEnemy(index);
    Sparks sparks;
    while (sparks.Sustain() < PARTICLES) simulation.Step();
    Renderer::DrawFrame(); // compiles the shaders and paints the models

    double particles = 0;
    for ([[maybe_unused]] auto iteration : state) {
        simulation.Step();
        particles += sparks.Sustain();
        Renderer::DrawFrame();
    }

    if (!simulation.host.errors.empty()) state.SkipWithError(simulation.host.errors.front().message.c_str());
    state.counters["drawCalls"] = Renderer::GetFrameStats().drawCalls;
    state.counters["particles"] = benchmark::Counter(particles, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK(DrawCrowd)->Arg(300)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

} // namespace
