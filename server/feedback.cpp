#include "server/database.h"
#include "server/endpoints.h"

namespace {

// No endpoint shows these rows: the operator reads them from the file.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS feedback (
        received TEXT, user TEXT, version TEXT, date TEXT, money TEXT, merits TEXT, dogs INTEGER, bosses INTEGER,
        user_number INTEGER, comment TEXT, device TEXT);
)";
constexpr long long MOST_COMMENTS = 100'000;
constexpr std::size_t LONGEST_COMMENT = 2000;

std::string keep(Database::Transaction& store, const Request& request) {
    const auto text = [&](const char* key) { return textParameter(request, key); };
    const auto integer = [&](const char* key) { return integerParameter(request, key); };
    require(store.number("SELECT count(*) FROM feedback") < MOST_COMMENTS, STORE_FULL);
    store.run("INSERT INTO feedback VALUES (datetime(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {text("udname"), text("uver"), text("udate"), text("umoney"), text("utoku"), integer("udogs"),
               integer("uboss"), integer("udbid"), textParameter(request, "udtext", LONGEST_COMMENT), text("ukisyu")});
    return "0";
}

} // namespace

void addFeedback(const Routes& routes, const std::filesystem::path& dataFolder) {
    const auto database = std::make_shared<Database>(dataFolder / "feedback.db", SCHEMA);
    routes.get("/fenwol/php/reviewupload.php", [database](const Request& request) {
        return database->transact([&](Database::Transaction& store) { return keep(store, request); });
    });
}
