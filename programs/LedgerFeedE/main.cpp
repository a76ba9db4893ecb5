// LedgerFeedE: a period's invoices and receipts, their lines and payments, for the outside
// accounting package Esa Contabilità.
#include "programs/LedgerFeedE/ledger_feed_e_dt.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    return desk::runDesk(argc, argv, "LedgerFeedE", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(std::make_unique<esa::LedgerFeedEDT>(state));
                         }));
}
