#pragma once

#include "script/component/CountSlider.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShipConvert_PopControl.h"

namespace qf {

/// Spends alliance pay on a count of one flagship or ship, as far as the pay read on opening covers. While
/// the alliance holds none of the unit and lacks its research, it shows that research and a way to it
/// instead. It sends and closes; the stores hear the answer.
class Alliance_ShipConvert_PopLogic final : public Logic<Alliance_ShipConvert_PopControl, ExchangeUnit> {
public:
    void setView() override;
    void updateView(const ExchangeUnit& unit) override;

    void onButton_ShipClick();
    void onButton_9Click();

    [[nodiscard]] std::int64_t count() const { return count_.count(); }
    [[nodiscard]] std::int64_t maxnum() const { return count_.maximum(); }

    /// The chosen count.

private:
    void showStats(const UnitWorth& worth, std::size_t room);
    void closeUpStats(std::size_t shown);
    void showRequirement(int levelKeyedTech);
    void closeUpRequirement(bool open);
    void setNum(std::int64_t count);

    ExchangeUnit unit_;
    int tech_ = 0;
    double statsCut_ = 0;
    double requirementCut_ = 0;
    CountSlider count_;
};

}  // namespace qf
