/*
 * Carries a text as a 16-bit count of bytes, not characters, followed by the bytes; a count of
 * zero or less reads as an empty text.
 */
#include "script/network/BaseMessage.h"

namespace qf {

std::string BaseMessage::readString() {
    const std::int16_t count = readShort();
    if (count <= 0) return {};
    return std::string{byteBuffer_.readBytes(static_cast<std::size_t>(count)).value_or("")};
}

void BaseMessage::writeString(std::string_view text) {
    writeShort(static_cast<std::int16_t>(text.size()));
    byteBuffer_.writeBytes(text);
}

}  // namespace qf
