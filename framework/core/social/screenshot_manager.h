// Saves numbered screenshots in the persistent data folder, for sharing and on a developer key.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/lifecycle/singleton.h"

#include <string>

class ScreenshotManager final : public Component, public Singleton<ScreenshotManager> {
public:
    void Capture();
    bool IsCapturing() const { return capturing; }
    // The full path; empty before the first capture and after a failed one.
    const std::string& GetLastScreenshotPath() const { return currentScreenshotPath; }

    // The name that follows the last block of numbered files in a folder of the persistent data folder.
    static std::string GetNextOutputFileName(const std::string& directoryPath, const std::string& namePrefix,
                                             const std::string& fileExtension);

private:
    void Start() override;
    Routine CaptureAtEndOfFrame();

    std::string currentScreenshotPath;
    bool capturing = false;
};
