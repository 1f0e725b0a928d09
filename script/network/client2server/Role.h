/*
 * Handles the sender's session and account: logging in, creating or renaming the role, reading it
 * back, keeping the clock and the heartbeat, and storing settings. Most reads send NoData, since
 * they concern the sender, while looking up another player takes a roleId. Check each constant for
 * its reply, as logout, the name lookup and saving guides name none.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Role.h"

// Login, the role, the server clock, tutorial progress, push switches and VIP.
namespace qf {

struct LoginRevMessage {
    int loginType{};
    std::string userName;
    std::string psw;
    WIRE_FIELDS(loginType, userName, psw)
};
inline constexpr Request<LoginRevMessage, GC_LOGIN_MESSAGE> CG_LOGIN_MESSAGE{10202_bus};

/// Answered by GC_CREATE_ROLE_SEND or the generic result.
struct CreateRoleRevMessage {
    std::string roleName;
    std::string img;
    std::string cityName;
    WIRE_FIELDS(roleName, img, cityName)
};
inline constexpr Request<CreateRoleRevMessage, GC_CREATE_ROLE_SEND, GC_COMMON_RESULT_MSG> CG_ROLE_CREATE_REV{
    10206_bus};

struct ChangeNamesMessage {
    /// The item that a rename uses up, one of it.
    static constexpr int kRenameItem = 300012;

    // The same three strings as in CreateRoleRevMessage. None can be marked as unchanged, so one
    // that is left out goes as an empty string; fill in the current value to keep it.
    std::string roleName;
    std::string img;
    std::string cityName;
    WIRE_FIELDS(roleName, img, cityName)
};
inline constexpr Request<ChangeNamesMessage, GC_COMMON_RESULT_MSG> CG_CHANGE_NAMES{10208_bus};

struct GetRoleNameMessage {
    std::string roleName;
    WIRE_FIELDS(roleName)
};
inline constexpr Request<GetRoleNameMessage> CG_GET_ROLE_NAME{10209_bus};

inline constexpr Request<NoData, GC_ROLEINFO_SEND> CG_ROLEINFO_REV{10211_bus};

// Names neither a message nor a reply, so there is no typed answer to wait for after logging out.
inline constexpr Request<> CG_LOGOUT_MESSAGE{10213_bus};

inline constexpr Request<NoData, GC_RES_SERVER_TIME> CG_GET_SERVER_TIME{10218_bus};

struct GetOneRoleInfoMessage {
    // Also returned by about(), which keeps lookups of role 3 and role 4 apart.
    Long roleId{};
    WIRE_FIELDS(roleId)
    [[nodiscard]] auto about() const { return roleId; }
};
inline constexpr Request<GetOneRoleInfoMessage, GC_GET_ONE_ROLEINFO> CG_GET_ONE_ROLEINFO{10222_bus};

inline constexpr Request<NoData, GC_ROLE_CONTINUELOGIN> CG_ZERO_CLOCK_HANDLE{10224_bus};

inline constexpr Request<NoData, GC_GET_GUIDES> CG_GET_GUIDES{10227_bus};

// Progress goes as one string and not step by step. No reply is named, so this constant gives no
// typed sign that the save worked; CG_GET_GUIDES is the request that reads progress.
struct SaveGuidesMessage {
    std::string guideInfo;
    WIRE_FIELDS(guideInfo)
};
inline constexpr Request<SaveGuidesMessage> CG_SAVE_GUIDES{10229_bus};

inline constexpr Request<NoData, GC_GETALL_MESSAGEPUSHSWITCH> CG_GETALL_MESSAGEPUSHSWITCH{10233_bus};

// Changes one switch at a time, while CG_GETALL_MESSAGEPUSHSWITCH asks for them without naming a
// type.
struct OpenOrColseMessagePushSwitchMessage {
    int messagePushType{};
    int operateType{};
    WIRE_FIELDS(messagePushType, operateType)
};
inline constexpr Request<OpenOrColseMessagePushSwitchMessage, GC_COMMON_RESULT_MSG>
    CG_OPENORCOLSE_MESSAGEPUSHSWITCH{10235_bus};

struct BeatHeartRevMessage {
    int pnum{};
    std::string pstring;
    WIRE_FIELDS(pnum, pstring)
};
inline constexpr Request<BeatHeartRevMessage, GC_BEATHEART_SEND> CG_BEATHEART_REV{10301_bus};

inline constexpr Request<NoData, GC_GET_VIP_INFO> CG_GET_VIP_INFO{12301_bus};

}  // namespace qf
