/*
 * Plays the flagship screens against the sandbox server: feeding, starring up, raising and merging
 * equipment, and using supplies. A test sends a request, compares the result code, and then looks
 * at the pushed update or at the player's state, which the fixture holds by reference. Refusals
 * come mostly before successes, with a count afterwards to show that they consumed nothing. Steps
 * within a test build on one another, since levels, experience and materials carry over from one
 * request to the next.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "script/network/client2server/City.h"
#include "script/network/client2server/Hero.h"
#include "script/rules/flagship/UpgradeResults.h"
#include "script/rules/vip/Privileges.h"
#include "tests/support/VeteranSandbox.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/handlers/City.h"
#include "tools/sandbox/handlers/Hero.h"
#include "tools/sandbox/handlers/Vip.h"

namespace qf::sandbox {
namespace {

constexpr int kTraining = 5011;
constexpr int kLens = 401201;
constexpr int kCircuit = 401221;

/// The veteran, whose flagships, pieces and materials the feeding, star-up and upgrade screens play with.
class SandboxHeroes : public test::VeteranSandbox {
protected:
    // Message is deduced from the request alone; type_identity_t keeps the second parameter out of
    // deduction, so that callers can pass a braced list. The request must be one that is answered
    // with a common result message.
    template <class Message, auto... Answers>
    std::string result(Request<Message, Answers...> request, const std::type_identity_t<Message>& message) {
        client.send(request, message);
        return client.last(GC_COMMON_RESULT_MSG).result;
    }

    // The result travels as text, so an enum value is compared as its decimal string.
    template <class Code>
    static std::string code(Code value) {
        return std::to_string(toInt(value));
    }

    /// The free ones of a template, lowest level first.
    std::vector<WireHero> ofTemplate(int templateId, bool freeOnly = false) {
        // These are copies, so their ids can still be used after a request has removed the
        // flagships from the state. Flagships in any state are included unless freeOnly is set.
        std::vector<WireHero> found;
        for (const WireHero& hero : heroes.heroes) {
            if (hero.heroTemplateId == templateId && (!freeOnly || hero.flag == toInt(SHHIP_FLAG_TYPE::FREE)))
                found.push_back(hero);
        }
        std::ranges::sort(found, {}, &WireHero::level);
        return found;
    }

    // Live references into the player's state: they show what a request changed, and a test may
    // write through them.
    HeroesState& heroes = player.state<HeroesState>();
    Wallet& wallet = player.state<Wallet>();
    // Copies taken when the fixture is built, so they keep the values from before any request.
    // They read heroes, which therefore has to be declared above them.
    const WireHero strongest = heroes.heroes.at(0);
    const WireHero second = heroes.heroes.at(1);
};

TEST_F(SandboxHeroes, FeedingRefusesWhatTheClientWouldAndLevelsWithinTheCap) {
    const auto drones = ofTemplate(kTraining);
    ASSERT_EQ(drones.size(), 6U);
    // The target is the second flagship except in the AtCap case. The refusals cover no material
    // at all, an id that is not held, the target fed to itself, and a flagship that is not free.
    for (const auto& [message, expected] :
         {std::pair{HeroUpgradeMessage{.heroId = second.id}, code(HeroUpgradeResult::NoMaterial)},
          {{.heroId = strongest.id, .useHeroId1 = drones[0].id}, code(HeroUpgradeResult::AtCap)},
          {{.heroId = second.id, .useHeroId1 = 12345}, code(HeroUpgradeResult::NoSuchFlagship)},
          {{.heroId = second.id, .useHeroId1 = second.id}, code(HeroUpgradeResult::NoSuchFlagship)},
          {{.heroId = second.id, .useHeroId1 = heroes.heroes.at(2).id}, code(HeroUpgradeResult::NotFree)}}) {
        EXPECT_EQ(result(CG_HERO_UPGRADE, message), expected) << message.useHeroId1;
    }
    // Still six, so a refused feeding eats no drone.
    EXPECT_EQ(ofTemplate(kTraining).size(), 6U);

    // Two drones of 1,000 each, and a repeated id counts once: level 8 needs 2,300 to go on.
    EXPECT_EQ(result(CG_HERO_UPGRADE, {.heroId = second.id,
                                       .useHeroId1 = drones[0].id,
                                       .useHeroId2 = drones[1].id,
                                       .useHeroId3 = drones[1].id}),
              "1");
    // Had the repeated id counted twice, 3,000 would have passed the 2,300 of level 8 and left
    // level 9 with 700.
    const WireHero fed = client.last(GC_HERO_UPDATE);
    EXPECT_EQ(std::pair(fed.level, fed.exp), std::pair(8, Long{2000}));
    EXPECT_EQ(ofTemplate(kTraining).size(), 4U);
    // The rest takes it to its cap of 10, with 1,000 to spare of the 3,200 that the cap's bar holds.
    EXPECT_EQ(result(CG_HERO_UPGRADE,
                     {.heroId = second.id, .useHeroId1 = drones[2].id, .useHeroId2 = drones[3].id}),
              "1");
    // 2,000 held and 2,000 fed make 4,000; level 8 takes 2,300 of it, which leaves 1,700 on level
    // 9.
    EXPECT_EQ(std::pair(client.last(GC_HERO_UPDATE).level, client.last(GC_HERO_UPDATE).exp),
              std::pair(9, Long{1700}));
    // Beyond the bar of the cap, experience is lost, which the server says with a code of its own.
    findHero(player, drones[4].id)->countExp = 10'000;
    // The drone's stored experience was raised to 10,000 so that it overfills the target. The
    // feeding still goes through: the update shows level 10 with a full bar of 3,200, and just the
    // code differs from "1".
    EXPECT_EQ(result(CG_HERO_UPGRADE, {.heroId = second.id, .useHeroId1 = drones[4].id}),
              code(HeroUpgradeResult::FedToCap));
    EXPECT_EQ(std::pair(client.last(GC_HERO_UPDATE).level, client.last(GC_HERO_UPDATE).exp),
              std::pair(10, Long{3200}));
}

TEST_F(SandboxHeroes, AStarTakesFiveCopiesOfTheTemplateInAnyStateAtTheCap) {
    const auto kestrels = ofTemplate(strongest.heroTemplateId);
    ASSERT_EQ(kestrels.size(), 6U);
    // The list is sorted by level, so the last copy is the highest. If that one is not free, the
    // next highest is raised instead, and the other five become the material whatever their state.
    const WireHero target =
        kestrels.back().flag == toInt(SHHIP_FLAG_TYPE::FREE) ? kestrels.back() : kestrels.at(4);
    std::vector<Long> copies;
    for (const WireHero& kestrel : kestrels) {
        if (kestrel.id != target.id) copies.push_back(kestrel.id);
    }
    const HeroStarupMessage five{target.id, copies[0], copies[1], copies[2], copies[3], copies[4]};
    HeroStarupMessage four = five;
    // The fourth id is repeated in the fifth place, which leaves four different copies and has to
    // be refused.
    four.useHeroId5 = four.useHeroId4;
    HeroStarupMessage belowCap = five;
    // The lowest copy changes places with the target. The five materials are still valid copies,
    // so the level of the flagship to raise is what fails.
    belowCap.heroId = copies[0];
    belowCap.useHeroId1 = target.id;
    // The drone names no material and is still refused for having no next star, so that answer
    // takes precedence over the missing copies.
    const WireHero drone = ofTemplate(kTraining).at(0);
    for (const auto& [message, expected] :
         {std::pair{four, code(HeroStarUpResult::NotCopies)},
          {belowCap, code(HeroStarUpResult::BelowCap)},
          {HeroStarupMessage{.heroId = drone.id}, code(HeroStarUpResult::NoNextStar)}}) {
        EXPECT_EQ(result(CG_HERO_STARUP, message), expected);
    }
    EXPECT_EQ(ofTemplate(strongest.heroTemplateId).size(), 6U);

    const std::size_t held = heroes.heroes.size();
    EXPECT_EQ(result(CG_HERO_STARUP, five), "1");
    const WireHero raised = client.last(GC_HERO_UPDATE);
    EXPECT_EQ(raised.id, target.id);
    EXPECT_EQ(raised.star, 2);
    // A star changes the template as well, which is why the raised flagship is no longer found
    // under its old template below. Five were eaten and the sixth lives on under the same id.
    EXPECT_EQ(raised.heroTemplateId, player.sheets.hero_Hero.getAfterStarup<int>(strongest.heroTemplateId));
    EXPECT_TRUE(ofTemplate(strongest.heroTemplateId).empty());
    EXPECT_EQ(heroes.heroes.size(), held - 5);
}

TEST_F(SandboxHeroes, PiecesPayLevelByLevelAndAClassUpTakesTheRowsNextPiece) {
    std::vector<WireHeroEquip> pieces;
    // The pieces of the strongest flagship, in the order of the equipment list. The test relies on
    // that order: the first can gain levels, the second waits at a class-up, and the third is of
    // the last class.
    for (const WireHeroEquip& piece : heroes.equipment) {
        if (piece.heroId == strongest.id) pieces.push_back(piece);
    }
    ASSERT_GE(pieces.size(), 4U);
    const WireHeroEquip lance = pieces[0];
    ASSERT_EQ(lance.equipLevel, 4);
    const int lenses = wallet.countOf(kLens);
    // Levels 4 and 5 cost 2 and 3 lenses.
    EXPECT_EQ(result(CG_HERO_EQUIP_LEVELUP, {.equipId = lance.id, .toLevel = 6}), "1");
    EXPECT_EQ(wallet.countOf(kLens), lenses - 5);
    EXPECT_EQ(client.last(GC_RE_HERO_EQUIP).equipLevel, 6);
    EXPECT_EQ(client.last(GC_UPDATE_ITEM).UpdateItemList.at(0).itemId, kLens);
    // The lance is now at level 6, so 6 is no step up and 11 lies beyond the steps there are.
    // Level 10 can be reached in principle, but the lenses left do not pay for it.
    for (const auto& [message, expected] :
         {std::pair{HeroEquipLevelUpMessage{.equipId = lance.id, .toLevel = 6},
                    code(EquipStepResult::NoSuchStep)},
          {{.equipId = lance.id, .toLevel = 11}, code(EquipStepResult::NoSuchStep)},
          {{.equipId = 99, .toLevel = 7}, code(EquipStepResult::NoSuchPiece)},
          {{.equipId = lance.id, .toLevel = 10}, code(EquipStepResult::MaterialShort)}}) {
        EXPECT_EQ(result(CG_HERO_EQUIP_LEVELUP, message), expected) << message.toLevel;
    }

    // The railgun waits at a class-up short of circuits; with them it becomes the next class at level 1.
    const WireHeroEquip railgun = pieces[1];
    EXPECT_EQ(result(CG_HERO_EQUIP_UPGRADE, {railgun.id}), code(EquipStepResult::MaterialShort));
    // At level 6 the lance is not at a class-up, so it is refused for the step and not for
    // material.
    EXPECT_EQ(result(CG_HERO_EQUIP_UPGRADE, {lance.id}), code(EquipStepResult::NoSuchStep));
    wallet.addItem(kCircuit, 2);
    EXPECT_EQ(result(CG_HERO_EQUIP_UPGRADE, {railgun.id}), "1");
    // The request's equipId takes the id of the piece held, while the equipId in the answer names
    // its kind: the next class is the next number.
    EXPECT_EQ(client.last(GC_RE_HERO_EQUIP).equipId, railgun.equipId + 1);
    EXPECT_EQ(client.last(GC_RE_HERO_EQUIP).equipLevel, 1);
    // The last class has nothing after it.
    EXPECT_EQ(result(CG_HERO_EQUIP_UPGRADE, {pieces[2].id}), code(EquipStepResult::NoSuchStep));
}

TEST_F(SandboxHeroes, AMergeTakesTheRecipesFirstMaterialAndRefusesTooFewWithSeven) {
    EXPECT_EQ(result(CG_HERO_EQUIPITEM_LEVELUP, {kCircuit}), "1");
    // The first merge uses up the circuits, so the same request right after it finds too few.
    EXPECT_EQ(wallet.countOf(kCircuit), 0);
    EXPECT_EQ(wallet.countOf(kCircuit + 1), 6);
    EXPECT_EQ(result(CG_HERO_EQUIPITEM_LEVELUP, {kCircuit}), code(MergeResult::TooFew));
    EXPECT_EQ(result(CG_HERO_EQUIPITEM_LEVELUP, {kCircuit + 3}), code(MergeResult::NoRecipe));
}

TEST_F(SandboxHeroes, SuppliesFillAFlagshipsBarsUpToTheirMaximaAndNoFurther) {
    const WireHero injured = heroes.heroes.at(3);
    ASSERT_EQ(injured.flag, toInt(SHHIP_FLAG_TYPE::INJURED));
    client.send(CG_USE_ITEM, {.itemId = 400011, .num = 1, .targetId = injured.id});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 1);
    EXPECT_EQ(client.last(GC_HERO_UPDATE).hp, maxHullOf(player.sheets, injured));
    EXPECT_EQ(client.last(GC_HERO_UPDATE).flag, toInt(SHHIP_FLAG_TYPE::FREE));
    client.send(CG_USE_ITEM, {.itemId = 400009, .num = 1, .targetId = injured.id});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 6);
    // The refused supply sends no flagship update. The check counts what came since the last
    // request, not the update from the repair above.
    EXPECT_TRUE(client.received(GC_HERO_UPDATE).empty());

    // Experience at the cap fills the bar only.
    client.send(CG_USE_ITEM, {.itemId = 400003, .num = 2, .targetId = strongest.id});
    // The strongest is at its cap, as the feeding test shows, so the level stays and the
    // experience stops at 3,200.
    EXPECT_EQ(client.last(GC_HERO_UPDATE).level, strongest.level);
    EXPECT_EQ(client.last(GC_HERO_UPDATE).exp, Long{3200});
    client.send(CG_USE_ITEM, {.itemId = 400005, .num = 1, .targetId = 77});
    EXPECT_EQ(client.last(GC_USE_ITEM).result, 4);
}

// A VIP's first privilege raises the experience that supplies give, and one that has run out does not.
TEST_F(SandboxHeroes, SuppliesGiveTheExperienceThatTheVipRaises) {
    constexpr int kBattleLog = 400002;
    const auto lowest = std::ranges::min_element(heroes.heroes, {}, &WireHero::level);
    // A flagship with a full bar would gain nothing with or without the bonus, and the comparison
    // would prove nothing.
    ASSERT_FALSE(hasFullExperience(player.sheets, *lowest));
    const double value = player.sheets.item_Item_Use.getEffectValue1A(kBattleLog);
    // The order matters: the VIP is in force at the start, and the second round ends it for good.
    for (const bool inForce : {true, false}) {
        // An end time equal to the present already counts as run out.
        if (!inForce) player.state<VipState>().vipEndTime = player.now();
        const double bonus = effectValue(player, kFlagshipExperience);
        EXPECT_EQ(bonus > 0, inForce);
        // Worked out on a copy before the request, because using the item changes the flagship
        // that the iterator points to. The second round thus starts from the experience the first
        // one gave.
        WireHero expected = *lowest;
        addExperience(player.sheets, expected, raisedBy(value, bonus));
        client.send(CG_USE_ITEM, {.itemId = kBattleLog, .num = 1, .targetId = lowest->id, .needBuy = 1});
        ASSERT_EQ(client.last(GC_USE_ITEM).result, 1);
        EXPECT_EQ(client.last(GC_HERO_UPDATE).exp, expected.exp) << inForce;
        EXPECT_EQ(client.last(GC_HERO_UPDATE).level, expected.level) << inForce;
    }
}

}  // namespace
}  // namespace qf::sandbox
