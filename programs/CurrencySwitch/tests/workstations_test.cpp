// The conversion started on several workstations at once: every archive converted once, as
// one workstation alone converts it, and recorded once.
#include "programs/CurrencySwitch/conversione.h"

#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

namespace {

using namespace currencyswitch;
namespace F = archives::file;
const std::filesystem::path kDriver = CONVERTI_DRIVER;

db::Value L(const char* s) { return db::Value::currency(*text::Currency::parse(s)); }

// A hotel in lire: a price list, charges and a statistics store.
void lire(const testing_support::ArchivesFolder& a) {
    // The amounts divide by 1936.27: 100000 is 51.6457 euros, brought to 52 by a step of 1
    // upwards, and 1936.27 is exactly 1.
    a.add(F::Tariffari, "Tariffari", {"NumeroHotel", "Sigla", "Importo"}, {{1, "A", L("100000")}, {1, "B", L("1936.27")}});
    a.add(F::ContoCliente, "Conto_Cliente", {"Importo", "Unitario"}, {{L("100000"), L("-100000")}});
    a.add(F::Riepiloghi, "Riepiloghi", {"Tipo", "Dettaglio", "Valore"},
          {{"Produzione", "1", L("100000")}, {"Presenze", "Generale", L("35")}});
}

// Flattens the three archives into one list, always in the same order. The queries set no order of
// their own, so the comparison also expects the rows in the same sequence in both folders.
std::vector<std::string> stato(const testing_support::ArchivesFolder& a) {
    std::vector<std::string> out;
    for (const std::string& r : a.rowsAsText(F::Tariffari, "SELECT * FROM Tariffari", {"Sigla", "Importo"})) out.push_back(r);
    for (const std::string& r : a.rowsAsText(F::ContoCliente, "SELECT * FROM Conto_Cliente", {"Importo", "Unitario"}))
        out.push_back(r);
    for (const std::string& r : a.rowsAsText(F::Riepiloghi, "SELECT * FROM Riepiloghi", {"Tipo", "Valore"})) out.push_back(r);
    return out;
}

// Adds nothing to its base, which supplies the folder and archives; it only gives the tests their
// name.
class ConversionWorkstations : public testing_support::InArchivesFolder {};

TEST_F(ConversionWorkstations, ThreeWorkstationsConvertEachArchiveOnce) {
    lire(archives);
    testing_support::TempFolder solo;
    const testing_support::ArchivesFolder unaSola(solo.path());
    lire(unaSola);
    // The reference result, made in this process. The groups, step and rounding must stay the same
    // as in the driver, or the two folders would differ for a reason other than concurrency.
    ConvertiEuro(solo.path(), {{true, true, true}, "1", Opzione::Sup});

    // The driver waits at its own gate just before converting, so the three meet in the conversion
    // itself and are not spread out by their start-up times.
    const auto ends = testing_support::runTogether(folder.path(), testing_support::workstations(3, {kDriver, {}, {}}),
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // The driver returns 1 if any archive ends in error, so finding one already converted by
    // another workstation must not count as an error.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 3) << ends[0].errors << ends[1].errors << ends[2].errors;
    EXPECT_EQ(stato(archives), stato(unaSola));
    // Kept as a plain list so that a repeated name stays visible to noneDoubled.
    std::vector<std::string> registrati;
    for (const Conversione& c : archiviConvertiti(folder.path())) registrati.push_back(c.Archivio);
    EXPECT_TRUE(testing_support::noneDoubled(registrati));
    EXPECT_TRUE(testing_support::noneLost({"TARIFFARI.MDB", "CONTO_CLIENTE.MDB", "RIEPILOGHI.MDB"}, registrati));
    EXPECT_EQ(registrati.size(), 3u);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

} // namespace
