/*
 * Cuts a textual address down to its network by clearing the bits behind the prefix, all in the
 * IPv6 form that prefixOf parses.
 */
#include "server/address.h"

#include <arpa/inet.h>
#include <cstring>
#include <fmt/core.h>

namespace {

/// Keeps the first `bits` (a multiple of 8) of the address; an IPv4 address carried as IPv6 is read as IPv4.
std::string prefixOf(const std::string& address, int ipv4Bits, int ipv6Bits) {
    in6_addr numbers{};
    if (inet_pton(AF_INET6, address.c_str(), &numbers) != 1) return address;
    char text[INET6_ADDRSTRLEN] = "";
    if (IN6_IS_ADDR_V4MAPPED(&numbers)) {
        std::memset(&numbers.s6_addr[12 + ipv4Bits / 8], 0, 4 - ipv4Bits / 8);
        const std::string kept = inet_ntop(AF_INET, &numbers.s6_addr[12], text, sizeof text);
        return ipv4Bits == 32 ? kept : fmt::format("{}/{}", kept, ipv4Bits);
    }
    std::memset(&numbers.s6_addr[ipv6Bits / 8], 0, 16 - ipv6Bits / 8);
    return fmt::format("{}/{}", inet_ntop(AF_INET6, &numbers, text, sizeof text), ipv6Bits);
}

} // namespace

std::string networkOf(const std::string& address) {
    // A plain IPv4 text fails the IPv6 parse and comes back unchanged, the same text that its
    // mapped form yields.
    return prefixOf(address, 32, 64);
}

std::string wideNetworkOf(const std::string& address) {
    in_addr ipv4{};
    return prefixOf(inet_pton(AF_INET, address.c_str(), &ipv4) == 1 ? "::ffff:" + address : address, 24, 48);
}
