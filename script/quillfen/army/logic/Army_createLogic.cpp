/*
 * Runs the fleet editor around one record, info_, which is either the store's fleet or a pending
 * one made here. updateView and the update signals bring store records in through reFreshUI, while
 * the flagship picker hands a choice for a new fleet to setArmyHeroId. Both paths redraw the
 * flagship area before the stack slots, and both build the slots' arguments with slotArgs. The
 * figures and the sheet then come from the fleet for a store record, or from the flagship for a
 * pending one.
 */
#include "script/quillfen/army/logic/Army_createLogic.h"

#include "platform/scene/Action.h"
#include "script/base/GlobalConfig.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/component/Theme.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Views.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Army.h"
#include "script/quillfen/army/logic/Army_FlagShipLogic.h"
#include "script/quillfen/army/logic/Army_ShipLogic.h"
#include "script/quillfen/army/model/FleetSheet.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/signal/Signal_Army.h"
#include "script/stores/signal/Signal_LeagueArmy.h"

namespace qf {

namespace {

constexpr std::size_t kHolders = 6;

std::string ratio(double used, double capacity) {
    return numberText(used) + "/" + numberText(capacity);
}

}  // namespace

void Army_createLogic::setView() {
    l_framework->setPanelSize(*view);
    view->Panel_ArmyInfo->setClipping(true);
    view->ListView_ArmyInfo->setShowScrollBar(true);
    // The sheet starts folded, its title bar showing.
    posy_ = foldedSheetY(view->Image_armyInfo->size().height);
    view->Image_armyInfo->setY(posy_);
}

void Army_createLogic::requestMsg() {
    for (const ShipType shipType : {ShipType::Type4, ShipType::Type2, ShipType::Type1, ShipType::Type3}) {
        l_profile->ship->askForTemplateList(shipType);
    }
}

void Army_createLogic::addSlot() {
    // Both signals share one handler, which picks out the fleet shown by comparing ids and
    // flagships.
    l_framework->addSlot2Signal(this, g_signal_ARMY_UPDATE, &Army_createLogic::updateArmyBackClick);
    l_framework->addSlot2Signal(this, l_signal_LEAGUE_UPDATE_ARMY_LIST,
                                &Army_createLogic::updateArmyBackClick);
}

void Army_createLogic::updateView(const FleetEditorArgs& args) {
    view->Button_Modify->setVisible(args.kind != KJ_TYPE::Alliance);
    reFreshUI(args.army);
    // This follows reFreshUI and changes the title alone. A record whose state is unset also
    // differs from Free and gets this title.
    if (args.army && args.army->flag != ArmyStateType::Free) {
        view->label_title->setText(l_lang->getClientText("Army_createLogic_LABEL_CHECKTEAMS"));
    }
}

void Army_createLogic::destoryModule() {
    // The flag is global and outlives the editor, so it is cleared here as well as by the two
    // buttons. The flagship picker reads it when it sends a composition.
    l_global->isCreateArmy = false;
}

void Army_createLogic::onButton_backClick() {
    l_global->isCreateArmy = false;
    goBack();
}

void Army_createLogic::onButton_closeClick() {
    l_global->isCreateArmy = false;
    closeAll();
}

FleetSlotArgs Army_createLogic::slotArgs() const {
    FleetSlotArgs slot{.kind = kind()};
    if (info_) {
        // A pending fleet's id means nothing to the stores. Leaving it out makes the flagship
        // picker hand its choice back to the editor instead of sending it, and makes a ship slot
        // skip the fleet lookup.
        if (!isPending()) slot.id = info_->id;
        slot.heroId = info_->heroId;
    } else {
        slot.heroId = heroId_;
    }
    return slot;
}

void Army_createLogic::reFreshUI(const Shared<ArmyRecord>& fleet) {
    // A null fleet clears the chosen flagship but leaves info_ as it was. In a newly opened editor
    // both are then empty, so the flagship slot is drawn without a hero and the other redraws stop
    // early.
    heroId_.reset();
    if (fleet) {
        info_ = fleet;
        heroId_ = fleet->heroId;
    }
    updateFlagShipArea();
    updateShips();
    // A pending record has no figures of its own; updateFlagShipInfo fills them from the hero
    // instead.
    if (info_ && !isPending()) updateArmyInfo(*info_);
}

void Army_createLogic::updateFlagShipArea() {
    FleetSlotArgs slot = slotArgs();
    slot.index = 0;
    // The flagship slot is created once and then updated in place, unlike the stack slots, which
    // are rebuilt on each redraw.
    if (flagShip_) {
        flagShip_->logic->updateView(slot);
    } else {
        flagShip_ = &addView<Army_FlagShipControl>(*view->Panel_0, slot);
    }
    if (!info_) return;
    view->Text_Comat->setText(numberText(info_->Combat_Power));
    const double used = info_->UseTonnage;
    // An unset capacity is shown as 1, so the bar is not given a capacity of zero.
    const double capacity = info_->Tonnage.value_or(1);
    view->LoadingBar_2->setPercent(barPercent(used, capacity));
    view->Text_Tonnage->setText(ratio(used, capacity));
}

void Army_createLogic::updateShips() {
    if (!info_) return;
    const std::array<Node*, kHolders> holders{view->Panel_1, view->Panel_2, view->Panel_3,
                                              view->Panel_4, view->Panel_5, view->Panel_6};
    // All the holders are emptied first, since a redraw may fill fewer of them than the last one
    // did.
    for (Node* holder : holders)
        holder->removeAllChildren();
    const FleetSlotArgs fleet = slotArgs();
    const auto place = [&](std::size_t slot, std::optional<ShipStack> stack) {
        FleetSlotArgs args = fleet;
        args.soldier = stack;
        // Slots count from 1 because index 0 belongs to the flagship, so slot 1 goes into Panel_1,
        // the first element of holders.
        args.index = static_cast<int>(slot);
        addView<Army_ShipControl>(*holders.at(slot - 1), args);
    };
    // The server has not formed a pending fleet yet, so it offers a single empty slot for its
    // first stack.
    if (isPending()) return place(1, std::nullopt);

    // Viewing a fleet that is away offers no slot for a further stack.
    const bool busy = argu().army && argu().army->flag != ArmyStateType::Free;
    bool emptyPlaced = false;
    // At most one empty slot is placed. With stacks of 10, 0, 5 and 0 ships, slot 1 is filled,
    // slot 2 is empty, slot 3 is filled and slot 4 stays bare. With three non-zero stacks, slot 4
    // is the empty one and the loop ends there.
    for (std::size_t slot = 1; slot <= CreateArmyMessage::kStackSlots; ++slot) {
        if (slot <= info_->soldiers.size()) {
            const ShipStack& stack = info_->soldiers[slot - 1];
            if (stack.num > 0) {
                place(slot, stack);
            } else if (!emptyPlaced) {
                place(slot, std::nullopt);
                emptyPlaced = true;
            }
            continue;
        }
        if (!emptyPlaced) {
            place(slot, std::nullopt);
            if (busy) holders.at(slot - 1)->setVisible(false);
        }
        // The first slot past the stacks ends the loop, so holders beyond it stay bare.
        break;
    }
}

void Army_createLogic::updateArmyInfo(const ArmyRecord& fleet) {
    view->Text_21->setText(numberText(fleet.Speed));
    view->label_name->setText(fleetName(fleet.name));
    view->Text_20->setText(numberText(static_cast<double>(fleet.ton)));
    FleetSheet sheet{.attack = fleet.attack,
                     .armor = fleet.Armor,
                     .shield = fleet.Shield,
                     .airDefense = fleet.Air_Defense,
                     .antiMissile = fleet.Anti_Missile,
                     .airAction = fleet.Air_Action};
    for (const ShipStack& stack : fleet.soldiers) {
        // A stack emptied to 0 keeps its place in the record but gets no line on the sheet.
        if (stack.num <= 0) continue;
        // The design is requested before the lookup; if the stores still lack it, the sheet leaves
        // that line out for this redraw.
        Tools::askForTemplateDateById(stack.templateId, kind());
        if (const auto design = Tools::getTemplateDateById(stack.templateId, kind())) {
            // The design's own name, then the hull it is built on: "Dart I (Corvette I) x15".
            sheet.lines.push_back(design->templateName + " (" + design->name + ") x" +
                                  std::to_string(stack.num));
        }
    }
    addArmyInfo(sheet);
}

void Army_createLogic::updateFlagShipInfo(const HeroRecord& hero) {
    // A pending fleet has no ships yet, so nothing is in use and only the flagship's capacity is
    // shown.
    view->LoadingBar_2->setPercent(0);
    view->Text_Tonnage->setText(ratio(0, hero.tonnage));
    view->Text_Comat->setText(numberText(hero.CombatPower));
    view->Text_21->setText(numberText(hero.Speed));
    // A pending fleet carries what its flagship does.
    view->Text_20->setText(numberText(hero.Store));
    view->label_name->setText(l_lang->getClientText("ARMY_PENDING_NAME"));
    addArmyInfo({.lines = {hero.name},
                 .attack = hero.Param,
                 .armor = hero.Armor,
                 .shield = hero.Shield,
                 .airDefense = hero.AirDefense,
                 .antiMissile = hero.AntiMissile,
                 .airAction = hero.AirAction});
}

void Army_createLogic::addArmyInfo(const FleetSheet& sheet) {
    showFleetSheet(*view->ListView_ArmyInfo, sheet);
}

void Army_createLogic::onButton_InfoClick() {
    // sheet_ flips between 0 for folded and 1 for open, and is changed first because the slide is
    // told the new state.
    sheet_ = sheet_ == 1 ? 0 : 1;
    slideFleetSheet(*view->Image_armyInfo, *view->Button_Info, sheet_ == 1, posy_);
}

void Army_createLogic::onButton_ModifyClick() {
    if (!info_) return;
    if (!isPending()) {
        // The state is read from the store at the tap, since the fleet may have left after info_
        // was set. A pending fleet has no store record and skips this.
        const auto live = Tools::getArmyInfo(info_->id, kind());
        if (!live || live->flag != ArmyStateType::Free) return;
    }
    l_command->createModule(modules::AlertInputPanel, {.title = "New Name",
                                                       .text = info_->name,
                                                       .maxBytes = RenameArmyMessage::kNameBytes,
                                                       .callback = {this, &Army_createLogic::onRename}});
}

void Army_createLogic::onRename(bool confirmed, const std::string& name) {
    // The dialog answers later, so info_ is checked again here, and isPending is asked about the
    // fleet shown at that time.
    if (!confirmed || !info_) return;
    if (name.empty()) {
        l_QvTipsLabel->alert(l_lang->getClientText("FLAGSHIP_ALERT_1"), SHOWTYPE::DOWN);
    } else if (isPending()) {
        l_QvTipsLabel->alert(l_lang->getClientText("Army_createLogic_PROMPT_2"), SHOWTYPE::DOWN);
    } else if (name.size() > RenameArmyMessage::kNameBytes) {
        l_QvTipsLabel->alert(l_lang->getClientText("Army_createLogic_PROMPT_1"), SHOWTYPE::DOWN);
    } else {
        // Nothing is changed locally; the shown name stays until an update signal brings the
        // renamed record.
        l_msgSender->sendMessage(CG_RENAME_ARMY, {.id = info_->id, .name = name});
    }
}

void Army_createLogic::setArmyHeroId(Long heroId) {
    heroId_ = heroId;
    // The new record's state stays unset, which is what isPending tests for.
    auto pending = std::make_shared<ArmyRecord>();
    pending->heroId = heroId;
    info_ = pending;
    const auto hero = Tools::getHeroInfo(heroId, kind());
    if (!hero) return;
    // The capacity goes in before the redraw, because updateFlagShipArea reads it from info_,
    // which shares this record.
    pending->Tonnage = hero->tonnage;
    updateFlagShipArea();
    updateShips();
    // This has to come last: updateFlagShipArea has just written the pending record's blank
    // figures, and the hero's own replace them here.
    updateFlagShipInfo(*hero);
}

void Army_createLogic::updateArmyBackClick(const Shared<ArmyRecord>& fleet) {
    if (!fleet || !info_) return;
    // A pending fleet can only be matched by its flagship. If hero 7 was chosen and the server
    // announces fleet 31 led by hero 7, that record replaces the pending one and the editor leaves
    // the pending state. The id match covers a known fleet whose flagship has changed.
    const bool same = (!isPending() && info_->id == fleet->id) || info_->heroId == fleet->heroId;
    if (same) reFreshUI(fleet);
}

}  // namespace qf
