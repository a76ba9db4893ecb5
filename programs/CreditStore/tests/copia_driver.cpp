// One station rebuilding DBS.mdb from the credits of March 2026 in the current archives folder.
// The numbers copied are told on the standard error; exit 0 when done.
#include "programs/CreditStore/estrazione.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main() {
    try {
        testing_support::atGate();
        // A loaded test machine may take long over the other station's run: waiting is no fault.
        const framework::RunLock turno = creditstore::prendiTurno(std::filesystem::current_path(), std::chrono::minutes(1));
        const creditstore::Copiati c = creditstore::CopiaSospesi(turno, "01/03/2026", "31/03/2026", {});
        std::fprintf(stderr, "sospesi %zu pagamenti %zu\n", c.sospesi, c.pagamenti);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
