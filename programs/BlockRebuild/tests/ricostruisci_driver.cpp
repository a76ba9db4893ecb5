// One workstation's allotment rebuild on the current folder (year 2025, with the code check).
// Exit 0 when it ran, 1 when refused or failed; the outcome on the standard error.
#include "programs/BlockRebuild/ricostruzione.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    try {
        const std::filesystem::path qui = std::filesystem::current_path();
        testing_support::atGate();
        const blockrebuild::Esito e = blockrebuild::Ricostruisci(qui, 2025, true);
        std::fprintf(stderr, "righe %ld\n", e.righeRiserva);
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 1;
    }
}
