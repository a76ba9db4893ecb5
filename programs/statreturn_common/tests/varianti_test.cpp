// The other builds of the C/59: the transmission file, the regional count, the twins' settings
// file, and the counters row of the builds without a page box.
#include "programs/statreturn_common/raver_desk.h"
#include "programs/statreturn_common/stampa_raver.h"
#include "programs/statreturn_common/trasmissione.h"

#include "programs/statreturn_common/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/shell/settings.h"
#include "platform/text/vb.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using stats_tests::Scheda;

// The day of the return, in the yyyymmdd form of the cards. It has to stay the same day as
// valori.data, 05/03/2024, or the cards below would no longer be arrivals of the printed day.
constexpr const char R[] = "20240305";
constexpr const char Ieri[] = "20240304";
constexpr const char Dopo[] = "20240306";

class Varianti : public stats_tests::RaverFolder {
protected:
    void SetUp() override {
        RaverFolder::SetUp();
        valori.data = "05/03/2024";
        // The build with the transmission file refuses to print when its outbox does not exist, so
        // the default one is made for every test.
        files::makeFolder(folder.path() / stats::kCartellaTrasmissione);
    }
    // Prints one build with the clock held at 6 March 2024, the morning after the day of the
    // return, so that no result depends on when the tests run. The clock is set on a copy of the
    // variant's program, and menu counts how often StampaRaver calls the closure it is given.
    stats::EsitoRaver stampa(const stats::VarianteRaver& v) {
        stats::ProgrammaRaver p = v.stampa;
        p.adesso = [] { return *text::Date::fromParts(2024, 3, 6, 8, 5); };
        return stats::StampaRaver(p, valori, [this] { ++menu; });
    }
    std::string trasmesso(const char* nome = "0000ia240305") {
        return folder.read(std::string(stats::kCartellaTrasmissione) + "/" + nome);
    }
    std::vector<std::string> report() { return files::readLines(folder.path() / "FD1"); }
    // The page number in the heading whose third line is r[riga].
    static std::string pagina(const std::vector<std::string>& r, size_t riga = 2) {
        // The pages of the form lie 60 lines apart, so riga 2 reads the first page and 62 the
        // second. Both at and substr throw on a report that is too short, so a missing page fails
        // the test instead of reading past the end.
        return text::Trim(r.at(riga).substr(67, 9));
    }
    // The card of one arrival on the day: room, nation of citizenship, province.
    static Scheda arrivo(const std::string& camera, const std::string& nazione, const std::string& provincia = " ") {
        // The third value is the arrival day. The nation of citizenship is set by name because the
        // sixth positional value of a card is the state of residence, a different field that the
        // regional return reads.
        Scheda s{camera, "OSPITE " + camera, R};
        s.nazione = nazione;
        s.provincia = provincia;
        return s;
    }
    stats::ValoriRaver valori;
    int menu = 0;
};

TEST_F(Varianti, TheTransmissionFileOfThreeNationsAndFiveProvinces) {
    codice(0, "F", "FRANCIA");
    codice(0, "D", "GERMANIA");
    codice(2, "CO", "COMO");  // the province line carries the code, never this name
    // A blank nation counts as Italian just as "I" does: 103 and 110 both fall under CO and give
    // it 2. Guest 109 is Italian with no province and is counted under XXXXX.
    schede({arrivo("101", "F"), arrivo("102", "D"), arrivo("103", " ", "CO"), arrivo("104", "I", "MI"),
            arrivo("105", "USA"), arrivo("106", "F"), arrivo("107", "I", "LC"), arrivo("108", "I", "VA"),
            arrivo("109", "I", " "), arrivo("110", "I", "CO")});
    // In the house since the day before and leaving on the day: one more in the previous count and
    // one departure for D, but no arrival. Hence the 1, 10, 1 of the first line and the 1,1 of
    // GERMANIA.
    Scheda partito{"111", "PARTENTE", Ieri, R, "S"};
    partito.nazione = "D";
    schede({partito});
    stampa(stats::varianteStatReturnAlt());
    // Row k of the nations is followed by row k of the provinces: F with CO, D with MI, USA with
    // LC, and then VA and XXXXX alone because the nations have run out. USA has no row in the code
    // table, so its line carries the uncoded name.
    EXPECT_EQ(trasmesso(), "\" \",\" \", 1 , 10 , 1 ,\"0000\",05/03/2024,\r\n"
                           "\"E\",\"FRANCIA                    \",0,2,0,\r\n"
                           "\"I\",\"CO\",0,2,0,\r\n"
                           "\"E\",\"GERMANIA                   \",0,1,1,\r\n"
                           "\"I\",\"MI\",0,1,0,\r\n"
                           "\"E\",\"Non Codificata             \",0,1,0,\r\n"
                           "\"I\",\"LC\",0,1,0,\r\n"
                           "\"I\",\"VA\",0,1,0,\r\n"
                           "\"I\",\"XXXXX\",0,1,0,\r\n");
    // Raver.txt and the form as RAVER writes them, the rows in the order first met.
    const std::vector<std::string> txt = files::readLines(folder.path() / "Raver.txt");
    // One line comes before the table rows, and the longer table, the five provinces, sets how
    // many rows follow.
    ASSERT_EQ(txt.size(), 6u);
    EXPECT_EQ(txt[1], "F\t 2 \t 0 \t\tCO\t 2 \t 0 \t");
    EXPECT_EQ(txt[3], "USA\t 1 \t 0 \t\tLC\t 1 \t 0 \t");
    EXPECT_EQ(report()[28].substr(1, 27), "FRANCIA                    ");
    // The form prints the province's name where the transmission file has its code, so both texts
    // are checked for the same row.
    EXPECT_EQ(report()[28].substr(42, 27), "COMO                       ");
}

TEST_F(Varianti, TheTransmissionFileIsNamedByTheDayAndReplaced) {
    EXPECT_EQ(stats::nomeTrasmissione("05/03/2024"), "0000ia240305");
    EXPECT_EQ(stats::nomeTrasmissione("31/12/1999"), "0000ia991231");
    // The name depends on the day alone, so a second print of a day meets the file of the first.
    // The old text must be gone, not extended, and no second file may appear beside it.
    folder.write(std::string(stats::kCartellaTrasmissione) + "/0000ia240305", "vecchio\r\n");
    stampa(stats::varianteStatReturnAlt());
    // With no cards neither table has a used row, and the line of the day's figures stands alone,
    // with its zeros.
    EXPECT_EQ(trasmesso(), "\" \",\" \", 0 , 0 , 0 ,\"0000\",05/03/2024,\r\n");
    EXPECT_EQ(files::list(folder.path() / stats::kCartellaTrasmissione, "*").size(), 1u);
}

TEST_F(Varianti, TheOutboxFolderOfTheSettings) {
    // Points the settings at a folder of this test, so that the keys saved below stay out of the
    // settings other tests and programs use.
    testing_support::ScopedEnv settings("SUITE_SETTINGS_DIR", (folder.path() / "config").c_str());
    const std::filesystem::path altrove = folder.path() / "uscita" / "Invio";
    std::filesystem::create_directories(altrove);
    shell::saveSetting(shell::kApplication, stats::kSezioneTrasmissione, stats::kChiaveTrasmissione,
                       files::fromPath(altrove));
    schede({arrivo("101", "F")});
    stampa(stats::varianteStatReturnAlt());
    EXPECT_TRUE(files::exists(altrove / "0000ia240305"));
    // The default outbox still exists from SetUp; it must stay empty, since the saved setting
    // takes its place and is not an additional target.
    EXPECT_TRUE(files::list(folder.path() / stats::kCartellaTrasmissione, "*").empty());

    // A folder that does not exist: a message naming it, and nothing logged, counted or written.
    shell::saveSetting(shell::kApplication, stats::kSezioneTrasmissione, stats::kChiaveTrasmissione, "manca\\invio");
    // The first print left its form here. Without removing it, the check below could not tell
    // whether the refused print had written one.
    files::kill(folder.path() / "FD1");
    // A definitive print is the kind that logs to the history, so only with this set does an empty
    // history show that the refusal came first.
    valori.definitivo = true;
    try {
        stampa(stats::varianteStatReturnAlt());
        FAIL() << "printed without its outbox";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("manca\\invio"), std::string::npos) << e.what();
    }
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_FALSE(files::exists(folder.path() / "FD1"));
    // The one call comes from the first print; the refused one never reaches the closure.
    EXPECT_EQ(menu, 1);
}

TEST_F(Varianti, RegionalCountsItaliansByRegion) {
    codice(2, "CO", "COMO", 1, "LO");
    codice(2, "MI", "MILANO", 1, "LO");
    codice(2, "TO", "TORINO", 1, "PI");
    codice(1, "LO", "LOMBARDIA");
    codice(1, "PI", "PIEMONTE", 2);  // another hotel's name: uncoded on this form
    // Here the sixth value, the state of residence, and the seventh, the province, decide the row.
    // A blank state, as for milano, counts as Italian.
    Scheda como{"101", "A", R, " ", "N", "I", "CO"}, milano{"102", "B", R, " ", "N", " ", "MI"},
        torino{"103", "C", R, " ", "N", "I", "TO"}, ignota{"104", "D", R, " ", "N", "I", "ZZ"},
        estero{"105", "E", R, " ", "N", "F", " "};
    estero.nazione = "D";  // the regional return reads the state of residence
    schede({torino, como, milano, ignota, estero});
    const stats::EsitoRaver e = stampa(stats::varianteStatRegional());
    // Each province is counted under the region its code row names: TO gives PI, CO and MI both
    // give LO and so 2 arrivals, and ZZ has no row and goes to XXXXX. The regions stand in the
    // order the cards first meet them, PI, LO, XXXXX.
    ASSERT_EQ(e.conteggio.TabProvince.righe.size(), 3u);
    EXPECT_EQ(e.conteggio.TabProvince.righe[1].codice, "LO");
    EXPECT_EQ(e.conteggio.TabProvince.righe[1].arrivi, 2);
    ASSERT_EQ(e.conteggio.TabNazioni.righe.size(), 1u);
    // F is the guest's state of residence; a count by citizenship would give D.
    EXPECT_EQ(e.conteggio.TabNazioni.righe[0].codice, "F");
    const std::vector<std::string> r = report();
    EXPECT_EQ(r[26].substr(42, 27), " Regione di Residenza      ");
    EXPECT_EQ(r[28].substr(42, 27), "Non Codificata             ");  // PI, named for hotel 2 only
    EXPECT_EQ(r[29].substr(42, 32), "LOMBARDIA                  \xB3   2");
    EXPECT_EQ(r[30].substr(42, 27), "Non Codificata             ");  // XXXXX
    const std::vector<std::string> txt = files::readLines(folder.path() / "Raver.txt");
    // One nation against three regions: from the second row on the nation side has an empty code
    // and zeros, which keeps the region fields in their places.
    EXPECT_EQ(txt[2], "\t 0 \t 0 \t\tLO\t 2 \t 0 \t");
    EXPECT_EQ(txt[3], "\t 0 \t 0 \t\tXXXXX\t 1 \t 0 \t");
    EXPECT_FALSE(files::exists(folder.path() / "lista"));
}

// Both returns read the departed guests' cards only for departures after the day, the twins
// never: a guest who left on the day and is already in the history archive is not counted,
// though RAVER counts him.
TEST_F(Varianti, AGuestWhoLeftOnTheDayAndIsInTheHistoryIsNotCounted) {
    // Both arrived the day before and differ only in the departure: one on the day itself, the
    // other the day after.
    Scheda partito{"101", "STORICO R", Ieri, R, "S", "F"}, dopo{"102", "STORICO DOPO", Ieri, Dopo, "S", "F"};
    partito.nazione = dopo.nazione = "F";
    storico({partito, dopo});
    struct Caso {
        stats::VarianteRaver variante;
        int precedenti, partiti;
    };
    // RAVER takes both guests, 2 previous and 1 departed. The two returns take only the one who
    // leaves on the 6th, 1 and 0, and the twins take neither.
    for (const Caso& c : {Caso{stats::varianteRaver(), 2, 1}, Caso{stats::varianteStatReturnAlt(), 1, 0},
                          Caso{stats::varianteStatRegional(), 1, 0}, Caso{stats::varianteStatReturn1(), 0, 0},
                          Caso{stats::varianteStatReturn2(), 0, 0}}) {
        SCOPED_TRACE(c.variante.programma);
        const stats::EsitoRaver e = stampa(c.variante);
        EXPECT_EQ(e.conteggio.giorno.Precedenti, c.precedenti);
        EXPECT_EQ(e.conteggio.giorno.Partiti, c.partiti);
    }
}

TEST_F(Varianti, TheNationOfCitizenshipInTheOrderFirstMet) {
    codice(0, "A", "AUSTRIA");
    codice(0, "Z", "ZAMBIA");
    // Z comes before A in the cards, so a table sorted by code or by name would swap the two rows.
    // A nation of two blanks is Italian as well, and puts the third guest under CO.
    Scheda z = arrivo("101", "Z"), a = arrivo("102", "A"), i = arrivo("103", "  ", "CO");
    z.stato = a.stato = "CH";  // the state of residence is not what these builds count
    schede({z, a, i});
    for (const stats::VarianteRaver& v : {stats::varianteStatReturnAlt(), stats::varianteStatReturn1()}) {
        const stats::EsitoRaver e = stampa(v);
        ASSERT_EQ(e.conteggio.TabNazioni.righe.size(), 2u);
        EXPECT_EQ(e.conteggio.TabNazioni.righe[0].codice, "Z");
        EXPECT_EQ(e.conteggio.TabNazioni.righe[1].codice, "A");
        EXPECT_EQ(e.conteggio.TabProvince.righe[0].codice, "CO");
    }
}

TEST_F(Varianti, TheFirstPrintWithoutCountersRowStartsAtOneAndAddsTheRow) {
    schede({arrivo("101", "F")});
    for (const stats::VarianteRaver& v : {stats::varianteStatReturnAlt(), stats::varianteStatRegional(),
                                          stats::varianteStatReturn1()}) {
        SCOPED_TRACE(v.programma);
        // Each build starts from a new counters archive; otherwise the row added by the build
        // before it would hide whether this one adds its own.
        files::removeIfPresent(folder.path() / "Contatori.mdb");
        archives.create("Contatori.mdb");
        // -1 stands for a table without the row, as distinct from a row that holds 0.
        ASSERT_EQ(statFormC(), -1);
        // The trial print shows page 1 and adds the row at 0. The definitive print starts again
        // from 0, shows 1 and stores it, and only then does the next print show 2.
        stampa(v);
        EXPECT_EQ(pagina(report()), "1");
        EXPECT_EQ(statFormC(), 0);
        valori.definitivo = true;
        stampa(v);
        // valori is shared by the whole loop, so the flag is put back before the trial prints that
        // follow, the next build's first one included.
        valori.definitivo = false;
        EXPECT_EQ(pagina(report()), "1");
        EXPECT_EQ(statFormC(), 1);
        stampa(v);
        EXPECT_EQ(pagina(report()), "2");
    }
}

TEST_F(Varianti, WithItsSettingsFileATwinNeverAddsTheCountersRow) {
    schede({arrivo("101", "F")});
    // The three lines are the first room, the last room and the last page used. Rooms compare as
    // text, so "101" lies between "1" and "9"; page 0 makes this print page 1.
    folder.write("StatReturn2.txt", "1\r\n9\r\n0\r\n");
    valori.definitivo = true;
    stampa(stats::varianteStatReturn2());
    EXPECT_EQ(pagina(report()), "1");
    // The page number came from the file, so the counters table is left without its row even by a
    // definitive print.
    EXPECT_EQ(statFormC(), -1);
    EXPECT_EQ(folder.read("StatReturn2.txt"), "1\r\n9\r\n 1 \r\n");
}

// 31 nations arriving in rooms 101 to 131 (two pages), and rooms outside 101-199.
class Gemelle : public Varianti {
protected:
    void SetUp() override {
        Varianti::SetUp();
        std::vector<Scheda> s;
        // One nation for each guest, so that the nation table outgrows a single page.
        for (int i = 0; i < 31; ++i) s.push_back(arrivo(std::to_string(101 + i), "N" + std::to_string(i)));
        // Rooms that test the edges of the range; with the 31 above and room 199 they make 36
        // arrivals.
        for (const char* camera : {"100", "200", "201", "1500"}) s.push_back(arrivo(camera, "F"));
        s.push_back(arrivo("199", "D"));
        schede(s);
        // The counters row starts at page 7, far from the 57 and 3 of the settings files, so a
        // printed number tells which source it came from.
        contatori(1, 7);
    }
};

TEST_F(Gemelle, TheSettingsFileGivesRoomsAndPagesAndADefinitivePrintRewritesIt) {
    folder.write("StatReturn1.txt", "101\r\n199\r\n57\r\n");
    valori.definitivo = true;
    // Rooms 101 to 131 give 31 arrivals, and 199 and "1500" bring them to 33; 100, 200 and 201
    // stay out.
    const stats::EsitoRaver e = stampa(stats::varianteStatReturn1());
    // "1500" lies between 101 and 199 as text, as RAVER's range takes it; "100" does not.
    EXPECT_EQ(e.conteggio.giorno.Arrivati, 33);
    EXPECT_EQ(e.modello.pagine, 2);
    const std::vector<std::string> r = report();
    // 57 is the last page already used, so the two pages are 58 and 59, and 59 is what the
    // definitive print stores.
    EXPECT_EQ(pagina(r), "58");
    EXPECT_EQ(pagina(r, 62), "59");
    EXPECT_EQ(folder.read("StatReturn1.txt"), "101\r\n199\r\n 59 \r\n");
    // The page counter of the counters table is never read nor written.
    EXPECT_EQ(statFormC(), 7);
    EXPECT_FALSE(files::exists(folder.path() / "Raver.txt"));
    EXPECT_FALSE(files::exists(folder.path() / "lista"));
    EXPECT_EQ(righeStorico(), 1);

    // A print that is not definitive leaves the file as it is, and the next starts at 60.
    valori.definitivo = false;
    stampa(stats::varianteStatReturn1());
    EXPECT_EQ(pagina(report()), "60");
    EXPECT_EQ(folder.read("StatReturn1.txt"), "101\r\n199\r\n 59 \r\n");
}

TEST_F(Gemelle, WithoutTheFileEveryRoomCountsAndStatFormCNumbers) {
    folder.write("StatReturn1.txt", "101\r\n199\r\n57\r\n");  // the other build's file
    valori.definitivo = true;
    // Even with this off, the page goes on from the stored 7 to 8, and the definitive print stores
    // the 8.
    valori.incremento = false;
    const stats::EsitoRaver e = stampa(stats::varianteStatReturn2());
    // All 36 cards count, room 100 included: without its own settings file the build has no room
    // range.
    EXPECT_EQ(e.conteggio.giorno.Arrivati, 36);
    EXPECT_EQ(pagina(report()), "8");
    EXPECT_EQ(statFormC(), 8);
    EXPECT_FALSE(files::exists(folder.path() / "StatReturn2.txt"));
}

TEST_F(Gemelle, TheTwoBuildsSplitTheHotelByRoom) {
    // Blanks around the values are accepted on reading, and the rooms are written back without
    // them.
    folder.write("StatReturn1.txt", " 101 \r\n 199\r\n 57 \r\n");
    folder.write("StatReturn2.txt", "200\r\n299\r\n3\r\n");
    valori.definitivo = true;
    const stats::EsitoRaver uno = stampa(stats::varianteStatReturn1());
    const stats::EsitoRaver due = stampa(stats::varianteStatReturn2());
    EXPECT_EQ(uno.conteggio.giorno.Arrivati, 33);
    // Only rooms 200 and 201. Room 100 belongs to neither build, and "1500" went to the first one,
    // so the two counts make 35 of the 36 arrivals.
    EXPECT_EQ(due.conteggio.giorno.Arrivati, 2);
    EXPECT_EQ(folder.read("StatReturn1.txt"), "101\r\n199\r\n 59 \r\n");
    // Two guests fill one page, so the number moves from 3 to 4.
    EXPECT_EQ(folder.read("StatReturn2.txt"), "200\r\n299\r\n 4 \r\n");
    EXPECT_EQ(statFormC(), 7);
}

TEST_F(Gemelle, ThePageInTheFileNeverMovesBack) {
    folder.write("StatReturn1.txt", "101\r\n199\r\n57\r\n");
    valori.definitivo = true;
    stampa(stats::varianteStatReturn1());  // pages 58 and 59, while another stored 70 meanwhile
    folder.write("StatReturn1.txt", "101\r\n199\r\n70\r\n");
    // Plays a save that comes late: the settings were read at page 57 and 59 was printed last, but
    // the file already holds 70. The greater number is kept, and the blanks around it show that
    // the file was written again.
    stats::salvaImpostazioni(folder.path(), "StatReturn1.txt", {"101", "199", 57}, 59);
    EXPECT_EQ(folder.read("StatReturn1.txt"), "101\r\n199\r\n 70 \r\n");
}

TEST_F(Gemelle, ABadSettingsFileIsRefusedAndNothingIsCountedOrPrinted) {
    valori.definitivo = true;
    // In turn: an empty file, no page line, a page that is not a number, one with a letter after
    // the digit, a negative one and a blank one.
    for (const char* contenuto : {"", "101\r\n199\r\n", "101\r\n199\r\nabc\r\n", "101\r\n199\r\n5x\r\n",
                                  "101\r\n199\r\n-3\r\n", "101\r\n199\r\n \r\n"}) {
        SCOPED_TRACE(contenuto);
        folder.write("StatReturn2.txt", contenuto);
        try {
            stampa(stats::varianteStatReturn2());
            FAIL() << "printed with a bad settings file";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("StatReturn2.txt"), std::string::npos) << e.what();
        }
        // The refused file keeps its exact content, even though the print was a definitive one,
        // which otherwise rewrites it.
        EXPECT_EQ(folder.read("StatReturn2.txt"), contenuto);
    }
    EXPECT_EQ(righeStorico(), 0);
    EXPECT_FALSE(files::exists(folder.path() / "FD1"));
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(statFormC(), 7);
}

} // namespace
