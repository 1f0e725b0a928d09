#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Focus2_Ship_ExpeditionControl.h"

namespace qf {

/// The player's free fleets to start a rally with from the galaxy that it is given, for a fixed fuel. A start
/// returns to the panel below; a refused one changes nothing.
class Focus2_Ship_ExpeditionLogic final : public Logic<Focus2_Ship_ExpeditionControl, ExpeditionArgs> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView(const ExpeditionArgs& start) override;

private:
    void draw();
    void start(const SendOrder& order);
    void onStarted(const CommonResultMsgMessage& answer);
};

}  // namespace qf
