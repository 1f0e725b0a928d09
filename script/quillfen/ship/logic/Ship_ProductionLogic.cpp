/*
 * Shows one design on the production screen and sends the orders for its ships. updateView stores
 * the design in design_ and then draws stats and parts from it, while a stock message refreshes
 * just the idle count through showStock. An unlocked design opens the count pop-up, which hands
 * its settled order back to order; the server's answer then arrives in onOrdered.
 */
#include "script/quillfen/ship/logic/Ship_ProductionLogic.h"

#include "script/base/language/Lang.h"
#include "script/base/util/AudioUtils.h"
#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/component/StaggeredFill.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Ship.h"
#include "script/quillfen/queue/Modules.h"
#include "script/quillfen/queue/control/BuildQueue_ItemControl.h"
#include "script/quillfen/ship/logic/Ship_Production_PartLogic.h"
#include "script/quillfen/ship/model/ShipStatBlock.h"
#include "script/rules/ship/Shipyard.h"
#include "script/sheets/SheetText.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/signal/Signal_Ship.h"

namespace qf {
namespace {

/// Parts stand two to a row, so that a design's first four show without scrolling.
constexpr std::size_t kPartColumns = 2;
constexpr double kPartColumnStep = 308;
constexpr double kPartRowHeight = 44;
// At four rows, that is seven or eight parts, showParts asks for no change to the laid-out height
// of the scroll content; more rows ask for more, fewer for less.
constexpr std::size_t kRowsInView = 4;
constexpr double kPartReportDelay = 0.1;
constexpr double kScrollSeconds = 0.3;

// A zero bonus empties its label, so that no bonus of the design shown before stays behind; an
// added 15 reads "+15". Figures without a bonus label pass null.
void showValue(Text& value, Text* bonus, double figure, double added = 0) {
    value.setText(numberText(figure));
    if (bonus) bonus->setText(added != 0 ? "+" + numberText(added) : "");
}

}  // namespace

void Ship_ProductionLogic::setView() {
    // The produce button can be pressed while the panel still pops in, before the design is shown.
    design_ = argu();
    l_framework->setPanelSize(*view);
}

void Ship_ProductionLogic::addSlot() {
    redrawOn(&Ship_ProductionLogic::showStock, CG_GET_SOLDIER_LIST, g_signal_Ship_Stock);
}

void Ship_ProductionLogic::showStock() {
    const ShipType shipType{design_.shipType};
    l_profile->ship->askForTemplateList(shipType);
    // The record is sought by its own id first and by template id second, so a design opened
    // without a stored record is still found once one with its template exists. With neither, the
    // count on screen stays as it is.
    auto held = l_profile->ship->getTemplate(shipType, design_.id);
    if (!held) held = l_profile->ship->getTemplateByTemplateId(shipType, design_.templateId);
    if (!held) return;
    design_.ship = held->ship;
    showValue(*view->Text_Number_2, nullptr,
              static_cast<double>(design_.ship.free ? design_.ship.free->num : 0));
}

void Ship_ProductionLogic::updateView(const YardDesign& design) {
    design_ = design;
    fillPart(view->buildqueue, modules::BuildQueue_Item, {.type = yardQueue(ShipType{design_.shipType})});
    view->Sprite_ShipIcon->setImage(picturePath("image/ship/", design_.Parts_Icon));
    view->Sprite_ShipIcon->setGray(design_.islock);
    view->Text_Name->setText(design_.templateName);
    showStats();
    showParts();
}

void Ship_ProductionLogic::showStats() {
    const YardDesign& d = design_;
    showValue(*view->Text_Number_1, view->Text_Number_1_up, d.Combat_Power, d.AddCombat_Power);
    showValue(*view->Text_Number_2, nullptr, static_cast<double>(d.ship.free ? d.ship.free->num : 0));
    showValue(*view->Text_Number_3, nullptr, d.Hp);
    showValue(*view->Text_Number_4, nullptr, d.Speed);
    showValue(*view->Text_Number_9, view->Text_Number_9_up, d.Store, d.AddStore);

    // The labels of every block are filled whatever the class, and one figure can go to several:
    // Param[0] goes to both Text_Number_135 and Text_Number_131. The block worked out at the end
    // decides which node is seen.
    showValue(*view->Text_Number_135, view->Text_Number_135_up, d.Param[0], d.AddParam[0]);
    showValue(*view->Text_Number_6, view->Text_Number_6_up, d.Param[1], d.AddParam[1]);
    showValue(*view->Text_Number_7, view->Text_Number_7_up, d.Param[2], d.AddParam[2]);
    showValue(*view->Text_Number_8, view->Text_Number_8_up, d.Anti_Missile, d.AddAnti_Missile);
    showValue(*view->Text_Number_10, view->Text_Number_10_up, d.Armor, d.AddArmor);
    showValue(*view->Text_Number_11, view->Text_Number_11_up, d.Shield, d.AddShield);
    showValue(*view->Text_Number_12, view->Text_Number_12_up, d.Air_Defense, d.AddAir_Defense);

    showValue(*view->Text_Number_131, view->Text_Number_131_up, d.Param[0], d.AddParam[0]);
    showValue(*view->Text_Number_14, view->Text_Number_14_up, d.Param[1], d.AddParam[1]);
    showValue(*view->Text_Number_15, view->Text_Number_15_up, d.Shield, d.AddShield);
    showValue(*view->Text_Number_16, view->Text_Number_16_up, d.Armor, d.AddArmor);

    showValue(*view->Text_Number_18, view->Text_Number_18_up, d.Air_Action, d.AddAir_Action);
    showValue(*view->Text_Number_19, view->Text_Number_19_up, d.Armor, d.AddArmor);
    showValue(*view->Text_Number_21, view->Text_Number_21_up, d.Shield, d.AddShield);
    // Only Air parts feed this bonus: two of them with AddDamage 30 and 20 show "+50", and a
    // design with none leaves the label blank.
    double airBonus = 0;
    for (const ShipPart& part : d.shipparts) {
        if (part.Parts_Branch == PartsAttType::Air) airBonus += part.AddDamage;
    }
    showValue(*view->Text_Number_13, view->Text_Number_13_up, carrierDamage(d), airBonus);

    const ShipStatBlock block = statBlockOf(ShipType{d.shipType});
    view->Node_AssaultShip->setVisible(block == ShipStatBlock::Assault);
    view->Node_Battleship->setVisible(block == ShipStatBlock::Battleship);
    view->Node_Mothership->setVisible(block == ShipStatBlock::Mothership);
}

void Ship_ProductionLogic::showParts() {
    Node& area = *view->Sprite_Production;
    area.removeAllChildren();
    const double top = area.size().height;
    std::size_t placed = 0;
    for (const ShipPart& part : design_.shipparts) {
        auto [row, control] = makeView<Ship_Production_PartControl>(part);
        const auto column = static_cast<double>(placed % kPartColumns);
        const auto line = static_cast<double>(placed / kPartColumns + 1);
        row->setPosition({column * kPartColumnStep, top - line * kPartRowHeight});
        ++placed;
        l_guideModel->announceRow(*row, part.Tec_Need, kPartReportDelay);
        area.addChild(std::move(row));
    }

    // The content stays top-aligned for any number of parts.
    const double rows = static_cast<double>((design_.shipparts.size() + kPartColumns - 1) / kPartColumns);
    // The target growth less what earlier designs already added, so grown_ ends up at the target
    // itself. Eleven parts make 6 rows and a target of 88; a following design of 5 parts makes 3
    // rows and a target of -44, so change is -132.
    const double change = (rows - static_cast<double>(kRowsInView)) * kPartRowHeight - grown_;
    grown_ += change;
    // By what the content really gained: content shorter than the view is as tall as the view, on any shape.
    ScrollView& scroll = *view->ScrollView_1;
    const double before = scroll.innerSize().height;
    const Size wanted = scroll.wantedInnerSize();
    scroll.setInnerSize({wanted.width, wanted.height + change});
    const double moved = scroll.innerSize().height - before;
    // Positions count from the bottom, so each child moves by the real gain to keep its distance
    // from the top edge.
    for (const auto& child : scroll.content().children()) {
        child->setY(child->position().y + moved);
    }
    scroll.scrollToTop();
}

void Ship_ProductionLogic::onButton_ShipClick() {
    if (!design_.islock) {
        openChild(modules::Ship_Production_Item, design_);
        return;
    }
    l_QvTipsLabel->alert(l_lang->getClientText("SHIPTEMPLATE_IS_LOCK"), SHOWTYPE::DOWN);
    view->ScrollView_1->scrollToBottom(kScrollSeconds);
}

void Ship_ProductionLogic::onButton_wenhaoClick() {
    openChild(modules::Drawing_Property);
}

// Drawing_Property is opened by onButton_wenhaoClick; a click on the panel or on the scroll area
// closes it.
void Ship_ProductionLogic::onPanelClick() {
    l_command->destoryModule(modules::Drawing_Property);
}

void Ship_ProductionLogic::onScrollView_1Click() {
    l_command->destoryModule(modules::Drawing_Property);
}

void Ship_ProductionLogic::order(const ShipOrder& order) {
    l_audioUtils->playEffect(sounds::kProduction);
    ask(CG_CREATE_SOLDIER,
        {.id = order.templateId,
         .num = order.num,
         .createType = toInt(order.mode),
         .shipType = toInt(order.shipType)},
        &Ship_ProductionLogic::onOrdered);
}

// Ordered and Built both count as success and close the panels; any other code leaves them open.
// After closeAllPanel no member of this screen is read, as the screen may itself have been closed.
void Ship_ProductionLogic::onOrdered(const CommonResultMsgMessage& answer) {
    const bool ordered = answer.is(ProductionResult::Ordered) || answer.is(ProductionResult::Built);
    if (ordered) l_framework->closeAllPanel();
    l_QvTipsLabel->alert(l_lang->getResultText("CREATE_SOLDIER_Result", answer.result),
                         ordered ? SHOWTYPE::UP : SHOWTYPE::DOWN);
}

}  // namespace qf
