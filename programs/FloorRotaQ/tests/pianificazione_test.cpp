// The quality-form plan on a small section: 03/03/2025, linen change every 2 days.
#include "programs/FloorRotaQ/pianificazione.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/shell/settings.h"
#include "platform/text/box_codes.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace floorrotaq {
namespace {

namespace F = archives::file;
using V = std::vector<std::string>;

// A line with its box codes drawn as "|", "-" and "+", so the tables below read as the plan looks.
std::string ascii(std::string s) {
    for (char& c : text::toFileForm(s)) {
        // A plain char may be signed, and a code such as 179 would then be negative and match none
        // of the numbers below.
        const auto u = static_cast<unsigned char>(c);
        // 179 is the upright and 196 the horizontal stroke; the nine codes of the last test are
        // corners and crossings, drawn alike as "+".
        if (u == 179) {
            c = '|';
        } else if (u == 196) {
            c = '-';
        } else if (u == 218 || u == 194 || u == 191 || u == 195 || u == 197 || u == 180 || u == 192 || u == 193 ||
                   u == 217) {
            c = '+';
        }
    }
    return s;
}

V asciiLines(const V& lines) {
    V out;
    for (const std::string& l : lines) out.push_back(ascii(l));
    return out;
}

const std::string M = "      ";  // the margin
// A note cell with nothing in it. The parentheses matter: with braces the 35 would be taken as a
// character and the string would have length two.
const std::string kPunti35(35, '.');

// A section where each room shows a different case of the plan, so that the whole page and the
// single rooms can be checked on the same archives.
class Piano : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        const auto& a = archives;
        a.add(F::AnagraficaHotels, "AnagraficaHotels",
              {"Numero", "NumeroHotel", "RagioneSociale", "Indirizzo", "CAP", "Localita", "CodiceAssistenza"},
              {{1, 1, "HOTEL BELLAVISTA", "VIA DEL LAGO 1", "22100", "COMO", "K"}});
        // The two types differ in Tipologia: rooms of type DBL are listed in the plan, the one of
        // type SRV is not.
        a.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}, {"SRV", "F"}});
        // Room 1012 falls between 101 and 102 because numbers are ordered as text. 105 is unfit
        // for use and 106 still has to be tidied, as their Agibile says; 201 belongs to another
        // section.
        a.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera", "Agibile", "NumeroTableau"},
              {{"101", "DBL", "A", 1}, {"1012", "DBL", "A", 1}, {"102", "DBL", "A", 1}, {"103", "DBL", "A", 1},
               {"104", "SRV", "A", 1}, {"105", "DBL", "I", 1}, {"106", "DBL", " ", 1}, {"107", "DBL", "A", 1},
               {"108", "DBL", "A", 1}, {"109", "DBL", "A", 1}, {"201", "DBL", "A", 2}});
        // The guests give one stay, one arrival, two departures already made and one still due on
        // 03/03. Those who have left carry "S" and the real date of departure.
        a.add(F::SchedaCliente, "Scheda_Cliente",
              {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "DataPartenzaReale", "Partito",
               "NomeCliente"},
              {// Staying since 01/03.
               {1, "101", "20250301", "20250310", " ", "N", "ROSSI"},
               // Arrived today, in a room of four digits.
               {2, "1012", "20250303", "20250306", " ", "N", "LUNGHI"},
               // One left today, the other still due out today.
               {3, "102", "20250301", "20250303", "20250303", "S", "VERDI A"},
               {4, "102", "20250301", "20250303", " ", "N", "VERDI B"},
               // Left today, two days before the date booked.
               {5, "103", "20250228", "20250305", "20250303", "S", "NERI"},
               // A service room never shows, whoever is in it.
               {6, "104", "20250301", "20250310", " ", "N", "FUORI"}});
        a.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione"},
              {{10, "C"}, {11, "A"}});
        // Only the line of reservation 10 may count. If the other two slipped in, the arrivals
        // would be 4 rooms and 7 persons, not 2 and 3.
        a.add(F::CamerePrenotazione, "Camere_Prenotazione",
              {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoPrenotazione", "NumeroPersone",
               "Note"},
              {{10, "107", "20250303", "20250308", "C", 2, "  CULLA IN CAMERA E FIORI PER LA SIGNORA ARRIVO"},
               // Its header is cancelled, and the next line has no header at all.
               {11, "108", "20250303", "20250305", "C", 1, "ANNULLATA"},
               {12, "109", "20250303", "20250305", "C", 3, "SENZA TESTATA"}});
    }

    // The defaults are the day on which the fixture's rooms show their different cases; a test
    // changes only what it is about. `inutilizzate` is left alone, since the plan sets it itself.
    floorrota::ParametriGiro giro(const char* giorno = "03/03/2025", int N = 2, const char* lettere = "K") const {
        floorrota::ParametriGiro g;
        g.hotel = 1;
        g.tableau = 1;
        g.dallaCamera = "101";
        // The upper bound need not be an existing room: 199 takes in the whole of section 1 and
        // stops before 201.
        g.allaCamera = "199";
        g.dataRif = giorno;
        g.cambioOgni = N;
        g.CodiceAssistenza = lettere;
        return g;
    }

    // The three right-hand texts already have their 22 characters. The footer is one short of 74,
    // so the expected last line ends with a blank added by the plan.
    ModuloQualita modulo() const {
        return {"MOD 7.5-02            ", "ARCH. QUALITA' 7      ", "REV. 3 DEL 01/01/2025 ", "C:\\QUALITA\\PIANI.DOC",
                "MOD 7.5-02                                              REV. 3 01/01/2025"};
    }

    V piano(const floorrota::ParametriGiro& g) const { return Pianificazione(g, modulo(), folder.path()); }

    // The table lines of the plan, without the margin.
    static V tabella(const V& lines) {
        V out;
        // The first nine lines are the header, a blank, the title and the top of the frame. The
        // copy stops at the first total, so the bottom frame is still its last element.
        for (size_t i = 9; i < lines.size() && !lines[i].starts_with(M + "Totale"); ++i) out.push_back(ascii(lines[i].substr(6)));
        return out;
    }
};

// The full page is compared line by line: a change of wording, spacing or order anywhere in the
// plan must be repeated here.
TEST_F(Piano, TheWholePlanOfTheDay) {
    const V lines = piano(giro());
    // Nine rooms of two lines each, between nine lines above and seventeen below, make 44. Room
    // 1012 appears as 101 because its cell holds three characters, and 104 is absent as a service
    // room.
    const V attese{
        M + "HOTEL BELLAVISTA                                    MOD 7.5-02            ",
        M + "VIA DEL LAGO 1                                      ARCH. QUALITA' 7      ",
        M + "22100 COMO                                           Pag 1 di 1           ",
        M + "                                                    REV. 3 DEL 01/01/2025 ",
        "",
        M + "                      Pianificazione del 03/03/2025",
        M + "+---+--+-----+-----+-----------------+-----------------------------------+",
        M + "|Cam|NP|Arr. |Part.| Stato           | Note e messaggi                   |",
        M + "+---+--+-----+-----+-----------------+-----------------------------------+",
        M + "|101| 1|01/03|10/03|IN FERMATA       |CAMBIO BIANCHERIA..................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|101| 1|03/03|06/03|ARRIVATA OGGI    |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|102| 1|01/03|03/03|IN PARTENZA OGGI |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|103|  |     |     |                 |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|105|##|#####|#####|Inagibile        |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|106|##|#####|#####|Da Riassettare   |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|107| 2|03/03|08/03|ARRIVO DA PRENOT.|CULLA IN CAMERA E FIORI PER LA SI..|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|108|  |     |     |                 |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "|109|  |     |     |                 |...................................|",
        M + "|   |  |     |     |                 |...................................|",
        M + "+---+--+-----+-----+-----------------+-----------------------------------+",
        M + "Totale Arrivi   : 2 camera/e e 3 persona/e",
        M + "Totale Partenze : 2 camera/e e 3 persona/e",
        M + "Totale Fermate  : 1 camera/e e 1 persona/e",
        "",
        M + "                           NOTE PER RICEVIMENTO",
        "",
        M + std::string(74, '.'),
        "",
        M + std::string(74, '.'),
        "",
        M + std::string(74, '.'),
        "",
        M + std::string(74, '.'),
        "",
        M + "C:\\QUALITA\\PIANI.DOC",
        M + "MOD 7.5-02                                              REV. 3 01/01/2025 ",
    };
    // Arrivals: one guest in 1012 and two persons booked for 107. Departures: the two guests of
    // 102 and the one of 103, so 2 rooms and 3 persons. Only 101 is staying.
    EXPECT_EQ(asciiLines(lines), attese);

    // The frames in their own codes; every table line is the margin and 74 characters.
    EXPECT_EQ(lines[6].substr(6, 5), "\x13\x11\x11\x11\x18");
    EXPECT_EQ(lines[6].back(), '\x15');
    EXPECT_EQ(lines[8].substr(6, 5), "\x1C\x11\x11\x11\x1E");
    EXPECT_EQ(lines[8].back(), '\x1D');
    EXPECT_EQ(lines[27].substr(6, 5), "\x16\x11\x11\x11\x19");
    EXPECT_EQ(lines[27].back(), '\x17');
    for (size_t i = 6; i <= 27; ++i) {
        ASSERT_EQ(lines[i].size(), 80u) << i;
        // The bars' positions counted from 1 after the margin, each being the last bar plus the
        // cell plus one: 1+3+1 is 5, then 5+2+1 is 8. Adding 5 to one gives the index in the line,
        // margin included.
        for (size_t bar : {1, 5, 8, 14, 20, 38, 74})
            EXPECT_NE(ascii(lines[i].substr(5 + bar, 1)), " ") << "line " << i << " position " << bar;
    }
}

// Room 101 was taken on 01/03, so the days passed decide: on 03/03 two days suit an interval of 2,
// and on 04/03 three days suit 3 but not 2.
TEST_F(Piano, TheLinenChangeFallsEveryNDaysFromTheArrival) {
    struct Caso {
        const char* giorno;
        int N;
        bool cambio;
    } casi[] = {{"02/03/2025", 2, false}, {"03/03/2025", 2, true}, {"04/03/2025", 2, false},
                {"05/03/2025", 2, true},  {"04/03/2025", 3, true}, {"03/03/2025", 0, false},
                {"03/03/2025", -2, false}, {"02/03/2025", 1, true}};
    // An interval of zero or below means no change at all; these cases also keep the day count
    // from being divided by zero.
    for (const Caso& c : casi) {
        // Room 101 is the first of the range, so its row is the first of the table on each of
        // these days.
        const V t = tabella(piano(giro(c.giorno, c.N)));
        ASSERT_FALSE(t.empty()) << c.giorno;
        // The first 38 characters, up to the bar before the note, are the same in all the cases;
        // only the note may change with the interval.
        EXPECT_EQ(t[0].substr(0, 38), "|101| 1|01/03|10/03|IN FERMATA       |") << c.giorno << " N " << c.N;
        EXPECT_EQ(t[0].substr(38), c.cambio ? "CAMBIO BIANCHERIA..................|" : kPunti35 + "|")
            << c.giorno << " N " << c.N;
    }
}

// With one room in the range the totals belong to that room alone, so a wrong count cannot be
// hidden by another room.
TEST_F(Piano, OneRoomAtATimeWithItsTotals) {
    const std::string vuota = "|   |  |     |     |                 |...................................|";
    struct Caso {
        const char* camera;
        const char* lettere;
        V righe;  // the room's lines, its write-in line last
        const char* arrivi;
        const char* partenze;
    } casi[] = {
        {"107", "K", {"|107| 2|03/03|08/03|ARRIVO DA PRENOT.|CULLA IN CAMERA E FIORI PER LA SI..|", vuota},
         "1 camera/e e 2 persona/e", "0 camera/e e 0 persona/e"},
        // "%": no reservation looked at.
        {"107", "K%", {"|107|  |     |     |                 |...................................|", vuota},
         "0 camera/e e 0 persona/e", "0 camera/e e 0 persona/e"},
        // One guest gone, one due out: one line of 1, the room counted once, both guests.
        {"102", "K", {"|102| 1|01/03|03/03|IN PARTENZA OGGI |...................................|", vuota},
         "0 camera/e e 0 persona/e", "1 camera/e e 2 persona/e"},
        // A ready room whose only guest left today: its empty line, counted as a departure.
        {"103", "K", {"|103|  |     |     |                 |...................................|", vuota},
         "0 camera/e e 0 persona/e", "1 camera/e e 1 persona/e"},
        // A cancelled header, and no header: no arrival from those reservations.
        {"108", "K", {"|108|  |     |     |                 |...................................|", vuota},
         "0 camera/e e 0 persona/e", "0 camera/e e 0 persona/e"},
        {"109", "K", {"|109|  |     |     |                 |...................................|", vuota},
         "0 camera/e e 0 persona/e", "0 camera/e e 0 persona/e"},
        {"104", "K", {}, "0 camera/e e 0 persona/e", "0 camera/e e 0 persona/e"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.camera) + " " + c.lettere);
        floorrota::ParametriGiro g = giro("03/03/2025", 2, c.lettere);
        g.dallaCamera = g.allaCamera = c.camera;  // equal bounds: that one room
        const V lines = piano(g);
        V righe = tabella(lines);
        // Even a room that is left out, such as 104, leaves the bottom frame in the table. The
        // check stops the test before pop_back meets an empty list.
        ASSERT_FALSE(righe.empty());
        righe.pop_back();  // the bottom frame
        EXPECT_EQ(righe, c.righe);
        // Nine lines above the table, the room's lines and the bottom frame: for 107 the totals
        // start at 9+2+1, which is 12, and for 104 at 10.
        const size_t totali = 9 + c.righe.size() + 1;
        // at() throws if the plan is shorter than expected, where plain indexing would read past
        // its end.
        EXPECT_EQ(lines.at(totali), M + "Totale Arrivi   : " + c.arrivi);
        EXPECT_EQ(lines.at(totali + 1), M + "Totale Partenze : " + c.partenze);
    }
}

// First the hotel's row is missing, then it comes back with texts too long for their part of the
// line.
TEST_F(Piano, WithoutItsRegistryRowTheHeaderIsTheMarginAlone) {
    archives.open(F::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    const V lines = piano(giro());
    // Four lines of margin alone keep the title on the sixth line, where it stands when the hotel
    // is known.
    EXPECT_EQ(V(lines.begin(), lines.begin() + 6),
              (V{M, M, M, M, "", M + "                      Pianificazione del 03/03/2025"}));
    // A postcode and town longer than their 52 characters are cut there.
    archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "RagioneSociale", "CAP", "Localita"},
                 {{1, std::string(50, 'N'), "22100", std::string(50, 'L')}});
    const V lunghe = piano(giro());
    // A name of 50 characters gets two blanks to reach 52, and the form's code follows directly.
    EXPECT_EQ(lunghe[0], M + std::string(50, 'N') + "  " + modulo().CodiceModulo);
    // Postcode and blank take 6 of the 52 characters, so 46 of the town's 50 are left and the page
    // number keeps its place.
    EXPECT_EQ(lunghe[2], M + "22100 " + std::string(46, 'L') + " Pag 1 di 1           ");
}

// Read first with nothing set, then with texts shorter and longer than their widths.
TEST_F(Piano, TheFormTextsComeFromTheSiteSettingsCutOrPadded) {
    // Texts that are not set come back as blanks of full width, except the document's path, which
    // is not padded and stays empty.
    ModuloQualita vuoto = moduloDalleImpostazioni();
    EXPECT_EQ(vuoto.CodiceModulo, std::string(22, ' '));
    EXPECT_EQ(vuoto.RiferimentoArchivio, std::string(22, ' '));
    EXPECT_EQ(vuoto.RevisioneModulo, std::string(22, ' '));
    EXPECT_EQ(vuoto.PercorsoDocumento, "");
    EXPECT_EQ(vuoto.PiedeModulo, std::string(74, ' '));

    // Writes under the same application and section that moduloDalleImpostazioni reads, so the key
    // names must match the ones used there.
    const auto scrivi = [](const char* chiave, const std::string& valore) {
        shell::saveSetting(shell::kApplication, kSezioneImpostazioni, chiave, valore);
    };
    scrivi("CodiceModulo", "MOD 7.5-02");
    // One text for each case: 30 characters cut to 22, then 21 padded with one blank, then 80 cut
    // to 74.
    scrivi("RiferimentoArchivio", std::string(30, 'R'));
    scrivi("RevisioneModulo", "Rev. 3 del 01/01/2025");
    scrivi("PercorsoDocumento", std::string(80, 'P'));
    scrivi("PiedeModulo", "MOD 7.5-02");
    const ModuloQualita m = moduloDalleImpostazioni();
    // Deleted as soon as the texts have been read and before they are checked, so the settings do
    // not remain for the tests that follow.
    shell::deleteSetting(shell::kApplication, kSezioneImpostazioni);
    EXPECT_EQ(m.CodiceModulo, "MOD 7.5-02            ");
    EXPECT_EQ(m.RiferimentoArchivio, std::string(22, 'R'));
    EXPECT_EQ(m.RevisioneModulo, "Rev. 3 del 01/01/2025 ");
    EXPECT_EQ(m.PercorsoDocumento, std::string(74, 'P'));
    EXPECT_EQ(m.PiedeModulo, "MOD 7.5-02" + std::string(64, ' '));
}

// A good plan is written first, so that the failed one has something it could damage.
TEST_F(Piano, TheReportFileIsWrittenWholeOrNotAtAll) {
    ::setenv("PCLocal", "4", 1);
    // The number in PCLocal ends the name of the report file.
    const std::filesystem::path fd = folder.path() / "fd4";
    StampaPianificazione(giro(), folder.path());
    const V scritte = files::readLines(fd);
    // The same 44 lines as the whole plan above, so nothing is added or lost between the list and
    // the file.
    EXPECT_EQ(scritte.size(), 44u);
    EXPECT_EQ(scritte[5], M + "                      Pianificazione del 03/03/2025");

    // Without the guests' archive the next plan cannot be built.
    std::filesystem::remove(folder.path() / F::SchedaCliente);
    try {
        // Another day is asked for on purpose: had the file been rewritten, even in part, its
        // title would no longer match the lines read before.
        StampaPianificazione(giro("04/03/2025"), folder.path());
        ADD_FAILURE() << "no error";
    } catch (const framework::RunError& e) {
        // The message must name the archive, as that is what tells the user which one could not be
        // read.
        EXPECT_NE(std::string(e.what()).find(F::SchedaCliente), std::string::npos) << e.what();
    }
    // The file still holds the plan of 03/03, line for line.
    EXPECT_EQ(files::readLines(fd), scritte);
    ::unsetenv("PCLocal");
}

} // namespace
} // namespace floorrotaq
