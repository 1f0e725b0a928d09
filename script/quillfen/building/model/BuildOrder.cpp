/*
 * Carries an upgrade order from the button to the server's answer. Both ways of paying go through
 * refuses, then the shield question if it applies, then send. They differ in the Payment that is
 * checked, and gold adds a question of its own. Callbacks are tied to this object as owner, and
 * waiting_ records whether an order's answer is being awaited.
 */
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
#include "script/rules/city/Upgrade.h"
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

// The result's number completes the text key, so each code needs a text of its own in the sheet.
void toast(std::string_view code, SHOWTYPE type) {
    l_QvTipsLabel->alert(sheetText(fmt::format("LevelUpBuildingBack_RESULT{}", code)), type);
}

void toast(LevelUpBuildingBack result) {
    toast(std::to_string(toInt(result)),
          result == LevelUpBuildingBack::Accepted ? SHOWTYPE::UP : SHOWTYPE::DOWN);
}

// The count of the kind and the requirements are read from the profile on each call, so a check
// repeated after a question sees the city as it is then.
UpgradeAsk askOf(const BuildingData& building) {
    return {.level = building.level,
            .levelLimit = building.Level_limit,
            .ofKind = l_profile->building->getBuildingCount(building.buildingId),
            .kindLimit = building.Building_Limit,
            .requirementsMet = l_profile->building->requirementsMet(building.update)};
}

/// Tells the player why the order is refused, if it is: a full city and unmet requirements alike as unmet
/// requirements, a busy queue and too little gold by the dialogs that offer a way on.
bool refuses(const BuildingData& building, const Payment<4>& means) {
    const auto refusal = unaffordedUpgrade(askOf(building), means);
    if (!refusal) return false;
    switch (*refusal) {
        case LevelUpBuildingBack::TooMany: toast(LevelUpBuildingBack::RequirementsUnmet); break;
        // This call and checkGold below are made for the dialogs they raise. Their results are not
        // used, as the refusal is already decided.
        case LevelUpBuildingBack::QueueBusy: l_profile->queue->checkIsFreeAndAlert(QueueType::Build); break;
        case LevelUpBuildingBack::NoGold: l_profile->role->checkGold(means.price); break;
        default: toast(*refusal);
    }
    return true;
}

Payment<4> onQueue(const BuildingData& building) {
    // No price is set here, just as forGold sets neither queue nor stock: each Payment names only
    // the means its own way of paying uses.
    return {.queueFree = l_profile->queue->getQueueIsFree(QueueType::Build),
            .held = cityStock(),
            .need = building.update.Need_resource};
}

Payment<4> forGold(Long price) {
    return {.atOnce = true,
            .gold = static_cast<double>(l_profile->role->getRoleData().stone),
            .price = static_cast<double>(price)};
}

bool endsShield(const BuildingData& building) {
    // Only the step up from level 5 counts; those from 4 or 6 ask nothing. The star is looked up
    // last, after the cheaper tests, and if it is not found no warning is given.
    if (building.Building_Lv != kLastShieldedLevel) return false;
    if (BuildingType{building.Building_ID} != BuildingType::CommandCenter) return false;
    const CityRecord& city = l_profile->city->getCityData();
    const auto home = l_profile->world->getStarInfo(city.galaxyId, city.starId);
    return home && home->param.protectBuff;
}

}  // namespace

void BuildOrder::placeOnQueue(const BuildingData& building) {
    if (!refuses(building, onQueue(building))) warnOfShieldAndSend(building, WorkMode::OnQueue);
}

void BuildOrder::placeForGold(const BuildingData& building, Long price) {
    if (refuses(building, forGold(price))) return;
    // Once asked, only the building's own limits are checked again: the gold is the server's to count.
    const auto onYes = [this, building] {
        if (!refuses(building, forGold(0))) warnOfShieldAndSend(building, WorkMode::ForGold);
    };
    confirm(this, l_lang->getClientText("QUICK_BUILD_BUILDING", price, building.Building_Name), onYes);
}

void BuildOrder::showDone() {
    // The panels close before the toast is raised, and the toast uses nothing of the card.
    card_.closeAll();
    toast(LevelUpBuildingBack::Accepted);
}

void BuildOrder::showRefusal(const Refusal& refusal) {
    // A lost link raises no toast here; other refusals are named by their code.
    if (!refusal.linkLost()) toast(refusal.result, SHOWTYPE::DOWN);
}

void BuildOrder::onDone() {
    // Cleared before showDone, which closes the panels, the card's own included.
    waiting_ = false;
    showDone();
}

void BuildOrder::onRefused(const Refusal& refusal) {
    waiting_ = false;
    showRefusal(refusal);
}

void BuildOrder::warnOfShieldAndSend(const BuildingData& building, WorkMode mode) {
    // The question comes after the checks, so a refused order does not ask about the shield.
    // Declining it sends nothing.
    if (!endsShield(building)) return send(building, mode);
    confirm(this, l_lang->getClientText("BuildingItemLogic_PROTECT_DISAPPER"),
            [this, building, mode] { send(building, mode); });
}

// The first press sets waiting_ and sends with callbacks. A press before the answer sends the
// order again without them, so it brings no second toast. After an answer or abandon, the next
// press asks anew.
void BuildOrder::send(const BuildingData& building, WorkMode mode) {
    l_audioUtils->playEffect(sounds::kButton);
    const LevelUpBuildingMessage order{
        .indexId = building.indexId, .buildingId = building.Building_ID, .levelUpType = toInt(mode)};
    // However often it is pressed, only the first answer counts.
    if (std::exchange(waiting_, true)) return l_msgSender->sendMessage(CG_LEVELUPBUILDING, order);
    l_msgSender->ask(this, CG_LEVELUPBUILDING, order, &BuildOrder::onDone, &BuildOrder::onRefused);
}

}  // namespace qf
