/*
 * Checks technology research from the rules up to the screens. The fixture brings the profile to a
 * known start by server messages, a weapons lab and no learned technologies, and each test adds
 * the levels, queue record or alliance it needs. Rules such as techState, nextLevel and techCosts
 * are then called directly, while the pages, the details and the ship cards are opened and read
 * widget by widget. The last two tests supply their own small sheets, so that the expected sums
 * can be worked out from the rows.
 */
#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/enum/Enum_Build.h"
#include "script/base/enum/Enum_Queue.h"
#include "script/base/util/Number.h"
#include "script/framework/Framework.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/City.h"
#include "script/network/server2client/City.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Queue.h"
#include "script/quillfen/tech/Modules.h"
#include "script/quillfen/tech/logic/TechInfotPanelLogic.h"
#include "script/quillfen/tech/logic/TechTreePage.h"
#include "script/quillfen/tech/logic/TechTree_ItemLogic.h"
#include "script/quillfen/tech/logic/TechTreelistPanel_3_1Logic.h"
#include "script/quillfen/tech/model/TechTree.h"
#include "script/quillfen/union/logic/Alliance_TechTree_InfoLogic.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_Union.h"
#include "tests/support/InlineSheets.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

constexpr int kWeaponsLab = toInt(BuildingType::Lab2);

/// The trees of the sample content: 101 and 141 open with the weapons lab, 102 needs 101 at level 2, and the
/// alliance's 702 grants a ship design at its single level.
struct ResearchTest : testing::Test, test::TestClient {
    // The lab stands at level 10, enough for the sample technologies and one short of the level 11
    // that a test later demands. Learning an empty list gives the profile a technology message
    // with nothing in it.
    ResearchTest() {
        l_global->MAIN_PANEL_HEIGHT = 800;
        l_profile->role->scheduleGlobal();
        server.push(
            GC_GETBUILDING,
            {{{.indexId = 15, .buildingId = kWeaponsLab, .level = 10, .state = toInt(BuildingState::Idle)}}});
        learn({});
    }

    // Takes pairs of id and level. Both travel as text in the message, so the client's own parsing
    // is part of what is tested.
    void learn(const std::vector<std::pair<int, int>>& levels) {
        GetTechInfoBackMessage list;
        for (const auto& [id, level] : levels) {
            list.techList.push_back({1, std::to_string(id), std::to_string(level)});
        }
        server.push(GC_GETTECHINFO, list);
    }

    // Sends the science job under queue id 1 each time, so a second call for the same technology
    // reports the end of the first job. The end time is in milliseconds from the client's clock: 2
    // seconds left adds 2000. In the param, isFinished is 0 while the job runs and 1 afterwards.
    void research(int techId, bool running, Long secondsLeft = 600) {
        server.push(GC_UPDATE_QUEUE, {.id = 1,
                                      .queueType = toInt(QueueType::Science),
                                      .nextTime = l_profile->role->getCurTimestamp() + secondsLeft * 1000,
                                      .param = fmt::format(R"({{"isFinished":{},"techId":{},"nowLv":0}})",
                                                           running ? 0 : 1, techId)});
    }

    // Two messages are needed: one for the alliance and its stock, one for the player's post in
    // it. The amounts 900 and 70 differ so that a test can tell which of the two fields was read.
    void joinAlliance(JobType post) {
        server.push(GC_GETLEAGUEINFO,
                    {.isHaveLeague = 1, .leagueLevel = 4, .resourceA = 900, .leagueResourceA = 70});
        server.push(GC_GETROLELEAGUEINFO, {.leagueJob = toInt(post)});
    }

    // Reads a row of the sheets, and value() makes a missing row fail at once. A given kind
    // replaces the one in the row, as a page does for its nodes.
    static TechData tech(int id, int level = 0, std::optional<TecType> kind = {}) {
        TechData data = readTechData(id, level).value();
        if (kind) data.Tec_Type = *kind;
        return data;
    }

    void openDetails(const TechData& data) {
        l_command->createModule(modules::TechInfotPanel, data);
        settle();
    }

    template <class Widget>
    Widget& widget(std::string_view path) const {
        // The cast is to a reference, so a widget of another type throws instead of giving null.
        // The path must lead to a widget that is shown.
        return dynamic_cast<Widget&>(*shown(path));
    }
};

// One technology is taken through the states by changing one condition at a time: the needed
// technology, the queue, the level, the building and the alliance.
TEST_F(ResearchTest, ANodeTakesItsStateFromLevelsBuildingsTheQueueAndTheAlliance) {
    EXPECT_EQ(techState(tech(101)), TechState::Ready);
    EXPECT_EQ(techState(tech(102)), TechState::Locked) << "101 is not at level 2";
    research(141, true);
    EXPECT_EQ(techState(tech(101)), TechState::Locked) << "the queue is busy";
    research(141, false);
    EXPECT_EQ(techState(tech(101)), TechState::Ready) << "a finished record frees the queue";

    learn({{101, 3}});
    EXPECT_EQ(techState(tech(101, 3)), TechState::Started);
    EXPECT_EQ(techState(tech(101, 5)), TechState::Finished);
    // The sheets end at level 5, so the level is raised by hand. 6 is neither below the limit nor
    // equal to it, and the state falls through to Locked.
    TechData past = tech(101, 5);
    past.level = 6;
    EXPECT_EQ(techState(past), TechState::Locked) << "past the limit fits no other rule";

    TechData unbuilt = tech(101);
    // The key asks for the weapons lab at level 11 while the fixture's lab has 10, so the node is
    // locked by its building alone.
    unbuilt.Tec_Building = LevelKey{kWeaponsLab, 11}.key();
    EXPECT_EQ(techState(unbuilt), TechState::Locked);
    TechData noLimit = tech(101);
    // With a limit of 0 the starting level 0 already equals the limit, so the node counts as
    // finished before anything is researched.
    noLimit.Level_Limit = 0;
    EXPECT_EQ(techState(noLimit), TechState::Finished);

    EXPECT_EQ(techState(tech(728, 0, TecType::UnionBattle)), TechState::Locked) << "without an alliance";
    // An ordinary member is enough for Ready; the state does not ask for a leading post.
    joinAlliance(JobType::MEMBERS);
    EXPECT_EQ(techState(tech(728, 0, TecType::UnionBattle)), TechState::Ready);
}

// Node 181 belongs to the weapons by its row but is placed on a page opened for Defense. The
// record fed to it must take the page's kind and the learned level 5, while node 22, never
// learned, gets level 0.
TEST_F(ResearchTest, ANodeCarriesItsPagesKindAndThePlayersLevel) {
    learn({{181, 5}});
    l_command->createModule(modules::TechTreelistPanel_3_1, {.kind = TecType::Defense});
    settle();
    const auto* page = l_command->getLogic<TechTreelistPanel_3_1Logic>(modules::TechTreelistPanel_3_1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->nodes().size(), 20u);
    const auto& fed = page->view->Node_181->logic->record();
    ASSERT_TRUE(fed);
    EXPECT_EQ(fed->Tec_Type, TecType::Defense) << "its row names the weapons' tree";
    EXPECT_EQ(fed->level, 5);
    EXPECT_EQ(page->view->Node_22->logic->record()->level, 0);
    EXPECT_EQ(textOf("TechTreelistPanel_3_1/techNum_1"), "0");
}

// The nodes are counted in the opened view, so a node lost from a layout shows up here as a wrong
// number. Page 1_1 is expected to have none and still has to open.
TEST_F(ResearchTest, EveryPageHoldsItsTreesNodes) {
    using namespace modules;
    const std::array<std::pair<Module<TechPageArgs>, std::size_t>, 12> pages{{
        {TechTreelistPanel_1_1, 0},
        {TechTreelistPanel_1_2, 5},
        {TechTreelistPanel_1_3, 5},
        {TechTreelistPanel_2_1, 15},
        {TechTreelistPanel_2_2, 10},
        {TechTreelistPanel_2_3, 10},
        {TechTreelistPanel_2_4, 15},
        {TechTreelistPanel_2_5, 15},
        {TechTreelistPanel_3_1, 20},
        {TechTreelistPanel_3_2, 28},
        {TechTreelistPanel_3_3, 43},
        {TechTreelistPanel_3_4, 53},
    }};
    for (const auto& [page, count] : pages) {
        l_command->createModule(page, {});
        EXPECT_EQ(findTechNodes(*shown(page.name)).size(), count) << page.name;
        // Each page is destroyed before the next one opens, so only one page at a time is there to
        // be counted.
        l_command->destoryModule(page);
        settle();
    }
    l_command->createModule(TechTreelistPanel_4_1, {});
    EXPECT_EQ(findTechNodes(*shown("TechTreelistPanel_4_1")).size(), 32u);
}

// Positions count from 1: the 2 opens the second tile, and sending it twice changes nothing. 0, 9
// and -1 lie outside the four tiles and must be ignored, not used as an index.
TEST_F(ResearchTest, OnlyPositionsOfTilesOpenThem) {
    const std::vector<WireOpenTech> open{{0}, {2}, {2}, {4}, {9}, {-1}};
    EXPECT_THAT(openTiles(open, 4), testing::ElementsAre(false, true, false, true));
    EXPECT_THAT(openTiles({}, 3), testing::ElementsAre(false, false, false));
}

// The tiles come in the order of their group numbers, not of their ids: group 4 shows 181 after
// group 3 shows 231. An unknown kind gives no tiles, and a mine has no kind of research at all.
TEST_F(ResearchTest, EachGroupIsShownByItsLowestId) {
    const auto tiles = subTreeTiles(TecType::Weapon);
    std::vector<std::pair<int, int>> groups;
    for (const TechData& tile : tiles)
        groups.emplace_back(tile.Tec_Little_Type, tile.techId);
    EXPECT_THAT(groups, testing::ElementsAre(std::pair{1, 101}, std::pair{2, 201}, std::pair{3, 231},
                                             std::pair{4, 181}, std::pair{5, 501}));
    EXPECT_TRUE(subTreeTiles(TecType{0}).empty());
    EXPECT_FALSE(researchKindOf(toInt(BuildingType::Mine1)));
}

// The resource message brings a million, yet the cost is compared with the 900 from the alliance
// message, so even the leader is refused as too poor.
TEST_F(ResearchTest, AnAllianceTechnologyIsWeighedAgainstTheAlliancesStockWhoeverOpensIt) {
    joinAlliance(JobType::LEADER);
    server.push(GC_UPDATERES, {0, 1'000'000});
    // 728 is read with the kind Production here and with its row's own kind below. The alliance's
    // stock is used both times, so the kind a page hands over does not change who pays.
    const auto next = nextLevel(tech(728, 0, TecType::Production)).value();
    const auto costs = techCosts(next);
    ASSERT_FALSE(costs.empty());
    EXPECT_EQ(costs.front().type, toInt(ResourceType::leagueresourceA));
    EXPECT_EQ(costs.front().total, 900);
    const TechData ofAlliance = tech(728);
    EXPECT_EQ(researchRefusal(ofAlliance, nextLevel(ofAlliance).value(), LevelUpTechType::Normal),
              LevelUpTechResult::TooPoor)
        << "the alliance holds 900 of " << costs.front().value;
    EXPECT_FALSE(hasInstantResearch(next));

    // The counterpart: 101 is paid from the city's resourceA.
    const auto city = nextLevel(tech(101)).value();
    EXPECT_EQ(techCosts(city).front().type, toInt(ResourceType::resourceA));
}

// A key joins the id and a three-digit level, so 728'001 is technology 728 at level 1. 699'999 and
// 800'000 split into 699 and 800, the nearest ids on either side of the range.
TEST_F(ResearchTest, OnlyTheSevenHundredsAreAllianceTechnologies) {
    EXPECT_TRUE(isAllianceTech(LevelKey::split(728'001).id));
    EXPECT_FALSE(isAllianceTech(LevelKey::split(699'999).id) || isAllianceTech(LevelKey::split(800'000).id));
}

// Level 5 is the last row of 101, so there is no next level from 5 or from 9. From -1 the next
// would be 0, which does have a row, but a negative level must still give nothing.
TEST_F(ResearchTest, BeyondTheSheetsATechnologyReadsAsFinished) {
    EXPECT_FALSE(nextLevel(tech(101, 5)));
    TechData past = tech(101, 5);
    past.level = 9;
    EXPECT_FALSE(nextLevel(past));
    past.level = -1;
    EXPECT_FALSE(nextLevel(past));

    // The details must open without a next level as well: no costs, a zero time, and neither the
    // order button nor the speed-up button.
    openDetails(past);
    EXPECT_EQ(widget<ListView>("TechInfotPanel/list").items().size(), 0u);
    EXPECT_EQ(textOf("TechInfotPanel/Text_TimeS"), "00:00:00");
    EXPECT_EQ(shown("TechInfotPanel/Button_Tech1"), nullptr);
    EXPECT_EQ(shown("TechInfotPanel/Button_JS"), nullptr);
}

// The end of the job first takes away the order button, since the level on show has been reached.
// The panel itself is still there after a few frames and gone within the following second.
TEST_F(ResearchTest, TheDetailsCloseHalfASecondAfterThisResearchEnds) {
    research(101, true);
    openDetails(tech(101));
    ASSERT_NE(shown("TechInfotPanel/Button_JS"), nullptr);
    research(101, false);
    frames();
    EXPECT_EQ(shown("TechInfotPanel/Button_Tech1"), nullptr) << "no order for a level that is reached";
    EXPECT_NE(shown("TechInfotPanel"), nullptr);
    wait(1);
    EXPECT_EQ(shown("TechInfotPanel"), nullptr);
}

// No message reports the end here; the countdown of 2 seconds alone must close the panel. It is
// still open after 1 second, and after 4 in all both the countdown and the short delay have
// passed.
TEST_F(ResearchTest, TheCountdownEndingClosesTheDetailsToo) {
    research(101, true, 2);
    openDetails(tech(101));
    wait(1);
    EXPECT_NE(shown("TechInfotPanel"), nullptr);
    wait(3);
    EXPECT_EQ(shown("TechInfotPanel"), nullptr);
}

// 702 has a single level. Read at level 1 the design is granted, so the details open on its card;
// at level 0 they open on the other tab, with the card's button present but the card itself not
// shown.
TEST_F(ResearchTest, AGrantedShipDesignOpensOnItsCard) {
    openDetails(tech(702, 1));
    EXPECT_TRUE(widget<Button>("TechInfotPanel/Button_4").highlighted());
    EXPECT_NE(shown("TechInfotPanel/Alliance_TechTree_Info"), nullptr);
    EXPECT_NE(textOf("TechInfotPanel/Text_Name"), "");
    l_command->destoryModule(modules::TechInfotPanel);
    settle();

    openDetails(tech(702, 0, TecType::UnionShip));
    EXPECT_TRUE(widget<Button>("TechInfotPanel/Image_6").highlighted());
    EXPECT_NE(shown("TechInfotPanel/Button_4"), nullptr);
    EXPECT_EQ(shown("TechInfotPanel/Alliance_TechTree_Info"), nullptr);
    EXPECT_EQ(shown("TechInfotPanel/Button_Tech"), nullptr) << "no instant research for the alliance";
}

// The running job has no techId. It must not be taken for a job on 101, so the order button stays
// and there is no speed-up button, and opening the details alone sends no order.
TEST_F(ResearchTest, NothingIsSentForABrokenScienceJobOrAnUnknownNode) {
    server.push(GC_UPDATE_QUEUE, {.id = 1,
                                  .queueType = toInt(QueueType::Science),
                                  .nextTime = l_profile->role->getCurTimestamp() + 60'000,
                                  .param = R"({"isFinished":0,"nowLv":1})"});
    openDetails(tech(101));
    EXPECT_NE(shown("TechInfotPanel/Button_Tech1"), nullptr) << "a job without its technology is no one's";
    EXPECT_EQ(shown("TechInfotPanel/Button_JS"), nullptr);
    EXPECT_TRUE(server.sent(CG_LEVELUPTECH).empty());
}

TEST_F(ResearchTest, ACardOfAnUnknownDesignKeepsItsPictureAndShowsNoName) {
    // The node is moved into the scene, which then owns it; card refers to the widgets inside and
    // stays usable as long as the scene keeps the node.
    auto [node, card] = makeView<Alliance_TechTree_InfoControl>(999999);
    scene().addChild(std::move(node));
    frames();
    EXPECT_EQ(card.Text_Name->text(), "");
    for (const Text* count : card.all_number())
        EXPECT_EQ(count->text(), "");
    EXPECT_TRUE(card.Node_AssaultShip->visible());
}

// In the rows each part is written as id=count. Template 1 has the hull, part 1, and seven
// fittings; template 2 has four lasers and no hull, so its name must not appear although the row
// has one.
TEST_F(ResearchTest, ACardShowsSixFittingsAtMostAndNoNameWithoutAHull) {
    test::InlineSheets sheets;
    sheets.add("Ship_Parts_Ship_Templet",
               "id@Parts@Ship_Type@Template_Name"
               "#1@1=1|2=1|2=2|2=3|3=1|3=2|3=3|2=9@8@Crowded"
               "#2@2=4@9@Hulless");
    sheets.add("Ship_Parts_Ship_Parts",
               "id@Ship_Parts_Type@Parts_Branch@Parts_Icon@Hp@Damage@Armor"
               "#1@1@0@battleship_1@100@0@0"
               "#2@2@1@laser_1@0@10@0"
               "#3@3@5@armor_1@0@0@7");
    // Builds the card for a template and returns a reference to it, which outlives the lambda
    // because the scene holds the node.
    const auto fill = [this](int templateId) -> Alliance_TechTree_InfoControl& {
        auto [node, card] = makeView<Alliance_TechTree_InfoControl>(templateId);
        scene().addChild(std::move(node));
        frames();
        return card;
    };

    auto& crowded = fill(1);
    EXPECT_EQ(crowded.Text_Name->text(), "Crowded");
    EXPECT_TRUE(crowded.Node_Battleship->visible());
    // Part 2 has damage 10 and is fitted 1, 2, 3 and 9 times: 15 pieces make 150. Adding only the
    // six visible fittings would give 60.
    EXPECT_EQ(crowded.Text_Number_131->text(), "150") << "every beam part counts, the seventh too";
    std::vector<std::string> counts;
    for (const Text* count : crowded.all_number())
        counts.push_back(count->text());
    // The hull takes no place in this list, and the seventh fitting, 2=9, has no field left to
    // show its count.
    EXPECT_THAT(counts, testing::ElementsAre("x1", "x2", "x3", "x1", "x2", "x3"));

    auto& hulless = fill(2);
    EXPECT_EQ(hulless.Text_Name->text(), "");
    EXPECT_TRUE(hulless.Node_Mothership->visible());
    EXPECT_EQ(hulless.all_number()[0]->text(), "x4");
}

// Each row uses the same number as id and ship type, so the loop value serves as both. Types 3, 4
// and 6 keep the assault stats, 8 shows the battleship's and 9 the mothership's, with one group
// visible at a time.
TEST_F(ResearchTest, OnlyTheAlliancesBattleshipAndCarrierLeaveTheAssaultStats) {
    test::InlineSheets sheets;
    sheets.add("Ship_Parts_Ship_Templet", "id@Ship_Type#3@3#4@4#6@6#8@8#9@9");
    for (const int type : {3, 4, 6, 8, 9}) {
        auto [node, card] = makeView<Alliance_TechTree_InfoControl>(type);
        scene().addChild(std::move(node));
        frames();
        EXPECT_EQ(card.Node_AssaultShip->visible(), type != 8 && type != 9) << type;
        EXPECT_EQ(card.Node_Battleship->visible(), type == 8) << type;
        EXPECT_EQ(card.Node_Mothership->visible(), type == 9) << type;
    }
}

}  // namespace
}  // namespace qf
