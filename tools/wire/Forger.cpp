#include "tools/wire/Forger.h"

#include <limits>

#include "script/network/Codec.h"

namespace qf::wire {
namespace {

constexpr std::size_t kMostRemembered = 200;
constexpr int kMostPieces = 4;
constexpr int kSmall = 12;

constexpr std::array kTextPieces{"",  "1", "0", "-1", "2.5", "1001",     "Vega", "星舰",       "{0}", "#",
                                 "|", ",", ";", "=",  "{}",  "{\"a\":[", "[]",   "[color=ff]", "_"};
constexpr std::array kJsonNumbers{"0", "-1", "1", "7", "0.5", "2147483647", "-2147483648", "1e308", "-1e308"};
constexpr std::array kJsonOddities{"[]", "{}", "null", "true", "\"\"", "\"x\"", "\"\xE6\""};
constexpr std::array kJsonLimits{"9223372036854775807", "-9223372036854775808"};

template <class Value>
void remember(std::vector<Value>& known, const Value& value) {
    if (std::ranges::find(known, value) != known.end()) return;
    if (known.size() == kMostRemembered) known.erase(known.begin());
    known.push_back(value);
}

}  // namespace

/// Notes the values of each field.
class Forger::Listener final : public FieldWriter {
public:
    explicit Listener(Forger& forger) : forger_(forger) {}

    void write(std::string_view name, std::int16_t value) override { write(name, Long{value}); }
    void write(std::string_view name, int value) override { write(name, Long{value}); }
    void write(std::string_view name, Long value) override {
        remember(forger_.numbers_[std::string{name}], value);
    }
    void write(std::string_view name, const std::string& value) override {
        remember(forger_.texts_[std::string{name}], value);
    }
    void beginList(std::string_view, std::size_t) override {}

private:
    Forger& forger_;
};

/// Makes up every field.
class Forger::Inventor final : public FieldReader {
public:
    explicit Inventor(const Forger& forger) : forger_(forger), random_(*forger.random_) {}

    void read(std::string_view name, std::int16_t& value) override { value = integer<std::int16_t>(name); }
    void read(std::string_view name, int& value) override { value = integer<int>(name); }
    void read(std::string_view name, Long& value) override { value = integer<Long>(name); }
    void read(std::string_view name, std::string& value) override {
        const auto known = forger_.texts_.find(name);
        if (value.empty() && known != forger_.texts_.end()) value = random_.pick(known->second);
        if (value.empty() || random_.oneIn(kMostPieces)) {
            value = gibberish();
        } else {
            damage(value);
        }
    }

    void beginList(std::string_view) override { elementsLeft_ = random_.between(0, kMostPieces); }
    bool nextElement() override { return elementsLeft_-- > 0; }

private:
    template <class Integer>
    Integer integer(std::string_view name) {
        using Limits = std::numeric_limits<Integer>;
        const auto known = forger_.numbers_.find(name);
        if (known != forger_.numbers_.end() && random_.oneIn(2))
            return static_cast<Integer>(random_.pick(known->second));
        const auto small = static_cast<Integer>(random_.between(-1, kSmall));
        const auto any = static_cast<Integer>(random_.bits());
        const auto middling = static_cast<Integer>(any >> random_.between(0, Limits::digits));
        return random_.pick(
            std::array{Limits::min(), Limits::max(), any, middling, small, small, small, small});
    }

    std::string gibberish() {
        std::string text;
        for (int pieces = random_.between(0, kMostPieces); pieces > 0; --pieces) {
            text += random_.pick(kTextPieces);
        }
        return text;
    }

    const char* jsonValue() {
        if (random_.oneIn(2)) return random_.pick(kJsonNumbers);
        return random_.oneIn(2) ? random_.pick(kJsonOddities) : random_.pick(kJsonLimits);
    }

    /// Swaps some of the values of a JSON text, or of a list with commas, and may cut it short.
    void damage(std::string& text) {
        const auto anyPlace = [&] { return random_.bits() % (text.size() + 1); };
        for (int swaps = random_.between(0, kMostPieces); swaps > 0; --swaps) {
            const std::size_t start =
                text.find_last_of(text.find(':') == text.npos ? ',' : ':', anyPlace()) + 1;
            text.replace(start, text.find_first_of(",}]", start) - start, jsonValue());
        }
        if (random_.oneIn(kSmall)) text.resize(anyPlace());
    }

    const Forger& forger_;
    Random& random_;
    int elementsLeft_ = 0;
};

/// Reads a real frame, and makes up one field in `rarity`.
class Forger::Tamperer final : public FieldReader {
public:
    Tamperer(const Forger& forger, std::string frame, int rarity)
        : random_(*forger.random_),
          rarity_(rarity),
          frame_(NMBaseMessage::readStart(std::move(frame))),
          inventor_(forger) {}

    void read(std::string_view name, std::int16_t& value) override { readField(name, value); }
    void read(std::string_view name, int& value) override { readField(name, value); }
    void read(std::string_view name, Long& value) override { readField(name, value); }
    void read(std::string_view name, std::string& value) override { readField(name, value); }
    void beginList(std::string_view name) override { real_.beginList(name); }
    bool nextElement() override { return real_.nextElement(); }

private:
    void readField(std::string_view name, auto& value) {
        real_.read(name, value);
        if (random_.oneIn(rarity_)) inventor_.read(name, value);
    }

    Random& random_;
    int rarity_;
    NMBaseMessage frame_;
    FrameReader real_{frame_};
    Inventor inventor_;
};

void Forger::learn(std::string_view frames) {
    FrameCutter cutter;
    cutter.append(frames);
    while (auto frame = cutter.next()) {
        const MessageKind* kind = findMessage(frame->getMessageType());
        if (!kind) continue;
        remember(frames_[kind->id], std::string{frame->bytes()});
        FrameReader reader{*frame};
        Listener listener{*this};
        kind->convert(reader, listener);
    }
}

std::string Forger::frame(const MessageKind& kind) {
    if (const auto real = frames_.find(kind.id); real != frames_.end() && !random_->oneIn(3)) {
        const int rarity = random_->between(2, kSmall);
        Tamperer tamperer{*this, random_->pick(real->second), rarity};
        if (Encoded altered = encode(kind, tamperer); !altered.problem) return std::move(altered.frame);
    }
    Inventor inventor{*this};
    return encode(kind, inventor).frame;
}

std::string Forger::anyReply() {
    for (;;) {
        if (const MessageKind kind = random_->pick(allMessages()); !kind.isRequest) return frame(kind);
    }
}

}  // namespace qf::wire
