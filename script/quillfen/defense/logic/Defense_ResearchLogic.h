#pragma once

#include "script/quillfen/defense/control/Defense_ResearchControl.h"
#include "script/stores/LevelKey.h"

namespace qf {

/// A technology level that a part needs, with the way to its research while it is missing.
class Defense_ResearchLogic final : public PartLogic<Defense_ResearchControl, LevelKey> {
public:
    void updateView(const LevelKey& needed) override;

    void onButton_9Click();

private:
    LevelKey needed_;
};

}  // namespace qf
