#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/net/ByteBuffer.h"
#include "script/network/Long.h"

namespace qf {

/// The bytes of one message, and the codecs of its fields. Numbers are big-endian.
///
/// No read fails: one that does not fit in the bytes left gives 0, false or "" and consumes nothing, except
/// that a text's count stays consumed. No write fails either; NMBaseMessage refuses what has grown too long.
class BaseMessage {
public:
    BaseMessage() = default;
    explicit BaseMessage(std::string bytes) : byteBuffer_(std::move(bytes)) {}

    [[nodiscard]] const std::string& bytes() const { return byteBuffer_.bytes(); }
    [[nodiscard]] std::size_t remaining() const { return byteBuffer_.remaining(); }

    std::uint8_t readByte() { return read<std::uint8_t>(); }
    bool readBool() { return readShort() == 1; }
    std::int16_t readShort() { return read<std::int16_t>(); }
    int readInt() { return read<std::int32_t>(); }
    Long readLong() { return read<Long>(); }
    float readFloat() { return read<float>(); }
    double readDouble() { return read<double>(); }
    std::string readString();

    void writeByte(std::uint8_t value) { byteBuffer_.write(value); }
    void writeBool(bool value) { writeShort(value ? 1 : 0); }
    void writeShort(std::int16_t value) { byteBuffer_.write(value); }
    void writeInt(int value) { byteBuffer_.write<std::int32_t>(value); }
    void writeFloat(float value) { byteBuffer_.write(value); }
    void writeDouble(double value) { byteBuffer_.write(value); }
    void writeString(std::string_view text);

    /// Every bit as it stands: a negative value is an identifier that came as 16 hex digits, and goes back
    /// so.
    void writeLong(Long value) { byteBuffer_.write(value); }

protected:
    ByteBuffer byteBuffer_;

private:
    template <class Number>
    Number read() {
        return byteBuffer_.read<Number>().value_or(Number{});
    }
};

}  // namespace qf
