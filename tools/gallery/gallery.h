// The gallery shows everything in data/ that can be seen or heard, for review. Each kind of thing is a sheet, in a
// file of its own:
//
//     const Sheet ICONS("icons", [](Gallery& gallery) {
//         ContactSheet sheet(gallery, "icons", {160, 180}, 10);
//         for (const std::string& id : ids) {
//             if (!gallery.Wants(id)) continue;
//             ... put the thing into the scene ...
//             sheet.Add(id);
//         }
//         sheet.Save();
//     });
#pragma once

#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

class Camera;
class Simulation;
struct Bitmap;

// What a sheet works with. An application with an empty scene is running, a fresh one for each sheet.
class Gallery final {
public:
    Gallery(Simulation& simulation, std::string folder, std::string filter);

    // Whether the command line's filter, if any, is part of this name.
    bool Wants(std::string_view name) const { return name.find(filter) != std::string_view::npos; }
    // In the output folder.
    std::string PathOf(std::string_view fileName) const;
    // Writes NAME.png and prints its path.
    void SavePicture(std::string_view name, const Bitmap& picture) const;

    void SetScreenSize(Int2 size);
    // Runs frames for so long; at least one.
    void Advance(float seconds = 0);
    // Destroys every object.
    void ClearScene();
    // A camera tilted as the game's is, on a neutral ground, with `centre` in the middle of the picture.
    Camera& AddCamera(float orthographicSize, Vec3 centre = Vec3(0));
    // Plays a playtest script in the real game, launched on its own with development on, and gives the frame it ends
    // on. Its first line may be "# options: --data FOLDER ...". Throws if the script fails. The gallery's own scene
    // starts afresh.
    Bitmap Play(const std::string& script, Int2 screenSize);

private:
    Simulation& simulation;
    std::string folder;
    std::string filter;
};

class Sheet final {
public:
    using Maker = void (*)(Gallery&);

    Sheet(std::string_view name, Maker make);

    // In the order of their names.
    static std::vector<const Sheet*> All();

    const std::string_view name;
    const Maker make;
};
