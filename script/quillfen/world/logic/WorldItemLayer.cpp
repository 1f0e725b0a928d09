/*
 * Builds and switches the two looks of one galaxy's tile. setWorldPosition2 binds the tile and
 * adds the far picture and the name; showDetail swaps the picture for a star layer, which is made
 * on the first near look and then only hidden and shown. Star records are requested separately and
 * passed on to that layer. A galaxy_ that stays null marks an empty tile, and showDetail then does
 * nothing.
 */
#include "script/quillfen/world/logic/WorldItemLayer.h"

#include <fmt/format.h>

#include "platform/scene/Director.h"
#include "platform/widget/Image.h"
#include "platform/widget/Text.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/Theme.h"
#include "script/quillfen/world/logic/NewGalaxyLayer.h"
#include "script/quillfen/world/model/MapGeometry.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

constexpr double kPictureWidth = 1200;
constexpr double kLabelSize = 20;
constexpr double kLabelOutline = 2;
constexpr Vec2 kLabelOffset{0, -60};
constexpr double kFarLabelScale = 3;

constexpr int kPictureZOrder = 1;
constexpr int kLabelZOrder = 3;

}  // namespace

// Meant to be called once, before showDetail: a second call would add another picture and name on
// top of the first, as nothing is removed here.
void WorldItemLayer::setWorldPosition2(GalaxyXY cell) {
    galaxyId_ = galaxyIdAt(foldCell(cell));
    setName(fmt::format("galaxy_{}", galaxyId_));
    setCullBounds(Rect::fromEdges(-kColumnPitch, -kColumnPitch, kColumnPitch, kColumnPitch));
    const auto galaxy = l_profile->world->getGalaxy(galaxyId_);
    // The id, name and cull bounds are set by now, so even an empty tile can be told apart, but
    // galaxy_ and the child pointers stay null.
    if (!galaxy || galaxy->galaxyType == GalaxyType::Type2) return;
    galaxy_ = galaxy;

    starLayer_ = &add<Image>(picturePath("image/world/", galaxy->img1));
    starLayer_->setName("starLayer");
    // Brings every picture to the same width on the map: one 600 wide is scaled by 2, one 2400
    // wide by 0.5. A picture of no width gets scale 0 instead of a division by zero.
    starLayer_->setScale(divideOrZero(kPictureWidth, starLayer_->size().width));
    starLayer_->setZOrder(kPictureZOrder);

    auto& label = add<Text>(galaxy->GalaxyName2, kLabelSize, "body-bold");
    label.setName("label");
    label.setColor(theme::kText);
    label.setOutline(theme::kInk, kLabelOutline);
    label.setPosition(mapBias(l_director->screenSize()) + kLabelOffset);
    label.setScale(kFarLabelScale);
    label.setZOrder(kLabelZOrder);
    label_ = &label;
}

void WorldItemLayer::showDetail(bool isShow) {
    if (!galaxy_) return;
    if (isShow && !galaxyNode_) {
        galaxyNode_ = &add<NewGalaxyLayer>(galaxy_->galaxyTemplet, otherRoutes_);
        galaxyNode_->setPosition(templateCenter(l_director->screenSize()));
    }
    if (galaxyNode_) galaxyNode_->setVisible(isShow);
    starLayer_->setVisible(!isShow);
    // From afar the name is drawn at three times its size, 60 instead of 20, to stay readable when
    // the map is small.
    label_->setScale(isShow ? 1 : kFarLabelScale);
}

void WorldItemLayer::followScreen() {
    // Each pointer is tested alone: an empty tile has neither, and a tile not yet seen from near
    // has a name but no star layer.
    if (label_) label_->setPosition(mapBias(l_director->screenSize()) + kLabelOffset);
    if (galaxyNode_) galaxyNode_->setPosition(templateCenter(l_director->screenSize()));
}

void WorldItemLayer::showGalaxyStars() {
    if (hasStarData_) return;
    // A null return leaves the flag down, so a later call asks again until updateGalaxyInfo has
    // raised it.
    hasStarData_ =
        l_profile->world->askForGalaxyStars(galaxyId_, {this, &WorldItemLayer::updateGalaxyInfo}) != nullptr;
}

void WorldItemLayer::updateGalaxyInfo(const Shared<GalaxyRecord>& galaxy) {
    hasStarData_ = true;
    if (galaxyNode_) galaxyNode_->setData(*galaxy);
}

Shared<StarRecord> WorldItemLayer::starAt(Vec2 point) const {
    return galaxyNode_ ? galaxyNode_->starAt(point) : nullptr;
}

}  // namespace qf
