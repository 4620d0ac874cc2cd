#include "runtime/os/network.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace riri::network {
namespace {

/// Closes the socket when it goes.
class Socket {
public:
    explicit Socket(int type) : descriptor_(socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_ICMP)) {}
    ~Socket() {
        if (descriptor_ >= 0)
            close(descriptor_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

std::uint16_t checksum(const unsigned char* bytes, size_t length) {
    std::uint32_t sum = 0;
    for (size_t index = 0; index + 1 < length; index += 2)
        sum += static_cast<std::uint32_t>(bytes[index] << 8 | bytes[index + 1]);
    if (length % 2 != 0)
        sum += static_cast<std::uint32_t>(bytes[length - 1] << 8);
    while (sum >> 16 != 0)
        sum = (sum & 0xffff) + (sum >> 16);
    return htons(static_cast<std::uint16_t>(~sum));
}

constexpr size_t request_data = 20;

struct Request {
    icmphdr header;
    std::array<char, request_data> data;
};

} // namespace

std::optional<Ipv4> ipv4_address(const QString& host) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (host.isEmpty() || getaddrinfo(host.toLocal8Bit().constData(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    std::optional<Ipv4> address;
    if (found && found->ai_family == AF_INET)
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(found);
    return address;
}

QString dotted(Ipv4 address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    in_addr held{address};
    return QString::fromLatin1(inet_ntop(AF_INET, &held, text.data(), text.size()));
}

Echo ping(Ipv4 address, std::chrono::milliseconds timeout) {
    // A datagram socket needs no privilege where the system allows it, and the kernel then chooses the
    // identifier and passes on only the replies to it; a raw socket sees every ICMP packet of the machine.
    const bool is_raw = !Socket(SOCK_DGRAM).is_open();
    const Socket used(is_raw ? SOCK_RAW : SOCK_DGRAM);
    if (!used.is_open())
        return Echo::NoSocket;

    Request request{};
    request.header.type = ICMP_ECHO;
    request.header.un.echo.id = htons(static_cast<std::uint16_t>(getpid()));
    request.header.un.echo.sequence = htons(1);
    request.data.fill(' ');
    request.header.checksum = checksum(reinterpret_cast<const unsigned char*>(&request), sizeof request);

    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_addr.s_addr = address;
    if (sendto(used.descriptor(), &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&target),
               sizeof target) != static_cast<ssize_t>(sizeof request))
        return Echo::Silent;
    // The datagram socket has bound itself now, and its port is the identifier the kernel put in.
    std::uint16_t identifier = request.header.un.echo.id;
    if (!is_raw) {
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        if (getsockname(used.descriptor(), reinterpret_cast<sockaddr*>(&bound), &length) == 0)
            identifier = bound.sin_port;
    }

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd waiting{used.descriptor(), POLLIN, 0};
        if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            return Echo::Silent;
        std::array<unsigned char, 1500> packet{};
        sockaddr_in sender{};
        socklen_t sender_length = sizeof sender;
        const ssize_t received = recvfrom(used.descriptor(), packet.data(), packet.size(), 0,
                                          reinterpret_cast<sockaddr*>(&sender), &sender_length);
        if (received <= 0 || sender.sin_addr.s_addr != address)
            continue;
        size_t header_length = 0;
        if (is_raw) {
            header_length = static_cast<size_t>(packet[0] & 0x0f) * 4;
            if (static_cast<size_t>(received) < header_length)
                continue;
        }
        const QByteArrayView message(packet.data() + header_length,
                                     received - static_cast<ssize_t>(header_length));
        if (is_echo_reply(message, identifier, request.header.un.echo.sequence))
            return Echo::Replied;
    }
}

bool is_echo_reply(QByteArrayView message, std::uint16_t identifier, std::uint16_t sequence) {
    icmphdr reply{};
    if (message.size() < static_cast<qsizetype>(sizeof reply))
        return false;
    std::memcpy(&reply, message.data(), sizeof reply);
    return reply.type == ICMP_ECHOREPLY && reply.code == 0 && reply.un.echo.id == identifier &&
           reply.un.echo.sequence == sequence;
}

} // namespace riri::network
