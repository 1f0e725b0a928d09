#pragma once

#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/control/TechInfotPanelControl.h"
#include "script/stores/TechData.h"

namespace qf {

/// The details of a technology: the research of its next level, over what that level needs, and for an
/// alliance technology that grants a ship, the ship on a tab of its own. The parts keep themselves current.
class TechInfotPanelLogic final : public Logic<TechInfotPanelControl, TechData> {
public:
    enum class Tab { Upgrade = 1, Effect };

    void setView() override;
    void updateView(const TechData& tech) override;

    /// A tab, from 1, as the layout's tabs stand.
    void showType(Tab tab);

private:
    void showUpdataInfo();
    void showEffect();
    void addHeading(std::string_view key, double height) const;
    void addRequirements(const TechData& next) const;

    TechData tech_;
};

}  // namespace qf
