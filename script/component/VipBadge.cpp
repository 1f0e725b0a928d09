/*
 * Chooses a picture by level and look, and shows the badge only when that file exists.
 */
#include "script/component/VipBadge.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"
#include "platform/widget/Image.h"

namespace qf {

bool showVipBadge(Image& badge, int vipLevel, VipBadge look) {
    const std::string path = look == VipBadge::Tab ? fmt::format("image/panel/vip{}_wenzi_2.png", vipLevel)
                                                   : fmt::format("image/panel/VIP{}_1.png", vipLevel);
    // The order matters: a level below 1 never reaches the file lookup, and without file storage
    // the badge is hidden.
    const bool shown = vipLevel >= 1 && l_files && l_files->exists(path);
    if (shown) badge.setImage(path);
    badge.setVisible(shown);
    return shown;
}

}  // namespace qf
