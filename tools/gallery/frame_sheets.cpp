// Frames of a run as a player meets them, one sheet for each thing to judge. Each frame is a playtest script in
// frames/, played in the real game at two screen sizes. Beside each shot lies the same frame from an earlier build, if
// OUT/before/ holds it (copy an earlier build's OUT/frames/ there), and the mock-up, if OUT/look/ holds it.
#include "engine/core/format.h"
#include "host/common/picture_files.h"
#include "host/headless/headless_host.h"
#include "tools/gallery/contact_sheet.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Both screen sizes shrink to 288 x 640, by a half and by a third, which leaves 24 of the height
// for the label.
constexpr Int2 CELL{288, 664};
// The widths must differ, since the width is what tells the two pictures of a frame apart in their
// file names.
constexpr Int2 SIZES[] = {{576, 1280}, {864, 1920}};

// Both views point at string literals in the sheets below, so they stay valid for as long as the
// program runs.
struct Frame {
    std::string_view script; // frames/NAME.txt, or NAME@SHOT: NAME played up to its line "shot SHOT.png"
    std::string_view look;   // the mock-up beside it, without ".png"
};

// The shot's own name names its pictures.
std::string_view PictureName(std::string_view script) {
    // Without an "@", find gives npos, and adding 1 wraps it to 0, so the whole name is kept.
    // "chest-shake@chest-shake-1" gives "chest-shake-1".
    return script.substr(script.find('@') + 1);
}

// Gives the text to be played, cut off just before the wanted shot if the frame names one.
// Gallery::Play captures the frame on which a script ends, so the cut decides what is seen.
std::string ReadScript(std::string_view frame) {
    const size_t at = frame.find('@');
    const std::string_view name = frame.substr(0, at);
    std::ifstream file(Format("{0}/tools/gallery/frames/{1}.txt", ProjectFolder(), name));
    if (!file) throw std::runtime_error(Format("no frame script {0}", name));
    // A frame without a shot name plays its script to the end, with its own shot lines left in.
    if (at == std::string_view::npos) {
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The other shots of a script of several are left out.
    const std::string last = Format("shot {0}.png", PictureName(frame));
    std::string text;
    for (std::string line; std::getline(file, line);) {
        // The match is exact, so even a trailing space in the script would make it fail. The shot
        // line itself is not played.
        if (line == last) return text;
        // Comment lines are kept, as the first line may hold the options that Gallery::Play reads.
        // getline drops the line break, so it is put back.
        if (!line.starts_with("shot ")) text += line + '\n';
    }
    // A shot that was renamed or removed stops the gallery here, instead of passing off the
    // script's last frame as the shot.
    throw std::runtime_error(Format("{0} has no line \"{1}\"", name, last));
}

// Earlier builds and mock-ups are optional: without the file no cell is taken up, and the next
// picture moves into its place.
void AddIfThere(ContactSheet& sheet, const std::string& label, const std::string& path) {
    if (std::filesystem::exists(path)) sheet.Add(label, ReadPicture(path));
}

// Works in two passes. The first plays each wanted frame at both sizes, writes the pictures and
// keeps them in memory; the second lays them out. All playing comes first because Play quits and
// relaunches the gallery's application, while the sheet sets the screen size when it is made.
void DrawFrames(Gallery& gallery, std::string_view name, std::initializer_list<Frame> frames) {
    std::vector<std::pair<std::string, Bitmap>> shots;
    std::filesystem::create_directories(gallery.PathOf("frames"));
    for (const Frame& frame : frames) {
        // The filter sees the script's full name, with any part after the "@". The second pass
        // must use the same test, as it takes for granted that each frame it reaches has been
        // played.
        if (!gallery.Wants(frame.script)) continue;
        const std::string script = ReadScript(frame.script);
        for (const Int2& size : SIZES) {
            const std::string file = Format("{0}-{1}.png", PictureName(frame.script), size.x);
            shots.emplace_back(file, gallery.Play(script, size));
            WritePng(gallery.PathOf("frames/" + file), shots.back().second);
        }
    }
    // Five columns hold one frame in full: before and now at the first size, before and now at the
    // second, then the mock-up. Where a picture is absent, rows no longer line up with frames.
    ContactSheet sheet(gallery, std::string(name), CELL, 5);
    for (const Frame& frame : frames) {
        if (!gallery.Wants(frame.script)) continue;
        for (const Int2& size : SIZES) {
            const std::string file = Format("{0}-{1}.png", PictureName(frame.script), size.x);
            AddIfThere(sheet, "before " + file, gallery.PathOf("before/" + file));
            // Found by file name, so this must be put together exactly as in the first pass.
            const auto shot = std::ranges::find(shots, file, &std::pair<std::string, Bitmap>::first);
            sheet.Add("now " + file, shot->second);
        }
        // A frame with an empty look asks for "look/.png", which is normally not there, so it gets
        // no mock-up.
        AddIfThere(sheet, Format("look {0}", frame.look), gallery.PathOf(Format("look/{0}.png", frame.look)));
    }
    sheet.Save();
}

// The name is given twice: the first registers the sheet and sets its place in the order, the
// second names the saved picture. Both frames here are set beside the same mock-up.
const Sheet DAMAGE_NUMBERS("run-1-numbers", [](Gallery& gallery) {
    DrawFrames(gallery, "run-1-numbers", {{"crowd", "run"}, {"evolved", "run"}});
});

// The constant shares its name with one in effect_sheets.cpp. That is allowed because each stands
// in an unnamed namespace; the registered names differ. "evolved" is played again here, not taken
// over from the sheet before.
const Sheet EFFECTS("run-2-effects", [](Gallery& gallery) {
    DrawFrames(gallery, "run-2-effects", {{"evolved", "run"}, {"boss-evolved", "boss"}});
});

const Sheet BOSSES("run-3-bosses", [](Gallery& gallery) {
    DrawFrames(gallery, "run-3-bosses",
               {{"boss-queen", "boss"},
                {"boss-shooter-plant", "boss"},
                {"boss-turtle-ball", "boss"},
                {"boss-dragon-fly", "boss"},
                {"boss-seal", "boss"},
                {"boss-armadillo", "boss"},
                {"boss-fire-rock", "boss"}});
});

const Sheet BANNER("run-4-banner", [](Gallery& gallery) {
    DrawFrames(gallery, "run-4-banner", {{"banner-run", "run"}, {"banner", "level-up"}});
});

const Sheet LEVEL_UP("run-5-level-up", [](Gallery& gallery) {
    DrawFrames(gallery, "run-5-level-up", {{"level-up", "level-up"}});
});

const Sheet EVOLUTION("run-6-evolution", [](Gallery& gallery) {
    DrawFrames(gallery, "run-6-evolution", {{"chest-reveal", "level-up"}, {"chest-open", "level-up"}});
});

const Sheet REVIVE("run-7-revive", [](Gallery& gallery) {
    DrawFrames(gallery, "run-7-revive", {{"revive", ""}, {"revived", "run"}});
});

// Both chest-shake shots come from one script, which is played from its start for each shot and
// each size.
const Sheet OVERLAYS("run-8-overlays", [](Gallery& gallery) {
    DrawFrames(gallery, "run-8-overlays",
               {{"chest-evolution", "level-up"},
                {"chest-shake@chest-shake-1", ""},
                {"chest-shake@chest-shake-2", ""},
                {"level-up", "level-up"}});
});

// Names are sorted as text, so a "run-10" would come between "run-1" and "run-2".
const Sheet FLOORS("run-9-floors", [](Gallery& gallery) {
    DrawFrames(gallery, "run-9-floors", {{"drone", "run"}, {"oculon", "run"}, {"quark", "run"}});
});

// Each tutorial is a shot within a longer menu script, and the pictures are named after the shot,
// such as "daily-tutorial-576.png".
const Sheet TUTORIALS("menu-10-tutorials", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-10-tutorials",
               {{"menu-first-defeat@evolve-tutorial-1", "home"},
                {"menu-first-defeat@evolve-tutorial-2", ""},
                {"menu-first-defeat@evolve-tutorial-3", ""},
                {"menu-challenges@challenges-tutorial-1", "home"},
                {"menu-challenges@daily-tutorial", "home"},
                {"menu-challenges@recon-tutorial", "home"},
                {"menu-first-win@shop-tutorial-1", "home"},
                {"menu-first-win@chest-tutorial", "shop"}});
});

const Sheet PLANET_NAMES("menu-11-planet-names", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-11-planet-names",
               {{"menu-first-defeat@defeat", "victory"},
                {"menu-first-win@victory", "victory"},
                {"menu-challenges@challenges", ""},
                {"menu-challenges@challenge-info", ""}});
});

// Shows the defeat and victory shots of the planet names sheet once more, so that each sheet can
// be judged by itself.
const Sheet REWARD_WELLS("menu-12-reward-wells", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-12-reward-wells",
               {{"menu-first-defeat@defeat", "victory"},
                {"menu-first-win@victory", "victory"},
                {"menu-challenges@challenge-victory", "victory"}});
});

const Sheet REFUSALS("menu-13-refusals", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-13-refusals", {{"menu-home@home-tired", "home"}, {"menu-home@home-refused", "home"}});
});

const Sheet CHAPTERS("menu-14-chapters", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-14-chapters", {{"menu-first-win@chapters", "home"}, {"menu-home@home-tired", "home"}});
});

const Sheet KIT("menu-15-kit", [](Gallery& gallery) {
    DrawFrames(gallery, "menu-15-kit",
               {{"menu-home@settings", ""},
                {"menu-first-defeat@evolve", "equipment"},
                {"menu-first-defeat@level-up", "run"},
                {"menu-first-defeat@pause", "run"}});
});

} // namespace
