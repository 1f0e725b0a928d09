#pragma once

#include "script/quillfen/world/control/MonsterInfoControl.h"
#include "script/quillfen/world/logic/StarPanel.h"

namespace qf {

/// A monster star reached from a bookmark: what guards it, and the way to its attack card.
class MonsterInfoLogic final : public StarPanel<MonsterInfoControl> {
public:
    void onButton_InfoClick();
    void onButton_20Click();

private:
    void draw(const StarRecord& star) override;
};

}  // namespace qf
