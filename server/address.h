#pragma once

#include <string>

/// What the server counts as one sender: an IPv4 address, or the /64 network of an IPv6 address, which a single
/// household or machine is given whole, and so can change at will. An IPv4 address carried as IPv6 is that IPv4
/// address. A text that is no address stays as it is.
std::string networkOf(const std::string& address);
