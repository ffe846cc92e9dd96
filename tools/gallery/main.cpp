/*
 * Makes the sheets asked for on the command line, writing them to a folder, or makes them all when
 * none is named. The main function checks the arguments and narrows Sheet::All() to the wanted
 * ones; MakeSheet then runs each in a Simulation of its own, so that nothing carries over in the
 * scene.
 */
#include "host/headless/simulation.h"
#include "tools/gallery/gallery.h"

#include <fmt/core.h>

#include <filesystem>

namespace {

constexpr int BAD_USAGE = 2;

int PrintUsage() {
    fmt::print(stderr, "usage: gallery OUT_DIR [SHEET [NAME_FILTER]]\nsheets:");
    for (const Sheet* sheet : Sheet::All()) fmt::print(stderr, " {}", sheet->name);
    fmt::print(stderr, "\n");
    return BAD_USAGE;
}

// False when it failed, or logged an error.
bool MakeSheet(const Sheet& sheet, const std::string& folder, const std::string& filter) {
    Simulation simulation({}, {.firstScene = ""});
    try {
        std::filesystem::create_directories(folder);
        simulation.Launch();
        Gallery gallery(simulation, folder, filter);
        sheet.make(gallery);
    } catch (const std::exception& exception) {
        fmt::print(stderr, "{}: {}\n", sheet.name, exception.what());
        return false;
    }
    return simulation.host.errors.empty();
}

} // namespace

int main(int count, char** arguments) {
    if (count < 2 || count > 4 || arguments[1][0] == '-') return PrintUsage();
    std::vector<const Sheet*> sheets = Sheet::All();
    // An unknown name leaves the list empty, which the next line answers with the usage.
    if (count > 2) std::erase_if(sheets, [&](const Sheet* sheet) { return sheet->name != arguments[2]; });
    if (sheets.empty()) return PrintUsage();

    bool succeeded = true;
    // A sheet that fails does not stop those after it: &= still calls MakeSheet, where && would
    // skip it.
    for (const Sheet* sheet : sheets) succeeded &= MakeSheet(*sheet, arguments[1], count > 3 ? arguments[3] : "");
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
