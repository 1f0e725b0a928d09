#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/control/Player_MineControl.h"
#include "script/quillfen/world/logic/StarPanel.h"

namespace qf {

/// The panel of a beacon: its state, its galaxy's buff, the alliance that holds it and until when. The
/// alliance's fleet screen sends from it; this panel hears the send's result, also while it lies hidden.
class Player_MineLogic final : public StarPanel<Player_MineControl> {
public:
    void setView() override;

    void onButton_45Click() { openFleets(GoType::Attack); }
    void onButton_InfoClick() { openFleets(GoType::Reinforce); }
    void onButton_Info2Click() { openFleets(GoType::Withdraw); }
    void onButton_46Click();
    void onButton_jijieClick();
    void onButton_20Click();

private:
    void draw(const StarRecord& star) override;
    void openFleets(GoType goType);
    void onSent(const CommonResultMsgMessage& result);
};

}  // namespace qf
