/*
 * Answers the requests of a save board kept in one SQLite database: saved files in one table, the
 * entries that describe them in another, joined only by the file's name. addBackups wraps each
 * step in a transaction, so a step that fails halfway leaves nothing behind. An upload comes
 * first, because writeBackup accepts only a file name that is already stored; removing a file or
 * an entry leaves the other alone.
 */
#include "server/database.h"
#include "server/endpoints.h"

namespace {

using Transaction = Database::Transaction;

// A backup's columns are in the order of its lines in the list.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, image BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS backups (
        player TEXT, name TEXT, file TEXT, date TEXT, version TEXT, money TEXT, merits TEXT, dogs INTEGER,
        bosses INTEGER, id INTEGER PRIMARY KEY AUTOINCREMENT, memo TEXT DEFAULT '', locked INTEGER DEFAULT 0);
    CREATE TABLE IF NOT EXISTS test_names (name TEXT);
)";
constexpr long long MOST_BACKUPS = 100, MOST_TEST_NAMES = 20;

std::string list(Transaction& store, const Request&) {
    const Database::Rows rows = store.run("SELECT * FROM backups ORDER BY id");
    // The count comes first, then twelve fields for each backup: two backups give 1 + 2 * 12 = 25
    // calls of replyLine.
    std::string reply = replyLine(std::to_string(rows.size()));
    for (const auto& row : rows)
        for (const std::string& field : row) reply += replyLine(field);
    return reply;
}

std::string upload(Transaction& store, const Request& request) {
    const auto file = uploadedSave(request);
    store.run("INSERT OR REPLACE INTO files VALUES (?, ?)", {file.filename, Blob{file.content}});
    // Counting after the insert lets a file that replaces one of the same name through even when
    // 200 are stored; a 201st name fails here, and the rollback takes its row out again.
    require(store.number("SELECT count(*) FROM files") <= 2 * MOST_BACKUPS, STORE_FULL);
    return "0";
}

std::string download(Transaction& store, const Request& request) {
    const auto rows = store.run("SELECT image FROM files WHERE name = ?", {request.matches.str(1)});
    require(!rows.empty(), NOT_FOUND);
    return rows[0][0];
}

std::string writeBackup(Transaction& store, const Request& request) {
    const std::string file = uploadNameParameter(request, "ufname");
    require(!store.run("SELECT 1 FROM files WHERE name = ?", {file}).empty(), NOT_FOUND);
    long long id = integerParameter(request, "udbid");
    // An id of -1 asks for a new entry: a row of defaults is made, and the UPDATE below fills it
    // as it would an old one. Any other id must exist, or the UPDATE returns no row.
    if (id == -1) {
        require(store.number("SELECT count(*) FROM backups") < MOST_BACKUPS, STORE_FULL);
        id = store.number("INSERT INTO backups DEFAULT VALUES RETURNING id");
    }
    const auto text = [&](const char* key) { return textParameter(request, key); };
    const auto changed =
        store.run("UPDATE backups SET (player, name, file, date, version, money, merits, dogs, bosses) = "
                  "(?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ? RETURNING 1",
                  {text("upname"), text("udname"), file, text("udate"), text("uver"), text("umoney"), text("utoku"),
                   integerParameter(request, "udogs"), integerParameter(request, "uboss"), id});
    require(!changed.empty(), NOT_FOUND);
    return std::to_string(id);
}

std::string removeFile(Transaction& store, const Request& request) {
    store.run("DELETE FROM files WHERE name = ?", {uploadNameParameter(request, "remfile")});
    return "0";
}

std::string removeBackup(Transaction& store, const Request& request) {
    store.run("DELETE FROM backups WHERE id = ?", {integerParameter(request, "remid")});
    return "0";
}

std::string testRead(Transaction& store, const Request&) {
    std::string reply = "fenwol-server is up.";
    for (const auto& row : store.run("SELECT name FROM test_names ORDER BY rowid")) {
        reply += "<br>" + replyLine(row[0]);
        // Takes off the last character of what replyLine gave, since the break in front of each
        // name already parts them.
        reply.pop_back();
    }
    return reply;
}

std::string testWrite(Transaction& store, const Request& request) {
    const auto newest =
        store.number("INSERT INTO test_names VALUES (?) RETURNING rowid", {textParameter(request, "name")});
    // With the newest at rowid 25, rows up to 25 - 20 = 5 go and the 20 from 6 to 25 stay.
    store.run("DELETE FROM test_names WHERE rowid <= ?", {newest - MOST_TEST_NAMES});
    return "0";
}

} // namespace

void addBackups(const Routes& routes, const std::filesystem::path& dataFolder) {
    const auto database = std::make_shared<Database>(dataFolder / "backups.db", SCHEMA);
    const auto endpoint = [&](auto step) {
        // Copies the shared pointer and the step into the handler, so the database lives as long
        // as the last route that uses it, past the return of addBackups.
        return [=](const Request& request) {
            return database->transact([&](Transaction& store) { return step(store, request); });
        };
    };
    routes.get("read_savelist.php", endpoint(list));
    routes.post("upload.php", endpoint(upload));
    routes.get(R"(upload/([\w.]{1,64}))", endpoint(download), Routes::DATA);
    routes.get("data_write.php", endpoint(writeBackup));
    routes.get("remove_file.php", endpoint(removeFile));
    routes.get("data_remove.php", endpoint(removeBackup));
    routes.get("test_read2.php", endpoint(testRead));
    routes.get("test_write.php", endpoint(testWrite));
}
