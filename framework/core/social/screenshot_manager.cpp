/*
 * Takes a screenshot in a routine: it waits for the end of the frame, writes the picture as a PNG
 * under the first free number, and publishes the path once the file has settled. A developer key
 * starts it when the shortcuts allow.
 */
#include "framework/core/social/screenshot_manager.h"

#include "engine/app/engine.h"
#include "engine/core/format.h"
#include "engine/platform/host.h"
#include "engine/platform/services/services.h"
#include "engine/render/renderer.h"
#include "framework/core/debug/debug_shortcuts.h"
#include "framework/core/settings/app.h"
#include "framework/core/utils/v_file.h"

#include <algorithm>

namespace {

const std::string SCREENSHOT_DIRECTORY_NAME = "Screenshots";
constexpr const char* SCREENSHOT_FILE_NAME_PREFIX = "Screenshot-";
constexpr const char* SCREENSHOT_FILE_EXTENSION = ".png";
constexpr int OUTPUT_FILE_NAME_START_INDEX = 1;
constexpr int OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE = 10;
constexpr float SETTLING_TIME = 0.3f; // real seconds before other apps are shown the file

// The full path of the new file; empty, with an error, when there is none.
std::string WriteScreenshot() {
    try {
        const std::string path = SCREENSHOT_DIRECTORY_NAME + "/" +
                                 ScreenshotManager::GetNextOutputFileName(
                                     SCREENSHOT_DIRECTORY_NAME, SCREENSHOT_FILE_NAME_PREFIX, SCREENSHOT_FILE_EXTENSION);
        // The name was found free just before, so no earlier screenshot is overwritten.
        VFile::WritePersistentData(path, Engine::GetHost().GetServices().EncodePng(Renderer::Capture()));
        return VFile::GetPersistentDataPath(path);
    } catch (const std::exception& failure) {
        Log::Error(Format("Could not take a screenshot: {0}", failure.what()));
        // The empty path tells the routine that there is no file.
        return "";
    }
}

} // namespace

REGISTER_COMPONENT(ScreenshotManager);

void ScreenshotManager::Start() {
    if (App::GetShortcutsConfig().screenshot)
        DebugShortcuts::Add(Key::BACKSLASH, "Take screenshot", [this] { Capture(); });
}

void ScreenshotManager::Capture() {
    StartRoutine(CaptureAtEndOfFrame());
}

Routine ScreenshotManager::CaptureAtEndOfFrame() {
    capturing = true;
    // The picture is captured after this wait, so that the frame is complete.
    co_await EndOfFrame();
    const std::string path = WriteScreenshot();
    // Without a file there is nothing to wait for.
    if (!path.empty()) co_await RealSeconds(SETTLING_TIME);
    // Set before capturing is cleared, so whoever waits for the flag finds the new path, or an
    // empty one after a failure.
    currentScreenshotPath = path;
    capturing = false;
}

// Strides over whole blocks first, so that a full folder costs few look-ups.
std::string ScreenshotManager::GetNextOutputFileName(const std::string& directoryPath, const std::string& namePrefix,
                                                     const std::string& fileExtension) {
    const auto nameOf = [&](int number) { return namePrefix + std::to_string(number) + fileExtension; };
    const auto isTaken = [&](int number) { return VFile::PersistentDataExists(directoryPath + "/" + nameOf(number)); };
    // With 1 to 23 taken it tries 1, 11 and 21, and stops at 31, which is free.
    int number = OUTPUT_FILE_NAME_START_INDEX;
    while (isTaken(number)) number += OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE;
    // Goes back to just after the last number found taken: 31 gives 22, and the steps of one below
    // end at 24. In an empty folder 1 would give -8, so the result is held at 1. Gaps do no harm,
    // since the number returned has itself been tested.
    number = std::max(number - OUTPUT_FILE_CHECK_EXISTING_CHUNK_SIZE + 1, OUTPUT_FILE_NAME_START_INDEX);
    while (isTaken(number)) ++number;
    return nameOf(number);
}
