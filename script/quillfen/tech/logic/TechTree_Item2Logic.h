#pragma once

#include <string>

#include "script/quillfen/tech/control/TechTree_Item2Control.h"
#include "script/stores/TechData.h"

namespace qf {

/// A technology that the next level needs, as the player has it, under the name of the level needed.
struct TechRequirement {
    TechData tech;
    std::string Need_Tec_Name;
};

/// A node of the details' requirements. Its host colours it and decides whether it takes touches; a tap
/// shows the needed technology's details in place of the open ones.
class TechTree_Item2Logic final : public PartLogic<TechTree_Item2Control, TechRequirement> {
public:
    void updateView(const TechRequirement& requirement) override;

    void onButton_1Click() const;

private:
    TechRequirement requirement_;
};

}  // namespace qf
