/*
 * Runs the server executable as a child process and talks to it in two ways: through its standard
 * output, read once at startup to learn the address, and through its SQLite files, opened
 * directly. The constructor calls start(), which records the process id, origin and port that the
 * other methods share; start() may be called again later.
 */
#include "playthrough/test_server.h"

#include "platform/resources.h"
#include "playthrough/test_device.h"

#include <csignal>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// The child dies with this process, however that ends.
int spawn(List<std::string> words, int output) {
    // The pointers refer into `words`, which must stay unchanged until execv; the closing null
    // ends the argument list.
    List<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const int child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child > 0) return child;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The pipe ends are close-on-exec, but the duplicate on standard output is not, so it alone
    // survives execv.
    dup2(output, STDOUT_FILENO);
    execv(arguments[0], arguments.data());
    _exit(EXIT_FAILURE);
}

std::string readLine(int input) {
    std::string line;
    for (char byte = 0; read(input, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

} // namespace

TestServer::TestServer(List<std::string> options) : options(std::move(options)), dataFolder(makeTemporaryFolder()) {
    start();
}

TestServer::~TestServer() {
    kill();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void TestServer::start() {
    kill();
    List<std::string> words{resources::root().parent_path() / "fenwol-server", "--data", dataFolder, "--port", port};
    words.insert(words.end(), options.begin(), options.end());

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    process = spawn(words, ends[1]);
    // With the parent's copy open, readLine would never see end of file if the child exited
    // silently.
    close(ends[1]);
    const std::string greeting = readLine(ends[0]); // "Listening on ADDRESS"
    close(ends[0]);
    if (greeting.empty()) throw std::runtime_error(words[0] + " did not start");
    origin = greeting.substr(greeting.rfind(' ') + 1);
    // "Listening on host:4000" gives origin "host:4000" and port "4000", which replaces the
    // initial "0" and is requested again on restart.
    port = origin.substr(origin.rfind(':') + 1);
}

void TestServer::kill() {
    stop(SIGKILL);
}

int TestServer::stop(int signal) {
    int status = -1;
    if (process == 0) return status;
    ::kill(process, signal);
    // Zeroing `process` while reaping makes a second stop() return -1 without signalling anything.
    waitpid(std::exchange(process, 0), &status, 0);
    return status;
}

std::string TestServer::ask(const std::string& database, const std::string& sql) const {
    sqlite3* connection = nullptr;
    sqlite3_open_v2((dataFolder / (database + ".db")).c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(connection, sqlite3_close);
    sqlite3_busy_timeout(connection, 5000);

    List<std::string> values;
    const auto keep = [](void* kept, int, char** row, char**) {
        // An SQL NULL is kept as an empty string, the same result as no rows.
        static_cast<List<std::string>*>(kept)->push_back(row[0] ? row[0] : "");
        return 0;
    };
    if (sqlite3_exec(connection, sql.c_str(), keep, &values, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(connection));
    return values.empty() ? "" : values[0];
}

int TestServer::count(const std::string& database, const std::string& table) const {
    return std::stoi(ask(database, "SELECT count(*) FROM " + table));
}
