// One workstation's link transferring every pending receipt of Estrazione.mdb in the current
// folder (codes 10 11 12 13, the whole day). Tells how many it took on the standard error.
#include "programs/DiningLink/ricevute.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main() {
    try {
        const std::filesystem::path qui = std::filesystem::current_path();
        testing_support::atGate();
        const dininglink::Esito e =
            dininglink::TrasferisciRicevute(qui, "Estrazione.mdb", {10, 11, 12, 13}, dining::Pasto::Completo, {});
        std::fprintf(stderr, "prese %d\n", e.prese);
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 1;
    }
}
