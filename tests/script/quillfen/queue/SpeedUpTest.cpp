/*
 * Tests which shop items are offered and how the speed-up and resource panels behave while their
 * job changes. The panel tests open a module on a job, send updates or let the countdown run, then
 * look at the rows, the current panel and the commands sent.
 */
#include "script/framework/Framework.h"
#include "script/network/client2server/City.h"
#include "script/quillfen/dialogs/logic/ResourcesLogic.h"
#include "script/quillfen/queue/logic/AccelerateLogic.h"
#include "script/quillfen/queue/model/ItemOffer.h"
#include "script/stores/Profile_City.h"
#include "tests/support/JobTest.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

using ItemOffers = test::StoreTest;

// Item 9 has two offers, and the one with price type 1 counts, hence 30. Item 6 has no such offer
// and costs 0. Item 7 differs from 8 in its shop type and is left out of the list.
TEST_F(ItemOffers, OnlyGoldOffersCount) {
    sheets.add(
        "Shop_Shop",
        "id@Item_ID@Price_Type@Sale_Price@Shop_Type#1@9@2@70@1#2@9@1@30@1#3@8@1@5@1#4@7@1@5@2#5@6@2@5@1");
    sheets.add("Item_Item_Use", "id@Item_Branch#6@3#7@3#8@3#9@3");
    EXPECT_EQ(shopPrice(9), 30);
    EXPECT_EQ(shopPrice(6), 0);
    EXPECT_THAT(resourceItems(ItemBranch::Energy), ElementsAre(8, 9));
}

struct SpeedUp : test::JobTest {
    template <class Argument>
    void open(Module<Argument> module, std::type_identity_t<Argument> argument = {}) {
        l_command->createModule(module, std::move(argument));
        wait(1);
    }
    static std::size_t rowCount() {
        return l_command->getLogic<AccelerateLogic>(modules::Accelerate)
            ->view->listView_Accelerate->itemCount();
    }
    static std::string currentPanel() {
        return l_framework->panel() ? l_framework->panel()->getoduleName() : "";
    }
};

TEST_F(SpeedUp, AnUpdateRefreshesTheRowsAndTheLastItemTurnsItsRowIntoAnOffer) {
    server.push(GC_RE_ITEM_LIST, {{{402101, 1}}});
    open(modules::Accelerate, {update({.id = 5})});
    tap("viewItem402101/Button_Use");
    EXPECT_THAT(server.sent(CG_USE_ITEM), ElementsAre(FieldsAre(402101, 1, 5, 0)));

    server.push(GC_UPDATE_ITEM, {{{402101, 0}}});
    server.push(GC_USE_ITEM, {.itemId = 402101, .result = 3});
    update({.id = 5, .secondsLeft = 600});
    wait(1);
    EXPECT_EQ(rowCount(), speedItems(QueueType::Build).size());
    EXPECT_EQ(textOf("viewItem402101/label_money"), "2");
    EXPECT_TRUE(sees("not have enough diamonds"));
}

TEST_F(SpeedUp, TheMarchModeOffersItsOneItemWhateverTheQueue) {
    // The job itself is an ordinary build job. The update that follows must not refill the list
    // with build items.
    open(modules::Accelerate, {.queue = update({}), .marchSpeedUp = true});
    update({});
    wait(1);
    EXPECT_EQ(textOf("title"), "Afterburner");
    EXPECT_EQ(rowCount(), 1U);
}

TEST_F(SpeedUp, NameAndTimeTakeTurnsAndTheBarTakesTapsOnlyForAFreeFinish) {
    open(modules::Accelerate, {update({.secondsLeft = grantVip() + 9})});
    // Which label is showing at this moment is not fixed, so the test notes it and expects the
    // opposite three seconds later.
    const bool nameFirst = shown("label_queueName");
    wait(3);
    EXPECT_NE(shown("label_queueName") != nullptr, nameFirst);
    EXPECT_EQ(shown("label_queueTime") != nullptr, nameFirst);
    tap("loadingBar_time");
    // About four of the nine extra seconds have passed, so a finish is not free yet. Six seconds
    // later the limit is crossed and the same tap sends the command.
    EXPECT_THAT(server.sent(CG_FINISH_QUEUE), IsEmpty());

    wait(6);
    tap("loadingBar_time");
    EXPECT_EQ(server.sent(CG_FINISH_QUEUE).size(), 1U);
}

// On top of the stack, closing returns to Resources. With Queue_help opened above it, the expired
// panel must vanish without popping, or the wrong panel would be closed and Resources would come
// up.
TEST_F(SpeedUp, ItsOwnClosingPopsTheStackOnlyWhileItIsOnTop) {
    open(modules::Resources);
    open(modules::Accelerate, {update({})});
    update({.finished = true});
    EXPECT_EQ(currentPanel(), "Resources");

    open(modules::Accelerate, {update({.secondsLeft = 3})});
    open(modules::Queue_help);
    wait(3);
    EXPECT_FALSE(l_command->getModuleByName(modules::Accelerate));
    EXPECT_EQ(currentPanel(), "Queue_help");
    EXPECT_FALSE(shown("Resources"));
}

// The job comes back in a full list and not in an update, now with two seconds left, and the panel
// must count down by that.
TEST_F(SpeedUp, FollowsTheJobAcrossAReconnect) {
    open(modules::Accelerate, {update({})});
    list({{.secondsLeft = 2}});
    wait(3);
    EXPECT_FALSE(shown("Accelerate"));
}

// The dialog must carry the item and job 5 itself, because the job is finished before the
// confirmation. The last field is 1 for buying and using, 0 for using an owned item.
TEST_F(SpeedUp, APurchaseDialogKeepsItsItemAndTargetWhenItsRowIsGone) {
    open(modules::Accelerate, {update({.id = 5})});
    tap("viewItem402102/Button_BuyUse");
    update({.id = 5, .finished = true});
    wait(1);
    tap("button_confirm");
    EXPECT_THAT(server.sent(CG_USE_ITEM), ElementsAre(FieldsAre(402102, 1, 5, 1)));
}

TEST_F(SpeedUp, TheResourcePanelSelectsNoTabForFuelAndStopsAFillOnAChangeOfTab) {
    open(modules::Resources, {ResourceType::fuel});
    const auto& view = *l_command->getLogic<ResourcesLogic>(modules::Resources)->view;
    EXPECT_TRUE(std::ranges::none_of(view.all_Button(), &Button::highlighted));

    // The second tab is tapped at once, while the first may still be filling. Leftover rows would
    // show in the count or in the first name.
    tap("Button_1");
    tap("Button_3");
    wait(1);
    EXPECT_EQ(view.list->itemCount(), resourceItems(ItemBranch::Energy).size());
    EXPECT_EQ(view.list->item(0)->name(), "viewItem403031");
}

}  // namespace
}  // namespace qf
