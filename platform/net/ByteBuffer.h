#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace qf {

template <class Value>
concept WireNumber = std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>;

/// Big-endian bytes with one position, which reads and writes both advance.
/// A write replaces what stands at the position and grows the buffer as needed.
/// A read that does not fit gives nothing and consumes nothing.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

    [[nodiscard]] const std::string& bytes() const { return bytes_; }
    [[nodiscard]] std::size_t size() const { return bytes_.size(); }
    [[nodiscard]] std::size_t remaining() const { return size() - position_; }

    /// Counts from 0 and never passes the end.
    [[nodiscard]] std::size_t position() const { return position_; }
    void setPosition(std::size_t position) { position_ = std::min(position, size()); }

    /// The view lasts until the buffer is next changed.
    std::optional<std::string_view> readBytes(std::size_t count);
    void writeBytes(std::string_view bytes);

    /// Adds to the end and leaves the position alone.
    void append(std::string_view bytes) { bytes_ += bytes; }

    /// Drops everything before the position.
    void discardRead();

    template <WireNumber Number>
    std::optional<Number> read() {
        const auto wire = readBytes(sizeof(Number));
        if (!wire) return std::nullopt;
        std::array<char, sizeof(Number)> raw{};
        std::ranges::copy(*wire, raw.begin());
        swapOrder(raw);
        return std::bit_cast<Number>(raw);
    }

    template <WireNumber Number>
    void write(Number value) {
        auto raw = std::bit_cast<std::array<char, sizeof(Number)>>(value);
        swapOrder(raw);
        writeBytes({raw.data(), raw.size()});
    }

private:
    /// Turns the machine's byte order into the wire's, and back.
    template <std::size_t Size>
    static void swapOrder(std::array<char, Size>& raw) {
        if constexpr (std::endian::native == std::endian::little) std::ranges::reverse(raw);
    }

    std::string bytes_;
    std::size_t position_ = 0;
};

}  // namespace qf
