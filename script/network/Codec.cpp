/*
 * Holds the parts of the message codec that need no template: reading lists, encoding a message
 * into a frame, and printing one for the log. A message's fields are written through the
 * FieldWriter interface, so the same walk over them fills a frame through FrameWriter or a line of
 * text through DumpWriter. On the way in, beginList() reads the count and nextElement() is asked
 * before each element.
 */
#include "script/network/Codec.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"

namespace qf {
namespace {

constexpr std::array<std::string_view, 3> kSecretFields{"psw", "token", "iosToken"};

class DumpWriter final : public FieldWriter {
public:
    void write(std::string_view name, std::int16_t value) override { add(name, std::to_string(value)); }
    void write(std::string_view name, int value) override { add(name, std::to_string(value)); }
    void write(std::string_view name, Long value) override { add(name, longText(value)); }
    void write(std::string_view name, const std::string& value) override {
        // A secret field is dropped together with its name, so the dump does not even show that it
        // was there.
        if (std::ranges::find(kSecretFields, name) == kSecretFields.end()) add(name, '"' + value + '"');
    }

    void beginList(std::string_view name, std::size_t) override { open(name, "["); }
    void endList() override { close(']'); }
    void beginRecord(std::string_view name) override { open(name, "{"); }
    void endRecord() override { close('}'); }

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    void add(std::string_view name, std::string_view value) {
        if (!atStart_) text_ += ", ";
        if (!name.empty()) text_.append(name).append(": ");
        text_ += value;
        atStart_ = false;
    }

    void open(std::string_view name, std::string_view bracket) {
        add(name, bracket);
        // What follows an opening bracket takes no comma. A record whose list ids holds the
        // unnamed values 1 and 2 prints as {ids: [1, 2]}.
        atStart_ = true;
    }

    void close(char bracket) {
        text_ += bracket;
        atStart_ = false;
    }

    std::string text_;
    bool atStart_ = true;
};

}  // namespace

void FrameReader::beginList(std::string_view) {
    elementsLeft_ = message_.readShort();
    // Without the reset, the first element could be compared with the byte count left from an
    // earlier list, and the list could end too soon.
    bytesBeforeElement_.reset();
}

bool FrameReader::nextElement() {
    const std::size_t bytesLeft = message_.remaining();
    // An element that consumed nothing means that the rest does not fit. With a count of 5 and 6
    // bytes of ints, the first takes 4 bytes, the second finds 2 and reads as 0, and the third is
    // refused because 2 are still left.
    const bool bytesGaveOut = bytesLeft == 0 || bytesLeft == bytesBeforeElement_;
    bytesBeforeElement_ = bytesLeft;
    return !bytesGaveOut && elementsLeft_-- > 0;
}

std::optional<NMBaseMessage> encodeMessage(int type, RecordView fields) {
    auto message = NMBaseMessage::writeStart(type);
    FrameWriter writer{message};
    fields.writeTo(writer);
    // The frame is complete only once writeOver() has accepted it, so the message is returned on
    // no other path.
    if (message.writeOver()) return message;
    log::warning("message {} is not sent: its {} bytes fit no frame", type, message.getLength());
    return std::nullopt;
}

std::string dumpMessage(RecordView fields) {
    DumpWriter writer;
    writer.beginRecord({});
    fields.writeTo(writer);
    writer.endRecord();
    return writer.text();
}

}  // namespace qf
