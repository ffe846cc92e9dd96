// The window that stands in for the phone's screen, with its OpenGL ES 3 context. The screen is the largest 9:20 area
// that fits in it, with black bars around.
#pragma once

#include "engine/platform/host.h"
#include "host/common/gl_device.h"

struct SDL_Window;

class GameWindow final {
public:
    // Throws when there is no display, or no OpenGL ES 3.
    GameWindow();
    ~GameWindow();

    void SetIcon(std::string_view svg);
    GraphicsDevice& Graphics() { return *graphics; }
    ScreenInfo Screen() const;
    void Present(const GpuTarget& frame);

    // From window coordinates, which count points from the top left, to screen pixels.
    Vec2 PointToScreen(Vec2 point) const;
    // The same from shares (0..1) of the window's width and height.
    Vec2 ShareToScreen(Vec2 share) const;

private:
    // Keeps SDL running for as long as anything made with it lives.
    struct Session {
        Session();
        ~Session();
    };

    Int2 PixelSize() const;
    PixelRect ScreenArea() const;

    Session session;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<GlDevice> graphics;
};
