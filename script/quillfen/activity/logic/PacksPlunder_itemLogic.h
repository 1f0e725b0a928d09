#pragma once

#include <optional>
#include <vector>

#include "script/network/Long.h"
#include "script/network/server2client/Activity.h"
#include "script/quillfen/activity/control/PacksPlunder_itemControl.h"
#include "script/quillfen/packs/Modules.h"

namespace qf {

/// A tier of the plunder as the server states it.
struct PlunderTier {
    int status{};
    /// The tier, a row of the rules.
    int id{};
    /// The entry, which a claim names.
    Long databaseId{};
};

/// What a tier grants, in slot order; nothing for a tier that the rules lack.
[[nodiscard]] std::optional<std::vector<RewardEntry>> plunderRewards(int tier);

/// One tier of the star plunder: the stars it needs, its rewards, and its claim or the mark that it is
/// claimed.
class PacksPlunder_itemLogic final : public PartLogic<PacksPlunder_itemControl, PlunderTier> {
public:
    void addSlot() override;
    void updateView(const PlunderTier& tier) override;

    void onButton_2Click();
    /// A granted tier: a row of that tier turns claimed.
    void getPlunderReward(const GetStarPlunderRewardBackMessage& answer);

private:
    void showClaimed();

    PlunderTier tier_;
};

}  // namespace qf
