#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/Picture.h"

namespace qf {

/// These read a PNG or a JPEG, and give nothing when it is neither, or broken.
[[nodiscard]] std::optional<PictureHeader> readPictureHeader(std::string_view bytes);
/// Any thread may decode, once one has prepared.
[[nodiscard]] std::optional<Bitmap> decodePicture(std::string_view bytes);
void prepareDecoding();

/// Writes an opaque RGBA bitmap, creating the folders above the file.
[[nodiscard]] bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace qf
