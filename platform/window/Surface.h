#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace qf {

/// The window for a desktop of this many usable pixels, or for an unknown one: upright, in the shape of a
/// usual phone, and wholly on the desktop.
[[nodiscard]] PixelSize uprightWindowSize(std::optional<PixelSize> desktop);

/// How the display hands back a window's buffers, as far as it offers to say.
class SwapChain {
public:
    /// What a buffer holds when it comes back to be drawn on.
    enum class Keeping {
        /// Anything: each frame is drawn whole.
        Nothing,
        /// The last frame shown, always.
        LastFrame,
        /// The frame it showed some frames ago, as `backBufferAge` says.
        ByAge,
    };

    virtual ~SwapChain() = default;
    [[nodiscard]] virtual Keeping keeping() const = 0;
    /// Where it keeps by age: how many frames ago the back buffer was shown, 1 for the last one, and 0 when
    /// what it holds is unknown.
    [[nodiscard]] virtual int backBufferAge() = 0;
    /// Before anything is drawn: only these regions of the back buffer, in its pixels from the bottom left,
    /// are to be drawn on, so that the display need not fetch the rest.
    virtual void willDraw(std::span<const PixelRect> regions) = 0;
    /// Shows the back buffer, telling the display that only `damage` differs from the frame shown before.
    virtual void swap(std::span<const PixelRect> damage) = 0;
};

/// An SDL window, on screen or off, with its OpenGL ES context and a renderer. One exists at a time.
class Surface {
public:
    enum class Kind { OnScreen, OffScreen };

    /// Without a size, it is upright and fits the desktop. Null, after one line in the log, when there is no
    /// display or no context.
    [[nodiscard]] static std::unique_ptr<Surface> open(Kind kind, const std::string& title,
                                                       std::optional<PixelSize> size);

    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface();

    [[nodiscard]] SDL_Window* window() const { return window_; }
    [[nodiscard]] Renderer& renderer() const { return *renderer_; }
    [[nodiscard]] PixelSize pixelSize() const;

    /// Shows the frame. Where the back buffer still holds a frame shown before, only what differs from that
    /// one is drawn again. False, with nothing shown, when nothing differs from the last frame.
    bool present(const DrawList& frame, const PixelRect& viewport);
    /// Has the next frame drawn whole, as after the window was uncovered.
    void forgetFrame() { damage_.forget(); }
    [[nodiscard]] SwapChain::Keeping keeping() const { return swapChain_->keeping(); }
    [[nodiscard]] const Damage& damage() const { return damage_; }
    /// What the last frame shown drew again, in pixels of the viewport: all of it when drawn whole.
    [[nodiscard]] std::span<const PixelRect> drawnRegions() const { return drawn_; }
    /// In place of the display's own, for a test.
    void useSwapChain(std::unique_ptr<SwapChain> chain) { swapChain_ = std::move(chain); }

private:
    Surface() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<SwapChain> swapChain_;
    Damage damage_;
    PixelRect viewport_;
    std::vector<PixelRect> drawn_;
    std::vector<PixelRect> inWindow_;
};

}  // namespace qf
