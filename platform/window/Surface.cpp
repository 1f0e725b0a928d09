#include "platform/window/Surface.h"

#include <algorithm>
#include <string_view>

#include <EGL/egl.h>
#include <EGL/eglext.h>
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

/// Buffers that either always hold the last frame or never hold anything of use, and say nothing more.
class PlainBuffers final : public SwapChain {
public:
    PlainBuffers(SDL_Window* window, Keeping keeping) : window_(window), keeping_(keeping) {}
    [[nodiscard]] Keeping keeping() const override { return keeping_; }
    [[nodiscard]] int backBufferAge() override { return keeping_ == Keeping::LastFrame ? 1 : 0; }
    void willDraw(std::span<const PixelRect> /*regions*/) override {}
    void swap(std::span<const PixelRect> /*damage*/) override { SDL_GL_SwapWindow(window_); }

private:
    SDL_Window* window_;
    Keeping keeping_;
};

bool offers(EGLDisplay display, std::string_view extension) {
    const char* all = eglQueryString(display, EGL_EXTENSIONS);
    for (std::string_view rest = all ? all : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == extension) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

/// A window's buffers, as the display's EGL offers them. On the tiled graphics chips of phones, a buffer
/// that must be kept is fetched into the tiles whole before every frame, so the age of the back buffer is
/// preferred where the display tells it; a kept buffer comes next, and a frame drawn whole where neither.
class EglBuffers final : public SwapChain {
public:
    EglBuffers(SDL_Window* window, EGLDisplay display, EGLSurface surface)
        : window_(window), display_(display), surface_(surface) {
        if (offers(display, "EGL_KHR_swap_buffers_with_damage")) {
            swapWithDamage_ = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageKHR"));
        } else if (offers(display, "EGL_EXT_swap_buffers_with_damage")) {
            swapWithDamage_ = reinterpret_cast<PFNEGLSWAPBUFFERSWITHDAMAGEEXTPROC>(
                eglGetProcAddress("eglSwapBuffersWithDamageEXT"));
        }
        // Partial updates report ages too, and tell the driver what it need not fetch.
        if (offers(display, "EGL_KHR_partial_update")) {
            setDamageRegion_ =
                reinterpret_cast<PFNEGLSETDAMAGEREGIONKHRPROC>(eglGetProcAddress("eglSetDamageRegionKHR"));
        }
        if (setDamageRegion_ || offers(display, "EGL_EXT_buffer_age")) {
            keeping_ = Keeping::ByAge;
        } else if (keepsBuffer()) {
            keeping_ = Keeping::LastFrame;
        }
        log::info("Frames are drawn {}{}{}.",
                  keeping_ == Keeping::ByAge       ? "over the back buffer by its age"
                  : keeping_ == Keeping::LastFrame ? "over the kept back buffer"
                                                   : "whole",
                  setDamageRegion_ ? ", within the regions set beforehand" : "",
                  swapWithDamage_ ? ", and swapped with their damage" : "");
    }

    [[nodiscard]] Keeping keeping() const override { return keeping_; }

    [[nodiscard]] int backBufferAge() override {
        EGLint age = 0;
        if (eglQuerySurface(display_, surface_, EGL_BUFFER_AGE_EXT, &age) != EGL_TRUE) return 0;
        return age;
    }

    void willDraw(std::span<const PixelRect> regions) override {
        if (!setDamageRegion_ || regions.empty()) return;
        rectsOf(regions);
        setDamageRegion_(display_, surface_, rects_.data(), static_cast<EGLint>(regions.size()));
    }

    void swap(std::span<const PixelRect> damage) override {
        if (!swapWithDamage_) return SDL_GL_SwapWindow(window_);
        rectsOf(damage);
        swapWithDamage_(display_, surface_, rects_.data(), static_cast<EGLint>(damage.size()));
    }

private:
    bool keepsBuffer() {
        EGLint behaviour = EGL_BUFFER_DESTROYED;
        return eglSurfaceAttrib(display_, surface_, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) == EGL_TRUE &&
               eglQuerySurface(display_, surface_, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
               behaviour == EGL_BUFFER_PRESERVED;
    }

    void rectsOf(std::span<const PixelRect> regions) {
        rects_.clear();
        for (const PixelRect& region : regions) {
            rects_.insert(rects_.end(), {region.x, region.y, region.width, region.height});
        }
    }

    SDL_Window* window_;
    EGLDisplay display_;
    EGLSurface surface_;
    Keeping keeping_ = Keeping::Nothing;
    PFNEGLSWAPBUFFERSWITHDAMAGEKHRPROC swapWithDamage_ = nullptr;
    PFNEGLSETDAMAGEREGIONKHRPROC setDamageRegion_ = nullptr;
    std::vector<EGLint> rects_;
};

/// The window's context is always made through EGL (the hint in `startVideo`), on X11 as on Wayland.
std::unique_ptr<SwapChain> swapChainOf(Surface::Kind kind, SDL_Window* window) {
    // An off-screen surface is a pixel buffer, which a swap leaves alone.
    if (kind == Surface::Kind::OffScreen) {
        return std::make_unique<PlainBuffers>(window, SwapChain::Keeping::LastFrame);
    }
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) {
        return std::make_unique<PlainBuffers>(window, SwapChain::Keeping::Nothing);
    }
    return std::make_unique<EglBuffers>(window, display, surface);
}

/// The regions in the window's pixels.
void moveInto(std::span<const PixelRect> regions, const PixelRect& viewport, std::vector<PixelRect>& moved) {
    moved.clear();
    for (const PixelRect& region : regions) {
        moved.push_back({region.x + viewport.x, region.y + viewport.y, region.width, region.height});
    }
}

bool coversAll(std::span<const PixelRect> regions, const PixelRect& viewport) {
    return regions.size() == 1 && regions.front().x == 0 && regions.front().y == 0 &&
           regions.front().width == viewport.width && regions.front().height == viewport.height;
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
    surface->swapChain_ = swapChainOf(kind, surface->window_);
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
    const auto changed = damage_.compare(frame, {viewport.width, viewport.height});
    if (changed.empty()) return false;
    std::span<const PixelRect> regions = damage_.regionsSince(0);
    switch (swapChain_->keeping()) {
        case SwapChain::Keeping::Nothing: break;
        case SwapChain::Keeping::LastFrame: regions = changed; break;
        case SwapChain::Keeping::ByAge: regions = damage_.regionsSince(swapChain_->backBufferAge()); break;
    }
    drawn_.assign(regions.begin(), regions.end());
    // Drawn whole, the letterbox's bars are cleared too.
    if (coversAll(drawn_, viewport)) {
        swapChain_->willDraw({});
        renderer_->draw(frame, viewport);
    } else {
        moveInto(drawn_, viewport, inWindow_);
        swapChain_->willDraw(inWindow_);
        renderer_->redraw(frame, viewport, drawn_);
    }
    if (coversAll(changed, viewport)) {
        swapChain_->swap({});
    } else {
        moveInto(changed, viewport, inWindow_);
        swapChain_->swap(inWindow_);
    }
    return true;
}

PixelSize Surface::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

}  // namespace qf
