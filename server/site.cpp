#include "server/endpoints.h"

#include <fstream>
#include <yaml-cpp/yaml.h>

namespace {

constexpr const char *GENRE_WEB = "0", *GENRE_TEXT = "1";

/// A field is one text, or one for each language.
std::string inLanguage(const YAML::Node& field, const std::string& language) {
    return (field.IsMap() ? field[language] : field).as<std::string>();
}

std::string withBreakMarks(std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    return std::regex_replace(text, std::regex("\n"), "%r");
}

/// `origin` is this server's own address, for notices that link to its pages. It is never taken from a request,
/// whose Host could send players anywhere.
std::string listNotices(const YAML::Node& notices, const std::string& language, bool withTests,
                        const std::string& origin) {
    int count = 0;
    std::string lines;
    for (const YAML::Node& notice : notices) {
        if (notice["test"].as<bool>(false) && !withTests) continue;
        ++count;
        lines += replyLine(inLanguage(notice["title"], language)) + replyLine(inLanguage(notice["date"], language));
        if (notice["address"]) {
            const std::string address = inLanguage(notice["address"], language);
            lines += replyLine(GENRE_WEB) + replyLine(address.starts_with('/') ? origin + address : address);
        } else {
            lines += replyLine(GENRE_TEXT) + replyLine(withBreakMarks(inLanguage(notice["text"], language)));
        }
        lines += "0\n0\n"; // a reward and a priority, which the game does not use
    }
    return count == 0 ? "0" : replyLine(std::to_string(count)) + lines;
}

std::string readPage(const std::filesystem::path& file) {
    std::ifstream page(file, std::ios::binary);
    require(page.is_open(), NOT_FOUND);
    return {std::istreambuf_iterator<char>(page), {}};
}

} // namespace

void addSite(const Routes& routes, const std::filesystem::path& siteFolder, const std::string& origin) {
    routes.get("/fenwol/php/read_notice(_test)?(_en)?.php", [=](const Request& request) {
        const std::filesystem::path file = siteFolder / "notices.yaml";
        return listNotices(exists(file) ? YAML::LoadFile(file) : YAML::Node(), request.matches[2].matched ? "en" : "ja",
                           request.matches[1].matched, origin);
    });
    routes.get(R"(/app_web/(\w{1,64}\.html))",
               [=](const Request& request) { return readPage(siteFolder / request.matches.str(1)); }, Routes::HTML);
}
