#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/device/Random.h"
#include "script/sheets/Cfg2Profile.h"
#include "tools/sandbox/core/Slice.h"

namespace qf::sandbox {

class Realm;

/// Spans of the server's clock, which counts milliseconds.
inline constexpr Long kSecond = 1000;
inline constexpr Long kMinute = 60 * kSecond;
inline constexpr Long kHour = 60 * kMinute;
inline constexpr Long kDay = 24 * kHour;

enum class Start { New, Veteran };

/// Who a player is. An account has one role for each start.
struct Identity {
    std::string account;
    Start start{};
    Long roleId{};
    std::string roleName;
    std::string img;
    std::string cityName;
    Long createTime{};
    WIRE_FIELDS(account, start, roleId, roleName, img, cityName, createTime)
};

/// The JSON text of each slice, by its key.
using SavedSlices = std::map<std::string, std::string, std::less<>>;

/// All that a handler needs: one role's state, the rules, the time, and the way to its client.
class Player {
public:
    Player(Realm& home, Identity who, SavedSlices saved = {});

    Realm& realm;
    const Cfg2Profile& sheets;
    Identity identity;

    [[nodiscard]] Long now() const;
    [[nodiscard]] Random& random() const;
    /// An id that nothing else has, and no sheet row either.
    [[nodiscard]] Long newId();

    /// The reference stays valid as long as the player.
    template <Slice State>
    State& state() {
        if (const auto live = slices_.find(State::kKey); live != slices_.end()) {
            return *static_cast<State*>(live->second.state.get());
        }
        const auto state = std::make_shared<State>();
        slices_.emplace(State::kKey, LiveSlice{state, [&fields = *state] { return wire::toJson(fields); }});
        if (!restore(State::kKey, [&](FieldReader& in) { Field<State>::read(in, {}, *state); })) seed(*state);
        return *state;
    }

    /// Sends a message to the player's client, if there is one.
    template <class Message>
    void push(Reply<Message> reply, const std::type_identity_t<Message>& message) {
        send(reply.id, RecordView{message});
    }

    /// Pushed frames are appended to `outbox` for as long as it lives.
    void attach(std::weak_ptr<std::string> outbox) { outbox_ = std::move(outbox); }

    [[nodiscard]] SavedSlices saveSlices() const;

private:
    struct LiveSlice {
        std::shared_ptr<void> state;
        std::function<std::string()> toJson;
    };

    template <class State>
    void seed(State& state) {
        auto outbox = std::exchange(outbox_, {});
        state = {};
        if constexpr (requires { state.seedNew(*this); }) state.seedNew(*this);
        if constexpr (requires { state.seedVeteran(*this); }) {
            if (identity.start == Start::Veteran) state.seedVeteran(*this);
        }
        outbox_ = std::move(outbox);
    }

    /// False when the slice was never saved, or was saved in a shape that it no longer has.
    bool restore(std::string_view key, const wire::FieldTarget& target) const;
    void send(int type, RecordView fields);

    SavedSlices saved_;
    std::map<std::string_view, LiveSlice> slices_;
    std::weak_ptr<std::string> outbox_;
};

}  // namespace qf::sandbox
