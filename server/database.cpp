/*
 * Runs SQL on one SQLite connection and turns the failures that check sees into exceptions.
 * Threads take turns on a mutex that is not recursive, so work given to transact must use the
 * Transaction it receives and never call transact or execute itself. Inside, run prepares, binds,
 * steps and finalizes one statement, and number reads a single value through it.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace {

constexpr int BUSY_MILLISECONDS = 5000;

void check(sqlite3* connection, int code, int expected = SQLITE_OK) {
    if (code != expected) throw std::runtime_error(sqlite3_errmsg(connection));
}

// SQLITE_STATIC leaves the bytes uncopied: the parameters must stay alive and unchanged until the
// statement is done, as they do in run.
int bindTo(sqlite3_stmt* statement, int place, const Database::Parameter& parameter) {
    if (const auto* number = std::get_if<long long>(&parameter)) return sqlite3_bind_int64(statement, place, *number);
    if (const auto* text = std::get_if<std::string>(&parameter))
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const std::string& bytes = std::get<Blob>(parameter).bytes;
    return sqlite3_bind_blob64(statement, place, bytes.data(), bytes.size(), SQLITE_STATIC);
}

std::vector<std::string> readRow(sqlite3_stmt* statement) {
    std::vector<std::string> row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Asking for the blob first makes SQLite turn a number into text before its length is
        // taken; NULL gives no bytes and so an empty string.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Database(const std::filesystem::path& file, const char* schema) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(file.c_str(), &opened);
    // SQLite hands out a connection even when opening fails, so it is owned before the check can
    // throw.
    connection.reset(opened);
    check(opened, code);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    for (const char* sql : {"PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = ON", schema})
        check(opened, sqlite3_exec(opened, sql, nullptr, nullptr, nullptr));
}

void Database::addColumn(const std::string& table, const std::string& definition) {
    const std::string column = definition.substr(0, definition.find(' '));
    transact([&](Transaction& store) {
        const std::string sql = "SELECT count(*) FROM pragma_table_info(?) WHERE name = ?";
        // Names cannot be bound as parameters, so both texts go into the statement as they are and
        // must come from the program.
        if (store.number(sql, {table, column}) == 0) store.run("ALTER TABLE " + table + " ADD COLUMN " + definition);
        return std::string();
    });
}

void Database::execute(const char* sql) {
    const std::lock_guard lock(mutex);
    check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::rollBack() {
    // The result is ignored, as SQLite may have rolled back by itself; transact then rethrows the
    // first error.
    sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Database::Rows Database::Transaction::run(const std::string& sql, const std::vector<Parameter>& parameters) {
    sqlite3_stmt* statement = nullptr;
    check(connection, sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    int place = 0;
    for (const Parameter& parameter : parameters) check(connection, bindTo(statement, ++place, parameter));

    Rows rows;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    check(connection, code, SQLITE_DONE);
    return rows;
}

long long Database::Transaction::number(const std::string& sql, const std::vector<Parameter>& parameters) {
    // No row, or an empty or NULL value, throws here too, which undoes the transaction.
    return std::stoll(run(sql, parameters).at(0).at(0));
}
