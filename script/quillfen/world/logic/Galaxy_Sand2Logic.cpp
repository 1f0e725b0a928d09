#include "script/quillfen/world/logic/Galaxy_Sand2Logic.h"

#include "script/mvc/framework/Framework.h"
#include "script/mvc/instance/command/Views.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/quillfen/language/Lang.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/logic/GalaxyAreaLogic.h"
#include "script/quillfen/world/logic/GalaxyLayer.h"
#include "script/quillfen/world/logic/Galaxy_NameItemLogic.h"
#include "script/quillfen/world/model/Places.h"

namespace qf {

namespace {

constexpr double kPlateInterval = 0.2;

}  // namespace

Galaxy_Sand2Logic::Galaxy_Sand2Logic()
    : jump_(*this, {.placeToRepeat = std::bind_front(&Galaxy_Sand2Logic::chosenPlace, this),
                    .onArrival = std::bind_front(&Galaxy_Sand2Logic::arrive, this)}) {}

void Galaxy_Sand2Logic::addSlot() {
    l_framework->addSlot2Signal(this, GC_GET_MARKSTAR_LIST, &Galaxy_Sand2Logic::reFreshUI);
}

void Galaxy_Sand2Logic::updateView(const int& region) {
    view->Text_region->setText(l_lang->getClientText("Galaxy_Sand2_TITLE", region));
    l_msgSender->sendMessage(CG_GET_MARKSTAR_LIST,
                             {.belongGroup = region, .markType = toInt(StarType::Beacon)});
}

void Galaxy_Sand2Logic::reFreshUI(const GetMarkStarListBackMessage& message) {
    for (const WireMarkStar& beacon : message.markStarList) {
        const std::size_t frame = sandTab_.size();
        if (frame == view->all_xingxi_yekuang().size()) return;
        if (!placeIn(beacon.belongGalaxy, beacon.posZ)) continue;
        sandTab_.push_back(beacon);
        after(kPlateInterval * static_cast<double>(frame + 1), [this, frame] { addPlate(frame); });
    }
}

void Galaxy_Sand2Logic::addPlate(std::size_t frame) {
    const WireMarkStar& beacon = sandTab_[frame];
    const auto star = std::make_shared<StarRecord>(StarRecord{.galaxyId = beacon.belongGalaxy,
                                                              .posZ = beacon.posZ,
                                                              .starType = StarType::Beacon,
                                                              .marks = {.playerMine = beacon}});
    view->all_Image_vacant()[frame]->setVisible(false);
    addView<Galaxy_NameItemControl>(*view->all_xingxi_yekuang()[frame],
                                    {.star = star, .isSand = true, .isDes = true});
}

void Galaxy_Sand2Logic::onFrameClick(const Button& button) {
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
