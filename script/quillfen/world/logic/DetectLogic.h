#pragma once

#include "platform/core/Shared.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/world/control/DetectControl.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// Confirms a scouting mission: whom it targets, where, and how long the scouts take. The openers check
/// what they need to; the dialog sends on every tap, and the first answer closes it.
class DetectLogic final : public Logic<DetectControl, Shared<StarRecord>> {
public:
    void updateView(const Shared<StarRecord>& star) override;

    void onButton_TJClick();

private:
    void onScouted(const CommonResultMsgMessage& answer);
};

}  // namespace qf
