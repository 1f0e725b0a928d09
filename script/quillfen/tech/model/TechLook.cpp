#include "script/quillfen/tech/model/TechLook.h"

#include "platform/widget/Image.h"
#include "script/quillfen/tech/model/TechPicture.h"

namespace qf {

void showTechPicture(Image& image, const TechData& tech) {
    image.setImage(techPicture(tech.Tec_Icon));
    image.setGray(tech.level < 1);
}

}  // namespace qf
