#include "host/common/gl_device.h"

#include "host/common/gl_resources.h"

#include <algorithm>
#include <chrono>
#include <string_view>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr int VERTICES_PER_FLUSH = 15'000;
constexpr std::size_t FRAMES_IN_FLIGHT = 2;
constexpr double NANOSECONDS_PER_MILLISECOND = 1e6;
// From the disjoint timer query extension, which adds a target to the core query calls.
constexpr GLenum TIME_ELAPSED = 0x88BF;
constexpr GLenum GPU_DISJOINT = 0x8FBB;

// A software renderer allocates and frees megabytes every frame; handing them back to the system each time can
// double the frame's cost.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 512 * MEGABYTE);
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
#endif
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name && std::string_view(name).starts_with("llvmpipe");
}

bool HasExtension(std::string_view wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint index = 0; index < count; ++index) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        if (name && wanted == name) return true;
    }
    return false;
}

double NowMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyState(const DrawCall& call) {
    Switch(GL_BLEND, call.blend == Blend::PREMULTIPLIED);
    Switch(GL_DEPTH_TEST, call.depth != DepthMode::IGNORE);
    glDepthMask(call.depth == DepthMode::TEST_AND_WRITE);
    glDepthRangef(call.depth == DepthMode::BEHIND ? 1 : 0, 1);
    glDepthFunc(call.depth == DepthMode::HIDDEN ? GL_GREATER : GL_LEQUAL);
    Switch(GL_CULL_FACE, call.cull != Cull::NONE);
    glCullFace(call.cull == Cull::FRONT ? GL_FRONT : GL_BACK);
    Switch(GL_SCISSOR_TEST, call.scissor.has_value());
    if (const auto& area = call.scissor)
        glScissor(area->x, area->y, std::max(area->width, 0), std::max(area->height, 0));
}

bool IsDrawnInto(const GpuTexture* texture) {
    return texture && static_cast<const GlTexture*>(texture)->drawnInto;
}

void FlipRows(Bitmap& picture) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{picture.width} * BYTES_PER_PIXEL;
    for (int row = 0; row < picture.height / 2; ++row) {
        const auto upper = picture.pixels.begin() + row * rowBytes;
        std::swap_ranges(upper, upper + rowBytes, picture.pixels.end() - (row + 1) * rowBytes);
    }
}

} // namespace

GlDevice::GlDevice() : isSoftware(IsSoftwareRenderer()), hasTimer(HasExtension("GL_EXT_disjoint_timer_query")) {
    KeepFreedMemory();
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlDevice::~GlDevice() {
    if (frameOpen) inFlight.push_back(current);
    for (const FrameMark& frame : inFlight) {
        if (frame.query) spareQueries.push_back(frame.query);
        if (frame.fence) glDeleteSync(static_cast<GLsync>(frame.fence));
    }
    if (!spareQueries.empty()) glDeleteQueries(static_cast<GLsizei>(spareQueries.size()), spareQueries.data());
    glDeleteVertexArrays(1, &vertexArray);
}

void GlDevice::Present(const GpuTarget& frame, PixelRect area) {
    static_cast<const GlTarget&>(frame).BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    const bool sameSize = area.width == frame.Width() && area.height == frame.Height();
    glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), area.x, area.y, area.x + area.width, area.y + area.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
}

std::unique_ptr<GpuShader> GlDevice::CreateShader(std::string_view name, std::string_view source) {
    return std::make_unique<GlShader>(name, source);
}

std::unique_ptr<GpuBuffer> GlDevice::CreateBuffer(std::vector<int> layout) {
    return std::make_unique<GlBuffer>(GL_ARRAY_BUFFER, std::move(layout));
}

std::unique_ptr<GpuBuffer> GlDevice::CreateIndexBuffer() {
    return std::make_unique<GlBuffer>(GL_ELEMENT_ARRAY_BUFFER, std::vector<int>());
}

std::unique_ptr<GpuTexture> GlDevice::CreateTexture(const TextureSettings& settings, const void* pixels) {
    auto texture = std::make_unique<GlTexture>(settings, GlStorage(settings.format));
    std::vector<std::byte> transparent;
    const std::size_t channelBytes = settings.format == PixelFormat::FOUR_FLOATS ? sizeof(float) : 1;
    if (!pixels) transparent.resize(channelBytes * BYTES_PER_PIXEL * settings.width * settings.height);
    texture->Write({0, 0, settings.width, settings.height}, pixels ? pixels : transparent.data());
    // Now, and not as a draw first samples them: a software renderer that renews mipmaps in the midst of a frame's
    // drawing was seen to finish all queued work, from then on, at the first draw from that texture in a frame.
    texture->RenewMipmaps();
    return texture;
}

std::unique_ptr<GpuTarget> GlDevice::CreateTarget(const TextureSettings& settings, bool withDepth) {
    return std::make_unique<GlTarget>(settings, withDepth);
}

void GlDevice::ClearColor(GpuTarget& target, std::array<float, 4> rgba) {
    if (!frameOpen) BeginFrame();
    static_cast<GlTarget&>(target).BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepth(GpuTarget& target) {
    if (!frameOpen) BeginFrame();
    static_cast<GlTarget&>(target).BindForDrawing();
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlDevice::Draw(GpuTarget& target, const DrawCall& call, std::span<const Uniform> uniforms) {
    if (call.count <= 0 || call.instanceCount <= 0) return;
    if (!frameOpen) BeginFrame();
    for (int unit = 0; unit < std::ssize(call.textures); ++unit)
        if (call.textures[unit]) static_cast<const GlTexture*>(call.textures[unit])->Bind(unit);
    static_cast<GlTarget&>(target).BindForDrawing(call.textures);
    static_cast<const GlShader*>(call.shader)->Use(uniforms);
    ApplyState(call);
    BindAttributes(call);
    if (call.indices) {
        static_cast<const GlBuffer*>(call.indices)->Bind();
        const auto* offset = reinterpret_cast<const void*>(call.first * sizeof(std::uint32_t));
        glDrawElementsInstanced(GL_TRIANGLES, call.count, GL_UNSIGNED_INT, offset, call.instanceCount);
    } else {
        glDrawArraysInstanced(GL_TRIANGLES, call.first, call.count, call.instanceCount);
    }
    ++drawCalls;
    if (isSoftware) ShareWork(call.count * call.instanceCount, std::ranges::any_of(call.textures, IsDrawnInto));
}

// A software renderer transforms triangles on this thread, and its other threads fill them only after a flush. With
// one now and then, both work at the same time. A draw that reads another target is filled only after everything that
// drew there, which a full-screen pass such as the outline makes long, so it goes at once: the others fill it while
// this thread issues what follows.
void GlDevice::ShareWork(int vertices, bool readsTarget) {
    unflushedVertices += vertices;
    if (unflushedVertices < VERTICES_PER_FLUSH && !readsTarget) return;
    glFlush();
    unflushedVertices = 0;
}

void GlDevice::BindAttributes(const DrawCall& call) {
    GLuint used = 0;
    if (call.vertices) used = static_cast<const GlBuffer*>(call.vertices)->BindAttributes(used, 0, false);
    if (call.instances)
        used = static_cast<const GlBuffer*>(call.instances)->BindAttributes(used, call.firstInstance, true);
    for (GLuint location = used; location < enabledAttributes; ++location) glDisableVertexAttribArray(location);
    enabledAttributes = used;
}

void GlDevice::Finish() {
    glFinish();
    unflushedVertices = 0;
    while (!inFlight.empty()) Collect(true);
}

// A frame is timed on the GPU where the driver can, and otherwise from its first command until its fence is seen
// passed, which may be a little late. Waiting is left to the rare frame that would run too far ahead.
void GlDevice::BeginFrame() {
    frameOpen = true;
    while (!inFlight.empty() && Collect(false)) {
    }
    current = {.started = NowMilliseconds()};
    if (!hasTimer) return;
    if (spareQueries.empty()) glGenQueries(1, &spareQueries.emplace_back());
    current.query = spareQueries.back();
    spareQueries.pop_back();
    glBeginQuery(TIME_ELAPSED, current.query);
}

double GlDevice::EndFrame() {
    if (std::exchange(frameOpen, false)) {
        if (hasTimer)
            glEndQuery(TIME_ELAPSED);
        else
            current.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        unflushedVertices = 0;
        inFlight.push_back(current);
    }
    while (!inFlight.empty() && Collect(inFlight.size() > FRAMES_IN_FLIGHT)) {
    }
    return lastFrameMilliseconds;
}

bool GlDevice::Collect(bool wait) {
    const FrameMark oldest = inFlight.front();
    if (oldest.query) {
        GLuint available = 0;
        glGetQueryObjectuiv(oldest.query, GL_QUERY_RESULT_AVAILABLE, &available);
        if (!available && !wait) return false;
        GLuint nanoseconds = 0;
        glGetQueryObjectuiv(oldest.query, GL_QUERY_RESULT, &nanoseconds);
        GLint disjoint = 0;
        glGetIntegerv(GPU_DISJOINT, &disjoint);
        // A change of clock or power state spoils the count; the last good one stands.
        if (!disjoint) lastFrameMilliseconds = nanoseconds / NANOSECONDS_PER_MILLISECOND;
        spareQueries.push_back(oldest.query);
    } else {
        const auto fence = static_cast<GLsync>(oldest.fence);
        const GLenum status = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, wait ? GL_TIMEOUT_IGNORED : 0);
        if (status == GL_TIMEOUT_EXPIRED) return false;
        lastFrameMilliseconds = NowMilliseconds() - oldest.started;
        glDeleteSync(fence);
    }
    inFlight.erase(inFlight.begin());
    return true;
}

Bitmap GlDevice::Read(const GpuTarget& target) {
    Bitmap picture{target.Width(), target.Height(), {}};
    picture.pixels.resize(std::size_t{BYTES_PER_PIXEL} * picture.width * picture.height);
    static_cast<const GlTarget&>(target).BindForReading();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    FlipRows(picture);
    return picture;
}
