#include "tools/wire/MessageCatalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include <fmt/format.h>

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
    forEachRequest([&]<class Message>(Request<Message> request, const char* constant, const char* family) {
        kinds.push_back({request.id, constant, family, true, &convert<Message>});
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

/// JSON tells a negative number from a great one by itself, so here every bit pattern is meant.
class ExactFrameWriter final : public FrameWriter {
public:
    using FrameWriter::FrameWriter;
    using FrameWriter::write;

    void write(std::string_view, Long value) override { message_.writeLongBits(value); }
};

class RandomReader final : public FieldReader {
public:
    explicit RandomReader(std::mt19937& random) : random_(random) {}

    void read(std::string_view, std::int16_t& value) override { value = integer<std::int16_t>(); }
    void read(std::string_view, int& value) override { value = integer<int>(); }
    void read(std::string_view, Long& value) override { value = integer<Long>(); }
    void read(std::string_view, std::string& value) override {
        static constexpr std::array kPieces{"",  "1", "0", "-1", "2.5", "1001",     "Vega", "星舰",
                                            "|", ",", ";", "=",  "{}",  "{\"a\":[", "[]",   "[color=ff]"};
        for (int pieces = between(0, kMostPieces); pieces > 0; --pieces) {
            value += kPieces[between<std::size_t>(0, kPieces.size() - 1)];
        }
    }

    void beginList(std::string_view) override { elementsLeft_ = between(0, kMostPieces); }
    bool nextElement() override { return elementsLeft_-- > 0; }

private:
    static constexpr int kMostPieces = 4;
    static constexpr int kSmall = 12;

    template <class Integer>
    Integer between(Integer low, Integer high) {
        return std::uniform_int_distribution<Integer>{low, high}(random_);
    }

    template <class Integer>
    Integer integer() {
        using Limits = std::numeric_limits<Integer>;
        switch (between(0, 5)) {
            case 0: return between(0, 1) == 0 ? Limits::min() : Limits::max();
            case 1: return between(Limits::min(), Limits::max());
            default: return between<Integer>(-1, kSmall);
        }
    }

    std::mt19937& random_;
    int elementsLeft_ = 0;
};

Encoded encode(const MessageKind& kind, FieldReader& in) {
    auto message = NMBaseMessage::writeStart(kind.id);
    ExactFrameWriter writer{message};
    kind.convert(in, writer);
    if (!message.writeOver()) return {.problem = fmt::format("{} bytes fit no frame", message.getLength())};
    return {.frame = message.bytes()};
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

Encoded encodeFromJson(const MessageKind& kind, std::string_view fields) {
    Encoded encoded;
    const auto encodeRecord = [&](FieldReader& in) {
        in.beginRecord({});
        encoded = encode(kind, in);
        in.endRecord();
    };
    if (auto problem = readJson(fields, encodeRecord, LongForm::Unsigned))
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

std::string randomFrame(const MessageKind& kind, std::mt19937& random) {
    RandomReader reader{random};
    return encode(kind, reader).frame;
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
    for (const char* pair = packed.data(); pair != packed.data() + packed.size(); pair += 2) {
        unsigned char byte = 0;
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

}  // namespace qf::wire
