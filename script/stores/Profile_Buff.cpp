/*
 * Holds the city's buffs as shared records and tells which of them still run. The server's full
 * list fills the store and single updates then change it; until that list has come, updates are
 * ignored and lookups find nothing. The end time is checked on each lookup against the role's
 * clock, so no step has to remove a buff when it ends.
 */
#include "script/stores/Profile_Buff.h"

#include <algorithm>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

// The end itself no longer counts: with an end time of 500, a buff runs at 499 but not at 500.
bool isRunning(const BuffRecord& buff) {
    return buff.buffEndTime > l_profile->role->getCurTimestamp();
}

}  // namespace

Profile_Buff::Profile_Buff() {
    listen(GC_GETBUFFLIST, &Profile_Buff::setBuffList);
    listen(GC_UPDATEBUFF, &Profile_Buff::updateBuff);
}

Records<BuffRecord> Profile_Buff::getBuffList() const {
    if (!buffs_) return {};
    return {buffs_->begin(), buffs_->end()};
}

double Profile_Buff::getEffectValue(int buffId) const {
    const auto buff = findRunning(buffId);
    return buff ? buff->buffValue : 0;
}

void Profile_Buff::setBuffList(const GetBuffListBackMessage& message) {
    buffs_.emplace();
    for (const WireBuff& buff : message.buffList) {
        buffs_->push_back(std::make_shared<BuffRecord>(buff));
    }
}

void Profile_Buff::updateBuff(const UpdateBuffMessage& message) {
    if (!buffs_ || !isRunning(message)) return;
    const auto& effects = l_cfg2profile->effect_Effect;
    if (!effects.getKeyList().empty() && !effects.hasRow(message.buffId)) {
        return dropped_.drop("buff {}, of an effect that the effect sheet does not list", message.buffId);
    }
    // One of each effect: the running one, or else the one that ran last, which the new one takes the place
    // of.
    const auto ofEffect = std::ranges::find(*buffs_, message.buffId, &BuffRecord::buffId);
    // The running buff is sought apart from ofEffect because a full list is stored as sent, and
    // the first entry of an effect may be an expired one. Writing into the running record shows
    // the new value to whoever holds it, while holders of an expired record keep the old one.
    if (const auto buff = findRunning(message.buffId)) {
        *buff = message;
    } else if (ofEffect != buffs_->end()) {
        *ofEffect = std::make_shared<BuffRecord>(message);
    } else {
        buffs_->push_back(std::make_shared<BuffRecord>(message));
    }
}

std::shared_ptr<BuffRecord> Profile_Buff::findRunning(int buffId) const {
    if (!buffs_) return nullptr;
    const auto found = std::ranges::find_if(
        *buffs_, [buffId](const auto& buff) { return buff->buffId == buffId && isRunning(*buff); });
    return found == buffs_->end() ? nullptr : *found;
}

}  // namespace qf
