#pragma once
// One archives folder for June 2024: the nation rows, current and history cards of every kind
// the extraction tells apart, and the C: drive of the output folder.
#include "programs/IslandStats/esporta.h"

#include "archives/definitions.h"
#include "platform/files/files.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <memory>
#include <string>
#include <vector>

namespace islandstats_test {

namespace F = archives::file;

inline const std::vector<std::string> kColonne = {"NumeroProgressivo", "NumeroHotel", "NomeCliente", "DataArrivo",
                                                  "DataPartenza", "DataPartenzaReale", "Partito", "Provincia", "Stato"};

inline void nazioni(const testing_support::ArchivesFolder& archives) {
    archives.add(F::Comuni, "CodiciVari", {"Tipo", "Sigla", "Descrizione", "CAP"},
                 {{0, "I", "ITALIA", " "},
                  {0, "CH", "SVIZZERA", "XYZ"},
                  {0, "D", "GERMANIA", " "},  // not coded yet
                  {0, "CI", "COSTA D'AVORIO", " "},
                  {2, "AB", "ABRUZZO", "ABC"}});  // a province row is no nation
}

// The C: drive under the test folder, with C:\islandstats\ made.
class Drive {
public:
    explicit Drive(const std::filesystem::path& folder)
        : root_(folder / "drives"), env_("SUITE_DRIVE_ROOT", root_.string().c_str()) {
        std::filesystem::create_directories(root_ / "c" / "islandstats");
    }
    std::filesystem::path islandstats() const { return root_ / "c" / "islandstats"; }

private:
    std::filesystem::path root_;
    testing_support::ScopedEnv env_;
};

} // namespace islandstats_test
