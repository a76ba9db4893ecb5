#pragma once
// Work on the planner's database that must land whole or not at all.
#include "platform/db/transaction.h"

namespace hallplanner {

// Runs `opera` in one transaction, undone when it throws.
template <class F> auto inTransazione(db::Database& db, F&& opera) {
    return db::inTransaction(db, std::forward<F>(opera));
}

} // namespace hallplanner
