#include "script/quillfen/world/logic/GalaxyArea_ItemLogic.h"

#include <algorithm>

#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/LeagueWar.h"
#include "script/quillfen/home/Modules.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/Galaxy_LingdiLogic.h"
#include "script/quillfen/world/model/Regions.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"

namespace qf {

namespace {

constexpr int kAllTerritories = 0;
constexpr int kMarkerZOrder = 222;
/// Above the other regions, into which the marker reaches, and below the badges.
constexpr int kHomeRegionZOrder = 1;

Action zoomIn() {
    return act::parallel(act::sequence(act::fadeIn(0.15), act::delay(0.1), act::fadeOut(0.25)),
                         act::scaleBy(0.5, 1.6));
}

/// The bars are opened again so that they lie above it.
void openSandTable(int region) {
    l_command->createModule(modules::Galaxy_Sand2, region);
    l_command->createModule(modules::HomeTop, HomeTopArgs{HomeTopArgs::kWorldViews});
    l_command->createModule(modules::HomeBottom);
}

}  // namespace

void GalaxyArea_ItemLogic::requestMsg() {
    l_msgSender->sendMessage(CG_LEAGUE_MARKINFO, {.getType = kAllTerritories});
}

void GalaxyArea_ItemLogic::addSlot() {
    // The same list answers the map's look-ups of a galaxy, which are sent without waiting for it.
    hear(CG_LEAGUE_MARKINFO, &GalaxyArea_ItemLogic::showTerritories);
}

void GalaxyArea_ItemLogic::updateView() {
    view->Node_bg->setVisible(false);
    const int home = regionOf(l_profile->city->getCityData().galaxyId);
    for (const Button* area : view->all_area()) {
        if (area->tag() != home) continue;
        BaseControl* marker = addPart(*area->parent(), modules::Alliance_Number);
        if (!marker) continue;
        marker->node().setPosition(area->position());
        marker->node().setZOrder(kMarkerZOrder);
        area->parent()->setZOrder(kHomeRegionZOrder);
    }
}

void GalaxyArea_ItemLogic::showTerritories(const LeagueBattleMarkStarInfoBackMessage& message) {
    const auto territories = territoriesInOrder(message.battleForClientList);
    const auto badges = view->all_ProjectNode();
    for (std::size_t i = 0; i < std::min(territories.size(), badges.size()); ++i) {
        badges[i]->logic->updateView(territories[i]);
    }
}

/// One region zooms at a time. Tapping it again starts it over.
void GalaxyArea_ItemLogic::onRegionClick(const Button& button) {
    Node& group = *button.parent();
    if (zoom_ && zoom_->parent() == &group) zoom_->remove();
    if (zoom_) return;

    const int region = button.tag();
    Node& copy = group.addChild(view->all_picture().at(static_cast<std::size_t>(region - 1))->clone());
    zoom_ = &copy;
    copy.setOpacity(0);
    copy.run(act::sequence(zoomIn(), act::call([&copy, region] {
                               copy.remove();
                               openSandTable(region);
                           })));
}

}  // namespace qf
