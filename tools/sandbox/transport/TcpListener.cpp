#include "tools/sandbox/transport/TcpListener.h"

#include <array>
#include <cerrno>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qf::sandbox {
namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;
constexpr std::size_t kReadBytes = 16'384;

void switchOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.get(), level, option, &on, sizeof on);
}

}  // namespace

Descriptor::~Descriptor() {
    if (number_ >= 0) close(number_);
}

std::optional<std::string> TcpLink::read() {
    std::array<char, kReadBytes> buffer;
    const ssize_t count = recv(socket_.get(), buffer.data(), buffer.size(), 0);
    if (count > 0) return std::string{buffer.data(), static_cast<std::size_t>(count)};
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return "";
    return std::nullopt;
}

void TcpLink::write(std::string& bytes) {
    if (bytes.empty()) return;
    const ssize_t count = send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count > 0) bytes.erase(0, static_cast<std::size_t>(count));
}

std::optional<TcpListener> TcpListener::open(int port) {
    Descriptor socket{::socket(AF_INET, SOCK_STREAM | kSocketFlags, 0)};
    switchOn(socket, SOL_SOCKET, SO_REUSEADDR);

    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<std::uint16_t>(port)),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const bool listening = bind(socket.get(), generic, size) == 0 && listen(socket.get(), SOMAXCONN) == 0 &&
                           getsockname(socket.get(), generic, &size) == 0;
    if (!listening) return std::nullopt;
    return TcpListener{std::move(socket), ntohs(address.sin_port)};
}

std::optional<TcpLink> TcpListener::accept() {
    Descriptor socket{accept4(socket_.get(), nullptr, nullptr, kSocketFlags)};
    if (socket.get() < 0) return std::nullopt;
    switchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    return TcpLink{std::move(socket)};
}

}  // namespace qf::sandbox
