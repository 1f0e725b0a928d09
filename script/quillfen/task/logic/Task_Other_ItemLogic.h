#pragma once

#include "script/base/enum/Enum_Task.h"
#include "script/quillfen/task/control/Task_Other_ItemControl.h"

namespace qf {

struct BranchHeaderArgs {
    TaskBranch index = TaskBranch::Other;
    /// Hears the branch and whether it is now open.
    Callback<void(TaskBranch, bool)> callback;
};

/// The header of a branch of main missions, which folds its rows away and brings them back.
class Task_Other_ItemLogic final : public PartLogic<Task_Other_ItemControl, BranchHeaderArgs> {
public:
    void updateView(const BranchHeaderArgs& header) override;

    void onImage_bgClick() { setItemsShow(!open_); }

    [[nodiscard]] bool open() const { return open_; }

private:
    void setItemsShow(bool open);

    BranchHeaderArgs header_;
    bool open_ = true;
};

}  // namespace qf
