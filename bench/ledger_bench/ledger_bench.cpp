// ledger_bench [--rooms N] [--days D] [--folder F]: the accounting export of a demonstration
// hotel's year, each case against hand-written SQLite doing the same work in the same run. The
// bench fails when the two disagree. --folder keeps the hotel for the next run.
#include "bench/ledger_bench/ledger_bench.h"
#include "bench/ledger_bench/controlla_fatture.h"

#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "ledger_bench", options);
    const std::string dal = demo::dayText(demo::dayNumber(options.lastDay) - options.days + 1);
    const std::string al = options.lastDay;
    bool uguali = ledger_bench::copiaDocumenti(cartella.path, dal, al);
    uguali = ledger_bench::copiaCrediti(cartella.path, dal, al) && uguali;
    uguali = ledger_bench::esportaDati(cartella.path, dal, al) && uguali;
    uguali = ledger_bench::esportaEsa(cartella.path, dal, al) && uguali;
    uguali = ledger_bench::controllaFatture(cartella.path, dal, al) && uguali;
    cartella.done();
    if (!uguali) {
        std::fprintf(stderr, "ledger_bench: la suite e le query non danno le stesse righe\n");
        return 1;
    }
    return 0;
}
