// One workstation converting the old statistics files (vfhpro??.dat, deleted once stored) of
// the current folder. The clerk's account on the standard error; exit 0 when stored, 2 when
// nothing was there to convert or another conversion held the folder, 1 when it stopped.
#include "programs/ArchiveMigrate/imports.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    using namespace archivemigrate;
    Impostazioni s;
    testing_support::atGate();
    const Esito e = esegui(*importazione(tasto::Statistiche), std::filesystem::current_path(), s);
    std::fprintf(stderr, "%s\n", messaggio(e).c_str());
    return e.stato == Esito::Stato::Completata ? 0 : e.stato == Esito::Stato::Mancante ? 2 : 1;
}
