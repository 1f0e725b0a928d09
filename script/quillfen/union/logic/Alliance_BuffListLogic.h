#pragma once

#include "script/quillfen/union/control/Alliance_BuffListControl.h"
#include "script/stores/Profile_Union.h"

namespace qf {

/// The alliance's territories and the galaxy buffs they grant. Every list that arrives goes back to the
/// territories.
class Alliance_BuffListLogic final : public Logic<Alliance_BuffListControl> {
public:
    enum class Tab { Territories = 1, Buffs = 2 };

    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    /// A tab, from 1, as the layout's tabs stand.
    void showTab(Tab tab);

private:
    Records<UnionBuffRecord> entries_;
};

}  // namespace qf
