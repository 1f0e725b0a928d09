/*
 * Builds the protocol guide as Markdown by running each message's own `convert` against a fake
 * reader and a recording writer, so the field tables follow the code that does the conversion.
 * SampleReader supplies no data but makes every list yield one element; TypeWriter ignores values
 * and notes names and types. `tableRow` turns one catalogue entry into a table line, and
 * `protocolGuide` groups those lines by family beneath the fixed introduction.
 */
#include "tools/wire/ProtocolGuide.h"

#include <map>

#include <fmt/core.h>

#include "tools/wire/MessageCatalogue.h"

namespace qf::wire {
namespace {

// Fixed prose, not derived from the declarations: a change to framing, limits or timing has to be
// made here by hand. It is appended as it stands and never used as a format string, so its braces
// need no doubling.
constexpr std::string_view kIntroduction = R"(# The game-server protocol

<!-- Generated from script/network. After a change: build/debug/bin/quillfen-protocol-guide > docs/protocol.md -->

The client keeps one TCP connection to the game server. Both directions carry frames, with nothing between them.
All numbers are big-endian.

| bytes | content |
|---|---|
| 2 | the length of the whole frame, these two bytes included: 4 to 32767 |
| 2 | the message's number |
| the rest | its fields, in the order listed below |

| type | encoding |
|---|---|
| `short`, `int` | 2 and 4 bytes, signed |
| `long` | 8 bytes. Inside a text it is decimal, or 16 upper-case hex digits from 31 x 2^48 up |
| `string` | a `short` count of bytes, then that many bytes of UTF-8 |
| `name[] {...}` | a `short` count, then that many records |

## What a server can rely on

- `CG_` messages go to the server and `GC_` messages to the client. Spellings are the wire's own. A flagship is a
  *hero*, a fleet an *army*, a ship design a *soldier template* and an alliance a *league*.
- After every connect the client sends `CG_LOGIN_MESSAGE`. It sends no heartbeat.
- A request without a reply of its own is answered by `GC_COMMON_RESULT_MSG`: `msgId` is the request's number, and
  `result` is "1" for success, with few exceptions. The tables name each request's answer. A request with a reply of
  its own that the table says is refused by `GC_COMMON_RESULT_MSG` gets that reply when it is done, and the generic
  result, naming it, when it is not.
- Requests are written in batches of 0.2 s. The client then shows a busy overlay until any byte arrives, 5 s at most.
- The client acts on 20 messages a second, in order. It drops one whose number it does not know.
- A field that does not fit in the rest of its frame reads as 0 or "". A list ends where the frame does, and a count
  of 0 or less is an empty list. Bytes after the last field are ignored. A length below 4 ends the connection.
- Times are milliseconds since 1970 on the server's clock. Counts in updates are totals, not differences.
)";

/// Gives every list one element, so that its fields show.
class SampleReader final : public FieldReader {
public:
    void read(std::string_view, std::int16_t&) override {}
    void read(std::string_view, int&) override {}
    void read(std::string_view, Long&) override {}
    void read(std::string_view, std::string&) override {}
    // One counter serves nested lists too. An inner list sets it back to 1 and leaves it at -1
    // when it ends, so the outer list's next check also fails and it stops after its single
    // element.
    void beginList(std::string_view) override { elementsLeft_ = 1; }
    bool nextElement() override { return elementsLeft_-- > 0; }

private:
    int elementsLeft_ = 0;
};

class TypeWriter final : public FieldWriter {
public:
    void write(std::string_view name, std::int16_t) override { add(name, " short"); }
    void write(std::string_view name, int) override { add(name, " int"); }
    void write(std::string_view name, Long) override { add(name, " long"); }
    void write(std::string_view name, const std::string&) override { add(name, " string"); }
    void beginList(std::string_view name, std::size_t) override { add(name, "[] {"); }
    void endList() override { text += '}'; }

    std::string text;

private:
    // Puts a comma before an entry unless it is the first of the message or of a list. An int
    // `id`, then a list `items` of unnamed ints, gives `id int, items[] {int}`; without a name,
    // the type's leading space is dropped.
    void add(std::string_view name, std::string_view type) {
        if (!text.empty() && !text.ends_with('{')) text += ", ";
        text.append(name).append(name.empty() ? type.substr(1) : type);
    }
};

std::string tableRow(const MessageKind& kind) {
    SampleReader sample;
    TypeWriter types;
    kind.convert(sample, types);
    const std::string fields = types.text.empty() ? "none" : '`' + types.text + '`';
    // 0 means no such message, so the lookup is skipped and the cell can stay empty.
    const MessageKind* answer = kind.answer ? findMessage(kind.answer) : nullptr;
    const MessageKind* refusal = kind.refusal ? findMessage(kind.refusal) : nullptr;
    std::string answeredBy = answer ? fmt::format("`{}`", answer->constant) : "";
    if (refusal) answeredBy += fmt::format(", refused by `{}`", refusal->constant);
    return fmt::format("| {} | `{}` | {} | {} |\n", kind.id, kind.constant, fields, answeredBy);
}

}  // namespace

std::string protocolGuide() {
    // The map sorts the sections by family name, while rows within one keep the catalogue's
    // ascending numbers. Its keys are views into the catalogue's text.
    std::map<std::string_view, std::string> rowsByFamily;
    for (const MessageKind& kind : allMessages())
        rowsByFamily[kind.family] += tableRow(kind);

    std::string guide{kIntroduction};
    for (const auto& [family, rows] : rowsByFamily) {
        guide += fmt::format("\n## {}\n\n| number | constant | fields | answered by |\n|---|---|---|---|\n{}",
                             family, rows);
    }
    return guide;
}

}  // namespace qf::wire
