#pragma once

#include <optional>
#include <string>

#include "script/network/Fields.h"
#include "script/network/NMBaseMessage.h"

// Turns any declared message into a frame and back. Both ends of the link use it.
namespace qf {

class FrameWriter : public FieldWriter {
public:
    explicit FrameWriter(BaseMessage& message) : message_(message) {}

    void write(std::string_view, std::int16_t value) override { message_.writeShort(value); }
    void write(std::string_view, int value) override { message_.writeInt(value); }
    void write(std::string_view, Long value) override { message_.writeLong(value); }
    void write(std::string_view, const std::string& value) override { message_.writeString(value); }
    void beginList(std::string_view, std::size_t size) override {
        message_.writeShort(static_cast<std::int16_t>(size));
    }

protected:
    BaseMessage& message_;
};

/// A list ends at its count or where the frame's bytes give out, so no count can size an allocation.
/// No message nests one list in another.
class FrameReader final : public FieldReader {
public:
    explicit FrameReader(BaseMessage& message) : message_(message) {}

    void read(std::string_view, std::int16_t& value) override { value = message_.readShort(); }
    void read(std::string_view, int& value) override { value = message_.readInt(); }
    void read(std::string_view, Long& value) override { value = message_.readLong(); }
    void read(std::string_view, std::string& value) override { value = message_.readString(); }
    void beginList(std::string_view) override;
    bool nextElement() override;

private:
    BaseMessage& message_;
    int elementsLeft_ = 0;
    std::optional<std::size_t> bytesBeforeElement_;
};

/// Nothing, and a log line, when the message fits no frame.
[[nodiscard]] std::optional<NMBaseMessage> encodeMessage(int type, RecordView fields);

template <class Message>
[[nodiscard]] Message decodeMessage(NMBaseMessage& frame) {
    Message message;
    FrameReader reader{frame};
    readFields(reader, message);
    return message;
}

/// The fields on one line, for the log. Passwords and tokens are left out.
[[nodiscard]] std::string dumpMessage(RecordView fields);

}  // namespace qf
