// One write in the current folder, as a program starting there makes it; for the tests of what a
// clerk is told when the folder or the disk refuses it:
//   db_write_driver lock       takes the lock "DayTally" of the folder
//   db_write_driver folder     makes a work folder
//   db_write_driver workfile   writes a file in a work folder
//   db_write_driver archive    adds a row to Conti.mdb
// With SUITE_AS_NOBODY set it runs as nobody (root writes through any permission). A refusal is
// told on the standard error; exit 1 when refused, 0 when done, 2 when it cannot run.
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/files/work_copy.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (std::getenv("SUITE_AS_NOBODY") && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    const std::string what = argv[1];
    const auto here = files::archivesFolder();
    try {
        if (what == "lock") {
            files::NamedLock lock(here, "DayTally");
            if (!lock.tryLock()) return 2;
        } else if (what == "folder") {
            files::createFolder(files::workCopy(here, "Nuovi", "nuovo"));
        } else if (what == "workfile") {
            const auto work = files::workCopy(here, "Nuovi", "nuovo");
            files::createFolder(work);
            try {
                files::writeFile(work / "Nota.txt", "riga\r\n");
            } catch (...) {
                std::error_code ec;
                std::filesystem::remove_all(work, ec);
                throw;
            }
        } else if (what == "archive") {
            db::Database::open("Conti.mdb").execute("INSERT INTO Conti VALUES (1)");
        } else {
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
