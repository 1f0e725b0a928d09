#pragma once

#include <optional>

#include "script/quillfen/world/control/MineInfoControl.h"
#include "script/quillfen/world/logic/Reveal.h"
#include "script/quillfen/world/logic/StarPanel.h"

namespace qf {

/// The panel of a mine: gather at a free one, attack or scout one that another holds, and look at its stock.
class MineInfoLogic final : public StarPanel<MineInfoControl> {
public:
    void setView() override;

    void onButton_AttackClick();
    void onButton_InvestigateClick();
    void onButton_InfoClick();
    void onButton_20Click();

private:
    void draw(const StarRecord& star) override;
    [[nodiscard]] bool heldByPlayer() const;

    std::optional<StarReveal> reveal_;
};

}  // namespace qf
