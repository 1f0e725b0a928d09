/*
 * Reads and changes the lists by kind: friType picks the list when getting, adding and deleting,
 * while applications are counted, passed and refused without it. Changes are answered by the
 * generic result, not by the list type that CG_GETFRIENDLIST names.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Friend.h"

// The friend, enemy and block lists.
namespace qf {

struct GetFriendListMessage {
    int friType{};
    WIRE_FIELDS(friType)
    [[nodiscard]] auto about() const { return friType; }
};
inline constexpr Request<GetFriendListMessage, GC_GETFRIENDLIST> CG_GETFRIENDLIST{12051_bus};

// The other player goes by name here, but by role id in DelFriendMessage, so a caller that knows
// just the name can add but not delete.
struct AddFriendMessage {
    int friType{};
    std::string tarRoleName;
    WIRE_FIELDS(friType, tarRoleName)
};
inline constexpr Request<AddFriendMessage, GC_COMMON_RESULT_MSG> CG_ADDFRIEND{12053_bus};

struct DelFriendMessage {
    int friType{};
    Long tarRoleId{};
    WIRE_FIELDS(friType, tarRoleId)
};
inline constexpr Request<DelFriendMessage, GC_COMMON_RESULT_MSG> CG_DELFRIEND{12054_bus};

inline constexpr Request<NoData, GC_GETAPPLYNUM> CG_GETAPPLYNUM{12055_bus};

struct PassFriendApplyMessage {
    Long tarRoleId{};
    WIRE_FIELDS(tarRoleId)
};
inline constexpr Request<PassFriendApplyMessage, GC_COMMON_RESULT_MSG> CG_PASSFRIENDAPPLY{12057_bus};

struct RefuseFriendApplyMessage {
    Long tarRoleId{};
    WIRE_FIELDS(tarRoleId)
};
inline constexpr Request<RefuseFriendApplyMessage, GC_COMMON_RESULT_MSG> CG_REFUSEFRIENDAPPLY{12058_bus};

}  // namespace qf
