// One frame of an interface of forty screens, each a scrolling grid of a hundred tiles, of which none or one shows.

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "host/headless/simulation.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SCREEN_COUNT = 40;
constexpr int TILE_COUNT = 100;

// All 4000 tiles are built before the timed loop, which measures nothing but the simulation's
// steps.
void InterfaceFrame(benchmark::State& state) {
    Simulation simulation({}, {.firstScene = ""});
    simulation.Launch();
    SceneObject& canvas = InstantiateXml(R"(<Object name="Canvas"><RectTransform/><Canvas/></Object>)");
    for (int index = 0; index < SCREEN_COUNT; ++index) {
        SceneObject& screen = InstantiateXml(R"(<Template name="Screen" extends="Scroller"><Canvas/>
            <Object name="Viewport"><GridLayout name="Content"><SizeToContent fitHeight="true"/></GridLayout></Object>
            </Template>)",
                                             &canvas);
        // The argument is the number of screens that show: with 0 none is enabled, with 1 just the
        // first. The other screens keep their tiles in the tree, so whatever hidden screens cost a
        // frame is part of both figures.
        screen.Get<Canvas>().SetEnabled(index < state.range(0));
        for (int tile = 0; tile < TILE_COUNT; ++tile)
            Template::Get("Tile").Instantiate(&screen.Child("Viewport/Content"));
    }
    for (auto _ : state) simulation.Step();
}
BENCHMARK(InterfaceFrame)->ArgName("showing")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
