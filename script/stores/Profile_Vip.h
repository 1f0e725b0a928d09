#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Shared.h"
#include "script/network/server2client/Role.h"
#include "script/stores/Store.h"

namespace qf {

inline constexpr int kMaxVipLevel = 10;

struct VipRecord {
    int vipLv = 0;
    int vipScore = 0;
    Long vipEndTime = 0;
    /// A build or research job with no more than this many milliseconds left may be finished free.
    double vip_expedTime = 0;
    /// The points that the next level needs; 0 at the highest.
    int nextvipScore = 0;
};

/// The player's VIP state, and the privileges of every level.
class Profile_Vip final : public Store {
public:
    Profile_Vip();
    void clear() override;

    /// Null until it has arrived.
    [[nodiscard]] Shared<VipRecord> getVipInfo() const { return vipInfo_; }

    /// The level reached, whether or not it has run out. The role store has the level in force.
    [[nodiscard]] int getVipLv() const { return vipInfo_ ? vipInfo_->vipLv : 0; }

    /// The level while it is in force; 0 before the state has arrived and once it has run out.
    [[nodiscard]] int levelInForce() const;

    /// The nine privilege descriptions of a level from 1 up; none until the VIP state has arrived.
    [[nodiscard]] std::vector<std::string> getVipParams(int vipLevel) const;

private:
    void setVipInfo(const GetVipInfoBackMessage& message);

    Shared<VipRecord> vipInfo_;
    std::array<std::vector<std::string>, kMaxVipLevel> privileges_;
};

}  // namespace qf
