/*
 * Draws a whole frame and keeps the settings that shape it. DrawFrame times Composer::Compose,
 * which sizes the screen target, compiles queued shaders, draws the texture cameras, collects the
 * canvas, draws the world and finally puts the canvas on top. The setters only write to the shared
 * settings, which the next frame reads, so they need no GPU resources. The composer's targets and
 * shaders last from frame to frame.
 */
#include "engine/render/renderer.h"

#include "engine/app/engine.h"
#include "engine/app/time.h"
#include "engine/core/app_static.h"
#include "engine/core/strings.h"
#include "engine/platform/host.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/render_resources.h"
#include "engine/render/render_view.h"
#include "engine/scene/scene_object.h"

#include <algorithm>

namespace {

constexpr float MIN_BUFFER_SCALE = 0.1f;
constexpr float BUFFER_SCALE_STEPS = 40; // the buffer is made anew at each change, so it changes in steps
constexpr float SMOOTH_SCALE = 2;
constexpr int TALLEST_SMOOTHED = 2000; // pixels; on a finer screen no step can be seen
constexpr double MILLISECONDS = 1000;
constexpr std::uint8_t OPAQUE_ALPHA = 255;

struct Settings {
    float bufferScale = 1;
    bool smoothing = false;
    float outlineWidth = 2;
    std::vector<std::string> shadersToWarmUp;
    FrameStats stats;
};

AppStatic<Settings> settings;

// Rounds to fortieths: 0.73 * 40 = 29.2 becomes 29, giving 0.725. Smoothing needs a rounded scale
// of exactly 1, which 0.99 also reaches (39.6 becomes 40); a 1920x1080 screen is then drawn at
// 3840x2160.
float WorldScale(Int2 screenSize) {
    const float scale = std::round(settings->bufferScale * BUFFER_SCALE_STEPS) / BUFFER_SCALE_STEPS;
    return scale == 1 && settings->smoothing && screenSize.y <= TALLEST_SMOOTHED ? SMOOTH_SCALE : scale;
}

class Composer final {
public:
    GpuTarget& Compose() {
        const Int2 size = Engine::GetHost().GetScreen().size;
        Fit(screen, size);
        // The list is emptied before anything compiles, so a variant that fails is not tried again
        // with every frame.
        for (const std::string& variant : std::exchange(settings->shadersToWarmUp, {}))
            Log::Guard([&] { Compile(variant); });
        const std::vector<Camera*> cameras = Camera::AllEnabled();
        for (Camera* camera : cameras)
            if (camera->HasTexture()) DrawTexture(*camera);
        // The canvases, which may show those textures, are painted before the world: a software renderer makes this
        // thread wait while it catches up before the outline, and that wait then covers their painting.
        RenderView canvas(resources, *screen, nullptr);
        // This only submits; the passes hold it until DrawStages below. Passes are shared between
        // views, and each view clears those it used, so a pass that the world's cameras also used
        // would lose what the canvas had submitted.
        PaintCanvas(canvas);
        DrawWorld(cameras, size);
        canvas.DrawStages();
        return *screen;
    }

    int ShaderCount() const { return resources.ShaderCount(); }

private:
    void Compile(std::string_view variant) {
        // "canvas+BOX+EFFECTS" becomes the name "canvas" and the defines "BOX EFFECTS".
        // RenderResources builds its key from that text, so a pass finds the compiled variant only
        // if it gives the same defines in the same order.
        const std::vector<std::string_view> words = Strings::Split(variant, '+');
        resources.Shader(words.front(), Strings::Join(std::vector<std::string>(words.begin() + 1, words.end()), " "));
    }

    GpuTarget& Fit(std::unique_ptr<GpuTarget>& target, Int2 size) {
        // A screen of zero width or height still gets a target of at least one pixel. When the
        // size changes the old target is destroyed, so references to it must not be kept from one
        // frame to the next.
        size = glm::max(size, 1);
        if (!target || Int2(target->Width(), target->Height()) != size)
            target = device.CreateTarget({.width = size.x, .height = size.y}, true);
        return *target;
    }

    void DrawTexture(Camera& camera) {
        GpuTarget& target = camera.TextureTarget(device);
        device.ClearColor(target, {0, 0, 0, 0});
        DrawCamera(camera, target);
    }

    // A base camera covers the whole screen, so only the topmost can be seen.
    void DrawWorld(const std::vector<Camera*>& cameras, Int2 screenSize) {
        // The search runs backwards, so the last base camera in the list wins. Without one the
        // screen is still cleared, or the previous frame would show through.
        const auto top = std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::IsBase));
        if (top == cameras.rend()) return device.ClearColor(*screen, {0, 0, 0, 1});
        const Camera& base = **top;

        const float scale = WorldScale(screenSize);
        // At scale 1 the world goes straight into the screen target, which saves a buffer and the
        // final copy.
        GpuTarget& target = scale != 1 ? Fit(scaled, Vec2(screenSize) * scale) : *screen;
        device.ClearColor(target, {base.background.r, base.background.g, base.background.b, 1});
        DrawCamera(base, target);
        for (const Ref<Camera>& overlay : base.stack)
            if (overlay && overlay->IsActiveAndEnabled()) DrawCamera(*overlay, target);
        if (scale != 1) Copy(target, *screen, "copy");
    }

    void DrawCamera(const Camera& camera, GpuTarget& target) {
        RenderView view(resources, target, &camera);
        // Two rounds over the list make the front drawables submit after all the others, whatever
        // their order in it.
        for (const bool front : {false, true})
            for (const Ref<Drawable>& drawable : DrawList::Current().All())
                if (drawable->front == front && camera.layers.Contains(drawable->Object().GetLayer()))
                    Log::Guard([&] { drawable->Submit(view); });
        // Every camera starts with fresh depth but keeps the colours, so an overlay is drawn over
        // the base instead of being hidden by its nearer figures. A view without passes has no use
        // for the clear.
        if (!view.IsEmpty()) device.ClearDepth(target);
        view.DrawStages();
        if (camera.postPass) RunPostPass(*camera.postPass, target);
    }

    void RunPostPass(const Camera::PostPass& pass, GpuTarget& target) {
        // A shader cannot reliably read the target it is writing to, so the picture is copied to
        // scratch first and read from there.
        Copy(target, Fit(scratch, {target.Width(), target.Height()}), "copy");
        std::vector<Uniform> uniforms;
        // Bound by reference, so that the c_str() pointers lead into the pass itself and remain
        // valid after the loop.
        for (const auto& [name, value] : pass.numbers) uniforms.emplace_back(name.c_str(), value);
        Copy(*scratch, target, pass.shader, uniforms);
    }

    void Copy(const GpuTarget& from, GpuTarget& to, std::string_view shader, std::span<const Uniform> uniforms = {}) {
        // No drawables are submitted to this view; it only gives access to the shader and to
        // Cover.
        RenderView view(resources, to, nullptr);
        view.Cover(view.Shader(shader), from.Colors(), Blend::OPAQUE, uniforms);
    }

    void PaintCanvas(RenderView& view) {
        for (const bool front : {false, true})
            for (const Ref<Drawable>& drawable : DrawList::Current().All())
                if (drawable->front == front) Log::Guard([&] { drawable->SubmitToScreen(view); });
    }

    GraphicsDevice& device = Engine::GetHost().Graphics();
    RenderResources resources{device};
    std::unique_ptr<GpuTarget> screen;
    std::unique_ptr<GpuTarget> scaled;
    std::unique_ptr<GpuTarget> scratch;
};

AppStatic<Composer> composer;

} // namespace

const GpuTarget& Renderer::DrawFrame() {
    GraphicsDevice& device = Engine::GetHost().Graphics();
    // The device's count keeps running, so the frame's own calls are the difference between two
    // readings.
    const long callsBefore = device.DrawCallCount();
    const double start = Time::Real();
    const GpuTarget& frame = composer->Compose();
    const double issued = Time::Real();
    // EndFrame comes after the second clock reading, so its own time is not counted as time spent
    // issuing.
    const double drawn = device.EndFrame();
    settings->stats = {static_cast<int>(device.DrawCallCount() - callsBefore), (issued - start) * MILLISECONDS, drawn,
                       composer->ShaderCount()};
    return frame;
}

Bitmap Renderer::Capture() {
    Bitmap picture = Engine::GetHost().Graphics().Read(DrawFrame());
    // A screen shows no alpha, whatever blending has left there.
    for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4) picture.pixels[alpha] = OPAQUE_ALPHA;
    return picture;
}

// The clamped value is stored unrounded, so GetBufferScale can return 0.73 while the world is
// drawn at 0.725.
void Renderer::SetBufferScale(float scale) {
    settings->bufferScale = std::clamp(scale, MIN_BUFFER_SCALE, 1.f);
}

float Renderer::GetBufferScale() {
    return settings->bufferScale;
}

void Renderer::SetSmoothing(bool smoothing) {
    settings->smoothing = smoothing;
}

void Renderer::SetOutlineWidth(float width) {
    settings->outlineWidth = width;
}

float Renderer::GetOutlineWidth() {
    return settings->outlineWidth;
}

// Requests add up until the next frame. Repeats do no harm, since a variant already compiled is
// simply looked up.
void Renderer::WarmUp(std::span<const std::string> shaders) {
    settings->shadersToWarmUp.insert(settings->shadersToWarmUp.end(), shaders.begin(), shaders.end());
}

FrameStats Renderer::GetFrameStats() {
    return settings->stats;
}
