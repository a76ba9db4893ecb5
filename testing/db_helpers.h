#pragma once
// Small helpers for the tests of what the database layer stores and refuses.
#include "platform/db/database.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace testing_support {

// The number of the db::Error the call raises; 0 when it raises none.
inline int dbErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const db::Error& e) {
        return e.number();
    }
    return 0;
}

// Each row as its own INSERT, as Jet takes them: insertRows(db, "T (A, B)", {"(1, 'x')", "(2, 'y')"}).
inline void insertRows(db::Database& db, const std::string& into, std::initializer_list<const char*> rows) {
    for (const char* row : rows) db.execute("INSERT INTO " + into + " VALUES " + row);
}

} // namespace testing_support
