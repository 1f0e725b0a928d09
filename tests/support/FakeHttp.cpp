/*
 * Answers HTTP requests from a list of rules, matched by a part of the address when the client
 * polls and not when the request starts.
 */
#include "tests/support/FakeHttp.h"

#include <ranges>

namespace qf::test {
namespace {

HttpEvent refused() {
    return {.kind = HttpEvent::Kind::Failed, .error = "connection refused"};
}

}  // namespace

class FakeHttp::ScriptedTransfer final : public Transfer {
public:
    ScriptedTransfer(const FakeHttp& http, std::string url) : http_(http), url_(std::move(url)) {}

    std::optional<HttpEvent> takeResult() override {
        // Searched from the newest rule back, at each poll, so a rule added later can still settle
        // a request that hangs.
        for (const auto& [urlPart, responder] : http_.rules_ | std::views::reverse) {
            if (url_.find(urlPart) != std::string::npos) return responder(url_);
        }
        return refused();
    }

private:
    // Refers to the live rules, so a transfer must not outlive its client.
    const FakeHttp& http_;
    std::string url_;
};

void FakeHttp::respond(std::string urlPart, Responder responder) {
    rules_.emplace_back(std::move(urlPart), std::move(responder));
}

void FakeHttp::answer(std::string urlPart, std::string body, int status) {
    const HttpEvent event{.kind = HttpEvent::Kind::Completed, .status = status, .body = std::move(body)};
    // The event is copied for each request, so one rule can answer many times.
    respond(std::move(urlPart), [event](const std::string&) { return event; });
}

void FakeHttp::fail(std::string urlPart) {
    respond(std::move(urlPart), [](const std::string&) { return refused(); });
}

void FakeHttp::hang(std::string urlPart) {
    // No event means still pending, which leaves the request to the time-out or to cancelling.
    respond(std::move(urlPart), [](const std::string&) { return std::nullopt; });
}

std::unique_ptr<HttpClient::Transfer> FakeHttp::start(const std::string& url, std::size_t) {
    requested.push_back(url);
    return std::make_unique<ScriptedTransfer>(*this, url);
}

}  // namespace qf::test
