#pragma once

#include <optional>

#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/control/Turntable_RankItem1Control.h"

namespace qf {

/// A ranked player and the chest that the place wins; nothing for a place beyond every bracket.
struct LotteryRankRow {
    WireLotteryRank entry;
    std::optional<int> Rank_Prize;
};

/// One row of the lottery ranking: the place's medal or digits, the name with the alliance's tag, the score
/// and the prize's contents.
class Turntable_RankItem1Logic final : public PartLogic<Turntable_RankItem1Control, LotteryRankRow> {
public:
    void updateView(const LotteryRankRow& row) override;

private:
    void showPlace(int rank);
    void showPrize(const std::optional<int>& prize);
};

/// "[TAG] Name", or the name alone for a player without an alliance.
[[nodiscard]] std::string rankedName(const WireLotteryRank& entry);

}  // namespace qf
