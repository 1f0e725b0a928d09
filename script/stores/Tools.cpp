/*
 * Sends each look-up or request to the alliance's store or to the player's own stores, depending
 * on whose data is wanted, and puts spans of time into words. Any value other than Alliance means
 * the player. The time functions pick the largest unit that fits the span and give a whole count
 * of that unit alone.
 */
#include "script/stores/Tools.h"

#include <algorithm>
#include <array>

#include "script/base/language/Lang.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Army.h"
#include "script/stores/Profile_FlagShip.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/Profile_Ship.h"
#include "script/stores/Profile_UnionShip.h"

namespace qf {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;
// Months and years are round figures: 30 days and 12 such months, so a year here is 360 days.
constexpr double kMonth = 30 * kDay;
constexpr double kYear = 12 * kMonth;

struct TimeUnit {
    double seconds;
    std::string_view agoText;
    std::string_view aheadText;

    // Rounds down, so 7199 seconds count as 1 hour.
    [[nodiscard]] Long countIn(double span) const { return floorToInt64(span / seconds); }
};

// Must run from the largest unit to the smallest, because the search takes the first that fits.
// Seconds stand last as the fallback.
constexpr std::array kUnits{
    TimeUnit{kYear, "TIME_BEFORE_YEAR", "Tools_TIME_STR_AFTER_YEAR"},
    TimeUnit{kMonth, "TIME_BEFORE_MON", "Tools_TIME_STR_AFTER_MONTH"},
    TimeUnit{kDay, "TIME_BEFORE_DAY", "Tools_TIME_STR_AFTER_DAY"},
    TimeUnit{kHour, "TIME_BEFORE_HOUR", "Tools_TIME_STR_AFTER_HOUR"},
    TimeUnit{kMinute, "TIME_BEFORE_MIN", "Tools_TIME_STR_AFTER_MINUTE"},
    TimeUnit{1, "TIME_BEFORE_SEC", "Tools_TIME_STR_AFTER_SECOND"},
};

// A span of 90 seconds gives minutes. One below a second fits no unit and falls back to seconds,
// where it counts as 0.
const TimeUnit& largestUnitIn(double span) {
    const auto unit =
        std::ranges::find_if(kUnits, [span](const TimeUnit& each) { return span >= each.seconds; });
    return unit == kUnits.end() ? kUnits.back() : *unit;
}

}  // namespace

Shared<HeroRecord> Tools::getHeroInfo(Long heroId, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) return l_profile->unionShip->getHeroDateWithId(heroId);
    return l_profile->flagShip->getHeroDateWithId(heroId);
}

Shared<ArmyRecord> Tools::getArmyInfo(Long armyId, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) return l_profile->unionShip->getLeagueArmyDateWithId(armyId);
    return l_profile->army->getArmyDateWithId(armyId);
}

Records<HeroRecord> Tools::getHeroListData(KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) return l_profile->unionShip->getLeagueHeroList();
    return l_profile->flagShip->getHeroList();
}

// The kind is always the number of one of the player's classes. For the alliance it is shifted to
// the matching class, so kind 1 looks up class 6.
Records<TemplateRecord> Tools::getTemplateDateByType(int kind, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) {
        return l_profile->unionShip->getLeagueShipByType(ShipType{kind + kLeagueShipTypeOffset});
    }
    return l_profile->ship->getTemplateList(ShipType{kind});
}

Shared<TemplateRecord> Tools::getTemplateDateById(Long id, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) return l_profile->unionShip->getLeagueTemplateDateById(id);
    return l_profile->ship->getTemplateDateById(id);
}

// Needs the same shift as the getter, or the answer would fill a different class from the one that
// is read.
void Tools::askForTemplateDateByType(int kind, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) {
        l_profile->unionShip->askForLeagueShipList(ShipType{kind + kLeagueShipTypeOffset});
    } else {
        l_profile->ship->askForTemplateList(ShipType{kind});
    }
}

void Tools::askForTemplateDateById(Long id, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) {
        l_profile->unionShip->askForLeagueTemplateDateById(id);
    } else {
        l_profile->ship->askForTemplateDateById(id);
    }
}

void Tools::askForShipType(Long templateId, KJ_TYPE whose) {
    // The alliance's classes are read from what the alliance store took in, which asks for them itself.
    if (whose != KJ_TYPE::Alliance) Profile_Army::askForShipType(templateId);
}

// For the player, the class comes from the army store's static functions, not from the ship store
// that holds the designs.
std::optional<int> Tools::getShipType(Long templateId, KJ_TYPE whose) {
    if (whose == KJ_TYPE::Alliance) return l_profile->unionShip->getShipType(templateId);
    return Profile_Army::getShipType(templateId);
}

std::string Tools::timeAgo(Long moment) {
    const double elapsed = secondsBetween(moment, l_profile->role->getCurTimestamp());
    // Our copy of the server's clock lags a little, so what has just happened may seem to lie ahead.
    const double span = elapsed < 0 ? 1 : elapsed;
    // A moment that seems to lie 3 seconds ahead has become a span of 1 here, and so reads as one
    // second ago.
    const TimeUnit& unit = largestUnitIn(span);
    return l_lang->getClientText(unit.agoText, unit.countIn(span));
}

std::string Tools::timeUntil(Long moment) {
    const double span = l_profile->role->secondsUntil(moment);
    // Only a moment already past gets the fixed text; at exactly 0 the wording is still a count of
    // 0 seconds. A span of 172799 seconds, one short of two days, reads as 1 day.
    if (span < 0) return l_lang->getClientText("Tools_TIME_STR_BEGIN");
    const TimeUnit& unit = largestUnitIn(span);
    return l_lang->getClientText(unit.aheadText, unit.countIn(span));
}

}  // namespace qf
