/*
 * Declares a banner that remembers the category it was last filled with, so that a click can open
 * that one.
 */
#pragma once

#include "script/quillfen/union/Modules.h"
#include "script/quillfen/union/control/Alliance_ShipConvertInfo_ItemControl.h"

namespace qf {

/// One category's banner, which opens its units.
class Alliance_ShipConvertInfo_ItemLogic final
    : public PartLogic<Alliance_ShipConvertInfo_ItemControl, UnionShipType> {
public:
    void updateView(const UnionShipType& category) override;

    void onButton_2Click();

private:
    // A placeholder until updateView stores the real category.
    UnionShipType category_ = UnionShipType::UnionHero;
};

}  // namespace qf
