/*
 * Turns the id it is opened with into a map, shows the map's pieces with the missing ones marked,
 * and asks the server to put the map together. updateView records the map and whether every piece
 * is held; the button acts on that record without counting the bag again. A successful answer
 * plays the effect and then closes the screen, while a failed one leaves it open.
 */
#include "script/quillfen/bounty/logic/BountyMap_SynthesisLogic.h"

#include <array>

#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/component/Synthesis.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/network/client2server/World.h"
#include "script/rules/bounty/Pieces.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Item.h"

namespace qf {
namespace {

constexpr Color kMissing = Color::rgb(0xea0000);

// Slots count from 1 and the list from 0, so slot must lie between 1 and kMapPieces; nothing
// checks it here.
int pieceOf(int mapId, int slot) {
    return mapPieces(l_cfg2profile->explore_explore, mapId)[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

// Pieces are tried before map ids, so an id that is both leads to the map that needs it. If
// several rows list the piece, the first in sorted order wins.
std::optional<int> mapOfItem(int itemId) {
    const auto& maps = l_cfg2profile->explore_explore;
    for (const int id : maps.sortedIds()) {
        for (int slot = 1; slot <= kMapPieces; ++slot) {
            if (pieceOf(id, slot) == itemId) return id;
        }
    }
    return maps.hasRow(itemId) ? std::optional{itemId} : std::nullopt;
}

void BountyMap_SynthesisLogic::setView() {
    node().setY(l_global->HOME_BOTTOM_HEIGHT);
    preloadSynthesis();
}

void BountyMap_SynthesisLogic::updateView(const int& itemId) {
    map_ = mapOfItem(itemId);
    // Cleared before the early return, so an unknown id leaves nothing to compose and the button
    // does nothing.
    complete_ = false;
    if (!map_) return;
    complete_ = true;
    const auto& items = l_cfg2profile->item_Item_Use;
    view->Image_46->setImage(
        Profile_Item::getItemIcon(l_cfg2profile->explore_explore.getExploreItemID<int>(*map_)));
    const std::array<Image*, kMapPieces> icons{view->Image_48, view->Image_49, view->Image_50,
                                               view->Image_51};
    // Listed by slot, not by number: Text_34 names the third piece. Sorting this list would put
    // names under the wrong icons.
    const std::array<Text*, kMapPieces> names{view->Text_35, view->Text_36, view->Text_34, view->Text_37};
    for (int slot = 1; slot <= kMapPieces; ++slot) {
        const int piece = pieceOf(*map_, slot);
        const auto index = static_cast<std::size_t>(slot - 1);
        icons[index]->setImage(Profile_Item::getItemIcon(piece));
        names[index]->setText(std::string{items.getItemName(piece)});
        const auto held = l_profile->item->getItemInfoWithId(piece);
        // A record with a count of 0 is missing too. Held counts of 1, 0, 2 and 1 mark only the
        // second slot, and the spare third piece does not make up for it.
        if (held && held->num >= 1) continue;
        names[index]->setColor(kMissing);
        icons[index]->setGray(true);
        complete_ = false;
    }
    view->Map_Name->setText(std::string{items.getItemName(*map_)});
}

void BountyMap_SynthesisLogic::onButton_hcClick() {
    if (!map_) return;
    if (!complete_) {
        // Named, since a chart and a warrant are put together alike.
        const std::string name{l_cfg2profile->item_Item_Use.getItemName(*map_)};
        l_QvTipsLabel->alert(l_lang->getClientText("BountyMap_SynthesisLogic_PROMPT", name), SHOWTYPE::DOWN);
        return;
    }
    ask(CG_MAPCOMPOSE, {.mapItemId = *map_}, &BountyMap_SynthesisLogic::onComposed);
}

// The result code is copied into the callback, which runs after this call has returned and cannot
// rely on the reference to answer.
void BountyMap_SynthesisLogic::onComposed(const CommonResultMsgMessage& answer) {
    if (!answer.succeeded()) return l_QvTipsLabel->alertResult("CG_MAPCOMPOSE_RESULT_", answer.result);
    // The toast waits for the effect, and does not come if the screen closes first.
    playSynthesis(*view->Image_Map, {this, [this, code = answer.result] {
                                         close();
                                         l_QvTipsLabel->alertResult("CG_MAPCOMPOSE_RESULT_", code);
                                     }});
}

}  // namespace qf
