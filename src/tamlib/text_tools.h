#pragma once

#include <string>
#include <string_view>

/// Small helpers for texts and numbers.
class TextTools {
public:
    /// Replaces the leftmost `swapString` until none is left, so `setString` must not contain it.
    static std::string strSwap(std::string baseString, std::string_view swapString, std::string_view setString);
    /// Counts from the left, without overlap.
    static int countString(std::string_view str, std::string_view searchStr);
    /// Appends blanks until the text is `num` bytes long.
    static std::string addSpace(std::string mozi, int num);
    /// Pads a number in front, before any sign, to `num` characters.
    static std::string addSSpace(int mozis, int num);
    static std::string addZero(int mozis, int num);
    /// Exactly the lowest `keta` digits.
    static std::string ChangeZeroString(int num, int keta);
    /// A normally distributed number with mean `heikin` and standard deviation `bunnsan`.
    static double randomBoxMuller(double heikin, double bunnsan);
};
