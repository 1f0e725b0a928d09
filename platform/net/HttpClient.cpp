/*
 * Runs GET requests by polling. get() starts a transfer and files its state in requests_; poll()
 * lets the transport get on, then passes the active states through advance(), which sends the
 * final event or, at intervals, a progress event. The client owns the states and handles hold weak
 * pointers, so a handle that outlives its request finds nothing. A null transfer marks a request
 * as ended, by result, time-out or cancel().
 */
#include "platform/net/HttpClient.h"

#include <fmt/format.h>

#include "platform/core/Ascii.h"
#include "platform/core/Scheduler.h"

namespace qf {
namespace {

constexpr double kProgressInterval = 0.1;

bool isUnreserved(char c) {
    constexpr std::string_view kMarks = "-._~";
    return isLetterOrDigit(c) || kMarks.find(c) != std::string_view::npos;
}

}  // namespace

HttpEvent tooLarge() {
    return {.kind = HttpEvent::Kind::Failed, .error = "the body is too long", .tooLarge = true};
}

struct HttpRequest::State {
    HttpListener listener;
    /// Null once the request has ended.
    std::unique_ptr<HttpClient::Transfer> transfer;
    double deadline = 0;
    double lastPolled = 0;
    std::size_t mostBodyBytes = 0;
    Metronome progress{kProgressInterval};

    [[nodiscard]] bool active() const { return transfer && listener.alive(); }
};

void HttpRequest::cancel() const {
    if (const auto state = state_.lock()) state->transfer.reset();
}

bool HttpRequest::active() const {
    const auto state = state_.lock();
    return state && state->active();
}

HttpRequest HttpClient::get(const std::string& url, HttpListener listener, double timeoutSeconds,
                            std::size_t mostBodyBytes) {
    auto request = std::make_shared<HttpRequest::State>();
    request->listener = std::move(listener);
    request->mostBodyBytes = mostBodyBytes;
    request->transfer = start(url, mostBodyBytes);
    request->lastPolled = clock_.seconds();
    request->deadline = request->lastPolled + timeoutSeconds;
    return HttpRequest{requests_.emplace_back(std::move(request))};
}

void HttpClient::poll() {
    if (requests_.empty()) return;
    pump();
    // By index: listeners add requests.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = requests_.size(); index < count; ++index) {
        // A listener that adds a request may make the vector reallocate, but the states live on
        // the heap, so the reference given to advance() stays valid.
        if (requests_[index]->active()) advance(*requests_[index]);
    }
    // Requests whose listener's owner is gone leave here too; their transfer goes with them, which
    // aborts the exchange.
    std::erase_if(requests_, [](const auto& request) { return !request->active(); });
}

void HttpClient::advance(HttpRequest::State& request) const {
    const double now = clock_.seconds();
    auto result = request.transfer->takeResult();
    // A result that is already there wins over the deadline.
    if (!result && now + kTimeSlack >= request.deadline) {
        result = HttpEvent{.kind = HttpEvent::Kind::Failed, .error = "timed out"};
    }
    if (result && result->body.size() > request.mostBodyBytes) result = tooLarge();
    if (result) {
        // Reset before the listener runs, so that inside it the request already counts as ended.
        request.transfer.reset();
        request.listener(*result);
    } else if (request.progress.advance(now - std::exchange(request.lastPolled, now))) {
        request.listener(HttpEvent{});
    }
}

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // The cast keeps bytes from 0x80 up from turning negative where char is signed: 0xC3
        // becomes %C3.
        encoded +=
            isUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace qf
