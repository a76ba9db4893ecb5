/*
 * Runs the turnover readers over small tables that each test writes itself, then compares the
 * lines, guest codes and agency codes that come back. A table has to be added through archives
 * before the leggi call that opens it, and both use the same folder. The rows sit on the edges of
 * each selection: the first and last day, another hotel, a repeated guest, a change of case or
 * accent, a name just outside the range. One test also chains the readers, passing the guests
 * found by company or by agency on to RigheConto.
 */
#include "programs/turnover_common/turnover_common.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace turnover;
namespace F = archives::file;

class Letture : public testing_support::InArchivesFolder {};

TEST(ChiaveData, TakesTheYearTheMonthAndTheDayByPosition) {
    EXPECT_EQ(chiaveData("05/03/2025"), "20250305");
    // Five characters leave nothing at position 6, so the year is empty and the result is "" +
    // "03" + "05".
    EXPECT_EQ(chiaveData("05/03"), "0305") << "a short text gives what it has";
    EXPECT_EQ(chiaveData(""), "");
}

TEST_F(Letture, ThePeriodsLinesInOrderEachGuestFindingItsOwn) {
    // The rows are out of order on purpose, and the amount 99 marks those that the period must
    // leave out.
    archives.add(F::ContoStoricoClienti, "Conto_Cliente",
                 {"NumeroHotel", "CodiceCliente", "DataAddebito", "VoceAddebito", "Importo", "Quantità", "NumeroConto"},
                 {{1, 7, "20250310", 5, 10, 1, 1},
                  {1, 7, "20250301", 9, 20, 2, 2},    // the first day counts
                  {1, 7, "20250301", 4, 30, 1, 1},
                  {1, 7, "20250331", 4, 40, 1, 1},    // the last day counts
                  {1, 7, "20250228", 4, 99, 1, 1},    // before the period
                  {1, 7, "20250401", 4, 99, 1, 1},    // after it
                  {2, 7, "20250305", 4, 50, 1, 1},    // the same guest code in hotel 2
                  {1, 8, "20250305", 4, 60, 1, 1}});
    const RigheConto r = RigheConto::leggi(folder.path(), Archivio::Storico, "20250301", "20250331");
    // Eight rows less the two outside the period: tutte mixes hotels and guests.
    EXPECT_EQ(r.tutte().size(), 6u);
    std::vector<std::string> visti;
    for (const RigaConto* l : r.diCliente(1, 7))
        visti.push_back(l->DataAddebito + "/" + std::to_string(l->VoceAddebito) + "/" + l->Importo.toPlainString());
    // On 20250301 the charge code decides, so 4 comes before 9 although the table has 9 first. The
    // two accounts of the guest are not kept apart.
    EXPECT_EQ(visti, (std::vector<std::string>{"20250301/4/30", "20250301/9/20", "20250310/5/10", "20250331/4/40"}));
    ASSERT_EQ(r.diCliente(2, 7).size(), 1u);
    EXPECT_EQ(r.diCliente(2, 7)[0]->Importo, text::Currency::fromUnits(50));
    // A guest without lines gives an empty list, not an error.
    EXPECT_TRUE(r.diCliente(1, 9).empty());

    // With codici filled and sql empty no archive is attached: the period's lines are all read and
    // guest 8 is picked out in memory.
    const ClientiScelti soloOtto{{8}, {}, {}, {}};
    const RigheConto otto = RigheConto::leggi(folder.path(), Archivio::Storico, "20250301", "20250331", &soloOtto);
    ASSERT_EQ(otto.tutte().size(), 1u) << "only the guests asked for are kept";
    EXPECT_EQ(otto.diCliente(1, 8).size(), 1u);
    EXPECT_TRUE(otto.diCliente(1, 7).empty());

    // This test added the history accounts and not the in-house ones, so opening the second
    // archive fails.
    EXPECT_THROW(RigheConto::leggi(folder.path(), Archivio::InCasa, "20250301", "20250331"), framework::RunError)
        << "a missing archive names itself";
}

TEST_F(Letture, AHolderBelongsByNameAndTownAndNamesItsGuestOnce) {
    archives.add(F::DittaIntestataria, "Ditta_Intestataria",
                 {"NumeroHotel", "RagioneSociale", "Località", "CodiceCliente", "NumeroConto"},
                 {{1, "ROSSI SPA", "COMO", 11, 1},
                  {1, "ROSSI SPA", "COMO", 11, 2},     // a second account of the same guest
                  {1, "Rossi Spa", "como", 12, 1},     // case does not count
                  {1, "ROSSI SPA", "CÒMO", 13, 1},     // another town
                  {1, "ROSSI SPA", "COMO ", 14, 1},    // another town too
                  {2, "ROSSI SPA", "COMO", 15, 1},     // another hotel
                  {1, "D'ARCO SRL", "LECCO", 16, 1},
                  {1, "ZETA", "COMO", 17, 1}});
    const TitolariDitte t = TitolariDitte::leggi(folder.path(), Archivio::InCasa, 1, "A", "ROSSI SPA");
    // Guest 11 has two matching rows but is listed once, and 12 joins it because the key ignores
    // case. The accent of 13 and the trailing blank of 14 make other keys.
    EXPECT_EQ(t.clienti("ROSSI SPA", "COMO"), (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(t.clienti("ROSSI SPA", "CÒMO"), std::vector<int32_t>{13});
    EXPECT_EQ(t.clienti("D'ARCO SRL", "LECCO"), std::vector<int32_t>{16}) << "an apostrophe is a value";
    EXPECT_TRUE(t.clienti("ZETA", "COMO").empty()) << "past the to name";
    // Rows are counted before repeats are dropped: 11 twice, then 12, 13, 14 and 16. ZETA lies
    // past the range and 15 is of hotel 2.
    EXPECT_EQ(t.righe(), 6u);
    EXPECT_EQ(t.tuttiClienti().codici, (std::unordered_set<int32_t>{11, 12, 13, 14, 16}));

    // Equal bounds select exactly one name, since both ends are included.
    const TitolariDitte quoted = TitolariDitte::leggi(folder.path(), Archivio::InCasa, 1, "D'ARCO SRL", "D'ARCO SRL");
    EXPECT_EQ(quoted.righe(), 1u);
    // Bound as a value, the quotes and the OR are plain characters of a name, and no holder lies
    // between that name and "A".
    const TitolariDitte nessuno = TitolariDitte::leggi(folder.path(), Archivio::InCasa, 1, "' OR 1=1 OR '", "A");
    EXPECT_EQ(nessuno.righe(), 0u);
}

TEST_F(Letture, TheLinesReadAreThoseOfTheGuestsAReportAsksFor) {
    // Each guest has its own amount, so the amounts that come back tell which guests were read.
    archives.add(F::ContoCliente, "Conto_Cliente",
                 {"NumeroHotel", "CodiceCliente", "DataAddebito", "VoceAddebito", "Importo", "Quantità", "NumeroConto"},
                 {{1, 11, "20250305", 4, 10, 1, 1},
                  {1, 12, "20250305", 4, 20, 1, 1},
                  {1, 13, "20250305", 4, 30, 1, 1},
                  {1, 14, "20250305", 4, 40, 1, 1},
                  {1, 101, "20250305", 4, 50, 1, 1},
                  {1, 102, "20250305", 4, 60, 1, 1},
                  {1, 103, "20250305", 4, 70, 1, 1},
                  {1, 11, "20250401", 4, 99, 1, 1}});  // after the period
    archives.add(F::DittaIntestataria, "Ditta_Intestataria",
                 {"NumeroHotel", "RagioneSociale", "Località", "CodiceCliente", "NumeroConto"},
                 {{1, "ROSSI SPA", "COMO", 11, 1},
                  {1, "Rossi Spa", "como", 12, 1},    // the regular company, case apart
                  {1, "BIANCHI SRL", "LECCO", 13, 1},  // a company of another hotel only
                  {2, "ROSSI SPA", "COMO", 14, 1}});   // a holder of another hotel
    archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "RagioneSociale", "Localita"},
                 {{1, "ROSSI SPA", "COMO"}, {2, "BIANCHI SRL", "LECCO"}});
    archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                 {{1, 1, "ALFA VIAGGI"}, {1, 3, "ZETA TRAVEL"}});
    archives.add(F::SchedaCliente, "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "CodiceAgenzia"},
                 {{1, 101, 1}, {1, 102, 3}, {2, 103, 1}});
    // Reads the March lines of the given guests and returns their amounts in table order.
    const auto importi = [&](const ClientiScelti& clienti) {
        std::vector<std::string> out;
        const RigheConto r = RigheConto::leggi(folder.path(), Archivio::InCasa, "20250301", "20250331", &clienti);
        for (const RigaConto& l : r.tutte()) out.push_back(l.Importo.toPlainString());
        return out;
    };
    const TitolariDitte ditte = TitolariDitte::leggi(folder.path(), Archivio::InCasa, 1, "A", "Z");
    // The holders read beforehand are 11, 12 and 13. The selection run beside the accounts drops
    // 13, whose company is regular only in hotel 2, and the date bounds drop the April line of 11.
    EXPECT_EQ(importi(ditte.tuttiClienti()), (std::vector<std::string>{"10", "20"}));
    const SchedeAgenzie agenzie = SchedeAgenzie::leggi(folder.path(), Archivio::InCasa, 1, "A", "C");
    // Only ALFA VIAGGI lies between A and C. Card 102 names agency 3 and card 103 is of hotel 2,
    // which leaves guest 101 and its amount of 50.
    EXPECT_EQ(importi(agenzie.tuttiClienti()), std::vector<std::string>{"50"});
    const SchedeAgenzie nessuna = SchedeAgenzie::leggi(folder.path(), Archivio::InCasa, 1, "X", "Y");
    // No agency lies between X and Y, so the guest set is empty. An empty set must read no lines,
    // unlike a null pointer, which sets no limit on guests.
    EXPECT_TRUE(importi(nessuna.tuttiClienti()).empty());
}

TEST_F(Letture, AnAgencysCardsAreThoseOfTheHotelWhateverHotelTheAgencyRowBelongsTo) {
    archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                 {{1, 1, "ALFA VIAGGI"}, {2, 2, "BETA TOUR"}, {1, 3, "ZETA TRAVEL"}});
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "CodiceAgenzia"},
                 {{1, 101, 1}, {1, 102, 2}, {1, 103, 3}, {2, 104, 1}, {1, 105, 1}, {1, 106, 0}});
    const SchedeAgenzie s = SchedeAgenzie::leggi(folder.path(), Archivio::Storico, 1, "A", "C");
    EXPECT_EQ(s.clienti(1), (std::vector<int32_t>{101, 105}));
    // BETA TOUR is a row of hotel 2, yet its code picks the card of hotel 1: the hotel is tested
    // on the card and not on the agency.
    EXPECT_EQ(s.clienti(2), std::vector<int32_t>{102});
    EXPECT_TRUE(s.clienti(3).empty()) << "ZETA is past the range";
    // Cards 101, 102 and 105 remain. Card 104 is of hotel 2, and the code 0 of 106 belongs to no
    // agency.
    EXPECT_EQ(s.righe(), 3u);
    EXPECT_EQ(s.tuttiClienti().codici, (std::unordered_set<int32_t>{101, 102, 105}));
}

TEST_F(Letture, EveryAgencyHasItsNameAndAGuestItsFirstCardOfThePeriod) {
    archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                 {{1, 1, "ALFA VIAGGI"}, {2, 1, "ALFA DUE"}, {2, 2, "BETA TOUR"}, {1, 3, "ZETA TRAVEL"}});
    const ElencoAgenzie e = ElencoAgenzie::leggi(folder.path(), "A", "C");
    // Code 1 is found twice in the range, once per hotel, and the set holds it once.
    EXPECT_EQ(e.scelte(), (std::unordered_set<int32_t>{1, 2}));
    ASSERT_NE(e.nome(3), nullptr) << "a name outside the range is still known";
    EXPECT_EQ(*e.nome(3), "ZETA TRAVEL");
    EXPECT_EQ(*e.nome(1), "ALFA VIAGGI") << "the first row of a code";
    EXPECT_EQ(e.nome(9), nullptr);

    // Dates are set one day around the bounds, to show which end of a stay counts.
    archives.add(F::SchedaStoricoClienti, "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "CodiceAgenzia", "DataArrivo", "DataPartenzaReale"},
                 {{2, 101, 2, "20250301", "20250302"},   // another hotel's card counts
                  {1, 101, 1, "20250301", "20250302"},   // the same number again
                  {1, 102, 1, "20250220", "20250301"},   // left on the first date
                  {1, 103, 1, "20250331", "20250401"},   // arrived on the last date
                  {1, 104, 3, "20250310", "20250311"}});  // an agency not chosen
    const SchedePeriodo s = SchedePeriodo::leggi(folder.path(), Archivio::Storico, e, "20250301", "20250331");
    ASSERT_NE(s.agenzia(101), nullptr);
    // Both cards of 101 qualify, and the first in table order decides the agency.
    EXPECT_EQ(*s.agenzia(101), 2);
    // The departure has to be later than the first date, so leaving on 20250301 is too early,
    // while 103, arriving on the last date, still counts.
    EXPECT_EQ(s.agenzia(102), nullptr);
    EXPECT_NE(s.agenzia(103), nullptr);
    EXPECT_EQ(s.agenzia(104), nullptr);
    // Guests are counted here, not cards: 101 and 103.
    EXPECT_EQ(s.righe(), 2u);
}

} // namespace
