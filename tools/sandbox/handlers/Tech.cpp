#include "tools/sandbox/handlers/Tech.h"

#include "script/mvc/instance/model/profile/TechData.h"
#include "script/network/client2server/City.h"
#include "tools/sandbox/core/Features.h"
#include "tools/sandbox/core/Jobs.h"
#include "tools/sandbox/core/Rules.h"
#include "tools/sandbox/handlers/Building.h"
#include "tools/sandbox/handlers/League.h"

namespace qf::sandbox {
namespace {

struct ResearchDetails {
    int techId{};
    int nowLv{};
    WIRE_FIELDS(techId, nowLv)
};

WireTechLevels toWire(const Cfg2Profile& sheets, const Research& research) {
    return {sheets.technology_Tech.getTecType<int>(research.techId), std::to_string(research.techId),
            std::to_string(research.level)};
}

GetTechInfoBackMessage techList(Player& player) {
    GetTechInfoBackMessage reply;
    for (const Research& research : player.state<TechState>().researched) {
        const WireTechLevels entry = toWire(player.sheets, research);
        if (WireTechLevels* tree = findBy(reply.techList, &WireTechLevels::techType, entry.techType)) {
            tree->techId += ',' + entry.techId;
            tree->techLevel += ',' + entry.techLevel;
        } else {
            reply.techList.push_back(entry);
        }
    }
    return reply;
}

void completeResearch(Player& player, const ResearchDetails& job) {
    const Research reached{job.techId, job.nowLv + 1};
    player.state<TechState>().setLevel(reached.techId, reached.level);
    player.push(GC_UPDATETECH, toWire(player.sheets, reached));
}

bool meetsRequirements(Player& player, const Research& next) {
    const auto& techs = player.sheets.technology_Tech;
    const auto& levels = player.sheets.technology_Tech_Level;
    const Long key = next.levelKey();
    const int needed = techs.getTecBuilding<int>(next.techId);
    const bool ofAlliance = techs.getTecType<int>(next.techId) >= toInt(TecType::UnionShip);
    const std::array earlier{levels.getTecRequire1<int>(key), levels.getTecRequire2<int>(key),
                             levels.getTecRequire3<int>(key), levels.getTecRequire4<int>(key)};
    return levels.hasRow(key) &&
           (ofAlliance ? player.state<LeagueState>().info.leagueLevel >= needed
                       : hasBuilding(player, needed)) &&
           std::ranges::all_of(earlier, [&](int requirement) { return hasTech(player, requirement); });
}

}  // namespace

void TechState::seedNew(Player& player) {
    for (const int key : idList(player.sheets.player_initial_role.getInitTec(kInitialRole))) {
        const auto [techId, level] = LevelKey::split(key);
        setLevel(techId, level);
    }
}

/// Goes over the trees a few times, taking whatever level is open, and leaves the next one under way.
void TechState::seedVeteran(Player& player) {
    constexpr int kRounds = 4;
    constexpr double kResearchSeconds = 2 * 60 * 60;
    constexpr double kShareDone = 0.25;

    const std::vector<int> techIds = player.sheets.technology_Tech.sortedIds();
    const auto isOpen = [&](int techId) { return meetsRequirements(player, {techId, levelOf(techId) + 1}); };
    for (int round = 0; round < kRounds; ++round) {
        std::vector<int> open;
        std::ranges::copy_if(techIds, std::back_inserter(open), isOpen);
        for (const int techId : open)
            setLevel(techId, levelOf(techId) + 1);
    }
    if (const int* next = findBy(techIds, isOpen, true)) {
        QueueSlot& slot = *freeSlot(player, QueueType::Science);
        startJob(player, slot, kResearchSeconds, ResearchDetails{*next, levelOf(*next)});
        backdateJob(player, slot, kShareDone);
    }
}

int TechState::levelOf(int techId) const {
    const Research* research = findBy(researched, &Research::techId, techId);
    return research ? research->level : 0;
}

void TechState::setLevel(int techId, int level) {
    Research* research = findBy(researched, &Research::techId, techId);
    (research ? *research : researched.emplace_back()) = {techId, level};
}

bool hasTech(Player& player, int requirement) {
    const auto [techId, level] = LevelKey::split(requirement);
    return player.state<TechState>().levelOf(techId) >= level;
}

double techEffect(Player& player, int effectId) {
    const auto& levels = player.sheets.technology_Tech_Level;
    double total = 0;
    for (const Research& research : player.state<TechState>().researched) {
        const Long key = research.levelKey();
        if (levels.getEffectID<int>(key) == effectId) total += levels.getEffectValue(key);
    }
    return total;
}

void addTech(Features& features) {
    features.keep<TechState>();
    features.on(CG_GETTECHINFO, GC_GETTECHINFO, techList);
    features.onJobDone(QueueType::Science, completeResearch);
}

}  // namespace qf::sandbox
