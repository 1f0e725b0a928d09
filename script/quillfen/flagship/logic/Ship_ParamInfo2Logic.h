#pragma once

#include "script/quillfen/flagship/Modules.h"
#include "script/quillfen/flagship/control/Ship_ParamInfo2Control.h"

namespace qf {

/// One figure of a flagship or a fleet, with its icon and caption.
class Ship_ParamInfo2Logic final : public PartLogic<Ship_ParamInfo2Control, StatRow> {
public:
    void updateView(const StatRow& row) override;
};

/// The icon of a stat row; nothing for a kind that has none, which keeps the layout's.
[[nodiscard]] std::optional<std::string_view> statIconOf(std::optional<StatIcon> type);

}  // namespace qf
