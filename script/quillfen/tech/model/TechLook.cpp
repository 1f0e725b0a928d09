#include "script/quillfen/tech/model/TechLook.h"

#include "platform/widget/Image.h"
#include "script/quillfen/tech/model/TechPicture.h"

namespace qf {

void showTechPicture(Image& image, const TechData& tech) {
    // A technology that the sheets do not know keeps the layout's picture.
    if (!tech.Tec_Icon.empty()) image.setImage(techPicture(tech.Tec_Icon));
    image.setGray(tech.level < 1);
}

}  // namespace qf
