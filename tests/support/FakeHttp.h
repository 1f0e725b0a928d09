#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/HttpClient.h"

namespace qf::test {

/// HTTP with a script in place of servers. Progress, time-outs and cancelling are the real ones.
class FakeHttp final : public HttpClient {
public:
    /// Asked at every poll until it gives an event.
    using Responder = std::function<std::optional<HttpEvent>(const std::string& url)>;

    explicit FakeHttp(const Clock& clock) : HttpClient(clock) {}

    /// Each rule covers the addresses that contain `urlPart`; the newest that fits holds, also for requests
    /// that are already out. Without a rule the connection is refused.
    void respond(std::string urlPart, Responder responder);
    void answer(std::string urlPart, std::string body, int status = kHttpOk);
    void fail(std::string urlPart);
    void hang(std::string urlPart);

    /// Every address asked for, in order.
    std::vector<std::string> requested;

private:
    class ScriptedTransfer;
    std::unique_ptr<Transfer> start(const std::string& url, std::size_t mostBodyBytes) override;

    std::vector<std::pair<std::string, Responder>> rules_;
};

}  // namespace qf::test
