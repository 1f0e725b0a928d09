#pragma once

#include "script/network/MessageType.h"

// Login, the role, the server clock, tutorial progress, push switches and VIP.
namespace qf {

/// Answered by GC_LOGIN_MESSAGE.
struct LoginRevMessage {
    int loginType{};
    std::string userName;
    std::string psw;
    WIRE_FIELDS(loginType, userName, psw)
};
inline constexpr Request<LoginRevMessage> CG_LOGIN_MESSAGE{10202};

/// Answered by GC_CREATE_ROLE_SEND or the generic result.
struct CreateRoleRevMessage {
    std::string roleName;
    std::string img;
    std::string cityName;
    WIRE_FIELDS(roleName, img, cityName)
};
inline constexpr Request<CreateRoleRevMessage> CG_ROLE_CREATE_REV{10206};

/// Answered by the generic result.
struct ChangeNamesMessage {
    std::string roleName;
    std::string img;
    std::string cityName;
    WIRE_FIELDS(roleName, img, cityName)
};
inline constexpr Request<ChangeNamesMessage> CG_CHANGE_NAMES{10208};

struct GetRoleNameMessage {
    std::string roleName;
    WIRE_FIELDS(roleName)
};
inline constexpr Request<GetRoleNameMessage> CG_GET_ROLE_NAME{10209};

/// Answered by GC_ROLEINFO_SEND.
inline constexpr Request<> CG_ROLEINFO_REV{10211};

inline constexpr Request<> CG_LOGOUT_MESSAGE{10213};

/// Answered by GC_RES_SERVER_TIME.
inline constexpr Request<> CG_GET_SERVER_TIME{10218};

/// Answered by GC_GET_ONE_ROLEINFO.
struct GetOneRoleInfoMessage {
    Long roleId{};
    WIRE_FIELDS(roleId)
};
inline constexpr Request<GetOneRoleInfoMessage> CG_GET_ONE_ROLEINFO{10222};

/// Answered by GC_ROLE_CONTINUELOGIN.
inline constexpr Request<> CG_ZERO_CLOCK_HANDLE{10224};

/// Answered by GC_GET_GUIDES.
inline constexpr Request<> CG_GET_GUIDES{10227};

struct SaveGuidesMessage {
    std::string guideInfo;
    WIRE_FIELDS(guideInfo)
};
inline constexpr Request<SaveGuidesMessage> CG_SAVE_GUIDES{10229};

/// Answered by GC_GETALL_MESSAGEPUSHSWITCH.
inline constexpr Request<> CG_GETALL_MESSAGEPUSHSWITCH{10233};

/// Answered by the generic result.
struct OpenOrColseMessagePushSwitchMessage {
    int messagePushType{};
    int operateType{};
    WIRE_FIELDS(messagePushType, operateType)
};
inline constexpr Request<OpenOrColseMessagePushSwitchMessage> CG_OPENORCOLSE_MESSAGEPUSHSWITCH{10235};

/// Answered by GC_BEATHEART_SEND.
struct BeatHeartRevMessage {
    int pnum{};
    std::string pstring;
    WIRE_FIELDS(pnum, pstring)
};
inline constexpr Request<BeatHeartRevMessage> CG_BEATHEART_REV{10301};

/// Answered by GC_GET_VIP_INFO.
inline constexpr Request<> CG_GET_VIP_INFO{12301};

}  // namespace qf
