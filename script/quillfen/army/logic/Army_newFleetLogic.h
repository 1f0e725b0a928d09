#pragma once

#include "script/quillfen/army/Modules.h"
#include "script/quillfen/army/control/Army_newFleetControl.h"

namespace qf {

/// The row at the end of a fleet list that starts a new fleet of the list's kind in the editor.
class Army_newFleetLogic final : public PartLogic<Army_newFleetControl, KJ_TYPE> {
public:
    void updateView(const KJ_TYPE& kind) override { kind_ = kind; }

    void onButton_createClick();

private:
    KJ_TYPE kind_ = KJ_TYPE::Own;
};

}  // namespace qf
