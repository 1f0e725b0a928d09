#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/Picture.h"

namespace qf {

struct PictureFile {
    Bitmap bitmap;
    /// Pixels to a design unit: a PNG's resolution over 96 dpi.
    double density = 1;
    /// From a PNG's text chunk "slice": "left bottom right top".
    Insets insets;
};

/// Reads a PNG or a JPEG; nothing when it is neither, or broken.
[[nodiscard]] std::optional<PictureFile> decodePicture(std::string_view bytes);

/// Writes an opaque RGBA bitmap, creating the folders above the file.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qf
