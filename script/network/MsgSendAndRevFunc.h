#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/Scheduler.h"
#include "script/network/ConnectionSignals.h"
#include "script/network/EventBus.h"
#include "script/network/Fields.h"
#include "script/network/server2client/Common.h"

namespace qf {

class MessageService;
class NMBaseMessage;

/// Every generic result whose code is not the success of the request that it names, for whatever must hear
/// refusals in general (the top bar's error sound). A screen hears its own through ask() or hear().
inline constexpr Signal<Refusal> g_signal_Request_Refused{10013_bus};
/// Every generic result, done or refused, with the number of the request that it names: for a screen that
/// must act on any answer at all, such as one that lets its touches through again at the next.
inline constexpr Signal<int> g_signal_Result_Heard{10014_bus};

namespace detail {

template <class Answer>
struct ReplyData;
template <class Data>
struct ReplyData<Reply<Data>> {
    using type = Data;
};

/// The answer type of a request, as its handler takes it.
template <class Request>
using AnswerOf = typename ReplyData<std::remove_cvref_t<decltype(Request::answer)>>::type;

/// One request's wait: the slots that can end it, which all come off as soon as one of them is called.
struct Wait {
    EventBus* bus = nullptr;
    std::vector<std::pair<int, SlotId>> slots;
    /// The asker has since asked the same again and wants only that answer: this one is taken, and dropped.
    bool stale = false;
    bool ended = false;

    /// False when the wait had already ended.
    bool end() {
        if (std::exchange(ended, true)) return false;
        for (const auto& [signal, slot] : slots)
            bus->removeSlot(signal, slot);
        return true;
    }
};

/// What the request is about, kept to be compared with its answer's; nothing where they do not say.
template <class Answer, class Message>
auto subjectOf(const Message& message) {
    if constexpr (NamesSubject<Message, Answer>) {
        return message.about();
    } else {
        return NoAnswer{};
    }
}

}  // namespace detail

/// Where the game's requests set out and the server's messages come in.
///
///     l_msgSender->sendMessage(CG_GETBUILDING);
///     l_msgSender->sendMessage(CG_FINISH_QUEUE, {.queueId = queue.id});
class MsgSendAndRevFunc : public Owner {
public:
    MsgSendAndRevFunc(MessageService& service, EventBus& bus);

    /// The request leaves with the next batch. It is dropped while there is no link, or if it fits no frame;
    /// then the player is told (onUnsendable), whichever screen sent it.
    template <class Message, auto... Answers>
    void sendMessage(Request<Message, Answers...> request, const std::type_identity_t<Message>& message) {
        send(request.id, RecordView{message});
    }

    template <auto... Answers>
    void sendMessage(Request<NoData, Answers...> request) {
        sendMessage(request, {});
    }

    /// Sends the request and calls a handler of `owner` (a member function or a lambda) once, with its
    /// answer; none is called once the owner has gone. Each request waits for an answer of its own, in the
    /// order sent.
    ///
    /// With `onAnswer` alone, that is the request's own reply, or every generic result that names it. With
    /// `onRefused` as well, `onAnswer` hears only that it was done (its reply, or the generic result, with
    /// the success code where the answer carries one) and `onRefused` hears a `Refusal` instead: the
    /// answer's other codes, the generic result that refuses a request with a reply of its own, and the
    /// link lost before any answer, so that whoever waits always hears one or the other. A request whose
    /// declaration names neither refusal nor success code is refused only by a lost link. A request that fits
    /// no frame is refused as a lost link is, at once: no answer will come, and the player has been told.
    template <class Target, class Message, auto... Answers, class OnAnswer, class OnRefused = NoHandler>
    void ask(Target* owner, Request<Message, Answers...> request,
             const std::type_identity_t<Message>& message, OnAnswer onAnswer, OnRefused onRefused = {},
             Asking asking = Asking::Each) {
        using Asked = Request<Message, Answers...>;
        static_assert(Asked::kAnswered, "the request's declaration names no answer");
        constexpr bool kRefusable = !std::is_same_v<OnRefused, NoHandler>;
        using Answer = detail::AnswerOf<Asked>;

        // Only the answer about what was asked ends the wait; a reply about another is left to its own.
        auto accepts = [request, sent = detail::subjectOf<Answer>(message)](const Answer& reply) {
            if constexpr (NamesSubject<Message, Answer>) {
                return request.isAnswer(reply) && reply.about() == sent;
            } else {
                static_cast<void>(sent);
                return request.isAnswer(reply);
            }
        };
        auto wait = std::make_shared<detail::Wait>();
        wait->bus = &bus_;
        if (asking == Asking::Latest) supersede(owner, request.id, wait);
        // The wait belongs to the sender, so that it keeps its place in the order of answers when its
        // asker goes: the answer meant for it is taken, and dropped, rather than given to the next asker.
        const Lifeline asker = owner->lifeline();

        // Named in both lambdas even where a request cannot be refused, so that no compiler takes them for
        // forgotten captures.
        auto refuse = [owner, onRefused](const Refusal& refusal) mutable {
            static_cast<void>(owner);
            static_cast<void>(onRefused);
            if constexpr (kRefusable) callAsDeclared(owner, onRefused, refusal);
        };
        auto answered = [owner, asker, wait, onAnswer, refuse, id = request.id](const Answer& reply) mutable {
            static_cast<void>(refuse);
            static_cast<void>(id);
            if (!wait->end() || wait->stale || !asker.alive()) return;
            if constexpr (Asked::kAnswerHasCode && kRefusable) {
                if (!Asked::succeeded(reply)) return refuse(Refusal{id, Asked::codeOf(reply)});
            }
            callAsDeclared(owner, onAnswer, reply);
        };
        wait->slots.emplace_back(Asked::answer.id, bus_.addAnswerSlot(this, Asked::answer, std::move(accepts),
                                                                      std::move(answered)));
        if constexpr (Asked::kRefusedByResult) {
            wait->slots.emplace_back(
                GC_COMMON_RESULT_MSG.id,
                bus_.addAnswerSlot(
                    this, GC_COMMON_RESULT_MSG,
                    [request](const CommonResultMsgMessage& result) { return result.answers(request); },
                    [asker, wait, refuse](const CommonResultMsgMessage& result) mutable {
                        if (wait->end() && !wait->stale && asker.alive()) {
                            refuse(Refusal{result.msgId, result.result});
                        }
                    }));
        }
        // A lost link ends every wait, so that none takes an answer from the next link; the asker hears of
        // it later, never from inside ask(), since it blocks its touches once it has asked.
        auto lost = [owner, asker, wait, refuse, id = request.id]() mutable {
            static_cast<void>(owner);
            static_cast<void>(refuse);
            static_cast<void>(id);
            if (!wait->end() || wait->stale || !asker.alive()) return;
            if constexpr (kRefusable) {
                l_scheduler->after(0, {owner, [refuse, id]() mutable { refuse(Refusal{id, {}, true}); }});
            }
        };
        wait->slots.emplace_back(g_signal_Socket_Closed.id,
                                 bus_.addOneTimeSlot(this, g_signal_Socket_Closed, lost));
        const bool linked = connected();
        if (!send(request.id, RecordView{message}) || !linked) lost();
    }

    /// ask() for a shared path that sends on a screen's behalf: `asker` hears the answer (as onAnswer alone
    /// would) while its owner lives. The wait is the sender's own, so the request still takes its own answer,
    /// in its turn, when the asker has gone or is empty (nobody wants to be told), and no other asker
    /// hears it.
    template <class Message, auto... Answers>
    void askOnBehalf(const Callback<void(const detail::AnswerOf<Request<Message, Answers...>>&)>& asker,
                     Request<Message, Answers...> request, const std::type_identity_t<Message>& message) {
        using Answer = detail::AnswerOf<Request<Message, Answers...>>;
        ask(this, request, message, [asker](const Answer& answer) { asker(answer); });
    }

    /// Hears the answers to a request, whoever sent it, for as long as `owner` lives: with `onAnswer` alone,
    /// as ask() would give them; with `onRefused` too, split as ask() splits them, lost links aside.
    template <class Target, class Message, auto... Answers, class OnAnswer, class OnRefused = NoHandler>
    void hear(Target* owner, Request<Message, Answers...> request, OnAnswer onAnswer,
              OnRefused onRefused = {}) {
        using Asked = Request<Message, Answers...>;
        static_assert(Asked::kAnswered, "the request's declaration names no answer");
        constexpr bool kRefusable = !std::is_same_v<OnRefused, NoHandler>;
        using Answer = detail::AnswerOf<Asked>;
        if constexpr (Asked::kAnswerHasCode && kRefusable) {
            bus_.addSlot2Signal(
                owner, Asked::answer, [owner, request, onAnswer, onRefused](const Answer& reply) mutable {
                    if (!request.isAnswer(reply)) return;
                    if (Asked::succeeded(reply)) return callAsDeclared(owner, onAnswer, reply);
                    callAsDeclared(owner, onRefused, Refusal{request.id, Asked::codeOf(reply)});
                });
        } else if constexpr (Asked::kAnsweredByResult) {
            bus_.addSlot2Signal(owner, GC_COMMON_RESULT_MSG,
                                [owner, request, onAnswer](const CommonResultMsgMessage& result) mutable {
                                    if (result.answers(request)) callAsDeclared(owner, onAnswer, result);
                                });
        } else {
            bus_.addSlot2Signal(owner, Asked::answer, std::move(onAnswer));
        }
        if constexpr (Asked::kRefusedByResult && kRefusable) {
            bus_.addSlot2Signal(
                owner, GC_COMMON_RESULT_MSG,
                [owner, request, onRefused](const CommonResultMsgMessage& result) mutable {
                    if (result.answers(request)) {
                        callAsDeclared(owner, onRefused, Refusal{result.msgId, result.result});
                    }
                });
        }
    }

    /// Sends requests without fields, in this order.
    template <class... Requests>
    void sendMessages(Requests... requests) {
        (sendMessage(requests), ...);
    }

    /// Emits the message under its number. One that nobody has ever listened for is logged, and gives false.
    template <class Message>
    bool receiveMessage(Reply<Message> reply, const std::type_identity_t<Message>& message) {
        const bool heard = bus_.emit(reply, message);
        if constexpr (std::is_same_v<Message, CommonResultMsgMessage>) reportRefusal(message);
        if (!heard) logUnhandled(reply.id, RecordView{message});
        return heard;
    }

    /// Decodes a frame from the server and emits its message. An unknown number is dropped, and logged only
    /// the first time, so that a server cannot fill the log with numbers that mean nothing here.
    void receiveFrame(NMBaseMessage& frame);

    /// Whether the link to the game server stands.
    [[nodiscard]] bool connected() const;

    /// Told the number of a request that was not sent because it fits no frame, such as a chat line of a
    /// megabyte, so that the player hears of it.
    Callback<void(int)> onUnsendable;

private:
    /// False when the message fits no frame.
    bool send(int type, RecordView fields);
    static void logUnhandled(int type, RecordView fields);
    /// Emits g_signal_Result_Heard, and g_signal_Request_Refused for a result that is not its request's
    /// success.
    void reportRefusal(const CommonResultMsgMessage& result);
    /// Marks the owner's earlier wait for the same request stale, and remembers `wait` as its latest.
    void supersede(const Owner* owner, int request, const std::shared_ptr<detail::Wait>& wait);

    MessageService& service_;
    EventBus& bus_;
    /// The numbers of frames received that no reply has.
    std::unordered_set<int> unknownTypes_;
    std::map<std::pair<const Owner*, int>, std::weak_ptr<detail::Wait>> latest_;
};

inline MsgSendAndRevFunc* l_msgSender = nullptr;

/// How a screen's ask() and hear() reach the sender: the framework below knows no messages, and finds these
/// beside the request.
template <class Target, class Message, auto... Answers, class OnAnswer, class OnRefused>
void askRequest(Target* owner, Request<Message, Answers...> request, const Message& message,
                OnAnswer onAnswer, OnRefused onRefused, Asking asking) {
    l_msgSender->ask(owner, request, message, std::move(onAnswer), std::move(onRefused), asking);
}

template <class Target, class Message, auto... Answers, class OnAnswer, class OnRefused>
void hearRequest(Target* owner, Request<Message, Answers...> request, OnAnswer onAnswer,
                 OnRefused onRefused) {
    l_msgSender->hear(owner, request, std::move(onAnswer), std::move(onRefused));
}

}  // namespace qf
