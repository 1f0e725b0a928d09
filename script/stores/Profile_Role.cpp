/*
 * Holds the role, the activity switches and a running copy of the server's clock, all filled by
 * the server's messages. Handlers store what a message brings before they emit, so listeners read
 * the new values; some changes, such as experience, free chat lines and switches, are stored
 * without a signal. The clock starts from a server time, moves on by a local timer and is set
 * right by later answers. A login reply sets off the burst of first requests, unless a role still
 * has to be created.
 */
#include "script/stores/Profile_Role.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "script/base/language/Lang.h"
#include "script/base/util/Number.h"
#include "script/base/util/StringUtil.h"
#include "script/network/MsgSendAndRevFunc.h"
#include "script/network/client2server/Role.h"
#include "script/stores/Amount.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Login.h"
#include "script/stores/RoleReporter.h"
#include "script/stores/StartBurst.h"
#include "script/stores/signal/Signal_Login.h"
#include "script/stores/signal/Signal_Main.h"

namespace qf {
namespace {

constexpr double kClockTickSeconds = 0.5;
constexpr double kTimeRefreshSeconds = 60;
// Any other value of onoff counts as off.
constexpr int kSwitchOn = 1;

}  // namespace

Profile_Role::Profile_Role() {
    listen(g_signal_Receive_Login_Back, &Profile_Role::slot_Login_Back_Function);
    listen(GC_RES_SERVER_TIME, &Profile_Role::setServerTime);
    listen(GC_ROLEINFO_SEND, &Profile_Role::setRoleData);
    listen(GC_UPDATE_ROLEINFO_LV, &Profile_Role::setRoleLevel);
    listen(GC_UPDATE_ROLEINFO_STONE, &Profile_Role::setRoleStone);
    listen(GC_UPDATE_ROLEINFO_EXP, &Profile_Role::setRoleExp);
    listen(GC_UPDATE_ROLEINFO_GOLD, &Profile_Role::setRoleGold);
    listen(GC_UPDATE_ROLEI_CHATCOUNT, &Profile_Role::receiveChatCount);
    listen(GC_UPDATE_ROLEINFO_IMG, &Profile_Role::setRoleImg);
    listen(GC_UPDATE_ROLEINFO_FIGHTPOWER, &Profile_Role::setRoleFightPower);
    listen(GC_GET_ACT_SWITCH, &Profile_Role::setActSwitch);
    listen(GC_UPDATE_ENERGY, &Profile_Role::setRoleStp);
    listen(GC_UPDALEAGUECONTRIBUTETIMES, &Profile_Role::setContributeTimesByNumber);
}

void Profile_Role::setContributeTimesByNumber(const UpdateLeagueContributeTimesMessage& message) {
    role_.contributeTimes = message.contributeTimes;
    l_bus->emit(g_signal_Contribute_Times);
}

void Profile_Role::clear() {
    role_ = {};
    hasRoleData_ = false;
    // A clock timer already started runs on, so the time counts up from 0 until the server's time
    // comes again.
    curTimestamp_ = 0;
    switchList_.clear();
}

void Profile_Role::updataRoleVipLevel(int level) {
    // The role information brings a VIP level too, and replaces this one when it next arrives.
    role_.vipLevel = level;
    l_bus->emit(g_signal_Update_Role_Data);
}

Long Profile_Role::getCurTimestamp() const {
    // Rounded, so that frame times which add up to a whole second count as one.
    return toAmount(floorToInt64(curTimestamp_ + 0.5));
}

void Profile_Role::scheduleGlobal() {
    // Only one timer may add to the clock: with two it would run at double speed.
    clockTimer_.cancel();
    // The time that really passed is added, not the nominal half second: a late tick of 0.7 s adds
    // 700 ms, so delays do not add up.
    clockTimer_ = l_scheduler->every(
        kClockTickSeconds, {this, [this](double elapsed) { curTimestamp_ += elapsed * kMillisPerSecond; }});
}

bool Profile_Role::isOpenAct(ActType actType) const {
    const auto entry = std::ranges::find(switchList_, toInt(actType), &WireActSwitch::actType);
    return entry != switchList_.end() && entry->onoff == kSwitchOn;
}

bool Profile_Role::isClosedAct(ActType actType) const {
    return std::ranges::any_of(switchList_, [actType](const WireActSwitch& entry) {
        return entry.actType == toInt(actType) && entry.onoff != kSwitchOn;
    });
}

bool Profile_Role::checkGold(double gold) {
    // Exactly enough passes: with 100 diamonds a price of 100 is met, and one of 101 brings up the
    // offer.
    if (static_cast<double>(role_.stone) >= gold) return true;
    offerRecharge(l_lang->getClientText("STONE_NOT_ENOUGH"));
    return false;
}

void Profile_Role::slot_Login_Back_Function() {
    if (l_profile->login->getLoginResult() != LoginEnum::STATE_CREATE) sendStartBurst();
}

void Profile_Role::setServerTime(const ResServerTimeMessage& message) {
    curTimestamp_ = static_cast<double>(message.curTimestamp);
    // Each answer sets off the next question a minute later, so the chain goes on only as long as
    // answers come.
    l_scheduler->after(kTimeRefreshSeconds, {this, [] { l_msgSender->sendMessage(CG_GET_SERVER_TIME); }});
}

void Profile_Role::setRoleData(const RoleInfoSendMessage& message) {
    role_ = {.roleName = message.roleName,
             .roleId = message.roleId,
             .userId = message.userId,
             .level = message.level,
             .exp = message.exp,
             .energy = message.energy,
             .createTime = message.createTime,
             .stone = message.stone,
             .gold = message.stone,
             .img = message.img,
             .vipLevel = message.vipLevel,
             .freeChatNum = message.freeChatNum,
             .fightPower = message.fightPower,
             .contributeTimes = message.contributeTimes};
    hasRoleData_ = true;
    curTimestamp_ = static_cast<double>(message.curTimestamp);
    // The record, the flag and the clock are all in place before this, since listeners may read
    // any of them.
    l_bus->emit(g_signal_Receive_Role_Data);

    // A role that has just been created gets no second login reply, so its information stands in for one.
    if (l_profile->login->getLoginResult() == LoginEnum::STATE_CREATE) {
        l_profile->login->setLoginResult(LoginEnum::STATE_LOGIN);
    }
    l_profile->reporter->reportRole();
}

void Profile_Role::setRoleLevel(const RoleInfoLvUpdateMessage& message) {
    // The old level is kept for the second signal: a rise from 4 to 5 goes out as oldLv 4 and
    // newLv 5.
    const int oldLevel = std::exchange(role_.level, message.lv);
    l_bus->emit(g_signal_Update_Role_Data);
    l_bus->emit(g_signal_Update_Role_Level, {.oldLv = oldLevel, .newLv = message.lv});
}

void Profile_Role::setRoleStone(const RoleInfoStoneUpdateMessage& message) {
    // Both fields change together, which keeps gold equal to stone.
    role_.gold = role_.stone = message.stone;
    l_bus->emit(g_signal_Update_Role_Data);
}

void Profile_Role::setRoleExp(const RoleInfoExpUpdateMessage& message) {
    role_.exp = message.exp;
}

void Profile_Role::setRoleGold() {
    // No amount is taken from this message, since gold follows stone alone; listeners are just
    // told to read the role again.
    l_bus->emit(g_signal_Update_Role_Data);
}

void Profile_Role::receiveChatCount(const UpdateRoleChatCountMessage& message) {
    // The free lines left are no unread lines: the chat badge counts those, and hears of them from the chat
    // store alone.
    role_.freeChatNum = message.freeChatNum;
}

void Profile_Role::setRoleImg(const RoleInfoImgUpdateMessage& message) {
    role_.img = message.img;
    l_bus->emit(g_signal_Update_Role_Img);
}

void Profile_Role::setRoleFightPower(const RoleFightPowerUpdateMessage& message) {
    role_.fightPower = message.fightPower;
    l_bus->emit(g_signal_Update_Role_Data);
}

void Profile_Role::setActSwitch(const GetActSwitchBackMessage& message) {
    // The new list replaces the old one whole, so a switch that it leaves out is gone.
    switchList_ = message.switchList;
}

void Profile_Role::setRoleStp(const RoleInfoEnergyUpdateMessage& message) {
    role_.energy = message.energy;
    l_bus->emit(g_signal_Update_Role_Data);
}

std::optional<std::string> rolePortraitPath(std::string_view img) {
    if (img.empty() || !StringUtil::isPlainFileName(img)) return std::nullopt;
    // An img of 12 gives image/role/touxiang_12.png.
    return fmt::format("image/role/touxiang_{}.png", img);
}

}  // namespace qf
