#pragma once

#include <vector>

#include "script/component/tips/QvTipsLabel.h"
#include "script/quillfen/packs/control/ReceiveControl.h"

namespace qf {

struct RewardLook;

/// Shows what the player has just received: resources counting up, then items one by one in rows of four.
/// Rewards beyond the layout's slots are left out.
class ReceiveLogic final : public Logic<ReceiveControl, std::vector<RewardEntry>>, public RewardPopup {
public:
    void setView() override;
    void updateView(const std::vector<RewardEntry>& entries) override;
    void shut() override;

private:
    void addResource(const RewardLook& look, double amount);
    void addItem(const RewardLook& look, double count);
    void arrange();

    std::vector<Image*> resources_;
    std::vector<Image*> items_;
};

}  // namespace qf
