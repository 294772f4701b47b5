#pragma once

#include <string>

/// What the server counts as one sender: an IPv4 address, or the /64 network of an IPv6 address, which a single
/// household or machine is given whole, and so can change at will. An IPv4 address carried as IPv6 is that IPv4
/// address. A text that is no address stays as it is.
std::string networkOf(const std::string& address);

/// The larger network that one provider hands out to one customer or site: the /24 of an IPv4 address, the /48 of an
/// IPv6 one. Whoever has many senders has them in few such networks, unless he has many networks too.
std::string wideNetworkOf(const std::string& address);
