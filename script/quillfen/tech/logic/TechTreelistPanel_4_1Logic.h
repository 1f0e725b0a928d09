#pragma once

#include <vector>

#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/control/TechTreelistPanel_4_1Control.h"
#include "script/quillfen/tech/logic/TechTreePage.h"

namespace qf {

/// The alliance's page: its two trees on two tabs. It opens on the ships' tree; each tab change scrolls to
/// the top and feeds both trees and the header again, with the shown tab's kind.
class TechTreelistPanel_4_1Logic final : public Logic<TechTreelistPanel_4_1Control, AllianceTechPageArgs> {
public:
    void setView() override;
    void updateView(const AllianceTechPageArgs& args) override;

    void onButton_30Click() { showType(TecType::UnionShip); }
    void onButton_31Click() { showType(TecType::UnionBattle); }

    void showType(TecType kind);

private:
    std::vector<TechNode> nodes_;
    AllianceTechPageArgs args_;
};

}  // namespace qf
