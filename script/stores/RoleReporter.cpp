/*
 * Passes the role's details to the SDK of the channel that the package names, and the phone's push
 * id to the bound callback. A role report does both, push first, and on iOS tells analytics the
 * user id in between. The push half repeats itself on a timer until one try counts as done, while
 * a channel report goes out once for each call. Field values are read from the stores and
 * preferences at the moment of sending.
 */
#include "script/stores/RoleReporter.h"

#include "platform/core/Scheduler.h"
#include "platform/device/Device.h"
#include "platform/device/NativeBridge.h"
#include "platform/storage/Preferences.h"
#include "script/base/sdk/ProviderIOS.h"
#include "script/base/sdk/SdkManager.h"
#include "script/base/util/StringUtil.h"
#include "script/stores/Profile.h"
#include "script/stores/Profile_Building.h"
#include "script/stores/Profile_Role.h"

namespace qf {
namespace {

constexpr char kAndroidActivity[] = "AppActivity";
constexpr double kPushRetrySeconds = 5;

constexpr char kUcMethod[] = "ucSdkSubmitExtendData";

std::string serverId() {
    return l_preferences->getString("serverId");
}

std::string serverName() {
    return l_preferences->getString("serverName");
}

/// Empty until the buildings have arrived, for which it then asks.
std::string mainBuildingLevel() {
    const Profile_Building& buildings = *l_profile->building;
    buildings.askForBuildingList();
    if (!buildings.hasBuildingList()) return {};
    return StringUtil::format(buildings.getBuildingMaxLeve(toInt(BuildingType::CommandCenter)));
}

// The level comes in as text because the callers have it from different sources: a role report
// reads it from the building store, a level-up report is handed the new level.
SdkValues ucFields(const std::string& level) {
    const RoleRecord& role = l_profile->role->getRoleData();
    // The creation time goes out as text too, counted in seconds from moment 0.
    return {{"roleId", StringUtil::format(role.roleId)},
            {"roleName", role.roleName},
            {"roleLevel", level},
            {"zoneId", serverId()},
            {"zoneName", serverName()},
            {"roleCTime", StringUtil::format(secondsBetween(0, role.createTime))}};
}

void submit(std::string_view method, SdkValues fields) {
    l_sdk->callStaticMethod(method, {.values = std::move(fields)});
}

// The channels want much the same facts under their own method and key names: the server id is
// "zoneId", "service" or "serviceAreaId". On any other channel nothing is sent.
void reportToChannel() {
    const std::string& channelId = l_packageDefine->g_channelid;
    const RoleRecord& role = l_profile->role->getRoleData();
    if (channelId == Channel::kUc) {
        submit(kUcMethod, ucFields(mainBuildingLevel()));
    } else if (channelId == Channel::kOppo) {
        submit("oppoSendUserInfo",
               {{"roleName", role.roleName}, {"service", serverId()}, {"grade", mainBuildingLevel()}});
    } else if (channelId == Channel::kVivo) {
        submit("vivoSendUserInfo", {{"roleId", StringUtil::format(role.roleId)},
                                    {"roleName", role.roleName},
                                    {"roleLevel", mainBuildingLevel()},
                                    {"serviceAreaId", serverId()},
                                    {"serviceAreaName", serverName()}});
    }
}

}  // namespace

void RoleReporter::reportRole() {
    bindPush();
    if (l_device->platform() == Platform::Ios) {
        l_bridge->callIos({.className = kIosBridgeClass,
                           .method = "tdLogin",
                           .arguments = {{"userID", l_preferences->getString("gcUserId")}}});
    }
    reportToChannel();
}

// Uses the level it is given instead of asking the building store, so the report doesn't depend on
// whether that store has taken in the rise yet.
void RoleReporter::reportLevelUp(int level) {
    if (l_packageDefine->g_channelid == Channel::kUc) submit(kUcMethod, ucFields(StringUtil::format(level)));
}

void RoleReporter::bindPush() {
    const Platform platform = l_device->platform();
    // Each try runs only on its own platform. On a platform that is neither, both halves are
    // false, so no timer is set.
    const bool mustRetry = (platform == Platform::Android && !tryBindAndroidPush()) ||
                           (platform == Platform::Ios && !tryBindIosPush());
    if (mustRetry) l_scheduler->after(kPushRetrySeconds, {this, &RoleReporter::bindPush});
}

// True means that no further try is needed, not that an id was passed on: a development version
// ends the retries without calling the bridge.
bool RoleReporter::tryBindAndroidPush() const {
    if (l_preferences->getString(kResVersionKey) == kDevelopmentVersion) return true;
    const BridgeResult answer =
        l_bridge->callAndroid({.className = kAndroidActivity, .method = "getGeTuiClientid"});
    if (answer.error) return false;
    bindPushClientID(answer.text, "");
    return true;
}

bool RoleReporter::tryBindIosPush() const {
    const BridgeResult answer = l_bridge->callIos({.className = kIosBridgeClass, .method = "getGTClientID"});
    const auto parts = StringUtil::split(answer.text, '#');
    // Both halves must be there before either is passed on. "abc#def" gives the client id "abc"
    // and the token "def", while "abc" or "abc#" counts as not ready and leads to another try five
    // seconds later.
    if (answer.error || parts.size() < 2 || parts[0].empty() || parts[1].empty()) return false;
    bindPushClientID(parts[0], parts[1]);
    return true;
}

}  // namespace qf
