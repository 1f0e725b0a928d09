#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/render/Bitmap.h"
#include "script/settings/PackageDefine.h"

namespace qf {

struct LaunchOptions {
    PackageDefine settings;
    std::filesystem::path dataFolder;
    std::optional<PixelSize> windowSize;
};

/// What to start with; or, when the help, the version or a mistake has been printed, the exit code.
[[nodiscard]] std::variant<LaunchOptions, int> parseCommandLine(int argc, const char* const* argv);

/// Reads "WIDTHxHEIGHT". Nothing for any other text, or for a size that no window can have.
[[nodiscard]] std::optional<PixelSize> parsePixelSize(std::string_view text);

}  // namespace qf
