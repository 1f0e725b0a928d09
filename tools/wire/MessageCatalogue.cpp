#include "tools/wire/MessageCatalogue.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "platform/core/ParseExactly.h"
#include "script/network/Codec.h"
#include "script/network/Replies.h"
#include "script/network/Requests.h"
#include "tools/wire/Json.h"

namespace qf::wire {
namespace {

template <class Message>
void convert(FieldReader& in, FieldWriter& out) {
    Message message;
    readFields(in, message);
    writeFields(out, message);
}

std::vector<MessageKind> collectMessages() {
    std::vector<MessageKind> kinds;
    forEachRequest([&]<class Message, auto... Answers>(Request<Message, Answers...> request,
                                                       const char* constant, const char* family) {
        using Asked = decltype(request);
        int answer = 0;
        int refusal = 0;
        if constexpr (Asked::kAnswered) answer = Asked::answer.id;
        if constexpr (Asked::kRefusedByResult) refusal = Asked::refusal.id;
        kinds.push_back(
            {request.id, constant, family, true, &convert<Message>, answer, refusal, Asked::kSuccessCode});
    });
    forEachReply([&]<class Message>(Reply<Message> reply, const char* constant, const char* family) {
        kinds.push_back({reply.id, constant, family, false, &convert<Message>});
    });
    std::ranges::sort(kinds, {}, &MessageKind::id);
    return kinds;
}

template <class Key>
const MessageKind* findBy(Key MessageKind::*member, Key key) {
    const auto kinds = allMessages();
    const auto found = std::ranges::find(kinds, key, member);
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

std::span<const MessageKind> allMessages() {
    static const std::vector<MessageKind> kKinds = collectMessages();
    return kKinds;
}

const MessageKind* findMessage(std::string_view constant) {
    return findBy(&MessageKind::constant, constant);
}

const MessageKind* findMessage(int id) {
    return findBy(&MessageKind::id, id);
}

Encoded encode(const MessageKind& kind, FieldReader& in) {
    auto message = NMBaseMessage::writeStart(kind.id);
    FrameWriter writer{message};
    kind.convert(in, writer);
    if (!message.writeOver()) return {.problem = fmt::format("{} bytes fit no frame", message.getLength())};
    return {.frame = message.bytes()};
}

Encoded encodeFromJson(const MessageKind& kind, std::string_view fields) {
    Encoded encoded;
    const auto encodeRecord = [&](FieldReader& in) {
        in.beginRecord({});
        encoded = encode(kind, in);
        in.endRecord();
    };
    if (auto problem = readJson(fields, encodeRecord, LongForm::Unsigned, Members::OnlyFields))
        return {.problem = std::move(problem)};
    return encoded;
}

std::string decodeToJson(const MessageKind& kind, std::string frame) {
    auto message = NMBaseMessage::readStart(std::move(frame));
    FrameReader reader{message};
    const auto decodeRecord = [&](FieldWriter& out) {
        out.beginRecord({});
        kind.convert(reader, out);
        out.endRecord();
    };
    return writeJson(decodeRecord, LongForm::Unsigned);
}

std::string toHex(std::string_view bytes) {
    std::string digits;
    for (const char byte : bytes)
        digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
    std::string packed{digits};
    std::erase(packed, ' ');
    if (packed.size() % 2 != 0) return std::nullopt;
    std::string bytes;
    for (std::string_view rest = packed; !rest.empty(); rest.remove_prefix(2)) {
        const auto byte = parseExactly<unsigned char>(rest.substr(0, 2), kHexadecimal);
        if (!byte) return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

}  // namespace qf::wire
