/*
 * Draws one row of a fleet list and keeps the last row it was given. updateView stores the row and
 * paints its widgets; updateArmyBack, run by the hero signal, fetches the fleet again by id and
 * goes back through updateView. A row without a fleet is stored but paints nothing.
 */
#include "script/quillfen/army/logic/Army_ItemLogic.h"

#include "platform/widget/Image.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/army/model/FleetText.h"
#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Flagship_Small_ItemControl.h"
#include "script/quillfen/flagship/model/CardLook.h"
#include "script/stores/HeroRecord.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/signal/Signal_FlagShip.h"

namespace qf {
namespace {

/// What a row weighs against while its flagship is not known.
constexpr double kUnknownCapacity = 100;

}  // namespace

void Army_ItemLogic::addSlot() {
    l_framework->addSlot2Signal(this, g_signal_HERO_UPDATE, &Army_ItemLogic::updateArmyBack);
}

void Army_ItemLogic::updateArmyBack() {
    if (!row_.army) return;
    // The alliance's fleets are not in the player's store, and wait for the list's rebuild.
    const auto army = l_profile->army->getArmyDateWithId(row_.army->id);
    if (!army) return;
    // Copying the whole row keeps its kind and list index, which updateView would otherwise
    // overwrite with blanks.
    FleetRow fresh = row_;
    fresh.army = army;
    updateView(fresh);
}

void Army_ItemLogic::updateView(const FleetRow& row) {
    row_ = row;
    const auto& army = row.army;
    if (!army) return;
    view->label_name->setText(fleetName(army->name));

    const auto hero = Tools::getHeroInfo(army->heroId, row.kind);
    // While the hero is unknown, the row weighs against the fallback, so 40 tons fill the bar
    // against 100.
    const double capacity = hero ? hero->tonnage : kUnknownCapacity;
    view->label_count->setText(numberText(army->param.Tonnage) + "/" + numberText(capacity));
    view->LoadingBar_count->setPercent(barPercent(army->param.Tonnage, capacity));
    view->label_stateValue->setText(stateText(army->flag));
    fillPart(view->image_iconBg, modules::Flagship_Small_Item, hero);
    // Indexes count from 0 and the label from 1: index 0 gives 1, and a row without an index
    // passes 0.
    setLabelBMFont(row.index ? *row.index + 1 : 0);
}

void Army_ItemLogic::setLabelBMFont(std::size_t number) {
    showDigitsCentred(*view->Text_bianhao, kLevelDigits, static_cast<long long>(number));
}

}  // namespace qf
