/*
 * Drives a purchase from l_purchases->buy through a recorded SDK bridge to the HTTP report, for
 * one platform and channel at a time. On Android the charge is read from the last bridge call, and
 * the reply goes back through the handler kept with that same call, so a reply has to follow its
 * purchase. On iOS the handler is the one that initSDK registers with the bridge. Reports are then
 * picked out of the requested addresses. The closing case checks the parser of the Vivo order by
 * itself.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "script/base/sdk/SdkManager.h"
#include "script/base/util/StringUtil.h"
#include "script/framework/command/Command.h"
#include "script/network/server2client/Role.h"
#include "script/quillfen/recharge/Modules.h"
#include "script/quillfen/recharge/model/Purchases.h"
#include "script/settings/PackageDefine.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Expected strings are built from these figures: the value 5 is charged as a price of 500, and the
// 300 stones turn up in the product name, the order ids and the report.
const Offer kPack{.id = "20000030",
                  .recharge_Type = "2",
                  .recharget_value = "5",
                  .rmb_stone = "300",
                  .recharge_des = "A pouch of diamonds"};

/// A build for one platform and channel, whose player has a name with every separator in it.
struct Purchase : test::TestClient {
    Purchase(Platform platform, std::string_view channel) : TestClient(platform, channel) {
        l_preferences->setString("serverId", "7");
        l_preferences->setString("userName", "ada&b=c#d+e f");
        l_preferences->setString("gcUserId", "u1");
        l_preferences->setString("serverIp", "10.0.0.1");
        l_preferences->setString("serverName", "Vega~North");
        // The tilde in the role name is the separator of Xiaomi's extraInfo. The timestamp returns
        // in order ids such as 300_1000000 and in the serial 42_1000000 of the reports.
        server.push(GC_ROLEINFO_SEND,
                    {.roleName = "Rö~le", .roleId = 42, .stone = 90, .curTimestamp = 1'000'000});
        // Reports are answered with an empty body unless a test makes this path hang or fail.
        http.answer("/passport/pay/", "");
    }

    /// The bridge string of the last charge, as key and value pairs.
    [[nodiscard]] SdkValues lastCharge() const {
        // Needs at least one bridge call, since back() on an empty vector is undefined.
        const auto parts = StringUtil::split(bridge.androidCalls.back().arguments.at(1), '#');
        SdkValues values;
        // Pairs start at the third piece, so the first two are skipped. A last key without a value
        // is dropped, because index + 1 has to lie inside the list.
        for (std::size_t index = 2; index + 1 < parts.size(); index += 2) {
            values[parts[index]] = parts[index + 1];
        }
        return values;
    }
    // Answers the most recent charge only. The handler stays with its call, so one purchase can be
    // answered twice, first with a refusal and then with a success.
    void reply(std::string_view answer) {
        bridge.androidCalls.back().handler(std::string{answer});
        frames(2);
    }
    [[nodiscard]] std::vector<std::string> paid() const {
        std::vector<std::string> urls;
        // Keeps the order of the requests, so the first element is the earliest report.
        std::ranges::copy_if(http.requested, std::back_inserter(urls), [](const std::string& url) {
            return url.find("/passport/pay/") != std::string::npos;
        });
        return urls;
    }
};

TEST(PurchaseChannels, TheDefaultRoadReportsTheOrderInAQueryThatNoNameCanBreak) {
    Purchase android(Platform::Android, "1012");
    l_purchases->buy(kPack);
    const SdkValues charge = android.lastCharge();
    // Role 42, offer 20000030, server 7, recharge type 2 and 300 stones, joined by underscores.
    EXPECT_EQ(charge.at("myOrderId"), "42_20000030_7_2_300");
    EXPECT_EQ(charge.at("price"), "500");
    EXPECT_EQ(charge.at("productName"), "300 diamonds");
    // Both values carry a separator of the query: a&1 has to arrive as a%261 and o=2 as o%3D2, or
    // the address would gain a field.
    android.reply("resultStr#Paid#AppId#a&1#CooperatorOrderSerial#o=2");
    EXPECT_TRUE(android.sees("Paid"));
    EXPECT_THAT(android.paid(),
                ElementsAre("https://account.quillfen.example/passport/pay/drumvelpaybaidunotify.go"
                            "?gamecode=vrn&AppID=a%261&CooperatorOrderSerial=o%3D2"));

    // A reply that lacks a value sends nothing.
    l_purchases->buy(kPack);
    // CooperatorOrderSerial is absent here, so the count stays at the one report of the first
    // purchase.
    android.reply("resultStr#Failed#AppId#a1");
    EXPECT_EQ(android.paid().size(), 1U);
}

TEST(PurchaseChannels, EachModelChargesAndReportsItsOwnWay) {
    struct Case {
        std::string_view channel;
        std::string_view orderId;
        std::string_view endpoint;
        std::string_view rechargetype;
    };
    // Channel 1018 puts the timestamp before the stones, 1019 joins just stones and timestamp, and
    // 1016 reports type 0 although its order id still says 2.
    for (const Case& each :
         std::vector<Case>{{"1013", "42_20000030_7_2_300", "drumvelpayqqnotify.go?", "2"},
                           {"1014", "42_20000030_7_2_300", "drumvelpaywxnotify.go?", "2"},
                           {"1016", "42_20000030_7_2_300", "drumvelpaybaidunotify.go?", "0"},
                           {"1018", "42_20000030_7_2_1000000_300", "pay//clientlogin360.go?", "2"},
                           {"1019", "300_1000000", "drumvelpayhuaweinotify.go?", "2"}}) {
        // A new client for each channel starts with no requests, which lets the counts below begin
        // at zero.
        Purchase android(Platform::Android, each.channel);
        l_purchases->buy(kPack);
        EXPECT_EQ(android.lastCharge().at("myOrderId"), each.orderId) << each.channel;
        // A reply with isSuccess 0 shows its message and reports nothing; the next reply reaches
        // the same handler and does report.
        android.reply("isSuccess#0#resultStr#Declined");
        EXPECT_TRUE(android.sees("Declined"));
        EXPECT_THAT(android.paid(), IsEmpty()) << each.channel;

        android.reply("isSuccess#1#rechargestone#300");
        ASSERT_EQ(android.paid().size(), 1U) << each.channel;
        // In the user name a space becomes + and a real plus becomes %2B, so the two stay
        // distinct. The serial is the role id and the timestamp around an encoded underscore.
        EXPECT_THAT(
            android.paid()[0],
            AllOf(HasSubstr(each.endpoint),
                  HasSubstr("orderserial=42%5F1000000&timestamp=1000000&serverid=7"),
                  HasSubstr("username=ada%26b%3Dc%23d%2Be+f"),
                  HasSubstr(fmt::format("rechargetype={}&rechargestone=300&zoneid=7", each.rechargetype))))
            << each.channel;
    }
}

TEST(PurchaseChannels, XiaomiNamesCannotAddAFieldAndTheLeaguelessSayNOUNIN) {
    Purchase xiaomi(Platform::Android, "1016");
    l_purchases->buy(kPack);
    // The separators inside "Rö~le" and "Vega~North" are dropped, which keeps the number of fields
    // fixed. The leading 90 is the player's stone count.
    EXPECT_EQ(xiaomi.lastCharge().at("extraInfo"), "90~0~0~NOUNIN~Röle~42~VegaNorth");
    EXPECT_EQ(xiaomi.lastCharge().at("rechargeInfo"), "300~2~20000030");
}

TEST(PurchaseChannels, VivoChargesOnlyWithItsOwnOrder) {
    Purchase vivo(Platform::Android, "1020");
    // Pieces are split at commas and then at colons: "orderNumber:N1:x" gives N1, and the third
    // piece is ignored.
    vivo.http.answer("drumvelpayvivogetvivoinfo", "orderNumber:N1:x,accessKey:K1,third:z");
    l_purchases->buy(kPack);
    // The charge waits for the order look-up to be answered, so the bridge call is there only
    // after some time has passed.
    vivo.wait(0.5);
    EXPECT_EQ(vivo.lastCharge().at("transNo"), "N1");
    EXPECT_EQ(vivo.lastCharge().at("accessKey"), "K1");

    // A later answer that names neither key charges without the earlier order.
    vivo.http.answer("drumvelpayvivogetvivoinfo", "a:1,b:2");
    l_purchases->buy(kPack);
    vivo.wait(0.5);
    EXPECT_FALSE(vivo.lastCharge().contains("transNo"));
    EXPECT_FALSE(vivo.lastCharge().contains("accessKey"));

    // An answer of a single piece yields no order, and without one the bridge must not be called
    // again. Comparing call counts shows that, as lastCharge would still return the earlier
    // charge.
    const std::size_t charges = vivo.bridge.androidCalls.size();
    vivo.http.answer("drumvelpayvivogetvivoinfo", "accessKey:K1");
    l_purchases->buy(kPack);
    vivo.wait(0.5);
    EXPECT_EQ(vivo.bridge.androidCalls.size(), charges);
}

TEST(PurchaseChannels, IosReportsACompletedPurchaseAndLogsNoSecret) {
    Purchase ios(Platform::Ios, "1012");
    // Has to come before the search below, because this is what registers the purchase handler
    // with the bridge.
    l_sdk->initSDK({});
    const auto store =
        std::ranges::find(ios.bridge.iosCalls, "registerPurchaseHandler", &IosCall::method)->handler;
    log::Capture logged;
    l_purchases->buy(kPack);
    // The receipt stands before the # and the transaction id after it, so this is receipt
    // "rece&ipt=+" and transaction t9.
    store("rece&ipt=+#t9");
    ios.wait(0.5);
    ASSERT_EQ(ios.paid().size(), 1U);
    EXPECT_THAT(ios.paid()[0],
                AllOf(HasSubstr("iosrecharge.go?gamecode=vrn&timestamp=1000000"),
                      HasSubstr("productid=ppelrn.s300&transactionid=t9&iostoken=rece%26ipt%3D%2B")));
    // The address may be logged, but neither the receipt nor the user name "ada" may appear beside
    // it.
    EXPECT_THAT(logged.text(),
                AllOf(HasSubstr("iosrecharge.go"), Not(HasSubstr("rece")), Not(HasSubstr("ada"))));

    // An empty receipt is no purchase.
    l_purchases->buy(kPack);
    store("#t9");
    ios.wait(0.5);
    EXPECT_EQ(ios.paid().size(), 1U);
}

TEST(PurchaseChannels, AReportThatKeepsReportingProgressIsStartedAgainAndAFailedOneIsNot) {
    Purchase android(Platform::Android, "1013");
    // The request never finishes. At 299 seconds there is still one, and at 301 a second has been
    // sent, so the restart falls between the two.
    android.http.hang("/passport/pay/");
    l_purchases->buy(kPack);
    android.reply("rechargestone#300");
    android.wait(299);
    EXPECT_EQ(android.paid().size(), 1U);
    android.wait(2);
    EXPECT_EQ(android.paid().size(), 2U);

    // The newer client takes over the shared l_ objects, so the purchase below reaches its bridge
    // and not that of the first client.
    Purchase failing(Platform::Android, "1012");
    failing.http.fail("/passport/pay/");
    l_purchases->buy(kPack);
    failing.reply("AppId#a#CooperatorOrderSerial#o");
    // An outright failure is final: five seconds later there is still a single request.
    failing.wait(5);
    EXPECT_EQ(failing.paid().size(), 1U);
}

TEST(PurchaseChannels, APurchaseOutlivesTheScreenThatStartedIt) {
    Purchase android(Platform::Android, "1019");
    l_command->createModule(modules::Recharge);
    android.settle();
    android.tap("Recharge_Item[3]/image_bg");
    android.settle();
    android.tap("AlertPanel/button_confirm");
    // The screen goes right after the confirmation and before any frame runs, so neither the
    // charge nor the handling of its reply may depend on it.
    l_command->destoryModule(modules::Recharge);
    android.settle();
    EXPECT_EQ(android.lastCharge().at("rechargeID"), "20000030");
    android.reply("rechargestone#300");
    EXPECT_THAT(android.paid(), ElementsAre(HasSubstr("drumvelpayhuaweinotify.go?")));
}

// Tells no order from an order without values. Fewer than two pieces give nullopt, which stops the
// charge; two pieces with blank values give an order whose fields are both empty, and the charge
// goes ahead without them.
TEST(VivoOrder, OnlyTheFirstTwoPiecesCount) {
    EXPECT_EQ(readVivoOrder("accessKey:K"), std::nullopt);
    EXPECT_EQ(readVivoOrder(""), std::nullopt);
    const auto order = readVivoOrder("accessKey: ,orderNumber:");
    ASSERT_TRUE(order);
    EXPECT_EQ(order->accessKey, std::nullopt);
    EXPECT_EQ(order->orderNumber, std::nullopt);
}

}  // namespace
}  // namespace qf
