#pragma once

#include <optional>

#include "script/network/server2client/Common.h"
#include "script/quillfen/world/Modules.h"
#include "script/quillfen/world/control/Ship_ExpeditionControl.h"

namespace qf {

/// The player's free fleets, each with what a march to the target would take, or, for the campaign, the
/// fleet to play a chapter with. It rebuilds on every fleet update, and hears the result of any send.
class Ship_ExpeditionLogic final : public Logic<Ship_ExpeditionControl, ExpeditionArgs> {
public:
    void requestMsg() override;
    void addSlot() override;
    void updateView(const ExpeditionArgs& target) override;

    void updateList();
    void onGoBattleResult(const CommonResultMsgMessage& result);

private:
    /// A shield ends with an attack on a player's star, so that needs a yes first.
    void requestSend(const SendOrder& order);

    std::optional<ExpeditionArgs> target_;
};

}  // namespace qf
