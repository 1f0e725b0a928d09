#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "platform/render/Bitmap.h"

namespace qf {

class Engine;
class Surface;

/// Takes pictures of what an engine shows, with no display. It opens its context for the first one.
class Camera {
public:
    explicit Camera(Engine& engine);
    ~Camera();

    /// Nothing when there is no OpenGL ES.
    [[nodiscard]] std::optional<Bitmap> capture(double pixelScale = 1);
    /// Writes a PNG.
    [[nodiscard]] bool shoot(const std::filesystem::path& file, double pixelScale = 1);

private:
    Engine& engine_;
    std::unique_ptr<Surface> surface_;
};

}  // namespace qf
