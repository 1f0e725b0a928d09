#pragma once

#include "platform/core/Owner.h"
#include "script/quillfen/union/control/AllanceIcon_ItemControl.h"

namespace qf {

/// One emblem of the founding dialog's list, filled with its number.
class AllanceIcon_ItemLogic final : public PartLogic<AllanceIcon_ItemControl, int> {
public:
    void updateView(const int& index) override;
    void onImage_dbClick() const { selectCallBack(index_); }

    Callback<void(int)> selectCallBack;

private:
    int index_ = 0;
};

}  // namespace qf
