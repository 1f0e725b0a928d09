/*
 * Builds outgoing frames and cuts incoming bytes back into frames. An outgoing message goes
 * through writeStart(), its field writes and then writeOver(), which comes last because the length
 * is known only then. FrameCutter::next() hands each whole frame it cuts to readStart().
 */
#include "script/network/NMBaseMessage.h"

#include <utility>

namespace qf {

NMBaseMessage NMBaseMessage::writeStart(int type) {
    NMBaseMessage message;
    message.type_ = type;
    message.writeShort(0);
    message.writeShort(static_cast<std::int16_t>(type));
    return message;
}

NMBaseMessage NMBaseMessage::readStart(std::string frame) {
    NMBaseMessage message{std::move(frame)};
    message.readShort();
    message.type_ = message.readShort();
    return message;
}

bool NMBaseMessage::writeOver() {
    if (getLength() > kMaxBytes) return false;
    byteBuffer_.setPosition(0);
    writeShort(static_cast<std::int16_t>(getLength()));
    return true;
}

std::optional<NMBaseMessage> FrameCutter::next() {
    const std::size_t start = stream_.position();
    const auto length = stream_.read<std::int16_t>();
    // The length counts itself, so the frame must be cut from where the length began.
    stream_.setPosition(start);

    // A length of 0, say, would cut empty frames from the same place for ever.
    broken_ = broken_ || (length && std::cmp_less(*length, NMBaseMessage::kHeaderBytes));
    if (broken_) {
        stream_ = {};
        return std::nullopt;
    }
    if (const auto frame = length ? stream_.readBytes(static_cast<std::size_t>(*length)) : std::nullopt) {
        return NMBaseMessage::readStart(std::string{*frame});
    }
    if (start > 0) stream_.discardRead();
    return std::nullopt;
}

}  // namespace qf
