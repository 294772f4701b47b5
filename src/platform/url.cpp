/*
 * Takes apart, joins and escapes addresses with libcurl, and decodes HTML character references by
 * hand. Texts that libcurl allocates are copied into a std::string and freed at once. A failed
 * parse travels as an empty handle, which partOf() turns into an empty text.
 */
#include "platform/url.h"

#include "platform/text.h"

#include <charconv>
#include <curl/curl.h>

namespace {

using ParsedUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

/// Empty when the address is malformed.
ParsedUrl parse(const std::string& url) {
    ParsedUrl parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) parsed.reset();
    return parsed;
}

std::string partOf(const ParsedUrl& url, CURLUPart part) {
    char* text = nullptr;
    if (!url || curl_url_get(url.get(), part, &text, 0) != CURLUE_OK) return {};
    // The returned string is built from the pointer before the temporary owner frees it at the end
    // of the statement.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

/// The character for what stands between "&" and ";", or 0.
char32_t entityCharacter(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> NAMED[] = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                               {"quot", '"'}, {"apos", '\''}, {"nbsp", 0xA0}};
    for (const auto& [known, character] : NAMED)
        if (name == known) return character;
    if (!name.starts_with('#')) return 0;

    const bool isHex = name.starts_with("#x") || name.starts_with("#X");
    name.remove_prefix(isHex ? 2 : 1);
    std::uint32_t code = 0;
    // The digits have to reach the end of the name, so "#12x" is refused. A number too large for
    // 32 bits leaves `code` at 0, which already means no character. Surrogates are refused because
    // they are no characters of their own.
    const char* end = std::from_chars(name.begin(), name.end(), code, isHex ? 16 : 10).ptr;
    const bool isCharacter = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    return end == name.end() && isCharacter ? code : 0;
}

} // namespace

bool isWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

std::string escapeUrl(std::string_view text) {
    // libcurl takes a length of 0 as a request to measure the text up to its terminator, which a
    // string_view need not have.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    return std::unique_ptr<char, decltype(&curl_free)>(escaped, curl_free).get();
}

std::string queryString(std::initializer_list<std::pair<std::string_view, std::string>> fields) {
    std::string query;
    for (const auto& [key, value] : fields)
        query += fmt::format("{}{}={}", query.empty() ? "" : "&", key, escapeUrl(value));
    return query;
}

std::string resolveUrl(const std::string& base, const std::string& link) {
    // A colon counts only before the first "/", "?" or "#": "mailto:a" has a scheme, "page?x=a:b"
    // has none. With neither found, both searches give npos and the link is relative.
    if (link.find(':') < link.find_first_of("/?#")) return link; // it has a scheme of its own
    const ParsedUrl url = parse(base);
    // Setting a relative address on a handle that already holds one makes libcurl resolve it
    // against that one.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, link.c_str(), 0) != CURLUE_OK) return {};
    return partOf(url, CURLUPART_URL);
}

bool isLoopback(const std::string& url) {
    const std::string host = partOf(parse(url), CURLUPART_HOST);
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

std::string decodeEntities(std::string_view text) {
    constexpr std::size_t LONGEST_NAME = 10;
    std::string decoded;
    while (!text.empty()) {
        // The window holds the "&", up to ten characters and the ";", so a stray "&" does not
        // search the whole text.
        const std::size_t end = text.starts_with('&') ? text.substr(0, LONGEST_NAME + 2).find(';') : text.npos;
        const char32_t character = end == text.npos ? 0 : entityCharacter(text.substr(1, end - 1));
        // Without a match only the "&" is copied, and reading resumes right behind it. Output is
        // not read again, so "&amp;lt;" becomes "&lt;" and stays that.
        decoded += character ? toUtf8(std::u32string(1, character)) : std::string(1, text.front());
        text.remove_prefix(character ? end + 1 : 1);
    }
    return decoded;
}
