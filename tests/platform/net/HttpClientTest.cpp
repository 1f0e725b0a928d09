/*
 * Tests the HTTP client against real servers on the loopback address, and the rules on time and
 * cancelling against a fake driven by a virtual clock. Requests report through listeners, which
 * are called while the client is polled and not from inside get(). The fixture owns the listeners
 * and records their events. A small site serves the awkward answers: redirects, endless and broken
 * bodies.
 */
#include <openssl/pem.h>

#include "platform/net/HttpClient.h"
#include "tests/support/Eventually.h"
#include "tests/support/FakeHttp.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFiles.h"

namespace qf::test {
namespace {

using testing::HasSubstr;
using testing::Not;

class HttpClientTest : public testing::Test, public Owner {
protected:
    HttpListener recorder() {
        return {this, [this](const HttpEvent& event) { events.push_back(event); }};
    }

    HttpEvent fetch(const std::string& url, const std::filesystem::path& trusted = {},
                    std::size_t mostBodyBytes = HttpClient::kMostBodyBytes) {
        // Several fetches may share one test, and the first event of this one is what gets
        // returned.
        events.clear();
        const auto http = makeHttpClient(clock, trusted);
        http->get(url, recorder(), HttpClient::kDefaultTimeout, mostBodyBytes);
        EXPECT_TRUE(events.empty()) << "an event came from inside get()";
        // The comma polls first and then asks whether the request is done.
        EXPECT_TRUE(eventually([&] { return http->poll(), !http->busy(); }));
        return events.at(0);
    }

    // The clock moves before each poll, so a poll sees the time of its own frame.
    void runFrames(HttpClient& http, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.advance(1.0 / 60);
            http.poll();
        }
    }

    VirtualClock clock;
    std::vector<HttpEvent> events;
};

void serveSite(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/bytes") {
        // The explicit length keeps the zero byte, which would otherwise end the string after "a".
        response.body = std::string("a\0b", 3) + std::string(1 << 20, 'x');
    } else if (request.path == "/go") {
        response.set_redirect(request.get_param_value("to"));
    } else if (request.path == "/loop") {
        response.set_redirect("/loop");
    } else if (request.path == "/endless") {
        // Chunked, so that no length is announced.
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            // The provider never says that it is done, so the body ends only when the client hangs
            // up.
            const std::string chunk(1 << 16, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    } else if (request.path == "/cut") {
        // Announces 100 bytes, sends four and then breaks off by returning false.
        response.set_content_provider(100, "text/plain",
                                      [](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write("half", 4);
                                          return false;
                                      });
    } else {
        response.status = 404;
        response.body = "not here";
    }
}

TEST_F(HttpClientTest, DeliversStatusAndBytesAndFollowsRedirects) {
    const LoopbackServer server(serveSite);
    const auto moved = fetch(server.url("/go?to=/bytes"));
    EXPECT_TRUE(moved.ok());
    EXPECT_EQ(moved.body, std::string("a\0b", 3) + std::string(1 << 20, 'x'));

    const auto absent = fetch(server.url("/other"));
    // A 404 is a completed request with a body, not a failure of the transfer.
    EXPECT_TRUE(absent.completed());
    EXPECT_EQ(absent.status, 404);
    EXPECT_EQ(absent.body, "not here");
}

TEST_F(HttpClientTest, FailsOnOtherSchemesAndBrokenAnswersWithoutNamingTheQuery) {
    const TempDir dir;
    // If the client ever read this file, its content would show up in the body checked below.
    dir.write("secret", "hunter2");
    const auto file = "file://" + (dir.path() / "secret").string();
    // The temporary server is gone at the end of this line, so its port refuses connections.
    const auto closedPort = LoopbackServer(serveSite).url("/?password=hunter2");
    const LoopbackServer server(serveSite);
    for (const auto& url : {file, server.url("/go?to=" + file), server.url("/loop"), server.url("/cut"),
                            closedPort, std::string(), std::string("http://a b/?password=hunter2")}) {
        const auto event = fetch(url);
        EXPECT_TRUE(event.failed()) << url;
        EXPECT_THAT(event.error + event.body, Not(HasSubstr("hunter2")));
    }
    // A redirect is held to the allowed schemes too. The text shows that the scheme was refused
    // and not merely the connection.
    EXPECT_EQ(fetch(server.url("/go?to=ftp://127.0.0.1:1/")).error, "Unsupported protocol");
}

TEST_F(HttpClientTest, ABodyPastItsLimitIsReadNoFurtherAndToldFromOtherFailures) {
    const LoopbackServer server(serveSite);
    constexpr std::size_t kBody = 3 + (1 << 20);
    // The limit itself is still allowed: 1,048,579 bytes pass, and with a limit of one byte less
    // the same body fails.
    EXPECT_TRUE(fetch(server.url("/bytes"), {}, kBody).ok());
    // One body announces its length and the other does not, so the limit must also hold for bytes
    // counted as they arrive.
    for (const auto* path : {"/bytes", "/endless"}) {
        const auto event = fetch(server.url(path), {}, kBody - 1);
        EXPECT_TRUE(event.failed() && event.tooLarge) << path;
        EXPECT_THAT(event.body, testing::IsEmpty());
    }
    // A transfer that broke off is a failure of another kind.
    EXPECT_FALSE(fetch(server.url("/cut")).tooLarge);

    events.clear();
    FakeHttp http(clock);
    http.answer("long", std::string(100, 'x'));
    // The fake must keep the same limit: 100 bytes against 99.
    http.get("http://long", recorder(), 1, 99);
    runFrames(http, 1);
    EXPECT_TRUE(events.at(0).tooLarge);
}

/// A server whose self-signed certificate for "localhost" is written to `pemFile`.
std::unique_ptr<httplib::Server> makeTlsServer(const std::filesystem::path& pemFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    auto* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same name, which together with its own key makes the certificate
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour ahead, so that it is current whenever the test runs.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so it has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Freeing the BIO closes the file, so the certificate is on disk once this function has
    // returned.
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate.get());
    // OpenSSL takes its own references to the certificate and key, so the local owners may let go
    // of theirs.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST_F(HttpClientTest, VerifiesTheCertificateAndItsName) {
    const TempDir dir;
    const auto pem = dir.path() / "server.pem";
    // Building the server also writes the file that the fetches below trust.
    const LoopbackServer server(serveSite, makeTlsServer(pem));
    const auto at = [&](const char* host) { return fmt::format("https://{}:{}/bytes", host, server.port()); };
    // First the certificate is trusted and the name fits. Next it is not among the trusted ones,
    // and last it is trusted but was issued for another host name.
    EXPECT_TRUE(fetch(at("localhost"), pem).ok());
    EXPECT_TRUE(fetch(at("localhost")).failed());
    EXPECT_TRUE(fetch(at("127.0.0.1"), pem).failed());
}

TEST_F(HttpClientTest, SendsProgressTenTimesASecondUntilTheTimeOut) {
    FakeHttp http(clock);
    http.hang("slow");
    http.get("http://slow", recorder(), 2);
    runFrames(http, 60);
    EXPECT_EQ(events.size(), 10);
    runFrames(http, 120);
    // After two seconds there are 19 reports of progress and the failure, which comes in place of
    // the twentieth. The third second adds nothing.
    ASSERT_EQ(events.size(), 20);
    EXPECT_TRUE(events.back().failed());
}

TEST_F(HttpClientTest, ListenersMayCancelRestartOrBeGone) {
    FakeHttp http(clock);
    // Declared before the first request because that request's listener cancels it. It is assigned
    // in time, since no listener runs before the first poll.
    HttpRequest second;
    http.get("http://first", {this, [&] {
                                  second.cancel();
                                  http.get("http://third", recorder());
                              }});
    second = http.get("http://second", recorder());
    {
        // This owner is destroyed before any frame runs, and its listener must then never be
        // called.
        Owner screen;
        http.get("http://orphan", {&screen, [] { FAIL(); }});
    }
    runFrames(http, 1);
    // The first answer cancelled the second in the same frame, and the third request, made from
    // inside a listener, waits for the next.
    EXPECT_TRUE(events.empty());
    runFrames(http, 1);
    EXPECT_EQ(events.size(), 1);
    EXPECT_FALSE(http.busy());
}

TEST(Url, LoopbackIsToldByTheHostAlone) {
    EXPECT_TRUE(isLoopbackUrl("http://127.0.0.1:8080/a"));
    // What stands before the @ is a user name; the host comes after it.
    EXPECT_FALSE(isLoopbackUrl("http://127.0.0.1@areas.example/"));
    EXPECT_FALSE(isLoopbackUrl("https://localhost.example"));
}

}  // namespace
}  // namespace qf::test
