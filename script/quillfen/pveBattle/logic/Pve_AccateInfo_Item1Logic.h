#pragma once

#include <string>

#include "script/quillfen/pveBattle/control/Pve_AccateInfo_Item1Control.h"

namespace qf {

/// The title of a side in the loss report: "self" for the player's fleet, anything else for the enemy.
class Pve_AccateInfo_Item1Logic final : public PartLogic<Pve_AccateInfo_Item1Control, std::string> {
public:
    void updateView(const std::string& side) override {
        view->Image_1->setVisible(side == "self");
        view->Image_2->setVisible(side != "self");
    }
};

}  // namespace qf
