#include "script/quillfen/building/model/BuildOrder.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/component/ResourceCost.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/control/BaseLogic.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/dialogs/Confirm.h"
#include "script/sheets/SheetText.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_World.h"

namespace qf {
namespace {

/// Raising the command centre above this level ends the city's shield.
constexpr int kLastShieldedLevel = 5;

void toast(std::string_view code, SHOWTYPE type) {
    l_QvTipsLabel->alert(sheetText(fmt::format("LevelUpBuildingBack_RESULT{}", code)), type);
}

void toast(LevelUpBuildingBack result) {
    toast(std::to_string(toInt(result)),
          result == LevelUpBuildingBack::Accepted ? SHOWTYPE::UP : SHOWTYPE::DOWN);
}

/// Tells the player when they are not met.
bool checkRequirements(const BuildingData& building) {
    const bool met = l_profile->building->canBuild(building);
    if (!met) toast(LevelUpBuildingBack::RequirementsUnmet);
    return met;
}

bool endsShield(const BuildingData& building) {
    if (building.Building_Lv != kLastShieldedLevel) return false;
    if (BuildingType{building.Building_ID} != BuildingType::CommandCenter) return false;
    const CityRecord& city = l_profile->city->getCityData();
    const auto home = l_profile->world->getStarInfo(city.galaxyId, city.starId);
    return home && home->param.protectBuff;
}

}  // namespace

void BuildOrder::placeOnQueue(const BuildingData& building) {
    if (!checkRequirements(building) || !l_profile->queue->checkIsFreeAndAlert(QueueType::Build)) return;
    if (!cityCanPay(building.update.Need_resource)) return toast(LevelUpBuildingBack::ResourcesShort);
    warnOfShieldAndSend(building, WorkMode::OnQueue);
}

void BuildOrder::placeForGold(const BuildingData& building, Long price) {
    if (!checkRequirements(building) || !l_profile->role->checkGold(static_cast<double>(price))) return;
    const auto onYes = [this, building] {
        if (checkRequirements(building)) warnOfShieldAndSend(building, WorkMode::ForGold);
    };
    confirm(this, l_lang->getClientText("QUICK_BUILD_BUILDING", price, building.Building_Name), onYes);
}

void BuildOrder::showDone() {
    card_.closeAll();
    toast(LevelUpBuildingBack::Accepted);
}

void BuildOrder::showRefusal(const Refusal& refusal) {
    if (!refusal.linkLost()) toast(refusal.result, SHOWTYPE::DOWN);
}

void BuildOrder::onDone() {
    waiting_ = false;
    showDone();
}

void BuildOrder::onRefused(const Refusal& refusal) {
    waiting_ = false;
    showRefusal(refusal);
}

void BuildOrder::warnOfShieldAndSend(const BuildingData& building, WorkMode mode) {
    if (!endsShield(building)) return send(building, mode);
    confirm(this, l_lang->getClientText("BuildingItemLogic_PROTECT_DISAPPER"),
            [this, building, mode] { send(building, mode); });
}

void BuildOrder::send(const BuildingData& building, WorkMode mode) {
    l_audioUtils->playEffect(sounds::kButton);
    const LevelUpBuildingMessage order{
        .indexId = building.indexId, .buildingId = building.Building_ID, .levelUpType = toInt(mode)};
    // However often it is pressed, only the first answer counts.
    if (std::exchange(waiting_, true)) return l_msgSender->sendMessage(CG_LEVELUPBUILDING, order);
    l_msgSender->ask(this, CG_LEVELUPBUILDING, order, &BuildOrder::onDone, &BuildOrder::onRefused);
}

}  // namespace qf
