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

    void onButton_resourceClick() { showTab(Tab::Territories); }
    void onButton_shipClick() { showTab(Tab::Buffs); }

private:
    void showTab(Tab tab);

    Records<UnionBuffRecord> entries_;
};

}  // namespace qf
