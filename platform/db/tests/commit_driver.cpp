// One change across two archives of the current folder in one transaction, as the programs
// that attach an archive make it (SQLite commits it through a super-journal): Uno.mdb and
// Due.mdb get N = 1 in their tables A and B. Exit 0 when it was committed.
#include "platform/db/database.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        db::Database d = db::Database::open("Uno.mdb");
        d.attach("Due.mdb");
        d.beginTrans();
        d.execute("UPDATE A SET N = 1");
        d.execute("UPDATE B SET N = 1");
        d.commitTrans();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
