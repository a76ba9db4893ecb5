// One station converting the credits of March 2026, companies ALFA SPA to BETA SRL, in the
// current archives folder. The number copied is told on the standard error; exit 0 when done.
#include "programs/CreditMove/conversione.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main() {
    try {
        testing_support::atGate();
        // A loaded test machine may take long over the other station's run: waiting is no fault.
        const framework::RunLock turno = creditmove::prendiTurno(std::filesystem::current_path(), std::chrono::minutes(1));
        const size_t n = creditmove::ConvertiSospesi(turno, "01/03/2026", "31/03/2026", "ALFA SPA", "BETA SRL");
        std::fprintf(stderr, "copiati %zu\n", n);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
