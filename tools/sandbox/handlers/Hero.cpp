#include "tools/sandbox/handlers/Hero.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "script/base/util/StringUtil.h"
#include "script/network/client2server/Hero.h"
#include "script/rules/flagship/Feeding.h"
#include "script/rules/flagship/Growth.h"
#include "script/rules/flagship/Recipes.h"
#include "script/rules/flagship/SkillResults.h"
#include "script/rules/flagship/UpgradeResults.h"
#include "script/stores/EquipRecord.h"
#include "script/stores/HeroRecord.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Goods.h"
#include "tools/sandbox/core/Rules.h"

namespace qf::sandbox {
namespace {

// The first grades of two equipment materials.
constexpr int kFirstLens = 401201;
constexpr int kFirstCircuit = 401221;

/// The one-star templates of ordinary flagships, or of fodder.
std::vector<int> firstTemplates(const Cfg2Profile& sheets, bool fodder) {
    std::vector<int> ids = sheets.hero_Hero.sortedIds();
    std::erase_if(ids, [&](int id) {
        const int type = sheets.hero_Hero.getHeroType<int>(id);
        return sheets.hero_Hero.getHeroRank(id) != 1 || type == kAllianceHeroType ||
               (type == kFodderHeroType) != fodder;
    });
    return ids;
}

ReHeroListMessage heroList(Player& player) {
    return {player.state<HeroesState>().heroes};
}

ReHeroEquipListMessage equipmentList(Player& player, const GetHeroEquipListMessage& request) {
    return {selectBy(player.state<HeroesState>().equipment, &WireHeroEquip::heroId, request.heroId)};
}

GetAllHeroSkillsBackMessage skillList(Player& player, const GetAllHeroSkillsMessage& request) {
    const auto* learned =
        findBy(player.state<HeroesState>().skills, &GetAllHeroSkillsBackMessage::heroId, request.heroId);
    return learned ? *learned : GetAllHeroSkillsBackMessage{.heroId = request.heroId};
}

GetAllRoleSkillsBackMessage heldSkills(Player& player) {
    return {player.state<HeroesState>().heldSkills};
}

/// Teaches a held skill to an open slot, using one of it.
StudySkillResult study(Player& player, const StudyHeroSkillsMessage& request) {
    auto& state = player.state<HeroesState>();
    const WireHero* hero = findBy(state.heroes, &WireHero::id, request.heroId);
    if (!hero) return StudySkillResult::NoSuchFlagship;
    const int open =
        std::min(player.sheets.hero_Hero.getHeroSkillNum<int>(hero->heroTemplateId), kSkillSlots);
    if (request.index < 1 || request.index > open) return StudySkillResult::SlotLocked;
    auto held = std::ranges::find(state.heldSkills, request.skillId, &WireRoleSkill::skillId);
    if (held == state.heldSkills.end() || held->num <= 0) return StudySkillResult::SkillNotHeld;
    if (--held->num == 0) state.heldSkills.erase(held);

    auto* learned = findBy(state.skills, &GetAllHeroSkillsBackMessage::heroId, request.heroId);
    if (!learned) learned = &state.skills.emplace_back(GetAllHeroSkillsBackMessage{.heroId = request.heroId});
    std::erase_if(learned->skillList,
                  [&](const WireHeroSkill& skill) { return skill.index == request.index; });
    learned->skillList.push_back({.index = request.index, .skillId = request.skillId});
    return StudySkillResult::Learned;
}

/// What a flagship gives when it is fed to `target`, as the client previews it.
double feedValue(const Cfg2Profile& sheets, const WireHero& material, const WireHero& target) {
    const double full =
        static_cast<double>(material.countExp) + sheets.hero_Hero.getCardExp(material.heroTemplateId);
    return fedExperience(full, target.star, material.star);
}

/// The ids named, without 0 and without repeats, in their order.
std::vector<Long> named(std::initializer_list<Long> ids) {
    std::vector<Long> unique;
    for (const Long id : ids) {
        if (id != 0 && std::ranges::count(unique, id) == 0) unique.push_back(id);
    }
    return unique;
}

/// A flagship used up, with its pieces and skills.
void dropHero(HeroesState& state, Long heroId) {
    std::erase_if(state.heroes, [heroId](const WireHero& hero) { return hero.id == heroId; });
    std::erase_if(state.equipment, [heroId](const WireHeroEquip& piece) { return piece.heroId == heroId; });
    std::erase_if(state.skills, [heroId](const auto& learned) { return learned.heroId == heroId; });
}

/// Feeds free flagships to a target below its cap.
HeroUpgradeResult upgrade(Player& player, const HeroUpgradeMessage& request) {
    auto& state = player.state<HeroesState>();
    const WireHero* target = findHero(player, request.heroId);
    if (!target) return HeroUpgradeResult::NoSuchFlagship;
    if (target->level >= levelCapOf(player.sheets, *target)) return HeroUpgradeResult::AtCap;
    const auto materials = named({request.useHeroId1, request.useHeroId2, request.useHeroId3,
                                  request.useHeroId4, request.useHeroId5, request.useHeroId6});
    if (materials.empty()) return HeroUpgradeResult::NoMaterial;
    double gained = 0;
    for (const Long id : materials) {
        const WireHero* material = findHero(player, id);
        if (!material || id == target->id) return HeroUpgradeResult::NoSuchFlagship;
        if (material->flag != toInt(SHHIP_FLAG_TYPE::FREE)) return HeroUpgradeResult::NotFree;
        gained += feedValue(player.sheets, *material, *target);
    }
    for (const Long id : materials) {
        dropHero(state, id);
    }
    WireHero& fed = *findHero(player, request.heroId);
    const double lost = addExperience(player.sheets, fed, gained);
    fed.countExp += floorToInt64(gained - lost);
    player.push(GC_HERO_UPDATE, {fed});
    // At the cap what is left over is lost, which the server says with a code of its own.
    return lost > 0 ? HeroUpgradeResult::FedToCap : HeroUpgradeResult::Fed;
}

/// Five other flagships of the target's template go, and the target takes the next star's template.
HeroStarUpResult starUp(Player& player, const HeroStarupMessage& request) {
    auto& state = player.state<HeroesState>();
    const WireHero* target = findHero(player, request.heroId);
    if (!target) return HeroStarUpResult::NoSuchFlagship;
    const auto& rows = player.sheets.hero_Hero;
    const int next = rows.getAfterStarup<int>(target->heroTemplateId);
    if (next <= 0 || !rows.hasRow(next)) return HeroStarUpResult::NoNextStar;
    if (target->level < levelCapOf(player.sheets, *target)) return HeroStarUpResult::BelowCap;
    const auto copies = named(
        {request.useHeroId1, request.useHeroId2, request.useHeroId3, request.useHeroId4, request.useHeroId5});
    if (copies.size() != kStarUpCopies) return HeroStarUpResult::NotCopies;
    for (const Long id : copies) {
        const WireHero* copy = findHero(player, id);
        if (!copy || id == target->id || copy->heroTemplateId != target->heroTemplateId)
            return HeroStarUpResult::NotCopies;
    }
    for (const Long id : copies) {
        dropHero(state, id);
    }
    WireHero& raised = *findHero(player, request.heroId);
    raised.heroTemplateId = next;
    raised.star = rows.getHeroRank<int>(next);
    player.push(GC_HERO_UPDATE, {raised});
    return HeroStarUpResult::Raised;
}

/// A level's row in the cost and value sheets.
int levelKey(int equipId, int level) {
    constexpr int kLevelDigits = 100;
    return equipId * kLevelDigits + level;
}

/// The materials of one step from `level`, as the cost row lists them: "item_count" a cell.
Goods stepCost(const Cfg2Profile& sheets, int equipId, int level) {
    Goods cost;
    for (int column = 1; column <= kMaterialColumns; ++column) {
        const auto cell = sheets.weapon_lv_Weapon_Lv_Cost.textAt(levelKey(equipId, level),
                                                                 fmt::format("Item_ID{}", column));
        const auto parts = StringUtil::split(cell, '_');
        if (parts.size() < 2) continue;
        const int itemId = toWholeNumber(parts[0]).value_or(0);
        const int count = toWholeNumber(parts[1]).value_or(0);
        if (itemId > 0 && count > 0) cost.addItem(itemId, count);
    }
    return cost;
}

WireHeroEquip* findPiece(Player& player, Long pieceId) {
    return findBy(player.state<HeroesState>().equipment, &WireHeroEquip::id, pieceId);
}

/// Levels a piece up to `toLevel` within its class, paying each level's row.
EquipStepResult levelUpPiece(Player& player, const HeroEquipLevelUpMessage& request) {
    WireHeroEquip* piece = findPiece(player, request.equipId);
    if (!piece) return EquipStepResult::NoSuchPiece;
    const int from = piece->equipLevel;
    if (request.toLevel <= from || request.toLevel > kLevelsPerClass) return EquipStepResult::NoSuchStep;
    Goods cost;
    for (int level = from; level < request.toLevel; ++level) {
        for (const WireItem& item : stepCost(player.sheets, piece->equipId, level).items)
            cost.addItem(item.itemId, item.num);
    }
    if (!pay(player, cost)) return EquipStepResult::MaterialShort;
    piece->equipLevel = request.toLevel;
    player.push(GC_RE_HERO_EQUIP, *piece);
    return EquipStepResult::Done;
}

/// At the last level of a class, the piece becomes the one that the cost row names, at its first level.
EquipStepResult classUpPiece(Player& player, const HeroEquipUpgradeMessage& request) {
    WireHeroEquip* piece = findPiece(player, request.equipId);
    if (!piece) return EquipStepResult::NoSuchPiece;
    const auto& costs = player.sheets.weapon_lv_Weapon_Lv_Cost;
    const int key = levelKey(piece->equipId, piece->equipLevel);
    const int next = costs.getLvupItemID<int>(key);
    if (piece->equipLevel % kLevelsPerClass != 0 || next <= 0 || !costs.hasRow(next))
        return EquipStepResult::NoSuchStep;
    if (!pay(player, stepCost(player.sheets, piece->equipId, piece->equipLevel)))
        return EquipStepResult::MaterialShort;
    piece->equipId = costs.getWeaponID<int>(next);
    piece->equipLevel = costs.getWeaponLv<int>(next);
    player.push(GC_RE_HERO_EQUIP, *piece);
    return EquipStepResult::Done;
}

/// Makes one unit from the lower materials of the recipe that starts with `itemId`.
MergeResult merge(Player& player, const HeroEquipItemLevelUpMessage& request) {
    const auto recipe = recipeStartingWith(player.sheets.weapon_lv_item_equip_up, request.itemId);
    if (!recipe || recipe->lower.empty()) return MergeResult::NoRecipe;
    Goods cost;
    for (const RecipePart& part : recipe->lower) {
        cost.addItem(part.itemId, part.num);
    }
    if (!pay(player, cost)) return MergeResult::TooFew;
    grant(player, {.items = {{recipe->made, 1}}});
    return MergeResult::Made;
}

}  // namespace

void HeroesState::seedNew(Player& player) {
    const auto templates = firstTemplates(player.sheets, false);
    if (!templates.empty()) grantHero(player, templates.front());
}

/// A few flagships from the top level of their star downwards, and some to feed them with. The first three
/// free ones lead the veteran's fleets.
void HeroesState::seedVeteran(Player& player) {
    constexpr int kFlagships = 4;
    constexpr int kFodder = 6;
    constexpr int kLowEnergy = 40;

    *this = {};
    const auto templates = firstTemplates(player.sheets, false);
    for (int below = 0; const int id : templates | std::views::take(kFlagships)) {
        grantHero(player, id, std::max(player.sheets.hero_Hero.getLevelStar<int>(id) - below, 1));
        below += 2;
    }
    // The strongest has learned two skills.
    if (const auto skills = player.sheets.skill_Skill.sortedIds(); !heroes.empty() && skills.size() >= 2) {
        this->skills.push_back(
            {.skillList = {{.index = 1, .skillId = skills[0]}, {.index = 2, .skillId = skills[1]}},
             .heroId = heroes.front().id});
    }
    // A few skills to teach, two of each.
    for (const auto skill : player.sheets.skill_Skill.sortedIds() | std::views::take(4)) {
        heldSkills.push_back({.num = 2, .skillId = skill});
    }
    // The weakest comes back from a battle with half its hull, and the third has spent some energy.
    if (heroes.size() == kFlagships) {
        WireHero& injured = heroes.back();
        injured.flag = toInt(SHHIP_FLAG_TYPE::INJURED);
        injured.hp /= 2;
        heroes[2].energy = kLowEnergy;
    }
    for (const int id : firstTemplates(player.sheets, true) | std::views::take(1)) {
        for (int count = 0; count < kFodder; ++count)
            grantHero(player, id);
    }
    if (templates.size() >= 2) seedStarUps(player, templates[0], templates[1]);
    // A free one of two stars, which gives all it has even to a flagship of one.
    if (templates.size() >= 3) {
        const int twoStars = player.sheets.hero_Hero.getAfterStarup<int>(templates[2]);
        if (twoStars > 0)
            grantHero(player, twoStars, player.sheets.hero_Hero.getLevelStar<int>(twoStars) / 2);
    }
    if (!heroes.empty()) seedEquipment(player, heroes.front().id);
}

/// A second of the strongest template at its cap, with five copies of it (the strongest, in a fleet, is one);
/// and one of the second at its cap with only four.
void HeroesState::seedStarUps(Player& player, int strongest, int second) {
    const int cap = player.sheets.hero_Hero.getLevelStar<int>(strongest);
    grantHero(player, strongest, cap);
    for (const int level : {3, 1, 5, 2})
        grantHero(player, strongest, level);
    grantHero(player, second, player.sheets.hero_Hero.getLevelStar<int>(second));
    for (const int level : {4, 2})
        grantHero(player, second, level);
}

/// The strongest's pieces: one on its way through a class, one at a class-up, one that has come all the way
/// and one a level short of that.
/// Of the materials, enough of the first kind for a few levels, and short of the third for its class-up.
void HeroesState::seedEquipment(Player& player, Long heroId) {
    constexpr int kClassUpLevel = 10;
    constexpr int kLastClassDigit = 0;
    std::vector<WireHeroEquip*> pieces;
    for (WireHeroEquip& piece : equipment) {
        if (piece.heroId == heroId) pieces.push_back(&piece);
    }
    if (pieces.size() < 4) return;
    pieces[0]->equipLevel = 4;
    pieces[1]->equipLevel = kClassUpLevel;
    pieces[2]->equipId = pieces[2]->equipId / 10 * 10 + kLastClassDigit;
    pieces[2]->equipLevel = kClassUpLevel;
    // One step from the end, paid in top-grade material, which nothing is merged from.
    pieces[3]->equipId = pieces[3]->equipId / 10 * 10 + kLastClassDigit;
    pieces[3]->equipLevel = kClassUpLevel - 1;

    // The second flagship's first piece waits at a class-up in the fourth class, whose materials are held.
    constexpr int kFourthClass = 4;
    if (heroes.size() > 1) {
        for (WireHeroEquip& piece : equipment) {
            if (piece.heroId != heroes[1].id) continue;
            piece.equipId = piece.equipId / 10 * 10 + kFourthClass;
            piece.equipLevel = kClassUpLevel;
            break;
        }
    }

    auto& wallet = player.state<Wallet>();
    const auto hold = [&wallet](int itemId, int count) {
        wallet.addItem(itemId, count - wallet.countOf(itemId));
    };
    hold(kFirstLens, 12);
    hold(kFirstCircuit, 3);
    // Of the largest supplies the veteran holds none, so that they are bought and used at once.
    for (const int itemId : {400004, 400008, 400012})
        hold(itemId, 0);
}

WireHero makeHero(Player& player, int templateId, int level) {
    const auto& rows = player.sheets.hero_Hero;
    WireHero hero{.id = player.newId(),
                  .heroTemplateId = templateId,
                  .star = rows.getHeroRank<int>(templateId),
                  .level = level,
                  .energy = rows.getHeroEnergy<int>(templateId),
                  .lastResetEnergyTime = player.now(),
                  .flag = toInt(SHHIP_FLAG_TYPE::FREE),
                  .lastUpdateTime = player.now()};
    hero.hp = maxHullOf(player.sheets, hero);
    return hero;
}

void grantHero(Player& player, int templateId, int level) {
    auto& state = player.state<HeroesState>();
    const WireHero& hero = state.heroes.emplace_back(makeHero(player, templateId, level));
    for (const int equipId : idList(player.sheets.hero_Hero.getHeroEquip(templateId))) {
        state.equipment.push_back(
            {.id = player.newId(), .heroId = hero.id, .equipId = equipId, .equipLevel = 1});
    }
    player.push(GC_HERO_UPDATE, {hero});
}

WireHero* findHero(Player& player, Long heroId) {
    return findBy(player.state<HeroesState>().heroes, &WireHero::id, heroId);
}

Long maxHullOf(const Cfg2Profile& sheets, const WireHero& hero) {
    const int row = hero.heroTemplateId;
    return floorToInt64(
        grown(hero.level, hero.star, sheets.hero_Hero.getHeroHp(row), sheets.hero_Hero.getHeroHpUp(row)));
}

int maxEnergyOf(const Cfg2Profile& sheets, const WireHero& hero) {
    return sheets.hero_Hero.getHeroEnergy<int>(hero.heroTemplateId);
}

int levelCapOf(const Cfg2Profile& sheets, const WireHero& hero) {
    return sheets.hero_Hero.getLevelStar<int>(hero.heroTemplateId);
}

bool hasFullExperience(const Cfg2Profile& sheets, const WireHero& hero) {
    const int cap = levelCapOf(sheets, hero);
    return hero.level >= cap && static_cast<double>(hero.exp) >= sheets.hero_Hero_Exp.getHeroExp(cap);
}

double addExperience(const Cfg2Profile& sheets, WireHero& hero, double experience) {
    const int cap = levelCapOf(sheets, hero);
    double held = static_cast<double>(hero.exp) + std::max(experience, 0.0);
    while (hero.level < cap) {
        const double need = sheets.hero_Hero_Exp.getHeroExp(hero.level);
        // A level without a row would never fill: it stops the climb.
        if (need <= 0 || held < need) break;
        held -= need;
        ++hero.level;
    }
    double lost = 0;
    if (hero.level >= cap) {
        const double room = sheets.hero_Hero_Exp.getHeroExp(cap);
        lost = std::max(held - room, 0.0);
        held = std::min(held, room);
    }
    hero.exp = floorToInt64(held);
    return lost;
}

double tonnageOf(const Cfg2Profile& sheets, const WireHero& hero) {
    const int row = hero.heroTemplateId;
    return grown(hero.level, hero.star, sheets.hero_Hero.getHeroCostLimit(row),
                 sheets.hero_Hero.getHeroCostUp(row));
}

void addHero(Features& features) {
    features.keep<HeroesState>();
    features.on(CG_GET_HERO_LIST, heroList);
    features.on(CG_GET_HERO_EQUIP_LIST, equipmentList);
    features.on(CG_GETALLHEROSKILLS, skillList);
    features.on(CG_GETALLROLESKILLS, heldSkills);
    features.on(CG_STUDYHEROSKILLS, study);
    features.on(CG_HERO_UPGRADE, upgrade);
    features.on(CG_HERO_STARUP, starUp);
    features.on(CG_HERO_EQUIP_LEVELUP, levelUpPiece);
    features.on(CG_HERO_EQUIP_UPGRADE, classUpPiece);
    features.on(CG_HERO_EQUIPITEM_LEVELUP, merge);
}

}  // namespace qf::sandbox
