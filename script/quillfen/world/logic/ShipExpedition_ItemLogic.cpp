#include "script/quillfen/world/logic/ShipExpedition_ItemLogic.h"

#include "platform/widget/LoadingBar.h"
#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/mvc/instance/command/Command.h"
#include "script/mvc/instance/command/Views.h"
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"
#include "script/mvc/instance/model/profile/GuideModel.h"
#include "script/mvc/instance/model/profile/Profile.h"
#include "script/mvc/instance/model/profile/Profile_Buff.h"
#include "script/mvc/instance/model/profile/Profile_City.h"
#include "script/mvc/instance/model/profile/Profile_FlagShip.h"
#include "script/mvc/instance/model/profile/Profile_Queue.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/World.h"
#include "script/network/server2client/City.h"
#include "script/quillfen/army/model/Recall.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_Small_ItemControl.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/quillfen/pveBattle/Modules.h"

namespace qf {
namespace {

constexpr double kGuideDelay = 1.0 / 60;

bool isMineTarget(const ExpeditionArgs& target) {
    return target.starType == StarType::Mine || target.starType == StarType::FieldTecMine ||
           target.starType == StarType::UnionMine;
}

/// The alliance's fleet screen leaves the panel stack alone when it is closed by name, so pop it too.
void closeAllianceFleets() {
    if (!l_command->getModuleByName(modules::Alliance_Fleet)) return;
    l_command->destoryModule(modules::Alliance_Fleet);
    l_framework->popPanel();
}

}  // namespace

void ShipExpedition_ItemLogic::setView() {
    view->Image_28->setVisible(false);
    view->Button_fanhui->setVisible(false);
}

void ShipExpedition_ItemLogic::requestMsg() {
    // The shield's end is read at the tap, so it should be fresh by then.
    if (l_profile->buff->getBuffById(kShieldBuff)) l_msgSender->sendMessage(CG_GETBUFFLIST);
}

void ShipExpedition_ItemLogic::updateView(const ExpeditionRow& row) {
    row_ = row;
    if (!row.army) return;
    const ArmyRecord& army = *row.army;
    view->label_name->setText(army.name);
    view->label_Number_2->setText(StringUtil::format(army.Combat_Power));
    view->label_Number_3->setText(std::to_string(army.ton));
    fillPart(view->image_itembg, modules::Flagship_Small_Item,
             l_profile->flagShip->getHeroDateWithId(army.heroId));
    constexpr double kDigitWidth = 18;
    const double digits = static_cast<double>(std::to_string(row.index).size());
    const double left = (view->Image_14->size().width - digits * kDigitWidth) / 2 - kDigitWidth / 2;
    showDigits(*view->Image_14, kLevelDigits, row.index, {left, view->Image_14->size().height / 2},
               {kDigitWidth, 0});
    node().setName("viewItem" + std::to_string(row.index));
    const int index = row.index;
    after(kGuideDelay,
          [index] { l_guideModel->trigger(GuideCondition::LIST_ITEM_SHOW, std::int64_t{index}); });
    if (row.starInfo.goType == GoType::Withdraw) {
        view->Button_fanhui->setVisible(true);
        view->Button_Expedition->setVisible(false);
    }
}

void ShipExpedition_ItemLogic::showFigures(const TravelFigures& figures, bool campaign) {
    fuelNeed_ = figures.fuelNeed();
    const ArmyRecord* army = row_.army.get();
    if (campaign) {
        for (Node* each : {static_cast<Node*>(view->Image_4), static_cast<Node*>(view->Text_Time),
                           static_cast<Node*>(view->label_5), static_cast<Node*>(view->label_Number_5)}) {
            each->setVisible(false);
        }
        view->label_Number_4->setVisible(false);
    } else {
        view->Text_Time->setText(figures.seconds ? StringUtil::formatDuration(*figures.seconds)
                                                 : std::string{});
        view->label_Number_5->setText(figures.fuel ? StringUtil::format(*figures.fuel) : std::string{});
        const auto hero = army ? l_profile->flagShip->getHeroDateWithId(army->heroId) : nullptr;
        view->label_Number_4->setText(fmt::format("{}/{}", kSendEnergy, hero ? hero->energy : 0));
    }
    if (!army) return;
    view->label_Number_dunwei->setText(
        fmt::format("{}/{}", numberText(army->UseTonnage), army->Tonnage ? numberText(*army->Tonnage) : ""));
    view->LoadingBar_dunwei->setPercent(figures.loadPercent.value_or(0));
}

void ShipExpedition_ItemLogic::onButton_ExpeditionClick() {
    if (!row_.army) return;
    const ArmyRecord& army = *row_.army;
    if (isMineTarget(row_.starInfo) && army.Store <= 0) {
        l_QvTipsLabel->alert(l_lang->getClientText("ARMY_STORE_NOT_ENOUGH"), SHOWTYPE::DOWN);
        return;
    }
    const auto hero = l_profile->flagShip->getHeroDateWithId(army.heroId);
    row_.send({.armyId = army.id,
               .heroId = army.heroId,
               .starId = row_.starInfo.starId,
               .atype = row_.atype,
               .fuelNeed = fuelNeed_,
               .energy = hero ? std::optional{hero->energy} : std::nullopt,
               .toOwnedStar = row_.starInfo.roleId && *row_.starInfo.roleId > 0});
}

void ShipExpedition_ItemLogic::onButton_fanhuiClick() {
    if (!row_.army) return;
    const auto march = l_profile->queue->getQueueByTypeArmyId(QueueType::March, row_.army->id);
    if (!march) return;
    recallMarch(march->id, RecallOption::Now);
    closeAllianceFleets();
}

void gotoAttack(const SendOrder& order) {
    l_audioUtils->playEffect(sounds::kButton);
    if (order.atype == toInt(Monstertype::CHAPTERID)) {
        l_command->createModule(modules::Pve_Section, order.armyId);
        return;
    }
    if (static_cast<double>(l_profile->city->getCityData().fuel) < order.fuelNeed) {
        l_QvTipsLabel->alert(l_lang->getClientText("FUEL_NOT_ENOUGH"), SHOWTYPE::DOWN);
        return;
    }
    if (order.energy && *order.energy < kSendEnergy) {
        l_QvTipsLabel->alert(l_lang->getClientText("ENERGY_NOT_ENOUGH"), SHOWTYPE::DOWN);
        return;
    }
    l_msgSender->sendMessage(
        CG_GOBATTLE, {.armyId = order.armyId, .starId = order.starId, .param = sendParam(order.atype)});
    if (order.atype == toInt(StarType::Beacon)) closeAllianceFleets();
}

}  // namespace qf
