/*
 * Fetches URLs through one libcurl multi handle that all transfers of a client share. start() adds
 * an easy handle to it, pump() moves the transfers along and gives each finished one its result
 * code, and takeResult() hands over the outcome. libcurl holds a plain pointer to each transfer,
 * which must therefore stay at one address until its destructor has taken the easy handle out.
 */
#include <curl/curl.h>

#include "platform/core/CHandle.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Loopback.h"

namespace qf {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;
/// Shared by the client and its transfers, since it must outlive them all.
using Multi = std::shared_ptr<CURLM>;

// The deleter runs when the last holder lets go, and frees the multi handle before it undoes the
// global set-up.
Multi makeMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return {curl_multi_init(), [](CURLM* multi) {
                curl_multi_cleanup(multi);
                curl_global_cleanup();
            }};
}

class CurlTransfer final : public HttpClient::Transfer {
public:
    CurlTransfer(Multi multi, const std::string& url, std::size_t mostBodyBytes,
                 const std::filesystem::path& trustedCertificates)
        : multi_(std::move(multi)), easy_(curl_easy_init()), mostBodyBytes_(mostBodyBytes) {
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        // This limits the URL itself, and the next option limits where a redirect may lead. Each
        // needs its own setting.
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Keeps libcurl from using signals, which do not go well with several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name look-up that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        // pump() reads this back to get from an easy handle to its transfer.
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        // Refuses a body whose announced length is too long before any of it is read.
        curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(mostBodyBytes));
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &appendToBody);
        if (isLoopbackUrl(url)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        if (!trustedCertificates.empty())
            curl_easy_setopt(easy_, CURLOPT_CAINFO, trustedCertificates.c_str());
        // A handle that was not added never shows up in pump(), so its failure is recorded here
        // for takeResult() to find.
        if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) finish(CURLE_FAILED_INIT);
    }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    ~CurlTransfer() override {
        // The easy handle must leave the multi handle before it is freed. multi_ is still held at
        // this point, since members are destroyed after this body.
        curl_multi_remove_handle(multi_.get(), easy_);
        curl_easy_cleanup(easy_);
    }

    // A plain move would leave the optional filled, and the next call would report the transfer
    // again.
    std::optional<HttpEvent> takeResult() override { return std::exchange(result_, std::nullopt); }

    void finish(CURLcode code) {
        // A body can prove too large in two ways: libcurl refuses the announced length, or
        // appendToBody() stops a body as it grows. The second shows up as a general write error,
        // which overflowed_ tells apart from others.
        if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && overflowed_)) {
            result_ = tooLarge();
            return;
        }
        if (code != CURLE_OK) {
            result_ = {.kind = HttpEvent::Kind::Failed, .error = curl_easy_strerror(code)};
            return;
        }
        long status = 0;
        // The status does not decide the kind: a 404 is Completed too, and Failed is for transfers
        // that broke down.
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        result_ = {
            .kind = HttpEvent::Kind::Completed, .status = static_cast<int>(status), .body = std::move(body_)};
    }

private:
    // Static, because libcurl takes a plain function pointer. The unnamed size is always 1, so
    // `count` is the number of bytes.
    static std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& transfer = *static_cast<CurlTransfer*>(target);
        // A body of exactly the limit passes. With a limit of 10 and 8 bytes held, a chunk of 2 is
        // taken, while one of 3 ends the transfer and none of it is kept.
        if (transfer.body_.size() + count > transfer.mostBodyBytes_) {
            transfer.overflowed_ = true;
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body_.append(bytes, count);
        return count;
    }

    Multi multi_;
    CURL* easy_;
    std::size_t mostBodyBytes_;
    bool overflowed_ = false;
    std::string body_;
    std::optional<HttpEvent> result_;
};

class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient(const Clock& clock, std::filesystem::path trustedCertificates)
        : HttpClient(clock), trustedCertificates_(std::move(trustedCertificates)) {}

private:
    std::unique_ptr<Transfer> start(const std::string& url, std::size_t mostBodyBytes) override {
        return std::make_unique<CurlTransfer>(multi_, url, mostBodyBytes, trustedCertificates_);
    }

    void pump() override {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        // From here on `count` is the number of messages still queued, which the loop does not
        // need: a null message ends it.
        while (const auto* message = curl_multi_info_read(multi_.get(), &count)) {
            if (message->msg != CURLMSG_DONE) continue;
            CurlTransfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            transfer->finish(message->data.result);
        }
    }

    std::filesystem::path trustedCertificates_;
    Multi multi_ = makeMulti();
};

}  // namespace

std::unique_ptr<HttpClient> makeHttpClient(const Clock& clock,
                                           const std::filesystem::path& trustedCertificates) {
    return std::make_unique<CurlHttpClient>(clock, trustedCertificates);
}

// Leaves it to libcurl's parser to find the host, which a text search could confuse with a user
// name or a path. A URL that does not parse, or has no host, counts as not loopback.
bool isLoopbackUrl(const std::string& url) {
    const CHandle<CURLU, curl_url_cleanup> parsed{curl_url()};
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) return false;
    // Copied, so that libcurl's own string can be freed before the test.
    const std::string name = host;
    curl_free(host);
    return isLoopbackHost(name);
}

}  // namespace qf
