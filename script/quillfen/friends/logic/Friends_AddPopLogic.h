#pragma once

#include "script/network/server2client/Common.h"
#include "script/quillfen/friends/Modules.h"
#include "script/quillfen/friends/control/Friends_AddPopControl.h"

namespace qf {

/// Adds a commander by name to the friends, the enemies or the blocked. A refused name stays for another try.
class Friends_AddPopLogic final : public Logic<Friends_AddPopControl, FriendType> {
public:
    void setView() override;

    void onButton_tjClick();

private:
    void onAdded();
    void onRefused(const Refusal& refusal);
    void refuse(std::string_view key) const;
    /// The list to add to, taken from the argument as soon as the dialog is built: it may be used before it
    /// has finished popping in.
    [[nodiscard]] FriendType list() const;
};

}  // namespace qf
