#pragma once

#include <memory>
#include <optional>

#include "script/component/SpareRows.h"
#include "script/quillfen/rank/Modules.h"
#include "script/quillfen/rank/control/RankList_InfoControl.h"
#include "script/quillfen/rank/model/RankRows.h"

namespace qf {

/// One leaderboard as the store holds it. Every answer about any board builds it anew from the store, which
/// asks again for a board that has gone stale.
class RankList_InfoLogic final : public Logic<RankList_InfoControl, RankType> {
public:
    void setView() override;
    void addSlot() override;
    void updateView(const RankType& board) override;

private:
    void updateList();
    void addRow(const RankRowArgs& row);

    std::optional<RankType> board_;
    /// The first row's tree, of which the later rows are copies.
    std::unique_ptr<Node> pattern_;
    /// The rows of the fill before, filled again before any is copied.
    SpareRows spares_;
};

}  // namespace qf
