#include "platform/window/Window.h"

#include <thread>

#include <SDL.h>
#include <malloc.h>

#include "platform/Engine.h"
#include "platform/device/Device.h"

namespace qf {

std::unique_ptr<Window> Window::open(const std::string& title, std::optional<PixelSize> size) {
    // Left to adapt, the allocator would keep the memory of decoded pictures long after they are freed.
    constexpr int kLargeBlockBytes = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);

    auto surface = Surface::open(Surface::Kind::OnScreen, title, size);
    return surface ? std::make_unique<Window>(std::move(surface)) : nullptr;
}

Window::Window(std::unique_ptr<Surface> surface) : surface_(std::move(surface)), input_(surface_->window()) {}

Size Window::frameSize() const {
    const auto [width, height] = surface_->pixelSize();
    return {static_cast<double>(width), static_cast<double>(height)};
}

Letterbox Window::letterbox() const {
    return {l_director->screenSize(), surface_->pixelSize()};
}

void Window::run(Engine& engine) {
    // A screen that opens with large pictures would otherwise stand still while they are decoded.
    l_assets->decodeInBackground();
    using Time = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(Engine::kFrameSeconds));
    for (Time::time_point due = Time::now(); !l_device->exitRequested();) {
        runFrame(engine);
        // A late frame is not made up for.
        due = std::max(due + period, Time::now());
        std::this_thread::sleep_until(due);
    }
}

bool Window::runFrame(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        engine.guard([&] { handle(event); });
    }
    engine.guard([this] { input_.sendMoves(); });
    engine.guard([this] { followResize(); });
    engine.step();
    input_.followFocus(letterbox());

    if (minimised_ || !(l_director->needsRender() || stats_)) return false;
    return draw(engine);
}

void Window::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) return l_device->exit();
    if (event.type != SDL_WINDOWEVENT) return input_.handle(event, letterbox());

    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; return l_director->input().cancelAll();
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: minimised_ = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED: surface_->forgetFrame(); return l_director->invalidate();
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            framesSinceResize_ = 0;
            surface_->forgetFrame();
            return l_director->invalidate();
        default: return;
    }
}

/// A window dragged by its edge changes size every frame; the game is laid out again only when it rests.
void Window::followResize() {
    constexpr int kSettleFrames = 15;
    if (!framesSinceResize_ || ++*framesSinceResize_ < kSettleFrames) return;
    framesSinceResize_.reset();
    if (designFor_) l_director->resizeScreen(designFor_(frameSize()));
}

bool Window::draw(Engine& engine) {
    const Letterbox box = letterbox();
    DrawList& list = engine.render(box.scale());
    if (stats_) stats_->addTo(list);
    return surface_->present(list, box.viewport());
}

}  // namespace qf
