/*
 * Moves bytes in and out at the buffer's one position, which stays within the text.
 */
#include "platform/net/ByteBuffer.h"

namespace qf {

std::optional<std::string_view> ByteBuffer::readBytes(std::size_t count) {
    if (count > remaining()) return std::nullopt;
    const auto view = std::string_view(bytes_).substr(position_, count);
    position_ += count;
    return view;
}

void ByteBuffer::writeBytes(std::string_view bytes) {
    // replace() stops at the end of the text: writing 4 bytes where 1 is left overwrites that one
    // and adds 3.
    bytes_.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
}

void ByteBuffer::discardRead() {
    bytes_.erase(0, position_);
    position_ = 0;
}

}  // namespace qf
