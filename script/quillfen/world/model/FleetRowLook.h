#pragma once

#include <string>

#include "script/quillfen/flagship/control/Flagship_Small_ItemControl.h"
#include "script/quillfen/world/model/TravelFigures.h"
#include "script/stores/ArmyRecord.h"

namespace qf {

class LoadingBar;
class Node;
class Text;

/// The widgets of a row that offers a free fleet for a march: the send list's, and those of the lists that
/// other features build on the same layout.
struct FleetRowLook {
    Node* row = nullptr;
    Text* name = nullptr;
    Text* power = nullptr;
    Text* cargo = nullptr;
    BaseControl* flagship = nullptr;
    Node* position = nullptr;
    Node* timeIcon = nullptr;
    Text* time = nullptr;
    Node* energyIcon = nullptr;
    Text* energy = nullptr;
    Text* fuelCaption = nullptr;
    Text* fuel = nullptr;
    Text* load = nullptr;
    LoadingBar* loadBar = nullptr;
};

/// The look of any control generated from the send row's layout.
template <class Control>
[[nodiscard]] FleetRowLook fleetRowLookOf(Control& view) {
    return {.row = &view.node(),
            .name = view.label_name,
            .power = view.label_Number_2,
            .cargo = view.label_Number_3,
            .flagship = view.image_itembg,
            .position = view.Image_14,
            .timeIcon = view.Image_clock,
            .time = view.Text_Time,
            .energyIcon = view.Image_4,
            .energy = view.label_Number_4,
            .fuelCaption = view.label_5,
            .fuel = view.label_Number_5,
            .load = view.label_Number_dunwei,
            .loadBar = view.LoadingBar_dunwei};
}

/// The fleet's name, power, cargo and flagship, and its number (from 1) as digit pictures. The row takes the
/// name "viewItem" + its place in the list (from 1), and a moment later tells the tutorial that it is shown.
void drawFleetRow(const FleetRowLook& look, const ArmyRecord& army, int place, int number);

/// The march's time and fuel, and the energy that the send takes as `energy` words it.
void drawMarchFigures(const FleetRowLook& look, const TravelFigures& figures, const std::string& energy);

/// Leaves out the time, the fuel and the energy, where the march costs none of them.
void hideMarchFigures(const FleetRowLook& look);

/// The load against the flagship's limit, text and bar; a fleet without a limit shows an empty bar.
void drawFleetLoad(const FleetRowLook& look, const ArmyRecord& army, const TravelFigures& figures);

/// "5/80": what a send takes of the flagship's energy, and what it has; "5/0" without a flagship record.
[[nodiscard]] std::string energyOfFlagship(Long heroId);

}  // namespace qf
