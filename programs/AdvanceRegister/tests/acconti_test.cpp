/*
 * Runs the printing routine on small archives in a test folder, reads the written report back and
 * compares whole lines, frame characters included. The helpers rebuild the frame independently of
 * the program's own layout, so a changed width or heading shows up as a mismatch. The fixture
 * creates the archives and counts how often the menu is shown, which tells a finished report from
 * a failed one.
 */
#include "programs/AdvanceRegister/acconti.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace A = archives;
using text::Currency;

// The text must be a valid amount, as the parse result is dereferenced unchecked.
Currency euro(const char* s) { return *Currency::parse(s); }
std::string blanks(size_t n) { return std::string(n, ' '); }
const std::string V = "\xB3";
// Column widths written out again by hand: 98 characters, and 107 with the nine bars.
const std::vector<int> kLarghezze = {10, 3, 5, 30, 10, 10, 10, 20};
// The join goes before each run except the first, so eight runs get seven joins between the two
// ends.
std::string rule(char left, char join, char right) {
    std::string s(1, left);
    for (size_t i = 0; i < kLarghezze.size(); ++i) s += (i ? std::string(1, join) : "") + std::string(kLarghezze[i], '\xC4');
    return s + right;
}
// Cells must arrive already padded; nothing here adjusts their width.
std::string riga(const std::vector<std::string>& celle) {
    std::string s = V;
    for (const std::string& c : celle) s += c + V;
    return s;
}

class Acconti : public testing_support::InArchivesFolder {
protected:
    // Both archives must exist even when a test puts no rows in them, because the report reads
    // both.
    void SetUp() override {
        for (const char* f : {A::file::RegistroAcconti, A::file::Fatture}) archives.create(f);
    }
    // Values in a row go by position, in the order of the field names below.
    void registro(const testing_support::Rows& rows) {
        archives.add(A::file::RegistroAcconti, "Registro_Acconti",
                     {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Codice", "Totale", "Restante",
                      "Importo", "NDoc", "TDoc", "DataDoc"},
                     rows);
    }
    std::vector<std::string> stampa(const char* dal, const char* al) {
        advanceregister::StampaAcconti(folder.path(), dal, al, [this] { ++menus; });
        return files::readLines(folder.path() / "fd1");
    }
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    int menus = 0;
};

TEST_F(Acconti, AnEmptyPeriodHasTwoSeparatorsAndZeroTotals) {
    // The only advance is dated the day after the period ends.
    registro({{1, "20240401", "F", 1, "000001", euro("10"), euro("0"), euro("10"), 0, " ", " "}});
    const std::vector<std::string> atteso = {
        "STAMPA REGISTRO ACCONTI DAL 01/03/2024 AL 31/03/2024",
        rule('\xDA', '\xC2', '\xBF'),
        riga({"DATA      ", "DOC", "N.DOC", "CLIENTE" + blanks(23), "TOTALE    ", "RIMANENZA ", "RIENTRO   ",
              "DOC.ASSOCIATO       "}),
        rule('\xC3', '\xC5', '\xB4'),
        rule('\xC3', '\xC5', '\xB4'),
        riga({blanks(10), blanks(3), blanks(5), blanks(30), "      0,00", "      0,00", "      0,00", blanks(20)}),
        rule('\xC0', '\xC1', '\xD9'),
    };
    EXPECT_EQ(stampa("01/03/2024", "31/03/2024"), atteso);
    // Starts at 1 because the title line stands outside the frame.
    for (size_t i = 1; i < atteso.size(); ++i) EXPECT_EQ(atteso[i].size(), 107u);
    EXPECT_EQ(menus, 1);
    // "Alla data" left empty selects nothing.
    const std::vector<std::string> vuoto = stampa("01/04/2024", "");
    ASSERT_EQ(vuoto.size(), 7u);
    EXPECT_EQ(vuoto[0], "STAMPA REGISTRO ACCONTI DAL 01/04/2024 AL ");
    EXPECT_EQ(vuoto[4], atteso[4]);
}

TEST_F(Acconti, RowsInOrderWithTheirHoldersMarksAndDocuments) {
    archives.add(A::file::Fatture, "DatiFattura", {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "NomeDitta"},
                 {{1, "20240305", "Fattura n.", 7, "ROSSI VIAGGI SRL DI MILANO RM"},
                  {1, "20240305", "fattura n.", 7, "SECONDA"},        // the first document of the key wins
                  {1, "20240306", "Ricevuta n.", 8, " "},
                  {2, "20240306", "Fattura n.", 9, "ALTRO HOTEL"},    // hotel 2: not the register's document
                  {1, "20240307", "Fattura n.", 10, "KIND"}});
    // The rows go in out of order, so the expected lines also prove the sorting by date, number
    // and amount taken back.
    registro({
        {1, "20240306", "F", 9, "112345", euro("30"), euro("0"), euro("30"), 0, " ", " "},   // no document: the code
        {1, "20240305", "F", 7, "012345", euro("100"), euro("60"), euro("40"), 12, "Fattura n.", "20240105"},
        {1, "20240305", "F", 7, "212345", euro("100"), euro("90"), euro("10"), 0, " ", " "},  // by amount taken back
        {1, "20240306", "R", 8, "312345", euro("-5"), euro("0"), euro("-5"), 0, " ", " "},
        {1, "20240307", "F", 10, "912345", euro("1"), euro("0"), euro("1"), 0, " ", " "},     // no kind mark
        {2, "20240306", "F", 9, "112345", euro("1000"), euro("0"), euro("1"), 0, " ", " "},   // another hotel's
        {1, "20240308", "F", 123456, " 12 ", euro("123456789"), euro("0"), euro("0"), 0, " ", " "},
    });
    const std::vector<std::string> l = stampa("01/03/2024", "31/03/2024");
    // Four lines of head, six of the seven advances (hotel 2's is left out) and three of foot.
    ASSERT_EQ(l.size(), 4u + 6 + 3);
    for (size_t i = 1; i < l.size(); ++i) EXPECT_EQ(l[i].size(), 107u) << i;
    const std::string rossi = "ROSSI VIAGGI SRL DI MILANO";
    // The 10,00 row precedes the 40,00 one of the same document. The name has 26 characters here
    // and loses its last.
    EXPECT_EQ(l[4], riga({"05/03/2024", "F  ", "    7", rossi.substr(0, 25) + " (C) ", "    100,00", "     90,00",
                          "     10,00", blanks(20)}));
    EXPECT_EQ(l[5], riga({"05/03/2024", "F  ", "    7", rossi.substr(0, 25) + " (D) ", "    100,00", "     60,00",
                          "     40,00", " F    12 05/01/2024 "}));
    // The document exists with a blank name, so the cell shows blanks and the mark instead of the
    // code.
    EXPECT_EQ(l[6], riga({"06/03/2024", "R  ", "    8", blanks(25) + " (E) ", "     -5,00", "      0,00", "     -5,00",
                          blanks(20)}));
    // Invoice 9 exists only for hotel 2, so the holder's code is printed.
    EXPECT_EQ(l[7], riga({"06/03/2024", "F  ", "    9", "112345" + blanks(24), "     30,00", "      0,00", "     30,00",
                          blanks(20)}));
    EXPECT_EQ(l[8], riga({"07/03/2024", "F  ", "   10", "KIND" + blanks(21) + blanks(5), "      1,00", "      0,00",
                          "      1,00", blanks(20)}));
    // A number or an amount wider than its cell fills it with "*".
    EXPECT_EQ(l[9], riga({"08/03/2024", "F  ", "*****", "12" + blanks(28), "**********", "      0,00", "      0,00",
                          blanks(20)}));
    // Remainders: 60 + 90 = 150. Taken back: 40 + 10 + 30 - 5 + 1 = 76. The total includes the
    // amount that overflowed its own cell, and overflows too.
    EXPECT_EQ(l[11], riga({blanks(10), blanks(3), blanks(5), blanks(30), "**********", "    150,00", "     76,00",
                           blanks(20)}));
}

TEST_F(Acconti, AMissingArchiveIsNamed) {
    std::filesystem::remove(files::resolve(folder.path(), A::file::Fatture));
    try {
        stampa("01/03/2024", "31/03/2024");
        FAIL() << "no error";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Fatture.mdb"), std::string::npos) << e.what();
    }
    // The error came before the menu, so the count stays at zero.
    EXPECT_EQ(menus, 0);
}

} // namespace
