#pragma once
// Work on a database that must land whole or not at all.
#include "platform/db/database.h"

#include <type_traits>

namespace db {

// Runs `work` in one transaction (BEGIN IMMEDIATE at the outermost level: what it reads is
// read under the write lock), committed when it returns and undone when it throws.
template <class F>
auto inTransaction(Database& d, F&& work) {
    d.beginTrans();
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
            work();
            d.commitTrans();
        } else {
            auto r = work();
            d.commitTrans();
            return r;
        }
    } catch (...) {
        if (d.isOpen() && d.transactionDepth() > 0) d.rollback();
        throw;
    }
}

} // namespace db
