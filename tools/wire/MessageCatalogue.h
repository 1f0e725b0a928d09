#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "script/network/Fields.h"

// Every message by name or number, for code that learns only at run time which one it is dealing with.
namespace qf::wire {

struct MessageKind {
    int id;
    std::string_view constant;
    std::string_view family;
    bool isRequest;
    /// Fills a message of this kind from `in`, and writes its fields to `out`.
    void (*convert)(FieldReader& in, FieldWriter& out);
    /// The number of the message that answers a request; 0 for one that nothing answers, and for a reply.
    int answer = 0;
    /// The number of the message that refuses a request whose own reply says it was done; 0 for none.
    int refusal = 0;
    /// The code of the answer that says a request was done.
    int success = 1;
};

/// Ascending by number.
[[nodiscard]] std::span<const MessageKind> allMessages();

[[nodiscard]] const MessageKind* findMessage(std::string_view constant);
[[nodiscard]] const MessageKind* findMessage(int id);

/// A whole frame, or why there is none.
struct Encoded {
    std::string frame;
    std::optional<std::string> problem;
};

[[nodiscard]] Encoded encode(const MessageKind& kind, FieldReader& in);

/// `fields` is a JSON object. A missing member is 0, "" or the empty list; one that the message has no field
/// for is refused, with the message's fields.
[[nodiscard]] Encoded encodeFromJson(const MessageKind& kind, std::string_view fields);

/// The fields of a whole frame as a JSON object, read the way the client reads them.
[[nodiscard]] std::string decodeToJson(const MessageKind& kind, std::string frame);

/// Two lower-case digits a byte.
[[nodiscard]] std::string toHex(std::string_view bytes);
/// Takes either case, and spaces between bytes.
[[nodiscard]] std::optional<std::string> fromHex(std::string_view digits);

}  // namespace qf::wire
