#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Scheduler.h"
#include "script/base/util/Number.h"
#include "script/network/server2client/Activity.h"
#include "script/network/server2client/League.h"
#include "script/network/server2client/Role.h"
#include "script/stores/Store.h"

namespace qf {

/// The seconds from one moment on the server's clock to another.
[[nodiscard]] constexpr double secondsBetween(Long start, Long end) {
    return (static_cast<double>(end) - static_cast<double>(start)) / kMillisPerSecond;
}

/// All zero and empty until the role information has arrived.
struct RoleRecord {
    std::string roleName;
    Long roleId = 0;
    Long userId = 0;
    int level = 0;
    Long exp = 0;
    Long energy = 0;
    Long createTime = 0;
    Long stone = 0;  ///< Diamonds.
    Long gold = 0;   ///< Always the same as `stone`.
    std::string img;
    int vipLevel = 0;  ///< The level in force: 0 once VIP has run out.
    int freeChatNum = 0;
    Long fightPower = 0;
    int contributeTimes = 0;
};

/// What the last account-server login was made with. It is set before the stores are cleared for that login,
/// so clearing leaves it alone.
struct RoleAccount {
    std::optional<std::string> userName;
    std::optional<std::string> password;
    std::optional<std::string> logintype;
    std::string login360Id;
    std::string login360Name;
    std::string login360Avatar;
};

enum class ActType {
    LOTTERY = 1,
    TOTAL_RECHARGE = 2,
    CHARGE = 3,
    POWER_RANK = 4,
    BATTLE_RANK = 5,
    PLUNDER = 6,
    LUCKY_CAT = 7,
};

/// The role, the server's clock and the activity switches. After a login it asks for what fills all stores.
class Profile_Role final : public Store {
public:
    Profile_Role();
    void clear() override;

    [[nodiscard]] bool hasRoleData() const { return hasRoleData_; }
    [[nodiscard]] const RoleRecord& getRoleData() const { return role_; }
    [[nodiscard]] Long getRoleId() const { return role_.roleId; }
    [[nodiscard]] const std::string& getRoleName() const { return role_.roleName; }
    [[nodiscard]] int getRoleLv() const { return role_.level; }
    [[nodiscard]] Long getRoleExp() const { return role_.exp; }
    [[nodiscard]] Long getRoleFightPower() const { return role_.fightPower; }
    [[nodiscard]] const std::string& getRoleImg() const { return role_.img; }
    [[nodiscard]] Long getRoleEnergy() const { return role_.energy; }
    [[nodiscard]] Long getRoleStone() const { return role_.stone; }
    [[nodiscard]] int getRolevipLevel() const { return role_.vipLevel; }
    [[nodiscard]] Long getRoleCreateTime() const { return role_.createTime; }
    [[nodiscard]] int getContributeTimes() const { return role_.contributeTimes; }

    void updataRoleVipLevel(int level);

    /// The server's time in milliseconds, against which every countdown is drawn.
    [[nodiscard]] Long getCurTimestamp() const;

    /// Negative once `endTime` has passed.
    [[nodiscard]] double secondsUntil(Long endTime) const {
        return secondsBetween(getCurTimestamp(), endTime);
    }

    /// Keeps the clock running between the server's answers, from now on and for good.
    void scheduleGlobal();

    [[nodiscard]] const std::vector<WireActSwitch>& getActSwitch() const { return switchList_; }
    [[nodiscard]] bool isOpenAct(ActType actType) const;
    /// Whether the server has switched it off. An activity without a switch is neither open nor closed.
    [[nodiscard]] bool isClosedAct(ActType actType) const;

    /// Whether the player has that many diamonds. If not, offers the way to the recharge screen.
    bool checkGold(double gold);
    /// Asks whether to go to the recharge screen, with the question to ask. The screens set it.
    Callback<void(const std::string&)> offerRecharge;

    RoleAccount account;

private:
    void slot_Login_Back_Function();
    /// The day's count of donations to the alliance; says g_signal_Contribute_Times.
    void setContributeTimesByNumber(const UpdateLeagueContributeTimesMessage& message);
    void setServerTime(const ResServerTimeMessage& message);
    void setRoleData(const RoleInfoSendMessage& message);
    void setRoleLevel(const RoleInfoLvUpdateMessage& message);
    void setRoleStone(const RoleInfoStoneUpdateMessage& message);
    void setRoleExp(const RoleInfoExpUpdateMessage& message);
    void setRoleGold();
    void receiveChatCount(const UpdateRoleChatCountMessage& message);
    void setRoleImg(const RoleInfoImgUpdateMessage& message);
    void setRoleFightPower(const RoleFightPowerUpdateMessage& message);
    void setActSwitch(const GetActSwitchBackMessage& message);
    void setRoleStp(const RoleInfoEnergyUpdateMessage& message);

    RoleRecord role_;
    bool hasRoleData_ = false;
    double curTimestamp_ = 0;
    std::vector<WireActSwitch> switchList_;
    Timer clockTimer_;
};

/// The path of the portrait that a role's `img` names. Nothing for one that is empty or no plain file name,
/// since `img` is whatever the server sent.
[[nodiscard]] std::optional<std::string> rolePortraitPath(std::string_view img);

}  // namespace qf
