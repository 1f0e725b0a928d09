#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Owner.h"

namespace qf {

inline constexpr int kHttpOk = 200;
inline constexpr int kHttpFirstError = 400;

/// A request sends Progress every 0.1 s while it runs, then one Completed or Failed.
struct HttpEvent {
    enum class Kind { Progress, Completed, Failed };

    Kind kind = Kind::Progress;
    /// Completed: the server's answer, whatever its status.
    int status = 0;
    std::string body;
    /// Failed: the reason. It never holds the address, so it is safe to log.
    std::string error;
    /// Failed because the body grew past what the request allows. Asking again would bring the same.
    bool tooLarge = false;

    [[nodiscard]] bool progress() const { return kind == Kind::Progress; }
    [[nodiscard]] bool completed() const { return kind == Kind::Completed; }
    [[nodiscard]] bool failed() const { return kind == Kind::Failed; }
    /// Completed with status 200.
    [[nodiscard]] bool ok() const { return completed() && status == kHttpOk; }
};

/// What a transfer reports when the body grows past its limit.
[[nodiscard]] HttpEvent tooLarge();

using HttpListener = Callback<void(const HttpEvent&)>;

/// A handle to a request. Dropping the handle does not stop it; the end of its listener's owner does.
class HttpRequest {
public:
    HttpRequest() = default;

    /// No further event is sent. Safe from inside the listener, and after the request has ended.
    void cancel() const;
    [[nodiscard]] bool active() const;

private:
    friend class HttpClient;
    struct State;
    explicit HttpRequest(const std::shared_ptr<State>& state) : state_(state) {}

    std::weak_ptr<State> state_;
};

/// GET requests whose events arrive from poll(), never from inside get(). Subclasses supply the transport.
class HttpClient {
public:
    static constexpr double kDefaultTimeout = 30;
    /// Bodies are held in memory, so an endless one must end somewhere.
    static constexpr std::size_t kMostBodyBytes = std::size_t{256} << 20;

    virtual ~HttpClient() = default;

    /// A body longer than `mostBodyBytes` is read no further, and the request fails.
    HttpRequest get(const std::string& url, HttpListener listener, double timeoutSeconds = kDefaultTimeout,
                    std::size_t mostBodyBytes = kMostBodyBytes);

    /// Sends the events that are due; call it once a frame. A request started meanwhile waits for the next.
    void poll();

    /// True while a request is out.
    [[nodiscard]] bool busy() const { return !requests_.empty(); }

    /// One exchange with a server. Destroying it aborts the exchange.
    class Transfer {
    public:
        virtual ~Transfer() = default;

        /// The final event, once there is one.
        virtual std::optional<HttpEvent> takeResult() = 0;
    };

protected:
    /// Progress events and time-outs follow `clock`.
    explicit HttpClient(const Clock& clock) : clock_(clock) {}

private:
    /// The transfer may stop reading past `mostBodyBytes`; a longer body fails here in any case.
    virtual std::unique_ptr<Transfer> start(const std::string& url, std::size_t mostBodyBytes) = 0;
    /// Lets every transfer get on, without blocking.
    virtual void pump() {}

    void advance(HttpRequest::State& request) const;

    const Clock& clock_;
    std::vector<std::shared_ptr<HttpRequest::State>> requests_;
};

inline HttpClient* l_http = nullptr;

/// Speaks http and https only, on redirects too, and verifies certificates: against the system's authorities,
/// or against those in `trustedCertificates` when that file is given.
[[nodiscard]] std::unique_ptr<HttpClient> makeHttpClient(
    const Clock& clock, const std::filesystem::path& trustedCertificates = {});

/// True for an address on this machine, which needs neither a network nor a proxy.
[[nodiscard]] bool isLoopbackUrl(const std::string& url);

/// Writes every byte but letters, digits and "-._~" as %XX, for one path segment or query value.
[[nodiscard]] std::string percentEncode(std::string_view text);

}  // namespace qf
