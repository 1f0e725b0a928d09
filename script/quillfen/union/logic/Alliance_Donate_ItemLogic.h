#pragma once

#include "script/component/CountSlider.h"
#include "script/quillfen/union/control/Alliance_Donate_ItemControl.h"
#include "script/stores/TemplateRecord.h"

namespace qf {

struct ShipDonationFill {
    Shared<TemplateRecord> design;
};

/// A design with ships at rest. A tap opens the strip that gives some of them to the alliance; the list is
/// rebuilt when the server tells the day's count anew.
class Alliance_Donate_ItemLogic final : public PartLogic<Alliance_Donate_ItemControl, ShipDonationFill> {
public:
    /// How much taller the row stands while its strip is open.
    static constexpr double kStripHeight = 65;

    void setView() override;
    void updateView(const ShipDonationFill& fill) override;

    void onImage_bgClick() { setOpen(!open_); }
    void onButton_1Click();

    [[nodiscard]] bool isOpen() const { return open_; }

private:
    void setOpen(bool open);
    void showCount(std::int64_t count);

    Shared<TemplateRecord> design_;
    CountSlider count_;
    bool open_ = false;
};

}  // namespace qf
