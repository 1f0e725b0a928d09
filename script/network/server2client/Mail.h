/*
 * Declares the mailbox messages as plain structs, each tied by a Reply constant to the number it
 * arrives under. A mail list comes one page at a time, with the page number and the totals beside
 * the WireMail entries.
 */
#pragma once

#include "script/network/MessageType.h"

// The mailbox.
namespace qf {

struct WireMail {
    Long mailId{};
    Long sendId{};
    std::string sendName;
    int mailType{};
    int mailBeanId{};
    int isRead{};
    std::string title;
    std::string context;
    Long createTime{};
    WIRE_FIELDS(mailId, sendId, sendName, mailType, mailBeanId, isRead, title, context, createTime)
};

struct GetMailListBackMessage {
    int pageNo{};
    int totalPageNo{};
    // A separate number from the size of `mailList`, which holds the entries of this answer.
    int totalMailNum{};
    std::vector<WireMail> mailList;
    WIRE_FIELDS(pageNo, totalPageNo, totalMailNum, mailList)
};
inline constexpr Reply<GetMailListBackMessage> GC_GETMAILLIST{11102_bus};

struct SearchMailTargetBackMessage {
    /// `result`: whether a role goes by the name.
    static constexpr int kFound = 1;
    // Both constants are static, so they are not part of a message and stay out of WIRE_FIELDS.
    static constexpr int kNotFound = 0;

    int result{};
    Long targetRoleId{};
    WIRE_FIELDS(result, targetRoleId)
};
inline constexpr Reply<SearchMailTargetBackMessage> GC_SEARCHMAILTARGET{11109_bus};

struct NewMailTipsBackMessage {
    int tip{};
    int newMailNum{};
    WIRE_FIELDS(tip, newMailNum)
};
inline constexpr Reply<NewMailTipsBackMessage> GC_NEWMAILTIPS{11112_bus};

struct WireMailNum {
    int mPageIndex{};
    int mNum{};
    WIRE_FIELDS(mPageIndex, mNum)
};

struct NewMailNumsBackMessage {
    std::vector<WireMailNum> mailNumList;
    WIRE_FIELDS(mailNumList)
};
inline constexpr Reply<NewMailNumsBackMessage> GC_NEWMAILNUMS{11114_bus};

}  // namespace qf
