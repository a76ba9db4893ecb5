#pragma once
// The receipts per department: for every day one line of up to ten takings columns (outside
// takings, invoice and receipt lines, less the credit notes' lines of the item codes set for
// each column), the day's total and the presences and rooms of the daily statistics store.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace deptreceipts {

enum class SceltaDocumenti { Tutti, Fatture, Ricevute };

struct Corrispettivi {
    std::string dal, al;  // dd/mm/yyyy as the desk holds them
    SceltaDocumenti scelta = SceltaDocumenti::Tutti;
    std::string hotel;    // report line 1: the hotel's name
    std::string oggi;     // dd/mm/yyyy
    std::string ora;      // hh:mm
    // Told the day and the full heading of each column as its turn comes.
    std::function<void(const std::string&)> avanzamento;
};

// The report's lines from `folder`'s ColonneDR.mdb, Fatture.mdb and Dettaglio.mdb, each read
// once. A first date after the last gives the heading and a total line of zeros. A
// framework::RunError names an archive that cannot be read.
std::vector<std::string> CorrispettiviPerReparto(const std::filesystem::path& folder, const Corrispettivi& c);

// The report written anew into `folder`'s report file (named by the workstation `postazione`);
// `c.hotel` filled from the registry's row Numero = 1. The previous report stays when anything fails.
void StampaCorrispettivi(const std::filesystem::path& folder, Corrispettivi c, int postazione);

} // namespace deptreceipts
