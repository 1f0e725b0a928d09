#pragma once

#include <concepts>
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
    using Data = Message;
    explicit constexpr Reply(BusNumber number)
        : Signal<Message>{typename Signal<Message>::Wire{}, number.value()} {}
    /// The reply of a received frame, by its number.
    explicit constexpr Reply(ReceivedNumber number)
        : Signal<Message>{typename Signal<Message>::Wire{}, number.value} {}
};

/// What a request that nothing answers names as its answer.
struct NoAnswer {};

/// The code with which a request's answer says that it was done, named as the request's third parameter.
/// The generic result succeeds with 1 unless its request names another. A reply of its own that carries a
/// `result` of its own says whether the request was done only when the request names the code: that
/// reply, with any other code, refuses it.
struct Succeeds {
    int code = 1;
};

struct CommonResultMsgMessage;

namespace detail {
/// Whether the answer is a reply with a code of its own, an `int result`.
template <auto Answer>
concept CarriesCode = requires(typename std::remove_cvref_t<decltype(Answer)>::Data reply) {
    { reply.result } -> std::same_as<int&>;
};
}  // namespace detail

/// Whether a request's fields and its reply both say what they are about, with `about()`: a role, a star,
/// a flagship, a kind of list. The reply then answers only the request about the same one.
template <class Fields, class Data>
concept NamesSubject = requires(const Fields& sent, const Data& reply) {
    { reply.about() == sent.about() } -> std::convertible_to<bool>;
};

/// The number of a message to the server, together with its fields and what answers it: a Reply of its own,
/// or the generic result, which names the request by its number. A request with a reply of its own whose
/// refusal comes as the generic result names that as its third parameter; one whose reply carries a code
/// of its own names the code of success. `Request<>` has no fields.
///
///     Request<DestructBuildingMessage, GC_DESTRUCTBUILDING, Succeeds{1}> CG_DESTRUCTBUILDING{10605_bus};
///     Request<BuyShopItemMessage, GC_COMMON_RESULT_MSG> CG_BUYSHOPITEM{10507_bus};
///     Request<UseGiftCodeMessage, GC_COMMON_RESULT_MSG, Succeeds{0}> CG_USE_GIFTCODE{12109_bus};
///     Request<AttackPointMessage, GC_ATTACKPOINT, GC_COMMON_RESULT_MSG> CG_ATTACKPOINT{12601_bus};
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
    /// Whether the declaration names the code of success.
    static constexpr bool kNamesSuccess = std::is_same_v<std::remove_cvref_t<decltype(Refusal)>, Succeeds>;
    /// Whether the answer's code tells whether the request was done: the generic result's always, that of a
    /// reply of its own when the declaration names the code of success.
    static constexpr bool kAnswerHasCode = kAnsweredByResult || kNamesSuccess;
    /// The code of the answer that says the request was done.
    static constexpr int kSuccessCode = [] {
        if constexpr (kNamesSuccess) {
            return Refusal.code;
        } else {
            return 1;
        }
    }();
    static_assert(!kNamesSuccess || kAnsweredByResult || detail::CarriesCode<Answer>,
                  "only a request whose answer carries a code has a success code");
    static_assert(!kAnsweredByResult || !kRefusedByResult, "the generic result already refuses it");

    explicit constexpr Request(BusNumber number) : id{number.value()} {}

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

    /// The code that `reply`, an answer to this request, carries, as a refusal names it.
    template <class Data>
    [[nodiscard]] static std::string codeOf(const Data& reply) {
        static_assert(kAnswerHasCode, "the request's answer carries no code");
        if constexpr (std::is_same_v<decltype(reply.result), std::string>) {
            return reply.result;
        } else {
            return std::to_string(reply.result);
        }
    }

    /// Whether `reply`, an answer to this request, says that it was done. Without a code to read, it does.
    template <class Data>
    [[nodiscard]] static bool succeeded(const Data& reply) {
        if constexpr (kAnswerHasCode) {
            return codeOf(reply) == std::to_string(kSuccessCode);
        } else {
            return true;
        }
    }
};

}  // namespace qf
