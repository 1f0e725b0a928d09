#include "script/quillfen/pveBattle/model/ChapterMap.h"

#include <algorithm>
#include <cmath>

namespace qf {
namespace {

/// What the map reaches beyond the area, above and below together.
constexpr double kOverreach = 20;
/// About what a 640 x 960 phone shows.
constexpr double kLargestScale = 0.65;

}  // namespace

MapFit chapterMapFit(double area, double drawn) {
    if (drawn <= 0) return {1, -kOverreach / 2};
    const double filling = (area + kOverreach) / drawn;
    const double scale = std::min(filling, kLargestScale);
    return {scale, std::round((area - drawn * scale) / 2), filling / scale};
}

}  // namespace qf
