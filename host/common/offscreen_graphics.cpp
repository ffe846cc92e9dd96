/*
 * Starts an OpenGL ES 3 context that has no window or surface, then wraps one device around it for
 * the whole process. The context is made once, on the first request.
 */
#include "host/common/offscreen_graphics.h"

#include "host/common/gl_device.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace {

void StartContext() {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    const bool ready = eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API);
    EGLContext context = ready ? eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes) : nullptr;
    // Both surfaces are absent, so drawing must go to framebuffer objects. A context is current
    // only in the thread that ran this.
    if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context))
        throw std::runtime_error("OpenGL ES 3 is not available for drawing without a window");
}

} // namespace

GraphicsDevice& OffscreenGraphics() {
    // Never destroyed: the driver may already have shut down by the time statics are.
    static GlDevice* const device = (StartContext(), new GlDevice);
    // If starting fails, the static stays unset and the next call tries again.
    return *device;
}
