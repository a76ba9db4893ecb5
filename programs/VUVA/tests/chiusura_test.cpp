// The closing's count, its deletion and the summary file, without a window.
#include "programs/VUVA/chiusura.h"
#include "programs/VUVA/riepilogo.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/box_codes.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using text::Currency;
using testing_support::Rows;

// Dereferences the parse result unchecked, so it is only for literals that are known to parse.
Currency euro(const char* s) { return *Currency::parse(s); }

// Fills in the figures alone, with no rows and no hotel: enough for a closing line, but nothing a
// deletion could work on.
vuva::Conteggio conteggio(std::int64_t persone, std::int64_t presenze, const char* totale) {
    vuva::Conteggio c;
    c.Persone = persone;
    c.Presenze = presenze;
    c.Totale = euro(totale);
    return c;
}

// The frame bytes, spelled out.
const std::string V = "\x10";
// The horizontal bar of one cell, `n` characters wide. Cells of 12, 6, 7 and 13 plus five frame
// characters make the 43 of a line.
std::string H(size_t n) { return std::string(n, '\x11'); }

// Gives each test both archives, newly created, in the current archives folder, which is why the
// tests can call `contaPassanti` and `azzeraPassanti` without a folder.
class Passanti : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Temporaneo.mdb");
        archives.create("Fatture.mdb");
    }
    // One card a row, its dates as yyyymmdd text. A card counts as one person.
    void schede(const Rows& rows) {
        archives.add("Temporaneo.mdb", "Scheda_Cliente", {"NumeroHotel", "NumeroProgressivo", "DataArrivo", "DataPartenza"},
                     rows);
    }
    // `CodiceCliente` carries the `NumeroProgressivo` of the card the line is charged to, within
    // the same hotel.
    void addebiti(const Rows& rows) {
        archives.add("Temporaneo.mdb", "Conto_Cliente", {"NumeroHotel", "CodiceCliente", "Importo"}, rows);
    }
    // NumeroHotel, TipoDocumento, NDocumento, DataEmissione, DataArrivo, NPersone, Totale
    void documenti(const Rows& rows) {
        archives.add("Fatture.mdb", "DatiFattura",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "DataArrivo", "NPersone", "Totale"},
                     rows);
    }
    // The lines of a document in the three tables that carry its key.
    void righeDocumento(int hotel, const char* tipo, int numero, const char* emissione) {
        // Adds one line to each table under the document's full key of hotel, type, number and
        // issue date; the document's own row comes from `documenti`.
        for (const char* t : {"Incassi", "DettaglioFattura", "ScorporoFattura"})
            archives.add("Fatture.mdb", t, {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione"},
                         {{hotel, tipo, numero, emissione}});
    }
    // Opens the archive anew at each call, so it reads what is stored there rather than anything
    // held by the code under test. Without `where` it counts the whole table.
    long count(const char* file, const std::string& table, const std::string& where = "") {
        db::Database d = archives.open(file);
        db::Recordset rs = d.openRecordset("SELECT Count(*) AS N FROM " + table + (where.empty() ? "" : " WHERE " + where),
                                           db::RecordsetType::Snapshot);
        return rs.value("N").toLong();
    }
    // Every row of the five tables, as text, to compare before and after.
    std::vector<std::string> tutto() {
        std::vector<std::string> out;
        auto dump = [&](const char* file, const char* table) {
            db::Database d = archives.open(file);
            db::Recordset rs = d.openRecordset(table, db::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) {
                // A row becomes its table's name, ":" and each value followed by "|". A row whose
                // first field is 1 therefore contains ":1|", which the two-station test searches
                // for.
                std::string r = std::string(table) + ":";
                for (int i = 0; i < rs.fieldCount(); ++i) r += rs.field(i).value().toText() + "|";
                out.push_back(r);
            }
        };
        dump("Temporaneo.mdb", "Scheda_Cliente");
        dump("Temporaneo.mdb", "Conto_Cliente");
        for (const char* t : {"DatiFattura", "Incassi", "DettaglioFattura", "ScorporoFattura"}) dump("Fatture.mdb", t);
        return out;
    }
    // Two hotels, each with two walk-ins and a "Conto" document, and a receipt of hotel 2.
    void dueAlberghi() {
        // Both hotels have a card 10 and a "Conto" 1 of the same date, so a count or deletion that
        // forgot the hotel number would show. Hotel 2 comes to 4 persons, 9 presences and 241.75.
        schede({{1, 10, "20090610", "20090612"}, {1, 11, "20090611", "20090612"},
                {2, 10, "20090601", "20090604"}, {2, 12, "20090612", "20090612"}});
        addebiti({{1, 10, euro("50")}, {2, 10, euro("30.5")}, {2, 10, euro("4.25")}, {2, 12, euro("7")},
                  {1, 11, euro("8")}});
        documenti({{1, "Conto", 1, "20090612", "20090610", 2, euro("100")},
                   {2, "Conto", 1, "20090612", "20090609", 2, euro("200")},
                   {2, "Ricevuta n.", 7, "20090612", "20090609", 1, euro("90")}});
        righeDocumento(1, "Conto", 1, "20090612");
        righeDocumento(2, "Conto", 1, "20090612");
        righeDocumento(2, "Ricevuta n.", 7, "20090612");
    }
};

// Two stations closing hotel 2 at once: one counts and deletes its walk-ins, the other, after
// it, finds none; hotel 1 keeps all of its rows.
TEST_F(Passanti, TwoStationsClosingAtOnceCountEachWalkInOnce) {
    // The driver stops at the gate just before asking for the lock, so both stations reach for it
    // together.
    dueAlberghi();
    const auto prima = tutto();
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {VUVA_CHIUSURA_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // Both must end with 0: the second waits for the lock, up to a minute, instead of giving up
    // with 1.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 2) << ends[0].errors << ends[1].errors;
    // If both had counted before either deleted, this text would appear twice and the next one not
    // at all.
    EXPECT_EQ(testing_support::saying(ends, "persone 4 presenze 9"), 1);
    EXPECT_EQ(testing_support::saying(ends, "persone 0 presenze 0"), 1);
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura", "NumeroHotel = 2 AND TipoDocumento = 'Conto'"), 0);
    std::vector<std::string> restano;
    // Keeps the rows whose first field is 1 and those of the receipt: what a closing of hotel 2
    // must not touch.
    for (const std::string& r : prima)
        if (r.find(":1|") != std::string::npos || r.find("Ricevuta") != std::string::npos) restano.push_back(r);
    EXPECT_TRUE(testing_support::noneLost(restano, tutto()));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Passanti, TheCountOfAHotel) {
    dueAlberghi();
    vuva::Conteggio c = vuva::contaPassanti(2);
    // Cards: 3 days with 34.75 charged, a day-use (same arrival and departure) with 7;
    // the document: 2 persons arriving 3 days before its issue.
    EXPECT_EQ(c.Persone, 1 + 1 + 2);
    // Card 10 stays from the 1st to the 4th, 3 nights; card 12 leaves the day it arrives, 0; the
    // document has 2 persons for 3 nights, 6.
    EXPECT_EQ(c.Presenze, 3 + 0 + 6);
    // Charge lines and document totals add up: 41.75 + 200 = 241.75. The receipt's 90 stays out
    // because its type is not "Conto".
    EXPECT_EQ(c.Totale, euro("30.5") + euro("4.25") + euro("7") + euro("200"));
    EXPECT_EQ(c.schede.size(), 2u);
    // Two lines for card 10 and one for card 12; hotel 1's card 10 has a line of its own that must
    // not be among them.
    EXPECT_EQ(c.addebiti.size(), 3u);
    EXPECT_EQ(c.documenti.size(), 1u);
    EXPECT_TRUE(c.dateNonValide.empty());
}

// The stay crosses the end of the year: from 30 December to 2 January is 3 nights, which
// subtracting the dates as plain numbers would not give.
TEST_F(Passanti, ACardWithoutChargesAddsItsDaysAndNoAmount) {
    schede({{1, 5, "20091230", "20100102"}});
    vuva::Conteggio c = vuva::contaPassanti(1);
    EXPECT_EQ(c.Persone, 1);
    EXPECT_EQ(c.Presenze, 3);
    EXPECT_EQ(c.Totale, Currency());
}

TEST_F(Passanti, BlankOrInvalidDatesCountPersonsAndNoPresencesAndAreNamed) {
    // Card 5 has a blank arrival and card 6 a 31st-style date that February lacks; only card 7 is
    // good, and it gives the single presence expected below.
    schede({{1, 5, " ", "20090612"}, {1, 6, "20090231", "20090305"}, {1, 7, "20090601", "20090602"}});
    // The issue date has seven digits, so the 3 persons and the amount of 10 count, but no nights.
    documenti({{1, "Conto", 9, "2009061", "20090601", 3, euro("10")}});
    vuva::Conteggio c = vuva::contaPassanti(1);
    EXPECT_EQ(c.Persone, 1 + 1 + 1 + 3);
    EXPECT_EQ(c.Presenze, 1);
    EXPECT_EQ(c.Totale, euro("10"));
    // Cards come before documents. A document's text shows arrival first and issue date second,
    // the reverse of the column order in the rows above.
    EXPECT_EQ(c.dateNonValide, (std::vector<std::string>{"Scheda n. 5: \" \" - \"20090612\"",
                                                         "Scheda n. 6: \"20090231\" - \"20090305\"",
                                                         "Conto n. 9: \"20090601\" - \"2009061\""}));
}

TEST_F(Passanti, PresencesBeyondSixteenBits) {
    // 40000 person-nights would wrap round in 16 bits.
    documenti({{1, "Conto", 1, "20090611", "20090601", 4000, euro("1")}});
    vuva::Conteggio c = vuva::contaPassanti(1);
    EXPECT_EQ(c.Presenze, 40000);
    // The presences cell starts at offset 21, after the 12 and 6 character cells and three frame
    // characters. Five digits fill it, leaving one blank on each side.
    EXPECT_EQ(vuva::rigaChiusura("11/06/2009", c).substr(21, 7), " 40000 ");
}

// A missing walk-in archive is no error as long as nothing was counted in it: hotel 1 still has
// its document, 2 persons for 2 nights.
TEST_F(Passanti, WithoutTheWalkInArchiveTheDocumentsAreStillCounted) {
    dueAlberghi();
    std::filesystem::remove(folder.path() / "Temporaneo.mdb");
    vuva::Conteggio c = vuva::contaPassanti(1);
    EXPECT_EQ(c.Persone, 2);
    EXPECT_EQ(c.Presenze, 4);
    EXPECT_TRUE(c.schede.empty());
    // With no cards or charge lines in the count, the deletion must also do without the missing
    // archive; it takes one of the three documents.
    vuva::azzeraPassanti(c);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura"), 2);
}

// Checks the totals as well as the filtered counts, so a row lost from hotel 1 would show even
// when hotel 2 is emptied correctly.
TEST_F(Passanti, TheDeletionTakesOnlyTheCountedHotelsWalkInsAndContoDocuments) {
    dueAlberghi();
    vuva::azzeraPassanti(vuva::contaPassanti(2));
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente"), 2);
    EXPECT_EQ(count("Temporaneo.mdb", "Scheda_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente"), 2);
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 2"), 0);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura", "NumeroHotel = 1"), 1);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura", "NumeroHotel = 2 AND TipoDocumento = 'Ricevuta n.'"), 1);
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura"), 2);
    for (const char* t : {"Incassi", "DettaglioFattura", "ScorporoFattura"}) {
        // Each table held one line for each of the three documents; only that of hotel 2's "Conto"
        // goes.
        EXPECT_EQ(count("Fatture.mdb", t), 2) << t;
        EXPECT_EQ(count("Fatture.mdb", t, "NumeroHotel = 2 AND TipoDocumento = 'Conto'"), 0) << t;
    }
}

TEST_F(Passanti, RowsAddedAfterTheCountStayForTheNextClosing) {
    dueAlberghi();
    vuva::Conteggio c = vuva::contaPassanti(1);
    // While the question is open the front office registers a walk-in, charges a counted one
    // again with the same amount, and issues another "Conto" with its lines.
    schede({{1, 13, "20090612", "20090613"}});
    // The second 50 on card 10 equals the counted line in hotel, card and amount, so only its row
    // in the archive tells the two apart.
    addebiti({{1, 13, euro("9")}, {1, 10, euro("50")}});
    documenti({{1, "Conto", 2, "20090612", "20090611", 1, euro("40")}});
    righeDocumento(1, "Conto", 2, "20090612");
    vuva::azzeraPassanti(c);
    vuva::Conteggio dopo = vuva::contaPassanti(1);
    // One person for the new card 13 and one for the new document.
    EXPECT_EQ(dopo.Persone, 1 + 1);
    // The repeated 50 is not in the total: its row stays, as the next check shows, but card 10 was
    // deleted with the first closing.
    EXPECT_EQ(dopo.Totale, euro("9") + euro("40"));
    EXPECT_EQ(count("Temporaneo.mdb", "Conto_Cliente", "NumeroHotel = 1 AND CodiceCliente = 10"), 1);
    for (const char* t : {"Incassi", "DettaglioFattura", "ScorporoFattura"})
        EXPECT_EQ(count("Fatture.mdb", t, "NumeroHotel = 1"), 1) << t;
}

TEST_F(Passanti, AFailureBetweenTwoDeletesLeavesBothArchivesAsTheyWere) {
    dueAlberghi();
    const std::vector<std::string> prima = tutto();
    // Each name is a checkpoint the deletion must pass. A name it never reported would raise
    // nothing and fail the expectation, so a renamed or dropped step is noticed too.
    for (const char* dove :
         {"Conto_Cliente", "Scheda_Cliente", "DatiFattura", "Incassi", "DettaglioFattura", "ScorporoFattura"}) {
        // Counts again in each round; this gives the same rows only because the failure before it
        // left everything in place.
        vuva::Conteggio c = vuva::contaPassanti(2);
        EXPECT_THROW(vuva::azzeraPassanti(c, {}, [dove](std::string_view where) {
                         if (where == dove) throw std::runtime_error("disco staccato");
                     }),
                     std::runtime_error)
            << dove;
        // Compares every row with the state before the first round, so damage from an earlier
        // failure cannot become the new reference.
        EXPECT_EQ(tutto(), prima) << dove;
    }
}

TEST_F(Passanti, CountedCardsWhoseArchiveWentAwayDeleteNothing) {
    dueAlberghi();
    const vuva::Conteggio c = vuva::contaPassanti(1);
    // Moved after the count, so `c` names cards and charge lines that can no longer be found.
    std::filesystem::rename(folder.path() / "Temporaneo.mdb", folder.path() / "altrove.mdb");
    EXPECT_THROW(vuva::azzeraPassanti(c), std::exception);
    // All three documents remain, though their own archive was there to be written: the deletion
    // covers both archives or neither.
    EXPECT_EQ(count("Fatture.mdb", "DatiFattura"), 3);
}

// Unlike the walk-in archive, this one may not be absent: the count raises instead of returning
// zeros that would pass for an empty hotel.
TEST_F(Passanti, WithoutTheInvoiceArchiveTheCountFails) {
    std::filesystem::remove(folder.path() / "Fatture.mdb");
    EXPECT_THROW(vuva::contaPassanti(1), db::Error);
}

// ------------------------------------------------------------------ the summary file

TEST(Riepilogo, TheHeaderAndAClosingLineByteForByte) {
    const std::vector<std::string> atteso = {
        "\x13" + H(12) + "\x18" + H(6) + "\x18" + H(7) + "\x18" + H(13) + "\x15",
        V + " Data Rif.  " + V + "N.Per." + V + "N.Prs. " + V + " Totale      " + V,
        "\x1C" + H(12) + "\x1E" + H(6) + "\x1E" + H(7) + "\x1E" + H(13) + "\x1D"};
    EXPECT_EQ(vuva::intestazioneRiepilogo(), atteso);
    const vuva::Conteggio c = conteggio(3, 4, "1234.5");
    // Each figure is right-aligned in a width of 4, 5 or 11, with a blank on both sides: 3 becomes
    // "    3 " in its cell of 6.
    EXPECT_EQ(vuva::rigaChiusura("15/06/2009", c), V + " 15/06/2009 " + V + "    3 " + V + "     4 " + V + "      1234.5 " + V);
    for (const auto& l : atteso) EXPECT_EQ(l.size(), vuva::kLarghezzaRiga);
    EXPECT_EQ(vuva::rigaChiusura("15/06/2009", c).size(), vuva::kLarghezzaRiga);
}

TEST(Riepilogo, FiguresInThePlainPointForm) {
    struct Case {
        std::int64_t persone, presenze;
        const char* totale;
        const char* cifre;  // characters 16 to 41
    };
    // The third case fills the columns exactly, with 4, 5 and 11 characters, the widest figures a
    // line accepts.
    for (const Case& k : {Case{0, 0, "0", "   0 " "\x10" "     0 " "\x10" "           0"},
                          Case{-2, -5, "-0.25", "  -2 " "\x10" "    -5 " "\x10" "       -0.25"},
                          Case{9999, 99999, "12345678.01", "9999 " "\x10" " 99999 " "\x10" " 12345678.01"},
                          Case{1, 1, "0.0001", "   1 " "\x10" "     1 " "\x10" "      0.0001"}}) {
        const vuva::Conteggio c = conteggio(k.persone, k.presenze, k.totale);
        // Offset 15 is the first character of the persons figure, and 26 characters reach the last
        // of the total: 4, 5 and 11 for the figures, the other 6 for blanks and two frame
        // characters.
        EXPECT_EQ(vuva::rigaChiusura("01/01/2010", c).substr(15, 26), k.cifre) << k.totale;
    }
}

// Every case is one character too wide, and the minus sign counts: -1000 needs 5 places where 4
// are available, and -1234567.001 needs 12 of 11.
TEST(Riepilogo, AFigureWiderThanItsColumnIsRefused) {
    struct Case {
        std::int64_t persone, presenze;
        const char* totale;
    };
    for (const Case& k : {Case{10000, 0, "0"}, Case{-1000, 0, "0"}, Case{1, 100000, "0"}, Case{1, -10000, "0"},
                          Case{1, 1, "123456789012"}, Case{1, 1, "-1234567.001"}}) {
        const vuva::Conteggio c = conteggio(k.persone, k.presenze, k.totale);
        EXPECT_THROW(vuva::rigaChiusura("01/01/2010", c), vuva::ColonnaStretta) << k.persone << " " << k.presenze;
    }
}

using RiepilogoFile = testing_support::InArchivesFolder;

TEST_F(RiepilogoFile, ANewFileGetsTheHeaderAndEachClosingOneLine) {
    const auto file = folder.path() / "passanti.pas";
    const vuva::Conteggio c = conteggio(2, 0, "0");
    const std::string prima = vuva::rigaChiusura("01/02/2010", c);
    vuva::registraChiusura(file, prima);
    std::vector<std::string> righe = vuva::intestazioneRiepilogo();
    righe.push_back(prima);
    // The file holds code page 437 bytes, so its lines are brought to the drawn form before they
    // are compared with the header as the program builds it.
    EXPECT_EQ(testing_support::drawnLines(files::readLines(file)), righe);
    const std::string seconda = vuva::rigaChiusura("02/02/2010", c);
    vuva::registraChiusura(file, seconda);
    righe.push_back(seconda);
    EXPECT_EQ(testing_support::drawnLines(files::readLines(file)), righe);
    // Three header lines and two closings, each 43 bytes with a two-byte line end, make 225. A
    // frame piece stored in more than one byte would break this.
    EXPECT_EQ(files::length(file), 5 * (vuva::kLarghezzaRiga + 2));
}

TEST_F(RiepilogoFile, TheFileOnlyGrows) {
    // Lines of another hand, the last without its end, stay byte for byte.
    const std::string prima = text::fileForm(vuva::intestazioneRiepilogo().front()) + "\nriga libera\r\n\xB3 corta\nultima";
    folder.write("vecchio.pas", prima);
    vuva::registraChiusura(folder.path() / "vecchio.pas", "NUOVA");
    // The extra line end before "NUOVA" closes "ultima", which would otherwise run into the new
    // line.
    EXPECT_EQ(folder.read("vecchio.pas"), prima + "\r\nNUOVA\r\n");
    // An empty file is a new one.
    folder.write("vuoto.pas", "");
    // Expected are the three header lines and the closing, as for a file that did not exist.
    vuva::registraChiusura(folder.path() / "vuoto.pas", "NUOVA");
    EXPECT_EQ(files::readLines(folder.path() / "vuoto.pas").size(), 4u);
}

TEST_F(RiepilogoFile, AFileThatIsNoSummaryIsNeverWrittenInto) {
    // An archive picked in the file list, or any other file.
    archives.create("Fatture.mdb");
    folder.write("lettera.txt", "Gentile cliente,\r\n");
    for (const char* nome : {"Fatture.mdb", "lettera.txt"}) {
        const std::string prima = folder.read(nome);
        // The refusal comes from comparing the first line, before the file is opened for
        // appending, so the bytes stay equal.
        EXPECT_THROW(vuva::registraChiusura(folder.path() / nome, "NUOVA"), std::runtime_error) << nome;
        EXPECT_EQ(folder.read(nome), prima) << nome;
    }
}

TEST_F(RiepilogoFile, NamesWithAFolderOrADeviceAreRefused) {
    EXPECT_EQ(vuva::fileRiepilogo(folder.path(), "  Passanti.pas "), folder.path() / "Passanti.pas");
    folder.write("PASSANTI.PAS", "");
    // A name that differs only in case resolves to the file already there, so a closing continues
    // that summary instead of starting a second one.
    EXPECT_EQ(vuva::fileRiepilogo(folder.path(), "passanti.pas"), folder.path() / "PASSANTI.PAS");
    // Folder parts with either slash, a drive letter, device names with or without an extension, a
    // wildcard and the parent folder.
    for (const char* bad : {"..\\x.pas", "sub/x.pas", "c:x.pas", "LPT1", "prn.pas", "com2.pas", "*.pas", ".."})
        EXPECT_THROW(vuva::fileRiepilogo(folder.path(), bad), files::Error) << bad;
}

TEST(Riepilogo, ThePrintOfAFileWithOnlyTheHeader) {
    const vuva::Stampa s = vuva::stampaRiepilogo(vuva::intestazioneRiepilogo());
    std::vector<std::string> atteso = vuva::intestazioneRiepilogo();
    // With no closings the header's separator is followed directly by the one above the totals, so
    // the same rule appears twice.
    atteso.push_back(atteso[2]);
    atteso.push_back(V + std::string(12, ' ') + V + "    0 " + V + "     0 " + V + "           0 " + V);
    atteso.push_back("\x16" + H(12) + "\x19" + H(6) + "\x19" + H(7) + "\x19" + H(13) + "\x17");
    EXPECT_EQ(s.righe, atteso);
    EXPECT_TRUE(s.righeNonLette.empty());
}

TEST(Riepilogo, ThePrintCountsEveryLineAsItStands) {
    const vuva::Conteggio c = conteggio(3, 7, "1234.5");
    std::vector<std::string> file = vuva::intestazioneRiepilogo();
    const std::string l = vuva::rigaChiusura("15/06/2009", c);
    file.push_back(l);
    file.push_back(l);  // a closing answered No and made again
    const vuva::Stampa s = vuva::stampaRiepilogo(file);
    // Two equal lines are two closings to the print: 3 + 3 persons, 7 + 7 presences, 1234.5 twice.
    // Nothing is merged as a duplicate.
    EXPECT_EQ(s.Persone, 6);
    EXPECT_EQ(s.Presenze, 14);
    EXPECT_EQ(s.Totale, euro("2469"));
    // The three added lines are the separator, the totals and the bottom rule.
    EXPECT_EQ(s.righe.size(), file.size() + 3);
    EXPECT_EQ(std::vector<std::string>(s.righe.begin(), s.righe.begin() + 5), file);
    // Five lines of the file and the separator come first, so the totals stand at index 6. The sum
    // prints as 2469, with no decimals left over.
    EXPECT_EQ(s.righe[6], V + std::string(12, ' ') + V + "    6 " + V + "    14 " + V + "        2469 " + V);
}

TEST(Riepilogo, LinesThatAreNotTheProgramsPrintAsTheyStandAndCountZero) {
    const vuva::Conteggio c = conteggio(1, 2, "10");
    std::vector<std::string> file = vuva::intestazioneRiepilogo();
    std::string lettere = vuva::rigaChiusura("15/06/2009", c);
    lettere.replace(16, 3, "1a2");  // persons "11a2" and the rest still good
    file.push_back(lettere);
    // Too short to reach any figure, so all three are unreadable, yet the line number is reported
    // once.
    file.push_back("corta");
    file.push_back(vuva::rigaChiusura("16/06/2009", c));
    std::string virgola = vuva::rigaChiusura("17/06/2009", c);
    // Puts a decimal comma at the end of the total, where only the point form is read.
    virgola.replace(37, 4, "10,5");
    file.push_back(virgola);
    const vuva::Stampa s = vuva::stampaRiepilogo(file);
    EXPECT_EQ(s.righeNonLette, (std::vector<size_t>{4, 5, 7}));
    EXPECT_EQ(s.Persone, 0 + 0 + 1 + 1);
    EXPECT_EQ(s.Presenze, 2 + 0 + 2 + 2);
    EXPECT_EQ(s.Totale, euro("20"));
    EXPECT_EQ(std::vector<std::string>(s.righe.begin(), s.righe.begin() + 7), file);
}

TEST(Riepilogo, TotalsTooWideForTheirCellsShowStars) {
    std::vector<std::string> file = vuva::intestazioneRiepilogo();
    const vuva::Conteggio c = conteggio(9999, 99999, "99999999999");
    // Each line fits its columns by itself; only the sums outgrow them: 19998, 199998 and
    // 199999999998 are each one digit too wide.
    file.push_back(vuva::rigaChiusura("15/06/2009", c));
    file.push_back(vuva::rigaChiusura("16/06/2009", c));
    const vuva::Stampa s = vuva::stampaRiepilogo(file);
    // The stars are only in the printed cell; the result still holds the true sum.
    EXPECT_EQ(s.Persone, 19998);
    EXPECT_EQ(s.righe[6], V + std::string(12, ' ') + V + " **** " + V + " ***** " + V + " *********** " + V);
}

} // namespace
