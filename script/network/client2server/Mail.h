#pragma once

#include "script/network/MessageType.h"

// The mailbox.
namespace qf {

/// Answered by GC_GETMAILLIST.
struct GetMailListMessage {
    int mailPageIndex{};
    int pageNo{};
    WIRE_FIELDS(mailPageIndex, pageNo)
};
inline constexpr Request<GetMailListMessage> CG_GETMAILLIST{11101};

/// Answered by GC_GETMAILLIST.
struct SearchMailMessage {
    std::string name;
    int mailPageIndex{};
    WIRE_FIELDS(name, mailPageIndex)
};
inline constexpr Request<SearchMailMessage> CG_SEARCHMAIL{11103};

struct ReadMailMessage {
    Long mailId{};
    int mailType{};
    WIRE_FIELDS(mailId, mailType)
};
inline constexpr Request<ReadMailMessage> CG_READMAIL{11104};

/// Answered by the generic result.
struct SaveMailMessage {
    Long mailId{};
    WIRE_FIELDS(mailId)
};
inline constexpr Request<SaveMailMessage> CG_SAVEMAIL{11105};

/// Answered by the generic result.
/// `mailIds` holds decimal ids separated by ";".
struct DelMailMessage {
    std::string mailIds;
    WIRE_FIELDS(mailIds)
};
inline constexpr Request<DelMailMessage> CG_DELMAIL{11106};

/// Answered by GC_SEARCHMAILTARGET.
struct SearchMailTargetMessage {
    std::string name;
    WIRE_FIELDS(name)
};
inline constexpr Request<SearchMailTargetMessage> CG_SEARCHMAILTARGET{11108};

/// Answered by the generic result.
struct SendMailMessage {
    int mType{};
    Long targetRoleId{};
    std::string title;
    std::string content;
    WIRE_FIELDS(mType, targetRoleId, title, content)
};
inline constexpr Request<SendMailMessage> CG_SENDMAIL{11110};

/// Answered by GC_NEWMAILTIPS.
inline constexpr Request<> CG_NEWMAILTIPS{11111};

/// Answered by GC_NEWMAILNUMS.
inline constexpr Request<> CG_NEWMAILNUMS{11113};

}  // namespace qf
