#include "script/quillfen/world/logic/Starfield.h"

#include "platform/render/Assets.h"
#include "platform/render/DrawList.h"
#include "script/base/util/Number.h"

namespace qf {
namespace {

struct Depth {
    std::string_view picture;
    double side;
    /// Its share of the map's movement. Once round the world is a whole number of sides, so no seam shows.
    double drift;
};

constexpr std::array kDepths{Depth{"image/world/stars_far.png", 400, 0.05},
                             Depth{"image/world/stars_near.png", 480, 0.15}};

}  // namespace

void Starfield::draw(DrawList& list, const DrawState& state) {
    const Size view = parent()->size();
    for (const auto& [path, side, drift] : kDepths) {
        const Picture& picture = l_assets->picture(path);
        const Vec2 shift = viewCenter_() * drift;
        const Vec2 corner{-floorMod(shift.x, side), -floorMod(shift.y, side)};
        for (int row = 0; corner.y + row * side < view.height; ++row) {
            for (int column = 0; corner.x + column * side < view.width; ++column) {
                list.picture(picture, {corner.x + column * side, corner.y + row * side, side, side},
                             state.toScene, {.color = state.color});
            }
        }
    }
}

}  // namespace qf
