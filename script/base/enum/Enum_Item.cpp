/*
 * Maps reward types to client texts and qualities to image paths, answering values outside the
 * accepted ranges with an empty string.
 */
#include "script/base/enum/Enum_Item.h"

#include <fmt/format.h>

#include "script/base/language/Lang.h"

namespace qf {
namespace {

constexpr int kBestItemQuality = 7;
constexpr int kBestShipQuality = 6;

bool hasName(AwardType type) {
    using enum AwardType;
    // Types 13, 15 and 17 fall through to false, while 14 passes and looks up AWARDNAME_14.
    return (type >= Award1 && type <= Award12) || type == Award14 || type == Award16;
}

}  // namespace

std::string AwardName(AwardType type) {
    return hasName(type) ? l_lang->getClientText(fmt::format("AWARDNAME_{}", toInt(type))) : "";
}

std::string QulityIconPath(int quality) {
    return quality >= 1 && quality <= kBestItemQuality ? fmt::format("image/panel/daoju_di_{}.png", quality)
                                                       : "";
}

std::string QulityShipIconPath(int quality) {
    return quality >= 1 && quality <= kBestShipQuality ? fmt::format("image/panel/kadi_{}.png", quality) : "";
}

}  // namespace qf
