#pragma once
// The SQLite calls of the dialect's functions: straight to the library in the suite's programs;
// in the loadable extension (JET_SQLITE_EXTENSION), through the routines the host hands over,
// so the module works in any host, whichever SQLite it carries.
#ifdef JET_SQLITE_EXTENSION
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT3
#else
#include <sqlite3.h>
#endif
