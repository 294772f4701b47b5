// Saves are kept as rows, so no name that a client chose ever reaches a path.

#include "server/database.h"
#include "server/endpoints.h"
#include "server/misses.h"

#include <fmt/core.h>
#include <openssl/rand.h>

namespace {

using Transaction = Database::Transaction;

constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS files (name TEXT PRIMARY KEY, created INTEGER NOT NULL, image BLOB NOT NULL);
    CREATE TABLE IF NOT EXISTS records (
        id INTEGER PRIMARY KEY, owner TEXT NOT NULL, file TEXT NOT NULL UNIQUE, created INTEGER NOT NULL);
)";
/// As long as the game's own count for a code lasts.
constexpr long long RECORD_SECONDS = 72 * 3600;
/// For a file that was never registered, or whose record has gone. The game registers its upload at once.
constexpr long long LOOSE_FILE_SECONDS = 600;
constexpr long long MOST_FILES = 5000;
/// What one sender, and one wide network of senders, may upload in a day. A player transfers at most once a day.
constexpr long long UPLOAD_SECONDS = 24 * 3600, UPLOADS_PER_SENDER = 10, UPLOADS_PER_NETWORK = 50;
// What each sender uploaded in the last day, whatever became of the file.
constexpr const char* UPLOADS = R"(
    CREATE TABLE IF NOT EXISTS uploads (sender TEXT NOT NULL, network TEXT NOT NULL, at INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS uploads_by_sender ON uploads (sender);
    CREATE INDEX IF NOT EXISTS uploads_by_network ON uploads (network);
    CREATE INDEX IF NOT EXISTS uploads_by_time ON uploads (at);
    CREATE INDEX IF NOT EXISTS files_by_network ON files (network, created);
)";
constexpr const char* SECRET_NAME = "[0-9a-f]{32}";

std::uint64_t secretNumber() {
    std::uint64_t number = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) != 1)
        throw std::runtime_error("no random numbers");
    return number;
}

class Transfers {
public:
    using Step = std::string (Transfers::*)(Transaction&, const Request&);

    explicit Transfers(const std::filesystem::path& file) : database(file, SCHEMA) {
        database.addColumn("files", "sender TEXT");
        database.addColumn("files", "network TEXT NOT NULL DEFAULT ''");
        database.execute(UPLOADS);
    }

    std::string answer(Step step, const Request& request) {
        return database.transact([&](Transaction& store) {
            sweep(store);
            return (this->*step)(store, request);
        });
    }

    /// Senders cannot fill the store for everyone. An upload is no guess, so others' misses never refuse it; but a
    /// name that was taken counts as a miss, and a name that was free counts against what its sender and its network
    /// may upload in a day.
    std::string upload(Transaction& store, const Request& request) {
        const auto file = uploadedSave(request);
        const std::string sender = senderOf(request), network = networkMarkOf(request);
        require(store.number("SELECT count(*) FROM uploads WHERE sender = ?", {sender}) < UPLOADS_PER_SENDER &&
                    store.number("SELECT count(*) FROM uploads WHERE network = ?", {network}) < UPLOADS_PER_NETWORK,
                TOO_MANY_REQUESTS);
        if (!store.run("SELECT 1 FROM files WHERE name = ?", {file.filename}).empty()) {
            miss(request);
            throw Refusal{CONFLICT};
        }
        require(makeRoom(store, network), STORE_FULL);
        store.run("INSERT INTO files (name, created, image, sender, network) VALUES (?, unixepoch(), ?, ?, ?)",
                  {file.filename, Blob{file.content}, sender, network});
        store.run("INSERT INTO uploads VALUES (?, ?, unixepoch())", {sender, network});
        return "0";
    }

    /// Whoever registers an upload's name first owns it, so the file gets a secret name, which only the lookup tells.
    /// Registering one's own upload is no guess; any other name is.
    std::string record(Transaction& store, const Request& request) {
        const std::string uploaded = uploadNameParameter(request, "ufname"), owner = textParameter(request, "udname");
        require(integerParameter(request, "udbid") == -1 && !owner.empty());
        if (store.run("SELECT 1 FROM files WHERE name = ? AND sender = ?", {uploaded, senderOf(request)}).empty())
            admit(request);
        const std::string name = fmt::format("{:016x}{:016x}", secretNumber(), secretNumber());
        if (store.run("UPDATE files SET name = ? WHERE name = ? RETURNING 1", {name, uploaded}).empty()) {
            miss(request);
            return "-1";
        }

        for (;;) {
            const auto id = static_cast<long long>(secretNumber() & INT32_MAX);
            if (!store.run("SELECT 1 FROM records WHERE id = ?", {id}).empty()) continue;
            store.run("INSERT INTO records VALUES (?, ?, ?, unixepoch())", {id, owner, name});
            return std::to_string(id);
        }
    }

    std::string lookUp(Transaction& store, const Request& request) {
        const auto rows = withCode(store, request, "uid", "SELECT file FROM records WHERE id = ? AND owner = ?");
        return rows.empty() ? "0" : "1\n" + rows[0][0];
    }

    /// A file that is there is given to anyone who names it: its name is too long to be guessed.
    std::string download(Transaction& store, const Request& request) {
        const auto rows = store.run("SELECT image FROM files WHERE name = ?", {request.matches.str(1)});
        if (rows.empty()) {
            admit(request);
            miss(request);
            throw Refusal{NOT_FOUND};
        }
        return rows[0][0];
    }

    std::string removeRecord(Transaction& store, const Request& request) {
        withCode(store, request, "remid", "DELETE FROM records WHERE id = ? AND owner = ? RETURNING 1");
        return "0";
    }

    std::string removeFile(Transaction& store, const Request& request) {
        const std::string name = textParameter(request, "remfile");
        require(std::regex_match(name, std::regex(SECRET_NAME)));
        require(store.run("SELECT 1 FROM records WHERE file = ?", {name}).empty(), CONFLICT);
        store.run("DELETE FROM files WHERE name = ?", {name});
        return "0";
    }

private:
    static void sweep(Transaction& store) {
        store.run("DELETE FROM records WHERE created < unixepoch() - ?", {RECORD_SECONDS});
        store.run("DELETE FROM files WHERE created < unixepoch() - ? AND name NOT IN (SELECT file FROM records)",
                  {LOOSE_FILE_SECONDS});
        store.run("DELETE FROM uploads WHERE at < unixepoch() - ?", {UPLOAD_SECONDS});
    }

    /// A full store forgets the oldest file of the network that keeps the most, while that is more than the
    /// uploader's would keep with this one: a flood pushes out its own files, and a network that keeps few always
    /// has room. False when the uploader's network is among those that keep the most. Files kept from before networks
    /// were marked count as one network, the empty one.
    static bool makeRoom(Transaction& store, const std::string& network) {
        if (store.number("SELECT count(*) FROM files") < MOST_FILES) return true;
        const auto heaviest =
            store.run("SELECT network, count(*) AS kept FROM files GROUP BY network ORDER BY kept DESC LIMIT 1")[0];
        if (std::stoll(heaviest[1]) <= store.number("SELECT count(*) FROM files WHERE network = ?", {network}) + 1)
            return false;
        const std::string oldest =
            store.run("SELECT name FROM files WHERE network = ? ORDER BY created LIMIT 1", {heaviest[0]})[0][0];
        store.run("DELETE FROM records WHERE file = ?", {oldest});
        store.run("DELETE FROM files WHERE name = ?", {oldest});
        return true;
    }

    /// Runs a statement on the record that both halves of a code name.
    Database::Rows withCode(Transaction& store, const Request& request, const char* idKey, const char* sql) {
        const std::string owner = textParameter(request, "fname");
        admit(request, owner);
        auto rows = store.run(sql, {integerParameter(request, idKey), owner});
        if (rows.empty()) miss(request, owner);
        return rows;
    }

    /// Refuses with a status and never with "not found", which a source would take for a finished transfer.
    void admit(const Request& request, const std::optional<std::string>& owner = std::nullopt) {
        require(misses.admits(request.remote_addr, owner, MissCounter::Clock::now()), TOO_MANY_REQUESTS);
    }
    void miss(const Request& request, const std::optional<std::string>& owner = std::nullopt) {
        misses.count(request.remote_addr, owner, MissCounter::Clock::now());
    }

    Database database;
    MissCounter misses; // only used inside transactions, which lock it too
};

} // namespace

void addTransfers(const Routes& routes, const std::filesystem::path& dataFolder) {
    const auto transfers = std::make_shared<Transfers>(dataFolder / "transfers.db");
    const auto endpoint = [&](Transfers::Step step) { return std::bind_front(&Transfers::answer, transfers, step); };
    routes.post("upload_users.php", endpoint(&Transfers::upload));
    routes.get("upload_data.php", endpoint(&Transfers::record));
    routes.get("userdata_getsavefile.php", endpoint(&Transfers::lookUp));
    routes.get(fmt::format("upload_users/({})", SECRET_NAME), endpoint(&Transfers::download), Routes::DATA);
    routes.get("userdata_remove.php", endpoint(&Transfers::removeRecord));
    routes.get("remove_userfile.php", endpoint(&Transfers::removeFile));
}
