#pragma once

#include <optional>

#include "script/network/server2client/Activity.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/activity/Modules.h"
#include "script/quillfen/activity/control/PacksInv_iosControl.h"

namespace qf {

/// The lucky cat: the activity's window, and the stake, the best return and the VIP level of the next level,
/// which one tap invests; or, after the last level, that every level is done.
class PacksInv_iosLogic final : public Logic<PacksInv_iosControl> {
public:
    void requestMsg() override;

    void onButton_touziClick();

    [[nodiscard]] int nextLevel() const { return NextLev; }

private:
    void updateInvInfo(const GetLuckyCatBackMessage& info);
    void refreshInvInfo(const PlayLuckyCatBackMessage& answer);

    int NextLev = 0;
    std::optional<GetLuckyCatBackMessage> InvData;
};

}  // namespace qf
