#pragma once

namespace qf {

/// The data of a signal that carries none.
struct NoData {};

/// Where the client's own signals begin among the keys of the event bus. A message is emitted under its
/// number, which the server fixes and which stays below this; a named signal is keyed this far above its
/// own number, so that neither can take the other's key whatever numbers either family adds.
inline constexpr int kNamedSignals = 1'000'000;

/// A key of the event bus, together with the type of what is emitted under it.
///
///     inline constexpr Signal<> g_signal_Update_Role_Data{10202};   // keyed kNamedSignals + 10202
///
/// `id` is the key; a message's Reply passes its wire number through unchanged.
template <class Data = NoData>
struct Signal {
    /// A named signal, by its number among the client's own.
    explicit constexpr Signal(int named) : id{kNamedSignals + checkedNamed(named)} {}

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
