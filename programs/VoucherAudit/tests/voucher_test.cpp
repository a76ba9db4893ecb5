#include "programs/VoucherAudit/tests/fixture.h"

#include "archives/create.h"
#include "platform/files/files.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace voucheraudit::testing {
namespace {

// The columns' widths: voucher, arrival, departure, guest, three amounts, document kind and
// number, issue date, payment date; each cell is followed by one blank.
const std::vector<size_t> kLarghezze = {20, 10, 10, 25, 10, 10, 10, 3, 4, 10, 10};

std::string riga(const std::vector<std::string>& celle) {
    EXPECT_EQ(celle.size(), kLarghezze.size());
    std::string r;
    for (size_t i = 0; i < celle.size(); ++i) {
        EXPECT_EQ(celle[i].size(), kLarghezze[i]) << "cell " << i << " \"" << celle[i] << "\"";
        r += celle[i] + " ";
    }
    return r;
}

const std::string k10(10, ' ');

TEST_F(Vouchers, TheListOfACompanyWithEachGuestLookUp) {
    const std::vector<RigaLista> righe = righeLista(ditta7());
    const std::vector<std::string> atteso = {
        "Voucher              Arrivo     Partenza   Nome Cliente              Totale     Da Pagare  Pagato     "
        "Documento           Data Pagamento",
        " ",
        // Not billed yet: the blank issue date sorts first and shows "// "; no card, no reservation.
        riga({"V-IGNOTO            ", k10, k10, "???                      ", "     50,00", "     50,00", "      0,00",
              "   ", "   0", "       // ", "       // "}),
        // The reservation's name; its only room line lies outside the period: no dates.
        riga({"V-NERI              ", k10, k10, "NERI PAOLA               ", "     80,00", "     80,00", "      0,00",
              "   ", "   0", "10/11/2024", "       // "}),
        riga({"V-ROSSI             ", "05/12/2024", "08/12/2024", "ROSSI MARIO              ", "    300,00",
              "    300,00", "      0,00", "Fat", " 101", "08/12/2024", "       // "}),
        // The in-house card 11 arrived before the period; the history card has the real departure.
        riga({"V-BIANCHI           ", "10/12/2024", "12/12/2024", "BIANCHI ANNA MARIA LUISA ", "    450,00",
              "      0,00", "    450,00", "Ric", "  55", "12/12/2024", "15/12/2024"}),
        // Arrived in January: the history is sought with the period's year 24 only, so the
        // reservation gives the name and its room line the dates.
        riga({"V-VERDI             ", "02/01/2025", "05/01/2025", "VERDI L. (PRENOTAZIONE)  ", "   1234,50",
              "   1000,00", "    234,50", "Fat", "   3", "05/01/2025", "       // "}),
        " ",
        std::string(69, ' ') + "   2114,50 " + "   1430,00 " + "    684,50 ",
    };
    EXPECT_EQ(testi(righe), atteso);
    ASSERT_EQ(righe.size(), atteso.size());
    EXPECT_FALSE(righe[0].chiave);
    EXPECT_FALSE(righe[1].chiave);
    EXPECT_FALSE(righe[7].chiave);
    EXPECT_FALSE(righe[8].chiave);
    ASSERT_TRUE(righe[5].chiave);
    EXPECT_EQ(righe[5].chiave->NVoucher, "V-BIANCHI");
    EXPECT_TRUE(righe[5].chiave->pagato);
    EXPECT_FALSE(righe[4].chiave->pagato);
}

TEST_F(Vouchers, ThePeriodRestrictsOnlyTheGuestLookUps) {
    struct Caso {
        const char *dalla, *alla;
        const char* rossi;  // V-ROSSI's arrival, departure and guest
    };
    const std::vector<Caso> casi = {
        // The same card found on its arrival day at either end.
        {"05/12/2024", "05/12/2024", "05/12/2024 08/12/2024 ROSSI MARIO              "},
        // Outside: neither card nor reservation (510 has none), so "???" and blank dates.
        {"06/12/2024", "31/12/2024", "                      ???                      "},
        // No period at all: every look-up fails, the vouchers are still listed.
        {"", "", "                      ???                      "},
    };
    for (const Caso& c : casi) {
        Selezione s = ditta7();
        s.dalla = c.dalla;
        s.alla = c.alla;
        const std::vector<RigaLista> righe = righeLista(s);
        ASSERT_EQ(righe.size(), 9u) << c.dalla;
        EXPECT_EQ(righe[4].testo.substr(21, 47), c.rossi) << c.dalla;
    }
}

TEST_F(Vouchers, TheKindAndTheCodeChooseTheVouchers) {
    Selezione s = ditta7();
    s.tipo = Tipo::Agenzia;
    std::vector<RigaLista> righe = righeLista(s);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[2].testo.substr(0, 21), "A-SETTE              ");

    // An issuer that matched nothing: the vouchers of code 0.
    s = ditta7();
    s.emittente = emittenteScelto(std::nullopt, "ZETA");
    EXPECT_EQ(s.emittente.codice, 0);
    EXPECT_EQ(intestazione(s), " ZETA dal 01/12/2024 al 31/01/2025");
    righe = righeLista(s);
    ASSERT_EQ(righe.size(), 5u);
    EXPECT_EQ(righe[2].testo.substr(0, 21), "V-NESSUNO            ");
}

TEST_F(Vouchers, ValuesWiderThanTheirColumns) {
    Voucher v;
    v.NVoucher = "VOUCHER-NUMERO-LUNGO-21";
    v.Totale = euro("12345678.9");
    v.DaPagare = euro("-1234567.5");
    v.Pagato = euro("1234567.5");
    v.TipoDocumento = "Fattura n.";
    v.NDocumento = 12345;
    v.DataEmissione = "20241208";
    Ospite o;
    o.nome = "UN NOME CHE PASSA LE VENTICINQUE LETTERE";
    const std::string r = rigaVoucher(v, o);
    EXPECT_EQ(r, riga({std::string(20, '*'), k10, k10, "UN NOME CHE PASSA LE VENT", "**********", "**********",
                       "1234567,50", "Fat", "****", "08/12/2024", "       // "}));

    // The front office's own archive may hold a longer number: it stays whole in the line's
    // key, and "&Pagato" finds the voucher by it.
    const std::filesystem::path file = folder.path() / archives::file::VoucherPrenotazione;
    std::filesystem::remove(file);
    db::TableDef largo = archives::Voucher_Prenotazione::def();
    for (db::FieldDef& f : largo.fields)
        if (f.name == "NVoucher") f.size = 30;
    archives::createWhole(archives::file::VoucherPrenotazione, {&largo}, folder.path());
    archives.add(archives::file::VoucherPrenotazione, "Voucher_Prenotazione",
                 {"NVoucher", "CodiceDitta", "TipoDitta", "Totale", "DaPagare", "DataEmissione", "DataPagamento"},
                 {{v.NVoucher, 7, "D", euro("10"), euro("10"), "20241209", " "}});
    const std::vector<RigaLista> righe = righeLista(ditta7());
    ASSERT_EQ(righe.size(), 5u);
    ASSERT_TRUE(righe[2].chiave);
    EXPECT_EQ(righe[2].chiave->NVoucher, v.NVoucher);
    EXPECT_EQ(righe[2].testo.substr(0, 21), std::string(20, '*') + " ");
    EXPECT_EQ(cambiaPagato(ditta7(), {*righe[2].chiave}, oggi()).cambiati, 1);
    EXPECT_EQ(stato(v.NVoucher.c_str()), (std::vector<std::string>{"10", "0", "10", "20250203"}));
}

TEST_F(Vouchers, PagatoSwitchesBothWays) {
    const Selezione s = ditta7();
    EsitoPagato e = cambiaPagato(s, {{"V-ROSSI", false}}, oggi());
    EXPECT_EQ(e.cambiati, 1);
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "0", "300", "20250203"}));
    e = cambiaPagato(s, {{"V-ROSSI", true}}, oggi());
    EXPECT_EQ(e.cambiati, 1);
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "300", "0", " "}));

    // A split of the front office's is replaced by the whole paid state.
    e = cambiaPagato(s, {{"V-VERDI", false}}, oggi());
    EXPECT_EQ(stato("V-VERDI"), (std::vector<std::string>{"1234,5", "0", "1234,5", "20250203"}));
    // Only the issuer's kind and code: the agency's voucher of code 7 is not the company's.
    e = cambiaPagato(s, {{"A-SETTE", false}}, oggi());
    EXPECT_EQ(e.cambiati, 0);
    EXPECT_EQ(stato("A-SETTE", 7, "A"), (std::vector<std::string>{"70", "70", "0", " "}));
}

TEST_F(Vouchers, AVoucherSwitchedMeanwhileIsLeftAsItIs) {
    // The list showed both unpaid; another workstation marked V-NERI paid in between.
    const std::vector<RigaLista> righe = righeLista(ditta7());
    ASSERT_EQ(cambiaPagato(ditta7(), {{"V-NERI", false}}, *text::Date::fromParts(2025, 2, 1)).cambiati, 1);
    const EsitoPagato e = cambiaPagato(ditta7(), {*righe[3].chiave, *righe[4].chiave}, oggi());
    EXPECT_EQ(e.cambiati, 1);
    EXPECT_EQ(e.lasciati, 1);
    EXPECT_EQ(stato("V-NERI"), (std::vector<std::string>{"80", "0", "80", "20250201"}));
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "0", "300", "20250203"}));
}

TEST_F(Vouchers, TheSwitchesOfOnePressCommitTogether) {
    // A total no Currency can hold, written past the database layer as an outside program might:
    // reading it fails after the first voucher of the press was switched.
    {
        db::Database d = archives.open(archives::file::VoucherPrenotazione);
        ASSERT_EQ(sqlite3_exec(d.connection(), "UPDATE Voucher_Prenotazione SET Totale = 1e300 WHERE NVoucher = 'V-NERI'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    EXPECT_ANY_THROW(cambiaPagato(ditta7(), {{"V-ROSSI", false}, {"V-NERI", false}}, oggi()));
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "300", "0", " "}));
}

TEST_F(Vouchers, TheReportFile) {
    folder.write("fd1", "VECCHIO\r\n");
    StampaLista(" D\xB4" "ANGELO SRL dal 01/12/2024 al 31/01/2025", {"Voucher", " ", "V-1", " ", "   10,00 "});
    EXPECT_EQ(files::readFile(reportFile()),
              "\r\n D\xB4" "ANGELO SRL dal 01/12/2024 al 31/01/2025\r\n\r\nVoucher\r\n \r\nV-1\r\n \r\n   10,00 \r\n");
}

} // namespace
} // namespace voucheraudit::testing
