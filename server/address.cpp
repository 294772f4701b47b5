#include "server/address.h"

#include <arpa/inet.h>
#include <cstring>

std::string networkOf(const std::string& address) {
    in6_addr numbers{};
    if (inet_pton(AF_INET6, address.c_str(), &numbers) != 1) return address;
    char text[INET6_ADDRSTRLEN] = "";
    if (IN6_IS_ADDR_V4MAPPED(&numbers)) return inet_ntop(AF_INET, &numbers.s6_addr[12], text, sizeof text);
    std::memset(&numbers.s6_addr[8], 0, 8);
    return std::string(inet_ntop(AF_INET6, &numbers, text, sizeof text)) + "/64";
}
