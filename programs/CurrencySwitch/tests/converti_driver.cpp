// One workstation converting every group of archives of the current folder to euros (step 1,
// upwards). The closing message on the standard error.
#include "programs/CurrencySwitch/conversione.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    using namespace currencyswitch;
    testing_support::atGate();
    const Esito e = ConvertiEuro(std::filesystem::current_path(), {{true, true, true}, "1", Opzione::Sup});
    std::fprintf(stderr, "%s\n", e.messaggio().c_str());
    for (const EsitoArchivio& a : e.archivi)
        if (a.stato == Stato::Errore) return 1;
    return 0;
}
