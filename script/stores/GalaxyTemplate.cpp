/*
 * Reads from each galaxy layout where its star nodes stand, and later gives those places as
 * offsets for the world map.
 */
#include "script/stores/GalaxyTemplate.h"

#include <fmt/format.h>

#include "platform/widget/LayoutLoader.h"
#include "script/stores/GalaxyGrid.h"

namespace qf {
namespace {

/// A layout may have one slot more than a galaxy has stars.
constexpr int kLastSlot = MAX_Z + 1;

GalaxyTemplate readTemplate(std::string_view name) {
    const auto root = l_layouts->instantiate(fmt::format("image/{}.csb", name));
    GalaxyTemplate layout{.size = root->size()};
    for (int slot = 1; slot <= kLastSlot; ++slot) {
        // A slot without a node is left out of the map, and offsetOf then gives nothing for it.
        if (const Node* node = root->find(fmt::format("star_{}", slot))) {
            layout.slots[slot] = node->position();
        }
    }
    return layout;
}

}  // namespace

std::optional<Vec2> GalaxyTemplate::offsetOf(int posZ) const {
    const auto slot = slots.find(posZ);
    if (slot == slots.end()) return std::nullopt;
    // In a layout of 400 by 300, a star at (300, 200) lies (100, 50) from the centre, which is
    // drawn as (60, 30).
    return (slot->second - Vec2{size.width / 2, size.height / 2}) * GalaxyLayerScale;
}

GalaxyTemplates readGalaxyTemplates() {
    GalaxyTemplates templates;
    // A layout must be listed here for a galaxy's galaxyTemplet to find it.
    for (const char* name :
         {"NewGalaxyTemplet1", "NewGalaxyTemplet2", "NewGalaxyTemplet3", "NewGalaxyTemplet4",
          "NewGalaxyTemplet5", "GalaxyTemplet_Mine", "GalaxyTemplet_Lingdi"}) {
        templates.emplace(name, readTemplate(name));
    }
    return templates;
}

}  // namespace qf
