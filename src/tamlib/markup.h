#pragma once

// The markup of the message window. A "%" starts a token, and tokens are read from left to right:
//
//   %r  new row         %w  wait for a tap         %c  clear           %F  close the window
//   %h  centre the row  %S  show the rest at once  %k  keep the window
//   %is:n: ... %ie  colour n (100 and up: the sub font)      %vs ... %ve  shake range
//   [base:ruby]  a reading aid over its base text            %%  %[  a plain "%" and "["

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Makes a text that the player typed show as it stands in a message window.
std::string EscapeMarkup(std::string_view plain);

/// Replaces a token, or a row of tokens, but not an escaped look-alike such as "%%w".
std::string ReplaceMarkup(std::string_view text, std::string_view tokens, std::string_view replacement);
int CountMarkup(std::string_view text, std::string_view tokens);

/// The text without the tokens that steer rows and waits: what the word wrap measures.
std::string StripFlowMarkup(std::string_view text);

/// Breaks rows at blanks to keep them within `maxWidth`, and waits before a full window would scroll.
std::string WrapWords(std::string_view text, float maxWidth, int maxRow,
                      const std::function<float(const std::string&)>& widthOf);

struct RubyText {
    /// Every "[base:ruby]" has become "%bs:number:length of base:base", and every "%[" a "[".
    std::u16string text;
    std::vector<std::u16string> rubies;
};

/// Rubies beyond `maxRubies` and those without a base are dropped; an unclosed bracket stays plain text.
/// The new rubies are numbered on from the `earlier` ones.
RubyText ExtractRubies(std::u16string_view text, size_t maxRubies, std::vector<std::u16string> earlier = {});
