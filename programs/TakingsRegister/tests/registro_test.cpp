/*
 * Runs the takings register on small archives written by each test and compares its daily values
 * and its printed lines, byte for byte. The fixture fills the payment forms; a test adds
 * documents, lines and payments, then calls valoriRegistro for the figures and stampa for the
 * report file. Rows that must not count carry amounts that would show in the sums, so a lost
 * filter changes an expected figure.
 */
#include "programs/TakingsRegister/registro.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace A = archives;
using takingsregister::Valori;
using text::Currency;

// Pass texts that parse accepts: its result is dereferenced without a check.
Currency euro(const char* s) { return *Currency::parse(s); }
// The frame's vertical line, one byte, so size() counts columns. It is kept apart from the
// literals because a hex escape swallows the hex digits that follow it, as it would the 0 of a
// date.
const std::string V = "\xB3";
// The five columns that tie a document to its lines and payments; rows give their values in this
// order, ahead of the columns that con appends.
const std::vector<std::string> kChiave = {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore"};
std::vector<std::string> con(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Registro : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {A::file::Dettaglio, A::file::Fatture, A::file::CodiciVari}) archives.create(f);
        // Hotel 1's payment forms, one of each class; "ALT" is hotel 2's only, and "DOC" is no payment form.
        archives.add(A::file::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Nazione"},
                     {{1, 4, "CON", "CONTA"}, {1, 4, "CAR", "CARTA"}, {1, 4, "BUO", "BUONO"}, {1, 4, "CRE", "CREDI"},
                      {1, 4, "BON", "EXTRA"}, {1, 4, "ALT2", "ALTRO"}, {2, 4, "ALT", "CREDI"}, {1, 5, "DOC", "CREDI"}});
    }
    std::vector<std::string> stampa(const char* dal, const char* al) {
        takingsregister::StampaRegistro(folder.path(), dal, al, [this] { ++menus; });
        return files::readLines(folder.path() / "fd1");
    }
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
};

TEST_F(Registro, EachValueInItsColumn) {
    archives.add(A::file::Dettaglio, "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{1, "Presenze", "Generale", "20240301", 120},
                  {1, "Presenze", "Generale", "20240301", 999},   // only the first row of the day
                  {2, "Presenze", "Generale", "20240302", 50},    // another hotel
                  {1, "Presenze", "Italia", "20240302", 50},      // another detail
                  {1, "Arrivi", "Generale", "20240302", 50}});
    // Documents on the 2nd: the first counts; cancelled, left out of the takings or another hotel's do not.
    archives.add(A::file::Fatture, "DatiFattura", con(kChiave, {"Annullato", "RiepAcc", "Totale", "CorrNonPagato"}),
                 {{1, "20240302", "Fattura n.", 1, 1, "N", " ", euro("330"), euro("30")},
                  {1, "20240302", "Fattura n.", 2, 1, "S", " ", euro("1000"), euro("1000")},
                  {1, "20240302", "Fattura n.", 3, 1, "N", "A", euro("1000"), euro("1000")},
                  {2, "20240302", "Fattura n.", 4, 1, "N", " ", euro("1000"), euro("1000")},
                  {1, "20240303", "Ricevuta n.", 1, 2, "N", " ", euro("12.5"), euro("0")}});
    // Documents 1, 2 and 3 get the same four lines, so counting the cancelled or the excluded one
    // would double a figure.
    testing_support::Rows righe;
    for (int n : {1, 2, 3})
        for (auto [iva, importo] : std::vector<std::pair<int, const char*>>{{10, "100"}, {20, "200"}, {0, "10"}, {4, "20"}})
            righe.push_back({1, "20240302", "Fattura n.", n, 1, euro(importo), iva});
    righe.push_back({1, "20240302", "FATTURA N.", 1, 1, euro("0"), 10});         // a line of 0 counts nowhere
    righe.push_back({1, "20240302", "Fattura n.", 1, 2, euro("1000"), 10});      // another series' document
    righe.push_back({1, "20240303", "Ricevuta n.", 1, 2, euro("12.5"), 22});
    archives.add(A::file::Fatture, "DettaglioFattura", con(kChiave, {"Importo", "Iva"}), righe);
    archives.add(A::file::Fatture, "Incassi", con(kChiave, {"Sigla", "Importo"}),
                 {{1, "20240302", "Fattura n.", 1, 1, "CON", euro("1")},
                  {1, "20240302", "Fattura n.", 1, 1, "car", euro("2")},     // CARTA counts as cash
                  {1, "20240302", "Fattura n.", 1, 1, "BUO", euro("4")},     // so does BUONO
                  {1, "20240302", "Fattura n.", 1, 1, "ALT2", euro("8")},    // and any other class
                  {1, "20240302", "Fattura n.", 1, 1, "CRE", euro("16")},    // CREDI under AMEX
                  {1, "20240302", "Fattura n.", 1, 1, "BON", euro("32")},    // EXTRA under BONIFICI
                  {1, "20240302", "Fattura n.", 1, 1, "ALT", euro("64")},    // no form of hotel 1
                  {1, "20240302", "Fattura n.", 1, 1, "DOC", euro("128")},   // no payment form
                  {1, "20240302", "Fattura n.", 2, 1, "CON", euro("256")},   // of the cancelled document
                  {1, "20240303", "Ricevuta n.", 1, 2, "CON", euro("12.5")}});
    const auto v = takingsregister::valoriRegistro(folder.path(), "01/03/2024", "31/03/2024");
    // A day without an entry reads as an empty Valori, so a missing entry and an all-zero one
    // compare equal.
    auto giorno = [&](const char* k) {
        auto g = v.find(k);
        return g == v.end() ? Valori{} : g->second;
    };
    const Currency z;
    EXPECT_EQ(giorno("20240301"), (Valori{euro("120"), z, z, z, z, z, z, z, z}));
    // The document's 330 splits by rate into 100, 200 and 30, the last being 10 at rate 0 plus 20
    // at rate 4. Cash is 1 + 2 + 4 + 8 = 15, and the final 30 is CorrNonPagato. The presences of
    // 50 leave the first value at zero.
    EXPECT_EQ(giorno("20240302"),
              (Valori{z, euro("330"), euro("100"), euro("200"), euro("30"), euro("15"), euro("32"), euro("16"), euro("30")}));
    // Rate 22 is neither 10 nor 20, so the 12.5 falls in the same value as the exempt lines.
    EXPECT_EQ(giorno("20240303"), (Valori{z, euro("12.5"), z, z, euro("12.5"), euro("12.5"), z, z, z}));

    // The plain point amounts, 106 characters.
    const std::vector<std::string> l = stampa("01/03/2024", "03/03/2024");
    // Title, top rule and headings, then a rule and a row for each of three days, then rule,
    // totals and bottom rule: the days stand at 4, 6 and 8, the totals at 10.
    ASSERT_EQ(l.size(), 3u + 3 * 2 + 3);
    // Starts at 1 because the title has no frame. 106 is 1 + (10 + 1) + (5 + 1) + 8 × (10 + 1).
    for (size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 106u) << i;
    // `s` may have at most 10 characters, or the unsigned difference wraps.
    auto cella = [](const char* s) { return std::string(10 - std::string(s).size(), ' ') + s + V; };
    EXPECT_EQ(l[8], V + "03/03/2024" + V + "    0" + V + cella("12.5") + cella("0") + cella("0") + cella("12.5") +
                        cella("12.5") + cella("0") + cella("0") + cella("0"));
    // The totals add up the days, 330 + 12.5 = 342.5 and 15 + 12.5 = 27.5, with blanks in place of
    // the date.
    EXPECT_EQ(l[10], V + std::string(10, ' ') + V + "  120" + V + cella("342.5") + cella("100") + cella("200") +
                         cella("42.5") + cella("27.5") + cella("32") + cella("16") + cella("30"));
}

TEST_F(Registro, ADayWithoutPresencesOrDocumentsAndTheEmptyPeriod) {
    const std::string zeri = [] {
        std::string s;
        for (int i = 0; i < 8; ++i) s += "         0" + V;
        return s;
    }();
    const std::vector<std::string> l = stampa("01/03/2024", "01/03/2024");
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[0], "STAMPA CORRISPETTIVI/CASSA DAL 01/03/2024 AL 01/03/2024");
    EXPECT_EQ(l[2], V + "   DATA   " + V + "PRES." + V + " CORRISP. " + V + " IVA 10%  " + V + " IVA 20%  " + V +
                        " IVA ESEN." + V + " CONTANTI " + V + " BONIFICI " + V + " AMEX     " + V + " VISA     " + V);
    EXPECT_EQ(l[4], V + "01/03/2024" + V + "    0" + V + zeri);
    EXPECT_EQ(l[4].size(), 106u);
    EXPECT_EQ(l[1], "\xDA" + std::string(10, '\xC4') + "\xC2" + std::string(5, '\xC4') + [] {
        std::string s;
        for (int i = 0; i < 8; ++i) s += "\xC2" + std::string(10, '\xC4');
        return s;
    }() + "\xBF");

    // A period that ends before it starts has no day rows: the totals stand at 4, where the first
    // day would be. The menu opens all the same, hence 2 in the end.
    const std::vector<std::string> vuoto = stampa("02/03/2024", "01/03/2024");
    ASSERT_EQ(vuoto.size(), 6u);
    EXPECT_EQ(vuoto[4], V + std::string(10, ' ') + V + "    0" + V + zeri);
    EXPECT_EQ(menus, 2);
}

// The period must give three rows, 29 February included; the presences of 2025 lie outside it.
TEST_F(Registro, OneRowPerDayAcrossTheLeapDayAndTooWideValues) {
    archives.add(A::file::Dettaglio, "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{1, "Presenze", "Generale", "20240229", 123456}, {1, "Presenze", "Generale", "20250101", 1}});
    archives.add(A::file::Fatture, "DatiFattura", con(kChiave, {"Annullato", "RiepAcc", "Totale", "CorrNonPagato"}),
                 {{1, "20240228", "Fattura n.", 1, 1, "N", " ", euro("123456789.5"), euro("-0.5")}});
    const std::vector<std::string> l = stampa("28/02/2024", "01/03/2024");
    ASSERT_EQ(l.size(), 3u + 3 * 2 + 3);
    // 123456789.5 has 11 characters for a column of 10, so asterisks fill the cell, as they do for
    // 123456 in the 5 columns of the presences.
    EXPECT_EQ(l[4].substr(0, 29), V + "28/02/2024" + V + "    0" + V + "**********" + V);
    // The -0.5 keeps its sign and loses the zero before the point.
    EXPECT_EQ(l[4].substr(l[4].size() - 11), "       -.5" + V);
    EXPECT_EQ(l[6].substr(0, 18), V + "29/02/2024" + V + "*****" + V);
    EXPECT_EQ(l[8].substr(1, 10), "01/03/2024");
}

} // namespace
