#pragma once

#include "script/network/MessageType.h"

// The friend, enemy and block lists.
namespace qf {

/// Answered by GC_GETFRIENDLIST.
struct GetFriendListMessage {
    int friType{};
    WIRE_FIELDS(friType)
};
inline constexpr Request<GetFriendListMessage> CG_GETFRIENDLIST{12051};

/// Answered by the generic result.
struct AddFriendMessage {
    int friType{};
    std::string tarRoleName;
    WIRE_FIELDS(friType, tarRoleName)
};
inline constexpr Request<AddFriendMessage> CG_ADDFRIEND{12053};

/// Answered by the generic result.
struct DelFriendMessage {
    int friType{};
    Long tarRoleId{};
    WIRE_FIELDS(friType, tarRoleId)
};
inline constexpr Request<DelFriendMessage> CG_DELFRIEND{12054};

/// Answered by GC_GETAPPLYNUM.
inline constexpr Request<> CG_GETAPPLYNUM{12055};

/// Answered by the generic result.
struct PassFriendApplyMessage {
    Long tarRoleId{};
    WIRE_FIELDS(tarRoleId)
};
inline constexpr Request<PassFriendApplyMessage> CG_PASSFRIENDAPPLY{12057};

/// Answered by the generic result.
struct RefuseFriendApplyMessage {
    Long tarRoleId{};
    WIRE_FIELDS(tarRoleId)
};
inline constexpr Request<RefuseFriendApplyMessage> CG_REFUSEFRIENDAPPLY{12058};

}  // namespace qf
