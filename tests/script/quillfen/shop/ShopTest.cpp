/*
 * Checks the shop from its quantity limit up to a finished purchase. The tab cases count rows and
 * cells while the list fills over several frames, and the pop-up cases buy through the
 * confirmation panel and push the server's answers. Helpers look up the shop's logic on each call,
 * so they need the shop to be open.
 */
#include <gmock/gmock.h>

#include "platform/armature/Armature.h"
#include "platform/widget/LayoutLoader.h"
#include "script/framework/Layers.h"
#include "script/framework/command/Command.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/Common.h"
#include "script/quillfen/shop/Modules.h"
#include "script/quillfen/shop/logic/ShopLogic.h"
#include "script/quillfen/shop/model/ShopOffers.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The gold is divided by the price and the result held between 10 and 100: 1899 at 50 gives 37,
// and 12500 gives 250, cut to 100. Little or negative gold still gives 10, and a price of 0 gives
// 100 without a division.
TEST(ShopOffers, ThePopUpOffersWhatTheGoldPaysForButTenToAHundred) {
    EXPECT_EQ(mostToBuy(0, 50), 10);
    EXPECT_EQ(mostToBuy(37 * 50 + 49, 50), 37);
    EXPECT_EQ(mostToBuy(250 * 50, 50), 100);
    EXPECT_EQ(mostToBuy(5000, 0), 100);
    EXPECT_EQ(mostToBuy(-1, 50), 10);
}

struct ShopScreen : testing::Test, test::TestClient {
    static std::size_t cellsInRow(std::size_t row) {
        const auto* shop = l_command->getLogic<ShopLogic>(modules::Shop);
        return shop->view->listView_bag->item(row)->children().size();
    }
    static std::size_t rows() {
        return l_command->getLogic<ShopLogic>(modules::Shop)->view->listView_bag->itemCount();
    }
    // Looked for in the UI layer and not inside the pop-up, which is why it can still be found
    // after the pop-up has closed.
    static Node* effect() { return uiLayer()->childByName("purchaseEffect"); }
    void buy() {
        tap("Button_Ceate");
        settle();
        tap("AlertPanel/button_confirm");
        settle();
    }
    // The answer names the purchase request by its id, and the result text decides what is shown.
    void answer(std::string result) {
        server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_BUYSHOPITEM.id, .result = std::move(result)});
        frames(3);
    }
};

TEST_F(ShopScreen, ATabFillsTwoToARowAndASwitchDropsWhatWasStillToCome) {
    l_command->createModule(modules::Shop, {.tab = 3});
    wait(1);
    const std::size_t offers = goldOffersByTab().at(3).size();
    // An odd number is needed for the last row to hold a single cell; 5 offers, for example, make
    // 3 rows.
    ASSERT_EQ(offers % 2, 1U) << "the sample's flagship tab";
    EXPECT_EQ(rows(), (offers + 1) / 2);
    EXPECT_EQ(cellsInRow(rows() - 1), 1U);

    tap("button_other");
    // Switches again while the tab just tapped may still be filling. Rows left over from it would
    // push the count below past the resource tab's own.
    frames();
    tap("button_resource");
    wait(1);
    EXPECT_EQ(rows(), (goldOffersByTab().at(1).size() + 1) / 2);
}

TEST_F(ShopScreen, ATabReadsTheCellLayoutOnceAndFillsEachCopyWithItsOwnOffer) {
    // Counts how often the cell's layout has been built. One tab adds 1 however many offers it
    // has, and the next tab adds 1 more.
    const auto built = [] { return l_layouts->built(l_command->registry().find("Shop_Item")->viewPath); };
    const std::size_t before = built();
    l_command->createModule(modules::Shop, {.tab = 1});
    wait(1);
    ASSERT_GT(goldOffersByTab().at(1).size(), 2U);
    EXPECT_EQ(built(), before + 1);
    // The cells are copies of one layout, so equal names would mean a copy had kept another
    // offer's text.
    EXPECT_NE(textOf("listView_bag/label_name[1]"), textOf("listView_bag/label_name[2]"));
    EXPECT_NE(textOf("listView_bag/label_name[2]"), textOf("listView_bag/label_name[3]"));

    tap("button_queue");
    wait(1);
    EXPECT_EQ(built(), before + 2);
}

TEST_F(ShopScreen, EachAnswerIsToastedAndAPurchaseEndsInAnAnimationThatOutlivesThePopUp) {
    l_command->createModule(modules::Shop_Info, 402121);
    settle();
    EXPECT_EQ(textOf("Text_35"), "2000");
    EXPECT_EQ(textOf("Text_Number"), "1");
    buy();
    // The offer id and a count of 1, as shown in Text_Number.
    EXPECT_THAT(server.sent(CG_BUYSHOPITEM), ElementsAre(FieldsAre(402121, 1)));

    answer("3");
    EXPECT_TRUE(sees("You do not have enough diamonds"));
    // Each purchase hears its own answer; the pop-up stays usable meanwhile.
    buy();
    answer("2");
    EXPECT_TRUE(sees("no longer on sale"));
    EXPECT_TRUE(l_command->getModuleByName(modules::Shop_Info));

    buy();
    answer("1");
    EXPECT_TRUE(sees("Bought."));
    EXPECT_FALSE(l_command->getModuleByName(modules::Shop_Info));
    ASSERT_TRUE(effect());
    // The animation removes itself within three seconds.
    wait(3);
    EXPECT_FALSE(effect());
}

TEST_F(ShopScreen, AnOfferAtItsListPriceShowsNoSale) {
    l_command->createModule(modules::Shop_Info, 402118);
    settle();
    EXPECT_FALSE(shown("Text_35"));
    EXPECT_EQ(textOf("Text_qian"), "20");
    // The price falls from 20 to 0 with this tap, and with nothing to buy the purchase button
    // opens no confirmation.
    tap("Button_20");
    EXPECT_EQ(textOf("Text_qian"), "0");
    tap("Button_Ceate");
    EXPECT_FALSE(shown("AlertPanel"));
}

}  // namespace
}  // namespace qf
