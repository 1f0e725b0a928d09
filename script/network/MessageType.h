#pragma once

#include <cstdint>
#include <string>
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

/// The number of a message to the server, together with its fields. `Request<>` has none.
template <class Message = NoData>
struct Request {
    int id;

    /// Lets the `msgId` of a generic result be compared with a request.
    constexpr bool operator==(int number) const { return id == number; }
};

/// The number of a message from the server, which is also the signal under which it is emitted.
template <class Message = NoData>
struct Reply : Signal<Message> {
    explicit constexpr Reply(int number) : Signal<Message>{number} {}
};

}  // namespace qf
