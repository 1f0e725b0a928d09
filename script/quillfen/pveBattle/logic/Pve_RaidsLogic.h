#pragma once

#include "script/network/client2server/Campaign.h"
#include "script/quillfen/pveBattle/Modules.h"
#include "script/quillfen/pveBattle/control/Pve_RaidsControl.h"

namespace qf {

/// The count of a sweep that a slider position gives, held at 1 or more.
[[nodiscard]] int sweepRuns(int percent, int most);

/// How many runs of a stage to sweep, up to ten and to what the energy pays for.
class Pve_RaidsLogic final : public Logic<Pve_RaidsControl, RaidsArgument> {
public:
    static constexpr int kMostRuns = MopboardPointMessage::kMostRuns;

    void addCallBack() override;
    void updateView(const RaidsArgument& request) override;

    void onButton_16Click();

    [[nodiscard]] int count() const { return request_.mopboardCount; }
    void onpercentChanged(int percent);

private:
    void setNum(int count);
    void onResul(const MopboardPointBackMessage& answer);

    RaidsArgument request_;
    int most_ = 1;
};

}  // namespace qf
