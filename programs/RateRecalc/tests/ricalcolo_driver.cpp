// One workstation's recalculation of the current archives folder; the end message, or the
// refusal, on the standard error. Exit 0 when the run was made, 1 when not.
#include "programs/RateRecalc/ricalcolo.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    try {
        testing_support::atGate();
        const raterecalc::Esito e = raterecalc::RicalcolaPrezzi(std::filesystem::current_path());
        std::fprintf(stderr, "%s\n", raterecalc::messaggioFine(e).c_str());
    } catch (const raterecalc::RicalcoloError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
