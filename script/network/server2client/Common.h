#pragma once

#include "script/network/MessageType.h"

// The generic answers, which serve every family.
namespace qf {

/// The outcome of a request that has no reply of its own.
struct CommonResultMsgMessage {
    int msgId{};
    std::string result;
    WIRE_FIELDS(msgId, result)

    template <class Message, auto... Answers>
    [[nodiscard]] constexpr bool answers(Request<Message, Answers...> request) const {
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
inline constexpr Reply<CommonResultMsgMessage> GC_COMMON_RESULT_MSG{10303_bus};

/// Why a request that a screen waits for was not done: the code of the generic result that names it, or the
/// link, lost before any answer came.
struct Refusal {
    int msgId{};
    /// Empty when the link was lost.
    std::string result;
    /// No answer will come: the link was lost, or the request never left because it fits no frame. Either
    /// way the player has been told, by the reconnect dialog or a toast.
    bool lost = false;

    [[nodiscard]] bool linkLost() const { return lost; }

    template <class Message, auto... Answers>
    [[nodiscard]] constexpr bool answers(Request<Message, Answers...> request) const {
        return msgId == request.id;
    }

    /// Whether the code is that of `code`, an enumerator of the request's results.
    template <class Code>
    [[nodiscard]] bool is(Code code) const {
        return !lost && result == std::to_string(static_cast<long long>(code));
    }
};

struct CommonTipsMsgMessage {
    int tipType{};
    std::string key;
    std::string param;
    WIRE_FIELDS(tipType, key, param)
};
inline constexpr Reply<CommonTipsMsgMessage> GC_COMMON_TIPS_MSG{10304_bus};

}  // namespace qf
