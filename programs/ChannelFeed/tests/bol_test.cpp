/*
 * Runs the feed's work without windows, on a database in a temporary folder. Most tests with a
 * database follow the path of the data: fields as the clerk types them are saved, the rows are
 * read back and the tagged text made from them is compared with literal text. Others play a second
 * desk through a second connection, or start from rows full of nulls. The tests outside the
 * fixture need no database and check the number forms, the fixed-width availability line and its
 * expansion into days.
 */
#include "programs/ChannelFeed/bol.h"

#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>

namespace channelfeed {
namespace {

class Feed : public testing_support::InTempFolder {
protected:
    // The database has to exist before it is opened, so creaSeManca comes first. The connection in
    // d then stays open through the test.
    void SetUp() override {
        creaSeManca(folder.path());
        d = apri(folder.path());
    }
    db::Database d;
};

// A fixed clock makes the file names predictable: day 21, then 14:05:09, gives 2114050901, where
// the closing 01 does not come from the time. Month and year do not show in the name.
const text::Date kOra = *text::Date::fromParts(2025, 3, 21, 14, 5, 9);

// The typed code and description go out in capitals, and the number leading the last field, 3 in "
// 3 - Doppia 2 letti", becomes RMTY 03. DEPO is zero although no field was typed for it.
TEST_F(Feed, TheRoomTypeFileOfTwoTypesByteForByte) {
    salvaTipo(d, {"dbl", "doppia vista mare", "12", "2", "3", "  3 - Doppia 2 letti"});
    salvaTipo(d, {"SGL", "singola", "4", "1", "1", "  1 - Singola"});
    const fs::path f = invia(folder.path(), ".\\", Tipo::Camere, testoTipi(righeTipi(d)), [] { return kOra; });
    EXPECT_EQ(f.filename(), "2114050901.TC");
    // Blanks are part of the format. TICA is padded to six with nothing added, while NUCA has five
    // digits and then a blank. VALU has no blank after EUR here, but it has one in the rate file.
    EXPECT_EQ(files::readFile(f),
              "<MAIN>\r\n"
              "<REC >\r\n<TICA>DBL   </TICA>\r\n<DECA>DOPPIA VISTA MARE </DECA>\r\n<NUCA>00012 </NUCA>\r\n"
              "<MAX >02 </MAX >\r\n<DEPO>000000000000.00 </DEPO>\r\n<GMIN>03 </GMIN>\r\n<RMTY>03 </RMTY>\r\n"
              "<VALU>EUR</VALU>\r\n</REC >\r\n"
              "<REC >\r\n<TICA>SGL   </TICA>\r\n<DECA>SINGOLA </DECA>\r\n<NUCA>00004 </NUCA>\r\n"
              "<MAX >01 </MAX >\r\n<DEPO>000000000000.00 </DEPO>\r\n<GMIN>01 </GMIN>\r\n<RMTY>01 </RMTY>\r\n"
              "<VALU>EUR</VALU>\r\n</REC >\r\n"
              "</MAIN>\r\n");
}

TEST_F(Feed, TheRateFileOfTwoRatesByteForByteWithNumPaxFromTheType) {
    // The type goes in before the rate because saving the rate takes the number of persons from
    // it: QUA holds 4, hence NPER 04 below.
    salvaTipo(d, {"QUA", "quadrupla", "2", "4", "2", "  5 - Quadrupla"});
    salvaTariffa(d, {"est", "estate", "BB - Camera e Colazione", "01/06/2025", "31/08/2025", "QUA", "85",
                     "C  - Camere", "I  - Inserimento"});
    // A type that is not stored gives one person; a code longer than six is written whole.
    salvaTariffa(d, {"INVERNO25", "inverno", "HB - Mezza Pensione", "01/12/2025", "28/02/2026", "XXX", "1.234,5",
                     "P  - Persone", "V  - Variazione"});
    // Days typed as 01/06/2025 are sent as 20250601, and of the choices only the letters before
    // the dash are sent. The price is read the Italian way, point for thousands and comma for
    // decimals, so 1.234,5 becomes 000000001234.50. TICA is five wide in this file, against six in
    // the room type file.
    EXPECT_EQ(testoTariffe(righeTariffe(d)),
              "<MAIN>\r\n"
              "<REC >\r\n<CODT>EST   </CODT>\r\n<VALU>EUR </VALU>\r\n<ARRA>BB </ARRA>\r\n<PERI>20250601 </PERI>\r\n"
              "<PERF>20250831 </PERF>\r\n<TICA>QUA  </TICA>\r\n<NPER>04 </NPER>\r\n<PREZ>000000000085.00 </PREZ>\r\n"
              "<TIPT>C </TIPT>\r\n<STAT>I </STAT>\r\n</REC >\r\n"
              "<REC >\r\n<CODT>INVERNO25</CODT>\r\n<VALU>EUR </VALU>\r\n<ARRA>HB </ARRA>\r\n<PERI>20251201 </PERI>\r\n"
              "<PERF>20260228 </PERF>\r\n<TICA>XXX  </TICA>\r\n<NPER>01 </NPER>\r\n<PREZ>000000001234.50 </PREZ>\r\n"
              "<TIPT>P </TIPT>\r\n<STAT>V </STAT>\r\n</REC >\r\n"
              "</MAIN>\r\n");
}

TEST_F(Feed, ACancelledRateStaysAndIsSentWithA) {
    salvaTariffa(d, {"EST", "estate", "BB - Camera e Colazione", "01/06/2025", "31/08/2025", "DBL", "85",
                     "C  - Camere", "I  - Inserimento"});
    // Blanks around the code are ignored, and the result tells whether a rate with that code was
    // found.
    EXPECT_TRUE(annullaTariffa(d, " EST "));
    EXPECT_FALSE(annullaTariffa(d, "NONE"));
    const auto righe = righeTariffe(d);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].TipoOp, "A");
    EXPECT_NE(testoTariffe(righe).find("<STAT>A </STAT>"), std::string::npos);
    // The lookup gives the fields in the form the dialog shows: the stored letter A comes back as
    // the full choice, the price with a comma and two decimals.
    const auto c = cercaTariffa(d, "EST");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->tipoOp, "A  - Annullo");
    EXPECT_EQ(c->inizio, "01/06/2025");
    EXPECT_EQ(c->prezzo, "85,00");
}

TEST_F(Feed, RoomTypesAreSavedEditedFoundAndDeletedByTheirFirstRow) {
    salvaTipo(d, {"DBL", "doppia", "10", "2", "1", "  3 - Doppia 2 letti"});
    // The trailing blank does not make a new code, so this save rewrites the DBL row. No loaded
    // record is passed, and the stored row is simply replaced.
    salvaTipo(d, {"DBL ", "doppia nuova", "11", "3", "2", "  2 - Matrimoniale"});
    ASSERT_EQ(righeTipi(d).size(), 1u);
    const auto c = cercaTipo(d, "DBL");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->descrizione, "DOPPIA NUOVA");
    EXPECT_EQ(c->camere, "11");
    EXPECT_EQ(c->tipologia, "  2 - Matrimoniale");
    cancellaTipo(d, "DBL");
    EXPECT_FALSE(cercaTipo(d, "DBL"));
    // 31 February does not exist, so the save throws.
    EXPECT_THROW(salvaTariffa(d, {"X", "x", "BB", "31/02/2025", "01/03/2025", "DBL", "1", "C", "I"}),
                 std::invalid_argument);
}

// A code loaded on a dialog that another desk changes or deletes before the save: refused, the
// other desk's row kept and a deleted one not brought back.
TEST_F(Feed, ASaveRefusesACodeChangedOrDeletedSinceItWasLoaded) {
    const CampiTipo tipo{"DBL", "doppia", "10", "2", "1", "  3 - Doppia 2 letti"};
    const CampiTariffa tariffa{"EST", "estate", "BB", "01/06/2025", "31/08/2025", "DBL", "85", "C", "I"};
    struct Caso {
        const char* cosa;
        std::string sql, messaggio;
        std::function<framework::LoadedRecord(const framework::LoadedRecord&)> salva;
        std::string controllo;
        std::vector<std::string> dopo;
    } casi[] = {
        {"type changed", "UPDATE TipiCamere SET MaxCam = 7",
         "Un'altra postazione ha cambiato il tipo camera DBL nel frattempo: nulla è stato registrato.",
         [&](const framework::LoadedRecord& l) { return salvaTipo(d, tipo, l); }, "SELECT MaxCam FROM TipiCamere", {"7"}},
        {"type deleted", "DELETE FROM TipiCamere",
         "Un'altra postazione ha cancellato il tipo camera DBL nel frattempo: nulla è stato registrato.",
         [&](const framework::LoadedRecord& l) { return salvaTipo(d, tipo, l); }, "SELECT MaxCam FROM TipiCamere", {}},
        {"rate changed", "UPDATE Tariffe SET Prezzo = 90",
         "Un'altra postazione ha cambiato la tariffa EST nel frattempo: nulla è stato registrato.",
         [&](const framework::LoadedRecord& l) { return salvaTariffa(d, tariffa, l); }, "SELECT Prezzo FROM Tariffe",
         {"90"}},
    };
    // Saving both records at the top of the round puts back what the previous case changed or
    // deleted, so the cases do not depend on each other.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        salvaTipo(d, tipo);
        salvaTariffa(d, tariffa);
        framework::LoadedRecord caricata;
        // The start of the case's name decides which record is loaded. A new case on room types
        // must have a name beginning with "type", or the rate is loaded instead.
        if (std::string(c.cosa).starts_with("type")) cercaTipo(d, "DBL", &caricata);
        else cercaTariffa(d, "EST", &caricata);
        // A second connection to the same folder is the other desk. Its change has to fall between
        // the load above and the save below, or there is nothing to refuse.
        db::Database altra = apri(folder.path());
        altra.execute(c.sql);
        try {
            c.salva(caricata);
            ADD_FAILURE() << "saved over it";
        } catch (const framework::ChangedElsewhere& e) {
            EXPECT_EQ(e.what(), c.messaggio);
        }
        std::vector<std::string> dopo;
        for (db::Recordset rs = d.openRecordset(c.controllo); !rs.eof(); rs.moveNext())
            dopo.push_back(rs.field(0).value().toText());
        EXPECT_EQ(dopo, c.dopo);
        // What the save gives is the row as written: saved again from it, written.
        if (!dopo.empty()) {
            // Loading afresh through the same query makes the first save valid. It writes 10 rooms
            // over the other desk's 7, so a returned record still holding 7 would make the second
            // save throw.
            const framework::LoadedRecord ora = c.salva(framework::LoadedRecord(altra, caricata.query()));
            EXPECT_NO_THROW(c.salva(ora));
        }
    }
}

TEST_F(Feed, StoredRowsWithNullFieldsWriteBlankAndZeroForms) {
    d.execute("INSERT INTO TipiCamere (NumeroHotel) VALUES (1)");
    d.execute("INSERT INTO Tariffe (NumeroHotel) VALUES (1)");
    // A rate of hotel 2, which must not reach the text made for hotel 1.
    d.execute("INSERT INTO Tariffe (NumeroHotel, Sigla) VALUES (2, 'ALTRO')");
    // A null code becomes six blanks, a null description one blank and a null number five zeros.
    EXPECT_NE(testoTipi(righeTipi(d)).find("<TICA>      </TICA>\r\n<DECA> </DECA>\r\n<NUCA>00000 </NUCA>"),
              std::string::npos);
    const std::string tf = testoTariffe(righeTariffe(d));
    // A null date is written as eight zeros, a null operation as a single blank.
    EXPECT_NE(tf.find("<PERI>00000000 </PERI>"), std::string::npos);
    EXPECT_NE(tf.find("<STAT> </STAT>"), std::string::npos);
    EXPECT_EQ(tf.find("ALTRO"), std::string::npos);
}

TEST(Forms, NumberFormsAndTheAvailabilityLine) {
    EXPECT_EQ(cifre(12, 5), "00012");
    EXPECT_EQ(cifre(3, 2), "03");
    // The width is a minimum: a number with more digits is written whole, not cut.
    EXPECT_EQ(cifre(123, 2), "123");
    EXPECT_EQ(importo(text::Currency::fromUnits(85)), "000000000085.00");
    EXPECT_EQ(importo(*text::Currency::parse("12.5")), "000000000012.50");
    // Half a cent is rounded up to a whole one.
    EXPECT_EQ(importo(*text::Currency::parse("0.005")), "000000000000.01");
    // The columns are fixed: six for the code, ten for a day, a blank, ten for the other day, four
    // for each of the three numbers aligned right, then a blank and the letter, 6+10+1+10+12+2 =
    // 41. leggiRiga takes the line apart again and drops the padding.
    const std::string riga = rigaDisponibilita({"DBL", "30/12/2003", "02/01/2004", "5", "0", "3", "I"});
    EXPECT_EQ(riga, "DBL   30/12/2003 02/01/2004   5   0   3 I");
    EXPECT_EQ(riga.size(), 41u);
    const Disponibilita d = leggiRiga(riga);
    EXPECT_EQ(d.tipo, "DBL");
    EXPECT_EQ(d.dal, "30/12/2003");
    EXPECT_EQ(d.al, "02/01/2004");
    EXPECT_EQ(d.disponibili, "5");
    EXPECT_EQ(d.release, "3");
    EXPECT_EQ(d.operazione, "I");
}

// Builds the expected text of one day. The values come already padded, the code to five and the
// quantities to three digits; the blank before the closing tag and the plus sign are added here.
std::string record(const char* tipo, const char* giorno, const char* dsp, const char* usa, const char* rel,
                   const char* op) {
    return std::string("<REC >\r\n<TICA>") + tipo + " </TICA>\r\n<DATA>" + giorno + " </DATA>\r\n<QTAD>" + dsp +
           "+ </QTAD>\r\n<QTAU>" + usa + "+ </QTAU>\r\n<GREL>" + rel + " </GREL>\r\n<STAT>" + op + " </STAT>\r\n</REC >\r\n";
}

// Both end days count: 30 December to 2 January gives four records, and a line with the same day
// twice gives one.
TEST(Availability, DaysRunAcrossTheYearAndEachLineKeepsItsLetter) {
    EXPECT_EQ(testoDisponibilita({rigaDisponibilita({"DBL", "30/12/2003", "02/01/2004", "5", "0", "3", "I"}),
                                  rigaDisponibilita({"SGL", "15/03/2025", "15/03/2025", "12", "4", "0", "A"})}),
              "<MAIN>\r\n" + record("DBL  ", "20031230", "005", "000", "03", "I") +
                  record("DBL  ", "20031231", "005", "000", "03", "I") +
                  record("DBL  ", "20040101", "005", "000", "03", "I") +
                  record("DBL  ", "20040102", "005", "000", "03", "I") +
                  record("SGL  ", "20250315", "012", "004", "00", "A") + "</MAIN>\r\n");
}

TEST(Availability, ALineWhoseDatesNoLongerReadStopsTheSendNamingIt) {
    // A day that does not exist, an empty one, and a pair in reversed order.
    for (const auto& [dal, al] : {std::pair{"31/02/2025", "01/03/2025"}, {"", "01/03/2025"}, {"05/03/2025", "01/03/2025"}}) {
        const std::string riga = rigaDisponibilita({"DBL", dal, al, "1", "0", "0", "I"});
        try {
            // A good SGL line stands before the bad one, so the message has to quote the line that
            // failed. Twenty characters cover the code, the first day and the start of the second.
            testoDisponibilita({rigaDisponibilita({"SGL", "01/03/2025", "01/03/2025", "1", "0", "0", "I"}), riga});
            ADD_FAILURE() << dal;
        } catch (const ErroreInvio& e) {
            EXPECT_NE(std::string(e.what()).find(text::RTrim(riga).substr(0, 20)), std::string::npos) << e.what();
        }
    }
}

TEST_F(Feed, TwoSendsOfOneKindInOneSecondLeaveTheSecondFileWholeInTheTypedFolder) {
    fs::create_directory(folder.path() / "BOL");
    // The typed folder is relative, so it is taken from the test's folder, where BOL was made
    // beforehand.
    const fs::path a = invia(folder.path(), "BOL\\", Tipo::Disponibilita, "primo", [] { return kOra; });
    const fs::path b = invia(folder.path(), "BOL\\", Tipo::Disponibilita, "secondo", [] { return kOra; });
    EXPECT_EQ(a, b);
    EXPECT_EQ(b.parent_path().filename(), "BOL");
    EXPECT_EQ(b.filename(), "2114050901.AL");
    EXPECT_EQ(files::readFile(b), "secondo");
    // The second send replaces the first file under the same name, and no other file is left
    // beside it.
    EXPECT_EQ(files::list(folder.path() / "BOL", "*").size(), 1u);
    // The database is made once; a second start leaves it as it is.
    salvaTipo(d, {"DBL", "d", "1", "1", "1", "  1 - Singola"});
    creaSeManca(folder.path());
    EXPECT_EQ(righeTipi(d).size(), 1u);
}

} // namespace
} // namespace channelfeed
