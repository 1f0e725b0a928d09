/*
 * Checks how sheets are parsed, found and read through the typed tables of l_cfg2profile. Most
 * tests add a small sheet as text, with # between rows and @ between cells, and read it back as
 * numbers, texts or keys. A sheet is loaded on first use, so it has to be added before the read
 * that expects its rows. The last tests read the sample sheets and random bytes.
 */
#include <limits>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "script/sheets/Cfg2Profile.h"
#include "tests/support/Allocations.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/SampleSheets.h"

namespace qf {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// GoogleTest builds a new fixture for each test, but the two tables are references into the shared
// l_cfg2profile, so the rows they show depend on what the test adds to sheets.
class Cfg2ProfileTest : public testing::Test {
protected:
    test::InlineSheets sheets;
    const Cfg2Profile_Shop_Shop& shop = l_cfg2profile->shop_Shop;
    const Cfg2Profile_Item_Item_Use& items = l_cfg2profile->item_Item_Use;
};

TEST_F(Cfg2ProfileTest, NumberAndTextNameTheSameRow) {
    // Keys are compared as text: a number finds the row written in its plain form, so 1001 and
    // 1001.0 find the first row, but 01001 is a row of its own, and 0 does not find -0.
    sheets.add("Shop_Shop", "id@Item_ID#1001@1#01001@2#0@3#-4@4#9007199254740993@5#word@6#-0@7");

    EXPECT_EQ(shop.getItemID(1001), 1);
    EXPECT_EQ(shop.getItemID("1001"), 1);
    EXPECT_EQ(shop.getItemID(1001.0), 1);
    EXPECT_EQ(shop.getItemID("01001"), 2);
    EXPECT_EQ(shop.getItemID(0), 3);
    EXPECT_EQ(shop.getItemID(-4), 4);
    // This is 2^53 + 1, which a double would round to the even number below, so a whole number
    // must not become a key by way of a double.
    EXPECT_EQ(shop.getItemID(std::int64_t{9007199254740993}), 5);
    EXPECT_EQ(shop.getItemID(std::string("word")), 6);
    EXPECT_FALSE(shop.hasRow(1001.5));
    EXPECT_FALSE(shop.hasRow(" 1001"));
    EXPECT_FALSE(shop.hasRow(std::numeric_limits<double>::quiet_NaN()));
}

TEST_F(Cfg2ProfileTest, LaterRowsAndColumnsWinAndKeysKeepFileOrder) {
    // Item_ID appears twice and the second column counts, so row 10 reads 2. Row 5 comes twice and
    // its later cells count, yet it keeps its first place in the key list.
    sheets.add("Shop_Shop", "id@Item_ID@Item_ID#10@1@2#5@3@4#x@0@0#9@0@0#5@5@6#");

    EXPECT_EQ(shop.getItemID(10), 2);
    EXPECT_EQ(shop.getItemID(5), 6);
    EXPECT_THAT(shop.sortedIds(), ElementsAre(5, 9, 10));
    EXPECT_THAT(shop.getKeyList(), ElementsAre("10", "5", "x", "9"));
    // Five and not six, as the two rows with key 5 are one. The # at the end opens one more row,
    // which is counted here but left out of the key list.
    EXPECT_THAT(l_cfg2profile->dataProxy.getDictionaryByKey("Shop_Shop")->rows(), SizeIs(5));
    EXPECT_TRUE(shop.hasRow(""));
}

TEST_F(Cfg2ProfileTest, NumbersKeepFractionsAndFallBackToTheDefault) {
    sheets.add("Shop_Shop", "id@Item_Price@Sale_Price#1@12.5@1e30#2@@7#3@cheap#4@inf@nan");

    EXPECT_EQ(shop.getItemPrice(1), 12.5);
    EXPECT_EQ(shop.getItemPrice<int>(1), 12);
    // 1e30 is far past an int, and converting it directly would be undefined, so it is held at the
    // largest int.
    EXPECT_EQ(shop.getSalePrice<int>(1), std::numeric_limits<int>::max());
    EXPECT_EQ(shop.numberAt(2, "Sale_Price"), 7);
    // An empty cell, a word, an infinity and a missing row all read as 0.
    for (const int row : {2, 3, 4, 99}) {
        EXPECT_EQ(shop.getItemPrice(row), 0) << row;
        EXPECT_EQ(shop.numberAt(row, "Item_Price"), 0) << row;
    }
    EXPECT_EQ(shop.getSalePrice(3), 0) << "the row ends before the column";
    EXPECT_EQ(shop.getItemID(1), 0) << "the file lacks the column";
}

TEST_F(Cfg2ProfileTest, ALongCellIsReadExactlyEveryWayItCanBeRead) {
    // 2^53 + 1 and the ends of a long: a double would round each of them.
    sheets.add("Shop_Shop",
               "id@Item_ID#1@9007199254740993#2@9223372036854775807#3@-9223372036854775807#4@0x20000000000001"
               "#5@1e19#6@-1e300#7@9007199254740993.5");
    // Whole numbers, in hexadecimal too, are read as integers and stay exact. Near 2^53 doubles
    // lie 2 apart, so the value ending in 993.5 becomes the one ending in 994 before it is
    // floored.
    const struct {
        int row;
        std::int64_t value;
    } cases[] = {
        {1, 9007199254740993},
        {2, std::numeric_limits<std::int64_t>::max()},
        {3, -9223372036854775807},
        {4, 0x20000000000001},
        {5, std::numeric_limits<std::int64_t>::max()},  // beyond a long: held at its end
        {6, std::numeric_limits<std::int64_t>::min()},
        {7, 9007199254740994},  // a fraction goes through a double, and is floored there
    };
    for (const auto& [row, value] : cases) {
        for (int time = 0; time < 2; ++time) {  // the second read comes from what the first kept
            EXPECT_EQ(shop.getItemID<std::int64_t>(row), value) << row;
        }
        EXPECT_EQ(shop.numberAt<std::int64_t>(row, "Item_ID"), value) << row;
        EXPECT_EQ(shop.getRowData(row)->number<std::int64_t>("Item_ID"), value) << row;
    }
    // The same cell asked for as an int is held at the int's end, so what an earlier read kept
    // must not fix the type of a later one.
    EXPECT_EQ(shop.getItemID<int>(1), std::numeric_limits<int>::max());
}

TEST_F(Cfg2ProfileTest, TextsPassThroughTheLanguageTableUntrimmed) {
    sheets.add("Item_Item_Use", "id@Item_Name@Item_Icon@Item_Type#1@name_key@ crate\n@4#2@");
    sheets.addText("name_key", "Crate");
    sheets.addText("4", "four");

    EXPECT_EQ(items.getItemName(1), "Crate");
    EXPECT_EQ(items.textAt(1, "Item_Icon"), " crate\n");
    EXPECT_EQ(items.getItemName(99), "");
    EXPECT_EQ(items.getItemType(1), 4);
    // The proxy gives the cell as written, here the language key, while the typed getter and
    // textAt give its translation.
    EXPECT_EQ(l_cfg2profile->dataProxy.getStringByKey("Item_Item_Use", 1, "Item_Name"), "name_key");
    EXPECT_EQ(items.textAt(1, "Item_Name"), "Crate");
    EXPECT_EQ(items.textAt(2, "Item_Name"), "");
    EXPECT_EQ(items.textAt(2, "Item_Icon"), "");

    // 4 is also a key in the language table, so the column reads as a number through getItemType
    // and as a word through text.
    EXPECT_EQ(items.getRowData(1)->text("Item_Type"), "four");
    EXPECT_EQ(items.getRowData(2)->find("Item_Name"), "");
    // Row 2 ends after its empty name cell: find gives an empty text for a cell that is there and
    // nullopt for one past the end of the row, where textAt gives an empty text for both.
    EXPECT_EQ(items.getRowData(2)->find("Item_Icon"), std::nullopt);
    EXPECT_FALSE(items.getRowData(99));
}

TEST_F(Cfg2ProfileTest, ASheetIsSoughtOnEachUseUntilItLoads) {
    EXPECT_THAT(sheets.reads(), IsEmpty());
    EXPECT_EQ(shop.getItemID(1), 0);
    sheets.add("Shop_Shop", "id@Item_ID");
    EXPECT_THAT(shop.getKeyList(), IsEmpty());

    sheets.add("Shop_Shop", "id@Item_ID#1@7");
    EXPECT_EQ(shop.getItemID(1), 7);
    EXPECT_THAT(l_cfg2profile->dataProxy.getKeyList("Shop_Shop"), ElementsAre("1"));
    // Four lookups make three reads. The missing file and the one with only a header are sought
    // again, but once a row has loaded, the last lookup reads no file.
    EXPECT_THAT(sheets.reads(),
                ElementsAre("config/Shop_Shop.txt", "config/Shop_Shop.txt", "config/Shop_Shop.txt"));
}

TEST_F(Cfg2ProfileTest, TypedReadsOfAColumnReadBeforeAllocateNothing) {
    sheets.add(
        "Item_Item_Use",
        "id@Item_Name@Item_Type#1@a_key_too_long_for_a_small_string@4#2@another_key_too_long_to_be_small@5");
    sheets.addText("a_key_too_long_for_a_small_string", "A name that is too long for one as well");
    sheets.addText("another_key_too_long_to_be_small", "Another name that is too long for one");
    // Reads both columns once before the counter starts, since the first read of a column may
    // allocate. The names are too long for a string's own buffer, so a later copy would show up in
    // the count.
    ASSERT_EQ(items.getItemType(1), 4);
    ASSERT_TRUE(items.getItemName(1).starts_with("A name"));

    const test::AllocationCounter allocations;
    // The sum is 4 + 4 + 5 + 0, so a missing row must not allocate either.
    const double type =
        items.getItemType(1) + items.numberAt("1", "Item_Type") + items.getItemType(2) + items.getItemType(3);
    const std::string_view name = items.getItemName(2);
    EXPECT_EQ(allocations.count(), 0U);
    EXPECT_EQ(type, 13);
    EXPECT_TRUE(name.starts_with("Another name"));
}

TEST(SheetTest, ReadsWhatTheExportWrites) {
    const test::SampleSheets sheets;

    EXPECT_EQ(l_cfg2profile->building_Building.getBuildingName(2), "Crystal Mine");
    EXPECT_EQ(l_cfg2profile->building_Building_LvUp.getBuildingLv(7003), 3);
    EXPECT_EQ(l_cfg2profile->lang_client_lang.getValue("AWARDNAME_4"), "Crystal");
    EXPECT_THAT(l_cfg2profile->world_galaxy.getKeyList(), SizeIs(3000));
}

TEST(SheetTest, AnyBytesGiveRowsThatCanBeFoundAndRead) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero byte and what follows it, where a plain literal would end
    // there. The separators are repeated so that many of the texts break into rows and cells.
    constexpr std::string_view kAlphabet = "##@@@019.-ex\n\0\xff"sv;
    // A fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 40, ' ');
        std::ranges::generate(bytes, [&] { return kAlphabet[random() % kAlphabet.size()]; });
        const auto sheet = Sheet::parse(bytes);
        if (!sheet) continue;
        test::InlineSheets sheets;
        // The bytes up to their first # only lengthen this header, so the rows after it have the
        // same keys as in the sheet parsed alone.
        sheets.add("Shop_Shop", "id@Item_ID@" + bytes);
        for (const Sheet::Row& row : sheet->rows()) {
            // Comparing addresses proves that each key leads to its own row, which would fail if a
            // replaced duplicate were still listed.
            ASSERT_EQ(sheet->findRow(sheet->keyOf(row)), &row) << bytes;
            ASSERT_TRUE(std::isfinite(l_cfg2profile->shop_Shop.getItemID(sheet->keyOf(row)))) << bytes;
            // Goes one past the last cell on purpose, where the read must come back empty.
            for (std::size_t column = 0; column <= row.cellCount; ++column) {
                ASSERT_EQ(sheet->cell(row, column).value_or("").find_first_of("#@"), std::string_view::npos);
            }
        }
    }
}

}  // namespace
}  // namespace qf
