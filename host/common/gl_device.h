// The graphics device on OpenGL ES 3. It needs a context that is current for as long as it and its resources live.
#pragma once

#include "engine/platform/graphics_device.h"

#include <vector>

class GlDevice final : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    // Copies a finished frame into an area of the window, with black around it. The caller swaps buffers.
    void Present(const GpuTarget& frame, PixelRect area);

    std::unique_ptr<GpuShader> CreateShader(std::string_view name, std::string_view source) override;
    std::unique_ptr<GpuBuffer> CreateBuffer(std::vector<int> layout) override;
    std::unique_ptr<GpuBuffer> CreateIndexBuffer() override;
    std::unique_ptr<GpuTexture> CreateTexture(const TextureSettings& settings, const void* pixels) override;
    std::unique_ptr<GpuTarget> CreateTarget(const TextureSettings& settings, bool withDepth) override;
    void ClearColor(GpuTarget& target, std::array<float, 4> rgba) override;
    void ClearDepth(GpuTarget& target) override;
    void Draw(GpuTarget& target, const DrawCall& call, std::span<const Uniform> uniforms) override;
    void Finish() override;
    double EndFrame() override;
    Bitmap Read(const GpuTarget& target) override;
    bool IsSoftware() const override { return isSoftware; }
    long DrawCallCount() const override { return drawCalls; }

private:
    // A frame in flight: its timer query, or else a fence and the moment that its first command was issued.
    struct FrameMark {
        unsigned query = 0;
        void* fence = nullptr;
        double started = 0;
    };

    void BindAttributes(const DrawCall& call);
    void ShareWork(int vertices, bool readsTarget);
    void BeginFrame();
    // Takes the oldest frame's time once it is known, or at once when `wait`, which then blocks until it is drawn.
    bool Collect(bool wait);

    const bool isSoftware;
    const bool hasTimer;
    bool frameOpen = false;
    FrameMark current;
    std::vector<FrameMark> inFlight;
    std::vector<unsigned> spareQueries;
    double lastFrameMilliseconds = 0;
    int unflushedVertices = 0;
    unsigned vertexArray = 0;
    unsigned enabledAttributes = 0;
    long drawCalls = 0;
};
