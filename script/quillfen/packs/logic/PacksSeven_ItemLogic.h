#pragma once

#include "script/quillfen/packs/control/PacksSeven_ItemControl.h"

namespace qf {

/// One thing in a day's chest, filled with its item; the day's row writes the count.
class PacksSeven_ItemLogic final : public PartLogic<PacksSeven_ItemControl, int> {
public:
    void updateView(const int& itemId) override;
};

}  // namespace qf
