// The "Statistiche" import run once on the current folder, as the button runs it: for the
// crash test, which kills it at each of its writes.
#include "programs/ArchiveMigrate/imports.h"

#include <filesystem>
#include <iostream>

int main() {
    using namespace archivemigrate;
    const Esito e = esegui(statistiche(), std::filesystem::current_path(), Impostazioni{});
    std::cerr << messaggio(e) << "\n";
    return e.stato == Esito::Stato::Completata ? 0 : 1;
}
