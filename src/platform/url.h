#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// An http or https address.
bool isWebAddress(std::string_view url);
/// Percent-encodes a query value, or one segment of a path.
std::string escapeUrl(std::string_view text);
/// "key=value&key=value", in the given order and with the values escaped.
std::string queryString(std::initializer_list<std::pair<std::string_view, std::string>> fields);
/// Where a link on the page at `base` leads; empty when that cannot be told.
std::string resolveUrl(const std::string& base, const std::string& link);
/// Whether the address is on this machine.
bool isLoopback(const std::string& url);
/// Turns "&amp;", "&#38;" and the like into their characters. What is no reference stays as it is.
std::string decodeEntities(std::string_view text);
