// Composes a frame: first the cameras that draw into textures, then the screen's cameras into the scalable buffer,
// then the canvas at full resolution. Nothing touches the GPU until the first frame is drawn.
#pragma once

#include "engine/platform/graphics_device.h"

#include <string>

struct FrameStats {
    int drawCalls = 0;
    double cpuMilliseconds = 0; // spent issuing the frame
    double gpuMilliseconds = 0; // drawing the latest frame known to be finished, a frame or two ago
    int shaderCount = 0;        // variants compiled so far
};

class Renderer final {
public:
    // Draws the scene as it stands, at the size of the host's screen. The picture lasts until the next call.
    static const GpuTarget& DrawFrame();
    // Draws a frame and reads it back.
    static Bitmap Capture();

    // The share (0.1 to 1) of the screen's width and height at which cameras draw.
    static void SetBufferScale(float scale);
    static float GetBufferScale();
    // At the full buffer scale, cameras then draw four pixels for each one shown, which takes the steps out of edges.
    static void SetSmoothing(bool smoothing);
    // Pixels of the screen; 0 switches outlines off.
    static void SetOutlineWidth(float width);
    static float GetOutlineWidth();
    // Has these variants compiled with the next frame that is drawn, ahead of their first use. Each is a file of
    // data/shaders and its defines, in the order in which its pass gives them: "canvas+BOX+EFFECTS".
    static void WarmUp(std::span<const std::string> shaders);
    // Of the latest frame drawn; all 0 before the first.
    static FrameStats GetFrameStats();
};
