#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/core/Log.h"
#include "script/network/client2server/Chat.h"
#include "script/network/client2server/City.h"
#include "script/network/client2server/Friend.h"
#include "script/network/client2server/Role.h"
#include "script/network/server2client/Role.h"
#include "script/stores/signal/Signal_Login.h"
#include "tests/support/FakeGameServer.h"
#include "tools/sandbox/Sandbox.h"
#include "tools/sandbox/transport/InProcess.h"
#include "tools/sandbox/transport/Loopback.h"

namespace qf::sandbox {
namespace {

/// The client's protocol layer, which logs in on every connect.
class Client : public Owner {
public:
    Client(VirtualClock& clock, SocketFactory& sockets, HttpClient& http)
        : clock_(clock), http_(http), service(sockets, device_, scheduler_, bus, overlay_) {
        bus.addSlot2Signal(this, g_signal_Socket_Connected, [this] {
            sender.sendMessage(CG_LOGIN_MESSAGE, {2, "ada", "pw"});
        });
        bus.addSlot2Signal(this, g_signal_Socket_Closed, [this] { ++losses; });
        bus.addSlot2Signal(this, GC_LOGIN_MESSAGE,
                           [this](const LoginSendMessage& reply) { acts.push_back(reply.act); });
    }

    /// Runs frames until `done` holds; false when it never does.
    bool runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 5000 && !done(); ++frame) {
            clock_.advance(0.02);
            everyFrame();
            http_.poll();
            scheduler_.update();
        }
        return done();
    }

    HttpEvent get(const std::string& url) {
        HttpEvent last;
        http_.get(url, {this, [&](const HttpEvent& event) { last = event; }}, 1000);
        runUntil([&] { return !http_.busy(); });
        return last;
    }

private:
    VirtualClock& clock_;
    HttpClient& http_;
    Scheduler scheduler_{clock_};
    test::FakeDevice device_;
    test::FakeOverlay overlay_;

public:
    EventBus bus;
    MessageService service;
    MsgSendAndRevFunc sender{service, bus};
    std::function<void()> everyFrame = [] {};
    std::vector<int> acts;
    int losses = 0;
};

class TransportTest : public testing::Test {
public:
    static void breathe() { std::this_thread::sleep_for(std::chrono::milliseconds{1}); }

protected:
    static void expectToRegisterAndLogIn(Client& client, const Ports& ports) {
        EXPECT_EQ(client.get(ports.webBase() + "/nothing").status, 404);
        EXPECT_TRUE(
            client.get(ports.webBase() + "/passport/user/register.go?username=ad%61&password=pw").ok());
        EXPECT_THAT(client.get(ports.webBase() + "/servers_1.xml").body,
                    testing::HasSubstr(fmt::format("port=\"{}\"", ports.game)));
        client.service.init(kLoopback, ports.game);
        client.runUntil([&] { return !client.acts.empty(); });
        EXPECT_THAT(client.acts, testing::ElementsAre(2));
    }

    log::Capture logged;
    VirtualClock clock;
    Sandbox sandbox{clock, {.start = Start::Veteran}};
    std::unique_ptr<SocketFactory> realSockets = makeTcpSockets();
    std::unique_ptr<HttpClient> realHttp = makeHttpClient(clock);
};

TEST_F(TransportTest, InProcessAnswersCanBeDelayedAndTheLinkCut) {
    InProcessNetwork network{sandbox, clock};
    Client client{clock, network.sockets(), network.http()};
    expectToRegisterAndLogIn(client, sandbox.ports);

    network.conditions.delay = 3;
    const double pushedAt = clock.seconds();
    sandbox.game().onlinePlayer()->push(GC_LOGIN_MESSAGE, {.act = 6});
    network.cutLinks();
    EXPECT_TRUE(client.runUntil([&] { return client.acts.back() == 6 && client.losses == 1; }));
    EXPECT_NEAR(clock.seconds() - pushedAt, 3.15, 0.15);

    network.conditions.reachable = false;
    EXPECT_TRUE(client.get(sandbox.ports.webBase() + "/servers_1.xml").failed());
    client.service.reconnect();
    EXPECT_TRUE(client.runUntil([&] { return client.losses == 2; }));
}

TEST_F(TransportTest, LoopbackServesARealClientAndNamesAPortInUse) {
    LoopbackServer server{sandbox};
    ASSERT_FALSE(server.listen({}));
    Client client{clock, *realSockets, *realHttp};
    client.everyFrame = [&] {
        server.poll();
        breathe();
    };
    expectToRegisterAndLogIn(client, sandbox.ports);

    Sandbox second{clock, {}};
    for (const Ports wanted : {Ports{.http = sandbox.ports.http}, Ports{.game = sandbox.ports.game}}) {
        EXPECT_THAT(LoopbackServer{second}.listen(wanted).value_or(""),
                    testing::HasSubstr(fmt::format("{}: the port is in use", wanted.http + wanted.game)));
    }
}

TEST_F(TransportTest, FramesSplitAtEveryByteOfARealSocketArriveWhole) {
    auto listener = TcpListener::open(0).value();
    Client client{clock, *realSockets, *realHttp};
    client.everyFrame = breathe;
    client.service.init(kLoopback, listener.port());
    ASSERT_TRUE(client.runUntil([&] { return client.service.connected(); }));
    auto link = listener.accept();
    ASSERT_TRUE(link);

    for (const int act : {3, 4, 5}) {
        const auto frame =
            encodeMessage(GC_LOGIN_MESSAGE.id, RecordView{LoginSendMessage{act, "abc"}}).value();
        for (const char byte : frame.bytes()) {
            const double nextRead = clock.seconds() + QvSocketTCP::SOCKET_TICK_TIME;
            client.runUntil([&] { return clock.seconds() > nextRead; });
            std::string piece(1, byte);
            link->write(piece);
        }
    }
    link.reset();
    EXPECT_TRUE(client.runUntil([&] { return client.losses == 1 && client.acts.size() == 3; }));
    EXPECT_THAT(client.acts, testing::ElementsAre(3, 4, 5));
}

/// A game server on a real loopback port that says whatever the test has it say.
struct HostileGameServer {
    /// Waits for the client's connect, which the client must be running frames for.
    bool accept(Client& client) {
        client.everyFrame = [this] {
            if (!link) link = listener.accept();
            if (link) link->write(unsent);
            TransportTest::breathe();
        };
        return client.runUntil([&] { return link && client.service.connected(); });
    }

    TcpListener listener = TcpListener::open(0).value();
    std::optional<TcpLink> link;
    std::string unsent;
};

std::string minimalFrames(std::size_t bytes) {
    std::string frames;
    while (frames.size() < bytes)
        frames.append("\0\4\0\7", 4);
    return frames;
}

TEST_F(TransportTest, AFloodOfTheSmallestFramesIsCutOffAndTheNextServerLogsIn) {
    Client client{clock, *realSockets, *realHttp};
    HostileGameServer hostile;
    client.service.init(kLoopback, hostile.listener.port());
    ASSERT_TRUE(hostile.accept(client));

    std::size_t mostUnread = 0;
    const auto flood = client.everyFrame;
    client.everyFrame = [&] {
        if (hostile.unsent.size() < (1 << 20)) hostile.unsent += minimalFrames(1 << 20);
        flood();
        mostUnread = std::max(mostUnread, client.service.unreadBytes());
    };
    EXPECT_TRUE(client.runUntil([&] { return client.losses == 1; }));
    const double lost = clock.seconds();
    client.runUntil([&] { return clock.seconds() > lost + 2; });
    EXPECT_EQ(client.losses, 1);
    EXPECT_FALSE(client.service.hasUnreadMessages());
    EXPECT_LE(mostUnread, MessageService::kMostUnreadBytes);

    LoopbackServer sound{sandbox};
    ASSERT_FALSE(sound.listen({}));
    client.everyFrame = [&] {
        sound.poll();
        breathe();
    };
    expectToRegisterAndLogIn(client, sandbox.ports);
}

TEST_F(TransportTest, ABurstThatEndsTheLinkDelaysNoAnswerOfTheNext) {
    LoopbackServer sound{sandbox};
    ASSERT_FALSE(sound.listen({}));
    Client client{clock, *realSockets, *realHttp};
    for (const std::size_t burst : {std::size_t{2} << 10, std::size_t{10} << 20}) {
        HostileGameServer hostile;
        client.service.init(kLoopback, hostile.listener.port());
        ASSERT_TRUE(hostile.accept(client));
        hostile.unsent = minimalFrames(burst);
        client.runUntil([&] { return hostile.unsent.empty() || client.losses > 0; });
        hostile.link.reset();
        EXPECT_TRUE(client.runUntil([&] { return client.losses == 1; }));
        client.losses = 0;

        client.acts.clear();
        client.everyFrame = [&] {
            sound.poll();
            breathe();
        };
        const double start = clock.seconds();
        client.service.init(kLoopback, sandbox.ports.game);
        EXPECT_TRUE(client.runUntil([&] { return !client.acts.empty(); })) << burst;
        EXPECT_LT(clock.seconds() - start, 1) << burst;
    }
}

/// A client on a port that sends and never reads, with a receive buffer of 4 kB.
class UnreadingClient {
public:
    explicit UnreadingClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const int buffer = 4096;
        setsockopt(socket_.get(), SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in address{.sin_family = AF_INET,
                            .sin_port = htons(static_cast<std::uint16_t>(port)),
                            .sin_addr = {htonl(INADDR_LOOPBACK)}};
        connected_ = ::connect(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }

    [[nodiscard]] bool connected() const { return connected_; }

    template <class Message, auto... Answers>
    void send(Request<Message, Answers...> request, const std::type_identity_t<Message>& message = {}) {
        const auto frame = encodeMessage(request.id, RecordView{message}).value();
        ::send(socket_.get(), frame.bytes().data(), frame.bytes().size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }

    void send(std::string_view bytes) {
        ::send(socket_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }

private:
    Descriptor socket_;
    bool connected_ = false;
};

TEST_F(TransportTest, ConnectionsThatSaySoLittleDelayNoOtherClientsAnswer) {
    LoopbackServer server{sandbox};
    ASSERT_FALSE(server.listen({}));
    Client client{clock, *realSockets, *realHttp};
    client.everyFrame = breathe;
    const struct {
        std::string_view name;
        std::string_view said;
        int connections;
    } cases[] = {{"silent", "", 64}, {"half a request", "GET /servers_1.xml HTTP/1.1\r\n", 64}};
    for (const auto& [name, said, connections] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::unique_ptr<UnreadingClient>> idle;
        for (int i = 0; i < connections; ++i) {
            idle.push_back(std::make_unique<UnreadingClient>(sandbox.ports.http));
            ASSERT_TRUE(idle.back()->connected());
            idle.back()->send(said);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds{100});
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_TRUE(client.get(sandbox.ports.webBase() + "/servers_1.xml").ok());
        EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds{1});
    }
}

TEST_F(TransportTest, AClientThatDoesNotReadIsCutOffPastTheBoundAndOthersAreServed) {
    LoopbackServer server{sandbox};
    ASSERT_FALSE(server.listen({}));
    sandbox.accounts().add("ada", "pw");
    UnreadingClient slow{sandbox.ports.game};
    ASSERT_TRUE(slow.connected());
    slow.send(CG_LOGIN_MESSAGE, {2, "ada", "pw"});

    std::size_t mostUnsent = 0;
    for (int round = 0; round < 20'000 && logged.text().find("unread") == std::string::npos; ++round) {
        for (const int channel : {1, 2, 3}) {
            slow.send(CG_GETBUILDING);
            slow.send(CG_GETCHATLIST, {channel});
            slow.send(CG_GETFRIENDLIST, {channel});
        }
        server.poll();
        mostUnsent = std::max(mostUnsent, server.unsentBytes());
    }
    EXPECT_THAT(logged.text(), testing::HasSubstr("bytes unread; its link is closed"));
    // The answers to the requests of one read may come on top of the bound.
    EXPECT_LE(mostUnsent, Connection::kMostUnsentBytes + (std::size_t{1} << 20));
    EXPECT_EQ(server.unsentBytes(), 0U);

    Client client{clock, *realSockets, *realHttp};
    client.everyFrame = [&] {
        server.poll();
        breathe();
    };
    expectToRegisterAndLogIn(client, sandbox.ports);
}

}  // namespace
}  // namespace qf::sandbox
