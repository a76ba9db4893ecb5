// The commission check on the demonstration: the credit card's payments at its own
// percentage, and the documents of the regular companies.
#include "programs/MakeDemoArchives/tests/small_hotel.h"

#include "programs/Dadizedazod/elenco.h"

#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoDadizedazod, TheCardAndTheCompaniesHaveDocumentsToCheck) {
    testing_support::TempFolder folder;
    const demo::Options o = demo_tests::smallHotel(folder.path());
    const long last = demo::dayNumber(o.lastDay);
    dadizedazod::DatiElenco d;
    d.nome = "Carta di credito";
    d.dal = text::yyyymmddToDdmmyyyy(demo::dayText(last - o.days + 1));
    d.al = text::yyyymmddToDdmmyyyy(demo::dayText(last));
    d.percentuale = 3;
    const std::vector<std::string> carta = dadizedazod::ElencoDadizedazod(folder.path(), d, 1, true);
    EXPECT_GT(carta.size(), 24u) << "no card payment listed";
    EXPECT_NE(carta[16].find("su CARTA DI CREDITO dal"), std::string::npos) << carta[16];

    // Some regular company of the demo holds documents of the period.
    d.tipo = dadizedazod::Riferimento::Ditta;
    d.ultimaVoce = 32767;
    size_t documenti = 0;
    for (int16_t codice = 1; codice <= 30; ++codice) {
        d.codice = codice;
        documenti += dadizedazod::ElencoDadizedazod(folder.path(), d, 1, true).size() - 23;
    }
    EXPECT_GT(documenti, 0u);
}

} // namespace
