/*
 * Tests the TCP socket against a plain server socket on the loopback address, and the byte buffer
 * by itself. The fixture binds a port without listening, so each test chooses when connecting may
 * succeed. Connecting and receiving are polled, since neither waits for the network.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "platform/net/ByteBuffer.h"
#include "platform/net/Socket.h"
#include "tests/support/Eventually.h"

namespace qf::test {
namespace {

/// Holds a loopback port, which refuses connections until `listen` is called on it.
class SocketTest : public testing::Test {
protected:
    SocketTest() {
        // The port is left at zero, so the system picks a free one, which getsockname then tells.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(server, reinterpret_cast<sockaddr*>(&address), size), 0);
        ::getsockname(server, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }
    ~SocketTest() override { ::close(server); }

    int server = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::unique_ptr<SocketFactory> sockets = makeTcpSockets();
    std::unique_ptr<Socket> socket = sockets->createSocket();
};

TEST_F(SocketTest, ConnectsOnceTheServerListensAndDeliversItsLastBytes) {
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_FALSE(socket->connect("127.0.0.1", port));
    // No value means not connected; an empty string, as below, means connected with nothing to
    // read.
    EXPECT_EQ(socket->receive(), std::nullopt);

    ::listen(server, 1);
    ASSERT_TRUE(eventually([&] { return socket->connect("127.0.0.1", port); }));
    EXPECT_EQ(socket->receive(), "");

    const int peer = ::accept(server, nullptr, nullptr);
    ::send(peer, "bye", 3, 0);
    ::close(peer);
    std::string received;
    // The peer has already closed, yet its bytes must arrive before the end is reported.
    EXPECT_TRUE(eventually([&] {
        const auto bytes = socket->receive();
        received += bytes.value_or("");
        return !bytes;
    }));
    EXPECT_EQ(received, "bye");

    socket->send("into the void");
    // The first send may bring back a reset, and on such a connection a plain write raises
    // SIGPIPE, which would end the process.
    socket->send("raises no signal");
    socket->close();
    EXPECT_FALSE(socket->connect("127.0.0.1", port));
}

TEST_F(SocketTest, SendsMoreThanTheNetworkTakesAtOnce) {
    ::listen(server, 1);
    ASSERT_TRUE(eventually([&] { return socket->connect("localhost", port); }));
    const int peer = ::accept(server, nullptr, nullptr);
    const std::string sent = std::string(8 << 20, 'x') + "end";
    // This must return without waiting for the peer, which reads only afterwards on the same
    // thread.
    socket->send(sent);

    std::string received;
    std::string piece(1 << 20, '\0');
    EXPECT_TRUE(eventually([&] {
        socket->receive();
        // recv gives -1 when nothing is there yet, and max turns that into an empty append.
        received.append(piece, 0,
                        std::max<ssize_t>(0, ::recv(peer, piece.data(), piece.size(), MSG_DONTWAIT)));
        return received.size() >= sent.size();
    }));
    EXPECT_TRUE(received == sent);
    ::close(peer);
}

TEST_F(SocketTest, MayBeDroppedWhileConnecting) {
    ::listen(server, 2);
    // The temporary socket is destroyed at the end of this statement, perhaps still connecting.
    sockets->createSocket()->connect("localhost", port);
    EXPECT_TRUE(eventually([&] { return socket->connect("localhost", port); }));
}

TEST(ByteBuffer, IsBigEndianAndAReadThatDoesNotFitConsumesNothing) {
    ByteBuffer buffer;
    buffer.write<std::int16_t>(0);
    buffer.write(1.0F);
    buffer.setPosition(0);
    // Overwrites the two zero bytes in front and leaves the position at 2, with the float's four
    // bytes unread.
    buffer.write<std::int16_t>(-2);
    EXPECT_EQ(buffer.bytes(), std::string("\xFF\xFE\x3F\x80\0\0", 6));
    // Eight bytes are wanted and four remain; the position must stay for the float to be read
    // next.
    EXPECT_EQ(buffer.read<std::int64_t>(), std::nullopt);
    EXPECT_EQ(buffer.read<float>(), 1.0F);
}

}  // namespace
}  // namespace qf::test
