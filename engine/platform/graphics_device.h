// The GPU as the engine sees it: shaders, buffers, textures, targets and one stateless draw call. Resources are
// freed with their owning pointer and must not outlive the device. Targets, and textures drawn as targets, count
// pixels and UVs from the bottom left; an uploaded texture has its first row at v = 0.
#pragma once

#include "engine/platform/bitmap.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

enum class PixelFormat { RGBA, RED, FOUR_FLOATS }; // floats cannot be filtered or drawn into
enum class TextureFilter { NEAREST, LINEAR, MIPMAPPED };

struct TextureSettings {
    int width = 1;
    int height = 1;
    PixelFormat format = PixelFormat::RGBA;
    TextureFilter filter = TextureFilter::LINEAR;
    bool repeats = false;
};

class GpuShader {
public:
    virtual ~GpuShader() = default;
};

class GpuTexture {
public:
    virtual ~GpuTexture() = default;
    // Replaces an area with tightly packed rows, and renews the mipmaps if there are any.
    virtual void Write(PixelRect area, const void* pixels) = 0;
};

class GpuBuffer {
public:
    virtual ~GpuBuffer() = default;
    // Replaces the contents. Draws already issued keep the old ones, so a buffer can be refilled for every draw.
    virtual void WriteBytes(std::span<const std::byte> bytes) = 0;
    template <class Range>
    void Write(const Range& items) {
        WriteBytes(std::as_bytes(std::span(items)));
    }
};

// Something to draw into, whose colour and depth can then be sampled.
class GpuTarget {
public:
    virtual ~GpuTarget() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual const GpuTexture& Colors() const = 0;
    // Only of a target made with depth. It may be sampled by a draw into this same target that ignores depth.
    virtual const GpuTexture& Depths() const = 0;
};

// A shader value made of floats (float, vector, colour, matrix, or a span of them); the shader declares its type.
// It only points at the value. Names that the shader lacks are ignored.
struct Uniform {
    template <class T>
    requires(std::is_same_v<T, float> || std::is_class_v<T>) Uniform(const char* name, const T& value)
        : name(name), bytes(std::as_bytes(std::span(&value, 1))) {
        static_assert(std::is_trivially_destructible_v<T>, "pass a container as a span");
    }
    template <class T>
    Uniform(const char* name, std::span<T> values) : name(name), bytes(std::as_bytes(values)) {}

    const char* name;
    std::span<const std::byte> bytes;
};

enum class Blend { OPAQUE, PREMULTIPLIED }; // a premultiplied colour with alpha 0 adds light
// BEHIND: only where no depth has been written; HIDDEN: only where something nearer has been.
enum class DepthMode { IGNORE, TEST, TEST_AND_WRITE, BEHIND, HIDDEN };
enum class Cull { NONE, BACK, FRONT }; // front faces run anticlockwise on the screen

// Triangles, and all the state to draw them with. Attribute locations count from 0 through the vertex buffer's
// layout and go on through the instance buffer's. Without buffers, the shader works from gl_VertexID.
struct DrawCall {
    const GpuShader* shader = nullptr;
    const GpuBuffer* vertices = nullptr;
    const GpuBuffer* indices = nullptr;
    int first = 0; // index, or vertex when there are no indices
    int count = 0;
    const GpuBuffer* instances = nullptr;
    int firstInstance = 0;
    int instanceCount = 1;
    std::array<const GpuTexture*, 4> textures = {}; // the samplers texture0 to texture3
    Blend blend = Blend::PREMULTIPLIED;
    DepthMode depth = DepthMode::IGNORE;
    Cull cull = Cull::NONE;
    std::optional<PixelRect> scissor = {};
};

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // One GLSL ES 3.00 text holds both stages, without #version or precision lines: VERTEX is defined for the vertex
    // stage, and VARYING is `out` there and `in` for the fragment stage, FLAT_VARYING the same for what is not
    // interpolated. Every view is orthographic. Throws with the name and the compiler's words.
    virtual std::unique_ptr<GpuShader> CreateShader(std::string_view name, std::string_view source) = 0;
    // For vertices or instances. The layout gives the number of floats (1 to 4) in each attribute, tightly packed.
    virtual std::unique_ptr<GpuBuffer> CreateBuffer(std::vector<int> layout) = 0;
    // For std::uint32_t indices.
    virtual std::unique_ptr<GpuBuffer> CreateIndexBuffer() = 0;
    // Without pixels it starts transparent.
    virtual std::unique_ptr<GpuTexture> CreateTexture(const TextureSettings& settings, const void* pixels) = 0;
    virtual std::unique_ptr<GpuTarget> CreateTarget(const TextureSettings& settings, bool withDepth) = 0;

    virtual void ClearColor(GpuTarget& target, std::array<float, 4> rgba) = 0;
    virtual void ClearDepth(GpuTarget& target) = 0;
    // Uniforms keep their values in a shader from one draw to the next.
    virtual void Draw(GpuTarget& target, const DrawCall& call, std::span<const Uniform> uniforms) = 0;
    // Waits until all that was issued is drawn.
    virtual void Finish() = 0;
    // Closes a frame without waiting for it to be drawn. The device keeps at most a couple of frames in flight, and
    // answers the drawing time, in milliseconds, of the latest frame that it knows to be finished (0 before the first).
    virtual double EndFrame() = 0;
    virtual Bitmap Read(const GpuTarget& target) = 0;

    // Whether the processor does the drawing, so that every triangle counts.
    virtual bool IsSoftware() const = 0;
    // How many draws have been issued since the device was made.
    virtual long DrawCallCount() const = 0;
};
