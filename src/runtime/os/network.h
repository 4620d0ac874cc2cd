#pragma once

#include <QByteArrayView>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

/// The few questions the program asks of the network itself.
namespace riri::network {

/// An IPv4 address in network byte order, as `inet_addr` gives it.
using Ipv4 = std::uint32_t;

/// The first IPv4 address the resolver gives for the host; nothing for a name it does not know.
std::optional<Ipv4> ipv4_address(const QString& host);
/// Four decimal numbers joined by points.
QString dotted(Ipv4 address);

enum class Echo {
    Replied,
    /// No echo reply from that address to this request came in time.
    Silent,
    /// Neither an ICMP datagram socket nor a raw one may be opened here.
    NoSocket,
};

/// Sends one ICMP echo request and waits for its reply from that address.
Echo ping(Ipv4 address, std::chrono::milliseconds timeout);

/// Whether an ICMP message, from its type on, is the echo reply to the request with that identifier and
/// sequence number, both in network byte order. An error that quotes the request, such as "unreachable",
/// is none.
bool is_echo_reply(QByteArrayView message, std::uint16_t identifier, std::uint16_t sequence);

} // namespace riri::network
