#pragma once

#include <utility>

#include "script/network/Long.h"
#include "script/quillfen/pveBattle/control/Pve_Victory_ItemControl.h"

namespace qf {

/// One item that a won battle dropped: its framed icon, its name with the count, and what it is.
class Pve_Victory_ItemLogic final : public PartLogic<Pve_Victory_ItemControl, std::pair<int, Long>> {
public:
    void updateView(const std::pair<int, Long>& item) override;
};

}  // namespace qf
