/*
 * Joins the typed messages to the message service: incoming frames are routed back to this object,
 * and outgoing fields are encoded first.
 */
#include "script/mvc/instance/model/MsgSendAndRevFunc.h"

#include "platform/core/Log.h"
#include "script/network/Codec.h"
#include "script/network/MessageRouting.h"
#include "script/network/MessageService.h"

namespace qf {

MsgSendAndRevFunc::MsgSendAndRevFunc(MessageService& service, EventBus& bus) : service_(service), bus_(bus) {
    service_.setReceiver(
        {this, [this](NMBaseMessage& frame) { MessageRouting::messageExecute(frame, *this); }});
}

void MsgSendAndRevFunc::send(int type, RecordView fields) {
    // Fields that cannot be encoded yield no message, so nothing is sent and the caller gets no
    // result.
    if (const auto message = encodeMessage(type, fields)) service_.sendMessage(*message);
}

void MsgSendAndRevFunc::logUnhandled(int type, RecordView fields) {
    log::debug("message {} went unhandled: {}", type, dumpMessage(fields));
}

}  // namespace qf
