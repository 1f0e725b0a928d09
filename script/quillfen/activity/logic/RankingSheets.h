#pragma once

#include <array>

#include "script/quillfen/activity/control/PacksFit_itemControl.h"
#include "script/quillfen/activity/model/Rankings.h"

namespace qf {

/// The six reward slots `node_1` to `node_6` of a view.
template <class View>
[[nodiscard]] std::array<Packsios_itemControl*, rankings::kSlots> rewardSlotsOf(const View& view) {
    return {view.node_1, view.node_2, view.node_3, view.node_4, view.node_5, view.node_6};
}

/// The bands of a ranking's sheet, in the order its list shows them.
[[nodiscard]] rankings::Bands readBands(rankings::Ranking ranking);

/// Shows the band's rewards in the six slots, and hides the slots that hold none; without a band, all six.
void showBandRewards(rankings::Ranking ranking, const rankings::Band* band,
                     const std::array<Packsios_itemControl*, rankings::kSlots>& slots);

/// Adds a row for each band to the list, with its medal or badge and its rewards.
void listBands(rankings::Ranking ranking, const rankings::Bands& bands, Node& list);

}  // namespace qf
