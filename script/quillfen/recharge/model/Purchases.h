#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Owner.h"
#include "platform/net/HttpClient.h"
#include "script/base/sdk/SdkTypes.h"
#include "script/quillfen/recharge/model/Offer.h"
#include "script/quillfen/recharge/model/PayRequests.h"

namespace qf {

/// What every purchase reads afresh when it starts.
struct ChargeValues {
    std::string serverId;
    std::string userName;
    std::string userId;
    std::string domain;
    std::string serverName;
    /// The saved account's login name, never its secret.
    std::string loginName;
    std::string roleId;
    std::string roleName;
    long long now = 0;
};

/// Runs purchases with real money: the SDK's charge on the channel's road, and the reports to the account
/// server after it. A purchase keeps its own copy of the offer and of the values, and lives on when the
/// screen that started it closes.
class Purchases : public Owner {
public:
    void buy(const Offer& offer);
    /// The welfare package: the default road on every channel. After an Android purchase has been reported
    /// it asks anew whether the package can be bought, and for the galaxy gifts; after an iOS receipt has,
    /// it closes the welfare screen.
    void buyWelfarePackage(const Offer& offer);

    /// The values of the current player and server, with the bridge's and the query's separators dropped
    /// from the names that go into joined fields.
    [[nodiscard]] static ChargeValues collect();

private:
    struct Purchase;

    void chargeDefault(const std::shared_ptr<Purchase>& purchase);
    void chargeVivo(const std::shared_ptr<Purchase>& purchase);
    void onVivoOrder(const std::shared_ptr<Purchase>& purchase, const std::string& answer);
    void chargeByModel(const std::shared_ptr<Purchase>& purchase);

    void onDefaultReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply);
    void onModelReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply);
    void onPackageReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply);
    void sendReceipt(const std::shared_ptr<Purchase>& purchase, const std::string& productID,
                     const std::string& transaction, const std::string& receipt,
                     std::function<void(const HttpEvent&)> onDone = {});

    /// Sends the GET, restarts it when it reports progress more often than `restart` without ending, and logs
    /// only the endpoint and the outcome.
    void send(std::string endpoint, const Query& query, RestartAfter restart,
              std::function<void(const HttpEvent&)> onDone = {});

    struct Attempt;
    void start(const std::shared_ptr<Attempt>& attempt);
};

inline Purchases* l_purchases = nullptr;

/// Splits the vivo order information, "accessKey:KEY,orderNumber:NUMBER" in either order. Only the first two
/// pieces count, and a value ends at a further ":". Nothing when there are fewer than two pieces.
struct VivoOrder {
    std::optional<std::string> accessKey;
    std::optional<std::string> orderNumber;
};
[[nodiscard]] std::optional<VivoOrder> readVivoOrder(std::string_view answer);

}  // namespace qf
