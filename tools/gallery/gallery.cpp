/*
 * Runs the gallery's scene, plays scripts in a separate game, and keeps the register of sheets.
 * Sheets add themselves to the register as they are constructed, and Sheet::All hands them out
 * sorted. A maker then typically clears the scene, adds a camera and objects, advances and saves.
 * Play swaps the gallery's application for a game and launches it afresh afterwards, so objects
 * from before the call are gone.
 */
#include "tools/gallery/gallery.h"

#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "host/common/picture_files.h"
#include "tools/playtest/driver/playtest.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

constexpr float CAMERA_PITCH = 50;
constexpr float CAMERA_DISTANCE = 100;
constexpr Color GROUND = Color::Hex(0x858cad);

// The list is made on first use, because sheets in different source files are constructed in no
// fixed order and any of them may be the first to need it.
std::vector<const Sheet*>& Registered() {
    static std::vector<const Sheet*> sheets;
    return sheets;
}

} // namespace

Gallery::Gallery(Simulation& simulation, std::string folder, std::string filter)
    : simulation(simulation), folder(std::move(folder)), filter(std::move(filter)) {}

std::string Gallery::PathOf(std::string_view fileName) const {
    return fmt::format("{}/{}", folder, fileName);
}

void Gallery::SavePicture(std::string_view name, const Bitmap& picture) const {
    const std::string path = PathOf(name) + ".png";
    WritePng(path, picture);
    fmt::print("{}\n", path);
}

void Gallery::SetScreenSize(Int2 size) {
    simulation.host.screen.size = size;
    simulation.host.screen.safeArea = {{0, 0}, size};
}

void Gallery::Advance(float seconds) {
    simulation.RunFor(std::max<double>(seconds, Simulation::FRAME_TIME));
}

void Gallery::ClearScene() {
    for (SceneObject* root : Scene::Current().Roots()) root->Destroy();
    Advance();
}

Camera& Gallery::AddCamera(float orthographicSize, Vec3 centre) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetEulerAngles({CAMERA_PITCH, 0, 0});
    // Stepping back along the view direction keeps the centre in the middle of the picture,
    // whatever the pitch.
    object.SetPosition(centre - object.Forward() * CAMERA_DISTANCE);
    Camera& camera = object.Add<Camera>();
    camera.orthographicSize = orthographicSize;
    camera.background = GROUND;
    return camera;
}

Bitmap Gallery::Play(const std::string& script, Int2 screenSize) {
    HeadlessOptions options{.size = screenSize, .echoLog = false};
    const std::string_view header = "# options: ";
    if (script.starts_with(header)) {
        const std::vector<std::string_view> words =
            Strings::Split(std::string_view(script).substr(header.size(), script.find('\n') - header.size()), ' ');
        // The bound leaves out a "--data" with no folder after it, and the inner step jumps over
        // the folder just read.
        for (std::size_t index = 0; index + 1 < words.size(); ++index)
            if (words[index] == "--data")
                options.overlays.push_back(fmt::format("{}/{}", ProjectFolder(), words[++index]));
    }
    // The gallery's application ends before the game starts, and the inner block ends the game
    // before the gallery launches again. The frame is captured inside the block, while the game
    // still exists.
    simulation.Quit();
    Bitmap frame;
    {
        Playtest game(options, {.development = true});
        const Playtest::Result result = game.Run(script);
        if (result.status != Playtest::Status::PASSED) throw std::runtime_error(result.report);
        Renderer::SetSmoothing(true);
        frame = Renderer::Capture();
    }
    simulation.Launch();
    return frame;
}

Sheet::Sheet(std::string_view name, Maker make) : name(name), make(make) {
    // Only the address is kept, so a sheet must live as long as the program, as the
    // namespace-level constants do.
    Registered().push_back(this);
}

std::vector<const Sheet*> Sheet::All() {
    std::vector<const Sheet*> sheets = Registered();
    std::ranges::sort(sheets, {}, &Sheet::name);
    return sheets;
}
