#pragma once

#include <map>

#include "script/network/server2client/Common.h"
#include "script/quillfen/union/control/Alliance_BoxControl.h"

namespace qf {

/// The gift boxes that the alliance holds, each counting down; a claim asks the server and then the list
/// again. A box that expires while shown takes its place in the list with it.
class Alliance_BoxLogic final : public Logic<Alliance_BoxControl> {
public:
    void setView() override;
    void requestMsg() override;
    void addSlot() override;
    void updateView() override { fill(); }

    [[nodiscard]] std::size_t rowCount() const { return rows_.size(); }

private:
    void fill();
    void removeExpired(Long giftId);
    void onClaimed(const CommonResultMsgMessage& answer);
    void onRefused(const Refusal& refusal);

    /// The container of each gift's row, by the gift's id.
    std::map<Long, Weak<Node>> rows_;
};

}  // namespace qf
