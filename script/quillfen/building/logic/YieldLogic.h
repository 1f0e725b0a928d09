#pragma once

#include "script/quillfen/building/control/YieldControl.h"
#include "script/quillfen/building/model/ResourceYield.h"

namespace qf {

/// The figures of a resource building: its output and bonus, the output of its kind, and its storage.
class YieldLogic final : public PartLogic<YieldControl, ResourceYield> {
public:
    void updateView(const ResourceYield& yield) override;
};

}  // namespace qf
