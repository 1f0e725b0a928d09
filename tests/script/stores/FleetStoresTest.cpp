/*
 * Checks ship designs, flagships, fleets and alliance ships, which feed one another: a design's
 * parts and the research give its figures, and a fleet combines its stacks of designs with its
 * flagship. Messages may arrive in any of several orders, so the tests often take a pointer first
 * and then see it filled in by a later message. Reading must send no request; separate methods
 * whose names begin with askFor do that. The last tests flood the stores to check that the sheets'
 * rules bound what is kept.
 */
#include <functional>
#include <vector>

#include "script/base/enum/Enum_Build.h"
#include "script/base/util/Number.h"
#include "script/network/Replies.h"
#include "script/network/Requests.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Queue.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_Tech.h"
#include "script/stores/Profile_UnionShip.h"
#include "script/stores/Tools.h"
#include "script/stores/signal/Signal_Army.h"
#include "script/stores/signal/Signal_Common.h"
#include "script/stores/signal/Signal_FlagShip.h"
#include "script/stores/signal/Signal_LeagueArmy.h"
#include "tests/support/StoreTest.h"

namespace qf {
namespace {

using enum ShipType;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A hull with three lasers and two bombers.
constexpr char kWarship[] = "20=3|30=2|10=1";
constexpr Long kDesign = 100;
constexpr Long kHero = 7;

// By default this is design 100 of class 1. Its parts add up to a tonnage of 8: 5 for the hull and
// 1 for each of three lasers.
WireSoldierTemplate design(Long id = kDesign, int shipType = 1) {
    return {.id = id, .templateId = 40101, .templateName = "Lancer", .shipType = shipType, .parts = kWarship};
}

// A stack belongs to design 100 unless the test builds its own message; the stage decides which of
// the design's counts it enters.
WireSoldier stack(Long id, StageType stage, Long num, int shipType = 1) {
    return {.id = id, .templateId = kDesign, .shipType = shipType, .num = num, .flag = toInt(stage)};
}

WireHero hero(int level = 1, int star = 1) {
    return {.id = kHero, .heroTemplateId = 1, .star = star, .level = level, .hp = 250};
}

// The default text names design 100 twice, once as a string and once as a number, with the members
// in a different order. Both must be read, giving 4 + 6 = 10 ships.
WireArmy fleet(std::string soldiers = R"([{"templateId":"100","num":4},{"num":6,"templateId":100}])") {
    return {.id = 50, .heroId = kHero, .soldiers = std::move(soldiers), .flag = 1};
}

using PartsResearch = test::StoreTest;

TEST_F(PartsResearch, ALoginFindsTheEffectThatStrengthensEachPart) {
    sheets.add("Effect_Effect", "id@Effect_Value_Type@Ship_Parts_ID#61@1@20#62@1@0");
    // The map from part to effect is built at login, so before that message the lookup finds
    // nothing even though the sheet is loaded.
    EXPECT_EQ(l_profile->ship->getPartTechByPartId(20), std::nullopt);
    server.push(GC_LOGIN_MESSAGE, {.act = 2});
    EXPECT_EQ(l_profile->ship->getPartTechByPartId(20), Effect{61});
    EXPECT_EQ(l_profile->ship->getPartTechByPartId(0), std::nullopt) << "an effect of no part";
}

// The four names declared below the class are aliases of this one type, so they share its sheets
// and setup and just group the tests. Sheet columns are read by name, and many expected values
// below can be worked out from these rows.
struct FleetStores : test::StoreTest {
    FleetStores() {
        sheets.add(
            "Ship_Parts_Ship_Parts",
            "id@Ship_Parts_Name@Ship_Parts_Type@Parts_Branch@Ship_Branch@Ship_CanUse@Tec_Need@Tech_Homologous"
            "@Speed@Tonnage@Combat_Power@Damage@Air_Action@Lower@Armor"
            "#10@Sloop@1@0@1@1@1001@0@80@5@10@0@0@0@0"
            "#11@Cutter@1@0@1@1@1002@0@90@6@12@0@0@0@0"
            "#20@Laser@2@1@0@2|1@1001@2@0@1@2@7@0@0@0"
            "#30@Bomber@2@4@0@12@1001@3@0@0@0@10@4@1@0"
            "#40@Plate@3@5@0@1@1001@0@0@0@0@9@0@0@6");
        sheets.add("Ship_Parts_Ship_Templet", "id@Parts#100@10=1");
        sheets.add("Effect_Effect", "id@Effect_Value_Type@Ship_Parts_ID#61@1@20#62@1@30");
        // Effect 61 strengthens the laser through technologies 2 and 4. Only 2 is the laser's own
        // technology, which lets a test tell the two apart.
        sheets.add("Technology_Tech_Level",
                   "id@Effect_ID@Effect_Value@Combat_Power"
                   "#2001@61@2@5#3001@62@3@0#4001@61@1@1#5001@29@2500@0#5002@29@12000@0");
        sheets.add("Hero_Hero",
                   "id@Hero_Icon@Speed@Level_Star@Hero_Hp@Hero_Hp_Up@Hero_Cost_Limit@Hero_Cost_Up@Begin_Skill"
                   "#1@ark@100@2@101@10@210@20@1");
        sheets.add("Hero_Hero_Exp", "id@Hero_Exp#1@10#2@20#3@30");
        sheets.add("Skill_Skill", "id@skill_power#1@3#2@400");
        sheets.add("Coeffic_Coeffic", "id@coeffic_1@coeffic_2@coeffic_3#3@100@0@50");
        sheets.add("Item_Item_Equip",
                   "id@Item_Icon@Item_Branch@Damage@Air_Action@Armor@Combat_Power"
                   "#500021@gun@2@10@1@0@20#500022@gun2@2@30@0@0@40#500051@hull@5@99@0@8@30");
        // The key is the weapon id followed by a two-digit level: 50002105 is weapon 500021 at
        // level 5.
        sheets.add("Weapon_lv_Weapon_Lv_Value", "id@Damage@Combat_Power#50002105@5@2#50002211@1@0");
        sheets.add("Weapon_lv_Weapon_Lv_Cost",
                   "id@Item_ID1@Item_ID2@Item_ID3@lvup_ItemID@Weapon_ID"
                   "#50002110@0@401_3@402@50002211@500021#50002211@0@0@0@0@500022");
        sheets.add("Item_Item_Use", "id@Item_Icon#401@ore");
        // No login message is pushed here, so the map from part to effect is built by hand.
        // Technology 1 at level 1 then unlocks the parts that need 1001.
        ships.setPartsTech();
        research("1", "1");
    }

    // Replaces the research held: ids and levels are comma-separated and pair by position, and two
    // empty texts leave nothing researched.
    void research(std::string ids, std::string levels) {
        server.push(GC_GETTECHINFO, {{{1, std::move(ids), std::move(levels)}}});
    }

    Profile_Ship& ships = *l_profile->ship;
    Profile_FlagShip& flagships = *l_profile->flagShip;
    Profile_Army& fleets = *l_profile->army;
    Profile_UnionShip& alliance = *l_profile->unionShip;
};

using ShipStore = FleetStores;
using FlagshipStore = FleetStores;
using FleetStore = FleetStores;
using AllianceShipStore = FleetStores;

TEST_F(ShipStore, SumsAPartsTextAndSkipsWhatItCannotRead) {
    // The piece 20=2=9 counts as two lasers, so with the first there are three: damage 3 × 7 = 21
    // and tonnage 5 + 3 = 8. The cutter without a count adds no tonnage, and two plates give 12
    // armor.
    const ShipBuild ship = ships.parts2Ship("20=1|10=1|99=4|11|30=x|20=2=9||40=2");
    EXPECT_EQ(ship.name, "Sloop");
    EXPECT_THAT(ship.shipparts, SizeIs(5));
    EXPECT_EQ(ship.Tonnage, 8);
    EXPECT_EQ(ship.Armor, 12);
    EXPECT_THAT(ship.Param, ElementsAre(21, 0, 0, 0)) << "the plate's damage belongs to no weapon branch";

    l_profile->tech->clear();
    server.clearSent();
    EXPECT_EQ(ships.parts2Ship("20=1").AddCombat_Power, 0);
    EXPECT_THAT(server.sentIds(), IsEmpty()) << "a part reads the research held and asks for none";
}

TEST_F(ShipStore, ResearchRaisesAPartsStatOnlyOnceItsOwnTechnologyIsKnown) {
    research("4", "1");
    const ShipBuild borrowed = ships.parts2Ship(kWarship);
    // Technology 4 carries the laser's effect but is not its own technology, so the damage stays.
    // The combat power is added all the same, 1 for each of three lasers.
    EXPECT_EQ(borrowed.AddDamage, 0);
    EXPECT_EQ(borrowed.AddCombat_Power, 3);

    research("2,3,4", "1,1,1");
    const ShipBuild ship = ships.parts2Ship(kWarship);
    // The fourth value is two bombers times damage 10 plus air action 4. These are base figures,
    // which research leaves alone.
    EXPECT_THAT(ship.Param, ElementsAre(21, 0, 0, 28));
    // Once technology 2 is held, both sources count: 2 + 1 for each of three lasers makes 9. Two
    // bombers gain 3 each, which makes 6.
    EXPECT_THAT(ship.AddParam, ElementsAre(9, 0, 0, 6));
    // Three lasers times 5 + 1; the bomber's technology carries no combat power.
    EXPECT_EQ(ship.AddCombat_Power, 18);
}

TEST_F(ShipStore, OffersOnlyResearchedPartsThatFitTheHull) {
    EXPECT_EQ(ships.getShipBody(Type1), 10);
    EXPECT_EQ(ships.getShipBody(Type2), 0);
    // The bomber fits class 12, which must not match class 1 just because the text contains that
    // digit. The laser's list, 2 and 1, does match.
    EXPECT_THAT(ships.getShipAttackParts("1"), ElementsAre(Field(&ShipPart::id, 20)));
    EXPECT_THAT(ships.getShipDefParts("1"), ElementsAre(Field(&ShipPart::id, 40)));
    research("1", "2");
    // At level 2 the row is 1002, which unlocks the cutter, and the better hull takes the sloop's
    // place.
    EXPECT_EQ(ships.getShipBody(Type1), 11);
    research("", "");
    EXPECT_THAT(ships.getShipAttackParts("1"), IsEmpty());
}

TEST_F(ShipStore, YardsAddUpAndReductionsStopAtZero) {
    sheets.add("Building_Building_LvUp",
               "id@Building_Effect_ID2@Building_Effect_Value2#7001@16@10#8001@29@2500");
    server.push(GC_GETBUILDING, {{{5, 7, 1, toInt(BuildingState::Idle)},
                                  {6, 7, 1, toInt(BuildingState::Rising)},
                                  {9, 7, 0, toInt(BuildingState::Rising)},
                                  {10, 8, 1, toInt(BuildingState::Idle)}}});
    // The idle yard and the one being raised from level 1 give 10 each. The yard still at level 0
    // gives nothing yet.
    EXPECT_EQ(ships.getMaxBuildShip(Type2), 20);
    EXPECT_EQ(ships.getMaxBuildShip(Type3), 0);

    research("5", "1");
    // Building and research each take 2,500 of 10,000, so 60 becomes 30. At the second research
    // level the sum is 14,500 and the time stops at 0.
    EXPECT_EQ(ships.getBuindTime(60, Type4), 30);
    // The effect belongs to class 4, so classes 3 and 5 keep the full 60 even when class 4 reaches
    // 0.
    EXPECT_EQ(ships.getBuindTime(60, Type3), 60);
    research("5", "2");
    EXPECT_EQ(ships.getBuindTime(60, Type4), 0);
    EXPECT_EQ(ships.getBuindTime(60, Type5), 60);
}

TEST_F(ShipStore, ReadsAskNothingAndTheAsksAskOnceForEachClassThatItLacksAndAgainAfterResearch) {
    server.push(GC_RE_TEMPLATE_LIST, {{design(1, 2), design(2, 2), design(3, 3)}});
    // Two designs share class 2, yet its stock is asked for once.
    EXPECT_THAT(server.sent(CG_GET_SOLDIER_LIST), ElementsAre(FieldsAre(2), FieldsAre(3)));
    server.clearSent();
    EXPECT_EQ(fleets.getShipType(3), 3);
    EXPECT_EQ(fleets.getShipType(9), std::nullopt);
    EXPECT_FALSE(ships.getTemplateDateById(9) || ships.getTemplate(Type5, 1));
    EXPECT_THAT(ships.getTemplateList(Type6), IsEmpty());
    EXPECT_THAT(server.sentIds(), IsEmpty()) << "reading asks for nothing";

    // Returns the classes asked for since the last call and clears the record, so the rows of the
    // table below must run in this order.
    const auto asked = [this] {
        std::vector<int> classes;
        for (const auto& request : server.sent(CG_GET_TEMPLATE_LIST)) {
            EXPECT_EQ(request.getType, 0);
            EXPECT_EQ(request.leagueId, 10000);
            classes.push_back(request.shipType);
        }
        server.clearSent();
        return classes;
    };
    const struct {
        const char* ask;
        std::function<void()> call;
        std::vector<int> classes;
    } asks[] = {
        {"the class of a design goes through the classes before its own",
         [&] { fleets.askForShipType(3); },
         {1}},
        {"a design that no class holds: every class not asked for yet",
         [&] { ships.askForTemplateDateById(9); },
         {4, 5, 6, 7, 8, 9}},
        {"a class asked for holds an empty list and is not asked again",
         [&] {
             ships.askForTemplateDateById(9);
             ships.askForTemplateList(Type1);
             ships.askForTemplateList(Type2);
         },
         {}},
    };
    for (const auto& row : asks) {
        row.call();
        EXPECT_EQ(asked(), row.classes) << row.ask;
    }
    EXPECT_TRUE(ships.hasTemplateList(Type9));

    server.clearSent();
    server.push(GC_LEVELUPTECH, {});
    EXPECT_THAT(server.sentIds(), SizeIs(5));
    EXPECT_EQ(server.sentIds().back(), CG_GET_ARMY_LIST.id);
}

TEST_F(ShipStore, CountsTheStockUntilItsDesignIsUpdated) {
    server.push(GC_SOLDIER_TEMPLATE_UPDATE, design());
    const auto held = ships.getTemplateDateById(kDesign);
    server.push(GC_RE_SOLDIER_LIST, {{stack(1, StageType::Free, 9), stack(2, StageType::Use, 4),
                                      stack(3, StageType::Use, 5), stack(4, StageType::Die, 70)}});
    // One request for the alliance's stacks goes out for each of four stacks and five repetitions
    // is not assumed here; the test just fixes the total at 20.
    EXPECT_THAT(server.sent(CG_G_LEAGHUE_SOLDIERSES), SizeIs(4 * (4 + 1)));
    server.push(GC_SOLDIER_UPDATE, stack(3, StageType::Use, 1));
    server.push(GC_SOLDIER_UPDATE, stack(5, StageType::Free, 0));
    // A new free stack replaces the free count, from 9 to 0, though its id differs. Stacks in use
    // are counted by id: 4 stays and 5 becomes 1, which makes 5. The 70 lost ships enter neither
    // count.
    EXPECT_EQ(held->ship.FreeNum, 0);
    EXPECT_EQ(held->ship.UseNum, 5);

    server.push(GC_SOLDIER_TEMPLATE_UPDATE, {.id = kDesign, .shipType = 1, .parts = "11=1"});
    // The message has no name, so the hull's name is used. The record itself is kept but its stock
    // is forgotten: the free count becomes unknown, which differs from 0.
    EXPECT_EQ(held->name, "Cutter");
    EXPECT_EQ(held->ship.FreeNum, std::nullopt);
    EXPECT_EQ(held->ship.UseNum, 0);
}

TEST_F(ShipStore, APlatformsStockBringsItsDesignFromTheSheet) {
    // No design was pushed for class 5. The row with the id of the stack's design supplies the
    // parts, here one sloop hull.
    server.push(GC_SOLDIER_UPDATE, stack(1, StageType::Free, 3, 5));
    const auto platform = ships.getTemplateByTemplateId(Type5, kDesign);
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->name, "Sloop");
    EXPECT_EQ(platform->ship.FreeNum, 3);
    EXPECT_THAT(server.sent(CG_GET_SOLDIER_LIST), IsEmpty());
}

TEST_F(ShipStore, TellsTheQueueStoreWhichDesignIsBeingBuilt) {
    test::Heard reports{g_signale_Guide_Trigger};
    // The queue text names the design in hexadecimal, so 1a must be read as 26 to find this one.
    server.push(GC_SOLDIER_TEMPLATE_UPDATE, design(0x1a, 3));
    server.push(GC_UPDATE_QUEUE, {1, toInt(QueueType::Heavy_ship), 9000,
                                  R"({"isFinished":0,"shipType":3,"soldierTemplateId":"1a"})"});
    l_profile->queue->checkIsFreeAndAlert(QueueType::Heavy_ship);
    settle();
    EXPECT_THAT(textOf("label_text"), HasSubstr("Lancer"));
    EXPECT_THAT(reports.all, testing::Contains(GuideReport{GuideCondition::BUILDING_SHIP, 40101}));
}

TEST_F(FlagshipStore, AListAsksForEachFlagshipsEquipmentAndSkills) {
    test::Heard lists{g_signal_HERO_LIST};
    flagships.deleteHeroById(kHero);
    server.push(GC_RE_HERO_LIST, {{hero(3, 2), {.id = 8}}});
    const int equipment = CG_GET_HERO_EQUIP_LIST.id;
    const int skills = CG_GETALLHEROSKILLS.id;
    EXPECT_THAT(server.sentIds(), ElementsAre(equipment, skills, equipment, skills));

    const auto held = flagships.getHeroDateWithId(kHero);
    // Two levels above the first add 2 × 10 to 101, and the second star multiplies by 1.15: 121 ×
    // 1.15 = 139.15, kept as 139. The tonnage, 250 × 1.15, keeps its fraction.
    EXPECT_EQ(held->maxhp, 139);
    EXPECT_DOUBLE_EQ(held->tonnage, 287.5);
    EXPECT_EQ(held->maxexp, 20) << "the level cap's row";
    EXPECT_EQ(held->BaseCombatPower, 8) << "2.5 + 2 + 3, and nothing for the divisor that is 0";

    // Feeding flagship 8 to another removes it and tells the list again, hence two signals.
    flagships.materialsFed({8});
    EXPECT_THAT(flagships.getHeroList(), ElementsAre(held)) << "fed to another";
    EXPECT_THAT(lists.all, SizeIs(2));
}

TEST_F(FlagshipStore, CombatPowerAlwaysCountsBaseEquipmentAndSkills) {
    server.push(GC_RE_HERO_LIST, {{hero()}});
    const auto held = flagships.getHeroDateWithId(kHero);
    // The gun gives 20 + 2 at level 5 and the hull piece gives 30, together 52. Item 42 has no row
    // and adds nothing.
    server.push(GC_RE_HERO_EQUIP_LIST, {{{1, kHero, 500021, 5}, {2, kHero, 500051, 1}, {3, kHero, 42, 1}}});
    server.push(GC_GETALLHEROSKILLS, {{{1, 2}}, kHero});
    EXPECT_EQ(held->CombatPower, 8 + 52 + 400);
    // The gun's 16 is damage 10, air action 1 and 5 for its level. The hull piece has a damage of
    // 99, but its branch is not a weapon's, so it adds just its armor.
    EXPECT_THAT(held->Param, ElementsAre(0, 16, 0, 0));
    EXPECT_EQ(held->Armor, 8);

    server.clearSent();
    server.push(GC_HERO_UPDATE, {hero()});
    // An update of the flagship must not drop the equipment and skills received earlier, since
    // nothing asks for them again.
    EXPECT_EQ(held->CombatPower, 8 + 52 + 400);
    EXPECT_THAT(server.sentIds(), IsEmpty());
    // An empty skill list removes the 400 and leaves the base and the equipment.
    server.push(GC_GETALLHEROSKILLS, {{}, kHero});
    EXPECT_EQ(held->CombatPower, 8 + 52);
}

TEST_F(FlagshipStore, AnUpdatedPieceKeepsItsPlaceAndKnowsItsNextStep) {
    test::Heard pieces{g_signal_HERO_EQUIP};
    server.push(GC_RE_HERO_LIST, {{hero()}});
    server.push(GC_RE_HERO_EQUIP_LIST, {{{9, kHero, 500051, 1}, {1, kHero, 500021, 9}}});
    // The positions come from the list: piece 1 is second there and stays second when it reaches
    // level 10. Piece 2 was not in the list, so it has no position.
    server.push(GC_RE_HERO_EQUIP, {1, kHero, 500021, 10});
    server.push(GC_RE_HERO_EQUIP, {2, kHero, 500021, 1});
    ASSERT_THAT(pieces.all, SizeIs(2));
    EXPECT_EQ(pieces.all[1]->position, std::nullopt);

    const EquipRecord& piece = *pieces.all[0];
    EXPECT_EQ(piece.position, 2);
    EXPECT_EQ(piece.lvupType, 1);
    // At level 10 the cost row asks for three of item 401. The bare 402 has neither a count nor an
    // item row and does not show up.
    EXPECT_THAT(piece.needItems, ElementsAre(FieldsAre(401, "image/icon/item/ore.png", 3)));
    EXPECT_EQ(piece.nextWeapan.nextIcon, "image/icon/equip/gun2.png");
    // The next step is level 11 of weapon 500022, with 30 from its own row and 1 from its level
    // row.
    EXPECT_EQ(piece.nextWeapan.param.Damage + piece.nextWeapan.addParams.Damage, 31);
}

TEST_F(FlagshipStore, HoldsNothingForUnknownFlagshipsOrPreviews) {
    test::Heard changed{g_signal_UPDATE_ARMY_INFO};
    server.push(GC_RE_HERO_EQUIP, {1, kHero, 500021, 1});
    server.push(GC_GETALLHEROSKILLS, {{{1, 2}}, kHero});
    server.push(GC_RE_HERO_EQUIP_LIST, {{{1, kHero, 500021, 1}}});
    server.push(GC_RE_HERO_EQUIP_LIST, {});
    // Four messages lead to two signals. The empty list names no flagship, so its signal carries
    // no id.
    EXPECT_THAT(changed.all, ElementsAre(kHero, std::nullopt));

    // A preview is computed like a real flagship, with hp 101 at level 1 and star 1, but it must
    // not enter the list.
    EXPECT_EQ(flagships.reviewHeroDate({.id = -1, .heroTemplateId = 1, .star = 1, .level = 1})->maxhp, 101);
    EXPECT_THAT(server.sent(CG_GET_HERO_EQUIP_LIST), SizeIs(1));
    EXPECT_FALSE(flagships.hasHeroList() || flagships.getHeroDateWithId(-1));
}

TEST(FleetComposition, KeepsEveryDigitOfADesignsId) {
    // The id is 2 to the power of 53 plus 1, which a double can't represent. Writing ids as
    // strings keeps the last digit; a number read through a double would end in 2.
    const std::vector<ShipStack> stacks{{9'007'199'254'740'993, 4}, {17, 0}};
    EXPECT_EQ(soldiersText(stacks),
              R"([{"templateId":"9007199254740993","num":4},{"templateId":"17","num":0}])");
    EXPECT_EQ(readSoldiers(soldiersText(stacks)), stacks);
}

TEST_F(FleetStore, SumsItsStacksAndFollowsItsFlagship) {
    research("2,3", "1,1");
    server.push(GC_RE_TEMPLATE_LIST, {{design()}});
    server.push(GC_RE_ARMY_LIST, {{fleet()}});
    const auto held = fleets.getArmyDateWithId(50);
    // The flagship is still unknown, so the fleet's capacity is empty rather than 0, while the
    // ships' attack is already summed.
    EXPECT_EQ(held->Tonnage, std::nullopt);
    // Ten ships with three lasers each give 10 × (21 + 6) = 270. The bombers give 10 × (22 + 6) =
    // 280, where 22 is two times damage 10 plus lower 1.
    EXPECT_THAT(held->param.attack, ElementsAre(270, 0, 0, 280));

    server.push(GC_HERO_UPDATE, {hero()});
    EXPECT_EQ(held->Tonnage, 210);
    EXPECT_EQ(held->UseTonnage, 80);
    // The slower of hull, 80, and flagship, 100, sets the pace.
    EXPECT_EQ(held->Speed, 80);
    // A ship is worth 10 for the hull and 3 × (2 + 5) for the lasers, so ten make 310. The
    // flagship adds 8.
    EXPECT_EQ(held->Combat_Power, 310 + 8);

    server.push(GC_RE_HERO_EQUIP, {1, kHero, 500021, 5});
    // New equipment reaches the fleet without another fleet message: the gun adds 20 + 2, and its
    // 16 enters the second attack value.
    EXPECT_EQ(held->Combat_Power, 310 + 8 + 22);
    EXPECT_THAT(held->attack, ElementsAre(270, 16, 0, 280));
}

TEST_F(FleetStore, AFleetWithoutKnownShipsIsJustItsFlagship) {
    test::Heard updates{g_signal_ARMY_UPDATE};
    test::Heard disbanded{g_signal_DISBAND_ARMY_RESULT};
    server.push(GC_RE_HERO_LIST, {{hero()}});
    // An empty list, broken text, an object in place of a list, and a list with a bare number and
    // an unknown design all yield no ships. The speed is then the flagship's own.
    for (const char* soldiers : {"[]", "[{", R"({"num":1})", R"([7,{"templateId":"5","num":2}])"}) {
        server.push(GC_ARMY_UPDATE, fleet(soldiers));
        EXPECT_EQ(updates.all.back(), updates.all.front());
        EXPECT_EQ(updates.all.back()->Speed, 100) << soldiers;
        EXPECT_EQ(updates.all.back()->UseTonnage, 0) << soldiers;
    }

    server.push(GC_DISBAND_ARMY_RESULT, {50});
    // Fleet 51 was not held, and the signal still passes its id on.
    server.push(GC_DISBAND_ARMY_RESULT, {51});
    EXPECT_THAT(fleets.getArmyList(), IsEmpty());
    EXPECT_THAT(disbanded.all, ElementsAre(50, 51));
}

TEST_F(FleetStore, KeepsNoMoreFleetsThanTheCommandCenterBerthsFlagshipsAtItsHighestLevel) {
    // Pushing these sheets replaces the fixture's rules: the command center reaches level 3, whose
    // row berths 4.
    sheets.add("Building_Building", "id@Level_limit#1@3");
    sheets.add("Building_Building_LvUp",
               "id@Building_Effect_ID1@Building_Effect_Value1#1001@9@1#1002@9@2#1003@9@4");
    ReArmyListMessage list;
    for (Long id = 1; id <= 200; ++id) {
        list.armyList.push_back(fleet());
        list.armyList.back().id = id;
    }
    server.push(GC_RE_ARMY_LIST, list);
    EXPECT_THAT(fleets.getArmyList(), SizeIs(4));

    test::Heard updates{g_signal_ARMY_UPDATE};
    // The store is full with four fleets, so of these ids just the four held ones are updated and
    // told.
    for (Long id = 1; id <= 20'000; ++id) {
        WireArmy each = fleet();
        each.id = id;
        server.push(GC_ARMY_UPDATE, each);
    }
    EXPECT_THAT(fleets.getArmyList(), SizeIs(4));
    EXPECT_THAT(updates.all, SizeIs(4)) << "what was dropped is not told";
    // Disbanding fleet 2 frees a place, which lets 30,000 in; without it that fleet would be
    // dropped.
    server.push(GC_DISBAND_ARMY_RESULT, {2});
    WireArmy formed = fleet();
    formed.id = 30'000;
    server.push(GC_ARMY_UPDATE, formed);
    EXPECT_TRUE(fleets.getArmyDateWithId(30'000));
}

TEST_F(FleetStores, KeepNoMoreFlagshipsDesignsStacksOrAllianceFleetsThanTheRulesGiveRoomFor) {
    sheets.add("Building_Building", "id@Level_limit#1@3");
    sheets.add("Building_Building_LvUp", "id@Building_Effect_ID1@Building_Effect_Value1#1001@9@1#1003@9@4");
    sheets.add("League_league_member", "id@league_num#1@2#2@3");
    server.push(GC_SOLDIER_TEMPLATE_UPDATE, design());
    server.push(GC_RE_TEMPLATE_LIST, {{design(kDesign + 1, 7)}});
    // These pointers are taken before the flood, so the counts below are read from the same
    // records that the feeds change.
    const auto own = ships.getTemplate(Type1, kDesign);
    const auto allied = ships.getTemplate(Type7, kDesign + 1);
    const auto designsOf = [this](ShipType shipType) { return ships.getTemplateList(shipType).size(); };
    // Each row floods one store through its feed and then compares the count with the limit. The
    // rows run in order on shared state, so they use separate classes or ids where they could
    // disturb one another.
    const struct {
        const char* kept;
        std::function<void(Long)> feed;
        std::function<std::size_t()> count;
        std::size_t most;
    } cases[]{
        {"flagships", [&](Long id) { server.push(GC_HERO_UPDATE, {{.id = id, .heroTemplateId = 1}}); },
         [&] { return flagships.getHeroList().size(); }, Profile_FlagShip::kMostFlagships},
        {"designs of a class",
         [&](Long id) { server.push(GC_SOLDIER_TEMPLATE_UPDATE, design(1'000 + id, 2)); },
         [&] { return designsOf(Type2); }, Profile_Ship::kMostDesigns},
        {"designs of no class",
         [&](Long id) {
             // Odd ids give class 0 and even ids class 10, the values just outside the range 1 to
             // 9.
             server.push(GC_SOLDIER_TEMPLATE_UPDATE, design(id, 10 + static_cast<int>(id % 2) * -10));
         },
         [&] { return designsOf(ShipType{10}) + designsOf(ShipType{0}); }, 0},
        {"platforms that the sheet does not list",
         [&](Long id) {
             server.push(GC_SOLDIER_UPDATE,
                         {.id = id, .templateId = 1'000 + id, .shipType = 5, .num = 3, .flag = 1});
         },
         [&] { return designsOf(Type5); }, 0},
        // Four fleets, since the command center berths four flagships at its highest level, of five slots
        // each.
        {"stacks of a design in fleets",
         [&](Long id) { server.push(GC_SOLDIER_UPDATE, stack(id, StageType::Use, 2)); },
         [&] { return own->ship.inUse.size(); }, 20},
        // Three members at the alliance's highest level, with four fleets each.
        {"alliance fleets",
         [&](Long id) {
             WireArmy each = fleet();
             each.id = id;
             server.push(GC_GET_LEAGUEARMY, each);
         },
         [&] { return alliance.getLeagueArmyList().size(); }, 12},
        {"stacks of an alliance design in its fleets",
         [&](Long id) {
             server.push(GC_G_LEAGHUE_SOLDIERSES,
                         {{{.id = id, .templateId = kDesign + 1, .shipType = 7, .num = 1, .flag = 2}}});
         },
         [&] { return allied->ship.inUse.size(); }, 60},
    };
    for (const auto& each : cases) {
        for (Long id = 1; id <= 20'000; ++id)
            each.feed(id);
        EXPECT_EQ(each.count(), each.most) << each.kept;
    }
    // Twenty stacks of 2 ships make 40. Emptying stack 3 leaves 38, and the stack let in
    // afterwards adds 5, which makes 43.
    EXPECT_EQ(own->ship.UseNum, 40);
    server.push(GC_SOLDIER_UPDATE, stack(3, StageType::Use, 0));
    server.push(GC_SOLDIER_UPDATE, stack(30'000, StageType::Use, 5));
    EXPECT_EQ(own->ship.UseNum, 43) << "a stack emptied makes room for another";
}

TEST_F(AllianceShipStore, SharesItsDesignsAndTheirStockWithTheShipStore) {
    server.push(GC_GETLEAGUEINFO, {.leagueId = 77});
    EXPECT_THAT(Tools::getTemplateDateByType(3, KJ_TYPE::Alliance), IsEmpty());
    EXPECT_FALSE(Tools::getTemplateDateById(kDesign, KJ_TYPE::Alliance));
    EXPECT_THAT(server.sentIds(), IsEmpty()) << "reading asks for nothing";
    // Alliance class 3 is class 8 in the ship store, an offset of 5. The request that follows for
    // class 8 sends nothing more, as it was just asked for.
    Tools::askForTemplateDateByType(3, KJ_TYPE::Alliance);
    alliance.askForLeagueShipList(Type8);
    EXPECT_THAT(server.sent(CG_GET_TEMPLATE_LIST), ElementsAre(FieldsAre(8, 1, 77)));
    server.clearSent();
    // The design is not known, so the alliance classes 6, 7 and 9 are asked; 8 is left out because
    // its request was already sent.
    Tools::askForTemplateDateById(kDesign, KJ_TYPE::Alliance);
    EXPECT_THAT(server.sent(CG_GET_TEMPLATE_LIST),
                ElementsAre(FieldsAre(6, 1, 77), FieldsAre(7, 1, 77), FieldsAre(9, 1, 77)));

    server.push(GC_RE_TEMPLATE_LIST, {{design(kDesign, 8)}});
    server.push(GC_RE_SOLDIER_LIST, {});
    // Both stacks name the same design, but the one of class 7 must not count towards class 8. So
    // 12 is expected, not 9 or 21.
    server.push(GC_G_LEAGHUE_SOLDIERSES,
                {{stack(1, StageType::Free, 9, 7), stack(2, StageType::Free, 12, 8)}});
    EXPECT_EQ(Tools::getShipType(kDesign, KJ_TYPE::Alliance), 3);
    EXPECT_EQ(Tools::getTemplateDateById(kDesign, KJ_TYPE::Alliance), ships.getTemplate(Type8, kDesign));
    EXPECT_EQ(ships.getTemplate(Type8, kDesign)->ship.FreeNum, 12);
}

TEST_F(AllianceShipStore, APurchaseReplacesOnlyItsOwnCount) {
    server.push(GC_LEAGUESOLDIER_LIST, {{{60601, 2, 6}, {60602, 3, 6}}});
    server.push(GC_LEAGUESHIPDISCOUNT, {60601, 5, 6});
    // An empty list must leave the earlier counts in place, including the 5 that the purchase set.
    server.push(GC_LEAGUESOLDIER_LIST, {});
    EXPECT_EQ(alliance.getLeagueSoldierByTypeID(UnionShipType::UnionType6, 60601)->soldierNum, 5);
    EXPECT_EQ(alliance.getLeagueSoldierByTypeID(UnionShipType::UnionType6, 60602)->soldierNum, 3);
    EXPECT_FALSE(alliance.getLeagueSoldierByTypeID(UnionShipType::UnionType7, 60601));
}

TEST_F(AllianceShipStore, ItsFlagshipsRoundDifferentlyAndItsFleetsIgnoreResearch) {
    test::Heard flagshipUpdates{g_signal_HERO_UPDATE};
    test::Heard fleetUpdates{l_signal_LEAGUE_UPDATE_ARMY_LIST};
    test::Heard fleetLists{l_signal_LEAGUE_ARMY_LIST};
    // This update comes before the list and is not told; the single signal belongs to the update
    // after the list.
    server.push(GC_UPDATELEAGUEHERO, hero());
    server.push(GC_LEAGUEHERODISCOUNT, {{hero(), {.id = 8, .heroTemplateId = 1}}});
    server.push(GC_UPDATELEAGUEHERO, hero(1, 2));
    const auto flagship = Tools::getHeroInfo(kHero, KJ_TYPE::Alliance);
    EXPECT_THAT(flagshipUpdates.all, ElementsAre(flagship));
    EXPECT_FALSE(Tools::getHeroInfo(kHero));
    EXPECT_EQ(alliance.getHeroCountByTempletID(1), 2);
    // Here the hp keeps its fraction, 101 × 1.15, while the tonnage drops it, 210 × 1.15 = 241.5.
    // For the player's own flagships it is the other way round.
    EXPECT_DOUBLE_EQ(flagship->maxhp, 116.15);
    EXPECT_EQ(flagship->tonnage, 241);

    research("2,3", "1,1");
    server.push(GC_RE_TEMPLATE_LIST, {{design(kDesign, 6)}});
    server.push(GC_GET_LEAGUEARMY, fleet());
    const auto held = Tools::getArmyInfo(50, KJ_TYPE::Alliance);
    EXPECT_THAT(fleetUpdates.all, ElementsAre(held));
    EXPECT_THAT(fleetLists.all, ElementsAre(ElementsAre(held)));
    // The same ten ships without research: 10 × 21 for the lasers and 10 × 22 for the bombers. The
    // combat power of a ship falls to 10 + 3 × 2 = 16 in the same way.
    EXPECT_THAT(held->attack, ElementsAre(210, 0, 0, 220));
    EXPECT_EQ(held->Combat_Power, 160 + 6);
}

}  // namespace
}  // namespace qf
