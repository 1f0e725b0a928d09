#pragma once

#include "platform/core/Owner.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/Common.h"
#include "script/stores/BuildingData.h"

namespace qf {

class BaseLogic;

/// Takes an order to build or upgrade from the button to the answer: the checks, the questions to the player,
/// the request and the toast. A refusal says why and sends nothing; success closes every panel.
///
/// Make it a member of a card's logic, and abandon it in removeSlot.
class BuildOrder : public Owner {
public:
    explicit BuildOrder(BaseLogic& card) : card_(card) {}

    /// Pays with resources, and takes the build queue.
    void placeOnQueue(const BuildingData& building);
    /// Finishes at once, after asking. Neither resources nor the queue matter.
    void placeForGold(const BuildingData& building, Long price);

    /// Shows that the server took the order, or a demolition, which has the same codes, and closes every
    /// panel.
    void showDone();
    /// Says why the server refused it.
    static void showRefusal(const Refusal& refusal);

    /// A question that is still open and an answer still to come then lead to nothing.
    void abandon() {
        waiting_ = false;
        dropPendingWork();
    }

private:
    void warnOfShieldAndSend(const BuildingData& building, WorkMode mode);
    void send(const BuildingData& building, WorkMode mode);
    void onDone();
    void onRefused(const Refusal& refusal);

    BaseLogic& card_;
    /// An order has been sent and not answered yet.
    bool waiting_ = false;
};

}  // namespace qf
