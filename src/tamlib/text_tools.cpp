/*
 * Pads, counts and replaces text and draws normally distributed numbers, through static functions
 * that keep no state of their own.
 */
#include "tamlib/text_tools.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "platform/random.h"

std::string TextTools::strSwap(std::string baseString, std::string_view swapString, std::string_view setString) {
    // An empty `swapString` is found in any text, so it is refused here too.
    if (setString.find(swapString) != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("replacing '{}' by '{}' would never end", swapString, setString));
    }
    // The search restarts at the front, so a match formed by a replacement is caught as well:
    // "aab" with "ab" replaced by "b" becomes "ab", then "b".
    for (size_t at; (at = baseString.find(swapString)) != std::string::npos;) {
        baseString.replace(at, swapString.size(), setString);
    }
    return baseString;
}

int TextTools::countString(std::string_view str, std::string_view searchStr) {
    if (searchStr.empty()) return 0;
    int count = 0;
    for (size_t at = 0; (at = str.find(searchStr, at)) != std::string_view::npos; at += searchStr.size()) ++count;
    return count;
}

std::string TextTools::addSpace(std::string mozi, int num) {
    if (std::ssize(mozi) < num) mozi.resize(static_cast<size_t>(num), ' ');
    return mozi;
}

std::string TextTools::addSSpace(int mozis, int num) {
    // fmt throws on a negative width, hence the floor of 0.
    return fmt::format("{: >{}}", mozis, std::max(num, 0));
}

std::string TextTools::addZero(int mozis, int num) {
    return fmt::format("{:0>{}}", mozis, std::max(num, 0));
}

std::string TextTools::ChangeZeroString(int num, int keta) {
    std::string digits;
    // Takes the last digit each round and puts it in front: 1234 with `keta` 2 gives "34", and 7
    // with `keta` 3 gives "007".
    for (int i = 0; i < keta; ++i, num /= 10) digits.insert(0, std::to_string(num % 10));
    return digits;
}

double TextTools::randomBoxMuller(double heikin, double bunnsan) {
    // A draw of exactly 0 has no logarithm.
    const double radius = std::max(RandomFloat(0, 1), std::numeric_limits<float>::min());
    const double turn = RandomFloat(0, 1);
    return heikin + bunnsan * std::sqrt(-2 * std::log(radius)) * std::sin(2 * std::numbers::pi * turn);
}
