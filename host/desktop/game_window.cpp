/*
 * Opens an SDL window with an OpenGL ES 3 context and shows finished frames in a centred area of
 * phone proportions. That area is worked out afresh from the drawable size at each use, so
 * resizing needs no bookkeeping. Presenting, the reported screen size and the conversion of
 * pointer positions all rest on it and therefore agree.
 */
#include "host/desktop/game_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <fmt/core.h>

namespace {

constexpr int SCREEN_COLUMNS = 9;
constexpr int SCREEN_ROWS = 20;
constexpr int LARGEST_START_HEIGHT = 1280; // points
constexpr int SMALLEST_HEIGHT = 320;       // points
constexpr float DISPLAY_SHARE = 0.92f;     // leaves room for the title bar
constexpr float SCREEN_INCHES = 6;         // the height of the phone that the window stands in for
constexpr int ICON_PIXELS = 128;

// SDL reports failure as null; this turns it into an exception that carries SDL's reason.
template <class T>
T* Require(T* made, std::string_view complaint) {
    if (!made) throw std::runtime_error(fmt::format("{} ({})", complaint, SDL_GetError()));
    return made;
}

// Rounds down: a height of 1280 gives 576.
int WidthFor(int height) {
    return height * SCREEN_COLUMNS / SCREEN_ROWS;
}

int StartHeight() {
    // The preset height remains if SDL cannot tell the display's bounds.
    SDL_Rect usable{.h = LARGEST_START_HEIGHT};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int height = static_cast<int>(static_cast<float>(usable.h) * DISPLAY_SHARE);
    // A multiple of 20 rows makes the 9:20 width exact: 1040 usable points give 956, then 940, and
    // a width of 423.
    return std::clamp(height - height % SCREEN_ROWS, SMALLEST_HEIGHT, LARGEST_START_HEIGHT);
}

SDL_Window* OpenWindow() {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const int height = StartHeight();
    return SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

} // namespace

GameWindow::Session::Session() {
    // Fingers and the mouse are both reported as touches, so neither may imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display ({})", SDL_GetError()));
    // Without a display SDL falls back on an invisible one, where the game would run unseen for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted if it was asked for by the hint.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("there is no display");
    }
}

GameWindow::Session::~Session() {
    SDL_Quit();
}

// Members are built in the order they are declared: SDL, window, context, device. Creating the
// context also makes it current, which the device needs. Destruction runs in reverse.
GameWindow::GameWindow()
    : window(Require(OpenWindow(), "cannot open a window with OpenGL ES 3"), SDL_DestroyWindow),
      context(Require(SDL_GL_CreateContext(window.get()), "OpenGL ES 3 is not available"), SDL_GL_DeleteContext),
      graphics(std::make_unique<GlDevice>()) {
    SDL_SetWindowMinimumSize(window.get(), WidthFor(SMALLEST_HEIGHT), SMALLEST_HEIGHT);
    // Asks for buffer swaps to wait for the display's refresh.
    SDL_GL_SetSwapInterval(1);
}

GameWindow::~GameWindow() = default;

void GameWindow::SetIcon(std::string_view svg) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return;
    if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, ICON_PIXELS, ICON_PIXELS)) {
        SDL_SetWindowIcon(window.get(), icon);
        // SDL keeps its own copy of the icon, so the surface can go.
        SDL_FreeSurface(icon);
    }
    SDL_RWclose(source);
}

ScreenInfo GameWindow::Screen() const {
    const PixelRect area = ScreenArea();
    const Int2 size(area.width, area.height);
    // A screen 1200 pixels high reports 200 dots per inch.
    return {.size = size, .safeArea = {{0, 0}, Vec2(size)}, .dpi = static_cast<float>(size.y) / SCREEN_INCHES};
}

void GameWindow::Present(const GpuTarget& frame) {
    graphics->Present(frame, ScreenArea());
    SDL_GL_SwapWindow(window.get());
}

Vec2 GameWindow::PointToScreen(Vec2 point) const {
    Int2 size;
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    // Going through shares cancels the difference between points and pixels on high-density
    // displays.
    return ShareToScreen(point / Vec2(size));
}

Vec2 GameWindow::ShareToScreen(Vec2 share) const {
    const PixelRect area = ScreenArea();
    // Flips y to count from the bottom. In a 1000 by 1000 window the area starts at x 275, so the
    // middle maps to (225, 500). Points on the side bars fall outside the screen, some with
    // negative coordinates.
    return Vec2(share.x, 1 - share.y) * Vec2(PixelSize()) - Vec2(area.x, area.y);
}

Int2 GameWindow::PixelSize() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    return size;
}

PixelRect GameWindow::ScreenArea() const {
    const Int2 size = PixelSize();
    // A 900 by 1600 window could take a height of 2000 by its width, so 1600 wins, with a width of
    // 720 and bars of 90. The lower limit of 20 keeps both sides above zero when the window has no
    // size.
    const int height = std::max(std::min(size.y, size.x * SCREEN_ROWS / SCREEN_COLUMNS), SCREEN_ROWS);
    const int width = WidthFor(height);
    return {(size.x - width) / 2, (size.y - height) / 2, width, height};
}
