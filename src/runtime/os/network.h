#pragma once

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

/// Sends one ICMP echo request and waits for its reply.
Echo ping(Ipv4 address, std::chrono::milliseconds timeout);

} // namespace riri::network
