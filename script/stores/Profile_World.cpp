/*
 * Keeps galaxies, their stars and the warnings of scouts and attacks up to date from server
 * messages, and sends the requests for them. A galaxy is read from the sheet when first needed and
 * then edited in place by the handlers, so those who hold it see later changes. Star requests
 * leave callbacks that the next star list for that galaxy runs. Warnings feed both a short list
 * for display and the count of scoutings under way, which is kept apart because the list is
 * trimmed.
 */
#include "script/stores/Profile_World.h"

#include <algorithm>
#include <utility>

#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/World.h"
#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Json.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_City.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

/// `fallback` is the state of a warning that names none.
Shared<DetectRecord> readWarning(const WireDetectMsg& entry, std::optional<DetectEvent> fallback) {
    // The text carries its state after a bar: "A1 is scouting|1" gives the message "A1 is
    // scouting" and Begun. A missing or unreadable number leaves the state to `fallback`.
    const auto pieces = StringUtil::split(entry.msg, '|');
    const auto state = pieces.size() > 1 ? toWholeNumber(pieces[1]) : std::nullopt;
    return std::make_shared<DetectRecord>(DetectRecord{.msg = pieces.empty() ? "" : pieces.front(),
                                                       .state = state ? DetectEvent{*state} : fallback,
                                                       .msgTime = entry.msgTime,
                                                       .msgParam = entry.msgParam});
}

}  // namespace

// A warning without a state changes nothing. With a mark, a second beginning is ignored, and so is
// an end whose mark is not held.
void Scoutings::note(const DetectRecord& warning) {
    if (!warning.state) return;
    const bool begun = *warning.state == DetectEvent::Begun;
    if (warning.msgParam.empty()) return noteUnmarked(warning.msg, begun);
    const auto found = std::ranges::find(marked_, warning.msgParam);
    if (!begun) {
        if (found != marked_.end()) marked_.erase(found);
    } else if (found == marked_.end()) {
        // With 64 marks held, the oldest makes room for the new one, so the list never grows past
        // the limit.
        if (marked_.size() == kMostMarked) marked_.erase(marked_.begin());
        marked_.push_back(warning.msgParam);
    }
}

void Scoutings::noteUnmarked(std::string_view text, bool begun) {
    if (begun) {
        if (unmarked_.size() == kMostMarked) unmarked_.erase(unmarked_.begin());
        unmarked_.emplace_back(text);
        return;
    }
    // Only the leading words are compared, up to the first difference: "A1 is scouting" and "A1
    // has finished" share one, "B2 is scouting" and "A1 has finished" share none.
    const auto ending = StringUtil::split(text, ' ');
    const auto sharedWords = [&](const std::string& beginning) {
        const auto words = StringUtil::split(beginning, ' ');
        return static_cast<std::size_t>(std::ranges::mismatch(words, ending).in1 - words.begin());
    };
    // The oldest of those that share the most words, and none when no scouting shares one.
    auto best = unmarked_.end();
    std::size_t most = 0;
    for (auto each = unmarked_.begin(); each != unmarked_.end(); ++each) {
        // The strict comparison keeps the earlier of two equals, and with `most` starting at 0 a
        // text that shares no word is never chosen.
        if (const std::size_t shared = sharedWords(*each); shared > most) {
            most = shared;
            best = each;
        }
    }
    if (best != unmarked_.end()) unmarked_.erase(best);
}

Profile_World::Profile_World() {
    listen(GC_GETGALAXYSTARS, &Profile_World::setGalaxyStars);
    listen(GC_MineGalaxyState, &Profile_World::setGalaxyStates);
    listen(GC_GETSTARINFO, &Profile_World::setStarState);
    listen(GC_GETDETECTMSG, &Profile_World::setDetectMsg);
    listen(GC_UPDATEDETECTMSG, &Profile_World::updateDetectMsg);
    listen(GC_GETBATTLEINFO, &Profile_World::setBattleInfoList);
}

// The star templates, `showWorld` and `showMonsterFrame` stay as they are, since they do not
// belong to the account.
void Profile_World::clear() {
    galaxies_.clear();
    waitingForStars_.clear();
    playerStar_.reset();
    warnings_ = {};
    scoutings_ = {};
    attacks_ = {};
    jumps_.dropPendingWork();
}

Shared<GalaxyRecord> Profile_World::askForGalaxyStars(int galaxyId, StarsCallback callback) {
    auto& waiting = waitingForStars_[galaxyId];
    // Callbacks whose owner is gone are dropped at each request, so they do not pile up while a
    // galaxy gets no answer.
    std::erase_if(waiting, [](const StarsCallback& each) { return !each.alive(); });
    if (callback) waiting.push_back(std::move(callback));
    l_msgSender->sendMessage(CG_GETGALAXYSTARS, {.galaxyId = galaxyId});

    auto record = galaxy(galaxyId);
    if (!record || record->starList) return record;
    // An empty list marks the stars as asked for: this first call gives null, and the next one
    // gives the record, even if the answer is still to come.
    record->starList.emplace();
    return nullptr;
}

Shared<StarRecord> Profile_World::getStarInfo(int galaxyId, Long starId) const {
    const auto record = galaxies_.find(galaxyId);
    return record && record->starList ? record->starList->find(starId) : nullptr;
}

std::vector<std::shared_ptr<StarRecord>> Profile_World::editStars(int galaxyId) {
    std::vector<std::shared_ptr<StarRecord>> stars;
    const auto record = galaxies_.edit(galaxyId);
    if (!record || !record->starList) return stars;
    for (const auto& star : record->starList->all()) {
        // The listing gives read-only stars, so each is fetched again by id in a form that the
        // caller may change.
        stars.push_back(record->starList->edit(star->starId));
    }
    return stars;
}

std::map<int, Shared<GalaxyRecord>> Profile_World::getGalaxyAllSandInfo() {
    const auto& sheet = l_cfg2profile->world_galaxy;
    std::map<int, Shared<GalaxyRecord>> territories;
    for (const int id : sheet.sortedIds()) {
        if (GalaxyType{sheet.getGalaxyType<int>(id)} != GalaxyType::Type4) continue;
        // Reads the galaxy into the store if it is not there yet. Should two territories name the
        // same group, the one with the higher id stays.
        territories[sheet.getBelongGroup<int>(id)] = galaxy(id);
    }
    return territories;
}

const GalaxyTemplates& Profile_World::getGalaxyStarPositionList() {
    if (!templates_) templates_ = readGalaxyTemplates();
    return *templates_;
}

StarPlace Profile_World::homeStar() {
    const CityRecord& city = l_profile->city->getCityData();
    return {galaxyXYOf(city.galaxyId), city.posZ};
}

double Profile_World::getscoutsTime(int x, int y) {
    return scoutingMillis(homeStar().galaxy, {x, y},
                          l_profile->building->getBuildingMaxLeve(toInt(BuildingType::Radar)));
}

Records<DetectRecord> Profile_World::getDetectMsg() const {
    return warnings_.all();
}

void Profile_World::askForDetectMsg() {
    if (warnings_.takeTurnToAsk()) l_msgSender->sendMessage(CG_GETDETECTMSG);
}

DetectState Profile_World::getDetectStateNow() const {
    return scoutings_.underWay() ? DetectState::Scouted : DetectState::Quiet;
}

void Profile_World::askForBattleInfoList() const {
    if (!attacks_.records) l_msgSender->sendMessage(CG_GETBATTLEINFO);
}

void Profile_World::gotoWorld(int galaxyId) {
    l_profile->world->showWorld(galaxyId);
}

// Finds the galaxy or reads it from the sheet, and stores it so that later calls get the same
// record. Callers must handle null, which means that the sheet has no such row.
std::shared_ptr<GalaxyRecord> Profile_World::galaxy(int galaxyId) {
    if (auto held = galaxies_.edit(galaxyId)) return held;
    auto row = GalaxyRecord::read(galaxyId);
    return row ? galaxies_.replace(galaxyId, std::move(*row)) : nullptr;
}

void Profile_World::setGalaxyStars(const GetGalaxyStarsBackMessage& message) {
    // An empty answer names no galaxy, so it cannot be matched to a request; the callbacks keep
    // waiting. Otherwise the first star's galaxy stands for the whole list.
    if (message.starList.empty()) return;
    const auto record = galaxy(message.starList.front().galaxyId);
    if (!record) return;

    // The old list is discarded before filling, so a star that the answer leaves out is no longer
    // found.
    record->starList.emplace();
    for (const WireStar& entry : message.starList) {
        addStar(record, entry);
    }
    // Taken out first, because a callback may ask again.
    for (const StarsCallback& callback : std::exchange(waitingForStars_[record->id], {})) {
        callback(record);
    }
}

void Profile_World::addStar(const std::shared_ptr<GalaxyRecord>& home, const WireStar& entry) {
    const auto star = home->starList->obtain(entry.starId);
    // A list may name a star twice, and then both entries count.
    StarParam param = std::move(star->param);
    *star = StarRecord::read(entry);
    // The assignment above overwrites the whole record, so the earlier `param` was moved out
    // beforehand and is put back here merged with the new one. For a star seen for the first time
    // it is simply blank.
    param.merge(star->param);
    star->param = std::move(param);

    // The owner can be compared only once the role data is there. A later match replaces an
    // earlier one, and the pointer keeps its star alive even when the galaxy's list is replaced.
    if (l_profile->role->hasRoleData() && star->param.roleId == l_profile->role->getRoleId())
        playerStar_ = star;
}

void Profile_World::setStarState(const GetStarInfoBackMessage& message) {
    const auto record = galaxy(message.galaxyId);
    if (!record) return;
    if (!record->starList) record->starList.emplace();
    // What the answer leaves out is gone: a lapsed shield, or the holder of a mine who has left.
    const auto star = record->starList->obtain(message.starId);
    // The marks come from the map and not from this answer, so they are carried over the
    // assignment that replaces everything else.
    StarMarks marks = std::move(star->marks);
    *star = StarRecord::read(message);
    star->marks = std::move(marks);
    constexpr std::size_t kLevelMember = 8;
    // The level is picked by its position in the text and not by a key, so it depends on the order
    // in which the server writes the members.
    star->levelText = Json::memberTextAt(message.param, kLevelMember);
}

void Profile_World::setGalaxyStates(const MineGalaxyStateBackMessage& message) {
    for (const WireGalaxyState& entry : message.galaxyList) {
        if (const auto record = galaxy(entry.galaxyId)) record->state = entry.state;
    }
}

void Profile_World::setDetectMsg(const GetDetectMsgBackMessage& message) {
    // Setting `asked` along with the list stops askForDetectMsg from sending again. The scoutings
    // restart too, because the entries below are counted afresh.
    warnings_ = {.records = Records<DetectRecord>{}, .asked = true};
    scoutings_ = {};
    for (const WireDetectMsg& entry : message.msgList) {
        // A listed warning without a state counts as a scouting begun, whereas a pushed one
        // without a state leaves the scoutings alone.
        addWarning(readWarning(entry, DetectEvent::Begun));
    }
    l_bus->emit(g_siganl_Update_World_BattleInfo);
}

void Profile_World::updateDetectMsg(const UpdateDetectMsgBackMessage& message) {
    addWarning(readWarning(message, std::nullopt));
    l_bus->emit(g_siganl_Update_World_BattleInfo);
}

void Profile_World::addWarning(Shared<DetectRecord> warning) {
    // Noted before the pointer is moved away, and before trimming, so a scouting still counts
    // after its warning has left the list.
    scoutings_.note(*warning);
    warnings_.append(std::move(warning));
    auto& kept = *warnings_.records;
    if (kept.size() > kKeptWarnings) {
        // Drops from the front, where the oldest are: with four held and three to keep, the first
        // goes.
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kKeptWarnings));
    }
}

void Profile_World::setBattleInfoList(const GetBattleInfoBackMessage& message) {
    attacks_.assign(message.infoList);
    l_bus->emit(g_siganl_Update_World_BattleInfo);
}

}  // namespace qf
