/*
 * Plays the server's side of the protocol: messages for the client skip the sockets, while its
 * requests are read back from what it wrote to them.
 */
#include "tests/support/FakeGameServer.h"

namespace qf::test {

FakeGameServer::FakeGameServer(Scheduler& scheduler, EventBus& bus)
    : service(l_messageService, sockets, device, scheduler, bus, overlay),
      sender(l_msgSender, *service, bus) {
    service->init("game.test", 1);
    service->removeWaiting();
}

std::vector<int> FakeGameServer::sentIds() {
    std::vector<int> ids;
    for (const NMBaseMessage& frame : sentFrames())
        ids.push_back(frame.getMessageType());
    return ids;
}

void FakeGameServer::clearSent() {
    // Requests still queued must go out first, or they would turn up after the clearing.
    service->flush();
    for (const auto& link : sockets.links)
        link->sent.clear();
}

void FakeGameServer::deliver(int type, RecordView fields) {
    auto frame = NMBaseMessage::readStart(encodeMessage(type, fields).value().bytes());
    sender->receiveFrame(frame);
}

// Joins the writes before cutting, since frames need not match single writes. The links keep their
// bytes, so repeated calls give the same frames again.
std::vector<NMBaseMessage> FakeGameServer::sentFrames() {
    service->flush();
    FrameCutter cutter;
    for (const auto& link : sockets.links) {
        for (const std::string& write : link->sent)
            cutter.append(write);
    }
    std::vector<NMBaseMessage> frames;
    while (auto frame = cutter.next())
        frames.push_back(std::move(*frame));
    return frames;
}

}  // namespace qf::test
