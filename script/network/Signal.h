#pragma once

namespace qf {

class NMBaseMessage;

/// A number of the event bus as a key's declaration writes it, `10202_bus`. It is made only of that literal
/// and can be neither copied nor kept, so that each key's number is written where the key is declared,
/// however that is spelled; the build reads every such literal and refuses two keys of one number
/// (tools/codegen/bus_keys.py).
class BusNumber {
public:
    BusNumber(const BusNumber&) = delete;
    BusNumber& operator=(const BusNumber&) = delete;
    ~BusNumber() = default;

    [[nodiscard]] constexpr int value() const { return value_; }

private:
    consteval explicit BusNumber(unsigned long long number) : value_{static_cast<int>(number)} {}
    friend consteval BusNumber operator""_bus(unsigned long long number);

    int value_;
};

consteval BusNumber operator""_bus(unsigned long long number) {
    return BusNumber{number};
}

namespace MessageRouting {
template <class Receiver>
bool messageExecute(NMBaseMessage& frame, Receiver& receiver);
}

/// The number of a frame as it was received: only the router makes one, to key the frame's reply by it.
class ReceivedNumber {
public:
    int value;

private:
    constexpr explicit ReceivedNumber(int number) : value{number} {}
    template <class Receiver>
    friend bool MessageRouting::messageExecute(NMBaseMessage& frame, Receiver& receiver);
};

/// The data of a signal that carries none.
struct NoData {};

/// Where the client's own signals begin among the keys of the event bus. A message is emitted under its
/// number, which the server fixes and which stays below this; a named signal is keyed this far above its
/// own number, so that neither can take the other's key whatever numbers either family adds.
inline constexpr int kNamedSignals = 1'000'000;

/// A key of the event bus, together with the type of what is emitted under it.
///
///     inline constexpr Signal<> g_signal_Update_Role_Data{10202_bus};   // keyed kNamedSignals + 10202
///
/// `id` is the key; a message's Reply passes its wire number through unchanged.
template <class Data = NoData>
struct Signal {
    /// A named signal, by its number among the client's own.
    explicit constexpr Signal(BusNumber named) : id{kNamedSignals + checkedNamed(named.value())} {}

    int id;

protected:
    struct Wire {};
    constexpr Signal(Wire /*unused*/, int number) : id{checkedWire(number)} {}

private:
    // Reached only where a declaration goes out of its range, which then fails to compile as a constant.
    static int outOfRange(int number) { return number; }

    static constexpr int checkedNamed(int number) {
        return number > 0 && number < kNamedSignals ? number : outOfRange(number);
    }

    static constexpr int checkedWire(int number) {
        return number > 0 && number < kNamedSignals ? number : outOfRange(number);
    }
};

}  // namespace qf
