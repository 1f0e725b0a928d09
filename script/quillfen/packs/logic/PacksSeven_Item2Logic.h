#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/packs/control/PacksSeven_Item2Control.h"
#include "script/quillfen/packs/model/SevenDays.h"

namespace qf {

/// A day of the seven-day gifts: its chest's name and its state, and what the chest holds while the row is
/// open. A claimed day starts closed. A claim that succeeds shows its own day's chest and then closes the
/// screen.
class PacksSeven_Item2Logic final : public PartLogic<PacksSeven_Item2Control, SevenDay> {
public:
    void updateView(const SevenDay& day) override;

    void onImage_itembgClick();
    void onButton_2Click();

private:
    void expand();
    void collapse();
    void setRowHeight(double height);
    void onClaimed();
    void onRefused(const Refusal& refusal);

    SevenDay day_;
    double barHeight_ = 0;
    bool expanded_ = false;
};

}  // namespace qf
