#pragma once

#include <string>

#include "script/quillfen/flagship/control/EquipUpPanel_TitleControl.h"

namespace qf {

/// A heading inside the upgrade's list: a client text on its plate.
class EquipUpPanel_TitleLogic final : public PartLogic<EquipUpPanel_TitleControl, std::string> {
public:
    void updateView(const std::string& key) override;
};

}  // namespace qf
