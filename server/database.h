#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

/// Bytes that are no text.
struct Blob {
    std::string bytes;
};

/// One SQLite file, shared by the server's threads. Every failure throws.
class Database {
public:
    using Parameter = std::variant<long long, std::string, Blob>;
    using Rows = std::vector<std::vector<std::string>>;

    /// The only way in. It excludes every other, and is undone when an exception ends it; else it is on the disk when
    /// transact returns.
    class Transaction {
    public:
        Rows run(const std::string& sql, const std::vector<Parameter>& parameters = {});
        /// The first column of the first row.
        long long number(const std::string& sql, const std::vector<Parameter>& parameters = {});

    private:
        friend Database;
        explicit Transaction(sqlite3* connection) : connection(connection) {}
        sqlite3* connection;
    };

    Database(const std::filesystem::path& file, const char* schema);

    /// For a file made before the table had the column. `definition` is the column's name and type.
    void addColumn(const std::string& table, const std::string& definition);
    /// Runs statements that `schema` cannot hold because they need a column that `addColumn` adds.
    void execute(const char* sql);

    template <class Work> std::string transact(Work work) {
        const std::lock_guard lock(mutex);
        Transaction transaction(connection.get());
        transaction.run("BEGIN");
        try {
            std::string result = work(transaction);
            transaction.run("COMMIT");
            return result;
        } catch (...) {
            rollBack();
            throw;
        }
    }

private:
    void rollBack();

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
};
