/*
 * Lists, searches, reads, keeps, deletes and sends mail. Listing and searching share one reply
 * type, single mails are addressed by a Long mailId, and deletion takes several ids at once as
 * text. The two new-mail requests send nothing.
 */
#pragma once

#include "script/network/MessageType.h"
#include "script/network/server2client/Common.h"
#include "script/network/server2client/Mail.h"

// The mailbox.
namespace qf {

struct GetMailListMessage {
    /// A page holds this many mails; `pageNo` counts from 1.
    static constexpr int kMailsPerPage = 10;

    int mailPageIndex{};
    // Starts at 0, which is no page, so set it before sending. With 25 mails, pages 1 and 2 hold
    // ten each and page 3 holds five.
    int pageNo{};
    WIRE_FIELDS(mailPageIndex, pageNo)
};
inline constexpr Request<GetMailListMessage, GC_GETMAILLIST> CG_GETMAILLIST{11101_bus};

// Has no page number, though its reply type is the one used for paged lists.
struct SearchMailMessage {
    std::string name;
    int mailPageIndex{};
    WIRE_FIELDS(name, mailPageIndex)
};
inline constexpr Request<SearchMailMessage, GC_GETMAILLIST> CG_SEARCHMAIL{11103_bus};

struct ReadMailMessage {
    Long mailId{};
    int mailType{};
    WIRE_FIELDS(mailId, mailType)
};
inline constexpr Request<ReadMailMessage> CG_READMAIL{11104_bus};

struct SaveMailMessage {
    Long mailId{};
    WIRE_FIELDS(mailId)
};
inline constexpr Request<SaveMailMessage, GC_COMMON_RESULT_MSG> CG_SAVEMAIL{11105_bus};

/// `mailIds` holds decimal ids separated by ";".
struct DelMailMessage {
    // Mails 4, 9 and 12 become "4;9;12"; a single mail needs no separator.
    std::string mailIds;
    WIRE_FIELDS(mailIds)
};
inline constexpr Request<DelMailMessage, GC_COMMON_RESULT_MSG> CG_DELMAIL{11106_bus};

struct SearchMailTargetMessage {
    std::string name;
    WIRE_FIELDS(name)
};
inline constexpr Request<SearchMailTargetMessage, GC_SEARCHMAILTARGET, Succeeds{1}> CG_SEARCHMAILTARGET{
    11108_bus};

struct SendMailMessage {
    int mType{};
    // The recipient goes by role id; a name belongs in SearchMailTargetMessage.
    Long targetRoleId{};
    std::string title;
    std::string content;
    WIRE_FIELDS(mType, targetRoleId, title, content)
};
inline constexpr Request<SendMailMessage, GC_COMMON_RESULT_MSG> CG_SENDMAIL{11110_bus};

inline constexpr Request<NoData, GC_NEWMAILTIPS> CG_NEWMAILTIPS{11111_bus};

inline constexpr Request<NoData, GC_NEWMAILNUMS> CG_NEWMAILNUMS{11113_bus};

}  // namespace qf
