/*
 * Stores one comment per request and keeps the table bounded. In one transaction, keep counts what
 * the sender and its network sent in the last day, refuses or inserts, then trims first the
 * sender's rows and then the oldest of all. Since transactions exclude each other, two requests
 * cannot both pass on the same count. addFeedback prepares the file in a fixed order: the table,
 * the late columns, then the indexes that need them and the triggers.
 */
#include "server/database.h"
#include "server/endpoints.h"

#include <fmt/core.h>

namespace {

// No endpoint shows these rows: the operator reads them from the file.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS feedback (
        received TEXT, user TEXT, version TEXT, date TEXT, money TEXT, merits TEXT, dogs INTEGER, bosses INTEGER,
        user_number INTEGER, comment TEXT, device TEXT, sender TEXT);
)";
// Triggers keep the count, so that no insert has to count the table.
constexpr const char* COUNTING = R"(
    BEGIN;
    CREATE INDEX IF NOT EXISTS feedback_by_sender ON feedback (sender);
    CREATE INDEX IF NOT EXISTS feedback_by_network ON feedback (network, received);
    CREATE TABLE IF NOT EXISTS feedback_count (comments INTEGER NOT NULL);
    INSERT INTO feedback_count SELECT count(*) FROM feedback WHERE NOT EXISTS (SELECT 1 FROM feedback_count);
    CREATE TRIGGER IF NOT EXISTS feedback_added AFTER INSERT ON feedback BEGIN
        UPDATE feedback_count SET comments = comments + 1; END;
    CREATE TRIGGER IF NOT EXISTS feedback_removed AFTER DELETE ON feedback BEGIN
        UPDATE feedback_count SET comments = comments - 1; END;
    COMMIT;
)";
// The 50 kept for a sender must stay above the 10 a day below, or trimming would remove rows that
// the daily count still needs.
constexpr long long MOST_COMMENTS = 100'000, MOST_COMMENTS_PER_SENDER = 50;
/// What one sender, and one wide network of senders, may send in a day: a flood from many cannot outrun the store.
constexpr long long COMMENTS_PER_SENDER_A_DAY = 10, COMMENTS_PER_NETWORK_A_DAY = 100;
constexpr std::size_t LONGEST_COMMENT = 2000;

std::string keep(Database::Transaction& store, const Request& request) {
    const auto text = [&](const char* key) { return textParameter(request, key); };
    const auto integer = [&](const char* key) { return integerParameter(request, key); };
    const std::string sender = senderOf(request), network = networkMarkOf(request);
    const auto sentToday = [&](const char* column, const std::string& mark) {
        // A column name cannot be bound, so it is formatted in, and only the two literals below
        // reach it. The received column holds UTC text written by datetime(), which sorts as time
        // does.
        return store.number(fmt::format("SELECT count(*) FROM feedback WHERE {} = ? AND received > datetime('now', "
                                        "'-1 day')",
                                        column),
                            {mark});
    };
    // With 9 rows in the last day a tenth is accepted; with 10 the next is refused before anything
    // is written.
    require(sentToday("sender", sender) < COMMENTS_PER_SENDER_A_DAY &&
                sentToday("network", network) < COMMENTS_PER_NETWORK_A_DAY,
            TOO_MANY_REQUESTS);
    store.run("INSERT INTO feedback (received, user, version, date, money, merits, dogs, bosses, user_number, comment, "
              "device, sender, network) VALUES (datetime(), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {text("udname"), text("uver"), text("udate"), text("umoney"), text("utoku"), integer("udogs"),
               integer("uboss"), integer("udbid"), textParameter(request, "udtext", LONGEST_COMMENT), text("ukisyu"),
               sender, network});
    // One sender's many comments push out only its own, and a full store forgets its oldest.
    store.run("DELETE FROM feedback WHERE rowid IN "
              "(SELECT rowid FROM feedback WHERE sender = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
              {sender, MOST_COMMENTS_PER_SENDER});
    // The max matters: SQLite reads a negative LIMIT as no limit, so below 100,000 comments the
    // whole table would go. At 100,001 the limit is 1.
    store.run("DELETE FROM feedback WHERE rowid IN (SELECT rowid FROM feedback ORDER BY rowid LIMIT max(0, "
              "(SELECT comments FROM feedback_count) - ?))",
              {MOST_COMMENTS});
    return "0";
}

} // namespace

void addFeedback(const Routes& routes, const std::filesystem::path& dataFolder) {
    const auto database = std::make_shared<Database>(dataFolder / "feedback.db", SCHEMA);
    database->addColumn("feedback", "sender TEXT");
    database->addColumn("feedback", "network TEXT");
    database->execute(COUNTING);
    routes.get("/fenwol/php/reviewupload.php", [database](const Request& request) {
        return database->transact([&](Database::Transaction& store) { return keep(store, request); });
    });
}
