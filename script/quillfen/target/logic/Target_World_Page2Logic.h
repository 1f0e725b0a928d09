#pragma once

#include "script/quillfen/target/control/Target_World_Page2Control.h"

namespace qf {

/// The medal shop: the player's medals, and a grid of what they buy.
class Target_World_Page2Logic final : public Logic<Target_World_Page2Control> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

private:
    void setTargetShopList();
};

}  // namespace qf
