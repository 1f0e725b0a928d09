/*
 * Changes the picture only if rolePortraitPath returns a path for the given name.
 */
#include "script/component/Portrait.h"

#include "platform/widget/Image.h"
#include "script/stores/Profile_Role.h"

namespace qf {

void showPortrait(Image& image, std::string_view img) {
    if (const auto path = rolePortraitPath(img)) image.setImage(*path);
}

}  // namespace qf
