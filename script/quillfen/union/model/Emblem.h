#pragma once

#include <string>
#include <string_view>

namespace qf {

/// What stands in for the emblem of a territory that no alliance holds, or of one without an emblem.
inline constexpr const char* kBlankEmblem = "image/union/icon_zanshi.png";

/// The picture of an alliance's emblem. Other players choose `img`, so one that is empty, or is more than a
/// plain piece of a file name, gives the empty path, which shows nothing.
[[nodiscard]] std::string emblemPath(std::string_view img);

/// One of the six emblems that can be chosen: the first where `img` names none of them.
[[nodiscard]] std::string emblemOrFirst(std::string_view img);

}  // namespace qf
