#pragma once

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShipConvertInfoControl.h"

namespace qf {

/// The ship exchange's categories, a banner each, added one a frame.
class Alliance_ShipConvertInfoLogic final : public Logic<Alliance_ShipConvertInfoControl> {
public:
    void setView() override;
    void updateView() override;

private:
    void addRow(std::size_t index);
};

}  // namespace qf
