#pragma once
// A MariaDB server of the test's own: its data folder and socket in a temporary folder, no
// network port at all (it listens on its socket only), its own odbcinst.ini and odbc.ini
// (ODBCSYSINI and ODBCINI point at them while it runs), one database and one user with a
// password. Every wait is bounded: a server that does not come up is an error naming its log,
// never a test that hangs.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class PrivateMariaDb {
public:
    PrivateMariaDb();   // starts it; see ok() and error()
    ~PrivateMariaDb();  // stops it and removes its folder
    PrivateMariaDb(const PrivateMariaDb&) = delete;
    PrivateMariaDb& operator=(const PrivateMariaDb&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // The data source name of odbc.ini, and what it reaches.
    std::string dsn() const { return "hotel"; }
    std::string database() const { return "hotel"; }
    std::string user() const { return "clerk"; }
    std::string password() const { return password_; }
    // "DSN=hotel;UID=clerk;PWD=...;"
    std::string connectionText() const;

    // Runs SQL (Windows-1252) as the server's administrator, for the tables a test needs; empty
    // on success, else the client's words.
    std::string sql(const std::string& statements);

    // The temporary folder: data, socket, logs and the ODBC files.
    const std::filesystem::path& folder() const { return folder_; }
    // The files the server writes its logs to (error and general query log).
    std::vector<std::filesystem::path> logs() const;

private:
    std::string start();
    void stop();
    std::filesystem::path folder_;
    std::filesystem::path socket_;
    std::string password_;
    std::string error_;
    int pid_ = -1;
    std::string oldSysIni_, oldIni_;
    bool hadSysIni_ = false, hadIni_ = false;
};

} // namespace testing_support
