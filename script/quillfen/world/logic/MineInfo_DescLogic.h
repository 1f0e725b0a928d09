#pragma once

#include "platform/core/Shared.h"
#include "script/quillfen/world/control/MineInfo_DescControl.h"
#include "script/stores/GalaxyRecord.h"

namespace qf {

/// A mine's stock, its holder and how far the holder's fleet has filled its holds. It is drawn once.
class MineInfo_DescLogic final : public Logic<MineInfo_DescControl, Shared<StarRecord>> {
public:
    void setView() override;
    void updateView(const Shared<StarRecord>& star) override;
};

}  // namespace qf
