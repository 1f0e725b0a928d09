#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_NoticeInfoControl.h"

namespace qf {

/// Where the leaders write a new notice for the alliance.
class Alliance_NoticeInfoLogic final : public Logic<Alliance_NoticeInfoControl> {
public:
    /// Closes only the editor: it lies over the hub, which stays the current panel.
    void onButton_CeateClick();

private:
    void onPublished(const CommonResultMsgMessage& answer);
};

}  // namespace qf
