// One workstation's exchange posting the input file Hotel-Out.dat of the current folder
// (generic item 11). Tells how many lines it posted on the standard error.
#include "programs/DiningExchange/addebiti.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main() {
    try {
        const std::filesystem::path qui = std::filesystem::current_path();
        testing_support::atGate();
        const diningexchange::Esito e = diningexchange::TrasferisciAddebiti(qui, "Hotel-Out.dat", 11, {});
        std::fprintf(stderr, "addebitate %d\n", e.addebitate);
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 1;
    }
}
