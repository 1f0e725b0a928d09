/*
 * Checks the flagship sheet and the parts it is built from through a test client. Replies pushed
 * through `server` fill the stores behind l_profile, and the checks then read widgets, sent
 * messages and notices. Parts built with makeView are driven by calling their logic directly,
 * while whole modules are created through l_command and need settle() before their logic is
 * fetched. The store sends requests of its own when lists arrive, so expected message counts
 * include those besides the view's.
 */
#include <gmock/gmock.h>

#include "platform/widget/Button.h"
#include "platform/widget/Image.h"
#include "platform/widget/ListView.h"
#include "platform/widget/LoadingBar.h"
#include "platform/widget/Text.h"
#include "script/base/GlobalConfig.h"
#include "script/base/util/Number.h"
#include "script/framework/command/Command.h"
#include "script/framework/command/Views.h"
#include "script/network/client2server/Hero.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Hero.h"
#include "script/quillfen/bag/logic/ItemIconLogic.h"
#include "script/quillfen/flagship/logic/Flagship_Small_ItemLogic.h"
#include "script/quillfen/flagship/logic/Flagship_UpSkillMaterialLogic.h"
#include "script/quillfen/flagship/logic/Ship_EquipInfoLogic.h"
#include "script/quillfen/flagship/logic/Ship_InfoLogic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfo2Logic.h"
#include "script/quillfen/flagship/logic/Ship_ParamInfo4Logic.h"
#include "script/quillfen/flagship/model/StatPairs.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_FlagShip.h"
#include "tests/support/TestClient.h"

namespace qf {
namespace {

struct FlagshipSheetTest : testing::Test, test::TestClient {
    // The height is set in shared global state, before the body of a test can create a module.
    FlagshipSheetTest() { l_global->MAIN_PANEL_HEIGHT = 800; }

    /// A one-star template of an ordinary flagship that comes with equipment.
    static int anyTemplate() {
        const auto& sheet = l_cfg2profile->hero_Hero;
        // The ids come sorted, so repeated calls pick the same row and records from separate own()
        // calls share one template.
        for (const int id : sheet.sortedIds()) {
            if (sheet.getHeroRank<int>(id) == 1 && sheet.getHeroType<int>(id) == 1) return id;
        }
        // Zero stands for no matching row. The callers put it to use unchecked, so these tests
        // rely on a sheet that holds at least one match.
        return 0;
    }

    // Overwrites whatever template id the caller gave, pushes a list of this one hero and returns
    // the store's record, not a local copy. No settle() is needed between the push and the lookup.
    Shared<HeroRecord> own(WireHero hero) {
        hero.heroTemplateId = anyTemplate();
        server.push(GC_RE_HERO_LIST, {{hero}});
        return l_profile->flagShip->getHeroDateWithId(hero.id);
    }

    // The logic is dereferenced without a check, so a module that fails to appear after settle()
    // ends the test run rather than one expectation.
    Ship_InfoLogic& open(const Shared<HeroRecord>& hero) {
        l_command->createModule(modules::Ship_Info, hero);
        settle();
        return *l_command->getLogic<Ship_InfoLogic>(modules::Ship_Info);
    }
};

TEST_F(FlagshipSheetTest, PairsLeaveOutWhatIsZeroAndMoveALoneRightCardLeft) {
    HeroRecord hero;
    hero.Param = {0, 0, 0, 0};
    hero.Armor = 120;
    hero.Shield = 5;
    const auto pairs = statPairs(hero);
    // Only the two nonzero stats get a place. Armor keeps its position on the right with nothing
    // to its left, and Shield follows in a pair of its own.
    ASSERT_EQ(pairs.size(), 2);
    EXPECT_FALSE(pairs[0].first);
    EXPECT_EQ(pairs[0].second->num, 120);
    EXPECT_EQ(pairs[0].second->type, StatIcon::Armor);
    EXPECT_EQ(pairs[1].second->type, StatIcon::Shield);

    // AirAction ends up in the left half of the last pair, whereas Armor above stayed on the right
    // with an empty left half.
    hero.AirAction = 3;
    EXPECT_EQ(statPairs(hero).back().first->type, StatIcon::AirAction);
    EXPECT_EQ(combatPowerRow(hero).type, std::nullopt);
}

TEST_F(FlagshipSheetTest, StatIconsByKind) {
    EXPECT_EQ(statIconOf(std::nullopt), "image/icon/zhandouli.png");
    EXPECT_EQ(statIconOf(StatIcon::Branch4), statIconOf(StatIcon::Bomb));
    EXPECT_EQ(statIconOf(StatIcon::Shield), "image/icon/hudunfangyu.png");
    // No type and a type without a picture are separate cases: nullopt maps to an icon, while 99
    // maps to nothing, and updateView then leaves the image alone.
    EXPECT_EQ(statIconOf(StatIcon{99}), std::nullopt);

    auto [node, row] = makeView<Ship_ParamInfo2Control>(StatRow{});
    // An empty row still prints its number as 0, and 12.5 below keeps its fraction.
    row.logic->updateView({});
    EXPECT_EQ(row.label_param->text(), "");
    EXPECT_EQ(row.label_pValue->text(), "0");
    row.logic->updateView({.text = "Tonnage: ", .num = 12.5, .type = StatIcon{99}});
    EXPECT_EQ(row.label_pValue->text(), "12.5");
    EXPECT_EQ(row.Image_2->image(), "image/icon/zhandouli.png");  // The layout's, kept.
}

TEST_F(FlagshipSheetTest, BarsOfNothingAreEmptyAndTheInjuredHullIsRed) {
    // A maximum of zero or less gives 0 instead of a division; otherwise 30 of 120 is 25 percent.
    EXPECT_EQ(barPercent(5, 0), 0);
    EXPECT_EQ(barPercent(5, -2), 0);
    EXPECT_EQ(barPercent(30, 120), 25);

    const auto hero = own({.id = 7, .star = 1, .level = 3, .hp = 10, .energy = 1, .flag = 3});
    Ship_InfoLogic& sheet = open(hero);
    EXPECT_EQ(sheet.view->label_hp->color(), Color::rgb(0xea0000));
    // The wire hero carries no maximum, so maxhp is read from the stored record. The tolerance
    // allows for floating-point rounding.
    EXPECT_NEAR(sheet.view->LoadingBar_ss->percent(), 10 / hero->maxhp * 100, 1e-9);
    EXPECT_EQ(sheet.tabType(), Ship_InfoLogic::TabType::Tab2);
    // The store asks as the list arrives, and the sheet as long as the pieces have not come.
    EXPECT_EQ(server.sent(CG_GET_HERO_EQUIP_LIST).size(), 2);
}

TEST_F(FlagshipSheetTest, AFullBarSaysSoAndOpensNothing) {
    // The first record exists only to learn the maxima. The second has the same id, star and
    // level, so they hold for it too. The cast drops a fraction, hence the added 1: a maxhp of
    // 350.6 would give an hp of 351, which is still above it.
    const auto probe = own({.id = 7, .star = 1, .level = 3});
    const auto hero = own({.id = 7,
                           .star = 1,
                           .level = 3,
                           .hp = static_cast<Long>(probe->maxhp) + 1,
                           .energy = probe->maxenergy,
                           .flag = 1});
    Ship_InfoLogic& sheet = open(hero);
    sheet.onButton_energyClick();
    EXPECT_TRUE(sees("Energy is already full."));
    sheet.onButton_hpClick();
    EXPECT_TRUE(sees("The hull is already at full strength."));
    EXPECT_EQ(l_command->getModuleByName(modules::EquipUsePanel), nullptr);
}

TEST_F(FlagshipSheetTest, APreviewAsksNothingAndTakesNoActions) {
    // Built by hand rather than through own(), so nothing reaches the store and it sends no
    // requests. Any message found below would come from the views.
    auto preview = std::make_shared<HeroRecord>();
    preview->assignOwn({.id = 0, .heroTemplateId = anyTemplate(), .star = 2, .level = 1});
    preview->preview = true;
    Ship_InfoLogic& sheet = open(preview);
    EXPECT_FALSE(sheet.view->button_exp->visible());
    EXPECT_FALSE(sheet.view->Button_21->visible());
    // The button is hidden, so its handler is called directly to show that it sends nothing for a
    // preview either.
    sheet.onButton_21Click();
    EXPECT_TRUE(server.sent(CG_GET_HERO_EQUIP_LIST).empty());
    EXPECT_TRUE(server.sent(CG_GETALLHEROSKILLS).empty());

    auto [node, card] = makeView<Ship_ParamInfo4Control>(Shared<HeroRecord>{preview});
    card.logic->updateView(preview);
    for (Button* slot : card.all_skill())
        EXPECT_FALSE(slot->touchable());
    // Calling the handler goes past the untouchable slot; it must still neither open the picker
    // nor ask for skills.
    card.logic->onSkillClick(*card.skill_1);
    EXPECT_EQ(l_command->getModuleByName(modules::Flagship_UpSkillMaterial), nullptr);
    EXPECT_TRUE(server.sent(CG_GETALLHEROSKILLS).empty());
}

TEST_F(FlagshipSheetTest, SkillsGoOnlyIntoTheFourSlots) {
    const auto hero = own({.id = 9, .star = 1, .level = 1});
    auto [node, card] = makeView<Ship_ParamInfo4Control>(hero);
    card.logic->updateView(hero);
    EXPECT_EQ(server.sent(CG_GETALLHEROSKILLS).size(), 2);  // The store's, and the card's own.

    const auto skill = l_cfg2profile->skill_Skill.sortedIds().front();
    const std::string name{l_cfg2profile->skill_Skill.getSkillName(skill)};
    // The indexes count from one: 3 fills name_3, while 0 and 7 lie outside 1 to 4 and are
    // dropped. A zero-based reading would put the skill into name_4 or name_1, which the loop
    // below rules out.
    server.push(GC_GETALLHEROSKILLS, {.skillList = {{.index = 7, .skillId = skill},
                                                    {.index = 0, .skillId = skill},
                                                    {.index = 3, .skillId = skill}},
                                      .heroId = 9});
    // The record is looked up again because `hero` was fetched before the skills arrived.
    card.logic->updateView(l_profile->flagShip->getHeroDateWithId(9));
    EXPECT_EQ(card.name_3->text(), name);
    for (Text* other : {card.name_1, card.name_2, card.name_4})
        EXPECT_NE(other->text(), name);

    // The count opens slots from the first onward: with 2, slots 0 and 1 take touches and slots 2
    // and 3 do not.
    const int open = openSkillSlots(hero->heroTemplateId);
    EXPECT_GE(open, 0);
    EXPECT_LE(open, 4);
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(card.all_skill().at(static_cast<std::size_t>(slot))->touchable(), slot < open) << slot;
    }
}

TEST_F(FlagshipSheetTest, ASmallSlotForgetsItsFlagshipWhenEmptied) {
    auto [node, slot] = makeView<Flagship_Small_ItemControl>(Shared<HeroRecord>{});
    // Counts the visible stars afresh at each call, so it can be used after every update of the
    // same slot.
    const auto lit = [&] {
        return std::ranges::count_if(slot.all_xin(), [](Image* star) { return star->visible(); });
    };
    EXPECT_TRUE(slot.bg->gray());
    slot.logic->updateView(own({.id = 3, .star = 4, .level = 12, .flag = 2}));
    EXPECT_EQ(lit(), 4);
    EXPECT_FALSE(slot.bg->gray());
    EXPECT_TRUE(slot.Image_biaoqiansmall->visible());
    // Level 12 gives two children, which a later update must replace or clear rather than add to.
    EXPECT_EQ(slot.lv->children().size(), 2);
    // Going from four stars to two shows that an update also puts out stars lit before. The tag
    // shown for flag 2 goes away with flag 1.
    slot.logic->updateView(own({.id = 3, .star = 2, .level = 12, .flag = 1}));
    EXPECT_EQ(lit(), 2);
    EXPECT_FALSE(slot.Image_biaoqiansmall->visible());
    slot.logic->updateView(nullptr);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(slot.lv->children().empty());
    EXPECT_TRUE(slot.bg->gray());
    EXPECT_EQ(slot.icon->image(), "image/panel/Army_tianjiahexin_ditu.png");
}

TEST_F(FlagshipSheetTest, TheBoardSkipsWhatHasNoSlotAndMakesItsLocksOnce) {
    // The position is optional, and a piece without one belongs to no panel.
    auto piece = [](Long id, std::optional<int> position) {
        EquipRecord record;
        record.id = id;
        record.heroId = 1;
        record.position = position;
        return std::make_shared<const EquipRecord>(record);
    };
    std::vector<Long> chosen;
    // Positions 1 and 2 have a panel. Position 9 lies beyond the eight panels and the last piece
    // has none, so both are skipped without an error.
    EquipBoard board{.pieces = {piece(11, 1), piece(12, 2), piece(13, 9), piece(14, std::nullopt)}};
    auto [node, view] = makeView<Ship_EquipInfoControl>(board);
    view.logic->updateView({.pieces = board.pieces,
                            .onSelect = {view.logic, [&](const EquipRecord& r) { chosen.push_back(r.id); }}});
    // The same board is applied again, so locks or icons added a second time would raise the count
    // of children above 8.
    view.logic->updateView({.pieces = board.pieces,
                            .onSelect = {view.logic, [&](const EquipRecord& r) { chosen.push_back(r.id); }}});
    std::size_t icons = 0;
    for (Node* slot : view.all_equip_Panel())
        icons += slot->children().size();
    EXPECT_EQ(icons, 8);  // Two pieces and six locks, however often it is built.
    EXPECT_TRUE(view.equip_Panel_8->children().size() == 1);

    // The cast to a reference throws if the panel's first child is not an item icon, which fails
    // the test at once.
    auto& first = dynamic_cast<ItemIconControl&>(*view.equip_Panel_1->children().front()->controller());
    first.logic->onButton_iconClick();
    // One entry, although onSelect was handed over twice: the handler of the earlier update does
    // not fire as well.
    EXPECT_THAT(chosen, testing::ElementsAre(11));
    auto& lock = dynamic_cast<ItemIconControl&>(*view.equip_Panel_8->children().front()->controller());
    // A lock looks like an icon but carries no piece, so a click on it reports nothing and the
    // list stays as it was.
    lock.logic->onButton_iconClick();
    EXPECT_THAT(chosen, testing::ElementsAre(11));
}

TEST_F(FlagshipSheetTest, ThePickerFillsARowAFrameAndStaysOpenWhenRefused) {
    own({.id = 5, .star = 1, .level = 1});
    l_command->createModule(modules::Flagship_UpSkillMaterial, {.heroId = 5, .index = 1});
    settle();
    auto& picker = *l_command->getLogic<Flagship_UpSkillMaterialLogic>(modules::Flagship_UpSkillMaterial);
    EXPECT_EQ(server.sent(CG_GETALLROLESKILLS).size(), 1);
    std::vector<WireRoleSkill> held;
    for (const auto id : l_cfg2profile->skill_Skill.sortedIds())
        held.push_back({.num = 1, .skillId = id});
    // Taking the smaller size keeps resize from padding the list with default entries, and the
    // assertion then stops the test if the sheet has fewer than six skills.
    held.resize(std::min<std::size_t>(held.size(), 6));
    ASSERT_EQ(held.size(), 6);
    server.push(GC_GETALLROLESKILLS, {held});
    ListView& grid = *picker.view->listView_bag;
    EXPECT_EQ(grid.itemCount(), 1);  // The second row comes a frame later.
    settle();
    EXPECT_EQ(grid.itemCount(), 2);
    // Six skills at four to a row leave two for the second.
    EXPECT_EQ(grid.item(1)->children().size(), 2);

    picker.onButton_8Click();
    picker.onButton_8Click();  // Nothing goes twice while the answer is awaited.
    ASSERT_EQ(server.sent(CG_STUDYHEROSKILLS).size(), 1);
    // No skill was picked before the click, so the first one held is sent.
    EXPECT_EQ(server.sent(CG_STUDYHEROSKILLS).at(0).skillId, held.front().skillId);
    // A result of 1 that names another request must not pass for the answer to the study request.
    server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_GETALLROLESKILLS.id, .result = "1"});
    settle();
    EXPECT_FALSE(sees("Skill learned."));
    // This result names the study request and refuses it: the reason is shown and the picker stays
    // open.
    server.push(GC_COMMON_RESULT_MSG, {.msgId = CG_STUDYHEROSKILLS.id, .result = "4"});
    settle();
    EXPECT_TRUE(sees("You hold none of that skill."));
    EXPECT_NE(l_command->getModuleByName(modules::Flagship_UpSkillMaterial), nullptr);
    EXPECT_TRUE(server.sent(CG_GETALLHEROSKILLS).size() == 1);  // Only the store's.
}

}  // namespace
}  // namespace qf
