#include "script/quillfen/world/logic/FavoritesLogic.h"

#include <algorithm>

#include "script/base/language/Lang.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/Favorites_ItemLogic.h"
#include "script/quillfen/world/model/Places.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {

namespace {

/// The first tab, and the `docType` that asks for every bookmark.
constexpr int kAllTypes = 0;

/// A bookmark shows a star and no more: even the player's own planet gets a panel.
Module<Shared<StarRecord>> panelFor(const StarRecord& star) {
    if (star.starType == StarType::Monster) return modules::MonsterInfo;
    return star.starType == StarType::Mine ? modules::MineInfo : modules::PlanetInfo;
}

void openPanel(const Shared<StarRecord>& star) {
    l_command->createModule(panelFor(*star), star);
    // As from the map: the galaxy's list of stars leaves out what only this star's answer tells, its level.
    l_msgSender->sendMessage(CG_GETSTARINFO, {.starId = star->starId});
    // The new panel stays, because it is still popping in.
    l_framework->closeAllPanel();
}

}  // namespace

FavoritesLogic::FavoritesLogic() : jump_(*this, {.onArrival = openPanel}) {}

void FavoritesLogic::setView() {
    tabs_.bind({view->button_resource, view->button_queue, view->button_ship, view->button_other},
               {this, &FavoritesLogic::rebuildRows});
    tabs_.select(kAllTypes);
}

void FavoritesLogic::requestMsg() {
    ask(CG_GETFAVOURITEDOCS, {.docType = kAllTypes}, &FavoritesLogic::onList);
}

void FavoritesLogic::addSlot() {
    // A bookmark added on the map comes as a push too, so every change is heard whoever made it.
    l_framework->addSlot2Signal(this, GC_UPFAVOURITEDOC, &FavoritesLogic::onChange);
}

void FavoritesLogic::onList(const GetFavouriteDocsBackMessage& message) {
    bookmarks_ = message.docsList;
    rebuildRows();
}

void FavoritesLogic::onChange(const UpFavouriteDocMessage& change) {
    if (!bookmarks_) return;
    // Any other `updateType` is a removal.
    if (change.updateType == toInt(FavouriteChange::Added)) {
        addRow(bookmarks_->emplace_back(change));
        return showHintIfEmpty();
    }
    const auto removed = std::ranges::find(*bookmarks_, change.starId, &WireFavouriteDoc::starId);
    if (removed != bookmarks_->end()) bookmarks_->erase(removed);
    if (isOnTab(change)) rebuildRows();
}

bool FavoritesLogic::isOnTab(const WireFavouriteDoc& bookmark) const {
    return tabs_.selected() == kAllTypes || tabs_.selected() == bookmark.docType;
}

void FavoritesLogic::rebuildRows() {
    if (!bookmarks_) return;
    view->listView_bag->removeAllChildren();
    for (const WireFavouriteDoc& bookmark : *bookmarks_) {
        addRow(bookmark);
    }
    showHintIfEmpty();
}

/// The list acts for its rows, since a change notice may rebuild them while an answer is awaited.
void FavoritesLogic::addRow(const WireFavouriteDoc& bookmark) {
    const auto place = placeIn(bookmark.galaxyId, bookmark.posZ);
    if (!place || !isOnTab(bookmark)) return;
    addView<Favorites_ItemControl>(*view->listView_bag,
                                   {.name = bookmark.docName,
                                    .place = *place,
                                    .onGo = {this, [this, place] { jump_.start(*place); }},
                                    .onDelete = {this, [this, bookmark] { askToDelete(bookmark); }}});
}

void FavoritesLogic::showHintIfEmpty() {
    view->hint_empty->setVisible(view->listView_bag->itemCount() == 0);
}

void FavoritesLogic::askToDelete(const WireFavouriteDoc& bookmark) {
    const auto galaxy = l_profile->world->getGalaxy(bookmark.galaxyId);
    confirm(this, l_lang->getClientText("FAVOURITEDOC_DELETE", galaxy->GalaxyName2),
            [starId = bookmark.starId] { l_msgSender->sendMessage(CG_DELFAVOURITEDOC, {.starId = starId}); });
}

}  // namespace qf
