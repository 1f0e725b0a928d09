/*
 * Runs the world screen: it lays out the backdrop and buttons, holds one map at a time and opens
 * the panels behind the buttons. The screen starts on the player's home galaxy, and a galaxy id
 * passed to updateView replaces that map with one centred there. showGalaxy discards the old map
 * and builds another under the name "map", by which onScreenResized finds it again. The list of
 * other battles belongs to the screen, so it stays when the map is replaced.
 */
#include "script/quillfen/world/logic/WorldLogic.h"

#include <fmt/format.h>

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/StringUtil.h"
#include "script/component/Grows.h"
#include "script/component/HomeBars.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/quillfen/bounty/Modules.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/GalaxyAreaLogic.h"
#include "script/quillfen/world/logic/GalaxyWorldLayer.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_World.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

/// How far the map runs under the top bar.
constexpr double kTopOverlap = 15;

}  // namespace

void WorldLogic::setView() {
    const Size screen = l_director->screenSize();
    node().setPosition({0, l_global->HOME_BOTTOM_HEIGHT});
    view->wordbg->setSize(screen);
    // The node itself is raised by the bottom bar's height, so its position is subtracted to
    // centre the backdrop on the screen. With a screen 800 high and a bar of 100, the middle at
    // 400 is 300 within the node.
    view->wordbg->setPosition(screen.center() - node().position());
    // Half the button's size is taken off the corner, because the position is that of its middle;
    // the button then lies wholly inside the area.
    view->export_Copy->setPosition(areaBetweenBars().at(anchors::kTopRight) -
                                   view->export_Copy->size().center());
    // The backdrop covers the whole screen, and the Regions button keeps to the top right corner.
    sizedByScreen(*view->wordbg, {1, 1});
    placedByScreen(*view->wordbg, {0.5, 0.5});
    placedByScreen(*view->export_Copy, {1, 1});

    const CityRecord& city = l_profile->city->getCityData();
    showGalaxy(city.galaxyId, city.posZ);
}

void WorldLogic::addSlot() {
    // Pairs with the false that removeSlot sends, so that listeners can follow whether the world
    // is open.
    l_framework->emit(g_signal_World_Open, true);
}

void WorldLogic::removeSlot() {
    l_framework->emit(g_signal_World_Open, false);
}

void WorldLogic::updateView(const std::optional<int>& galaxyId) {
    // Without an id the present map stays, but the guide is told of the visit either way.
    if (galaxyId) showGalaxy(*galaxyId);
    l_guideModel->trigger(GuideCondition::ENTER_GALAXY);
}

void WorldLogic::showGalaxy(int galaxyId, std::optional<int> z) {
    const auto galaxy = l_profile->world->getGalaxy(galaxyId);
    // Tested before the old map is removed, so that an unknown id leaves the screen as it was.
    if (!galaxy) return;
    // There must be only one child called "map", or a resize could reach the wrong one.
    view->galaxyLayer->removeAllChildren();

    const Size area = areaBetweenBars();
    // The extra height lets the map run on beneath the top bar: an area 600 high gives a map of
    // 615.
    auto map = std::make_unique<GalaxyWorldLayer>(Rect{0, 0, area.width, area.height + kTopOverlap},
                                                  otherBattleInfoList_, *view->homeArrow);
    map->setName("map");
    // It fills the room between the bars, on a window of another shape too.
    map->setGrowth(Growth::wholeScreen());
    map->setCenterGalaxyId(galaxyId, z);
    view->galaxyLayer->addChild(std::move(map));
    view->Text_3->setText(StringUtil::coordinates(galaxy->posX, galaxy->posY));
}

void WorldLogic::onScreenResized() {
    // The cast also yields null when there is no map, as when the home galaxy was unknown, and
    // then nothing needs to follow.
    if (auto* map = dynamic_cast<GalaxyWorldLayer*>(view->galaxyLayer->childByName("map")))
        map->followScreen();
}

void WorldLogic::onFavoriteBtnClick() {
    l_command->createModule(modules::Favorites);
}

void WorldLogic::onBountyClick() {
    l_command->createModule(modules::Bounty_Menu, {.infoType = PointKind::Bounty});
}

void WorldLogic::onButton_3Click() {
    l_command->createModule(modules::Coordinate);
}

void WorldLogic::onExportClick() {
    l_command->createModule(modules::Explore_Menu, {.infoType = PointKind::Exploration});
}

void WorldLogic::onExport_CopyClick() {
    GalaxyAreaLogic::open();
}

void WorldLogic::onPve_battleClick() {
    // Must be read before closeAllPanel, which may close the very panels asked about. The button
    // thus works as a switch: with either panel open it only closes, otherwise it opens the fleet
    // list for the campaign.
    const bool campaignOpen = l_command->getModuleByName(modules::Ship_Expedition) ||
                              l_command->getModuleByName(modules::Pve_Section);
    l_framework->closeAllPanel();
    if (!campaignOpen) {
        l_command->createModule(
            modules::Ship_Expedition,
            {.monstertype = Monstertype::CHAPTERID, .galaxyId = l_profile->city->getCityData().galaxyId});
    }
    // These two go whether the campaign was opened or closed.
    l_command->destoryModule(modules::GalaxyArea);
    l_command->destoryModule(modules::Galaxy_Sand2);
}

}  // namespace qf
