// The start of any program in the current folder, as the crash tests need it after a kill:
// it opens the archive named on its command line (read only), as every program first does,
// and ends. Exit 0 when it opened, 1 (the error on the standard error) when not.
#include "platform/db/database.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        db::Database::open(argv[1], {}, true).close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
