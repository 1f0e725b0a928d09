/*
 * Tests the bag from its contents up to its screens: reading a chest's rewards, sorting a tab,
 * filling the list, the use line under a row, the messages after a use, and the item icon. The
 * screen tests first give the client its items through server messages, then open the module and
 * tap, and check rows, texts and sent requests. The list fills over several frames, so many checks
 * depend on running frames before they look.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/widget/Image.h"
#include "platform/widget/LayoutLoader.h"
#include "platform/widget/Slider.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/bag/Modules.h"
#include "script/quillfen/bag/logic/BagLogic.h"
#include "script/quillfen/bag/logic/ItemIconLogic.h"
#include "script/quillfen/bag/logic/ItemuseLogic.h"
#include "script/quillfen/bag/model/BagContents.h"
#include "script/quillfen/dialogs/Modules.h"
#include "script/quillfen/packs/Modules.h"
#include "script/quillfen/queue/model/ItemOffer.h"
#include "tests/support/TestClient.h"
#include "tools/drive/Screen.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

TEST(BagContents, AChestPairsItsPiecesAndDropsWhatIsNoCount) {
    struct Case {
        std::string_view ids, counts;
        std::vector<std::pair<int, double>> entries;
    };
    // Ids and counts are paired by position, and a closing bar adds no entry. A missing count
    // means 1. In the fifth case an id that is no number, a count of 0 and a count that is too
    // large each drop their own pair, while 403041 keeps its 3.
    const std::vector<Case> cases{
        {"403011|403021|", "2|5|", {{403011, 2}, {403021, 5}}},
        {"", "", {}},
        {"|", "|", {}},
        {"403011|403021|403031", "4", {{403011, 4}, {403021, 1}, {403031, 1}}},
        {"403011|x|403031|403041", "0|1|99999999999|3", {{403041, 3}}},
        {"403011", "", {{403011, 1}}},
    };
    for (const Case& each : cases) {
        std::vector<std::pair<int, double>> entries;
        for (const RewardEntry& entry : chestRewards(each.ids, each.counts)) {
            // An entry without an item id would appear as 0 here and fail the comparison instead
            // of passing unseen.
            entries.emplace_back(entry.itemId.value_or(0), entry.num);
        }
        EXPECT_EQ(entries, each.entries) << each.ids << " / " << each.counts;
    }
}

TEST(BagContents, ATabListsItsItemsByIdButNotThoseThatScreensOfTheirOwnUseUp) {
    const auto item = [](int id, ItemType type, int branch) {
        return std::make_shared<const ItemRecord>(
            ItemRecord{.itemId = id, .itemType = type, .Branch = ItemBranch{branch}});
    };
    // The records are out of order, and 300004 must go because of its branch, 4. Branch 5 on the
    // flagship item does not remove it, as type and branch count together.
    const Records<ItemRecord> group{
        item(300005, ItemType::Miscellaneous, 1), item(300004, ItemType::Miscellaneous, 4),
        item(300001, ItemType::Miscellaneous, 1), item(300003, ItemType::Miscellaneous, 1),
        item(400009, ItemType::Flagship, 5)};
    EXPECT_THAT(sortKeys(group), ElementsAre(300001, 300003, 300005, 400009));
}

struct BagScreen : testing::Test, test::TestClient {
    // Sends a whole new item list, while `change` sends an update for the named items and leaves
    // the rest.
    void hold(std::vector<WireItem> items) { server.push(GC_RE_ITEM_LIST, {std::move(items)}); }
    void change(std::vector<WireItem> items) { server.push(GC_UPDATE_ITEM, {std::move(items)}); }

    void open(std::optional<int> tab) {
        l_command->createModule(modules::Bag, tab);
        settle();
    }
    static BagLogic& bag() { return *l_command->getLogic<BagLogic>(modules::Bag); }

    /// The item ids of the rows, and 0 for the use line.
    static std::vector<int> entries() {
        std::vector<int> ids;
        for (const auto& entry : bag().view->listView_bag->items()) {
            ids.push_back(entry->name() == "useitem" ? 0 : entry->tag());
        }
        return ids;
    }
};

TEST_F(BagScreen, AFillAddsARowAFrameAndSkipsWhatUpdatesHaveTakenOrShownAlready) {
    hold({{300005, 1}, {300001, 1}, {300003, 1}, {300021, 1}});
    l_command->createModule(modules::Bag, 3);
    // Steps a single frame at a time and stops at the first row, so that the updates below arrive
    // in the middle of the fill. The limit of 200 keeps a list that never fills from hanging the
    // test.
    for (int frame = 0; frame < 200 && entries().empty(); ++frame) {
        frames();
    }
    ASSERT_THAT(entries(), ElementsAre(300001));
    // Before the fill reaches them: one is used up, another arrives, a third is shown early.
    change({{300003, 0}, {300002, 2}, {300021, 3}});
    settle();
    EXPECT_THAT(entries(), ElementsAre(300001, 300002, 300005, 300021));
    EXPECT_EQ(textOf("viewItem300021/label_num"), "3");
}

TEST_F(BagScreen, ATabReadsTheRowLayoutOnceAndCopiesItUnfilledForEveryOtherRow) {
    // Counts how often the row's layout has been built from its file; rows copied from a built one
    // do not add to it.
    const auto built = [] { return l_layouts->built(l_command->registry().find("Bag_Item")->viewPath); };
    hold({{300001, 1}, {300003, 2}, {300005, 3}, {403011, 4}});
    const std::size_t before = built();
    open(3);
    // This row arrives after the tab has been filled and must still be a copy. Were the copy taken
    // from a row already filled, its name or count could be that of another item.
    change({{300002, 5}});
    settle();
    EXPECT_EQ(built(), before + 1);
    EXPECT_THAT(entries(), ElementsAre(300001, 300002, 300003, 300005));
    EXPECT_EQ(textOf("viewItem300003/label_num"), "2");
    EXPECT_EQ(textOf("viewItem300002/label_num"), "5");
    EXPECT_NE(textOf("viewItem300002/label_name"), textOf("viewItem300001/label_name"));

    tap("button_resource");
    settle();
    tap("button_other");
    settle();
    // Each change of tab reads the layout once more, so two changes bring the count from one to
    // three.
    EXPECT_EQ(built(), before + 3);
    EXPECT_EQ(textOf("viewItem300005/label_num"), "3");
}

TEST_F(BagScreen, TheUseLineBelongsToItsItemAndGoesWithIt) {
    hold({{300001, 1}, {300003, 2}, {300005, 3}});
    open(3);
    // The taps open, close and open the line again, so three in a row end with it open.
    tap("viewItem300003/image_bg");
    tap("viewItem300003/image_bg");
    tap("viewItem300003/image_bg");
    EXPECT_THAT(entries(), ElementsAre(300001, 300003, 0, 300005));
    // A tap on another row moves the line in one go, with no need to close it first. The label
    // then reads chosen / held: one of one.
    tap("viewItem300001/image_bg");
    EXPECT_THAT(entries(), ElementsAre(300001, 0, 300003, 300005));
    EXPECT_EQ(textOf("Itemuse/label_count"), "1/1");

    // The row above goes while the use line is open under it: the next row opens at the first tap.
    change({{300001, 0}});
    frames(2);
    EXPECT_THAT(entries(), ElementsAre(300003, 300005));
    // The bag must forget the used-up item together with its row, or the next tap would be spent
    // on closing a line that is already gone.
    EXPECT_EQ(bag().toggledItem(), std::nullopt);
    tap("viewItem300005/image_bg");
    EXPECT_THAT(entries(), ElementsAre(300003, 300005, 0));
    EXPECT_EQ(textOf("Itemuse/label_count"), "1/3");
}

TEST_F(BagScreen, AHintShowsForAGroupNeverHeldAndGoesWhenAnItemArrives) {
    hold({{300001, 1}});
    // Without a tab the bag opens on the first one, which is empty here because 300001 belongs to
    // tab 3.
    open(std::nullopt);
    EXPECT_TRUE(shown("tishi_1"));
    change({{403011, 2}});
    frames(2);
    EXPECT_FALSE(shown("tishi_1"));
    EXPECT_THAT(entries(), ElementsAre(403011));

    // Tab 3 once held an item: emptied, it says so at once, as one never held does.
    tap("button_other");
    EXPECT_FALSE(shown("tishi_3"));
    change({{300001, 0}});
    frames(2);
    EXPECT_THAT(entries(), IsEmpty());
    EXPECT_TRUE(shown("tishi_3"));
    // The new list does not mention tab 3 at all, and its hint must survive that.
    hold({{403011, 2}});
    frames(2);
    EXPECT_TRUE(shown("tishi_3"));
}

TEST_F(BagScreen, OddCountsAndItemsWithoutARowStayOffTheTabs) {
    // Item 999999 has no row in the sheet, and counts of 0 and below mean that nothing is held, so
    // one of the four remains.
    hold({{999999, 4}, {300001, 0}, {300003, -1}, {300005, 2}});
    open(3);
    EXPECT_THAT(entries(), ElementsAre(300005));
    change({{999999, 8}, {300008, -5}});
    frames(2);
    EXPECT_THAT(entries(), ElementsAre(300005));
}

TEST_F(BagScreen, TheUseLineChoosesWholePercentsOfTheCountAndUsesWhatIsChosen) {
    hold({{300001, 3}, {401093, 1}, {401201, 2}});
    open(3);
    tap("viewItem300001/image_bg");
    EXPECT_EQ(textOf("Itemuse/label_count"), "1/3");
    // The slider works in whole percents: one of three is 33. The count sent must still be 1 and
    // not be lost in the rounding.
    EXPECT_EQ(dynamic_cast<Slider*>(shown("Itemuse/Slider_count"))->percent(), 33);
    tap("Itemuse/Button_Use");
    EXPECT_THAT(server.sent(CG_USE_ITEM), ElementsAre(FieldsAre(300001, 1, 0, 0)));

    // With no flagship there is no limit; a material goes to the merge and sends nothing.
    server.clearSent();
    tap("button_ship");
    settle();
    tap("viewItem401093/image_bg");
    tap("Itemuse/Button_Use");
    // This item has no slider, because it is merged and not used, so the request list below holds
    // the first item alone.
    tap("viewItem401201/image_bg");
    EXPECT_FALSE(shown("Itemuse/Slider_count"));
    tap("Itemuse/Button_Use");
    EXPECT_THAT(server.sent(CG_USE_ITEM), ElementsAre(FieldsAre(401093, 1, 0, 0)));
}

TEST_F(BagScreen, EveryUseResultAndAChestWithContentsIsShown) {
    hold({{300001, 3}});
    open(3);
    tap("viewItem300001/image_bg");
    tap("Itemuse/Button_Use");
    server.push(GC_USE_ITEM, {.itemId = 300001, .num = 1, .result = 3});
    // Both fields hold nothing but a bar, so the chest is empty and the window for received items
    // must not open.
    server.push(GC_BOX_OPEN_RESULT, {.itemIds = "|", .itemNums = "|"});
    frames(4);
    EXPECT_TRUE(sees("You do not have enough diamonds."));
    EXPECT_FALSE(l_command->getModuleByName(modules::Receive));
    server.push(GC_BOX_OPEN_RESULT, {.itemIds = "403011|403021|", .itemNums = "2|5|"});
    settle();
    EXPECT_TRUE(l_command->getModuleByName(modules::Receive));
}

TEST_F(BagScreen, TheScreenThatUsedAnItemSpeaksForItAndTheScreensBelowItAreSilent) {
    const int resource = resourceItems(ItemBranch{1}).front();
    // Counts the texts in view that contain the words. A plain check for their presence would miss
    // a message that is shown twice.
    const auto toasts = [](std::string_view words) {
        return std::ranges::count_if(
            drive::textsInView(), [words](const std::string& text) { return text.find(words) != text.npos; });
    };
    const auto used = l_lang->getClientText("GC_USE_ITEM_RESULT_1");
    const auto refused = l_lang->getClientText("GC_USE_ITEM_RESULT_3");
    struct Case {
        std::string_view name;
        bool last;
        int result;
    };
    // The last case removes the row before the result comes, as the server sends the new count
    // first. The message must not depend on the row still being there.
    for (const Case& each : {Case{"a use of one of three", false, 1}, Case{"a refusal", false, 3},
                             Case{"a use of the last one, whose row goes first", true, 1}}) {
        const std::string& words = each.result == 1 ? used : refused;
        // The bag's own use line.
        hold({{300001, each.last ? 1 : 3}, {resource, each.last ? 1 : 3}});
        // The bag stays open below the second screen, so both are there to hear the result.
        // Whoever sent the use must speak, once.
        open(3);
        tap("viewItem300001/image_bg");
        tap("Itemuse/Button_Use");
        if (each.last) change({{300001, 0}});
        server.push(GC_USE_ITEM, {.itemId = 300001, .num = 1, .result = each.result});
        frames(2);
        EXPECT_EQ(toasts(words), 1) << "the bag, " << each.name;
        // Lets the message disappear, so that the next count starts from none.
        wait(3);

        // A screen over the bag, whose rows use items too.
        l_command->createModule(modules::Resources);
        wait(1);
        tap("Resources/viewItem" + std::to_string(resource) + "/Button_Use");
        if (each.last) change({{resource, 0}});
        server.push(GC_USE_ITEM, {.itemId = resource, .num = 1, .result = each.result});
        frames(2);
        EXPECT_EQ(toasts(words), 1) << "the resources over the bag, " << each.name;
        wait(3);
        l_command->destoryModuleAll();
        settle();
    }
    // What no open screen asked for is for no screen to tell.
    open(3);
    // The bag is open but has used nothing, so the same result that was told above now stays
    // silent.
    server.push(GC_USE_ITEM, {.itemId = 300001, .num = 1, .result = 1});
    frames(2);
    EXPECT_EQ(toasts(used), 0);
}

TEST_F(BagScreen, CommissionsWaitForAFreeBerthOfTheCommandCenter) {
    // Replaces the command center by one of the given level. Between level 4 and level 5 the
    // berths go from three to four, which is where three flagships stop filling them.
    const auto centreAt = [this](int level) {
        server.push(GC_GETBUILDING,
                    {{{.indexId = 1, .buildingId = toInt(BuildingType::CommandCenter), .level = level}}});
    };
    EXPECT_FALSE(flagshipBerthsFull()) << "no flagship";
    server.push(GC_RE_HERO_LIST, {{{.id = 1}, {.id = 2}, {.id = 3}}});
    EXPECT_FALSE(flagshipBerthsFull()) << "no command center";
    centreAt(4);
    EXPECT_TRUE(flagshipBerthsFull()) << "three berths";
    centreAt(5);
    EXPECT_FALSE(flagshipBerthsFull()) << "four berths";

    hold({{401093, 2}});
    centreAt(4);
    open(4);
    tap("viewItem401093/image_bg");
    tap("Itemuse/Button_Use");
    // With three flagships in three berths the use is stopped in the client: the player gets a
    // message and no request goes out.
    EXPECT_TRUE(sees("Every berth is taken"));
    EXPECT_THAT(server.sent(CG_USE_ITEM), IsEmpty());
}

struct ItemIconTest : testing::Test, test::TestClient, Owner {
    // The layer takes over the node, so the returned logic lives on after this function. The
    // fixture is an Owner so that a tap callback can be bound to it.
    ItemIconLogic& place(ItemIconArgs args) {
        auto [node, control] = makeView<ItemIconControl>(std::move(args));
        l_command->addViewToLayer(std::move(node), LayerTag::uiTag);
        frames();
        return *control.logic;
    }
    [[nodiscard]] std::string picture(std::string_view name) const {
        return std::string{dynamic_cast<Image*>(shown(name))->image()};
    }
};

TEST_F(ItemIconTest, AFrameOnlyForAKnownQualityAndAPictureByIdWithoutAnIcon) {
    int taps = 0;
    // Quality 9 has no frame of its own and falls back to the first. The count stays hidden
    // because showNum is not set.
    auto& icon = place(
        {.isTouch = true, .icon = "image/icon/item/chest_1.png", .Quality = 9, .callback = {this, [&taps] {
                                                                                                ++taps;
                                                                                            }}});
    EXPECT_EQ(picture("Image_35"), "image/panel/daoju_di_1.png");
    EXPECT_FALSE(shown("label_num"));
    tap("Button_icon");
    EXPECT_EQ(taps, 1);

    icon.updateView({.showNum = true, .icon = "image/icon/item/chest_1.png", .Quality = 4, .num = "12"});
    EXPECT_EQ(picture("Image_35"), "image/panel/daoju_di_4.png");
    EXPECT_EQ(textOf("label_num"), "12");
    // With no icon given, the picture comes from the item id. With no quality given, the frame of
    // the update before remains.
    icon.updateView({.itemId = 500011});
    EXPECT_EQ(picture("Image_icon"), Profile_Item::getItemIcon(500011));
    EXPECT_EQ(picture("Image_35"), "image/panel/daoju_di_4.png");
    // isTouch was not set in the updates, so this tap must not reach the callback and the count
    // stays at 1.
    tap("Button_icon");
    EXPECT_EQ(taps, 1) << "an icon that takes no taps";
}

}  // namespace
}  // namespace qf
