#pragma once

#include <array>

#include "script/component/CountSlider.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_Shop_PopControl.h"

namespace qf {

/// Buys a count of one good, for the member's medals or from the alliance's resources, no more than is left
/// or than they pay for. A refusal keeps the pop-up and its count.
class Alliance_Shop_PopLogic final : public Logic<Alliance_Shop_PopControl, AllianceGood> {
public:
    void setView() override;
    void updateView(const AllianceGood& good) override;

    void onButton_NowShipClick();

    [[nodiscard]] std::int64_t count() const { return count_.count(); }

    /// The chosen count.

private:
    void setNum(std::int64_t count);
    void buy(std::int64_t count);
    void onBought(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);

    AllianceGood good_;
    Long unitPrice_ = 1;
    std::array<Long, 4> needs_{};
    std::array<Long, 4> held_{};
    CountSlider count_;
};

}  // namespace qf
