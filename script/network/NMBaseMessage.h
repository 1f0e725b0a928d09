#pragma once

#include <optional>

#include "script/network/BaseMessage.h"

namespace qf {

/// One frame: a signed 16-bit length that counts the whole frame, a 16-bit message number, then the fields.
class NMBaseMessage : public BaseMessage {
public:
    static constexpr std::size_t kHeaderBytes = 4;
    static constexpr std::size_t kMaxBytes = 32767;

    /// An outgoing message, ready for its first field.
    [[nodiscard]] static NMBaseMessage writeStart(int type);

    /// A whole frame as it came, ready for its first field to be read.
    [[nodiscard]] static NMBaseMessage readStart(std::string frame);

    /// Fills in the length. False when the message fits no frame and must not be sent.
    [[nodiscard]] bool writeOver();

    [[nodiscard]] int getMessageType() const { return type_; }
    [[nodiscard]] std::size_t getLength() const { return bytes().size(); }

private:
    explicit NMBaseMessage(std::string bytes = {}) : BaseMessage(std::move(bytes)) {}

    int type_ = 0;
};

/// Cuts a byte stream into frames, in time linear in the bytes however they are split.
class FrameCutter {
public:
    void append(std::string_view bytes) { stream_.append(bytes); }

    /// The next whole frame. Once there is none, only the bytes of an incomplete frame are still held.
    std::optional<NMBaseMessage> next();

    /// True after a length that no frame can have. The stream cannot be followed past it.
    [[nodiscard]] bool broken() const { return broken_; }

    [[nodiscard]] std::size_t heldBytes() const { return stream_.size(); }

private:
    ByteBuffer stream_;
    bool broken_ = false;
};

}  // namespace qf
