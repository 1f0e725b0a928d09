/*
 * Stores each researched technology together with the effect that the level sheet gives for its
 * level, so effects can be summed without reading the sheet again. The full list and single
 * updates both go through updateTechInfo(), which does nothing until setTechInfo() has set
 * loaded_. The levels of each message are then reported to the tutorial one by one, through a
 * chain of scheduled calls.
 */
#include "script/stores/Profile_Tech.h"

#include <algorithm>

#include "platform/core/Scheduler.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/City.h"
#include "script/rules/queue/TimeReduction.h"
#include "script/rules/tech/Effects.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/GuideModel.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"

namespace qf {
namespace {

constexpr double kFirstReportDelay = 0.5;
constexpr double kNextReportDelay = 1.0 / 30;

/// Skips the pieces that are no numbers or have no partner.
std::deque<LevelKey> readLevels(const WireTechLevels& entry) {
    const auto ids = StringUtil::split(entry.techId, ',');
    const auto levels = StringUtil::split(entry.techLevel, ',');
    std::deque<LevelKey> pairs;
    // The shorter list sets the limit: ids "3,4,5" with levels "1,2" give (3, 1) and (4, 2).
    for (std::size_t index = 0; index < std::min(ids.size(), levels.size()); ++index) {
        const auto id = toWholeNumber(ids[index]);
        const auto level = toWholeNumber(levels[index]);
        if (id && level) pairs.push_back({*id, *level});
    }
    return pairs;
}

}  // namespace

Profile_Tech::Profile_Tech() {
    listen(GC_GETTECHINFO, &Profile_Tech::setTechInfo);
    listen(GC_UPDATETECH, &Profile_Tech::updateTechInfo);
}

void Profile_Tech::clear() {
    techs_.clear();
    loaded_ = false;
}

void Profile_Tech::askForTechInfo() const {
    if (!loaded_) l_msgSender->sendMessage(CG_GETTECHINFO);
}

int Profile_Tech::getTechLevel(int techId) const {
    const auto tech = techs_.find(techId);
    return tech ? tech->level : 0;
}

// An unresearched technology fails even for level 0, although getTechLevel() gives 0 for it.
bool Profile_Tech::hasTech(int techId, int level) const {
    const auto tech = techs_.find(techId);
    return tech && tech->level >= level;
}

bool Profile_Tech::hasTech(int levelKeyedId) const {
    const auto [techId, level] = LevelKey::split(levelKeyedId);
    return techId > 0 && hasTech(techId, level);
}

std::optional<TechData> Profile_Tech::getTechData(int techId, std::optional<int> level) const {
    return readTechData(techId, level.value_or(getTechLevel(techId)));
}

// Adds up the technologies that share the effect: values 5 and 3 give 8, and no match gives 0.
double Profile_Tech::getEffectValue(Effect effect) const {
    double sum = 0;
    for (const auto& tech :
         techs_.where([effect](const TechRecord& each) { return each.effectId == effect; })) {
        sum += tech->value;
    }
    return sum;
}

// Building and research effects are added first and applied as one reduction: 10 and 5 reach
// reducedTime() as 15. A type without an effect passes 0.
double Profile_Tech::getBuindTime(double time, TecType type) const {
    const auto effect = researchTimeEffect(type);
    return reducedTime(time,
                       effect ? l_profile->building->getEffectValue(*effect) + getEffectValue(*effect) : 0);
}

void Profile_Tech::setTechInfo(const GetTechInfoBackMessage& message) {
    techs_.clear();
    // Must precede the loop, since updateTechInfo() returns at once while this is false.
    loaded_ = true;
    for (const WireTechLevels& entry : message.techList) {
        updateTechInfo(entry);
    }
}

void Profile_Tech::updateTechInfo(const WireTechLevels& entry) {
    // An update ahead of the list is ignored, so that a few entries cannot pass for the whole
    // list.
    if (!loaded_) return;
    const auto& sheet = l_cfg2profile->technology_Tech_Level;
    auto learned = readLevels(entry);
    for (const LevelKey tech : learned) {
        techs_.replace(tech.id, {.id = tech.id,
                                 .level = tech.level,
                                 .effectId = Effect{sheet.getEffectID<int>(tech.key())},
                                 .value = sheet.getEffectValue(tech.key())});
    }
    tellTutorial(std::move(learned), kFirstReportDelay);
}

// Reports one level, then schedules itself with the rest until none is left: three levels go out
// with delays of 0.5, 1/30 and 1/30.
void Profile_Tech::tellTutorial(std::deque<LevelKey> pending, double delay) {
    if (pending.empty()) return;
    // Mutable because each callback owns the remaining queue, pops from it and moves it on to the
    // next.
    auto reportFirst = [this, pending = std::move(pending)]() mutable {
        l_guideModel->trigger(GuideCondition::COMPLETE_TECH, pending.front().key());
        pending.pop_front();
        tellTutorial(std::move(pending), kNextReportDelay);
    };
    l_scheduler->after(delay, {this, std::move(reportFirst)});
}

}  // namespace qf
