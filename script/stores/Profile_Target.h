#pragma once

#include <optional>
#include <vector>

#include "script/network/server2client/Mission.h"
#include "script/stores/Store.h"
#include "script/stores/signal/Signal_Target.h"

namespace qf {

/// The last answer to each of the four target questions, as it came, so that the target screens draw at once
/// from what is known and again when a fresh answer arrives. An answer replaces the one before it whole.
class Profile_Target final : public Store {
public:
    Profile_Target();
    void clear() override;

    [[nodiscard]] const std::optional<GetPersonalTargetBackMessage>& getPersonalTarget() const {
        return personal_;
    }
    [[nodiscard]] const std::optional<GetWorldTargetBackMessage>& getWorldTarget() const { return world_; }

    /// The history ranking in the order received; nothing while none is held.
    [[nodiscard]] const std::optional<std::vector<WireWorldRank>>& getWorldHISRank() const {
        return ranking_;
    }
    /// While no ranking is held, asks for it, once a call: the caller redraws on the answer. Once one is
    /// held, even an empty one, it asks no more.
    void askForWorldHISRank() const;

    [[nodiscard]] const std::optional<std::vector<WireShopStock>>& getTargetShopList() const { return shop_; }

private:
    void setPersonalTarget(const GetPersonalTargetBackMessage& message) {
        personal_ = message;
        l_bus->emit(g_signal_Target_Personal);
    }
    void setWorldHISRank(const GetWorldHisrankBackMessage& message) { ranking_ = message.rankList; }
    void setWorldTarget(const GetWorldTargetBackMessage& message) {
        world_ = message;
        l_bus->emit(g_signal_Target_World);
    }
    void setTargetShopList(const GetWorldTargetShopBackMessage& message) {
        shop_ = message.shopList;
        l_bus->emit(g_signal_Target_Shop);
    }

    std::optional<GetPersonalTargetBackMessage> personal_;
    std::optional<GetWorldTargetBackMessage> world_;
    std::optional<std::vector<WireWorldRank>> ranking_;
    std::optional<std::vector<WireShopStock>> shop_;
};

}  // namespace qf
