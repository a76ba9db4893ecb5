/*
 * Checks how a recordset becomes the text lines of a list box. costruisciLista walks the records
 * that match a filter and lays each out by the columns in Colonne, returning header, lines, totals
 * and a bookmark per line; RiempiLista puts the same result into a list box and its header. The
 * fixture supplies five records, one of them an exact duplicate. Widths are counted in characters,
 * and each column is followed by one blank.
 */
#include "framework/lists.h"

#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }

class Lists : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The fourth record repeats the first, the third belongs to another hotel, and the last
        // has a blank for its date. The filters below rely on this mix.
        archives.add("Conto_Cliente.mdb", "Conto_Cliente", {"NumeroHotel", "DataAddebito", "Descrizione", "Importo"},
                     {{1, "20240315", "CAMERA", 1234.5},
                      {1, "20240316", "BAR CAFFE LUNGO NOME", 12345678.9},
                      {2, "20240317", "ALTRO ALBERGO", 1.0},
                      {1, "20240315", "CAMERA", 1234.5},
                      {1, " ", "SENZA DATA", 0.0}});
        database = archives.open("Conto_Cliente.mdb");
        rs = database.openRecordset("Conto_Cliente");
        AzzeraColonne(colonne);
        colonne(1) = {"Data", "DataAddebito", 10};
        colonne(2) = {"Descrizione", "Descrizione", 12};
        // "N" makes the column an amount that is totalled and "R" aligns it right. The columns
        // above keep the defaults "S" and "L".
        colonne(3) = {"Importo", "Importo", 12, "N", "R"};
    }
    db::Database database;
    db::Recordset rs;
    Colonne colonne;
};

TEST_F(Lists, LinesHeaderAndTotalsOfTheLinesShown) {
    const ListaRiempita l = costruisciLista(rs, "NumeroHotel = 1", colonne, 9999, false);
    EXPECT_EQ(l.header, "Data       Descrizione  Importo      ");
    // Text too long for its width of 12 is cut to 11 characters and padded, so BAR CAFFE LUNGO
    // NOME shows as BAR CAFFE L. An amount runs over its width instead, because a shortened number
    // would read as a different one.
    const std::vector<std::string> expected = {
        "15/03/2024 CAMERA           1.234,50 ",
        "16/03/2024 BAR CAFFE L  12.345.678,90 ",  // a long amount is kept whole, never cut
        "//         SENZA DATA           0,00 ",    // a date holding one blank
    };
    EXPECT_EQ(l.lines, expected);
    // The duplicate of the first line is not shown, so it does not count.
    EXPECT_EQ(l.totals, blanks(11 + 13) + "12.346.913,40 ");
}

// Each line carries its record, so a click can open the row itself and not what its text reads.
TEST_F(Lists, EachLineKeepsItsRecordTheFirstOneOfADuplicate) {
    // Starting from the last record shows that the list does not depend on where the recordset
    // stands.
    rs.moveLast();
    const ListaRiempita l = costruisciLista(rs, "NumeroHotel = 1", colonne, 9999, false);
    ASSERT_EQ(l.rows.size(), l.lines.size());
    std::vector<std::string> read;
    for (const db::Bookmark& b : l.rows) {
        rs.setBookmark(b);
        read.push_back(rs.value("Descrizione").toText() + " " + rs.value("DataAddebito").toText());
    }
    EXPECT_EQ(read, (std::vector<std::string>{"CAMERA 20240315", "BAR CAFFE LUNGO NOME 20240316", "SENZA DATA  "}));
    rs.setBookmark(l.rows[0]);
    EXPECT_EQ(rs.absolutePosition(), 0);  // not the duplicate further on
    // An empty filter takes in all five records, the other hotel's included.
    EXPECT_EQ(costruisciLista(rs, "", colonne, 9999, true).rows.size(), 5u);
}

TEST_F(Lists, LetterLKeepsDuplicatesAndTheirAmounts) {
    const ListaRiempita l = costruisciLista(rs, "NumeroHotel = 1", colonne, 9999, true);
    ASSERT_EQ(l.lines.size(), 4u);
    EXPECT_EQ(l.lines[0], l.lines[2]);
    // The repeated 1.234,50 is now shown and so is added: 12.346.913,40 becomes 12.348.147,90.
    EXPECT_EQ(l.totals, blanks(11 + 13) + "12.348.147,90 ");
}

TEST_F(Lists, MaxRigheNoMatchAndEmptySet) {
    const ListaRiempita one = costruisciLista(rs, "NumeroHotel = 1", colonne, 1, false);
    ASSERT_EQ(one.lines.size(), 1u);
    // The total covers the one line shown, not all matching records. Its 8 characters are set
    // right in 12, which leaves 4 blanks.
    EXPECT_EQ(one.totals, blanks(11 + 13 + 4) + "1.234,50 ");
    const ListaRiempita none = costruisciLista(rs, "NumeroHotel = 9", colonne, 9999, false);
    EXPECT_TRUE(none.lines.empty());
    // Without lines the totals are empty text, not a row of zeros.
    EXPECT_EQ(none.totals, "");
    Colonne empty;
    AzzeraColonne(empty);
    const ListaRiempita blank = costruisciLista(rs, "NumeroHotel = 1", empty, 9999, false);
    EXPECT_EQ(blank.header, "");
    // With no columns in use every record yields the same empty line, so the four matches collapse
    // into one unless duplicates are kept.
    EXPECT_EQ(blank.lines, std::vector<std::string>{""});
    EXPECT_EQ(blank.totals, "");
    EXPECT_EQ(costruisciLista(rs, "NumeroHotel = 1", empty, 9999, true).lines.size(), 4u);
}

TEST_F(Lists, FailingStepsAreSkippedOrReachTheCaller) {
    colonne(2) = {"Manca", "NonEsiste", 6};
    const ListaRiempita l = costruisciLista(rs, "NumeroHotel = 2", colonne, 9999, false);
    // The field does not exist, so its column stays blank at full width, 6 plus the separator, and
    // the amount keeps its place.
    EXPECT_EQ(l.lines, std::vector<std::string>{"17/03/2024 " + blanks(7 + 8) + "1,00 "});
    RiempiListaOptions strict;
    strict.skipFailingSteps = false;
    EXPECT_THROW(costruisciLista(rs, "NumeroHotel = 2", colonne, 9999, false, strict), db::Error);
    RiempiListaOptions noDates;
    noDates.rewriteDates = false;
    // Without rewriting, the stored yyyymmdd text is shown and its 8 characters are padded to the
    // width of 10.
    EXPECT_EQ(costruisciLista(rs, "NumeroHotel = 2", colonne, 9999, false, noDates).lines[0].substr(0, 10), "20240317  ");
    // A totalled text that is no amount: only the adding is skipped, the text is shown.
    colonne(2) = {"Descrizione", "Descrizione", 12, "N", "L"};
    const ListaRiempita text = costruisciLista(rs, "NumeroHotel = 2", colonne, 9999, false);
    EXPECT_EQ(text.lines, std::vector<std::string>{"17/03/2024 ALTRO ALBER  " + blanks(8) + "1,00 "});
    EXPECT_EQ(text.totals, blanks(11 + 13 + 8) + "1,00 ");
}

TEST_F(Lists, FillsTheListBoxAndItsHeader) {
    ui::ListBox lista(nullptr, ui::ListBox::Selection::Single, true);
    // This old row must be gone after filling: four lines are counted, not five. The second call
    // replaces the first result in the same way.
    lista.addItem("vecchia riga");
    const std::string totals = RiempiLista(rs, "NumeroHotel = 1", lista, lista.header(), colonne, 9999, "KL");
    EXPECT_EQ(lista.count(), 4);
    EXPECT_EQ(ui::text(lista.header()), "Data       Descrizione  Importo      ");
    EXPECT_EQ(totals, blanks(11 + 13) + "12.348.147,90 ");
    RiempiLista(rs, "NumeroHotel = 1", lista, lista.header(), colonne, 9999, "l");  // lower case is no letter
    EXPECT_EQ(lista.count(), 3);
}

// Columns are numbered from 1 to 50, and any other index throws.
TEST(Colonne, ResetAndBounds) {
    Colonne c;
    c(1) = {"A", "B", 5, "N", "R"};
    c(2) = {"C", "D", 3};
    EXPECT_EQ(c.inUse(), 2);
    AzzeraColonne(c);
    EXPECT_EQ(c.inUse(), 0);
    EXPECT_EQ(c(1).TipoColonna, "S");
    EXPECT_EQ(c(1).Allineamento, "L");
    EXPECT_EQ(c(1).Larghezza, 0);
    // Setting a title alone is enough for a column to count as in use.
    for (int i = 1; i <= 50; ++i) c(i).Titolo = "X";
    EXPECT_EQ(c.inUse(), 50);
    EXPECT_THROW(c(0), std::out_of_range);
    EXPECT_THROW(c(51), std::out_of_range);
}

} // namespace
} // namespace framework
