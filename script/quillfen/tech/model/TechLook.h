#pragma once

#include "script/stores/TechData.h"

namespace qf {

class Image;

/// The technology's picture, grey until it is researched.
void showTechPicture(Image& image, const TechData& tech);

}  // namespace qf
