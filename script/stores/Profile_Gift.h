#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/network/server2client/Gift.h"
#include "script/stores/Store.h"

namespace qf {

/// The welfare package is this row of the gift sheet.
inline constexpr int kWelfarePackageGift = 1116;

/// What a galaxy gift's flag says.
enum class GiftFlag { Flag1 = 0, Flag2 = 1, Flag3 = 2 };

/// A gift of the last galaxy gift list, with what its sheets say of it.
struct GalaxyGift {
    int giftId = 0;
    int flag = 0;
    /// The chest that it grants.
    int itemId = 0;
    int giftType = 0;
    int giftValue = 0;
    std::string name;
    /// What it waits for; only the first kinds of gift have one.
    std::optional<std::string> desc;
    /// The row of the chest's contents.
    int effectId = 0;
};

/// The welfare package's chest.
struct WelfarePackage {
    int itemId = 0;
    int effectId = 0;
};

/// A tier of the cumulative recharge rewards.
struct RechargeTier {
    std::string id;
    /// The total at which it is reached.
    double recharget_value = 0;
    /// The figure written at its mark.
    double recharget_money = 0;
    int itemId = 0;
    std::string name;
    int effectId = 0;
};

/// The galaxy gifts that the server lists, and what the gift screens read of the sheets.
class Profile_Gift final : public Store {
public:
    Profile_Gift();
    void clear() override;

    /// By gift id; nothing before the first list.
    [[nodiscard]] const std::optional<std::map<int, Shared<GalaxyGift>>>& getGalaxyGiftList() const {
        return galaxyGifts_;
    }

    /// Read again from the sheets at each call.
    [[nodiscard]] WelfarePackage getWelfarePackage() const;

    /// The tiers in order of their row keys as numbers, read once until the store is cleared.
    [[nodiscard]] const std::vector<Shared<RechargeTier>>& getTotalRewards() const;

private:
    void setGalaxyGiftList(const GetRequestGalaxyGiftListBackMessage& message);

    std::optional<std::map<int, Shared<GalaxyGift>>> galaxyGifts_;
    mutable std::optional<std::vector<Shared<RechargeTier>>> totalRewards_;
};

/// The gift of a galaxy gift list's entry, from its sheets.
[[nodiscard]] GalaxyGift galaxyGiftOf(const WireGalaxyGift& entry);

}  // namespace qf
