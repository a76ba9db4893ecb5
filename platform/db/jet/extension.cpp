// The collation JET and the dialect's functions as a SQLite loadable extension, so that the
// sqlite3 shell and outside programs can read the archives (".load" with the path of jetsql.so
// in the shell).
#include "platform/db/jet/translate.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

// Found by SQLite from the file name jetsql.so.
extern "C" __attribute__((visibility("default"))) int sqlite3_jetsql_init(sqlite3* db, char** error,
                                                                          const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    int rc = db::jet::registerDialect(db);
    if (rc != SQLITE_OK && error) *error = sqlite3_mprintf("jetsql: registration failed (%s)", sqlite3_errstr(rc));
    return rc;
}
