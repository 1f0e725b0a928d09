#include "script/stores/Profile_Buff.h"

#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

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
    if (const auto buff = findRunning(message.buffId)) {
        *buff = message;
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
