#pragma once

#include "script/quillfen/vip/Modules.h"
#include "script/quillfen/vip/control/Vip_TabButtonControl.h"

namespace qf {

/// One level of the VIP screen's strip.
class Vip_TabButtonLogic final : public PartLogic<Vip_TabButtonControl, VipTabArgs> {
public:
    void updateView(const VipTabArgs& tab) override;

    /// Shows the tab chosen or not.
    void mark(bool chosen);
    [[nodiscard]] int level() const { return tab_.vip; }

    void onButton_TabClick() { tab_.callback(tab_.vip); }

private:
    VipTabArgs tab_;
};

}  // namespace qf
