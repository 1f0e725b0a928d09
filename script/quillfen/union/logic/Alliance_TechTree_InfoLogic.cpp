/*
 * Shows what a ship template amounts to: its name, picture, stats and fitted parts. The template's
 * parts text is turned into a ship build, whose totals supply the figures, and the ship type then
 * decides which block of stats is visible. Nothing is kept between calls, so each call works from
 * the template id alone.
 */
#include "script/quillfen/union/logic/Alliance_TechTree_InfoLogic.h"

#include <algorithm>

#include "script/base/util/Number.h"
#include "script/base/util/PicturePath.h"
#include "script/quillfen/ship/model/ShipStatBlock.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr std::size_t kPartSlots = 6;

std::string figure(double value) {
    return numberText(value);
}

// Parts are fitted one entry at a time with their counts, and the build gathers the totals. An
// entry whose part cannot be read is left out, and the rest still count.
ShipBuild buildOf(std::string_view parts) {
    ShipBuild ship;
    for (const PartCount& entry : readPartsText(parts)) {
        if (auto part = ShipPart::read(entry.partId)) ship.fit(std::move(*part), entry.count);
    }
    return ship;
}

}  // namespace

void Alliance_TechTree_InfoLogic::updateView(const int& templateId) {
    const auto& templates = l_cfg2profile->ship_Parts_Ship_Templet;
    const bool known = templates.hasRow(templateId);
    // An unknown template yields a build without parts, so the code below needs no separate path
    // for it.
    const ShipBuild ship = buildOf(known ? templates.getParts(templateId) : std::string_view{});
    // The body part is the hull; a build without one gets an empty name.
    const bool hasHull = std::ranges::any_of(
        ship.shipparts, [](const ShipPart& part) { return part.Ship_Parts_Type == PartsType::Body; });

    view->Text_Name->setText(known && hasHull ? std::string{templates.getTemplateName(templateId)} : "");
    if (hasHull) view->Sprite_ShipIcon->setImage(picturePath("image/ship/", ship.Parts_Icon));

    // The figures are written whatever the type of ship; the type matters only for which block is
    // shown further down.
    view->Text_Number_1->setText(figure(ship.Combat_Power));
    view->Text_Number_3->setText(figure(ship.Hp));
    view->Text_Number_4->setText(figure(ship.Speed));
    view->Text_Number_9->setText(figure(ship.Store));

    view->Text_Number_131->setText(figure(ship.Param[0]));
    view->Text_Number_14->setText(figure(ship.Param[1]));
    view->Text_Number_15->setText(figure(ship.Shield));
    view->Text_Number_16->setText(figure(ship.Armor));

    view->Text_Number_18->setText(figure(ship.Air_Action));
    view->Text_Number_19->setText(figure(ship.Armor));
    view->Text_Number_21->setText(figure(ship.Shield));
    view->Text_Number_13->setText(figure(carrierDamage(ship)));

    view->Text_Number_135->setText(figure(ship.Param[0]));
    view->Text_Number_6->setText(figure(ship.Param[1]));
    view->Text_Number_7->setText(figure(ship.Param[2]));
    view->Text_Number_8->setText(figure(ship.Anti_Missile));
    view->Text_Number_10->setText(figure(ship.Armor));
    view->Text_Number_11->setText(figure(ship.Shield));
    view->Text_Number_12->setText(figure(ship.Air_Defense));

    // The block is a single value, so at most one of the three nodes is visible. An unknown
    // template is looked up as type 0.
    const ShipStatBlock block =
        allianceStatBlockOf(ShipType{known ? templates.getShipType<int>(templateId) : 0});
    view->Node_AssaultShip->setVisible(block == ShipStatBlock::Assault);
    view->Node_Battleship->setVisible(block == ShipStatBlock::Battleship);
    view->Node_Mothership->setVisible(block == ShipStatBlock::Mothership);

    const auto images = view->all_Image();
    const auto counts = view->all_number();
    std::size_t slot = 0;
    for (const ShipPart& part : ship.shipparts) {
        // The hull is passed over before the slots are counted, so it never uses one up: a hull
        // and eight other parts show the first six of the eight.
        if (part.Ship_Parts_Type == PartsType::Body) continue;
        if (slot == kPartSlots) break;
        images[slot]->setVisible(true);
        images[slot]->setImage(picturePath("image/ship/", part.Parts_Icon));
        counts[slot]->setText("x" + figure(part.num));
        ++slot;
    }
    // Carries on from the first unused slot: after two parts, the counts at 2 to 5 are emptied, so
    // no number from an earlier template stays.
    for (; slot < kPartSlots; ++slot)
        counts[slot]->setText("");
}

}  // namespace qf
