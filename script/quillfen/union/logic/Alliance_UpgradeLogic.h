#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_UpgradeControl.h"

namespace qf {

/// The alliance's level and the next one, what a level brings and what the next one costs. The server decides
/// whether the alliance may grow; the header has let only the posts that may ask open this screen.
class Alliance_UpgradeLogic final : public Logic<Alliance_UpgradeControl> {
public:
    void updateView() override;

    void onButton_6Click();

private:
    void showLevels(int level);
    void fillList(int level);
    void onLevelledUp(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);
};

}  // namespace qf
