/*
 * Turns each VIP message into a new record, joined with sheet values for that level and the next,
 * and rereads the privilege texts of all levels. The role store is given the level in force before
 * the queue signal goes out, since the queue rows depend on it. Before the first message, and
 * after clearing, the level is 0 and the texts are empty.
 */
#include "script/stores/Profile_Vip.h"

#include <fmt/format.h>

#include "script/sheets/Cfg2Profile.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Role.h"
#include "script/stores/signal/Signal_Queue.h"

namespace qf {
namespace {

constexpr int kPrivilegesShown = 9;

std::vector<std::string> readPrivileges(int vipLevel) {
    std::vector<std::string> descriptions;
    for (int column = 1; column <= kPrivilegesShown; ++column) {
        descriptions.emplace_back(
            l_cfg2profile->vIP_vip_privilege.textAt(vipLevel, fmt::format("vip_effect_desc{}", column)));
    }
    return descriptions;
}

}  // namespace

Profile_Vip::Profile_Vip() {
    listen(GC_GET_VIP_INFO, &Profile_Vip::setVipInfo);
}

void Profile_Vip::clear() {
    vipInfo_.reset();
    privileges_ = {};
}

std::vector<std::string> Profile_Vip::getVipParams(int vipLevel) const {
    // Level 1 sits at index 0 and level 10 at index 9, so 0 or 11 must stop here.
    if (vipLevel < 1 || vipLevel > kMaxVipLevel) return {};
    return privileges_[static_cast<std::size_t>(vipLevel - 1)];
}

int Profile_Vip::levelInForce() const {
    // Compared with the clock on each call, so the level falls to 0 at the end time without a new
    // message.
    return vipInfo_ && l_profile->role->getCurTimestamp() < vipInfo_->vipEndTime ? vipInfo_->vipLv : 0;
}

void Profile_Vip::setVipInfo(const GetVipInfoBackMessage& message) {
    const auto& sheet = l_cfg2profile->vIP_vip_privilege;
    vipInfo_ = std::make_shared<VipRecord>(VipRecord{
        .vipLv = message.vipLv,
        .vipScore = message.vipScore,
        .vipEndTime = message.vipEndTime,
        .vip_expedTime = sheet.getVipEffectValue2(message.vipLv) * kMillisPerSecond,
        .nextvipScore = message.vipLv < kMaxVipLevel ? sheet.getVipPoint<int>(message.vipLv + 1) : 0});
    for (int level = 1; auto& descriptions : privileges_) {
        descriptions = readPrivileges(level++);
    }

    const bool inForce = message.vipEndTime > l_profile->role->getCurTimestamp();
    l_profile->role->updataRoleVipLevel(inForce ? message.vipLv : 0);
    // The queue rows offer a free finish by the VIP level.
    l_bus->emit(g_signal_QUEUE_LIST);
}

}  // namespace qf
