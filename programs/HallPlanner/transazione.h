#pragma once
// Work on the planner's database that must land whole or not at all.
#include "platform/db/database.h"

#include <type_traits>

namespace hallplanner {

// Runs `opera` in one transaction, undone when it throws.
template <class F> auto inTransazione(db::Database& db, F&& opera) {
    db.beginTrans();
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            opera();
            db.commitTrans();
        } else {
            auto r = opera();
            db.commitTrans();
            return r;
        }
    } catch (...) {
        if (db.isOpen() && db.transactionDepth() > 0) db.rollback();
        throw;
    }
}

} // namespace hallplanner
