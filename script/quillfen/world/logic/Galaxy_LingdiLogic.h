#pragma once

#include <optional>

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/world/control/Galaxy_LingdiControl.h"

namespace qf {

/// Shows who holds a region's territory. It is empty until its host gives it one.
class Galaxy_LingdiLogic final : public PartLogic<Galaxy_LingdiControl, TerritoryArgs> {
public:
    void updateView(const TerritoryArgs& territory) override;

    void onButton_1Click();

private:
    std::optional<TerritoryArgs> territory_;
};

}  // namespace qf
