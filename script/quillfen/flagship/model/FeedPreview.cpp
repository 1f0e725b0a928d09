#include "script/quillfen/flagship/model/FeedPreview.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"

namespace qf {
namespace {

constexpr double kFullBar = 100;
constexpr double kAlmostFullBar = 98;

}  // namespace

double feedExperience(const HeroRecord& target, const Records<HeroRecord>& materials) {
    double gained = 0;
    for (const auto& material : materials)
        gained += fedExperience(material->canAddExp, target.star, material->star);
    return gained;
}

double experienceOfLevel(int level) {
    return l_cfg2profile->hero_Hero_Exp.getHeroExp(level);
}

LevelReached reachedLevel(int level, double exp, int cap, double gained) {
    // A level without a row would be climbed for nothing, over as many levels as a forged one is below the
    // cap: it stops the climb, as the server's does.
    while (level < cap && experienceOfLevel(level) > 0 && experienceOfLevel(level) <= exp + gained) {
        gained -= experienceOfLevel(level) - exp;
        exp = 0;
        ++level;
    }
    return {level, gained + exp};
}

std::vector<Long> autoPick(Long targetId, const Records<HeroRecord>& heroes) {
    Records<HeroRecord> fodder;
    for (const auto& hero : heroes) {
        if (hero->id != targetId && hero->isFree() && hero->heroType == FlagShipType::Fodder)
            fodder.push_back(hero);
    }
    std::ranges::stable_sort(fodder, [](const auto& a, const auto& b) {
        return std::tuple{a->star, a->level} < std::tuple{b->star, b->level};
    });
    std::vector<Long> ids;
    for (const auto& hero : fodder) {
        if (ids.size() == kMostMaterials) break;
        ids.push_back(hero->id);
    }
    return ids;
}

Records<HeroRecord> copiesOf(const HeroRecord& target, const Records<HeroRecord>& heroes) {
    Records<HeroRecord> copies;
    for (const auto& hero : heroes) {
        if (hero->id != target.id && hero->heroTemplateId == target.heroTemplateId) copies.push_back(hero);
    }
    std::ranges::stable_sort(copies, {}, [](const auto& hero) { return hero->level; });
    return copies;
}

Shared<HeroRecord> starUpPreview(const HeroRecord& target) {
    const auto& sheet = l_cfg2profile->hero_Hero;
    const int next = sheet.getAfterStarup<int>(target.heroTemplateId);
    if (next <= 0 || !sheet.hasRow(next)) return nullptr;
    WireHero entry = target;
    entry.id = 0;
    entry.heroTemplateId = next;
    entry.star = sheet.getHeroRank<int>(next);
    entry.lastResetEnergyTime = 0;
    entry.flag = toInt(SHHIP_FLAG_TYPE::FREE);
    entry.lastUpdateTime = 0;
    auto preview = std::make_shared<HeroRecord>(target);
    preview->preview = true;
    preview->assignOwn(entry);
    // The pieces that the flagship wears stay on it through the star, so the preview's power counts them as
    // the power of today does. Only a flagship whose pieces have not come yet shows the next star's own.
    if (target.heroEquipList && !target.heroEquipList->all().empty()) return preview;
    preview->heroEquipList.emplace();
    for (int place = 1; const std::string& piece : StringUtil::split(sheet.getHeroEquip(next), '|')) {
        const auto equipId = toWholeNumber(piece);
        if (!equipId) continue;
        const WireHeroEquip wire{.heroId = 0, .equipId = *equipId, .equipLevel = 1};
        preview->heroEquipList->replace(place, EquipRecord::read(wire, place));
        ++place;
    }
    preview->addEquip();
    return preview;
}

double levelUpEndPercent(double exp, int level) {
    const double need = experienceOfLevel(level);
    if (need <= 0) return 0;
    const double percent = std::ceil(exp / need * kFullBar);
    return percent > kFullBar ? kAlmostFullBar : percent;
}

}  // namespace qf
