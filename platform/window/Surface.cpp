#include "platform/window/Surface.h"

#include <algorithm>

#include <EGL/egl.h>
#include <SDL.h>

#include "platform/core/Log.h"

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it is unloaded, the leak checker can no longer tell the
/// driver's memory from ours.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

/// GCC 12's sanitizer guesses the extent of the driver's thread-local storage from its address. Now and then
/// it guesses wrong, and the leak checker crashes on reading there.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "intercept_tls_get_addr=0";
}
#endif

namespace qf {
namespace {

constexpr int kUsualHeight = 960;
/// Half the design screen: below that, texts of the smallest size are no longer legible.
constexpr PixelSize kSmallestSize{320, 480};

PixelSize sizeForDesktop() {
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return uprightWindowSize(std::nullopt);
    return uprightWindowSize(PixelSize{desktop.w, desktop.h});
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
bool startVideo(Surface::Kind kind) {
    if (kind == Surface::Kind::OffScreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void askForGles2() {
    constexpr int kChannelBits = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
}

/// An off-screen surface is a pixel buffer, which a swap leaves alone. A window's back buffer is kept only
/// when the driver agrees to keep it; else a swap may leave anything there.
bool keepFrames(Surface::Kind kind) {
    if (kind == Surface::Kind::OffScreen) return true;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    return eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
           eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
           behaviour == EGL_BUFFER_PRESERVED;
}

}  // namespace

PixelSize uprightWindowSize(std::optional<PixelSize> desktop) {
    constexpr double kUprightAspect = 0.6;
    /// Leaves room for the title bar and the window's edges.
    constexpr double kShareOfDesktop = 0.92;
    constexpr int kTallestHeight = 1600;
    if (!desktop) return {static_cast<int>(kUsualHeight * kUprightAspect), kUsualHeight};
    const double height =
        std::min({desktop->height * kShareOfDesktop, desktop->width * kShareOfDesktop / kUprightAspect,
                  static_cast<double>(kTallestHeight)});
    return {static_cast<int>(height * kUprightAspect), static_cast<int>(height)};
}

std::unique_ptr<Surface> Surface::open(Kind kind, const std::string& title, std::optional<PixelSize> size) {
    if (!startVideo(kind)) {
        log::error("There is no display to open a window on ({}).", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Surface> surface{new Surface};
    askForGles2();
    const auto [width, height] = size.value_or(sizeForDesktop());
    surface->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (surface->window_) surface->context_ = SDL_GL_CreateContext(surface->window_);
    if (surface->context_) surface->renderer_ = makeGlesRenderer();
    if (!surface->renderer_) {
        log::error("OpenGL ES 2 is not available ({}).",
                   surface->context_ ? "its shaders fail" : SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(surface->window_, std::min(width, kSmallestSize.width),
                             std::min(height, kSmallestSize.height));
    SDL_GL_SetSwapInterval(1);
    surface->keepsFrame_ = keepFrames(kind);
    return surface;
}

Surface::~Surface() {
    renderer_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Surface::present(const DrawList& frame, const PixelRect& viewport) {
    if (viewport.x != viewport_.x || viewport.y != viewport_.y) damage_.forget();
    viewport_ = viewport;
    const auto regions = damage_.compare(frame, {viewport.width, viewport.height});
    if (regions.empty()) return false;
    const bool whole = regions.size() == 1 && regions.front().width == viewport.width &&
                       regions.front().height == viewport.height;
    if (keepsFrame_ && !whole) {
        renderer_->redraw(frame, viewport, regions);
    } else {
        renderer_->draw(frame, viewport);
    }
    SDL_GL_SwapWindow(window_);
    return true;
}

PixelSize Surface::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace qf
