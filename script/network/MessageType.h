#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "script/network/Long.h"
#include "script/network/Signal.h"

/// Lists a record's members in wire order. This one list drives its writer, its reader, its log dump and its
/// entry in docs/protocol.md. A member is an `int`, a `Long`, a `std::int16_t`, a text or a vector of
/// records.
#define WIRE_FIELDS(...)                                     \
    static constexpr const char* kFieldNames = #__VA_ARGS__; \
    void visitFields(auto&& visit) {                         \
        visit(__VA_ARGS__);                                  \
    }                                                        \
    void visitFields(auto&& visit) const {                   \
        visit(__VA_ARGS__);                                  \
    }

namespace qf {

/// The number of a message from the server, which is also the signal under which it is emitted.
template <class Message = NoData>
struct Reply : Signal<Message> {
    explicit constexpr Reply(int number) : Signal<Message>{number} {}
};

/// What a request that nothing answers names as its answer.
struct NoAnswer {};

/// The generic result that answers a request by default succeeds with the code 1; a request that succeeds
/// with another names it as its third parameter.
struct Succeeds {
    int code = 1;
};

struct CommonResultMsgMessage;

/// The number of a message to the server, together with its fields and what answers it: a Reply of its own,
/// or the generic result, which names the request by its number. A request with a reply of its own whose
/// refusal comes as the generic result names that as its third parameter. `Request<>` has no fields.
///
///     inline constexpr Request<DestructBuildingMessage, GC_DESTRUCTBUILDING> CG_DESTRUCTBUILDING{10605};
///     inline constexpr Request<BuyShopItemMessage, GC_COMMON_RESULT_MSG> CG_BUYSHOPITEM{10507};
///     inline constexpr Request<UseGiftCodeMessage, GC_COMMON_RESULT_MSG, Succeeds{0}>
///     CG_USE_GIFTCODE{12107}; inline constexpr Request<AttackPointMessage, GC_ATTACKPOINT,
///     GC_COMMON_RESULT_MSG> CG_ATTACKPOINT{11403};
template <class Fields = NoData, auto Answer = NoAnswer{}, auto Refusal = NoAnswer{}>
struct Request {
    using Message = Fields;
    static constexpr auto answer = Answer;
    static constexpr auto refusal = Refusal;
    static constexpr bool kAnswered = !std::is_same_v<std::remove_cvref_t<decltype(Answer)>, NoAnswer>;
    /// Whether the generic result is the answer, both when the request was done and when it was not.
    static constexpr bool kAnsweredByResult =
        std::is_same_v<std::remove_cvref_t<decltype(Answer)>, Reply<CommonResultMsgMessage>>;
    /// Whether a generic result that names the request refuses it, while its own reply says it was done.
    static constexpr bool kRefusedByResult =
        std::is_same_v<std::remove_cvref_t<decltype(Refusal)>, Reply<CommonResultMsgMessage>>;
    /// The code of the generic result that says the request was done.
    static constexpr int kSuccessCode = [] {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Refusal)>, Succeeds>) {
            return Refusal.code;
        } else {
            return 1;
        }
    }();
    static_assert(kAnsweredByResult || !std::is_same_v<std::remove_cvref_t<decltype(Refusal)>, Succeeds>,
                  "only a request that the generic result answers has a success code");
    static_assert(!kAnsweredByResult || !kRefusedByResult, "the generic result already refuses it");

    int id;

    /// Lets the `msgId` of a generic result be compared with a request.
    constexpr bool operator==(int number) const { return id == number; }

    /// Whether `reply`, emitted under the answer's signal, answers this request: a reply of its own always
    /// does, the generic result only when it names this request.
    template <class Data>
    [[nodiscard]] constexpr bool isAnswer(const Data& reply) const {
        if constexpr (requires { reply.answers(*this); }) {
            return reply.answers(*this);
        } else {
            return true;
        }
    }
};

}  // namespace qf
