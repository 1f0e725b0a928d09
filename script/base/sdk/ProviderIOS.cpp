/*
 * Runs App Store purchases through the app's bridge class. Initialisation registers one handler
 * for the end of every purchase and then requests the product list. A charge notes its product and
 * listener, and starts the purchase; onPurchaseEnded later pairs the outcome with them. Failures
 * to start take that same path, so the listener gets an answer either way.
 */
#include "script/base/sdk/ProviderIOS.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/NativeBridge.h"
#include "script/base/language/Lang.h"

namespace qf {
namespace {

constexpr int kQuickLoginType = 18;
constexpr const char* kFailed = "failed";
constexpr const char* kCancelled = "cancelled";

struct Product {
    std::string_view rechargeID;
    std::string_view productID;
};

constexpr Product kProducts[] = {
    {"10000001", "pelorn2.m100"}, {"10000002", "pelorn2.m200"}, {"20000006", "ppelrn.s60"},
    {"20000030", "ppelrn.s300"},  {"20000068", "ppelrn.s680"},  {"20000268", "ppelrn.s2680"},
    {"20000618", "ppelrn.s6180"}, {"30000001", "pelorn2.g30"},
};

std::string productIdOf(std::string_view rechargeID) {
    // An unknown id gives an empty text, which charge treats as a purchase that cannot start.
    const auto* product = std::ranges::find(kProducts, rechargeID, &Product::rechargeID);
    return product == std::end(kProducts) ? "" : std::string(product->productID);
}

// True means that the bridge took the call, not that the store finished it.
bool callStore(IosCall call) {
    call.className = kIosBridgeClass;
    const auto error = l_bridge->callIos(call).error;
    if (error) log::error("the store call {} failed: {}", call.method, describe(*error));
    return !error;
}

// The outcome is one of the two fixed words, or a receipt and a transaction id joined by "#":
// "abc#42" gives the receipt "abc" and the transaction "42". Only a success carries those keys;
// the other answers hold just a text to show.
SdkValues purchaseAnswer(const std::string& outcome, const std::string& productID) {
    if (outcome == kFailed) return {{"resultStr", l_lang->getClientText("ProviderIOS_PARAM_FAILED")}};
    if (outcome == kCancelled) return {{"resultStr", l_lang->getClientText("ProviderIOS_PARAM_CANCELLED")}};
    auto parts = StringUtil::split(outcome, '#');
    parts.resize(2);
    // Only a receipt with its transaction is a purchase; anything less would be reported with empty values.
    if (parts[0].empty() || parts[1].empty()) {
        return {{"resultStr", l_lang->getClientText("ProviderIOS_PARAM_FAILED")}};
    }
    return {{"JsonBean", parts[0]},
            {"transactionid", parts[1]},
            {"productID", productID},
            {"resultStr", l_lang->getClientText("ProviderIOS_PARAM_SUCCESS")}};
}

}  // namespace

ProviderIOS::ProviderIOS(const SdkHooks& hooks)
    : OwnAccountProvider(hooks, kQuickLoginType, "ProviderIOS_CALLBACK_METHODNAME_LOGOUT") {}

void ProviderIOS::prepareStore() {
    callStore({.method = "registerPurchaseHandler",
               .handlerKey = "scriptHandler",
               .handler = {this, &ProviderIOS::onPurchaseEnded}});
    std::string productIDs;
    for (const auto& product : kProducts)
        productIDs.append(product.productID).append("#");
    callStore({.method = "requestProducts", .arguments = {{"productIDs", productIDs}}});
}

void ProviderIOS::charge(const SdkArgs& args) {
    hooks().setBusy(true);
    // Copied because the lookups by [] add an empty value for an absent key, which the const
    // arguments do not allow.
    auto values = args.values;
    // Product and listener are stored before the store is called, since onPurchaseEnded reads
    // both.
    productID_ = productIdOf(values["rechargeID"]);
    purchaseListener_ = args.listener;
    const bool started =
        !productID_.empty() &&
        callStore({.method = "purchaseProduct",
                   .arguments = {{"productID", productID_}, {"myOrderId", values["myOrderId"]}}});
    // Also clears the busy state set above.
    if (!started) onPurchaseEnded(kFailed);
}

void ProviderIOS::onPurchaseEnded(const std::string& outcome) {
    hooks().setBusy(false);
    purchaseListener_(purchaseAnswer(outcome, productID_));
}

}  // namespace qf
