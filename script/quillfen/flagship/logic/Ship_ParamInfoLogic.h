#pragma once

#include "script/quillfen/flagship/control/Ship_ParamInfoControl.h"
#include "script/stores/HeroRecord.h"

namespace qf {

/// A flagship's basics: name, innate skill, type, tonnage, speed and cargo.
class Ship_ParamInfoLogic final : public PartLogic<Ship_ParamInfoControl, Shared<HeroRecord>> {
public:
    void updateView(const Shared<HeroRecord>& hero) override;
};

}  // namespace qf
