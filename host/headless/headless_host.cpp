/*
 * Builds a host out of simulated and local parts over a real folder, and finds the project's data
 * by searching upwards on the disk. Log messages are kept for tests to inspect, and echoed if
 * asked.
 */
#include "host/headless/headless_host.h"

#include <filesystem>

#include <malloc.h>

#include <fmt/core.h>

#include "engine/core/data_error.h"
#include "host/common/large_page_heap.h"
#include "host/common/offscreen_graphics.h"
#include "host/common/vector_rasterizer.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> DataFolders(std::vector<std::string> overlays) {
    // The project's own data comes first, and the overlays follow in their given order.
    overlays.insert(overlays.begin(), ProjectFolder() + "/data");
    return overlays;
}

} // namespace

std::string ProjectFolder() {
    for (fs::path folder : {fs::read_symlink("/proc/self/exe").parent_path(), fs::current_path()}) {
        // Climbs from the program's folder, then from the current one, and stops before the root,
        // which has no relative path: from /a/b it tries /a/b and /a.
        for (; folder.has_relative_path(); folder = folder.parent_path()) {
            if (fs::is_directory(folder / "data/shaders")) return folder;
        }
    }
    throw DataError("data/ is not to be found");
}

// `scratch` is declared before `disk`, so its folder exists when the disk takes the path, and is
// removed only after the disk is gone.
HeadlessHost::HeadlessHost(const HeadlessOptions& options)
    : clock(options.now, options.zone), assets(DataFolders(options.overlays)),
      disk(options.profile.empty() ? scratch.Path() + "/profile" : options.profile), screen{options.size,
                                                                                            {{0, 0},
                                                                                             Vec2(options.size)}},
      echoLog(options.echoLog) {
    ReserveLargePageHeap();
}

GraphicsDevice& HeadlessHost::Graphics() {
    return OffscreenGraphics();
}

Rasterizer& HeadlessHost::GetRasterizer() {
    return SharedRasterizer();
}

void HeadlessHost::WriteLog(Log::Level level, std::string_view message) {
    const bool isError = level >= Log::Level::ERROR;
    (isError ? errors : messages).push_back({level, std::string(message)});
    if (!echoLog) return;
    const char* prefix = isError ? "error: " : level == Log::Level::WARNING ? "warning: " : "";
    fmt::print(stderr, "[{:8.2f}] {}{}\n", clock.Monotonic(), prefix, message);
}

void HeadlessHost::TrimMemory() {
    // Has glibc return free heap memory to the system.
    malloc_trim(0);
    ++memoryTrims;
}
