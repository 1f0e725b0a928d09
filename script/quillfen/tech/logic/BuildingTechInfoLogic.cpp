/*
 * Lays out a lab's technology groups in a three-column grid and shows them open or locked.
 * updateView rebuilds tiles_, sends CG_OPENTECH and locks the tiles; ChangeClockState hears the
 * reply and sets them by position in tiles_.
 */
#include "script/quillfen/tech/logic/BuildingTechInfoLogic.h"

#include "script/component/Grid.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/tech/logic/TechListItemLogic.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Tech.h"

namespace qf {
namespace {

constexpr std::size_t kColumns = 3;
constexpr Size kRow{600, 200};

}  // namespace

void BuildingTechInfoLogic::addSlot() {
    // The groups open as the server says, asked or not.
    hear(CG_OPENTECH, &BuildingTechInfoLogic::ChangeClockState);
}

void BuildingTechInfoLogic::updateView(const BuildingData& building) {
    view->techlist->removeAllChildren();
    view->techlist->setTouchable(true);
    // These pointers refer to views just taken off the list, so they go before new ones are added.
    tiles_.clear();
    // A building without a research kind leaves the grid empty, and the loops over tiles_ then do
    // nothing.
    if (const auto kind = researchKindOf(building.buildingId)) {
        for (TechData& row : subTreeTiles(*kind)) {
            Node& cell = addCentredGridCell(*view->techlist, kColumns, kRow,
                                            l_command->createView(TechListItemControl::kModule));
            tiles_.push_back(&adoptView<TechListItemControl>(cell, std::move(row), moduleName()));
        }
    }
    l_profile->tech->askForTechInfo();
    l_msgSender->sendMessage(CG_OPENTECH);
    for (TechListItemControl* tile : tiles_)
        tile->logic->showOpen(false);
}

void BuildingTechInfoLogic::ChangeClockState(const OpenTechBackMessage& message) {
    // openTiles gets the tile count because the loop below reads one flag for each tile.
    const std::vector<bool> open = openTiles(message.techOpenTypeList, tiles_.size());
    for (std::size_t index = 0; index < tiles_.size(); ++index)
        tiles_[index]->logic->showOpen(open[index]);
}

}  // namespace qf
