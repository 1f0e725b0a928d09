#pragma once

#include <memory>
#include <optional>

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShipConvertControl.h"
#include "script/quillfen/union/logic/Alliance_ShipConvert_ItemLogic.h"

namespace qf {

/// The units of one category of the ship exchange, three to a row, with what the alliance holds of each and
/// the pay that buys them. Every stock list and every ship bought redraws the grid from the stores.
class Alliance_ShipConvertLogic final : public Logic<Alliance_ShipConvertControl, int> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const int& category) override;

    /// Shows every unit of the category in the grid, from the stores as they are.
    void addShips();

private:
    void setLeaguePay();
    void openUnit(const ExchangeUnit& unit);
    [[nodiscard]] ExchangeUnitFill fillFor(const ExchangeUnit& unit);
    void refill(Node& cell, const ExchangeUnit& unit);

    std::optional<UnionShipType> info_;
};

}  // namespace qf
