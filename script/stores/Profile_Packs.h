#pragma once

#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Gift.h"
#include "script/stores/Store.h"

namespace qf {

using OnlineGift = ReOnlineGiftMessage;

/// The seven-day gifts and the online gift. Once a login it opens the seven-day screen if a gift is waiting.
class Profile_Packs final : public Store {
public:
    Profile_Packs();
    void clear() override;

    /// Asks the server for whichever of the two is not held.
    void askForAllPacks() const;

    /// One character a day, "1" for a gift that can be claimed; nothing until it has arrived.
    [[nodiscard]] std::optional<std::string> getSevenDayGift() const { return sevenDayGifts_; }
    /// Asks the server on every call until it has arrived.
    void askForSevenDayGift() const;

    /// Nothing until it has arrived.
    [[nodiscard]] std::optional<OnlineGift> getOnLineGift() const { return onlineGift_; }
    /// Asks the server on every call until it has arrived.
    void askForOnLineGift() const;

    /// The day most recently claimed, until the next claim or the logout.
    [[nodiscard]] std::optional<int> getLingQuDay() const { return day_; }
    /// Claims the day's seven-day gift, noting the day (setLingQuDay), and tells the asker that it was
    /// given or refused.
    void claimSevenDayGift(int day, Callback<void()> onClaimed, Callback<void(const Refusal&)> onRefused);

    /// Shows the seven-day screen in place of the open panels, and tells whether it is open. The screens set
    /// them.
    Callback<void()> showSevenDayGifts;
    Callback<bool()> sevenDayGiftsShown;

private:
    void setLingQuDay(int day) { day_ = day; }
    void setSevenDayGift(const ReSevenDayGiftsListMessage& message);
    void setOnLineGift(const ReOnlineGiftMessage& message) { onlineGift_ = message; }

    std::optional<std::string> sevenDayGifts_;
    std::optional<OnlineGift> onlineGift_;
    std::optional<int> day_;
    bool sevenDayScreenOpened_ = false;
};

}  // namespace qf
