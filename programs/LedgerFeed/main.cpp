// LedgerFeed: the period's documents, takings and payments of credits for the accounting
// package, through the work databases FattureDazuza.mdb and SospesiDazuza.mdb.
#include "programs/ledger_common/m_desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    // The only printout is the mapping list, which the editor prints itself.
    return desk::runDesk(argc, argv, "LedgerFeed", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(
                                 std::make_unique<ledger::MDeskTop>(ledger::Build::LedgerFeed, state));
                         }));
}
