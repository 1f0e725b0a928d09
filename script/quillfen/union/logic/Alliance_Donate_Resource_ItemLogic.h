#pragma once

#include "script/component/CountSlider.h"
#include "script/quillfen/union/control/Alliance_Donate_Resource_ItemControl.h"

namespace qf {

struct ResourceDonationFill {
    int type = 0;  ///< The city's resource, 0 to 3.
    std::int64_t cap = 0;
    /// Hears the type and the amount each time the amount changes.
    Callback<void(int, std::int64_t)> onChoose;
};

/// The amount of one resource to give, from 0 to the cap, by steps of a hundred or by the slider's share.
class Alliance_Donate_Resource_ItemLogic final
    : public PartLogic<Alliance_Donate_Resource_ItemControl, ResourceDonationFill> {
public:
    void setView() override;
    void updateView(const ResourceDonationFill& fill) override;

    [[nodiscard]] std::int64_t amount() const { return count_.count(); }

private:
    void showAmount(std::int64_t amount);

    ResourceDonationFill fill_;
    CountSlider count_;
};

}  // namespace qf
