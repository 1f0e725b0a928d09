/*
 * Takes a purchase from the tap to the report to the account server. buy collects the player's
 * values, picks a road by channel and has the SDK charge; the reply handler then passes what the
 * server needs to send, and start repeats a request that takes too long. Channels in kMembers
 * follow that table, vivo after fetching an order first, and the others take the default road.
 * buyWelfarePackage charges alike on every channel. One shared Purchase travels through the
 * callbacks, so charge and report speak of the same values.
 */
#include "script/quillfen/recharge/model/Purchases.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Preferences.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/base/sdk/SdkManager.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/component/tips/QvTipsLabel.h"
#include "script/framework/command/Command.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Gift.h"
#include "script/quillfen/login/model/RememberedServer.h"
#include "script/quillfen/login/model/SavedAccounts.h"
#include "script/quillfen/packs/Modules.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Union.h"
#include "script/stores/Profile_Vip.h"

namespace qf {
namespace {

// The one value of "isSuccess" that means failure.
constexpr std::string_view kNoticeFailed = "0";
constexpr std::string_view kNoLeague = "NOUNIN";
constexpr std::string_view kGoldText = "Packs_WelfareLogic_keJinShi";
constexpr std::string_view kPackageText = "Packs_WelfareLogic_ProductName";
constexpr std::string_view kAwardGoldText = "AWARDNAME_2";
constexpr std::string_view kDefaultNotice = "drumvelpaybaidunotify.go";
constexpr std::string_view kIosReceipt = "iosrecharge.go";
constexpr std::string_view kVivoOrder = "drumvelpayvivogetvivoinfo.go";
/// Each progress report comes 0.1 s apart; a request is given twice as long as its restart allows.
constexpr double kSecondsPerReport = 0.1;
constexpr double kTimeoutOverRestart = 2;

// Which parts make up the order id; Purchase::orderId builds each form.
enum class OrderId { Common, Qihoo, Huawei };
// Which arguments chargeByModel adds to the common ones. A value may serve several channels, as
// Tengxun does for QQ and WeChat.
enum class Extras { Tengxun, GameAndRole, Xiaomi, Qihoo, Huawei, Vivo };
// What onModelReply does with a reply: toast a failure and report a success, toast a failure only,
// or ignore the reply.
enum class AfterReply { NoticeOnSuccess, FailureToastOnly, Nothing };

/// The channels that charge their own way; every other takes the default road.
struct Member {
    std::string_view channel;
    OrderId order;
    // The key of the client text that follows the amount in the product's name.
    std::string_view productText;
    Extras extras;
    AfterReply reply;
    // Empty for members that send no report of their own.
    std::string_view noticeEndpoint;
};

// Looked up by channel, and the first match wins, so a channel should have one row only.
// chargeByModel and onModelReply take their choices from here.
constexpr std::array kMembers{
    Member{Channel::kQq, OrderId::Common, kAwardGoldText, Extras::Tengxun, AfterReply::NoticeOnSuccess,
           "drumvelpayqqnotify.go"},
    Member{Channel::kWeChat, OrderId::Common, kAwardGoldText, Extras::Tengxun, AfterReply::NoticeOnSuccess,
           "drumvelpaywxnotify.go"},
    Member{Channel::kUc, OrderId::Common, kGoldText, Extras::GameAndRole, AfterReply::FailureToastOnly, ""},
    Member{Channel::kXiaomi, OrderId::Common, kAwardGoldText, Extras::Xiaomi, AfterReply::NoticeOnSuccess,
           kDefaultNotice},
    Member{Channel::kOppo, OrderId::Common, kGoldText, Extras::GameAndRole, AfterReply::FailureToastOnly, ""},
    Member{Channel::kQihoo360, OrderId::Qihoo, kAwardGoldText, Extras::Qihoo, AfterReply::NoticeOnSuccess,
           "/clientlogin360.go"},
    Member{Channel::kHuawei, OrderId::Huawei, kAwardGoldText, Extras::Huawei, AfterReply::NoticeOnSuccess,
           "drumvelpayhuaweinotify.go"},
    Member{Channel::kVivo, OrderId::Common, kGoldText, Extras::Vivo, AfterReply::Nothing, ""},
};

// Null means the default road. The result points into the constant table, so it stays valid and
// nobody owns it.
const Member* memberFor(std::string_view channel) {
    const auto* member = std::ranges::find(kMembers, channel, &Member::channel);
    return member == kMembers.end() ? nullptr : member;
}

/// A name that goes into a field joined by "~" must not add one.
std::string withoutTilde(std::string text) {
    std::erase(text, '~');
    return text;
}

// Goes to a number and back, so that text that is no number becomes a formatted 0 and does not get
// into an order id.
std::string number(std::string_view text) {
    return StringUtil::format(toNumber(text).value_or(0));
}

// An empty part keeps its separators, so that fields stay at their positions: "a", "" and "c" with
// "_" give "a__c".
std::string joined(std::initializer_list<std::string_view> parts, std::string_view separator) {
    std::string text;
    for (bool first = true; const std::string_view part : parts) {
        // The flag, not an empty text, marks the first part; otherwise an empty first part would
        // lose the separator after it.
        if (!std::exchange(first, false)) text.append(separator);
        text.append(part);
    }
    return text;
}

/// An empty value counts as missing.
std::optional<std::string> valueOf(const SdkValues& reply, std::string_view key) {
    const auto found = reply.find(key);
    if (found == reply.end() || found->second.empty()) return std::nullopt;
    return found->second;
}

// Silent when the reply brings no text.
void toastResult(const SdkValues& reply) {
    if (const auto text = valueOf(reply, "resultStr")) l_QvTipsLabel->alert(*text, SHOWTYPE::UP);
}

bool onAndroid() {
    return l_device->platform() == Platform::Android;
}

}  // namespace

// One purchase under way. The callbacks share it, which keeps it alive after the method that
// started it has returned.
struct Purchases::Purchase {
    Offer offer;
    ChargeValues values;
    std::string channel;
    /// Set by the vivo order information, for this purchase alone.
    std::optional<std::string> accessKey;
    // Set together with accessKey. Either can stay empty, and chargeByModel then leaves out its
    // argument.
    std::optional<std::string> orderNumber;

    // Role 7, offer 3, server 12, type 2 and 60 stones give "7_3_12_2_60". It holds no time, so
    // buying the same offer again gives the same id.
    [[nodiscard]] std::string commonOrderId() const {
        return joined(
            {values.roleId, offer.id, values.serverId, offer.recharge_Type, number(offer.rmb_stone)}, "_");
    }
    [[nodiscard]] std::string orderId(OrderId kind) const {
        const std::string now = std::to_string(values.now);
        switch (kind) {
            case OrderId::Common: return commonOrderId();
            // The common parts with the time of the purchase put before the stones.
            case OrderId::Qihoo:
                return joined({values.roleId, offer.id, values.serverId, offer.recharge_Type, now,
                               number(offer.rmb_stone)},
                              "_");
            // Only the stones and the time, such as "60_1700000000".
            case OrderId::Huawei: return number(offer.rmb_stone) + "_" + now;
        }
        return commonOrderId();
    }
    [[nodiscard]] std::string rechargeInfo() const {
        return joined({offer.rmb_stone, offer.recharge_Type, offer.id}, "~");
    }
    // The time is the one collected at the start, so the address given to the SDK and the later
    // report carry the same serial.
    [[nodiscard]] std::string orderSerial() const { return values.roleId + "_" + std::to_string(values.now); }
    [[nodiscard]] std::string sdkNoticeUrl(std::string_view endpoint) const {
        return payUrl(endpoint, {{"gamecode", l_packageDefine->gamecode}, {"orderserial", orderSerial()}});
    }

    /// What every road hands to the SDK.
    [[nodiscard]] SdkValues chargeArguments(std::string orderId, std::string_view productText) const {
        // The SDK gets the price in hundredths: a recharget_value of "6" becomes 600.
        const double price = toNumber(offer.recharget_value).value_or(0) * 100;
        return {{"channeluserid", values.userName},
                {"roleid", values.loginName},
                {"myOrderId", std::move(orderId)},
                {"desc", l_lang->getText(offer.recharge_des)},
                {"productName", offer.rmb_stone + l_lang->getClientText(productText)},
                {"price", StringUtil::format(price)},
                {"serverid", values.serverId},
                {"rechargeID", offer.id}};
    }
};

// Read once, when the purchase starts: what changes while the SDK's screen is open does not get
// into the report. The server's and the role's names lose their "~" here because Xiaomi's
// extraInfo joins them with it.
ChargeValues Purchases::collect() {
    const RoleRecord& role = l_profile->role->getRoleData();
    return {.serverId = l_preferences->getString(LOCAL_KEY::serverId),
            .userName = l_preferences->getString("userName"),
            .userId = l_preferences->getString("gcUserId"),
            .domain = l_preferences->getString(LOCAL_KEY::serverIpKey),
            .serverName = withoutTilde(l_preferences->getString(LOCAL_KEY::serverNameKey)),
            .loginName = AccountInfo(lastAccount().info).loginName,
            .roleId = StringUtil::format(role.roleId),
            .roleName = withoutTilde(role.roleName),
            .now = static_cast<long long>(l_profile->role->getCurTimestamp())};
}

void Purchases::buy(const Offer& offer) {
    auto purchase = std::make_shared<Purchase>(
        Purchase{.offer = offer, .values = collect(), .channel = l_packageDefine->g_channelid});
    // Vivo has a row in kMembers too, so this check must come first; otherwise the charge would
    // start without the order information.
    if (purchase->channel == Channel::kVivo) return chargeVivo(purchase);
    if (memberFor(purchase->channel)) return chargeByModel(purchase);
    chargeDefault(purchase);
}

// The road for channels without a row in kMembers.
void Purchases::chargeDefault(const std::shared_ptr<Purchase>& purchase) {
    l_sdk->charge(
        {.values = purchase->chargeArguments(purchase->commonOrderId(), kGoldText),
         .listener = {this, [this, purchase](const SdkValues& reply) { onDefaultReply(purchase, reply); }}});
}

void Purchases::onDefaultReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply) {
    const Platform platform = l_device->platform();
    // No report follows on the desktop, and no toast either.
    if (platform == Platform::Desktop) return;
    toastResult(reply);
    if (platform == Platform::Ios) {
        const auto productID = valueOf(reply, "productID");
        const auto transaction = valueOf(reply, "transactionid");
        const auto receipt = valueOf(reply, "JsonBean");
        // valueOf takes empty as missing, so a receipt is sent only with all three values filled.
        if (!productID || !transaction || !receipt) return;
        return sendReceipt(purchase, *productID, *transaction, *receipt);
    }
    // The account server checks the order, whatever the SDK says of it.
    const auto appId = valueOf(reply, "AppId");
    const auto order = valueOf(reply, "CooperatorOrderSerial");
    // Without both there is no order that the server could look up.
    if (!appId || !order) return;
    send(std::string{kDefaultNotice},
         {{"gamecode", l_packageDefine->gamecode}, {"AppID", *appId}, {"CooperatorOrderSerial", *order}},
         RestartAfter::Report);
}

// Serves both the default road and the welfare packages, which differ in what follows the answer.
// The timestamp is that of the purchase's start, not of the reply.
void Purchases::sendReceipt(const std::shared_ptr<Purchase>& purchase, const std::string& productID,
                            const std::string& transaction, const std::string& receipt,
                            std::function<void(const HttpEvent&)> onDone) {
    const ChargeValues& values = purchase->values;
    send(std::string{kIosReceipt},
         {{"gamecode", l_packageDefine->gamecode},
          {"timestamp", std::to_string(values.now)},
          {"serverid", values.serverId},
          {"areaid", l_packageDefine->AreaId},
          {"domain", values.domain},
          {"userid", values.userId},
          {"username", values.userName},
          {"roleid", values.roleId},
          {"itemid", purchase->offer.id},
          {"productid", productID},
          {"transactionid", transaction},
          {"iostoken", receipt}},
         RestartAfter::Report, std::move(onDone));
}

// Differs from buy in the product's text and in what follows the reply. It does not look at
// kMembers, so every channel gets the common order id and arguments here.
void Purchases::buyWelfarePackage(const Offer& offer) {
    auto purchase = std::make_shared<Purchase>(
        Purchase{.offer = offer, .values = collect(), .channel = l_packageDefine->g_channelid});
    l_sdk->charge(
        {.values = purchase->chargeArguments(purchase->commonOrderId(), kPackageText),
         .listener = {this, [this, purchase](const SdkValues& reply) { onPackageReply(purchase, reply); }}});
}

// The screen may have closed by the time the account server answers: what follows does not need it.
void Purchases::onPackageReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply) {
    const Platform platform = l_device->platform();
    if (platform == Platform::Ios) {
        toastResult(reply);
        const auto productID = valueOf(reply, "productID");
        const auto transaction = valueOf(reply, "transactionid");
        const auto receipt = valueOf(reply, "JsonBean");
        if (!productID || !transaction || !receipt) return;
        // The module is closed once the server has answered; a failed request leaves it open,
        // since start does not run onDone then.
        return sendReceipt(purchase, *productID, *transaction, *receipt,
                           [](const HttpEvent&) { l_command->destoryModule(modules::Packs_Welfare); });
    }
    if (platform != Platform::Android) return;
    // A missing value is an empty optional, which does not equal "0", so only a stated failure
    // stops here.
    if (valueOf(reply, "isSuccess") == kNoticeFailed) return toastResult(reply);
    const auto appId = valueOf(reply, "AppId");
    const auto order = valueOf(reply, "CooperatorOrderSerial");
    if (!appId || !order) return;
    // The two messages wait for the server's answer to this report, so they do not go out when the
    // request fails.
    send(std::string{kDefaultNotice},
         {{"gamecode", l_packageDefine->gamecode}, {"AppID", *appId}, {"CooperatorOrderSerial", *order}},
         RestartAfter::Report, [](const HttpEvent&) {
             l_msgSender->sendMessage(CG_CAN_BUY_GALAXY_BAG);
             l_msgSender->sendMessage(CG_REQUEST_GALAXY_GIFT_LIST);
         });
}

// First step of the vivo road: the order information is fetched, and onVivoOrder opens the SDK's
// charge when it is there. If the request fails, no charge is opened.
void Purchases::chargeVivo(const std::shared_ptr<Purchase>& purchase) {
    const ChargeValues& values = purchase->values;
    const Offer& offer = purchase->offer;
    // The fields are told apart by position alone, so their order matters.
    const std::string extInfo =
        joined({values.userName, values.serverId, l_packageDefine->gamecode, offer.rmb_stone,
                offer.recharge_Type, offer.id, offer.recharget_value},
               ",");
    send(std::string{kVivoOrder}, {{"extInfo", extInfo}}, RestartAfter::Report,
         [this, purchase](const HttpEvent& event) { onVivoOrder(purchase, event.body); });
}

void Purchases::onVivoOrder(const std::shared_ptr<Purchase>& purchase, const std::string& answer) {
    const auto order = readVivoOrder(answer);
    // An answer that cannot be read ends the purchase before the SDK is asked to charge.
    if (!order) return log::warning("the vivo order information could not be read");
    // Must be stored before chargeByModel, which copies both into the arguments.
    purchase->accessKey = order->accessKey;
    purchase->orderNumber = order->orderNumber;
    chargeByModel(purchase);
}

// Charges by the channel's row in kMembers: order id, product text and extra arguments come from
// there. The channel must have a row, since the lookup is not checked; buy sees to that, and vivo
// has one.
void Purchases::chargeByModel(const std::shared_ptr<Purchase>& purchase) {
    const Member& member = *memberFor(purchase->channel);
    const ChargeValues& values = purchase->values;
    SdkValues arguments = purchase->chargeArguments(purchase->orderId(member.order), member.productText);
    switch (member.extras) {
        case Extras::Tengxun: arguments["rechargeType"] = purchase->offer.recharge_Type; break;
        case Extras::GameAndRole:
            arguments["gameCode"] = l_packageDefine->gamecode;
            arguments["roleName"] = values.roleName;
            break;
        case Extras::Xiaomi: {
            const auto& union_ = *l_profile->union_;
            // The league's name is chosen by a player, so it loses its "~" like the names that
            // collect has already stripped.
            const std::string league = union_.isHaveLeague() ? withoutTilde(union_.getUnionInfo().leagueName)
                                                             : std::string{kNoLeague};
            // A negative level counts as 0, so that -1 is sent as "0".
            const std::string buildingLevel = std::to_string(
                std::max(l_profile->building->getBuildingMaxLeve(toInt(BuildingType::CommandCenter)), 0));
            // Seven fields by position: stones, VIP level, building level, league, role name, role
            // id and server name.
            arguments["extraInfo"] = joined({StringUtil::format(l_profile->role->getRoleStone()),
                                             std::to_string(l_profile->vip->getVipLv()), buildingLevel,
                                             league, values.roleName, values.roleId, values.serverName},
                                            "~");
            arguments["rechargeInfo"] = purchase->rechargeInfo();
            break;
        }
        case Extras::Qihoo: {
            const RoleAccount& account = l_profile->role->account;
            arguments["username"] = values.roleName;
            arguments["rechargeInfo"] = purchase->rechargeInfo();
            arguments["login360Id"] = account.login360Id;
            arguments["login360Name"] = account.login360Name;
            arguments["login360Avatar"] = account.login360Avatar;
            // The SDK gets this address, while member.noticeEndpoint is used for the report in
            // onModelReply.
            arguments["url"] = purchase->sdkNoticeUrl("drumvelpay360notify.go");
            break;
        }
        case Extras::Huawei:
            arguments["rechargeInfo"] = purchase->rechargeInfo();
            // Here the address given to the SDK and the later report share one endpoint.
            arguments["channelUrl"] = purchase->sdkNoticeUrl(member.noticeEndpoint);
            break;
        case Extras::Vivo:
            arguments["gameCode"] = l_packageDefine->gamecode;
            arguments["roleName"] = values.roleName;
            // An argument that the answer lacked is left out, not sent empty.
            if (purchase->orderNumber) arguments["transNo"] = *purchase->orderNumber;
            if (purchase->accessKey) arguments["accessKey"] = *purchase->accessKey;
            arguments["servername"] = values.serverName;
            break;
    }
    l_sdk->charge(
        {.values = std::move(arguments),
         .listener = {this, [this, purchase](const SdkValues& reply) { onModelReply(purchase, reply); }}});
}

// Ends in a toast, a report or nothing, as the channel's row says. The checks run from the general
// to the particular: platform, stated failure, whether the channel reports at all, and last the
// amount.
void Purchases::onModelReply(const std::shared_ptr<Purchase>& purchase, const SdkValues& reply) {
    const Member& member = *memberFor(purchase->channel);
    // Only Android replies are handled on this road.
    if (!onAndroid() || member.reply == AfterReply::Nothing) return;
    // A reply that does not say, counts as a success.
    if (const auto success = reply.find("isSuccess");
        success != reply.end() && success->second == kNoticeFailed) {
        return toastResult(reply);
    }
    if (member.reply != AfterReply::NoticeOnSuccess) return;
    // The amount reported is the one in the SDK's reply, not the offer's; without it there is no
    // report.
    const auto stone = valueOf(reply, "rechargestone");
    if (!stone) return;
    const ChargeValues& values = purchase->values;
    const std::string now = std::to_string(values.now);
    // Xiaomi's report carries a recharge type of "0" in place of the offer's own.
    const bool xiaomi = member.extras == Extras::Xiaomi;
    send(std::string{member.noticeEndpoint},
         {{"gamecode", l_packageDefine->gamecode},
          {"orderserial", purchase->orderSerial()},
          {"timestamp", now},
          {"serverid", values.serverId},
          {"domain", values.domain},
          {"userid", values.userId},
          {"username", values.userName},
          {"roleid", values.roleId},
          {"rechargetype", xiaomi ? std::string{"0"} : purchase->offer.recharge_Type},
          {"rechargestone", *stone},
          {"zoneid", values.serverId},
          {"rechargesid", purchase->offer.id}},
         RestartAfter::Notice);
}

// A request with all that is needed to start it again. The listener and each restart share it, so
// address, count and onDone carry over.
struct Purchases::Attempt {
    std::string endpoint;
    std::string url;
    int restartAfter = 0;
    // Progress reports since the latest start.
    int reports = 0;
    // Replaced at each start, and kept so that the listener can cancel the running request.
    HttpRequest request;
    std::function<void(const HttpEvent&)> onDone;
};

// Returns at once. onDone may be empty, and runs when the request is answered, not when it fails.
void Purchases::send(std::string endpoint, const Query& query, RestartAfter restart,
                     std::function<void(const HttpEvent&)> onDone) {
    // Built first, because the endpoint is moved into the attempt below.
    std::string url = payUrl(endpoint, query);
    start(std::make_shared<Attempt>(Attempt{.endpoint = std::move(endpoint),
                                            .url = std::move(url),
                                            .restartAfter = static_cast<int>(restart),
                                            .onDone = std::move(onDone)}));
}

// Sends the attempt's request and listens to it. Progress events are only counted; a failure is
// logged and ends the attempt, and an answer is logged and passed to onDone.
void Purchases::start(const std::shared_ptr<Attempt>& attempt) {
    const auto onEvent = [this, attempt](const HttpEvent& event) {
        if (event.progress()) {
            // With a limit of 1000, reports 1 to 1000 return here and the 1001st restarts the
            // request.
            if (++attempt->reports <= attempt->restartAfter) return;
            // Cancelled before the new start, which overwrites the handle.
            attempt->request.cancel();
            // Without this the new request's first report would already be over the limit and
            // restart it again.
            attempt->reports = 0;
            return start(attempt);
        }
        // The address holds the receipt and the account's name: only the endpoint is written down.
        if (event.failed())
            return log::warning("the payment report {} failed: {}", attempt->endpoint, event.error);
        log::info("the payment report {} was answered with {}", attempt->endpoint, event.status);
        // A purchase with nothing to do afterwards passes no callback, and calling an empty
        // std::function would throw.
        if (attempt->onDone) attempt->onDone(event);
    };
    // Report gives 1000 * 0.1 * 2 = 200 seconds, with the restart due after about 100; Notice
    // gives 600 and about 300. A request that keeps reporting is thus restarted before its time is
    // up.
    const double timeout = attempt->restartAfter * kSecondsPerReport * kTimeoutOverRestart;
    attempt->request = l_http->get(attempt->url, {this, onEvent}, timeout);
}

// Reads "accessKey:ab,orderNumber:12" into both fields, in either order. The result is empty only
// when there are fewer than two pieces; a piece with another key leaves its field unset.
std::optional<VivoOrder> readVivoOrder(std::string_view answer) {
    const std::vector<std::string> pieces = StringUtil::split(answer, ',');
    if (pieces.size() < 2) return std::nullopt;
    VivoOrder order;
    // Only the first two pieces are read; later ones are ignored.
    for (std::size_t index = 0; index < 2; ++index) {
        const std::vector<std::string> parts = StringUtil::split(pieces[index], ':');
        if (parts.empty()) continue;
        // Takes what stands between the first and the second colon, or nothing when the piece has
        // no colon.
        std::string value = parts.size() > 1 ? parts[1] : std::string{};
        // Also true for an empty value, since all_of holds for an empty range, so "accessKey:" and
        // "accessKey: " both leave the field unset.
        const bool blank = std::ranges::all_of(value, [](char c) { return c == ' '; });
        std::optional<std::string> field = blank ? std::nullopt : std::optional{std::move(value)};
        // Keys must match exactly; a space before the key is not removed.
        if (parts[0] == "accessKey") order.accessKey = std::move(field);
        if (parts[0] == "orderNumber") order.orderNumber = std::move(field);
    }
    return order;
}

}  // namespace qf
