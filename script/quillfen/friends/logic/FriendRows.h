#pragma once

#include "platform/core/Owner.h"
#include "platform/core/Shared.h"
#include "script/stores/Profile_Friend.h"

namespace qf {

/// What a row of the lists, and its action bar, are filled with.
struct FriendRowArgs {
    Shared<FriendRecord> record;
    /// The tab that shows the row.
    FriendType list = FriendType::Friend;
    /// Answers a request to become friends: true accepts.
    Callback<void(Long, bool)> answer;
    /// Has the list lay out its rows again, for a row that grew or shrank.
    Callback<void()> relayout;
};

}  // namespace qf
