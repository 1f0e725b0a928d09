/*
 * Fills the list of a fleet editor's sheet and slides the sheet open or shut. showFleetSheet turns
 * the figures into optional stat rows and lays them out in pairs: a missing entry leaves its half
 * empty, and a pair with neither adds no row. foldedSheetY gives the resting height that
 * slideFleetSheet takes as foldedY.
 */
#include "script/quillfen/army/model/FleetSheet.h"

#include <memory>
#include <optional>

#include "platform/scene/Action.h"
#include "platform/widget/Button.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/base/language/Lang.h"
#include "script/component/Theme.h"
#include "script/framework/command/Views.h"
#include "script/quillfen/flagship/Modules.h"

namespace qf {
namespace {

constexpr double kSheetTitle = 72;
constexpr double kSheetOvershoot = 24;
constexpr double kSheetSlow = 0.15;
constexpr double kSheetQuick = 0.05;
constexpr double kShipLineSize = 20;
constexpr double kShipLineX = 15;

/// The stat's label, the colon, its figure and its icon; nothing when there is nothing to show.
std::optional<StatRow> statRow(std::string_view label, double value, StatIcon icon) {
    // Written as a negation so that a value that is not a number is dropped along with 0 and
    // below.
    if (!(value > 0)) return std::nullopt;
    return StatRow{.text = l_lang->getClientText(label) + l_lang->getClientText("PUBLIC_COLON"),
                   .num = value,
                   .type = icon};
}

void addShipLine(ListView& list, const std::string& line) {
    auto row = std::make_unique<Node>();
    auto& label = row->add<Text>(line, kShipLineSize);
    label.setColor(theme::kText);
    label.setAnchor({0, 0.5});
    // The anchor is half way up the label, so at this height the text fills the row exactly.
    label.setPosition({kShipLineX, label.size().height / 2});
    row->setSize({list.size().width, label.size().height});
    list.addChild(std::move(row));
}

void addOneParam(ListView& list, const std::optional<StatRow>& left, const std::optional<StatRow>& right) {
    if (!left && !right) return;
    const double width = list.size().width;
    auto row = std::make_unique<Node>();
    double height = 0;
    if (left) {
        if (BaseControl* entry = addPart(*row, modules::Ship_ParamInfo2, *left)) {
            height = entry->node().size().height;
        }
    }
    if (right) {
        if (BaseControl* entry = addPart(*row, modules::Ship_ParamInfo2, *right)) {
            // The right entry starts at half the width even when the left is missing: in a list
            // 400 wide, at 200.
            entry->node().setX(width / 2);
            height = entry->node().size().height;
        }
    }
    row->setSize({width, height});
    list.addChild(std::move(row));
}

}  // namespace

void showFleetSheet(ListView& list, const FleetSheet& sheet) {
    list.removeAllChildren();
    for (const std::string& line : sheet.lines)
        addShipLine(list, line);
    const auto branch = [&](std::size_t index) { return sheet.attack.at(index); };
    // With branchIcons off, the rows that use this pass Unlisted. The fourth branch and the
    // defences keep their own icons either way.
    const auto named = [&](StatIcon icon) { return sheet.branchIcons ? icon : StatIcon::Unlisted; };
    addOneParam(list, statRow("PartsAttTypeName_2", branch(1), named(StatIcon::Branch2)),
                statRow("PartsAttTypeName_5", sheet.armor, StatIcon::Armor));
    addOneParam(list, statRow("PartsAttTypeName_1", branch(0), named(StatIcon::Branch1)),
                statRow("PartsAttTypeName_6", sheet.shield, StatIcon::Shield));
    addOneParam(list, statRow("PartsAttTypeName_3", branch(2), named(StatIcon::Branch3)),
                statRow("PartsAttTypeName_8", sheet.antiMissile, StatIcon::AntiMissile));
    addOneParam(list, statRow("ATTACK_TYPE_4", branch(3), StatIcon::Branch4),
                statRow("PartsAttTypeName_7", sheet.airDefense, StatIcon::AirDefense));
    addOneParam(list, statRow("ATTACK_TYPE_3", sheet.airAction, named(StatIcon::AirAction)), std::nullopt);
}

double foldedSheetY(double height) {
    // A sheet 500 high rests at -428, which leaves its top 72 above 0.
    return kSheetTitle - height;
}

void slideFleetSheet(Node& sheet, Button& toggle, bool open, double foldedY) {
    // A slide still under way is dropped, so a second tap starts from where the sheet stands.
    sheet.stopAllActions();
    const double x = sheet.position().x;
    // The closures run when the slide ends, after this function has returned. They hold a pointer
    // to the button, which must still exist by then.
    Button* arrow = &toggle;
    if (open) {
        sheet.run(act::sequence(act::moveTo(kSheetSlow, {x, kSheetOvershoot}),
                                act::moveTo(kSheetQuick, {x, 0}),
                                act::call([arrow] { arrow->setFlippedY(true); })));
    } else {
        sheet.run(act::sequence(act::moveTo(kSheetQuick, {x, kSheetOvershoot}),
                                act::moveTo(kSheetSlow, {x, foldedY}),
                                act::call([arrow] { arrow->setFlippedY(false); })));
    }
}

}  // namespace qf
