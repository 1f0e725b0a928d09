#include "script/quillfen/common/Portrait.h"

#include "platform/widget/Image.h"
#include "script/base/util/StringUtil.h"
#include "script/mvc/instance/model/profile/Profile_Role.h"

namespace qf {

void showPortrait(Image& image, std::string_view img) {
    if (!img.empty() && StringUtil::isPlainFileName(img)) image.setImage(rolePortraitPath(img));
}

}  // namespace qf
