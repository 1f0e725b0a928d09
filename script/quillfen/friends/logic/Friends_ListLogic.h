#pragma once

#include <memory>

#include "script/component/SpareRows.h"
#include "script/component/TabStrip.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Friend.h"
#include "script/quillfen/friends/control/Friends_ListControl.h"
#include "script/quillfen/friends/logic/FriendRows.h"

namespace qf {

/// The four lists in tabs, as the friend store holds them; a change that the server announces fills the tab
/// anew. Requests are answered from their rows, and players added by name.
class Friends_ListLogic final : public Logic<Friends_ListControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override;

    /// The tabs of the lists, which the layout's tabs give in the order of the types.
    void choose(FriendType list);
    void onButton_otherClick();
    /// The add buttons of the three lists.
    void openAdd();

    [[nodiscard]] FriendType shownList() const { return friendType_; }

private:
    void fill();
    void showHint(bool empty);
    void addRow(const Shared<FriendRecord>& record);
    void onListChanged(FriendType list);
    void askApplyCount();
    void onApplyCount(const GetApplyNumBackMessage& answer);
    void answerRequest(Long roleId, bool accept);
    void onAnswered(const CommonResultMsgMessage& answer);
    void onAnswerRefused(const Refusal& refusal);
    void relayoutSoon();

    TabStrip tabs_;
    FriendType friendType_ = FriendType::Friend;
    /// The first row's tree, of which the later rows of a fill are copies.
    std::unique_ptr<Node> pattern_;
    /// The rows of the fill before, filled again before any is copied.
    SpareRows spares_;
    /// What every row calls back, made once so that a row's fill allocates nothing of its own.
    Callback<void(Long, bool)> answerRow_;
    Callback<void()> relayoutRow_;
};

}  // namespace qf
