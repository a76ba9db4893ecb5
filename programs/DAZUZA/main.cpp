// DAZUZA: the older build of LedgerFeed, exporting straight from Fatture.mdb and Sospesi.mdb,
// every receipt its own registration.
#include "programs/ledger_common/m_desk_top.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    using namespace framework;
    return desk::runDesk(argc, argv, "DAZUZA", desk::MakeDesk([](ProgramState& state, print::PrintMenu) {
                             return std::unique_ptr<ui::Form>(
                                 std::make_unique<ledger::MDeskTop>(ledger::Build::Dazuza, state));
                         }));
}
