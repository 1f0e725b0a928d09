/*
 * Joins typed messages to the link. Outgoing fields are encoded and given to the service; incoming
 * frames come back through the receiver set in the constructor and go to MessageRouting, which
 * calls this object again with the decoded message. Generic results are checked here against the
 * success code of the request they name.
 */
#include "script/network/MsgSendAndRevFunc.h"

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/MessageRouting.h"
#include "script/network/MessageService.h"
#include "script/network/Requests.h"

namespace qf {
namespace {

/// The success code of each request that the generic result answers.
std::unordered_map<int, int> collectSuccessCodes() {
    std::unordered_map<int, int> codes;
    forEachRequest([&]<class Message, auto... Answers>(Request<Message, Answers...> request, const char*,
                                                       const char*) {
        // By the declarations shown with Request, 12109 would be stored with 0 and 10507 with the
        // default 1.
        if constexpr (Request<Message, Answers...>::kAnsweredByResult) {
            codes.emplace(request.id, Request<Message, Answers...>::kSuccessCode);
        }
    });
    return codes;
}

}  // namespace

MsgSendAndRevFunc::MsgSendAndRevFunc(MessageService& service, EventBus& bus) : service_(service), bus_(bus) {
    // At the start, so that two replies of one number stop the program before any frame arrives.
    static_cast<void>(MessageRouting::Decoders<MsgSendAndRevFunc>::all());
    service_.setReceiver({this, [this](NMBaseMessage& frame) { receiveFrame(frame); }});
}

void MsgSendAndRevFunc::receiveFrame(NMBaseMessage& frame) {
    const int type = frame.getMessageType();
    // insert() reports true just once per number, so a server that repeats an unknown message adds
    // a single warning.
    if (!MessageRouting::messageExecute(frame, *this) && unknownTypes_.insert(type).second)
        log::warning("read function is nil: read{}", type);
}

bool MsgSendAndRevFunc::send(int type, RecordView fields) {
    if (const auto message = encodeMessage(type, fields)) {
        service_.sendMessage(*message);
        // True means encoded and handed over, not sent: the service drops messages while there is
        // no link.
        return true;
    }
    onUnsendable(type);
    return false;
}

bool MsgSendAndRevFunc::connected() const {
    return service_.connected();
}

void MsgSendAndRevFunc::reportRefusal(const CommonResultMsgMessage& result) {
    static const auto kSuccessCodes = collectSuccessCodes();
    const auto found = kSuccessCodes.find(result.msgId);
    const int success = found == kSuccessCodes.end() ? 1 : found->second;
    // Codes are compared as text, and a request outside the table succeeds with 1. For one that
    // succeeds with 0, "0" emits only g_signal_Result_Heard, while "1" emits the refusal first.
    if (result.result != std::to_string(success))
        bus_.emit(g_signal_Request_Refused, {result.msgId, result.result});
    bus_.emit(g_signal_Result_Heard, result.msgId);
}

void MsgSendAndRevFunc::supersede(const Owner* owner, int request,
                                  const std::shared_ptr<detail::Wait>& wait) {
    // Clearing out finished waits on each call keeps the map from growing. It happens before the
    // reference below is taken, since erasing that entry later would leave the reference dangling.
    std::erase_if(latest_, [](const auto& entry) { return entry.second.expired(); });
    auto& latest = latest_[{owner, request}];
    if (const auto earlier = latest.lock()) earlier->stale = true;
    latest = wait;
}

void MsgSendAndRevFunc::logUnhandled(int type, RecordView fields) {
    log::debug("message {} went unhandled: {}", type, dumpMessage(fields));
}

}  // namespace qf
