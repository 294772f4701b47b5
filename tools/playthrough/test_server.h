#pragma once

#include "platform/table.h"

#include <csignal>
#include <filesystem>
#include <string>

/// The real server, as a process of its own on a free loopback port, with an empty data folder.
class TestServer {
public:
    /// `options` go on its command line.
    explicit TestServer(List<std::string> options = {});
    TestServer(const TestServer&) = delete;
    ~TestServer();

    /// Again, after a kill: on the same port and with the same data.
    void start();
    /// Without warning.
    void kill();
    /// As an operator or a terminal does; returns how the process ended, as waitpid tells it.
    int stop(int signal = SIGTERM);

    /// For the setting "server.address".
    const std::string& address() const { return origin; }
    /// Runs a statement on one of its databases ("transfers", "feedback", "backups"); returns the first value.
    std::string ask(const std::string& database, const std::string& sql) const;
    int count(const std::string& database, const std::string& table) const;
    const std::filesystem::path& folder() const { return dataFolder; }

private:
    List<std::string> options;
    std::filesystem::path dataFolder;
    std::string origin, port = "0";
    int process = 0;
};
