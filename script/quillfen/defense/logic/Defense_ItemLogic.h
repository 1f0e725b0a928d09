#pragma once

#include "script/quillfen/defense/control/Defense_ItemControl.h"
#include "script/quillfen/defense/model/DefenseTemplate.h"

namespace qf {

/// A cell of the defense grid: a template with the number owned, or with a lock.
class Defense_ItemLogic final : public PartLogic<Defense_ItemControl, DefenseTemplate> {
public:
    void setView() override;
    void updateView(const DefenseTemplate& defense) override;

    void onImage_itembgClick();

private:
    DefenseTemplate defense_;
    Weak<Image> lock_;
};

}  // namespace qf
