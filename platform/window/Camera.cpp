/*
 * Draws the engine's picture into an off-screen surface and reads the pixels back. The surface is
 * kept between pictures and replaced only when the pixel size changes.
 */
#include "platform/window/Camera.h"

#include "platform/Engine.h"
#include "platform/render/PictureFile.h"
#include "platform/window/Surface.h"

namespace qf {

Camera::Camera(Engine& engine) : engine_(engine) {}

// Defined here, where Surface is a complete type, because unique_ptr must be able to delete it.
Camera::~Camera() = default;

std::optional<Bitmap> Camera::capture(double pixelScale) {
    const Size screen = l_director->screenSize();
    const PixelSize size{static_cast<int>(std::lround(screen.width * pixelScale)),
                         static_cast<int>(std::lround(screen.height * pixelScale))};
    if (surface_ && surface_->pixelSize() != size) surface_.reset();
    if (!surface_) {
        // GL textures belong to a context, so ones made for an earlier context must not be reused
        // in the new one.
        l_assets->dropTextures();
        surface_ = Surface::open(Surface::Kind::OffScreen, {}, size);
    }
    if (!surface_) return std::nullopt;

    surface_->renderer().draw(engine_.render(pixelScale), {0, 0, size.width, size.height});
    return surface_->renderer().readPixels(size);
}

bool Camera::shoot(const std::filesystem::path& file, double pixelScale) {
    const auto bitmap = capture(pixelScale);
    return bitmap && writePng(*bitmap, file);
}

}  // namespace qf
