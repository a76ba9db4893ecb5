// One workstation's statistics run over 30 and 31 December 2009 on the current folder (the
// older build's when the argument is "precedente"), each
// day booking Produzione/"3" 10.00 for hotel 1. The outcome on the standard error; exit 0
// when it ran (its days computed or found done), 2 when another run held the folder.
#include "programs/daytally_common/run.h"

#include "platform/text/dates.h"
#include "testing/gate.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace daytally;
    RunSettings s;
    s.cartella = std::filesystem::current_path();
    if (argc > 1 && std::string(argv[1]) == "precedente") s.build = Build::Precedente;
    const NamedProcedure giorno{"prova", [](DayContext& c, const std::string& DL) {
                                    const std::string d8 = text::ddmmyyyyToYyyymmdd(DL);
                                    AggStats(c.mensile, 1, "Produzione", "3", d8.substr(0, 6), *text::Currency::parse("10"));
                                    AggStats1(c.giornaliero, 1, "Produzione", "3", d8, *text::Currency::parse("10"));
                                }};
    Progress nessuno;
    testing_support::atGate();
    const RunResult r = eseguiPeriodo(s, "30/12/2009", "31/12/2009", {giorno}, nessuno);
    if (r.ok()) std::fprintf(stderr, "calcolati %zu saltati %zu\n", r.calcolati.size(), r.saltati.size());
    else std::fprintf(stderr, "%s\n", r.errore.c_str());
    return r.ok() ? 0 : r.esito == RunResult::Esito::Occupato ? 2 : 1;
}
