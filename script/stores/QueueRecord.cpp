/*
 * Reads the JSON text that describes a queued job and builds the names under which jobs are shown.
 * Parsing keeps each member optional, so that an absent one differs from a zero, and the naming
 * functions choose their own substitutes. getQueueName picks the wording by queue type, using the
 * sheet's label where the job has nothing more specific to say. getHelpQueueName words the same
 * job as a request for help.
 */
#include "script/stores/QueueRecord.h"

#include "platform/core/ParseExactly.h"
#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Json.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

std::optional<Long> readHex(const Json& value) {
    // The id arrives as hexadecimal text, so "1F" is 31. Parsing it as unsigned leaves room for
    // all sixteen digits, including ids with the top bit set.
    return parseExactly<std::uint64_t>(value.text().value_or(""), kHexadecimal);
}

// An absent or unknown status gives nothing, which marchName then treats as a departure.
std::optional<ArmyStatus> readArmyStatus(const Json& value) {
    const auto text = value.text();
    if (text == "DEPARTURE") return ArmyStatus::DEPARTURE;
    if (text == "RETURN") return ArmyStatus::RETURN;
    if (text == "COLLECTION") return ArmyStatus::COLLECTION;
    if (text == "REINFORCE") return ArmyStatus::REINFORCE;
    return std::nullopt;
}

std::optional<BuildJob> readBuildJob(const Json& value) {
    const auto number = value.integer();
    // Any integer is taken over, whether or not BuildJob names it; buildVerb gives no verb for a
    // job it does not recognise.
    return number ? std::optional{BuildJob{*number}} : std::nullopt;
}

std::string buildingName(const QueueParam& param) {
    return Profile_Building::getBuildingName(param.buildingId.value_or(0));
}

std::string techName(const QueueParam& param) {
    return std::string{l_cfg2profile->technology_Tech.getTecName(param.techId.value_or(0))};
}

// The tests run in order and the first that holds decides. When none does, the empty verb leaves
// the building's name standing alone.
std::string buildVerb(const QueueParam& param) {
    if (param.constructs()) return l_lang->getClientText("QUEUE_NAME_1");
    if (param.upgrades()) return l_lang->getClientText("QUEUE_NAME_2");
    if (param.type == BuildJob::Demolish) return l_lang->getClientText("QUEUE_NAME_3");
    return {};
}

std::string productionName(const QueueParam& param) {
    return l_lang->getClientText("QUEUE_NAME_5", param.num.value_or(0));
}

/// A fleet's job says what the fleet is doing now: a march that reached a star to gather, or turned for
/// home, keeps its queue but not its first errand.
std::string marchName(QueueType type, const QueueParam& param) {
    switch (param.armyStatus.value_or(ArmyStatus::DEPARTURE)) {
        case ArmyStatus::COLLECTION: return l_lang->getClientText("QUEUE_NAME_GATHERING");
        case ArmyStatus::REINFORCE: return l_lang->getClientText("QUEUE_NAME_REINFORCING");
        case ArmyStatus::RETURN:
            // A fleet on its way home takes the recall label even when its queue is still of the
            // march type, so `type` is not used here.
            return std::string{l_cfg2profile->queue_queue.getQueueLableName(QueueType::Recall)};
        case ArmyStatus::DEPARTURE: break;
    }
    // Reached for a departure and for a fleet without a known status; the label is then that of
    // the queue itself.
    return std::string{l_cfg2profile->queue_queue.getQueueLableName(type)};
}

/// A timed mission's job is named for its mission; one that the sheet does not know, for its queue.
std::string missionName(QueueType type, const QueueParam& param) {
    const auto& missions = l_cfg2profile->quest_time_quest;
    const int id = param.missionBeanId.value_or(0);
    // The row is checked before its name is read. A job without a mission id looks up 0, and a row
    // with a blank name is treated like a missing one.
    if (!missions.hasRow(id) || missions.getName(id).empty())
        return std::string{l_cfg2profile->queue_queue.getQueueLableName(type)};
    return l_lang->getClientText("QUEUE_NAME_MISSION", missions.getName(id));
}

}  // namespace

QueueParam QueueParam::parse(std::string_view text) {
    const Json json = Json::parse(text);
    // Members that the text lacks stay empty instead of becoming 0, which matters to totalSeconds
    // and to the `nowLv` test in getHelpQueueName.
    return {.isFinished = json["isFinished"].integer(),
            .starttime = json["starttime"].longValue(),
            .endtime = json["endtime"].longValue(),
            .type = readBuildJob(json["type"]),
            .nowLv = json["nowLv"].integer(),
            .newLv = json["newLv"].integer(),
            .buildingId = json["buildingId"].integer(),
            .indexId = json["indexId"].integer(),
            .techId = json["techId"].integer(),
            .usehelp = json["usehelp"].integer(),
            .helpcount = json["helpcount"].integer(),
            .helptotal = json["helptotal"].integer(),
            .soldierTemplateId = readHex(json["soldierTemplateId"]),
            .shipType = json["shipType"].integer(),
            .num = json["num"].integer(),
            .repairNumStr = json["repairNumStr"].text(),
            .armyId = json["armyId"].longValue(),
            .armyStatus = readArmyStatus(json["armyStatus"]),
            .posX = json["posX"].integer(),
            .posY = json["posY"].integer(),
            .posZ = json["posZ"].integer(),
            .galaxyId = json["galaxyId"].integer(),
            .overGo = json["overGo"].integer(),
            .missionBeanId = json["missionBeanId"].integer()};
}

double QueueParam::totalSeconds() const {
    // Both ends are needed for a length; with either absent the total is 0, so a caller that
    // divides by it must check first.
    return starttime && endtime ? secondsBetween(*starttime, *endtime) : 0;
}

Long QueueParam::repairCount() const {
    Long sum = 0;
    for (const std::string& piece : StringUtil::split(repairNumStr.value_or(""), ',')) {
        // "3,5,2" adds up to 10. A piece that cannot be read as a count adds 0 and does not spoil
        // the rest, and the sum is a Long because several int counts together may exceed an int.
        sum += toCount<int>(piece).value_or(0);
    }
    return sum;
}

std::string getQueueName(QueueType type, const QueueParam& param) {
    // Names are joined from parts in a fixed order: verb before building, label before technology,
    // and for fuel the amount before the resource. Types without a case of their own take the
    // sheet's label.
    switch (type) {
        case QueueType::Build: return buildVerb(param) + buildingName(param);
        case QueueType::Science: return l_lang->getClientText("QUEUE_NAME_4") + techName(param);
        case QueueType::Light_Ship:
        case QueueType::Heavy_ship: return productionName(param);
        case QueueType::Fuel_production: return productionName(param) + l_lang->getClientText("AWARDNAME_11");
        case QueueType::Ship_Repair: return l_lang->getClientText("QUEUE_NAME_6", param.repairCount());
        case QueueType::March:
        case QueueType::Recall: return marchName(type, param);
        case QueueType::Daily_tasks: return missionName(type, param);
        default: return std::string{l_cfg2profile->queue_queue.getQueueLableName(type)};
    }
}

std::string getHelpQueueName(QueueType type, const QueueParam& param) {
    if (type == QueueType::Science) return l_lang->getClientText("PLASE_HELP_SEA") + techName(param);
    // Holds only when the level was sent as 0, because an empty optional does not equal 0. A job
    // from 0 to 1 gets the build wording with the new level, 1; one at level 4 gets the upgrade
    // wording with the present level, 4.
    if (param.nowLv == 0) {
        return l_lang->getClientText("PLASE_HELP_BUILD", param.newLv.value_or(0), buildingName(param));
    }
    return l_lang->getClientText("PLASE_HELP_UPLV", param.nowLv.value_or(0), buildingName(param));
}

}  // namespace qf
