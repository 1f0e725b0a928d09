#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/window/FrameStats.h"
#include "platform/window/Surface.h"
#include "platform/window/WindowInput.h"

namespace qf {

class Engine;

/// The game's window and its main loop. The design screen is letterboxed in a window of another shape, and
/// follows a resize once the window has settled, if asked to.
///
///     const auto window = Window::open("Quillfen");
///     if (!window) return EXIT_FAILURE;
///     Engine engine{...};  // With a screen size made from window->frameSize().
///     window->run(engine);
class Window {
public:
    /// Without a size, it is upright and fits the desktop. Null, after one line in the log, when there is no
    /// display or no OpenGL ES.
    [[nodiscard]] static std::unique_ptr<Window> open(const std::string& title,
                                                      std::optional<PixelSize> size = std::nullopt);

    explicit Window(std::unique_ptr<Surface> surface);

    /// In pixels.
    [[nodiscard]] Size frameSize() const;

    /// While they show, every frame is drawn.
    void showFrameStats() { stats_.emplace(); }

    /// Once a resized window has kept its new size for a moment, gives the screen the design size that
    /// `designFor` has for a frame of that many pixels; the director's hook then lays the game out anew.
    void followShape(std::function<Size(Size frame)> designFor) { designFor_ = std::move(designFor); }

    /// Runs frames, sleeping between them, until the window is closed or the device is told to exit.
    void run(Engine& engine);

    /// Hands out the input, steps the engine, and draws what there is new to see. True if it showed a frame.
    bool runFrame(Engine& engine);

private:
    [[nodiscard]] Letterbox letterbox() const;
    void handle(const SDL_Event& event);
    void followResize();
    bool draw(Engine& engine);

    std::unique_ptr<Surface> surface_;
    WindowInput input_;
    std::optional<FrameStats> stats_;
    std::function<Size(Size)> designFor_;
    /// Frames since the window's size last changed, while a change waits to be followed.
    std::optional<int> framesSinceResize_;
    bool minimised_ = false;
};

}  // namespace qf
