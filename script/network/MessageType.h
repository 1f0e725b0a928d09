#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "script/mvc/framework/Signal.h"
#include "script/network/Long.h"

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

/// The number of a message to the server, together with its fields and what answers it: a Reply of its own,
/// or the generic result, which names the request by its number. `Request<>` has no fields.
///
///     inline constexpr Request<DestructBuildingMessage, GC_DESTRUCTBUILDING> CG_DESTRUCTBUILDING{10605};
///     inline constexpr Request<BuyShopItemMessage, GC_COMMON_RESULT_MSG> CG_BUYSHOPITEM{10507};
template <class Fields = NoData, auto Answer = NoAnswer{}>
struct Request {
    using Message = Fields;
    static constexpr auto answer = Answer;
    static constexpr bool kAnswered = !std::is_same_v<std::remove_cvref_t<decltype(Answer)>, NoAnswer>;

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
