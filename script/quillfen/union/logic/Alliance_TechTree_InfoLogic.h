#pragma once

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_TechTree_InfoControl.h"

namespace qf {

/// A ship design's stats, by its template id, as the sheets give them, without research. It is filled once.
/// Without a hull, or without a row, it keeps the layout's picture and shows no name.
class Alliance_TechTree_InfoLogic final : public PartLogic<Alliance_TechTree_InfoControl, int> {
public:
    void updateView(const int& templateId) override;
};

}  // namespace qf
