/*
 * Lists the beacons of one region on numbered frames and jumps to the one tapped. The server's
 * answer fills sandTab_, and a timer per entry puts a name plate on the frame of the same index. A
 * tap stores that index in chosen_, from which chosenPlace works out where jump_ should go. On
 * arrival the panel and the area overview are closed before the star's information is shown.
 */
#include "script/quillfen/world/logic/Galaxy_Sand2Logic.h"

#include "platform/scene/Director.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/Number.h"
#include "script/component/Grows.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/GalaxyAreaLogic.h"
#include "script/quillfen/world/logic/GalaxyLayer.h"
#include "script/quillfen/world/logic/Galaxy_NameItemLogic.h"
#include "script/quillfen/world/model/Places.h"

namespace qf {

namespace {

constexpr double kPlateInterval = 0.2;
/// The height that the table's trim was drawn for, with the top of the screen in common.
constexpr double kDesignHeight = 960;
/// In the strip between the top bar and the cards.
constexpr double kButtonsBelowTheBar = 4;
constexpr double kTopTrimOverTheBar = 20;
constexpr double kLowerTrimOverTheBar = 30;
constexpr double kFootOverTheBar = 20;

}  // namespace

// jump_ gets chosenPlace as a callback rather than a fixed place, so whenever it asks, it is told
// the frame tapped last.
Galaxy_Sand2Logic::Galaxy_Sand2Logic()
    : jump_(*this, {.placeToRepeat = std::bind_front(&Galaxy_Sand2Logic::chosenPlace, this),
                    .onArrival = std::bind_front(&Galaxy_Sand2Logic::arrive, this)}) {}

void Galaxy_Sand2Logic::setView() {
    const Size screen = l_director->screenSize();
    const double top = l_global->HOME_TOP_HEIGHT;
    const double bottom = l_global->HOME_BOTTOM_HEIGHT;
    // From the design's frame, whose height is the design's, to this panel's, which ends at the bottom bar.
    const double shift = screen.height - kDesignHeight - bottom;
    // Each place follows a taller or wider window as `perScreen` says: the buttons and the upper trim keep
    // their distance from the top, the lower trim and the foot theirs from the bottom bar.
    const auto place = [shift](Node& node, double x, double y, Vec2 perScreen) {
        node.setPosition({x, y + shift});
        placedByScreen(node, perScreen);
    };
    constexpr Vec2 kLeftFromTop{0, 1};
    constexpr Vec2 kRightFromTop{1, 1};

    const Size button = view->Button_31->size();
    // With a screen 1136 high, a top bar of 80, a bottom bar of 100 and a button 40 high, this is
    // 960 - 80 - 20 - 4 = 856. The shift of 76 then makes it 932, which leaves 4 between the
    // button and the top bar.
    const double buttonY = kDesignHeight - top - button.height / 2 - kButtonsBelowTheBar;
    place(*view->Button_30, button.width / 2, buttonY, kLeftFromTop);
    place(*view->Button_31, screen.width - button.width / 2, buttonY, kRightFromTop);
    place(*view->Node_zuoshang, 0, kDesignHeight - top + kTopTrimOverTheBar, kLeftFromTop);
    place(*view->Node_youshang, screen.width, kDesignHeight - top + kTopTrimOverTheBar, kRightFromTop);
    // Equal to minus the shift that place adds, so the two cancel out and only the trim's own
    // offset is left: the lower trim ends at y = 30, whatever the screen's height.
    const double aboveTheBottomBar = bottom - (screen.height - kDesignHeight);
    place(*view->Node_youxia, screen.width, aboveTheBottomBar + kLowerTrimOverTheBar, {1, 0});
    place(*view->Image_226, view->Image_226->position().x,
          aboveTheBottomBar + kFootOverTheBar + view->Image_226->size().height / 2, {});
}

void Galaxy_Sand2Logic::updateView(const int& region) {
    ask(CG_GET_MARKSTAR_LIST, {.belongGroup = region, .markType = toInt(StarType::Beacon)},
        &Galaxy_Sand2Logic::reFreshUI);
}

// The index of a frame is also the index of its beacon in sandTab_. A beacon whose place can't be
// found takes no frame, so the next one moves up and no gap is left. Once every frame is filled,
// the rest of the list is dropped.
void Galaxy_Sand2Logic::reFreshUI(const GetMarkStarListBackMessage& message) {
    for (const WireMarkStar& beacon : message.markStarList) {
        const std::size_t frame = sandTab_.size();
        if (frame == view->all_xingxi_yekuang().size()) return;
        if (!placeIn(beacon.belongGalaxy, beacon.posZ)) continue;
        sandTab_.push_back(beacon);
        // The first plate comes after 0.2 seconds, the second after 0.4. The timer captures the
        // index and not a reference to the entry, since later push_backs can move the vector's
        // elements.
        after(kPlateInterval * static_cast<double>(frame + 1), [this, frame] { addPlate(frame); });
    }
}

void Galaxy_Sand2Logic::addPlate(std::size_t frame) {
    const WireMarkStar& beacon = sandTab_[frame];
    // The plate expects a star record, so one is made up from the beacon's mark, with no state
    // set.
    const auto star = std::make_shared<StarRecord>(StarRecord{.galaxyId = beacon.belongGalaxy,
                                                              .posZ = beacon.posZ,
                                                              .starType = StarType::Beacon,
                                                              .marks = {.playerMine = beacon}});
    view->all_Image_vacant()[frame]->setVisible(false);
    addView<Galaxy_NameItemControl>(*view->all_xingxi_yekuang()[frame],
                                    {.star = star, .isSand = true, .isDes = true});
}

void Galaxy_Sand2Logic::onFrameClick(const Button& button) {
    // Tag 1 is entry 0. A tag of 0 would wrap round to a huge index, which chosenPlace turns down
    // like that of an empty frame.
    chosen_ = static_cast<std::size_t>(button.tag() - 1);
    if (const auto place = chosenPlace()) jump_.start(*place);
}

std::optional<StarPlace> Galaxy_Sand2Logic::chosenPlace() const {
    if (chosen_ >= sandTab_.size()) return std::nullopt;
    return placeIn(sandTab_[chosen_].belongGalaxy, sandTab_[chosen_].posZ);
}

void Galaxy_Sand2Logic::arrive(const Shared<StarRecord>& star) {
    backToMap();
    GalaxyLayer::showStarInfo(star);
}

void Galaxy_Sand2Logic::backToOverview() {
    close();
    GalaxyAreaLogic::open();
}

void Galaxy_Sand2Logic::backToMap() {
    close();
    l_command->destoryModule(modules::GalaxyArea);
}

}  // namespace qf
