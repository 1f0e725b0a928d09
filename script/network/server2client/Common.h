#pragma once

#include "script/network/MessageType.h"

// The generic answers, which serve every family.
namespace qf {

/// The outcome of a request that has no reply of its own.
struct CommonResultMsgMessage {
    int msgId{};
    std::string result;
    WIRE_FIELDS(msgId, result)

    template <class Message, auto Answer>
    [[nodiscard]] constexpr bool answers(Request<Message, Answer> request) const {
        return msgId == request.id;
    }

    /// True for the code with which nearly every request succeeds.
    [[nodiscard]] bool succeeded() const { return result == "1"; }

    /// Whether the code is that of `code`, an enumerator of the request's results.
    template <class Code>
    [[nodiscard]] bool is(Code code) const {
        return result == std::to_string(static_cast<long long>(code));
    }
};
inline constexpr Reply<CommonResultMsgMessage> GC_COMMON_RESULT_MSG{10303};

struct CommonTipsMsgMessage {
    int tipType{};
    std::string key;
    std::string param;
    WIRE_FIELDS(tipType, key, param)
};
inline constexpr Reply<CommonTipsMsgMessage> GC_COMMON_TIPS_MSG{10304};

}  // namespace qf
