#pragma once

#include <functional>
#include <map>
#include <set>
#include <vector>

#include "script/base/enum/Enum_Queue.h"
#include "script/network/Codec.h"
#include "script/network/server2client/Common.h"
#include "tools/sandbox/core/Player.h"
#include "tools/sandbox/core/WebRequest.h"

namespace qf::sandbox {

/// What the files in handlers/ have signed up for. Each defines `void add<FileName>(Features&)`.
///
/// A handler takes `(Player&, const Message&)`, or only `(Player&)`. What it pushes arrives before its
/// answer. Claiming a request or a queue type twice throws, so the mistake shows at the first start.
class Features {
public:
    /// Has the slice seeded at login, before any request can see what its seeding does to other slices.
    template <Slice State>
    void keep() {
        seeders_.emplace_back([](Player& player) { player.state<State>(); });
    }

    /// Answers the request as its declaration says. For a request that the generic result answers, the
    /// handler returns the code (an enumerator or a number), or nothing when it pushes the result itself;
    /// for one with a reply of its own, it returns that reply, or nothing when it pushes the answer itself
    /// (as a refusal by the generic result does). A handler that returns another message does not compile.
    template <class Message, auto... Declared, class Handler>
    void on(Request<Message, Declared...> request, Handler handler) {
        using Asked = Request<Message, Declared...>;
        addHandler(request.id, [=](Player& player, NMBaseMessage& frame) {
            const auto message = decodeMessage<Message>(frame);
            using Returned = decltype(call(handler, player, message));
            if constexpr (std::is_void_v<Returned>) {
                call(handler, player, message);
            } else if constexpr (Asked::kAnsweredByResult || !Asked::kAnswered) {
                static_assert(Asked::kAnsweredByResult,
                              "the request's declaration names no answer to return");
                static_assert(!std::is_class_v<Returned>, "the generic result answers it: return its code");
                const auto code = static_cast<Long>(call(handler, player, message));
                player.push(GC_COMMON_RESULT_MSG, {request.id, std::to_string(code)});
            } else {
                // The reply's type is the declared answer's: another message does not compile.
                player.push(Asked::answer, call(handler, player, message));
            }
        });
    }

    /// For a question that the client repeats by the dozen: copies that arrive together share one answer. The
    /// client takes only 20 messages a second, so every needless one holds up those behind it.
    template <class Message, auto... Answers>
    void mergeRepeats(Request<Message, Answers...> request) {
        merged_.insert(request.id);
    }

    /// Runs when a job of this type ends, with the details that it was started with.
    template <class Details>
    void onJobDone(QueueType type, void (*complete)(Player&, const Details&)) {
        addCompletion(type, [=](Player& player, std::string_view details) {
            complete(player, wire::fromJson<Details>(details).value_or(Details{}));
        });
    }

    /// Runs at login and then about once a second. Any time may have passed since its last run.
    void onTick(std::function<void(Player&)> tick) { ticks_.push_back(std::move(tick)); }

    /// Serves the HTTP paths that begin with `prefix`, such as "/report/".
    using WebHandler = std::function<WebAnswer(Realm&, const WebRequest&)>;
    void onWeb(std::string prefix, WebHandler handler) {
        web_.emplace(std::move(prefix), std::move(handler));
    }

    // The servers' side.

    void seed(Player& player) const;
    void tick(Player& player) const;
    [[nodiscard]] bool mergesRepeats(int id) const { return merged_.contains(id); }
    /// False when the request has no handler.
    bool handle(Player& player, NMBaseMessage& frame) const;
    void completeJob(Player& player, QueueType type, std::string_view details) const;
    [[nodiscard]] WebAnswer serve(Realm& realm, const WebRequest& request) const;

private:
    using FrameHandler = std::function<void(Player&, NMBaseMessage&)>;
    using Completion = std::function<void(Player&, std::string_view)>;

    template <class Handler, class Message>
    static auto call(const Handler& handler, Player& player, [[maybe_unused]] const Message& message) {
        if constexpr (std::is_invocable_v<Handler, Player&>) {
            return handler(player);
        } else {
            return handler(player, message);
        }
    }

    void addHandler(int id, FrameHandler handler);
    void addCompletion(QueueType type, Completion completion);

    std::vector<std::function<void(Player&)>> seeders_;
    std::vector<std::function<void(Player&)>> ticks_;
    std::map<int, FrameHandler> handlers_;
    std::set<int> merged_;
    std::map<QueueType, Completion> completions_;
    std::map<std::string, WebHandler> web_;
};

/// Those of every file in handlers/. The build writes this function.
[[nodiscard]] Features allFeatures();

}  // namespace qf::sandbox
