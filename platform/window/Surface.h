#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"

struct SDL_Window;

namespace qf {

/// The window for a desktop of this many usable pixels, or for an unknown one: upright, in the shape of a
/// usual phone, and wholly on the desktop.
[[nodiscard]] PixelSize uprightWindowSize(std::optional<PixelSize> desktop);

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

    /// Shows the frame. Where the surface keeps the last one, only what differs from it is drawn again.
    /// False, with nothing shown, when nothing differs.
    bool present(const DrawList& frame, const PixelRect& viewport);
    /// Has the next frame drawn whole, as after the window was uncovered.
    void forgetFrame() { damage_.forget(); }
    /// True when what was shown stays in place to be drawn over.
    [[nodiscard]] bool keepsFrame() const { return keepsFrame_; }
    [[nodiscard]] const Damage& damage() const { return damage_; }

private:
    Surface() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Damage damage_;
    PixelRect viewport_;
    bool keepsFrame_ = false;
};

}  // namespace qf
