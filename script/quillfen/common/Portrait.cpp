/*
 * Sets a role's portrait on an image. An empty or unsuitable file name leaves the image's picture
 * alone.
 */
#include "script/quillfen/common/Portrait.h"

#include "platform/widget/Image.h"
#include "script/base/util/StringUtil.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void showPortrait(Image& image, std::string_view img) {
    if (!img.empty() && StringUtil::isPlainFileName(img)) image.setImage(rolePortraitPath(img));
}

}  // namespace qf
