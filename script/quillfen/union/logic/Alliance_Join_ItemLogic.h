#pragma once

#include "script/network/server2client/League.h"
#include "script/quillfen/union/control/Alliance_Join_ItemControl.h"

namespace qf {

/// One alliance of the list. Its button applies or withdraws at once, and its look follows the last tap.
class Alliance_Join_ItemLogic final : public PartLogic<Alliance_Join_ItemControl, WireLeague> {
public:
    void updateView(const WireLeague& league) override;

    void onButton_PZClick();

    [[nodiscard]] const WireLeague& league() const { return league_; }

private:
    void showApplied();

    WireLeague league_;
};

}  // namespace qf
