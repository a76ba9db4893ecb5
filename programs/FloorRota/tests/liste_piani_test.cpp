// The standard and faults-and-checks floor lists on a six-room section, 10/03/2025 (a Monday),
// N = 3: the golden report files of both layouts, the cells cut to their widths, the title's
// shortened forms, the check headings and the desk's seams.
#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/desk_layout.h"
#include "programs/FloorRota/liste_piani.h"

#include "archives/definitions.h"
#include "framework/print/forms.h"
#include "framework/print/menu_stampa.h"
#include "framework/print/tests/fixture.h"
#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/layout.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace F = archives::file;
using V = std::vector<std::string>;
using testing_support::Rows;

// The golden files draw the frames with the box glyphs (UTF-8); the report file holds their
// code page 437 bytes.
const char* const kGlifi[][2] = {{"\xE2\x94\x82", "\xB3"}, {"\xE2\x94\x80", "\xC4"}, {"\xE2\x94\x8C", "\xDA"}, {"\xE2\x94\xAC", "\xC2"},
                                 {"\xE2\x94\x90", "\xBF"}, {"\xE2\x94\x9C", "\xC3"}, {"\xE2\x94\xBC", "\xC5"}, {"\xE2\x94\xA4", "\xB4"},
                                 {"\xE2\x94\x94", "\xC0"}, {"\xE2\x94\xB4", "\xC1"}, {"\xE2\x94\x98", "\xD9"}};

// The two indexes pick a column of kGlifi: 0 is the three-byte UTF-8 glyph, 1 the single code page
// byte. Reading a golden file goes from 0 to 1, writing one goes from 1 to 0.
std::string sostituisci(std::string s, int da, int a) {
    // The table's order matters when going from 1 to 0. The glyph put in for byte C1 ends in byte
    // B4, which is itself a code in the table. B4 has its pass before C1, so that new byte is left
    // alone; with the two entries swapped it would be replaced again and the glyph broken.
    for (const auto& g : kGlifi) {
        const std::string x = g[da], y = g[a];
        // The search resumes after the inserted text, so a replacement is not scanned again in the
        // same pass even though the string changes length.
        for (size_t p = s.find(x); p != std::string::npos; p = s.find(x, p + y.size())) s.replace(p, x.size(), y);
    }
    return s;
}

// Returns the golden text in the bytes the report holds, so a test can compare it with fd()
// directly.
std::string golden(const char* nome) {
    return sostituisci(files::readFile(testing_support::sourceDir() / "programs/FloorRota/tests/golden" / nome), 0, 1);
}

// The archive keeps 50 characters of a reservation line's note: one continuation row.
const std::string kNota50 = "CLIENTE ABITUALE: CUSCINI BASSI, ACQUA  NATURALE E";

// Each room is a different case on 10/03/2025: 101 has only a service, 102 an arriving
// reservation, 103 a stay with reservation, sub-account and card, 104 three cards, 105 a departure
// with a room change, 106 only a closed period. Changing one row here can change all four golden
// files.
class Liste : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so an edit that changes the
        // note's length is reported here and not as a puzzling golden difference.
        ASSERT_EQ(kNota50.size(), 50u);
        const auto& a = archives;
        a.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{1, "HOTEL BELVEDERE"}});
        // The blanks around the description are deliberate: the title is expected to read "Tableau
        // : PRIMO PIANO del", without them.
        a.add(F::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"}, {{1, 1, "  PRIMO PIANO "}});
        a.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}, {"SRV", "F"}});
        a.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera", "Agibile", "NumeroTableau"},
              {{"101", "DBL", "A", 1}, {"102", "DBL", "I", 1}, {"103", "DBL", "A", 1}, {"104", "DBL", "A", 1},
               {"105", "DBL", "A", 1}, {"106", "DBL", "A", 1}});
        // The room rows of a reservation carry no guest name; it is held here under the same
        // NumeroPrenotazione.
        a.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente"},
              {{10, "C", "BIANCHI MARIO"}, {11, "C", "VERDI ANNA"}});
        // 102 arrives on the list's own day, while 103 came on the 8th and leaves on the 12th, so
        // it is a stay.
        a.add(F::CamerePrenotazione, "Camere_Prenotazione",
              {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoPrenotazione", "NumeroPersone",
               "Note"},
              {{10, "102", "20250310", "20250312", "C", 2, "CULLA IN CAMERA"},
               {11, "103", "20250308", "20250312", "C", 2, kNota50}});
        a.add(F::SottocontoPrenotazione, "Sottoconto_Prenotazione",
              {"NumeroCamera", "DataArrivo", "DataPartenza", "NumeroPersone", "NomeCliente", "Note"},
              {{"103", "20250308", "20250312", 1, "VERDI LUCA", "SOTTOCONTO AGENZIA"}});
        // Card 1 shares number 11 with the reservation of 103, while the others have 0. Card 5
        // leaves on the day of the list. The name on card 4 has 20 characters against the 15 of
        // the name cell.
        a.add(F::SchedaCliente, "Scheda_Cliente",
              {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "NomeCliente", "Partito", "Commento",
               "NumeroPrenotazione"},
              {{1, "103", "20250308", "20250312", "VERDI ANNA", "N", " ", 11},
               {2, "104", "20250307", "20250314", "NERI PAOLO", "N", " ", 0},
               {3, "104", "20250307", "20250314", "NERI GIULIA", "N", " ", 0},
               {4, "104", "20250307", "20250314", "NERI FRANCESCA MARIA", "N", "CLIENTE HTL", 0},
               {5, "105", "20250306", "20250310", "GIALLI ROBERTO", "N", " ", 0}});
        a.add(F::CambioPrenotazione, "Cambio_Prenotazione", {"DataCambio", "NumeroCameraP", "NumeroCameraD"},
              {{"20250310", "105", "205"}});
        // 102's period is not shown: the room has lines.
        a.add(F::Generico, "Camere_Inagibili", {"NumeroCamera", "DataInizio", "DataFine", "Note"},
              {{"106", "20250301", "20250320", "PERDITA ACQUA BAGNO\r\nCHIAMATO L'IDRAULICO"},
               {"102", "20250301", "20250320", "NON SI VEDE"}});
        // Has to come before servizio and colonne: none of the add calls above makes the
        // ServiziCamere and ColonneGC tables they insert into.
        CreaArchiviLavoro(folder.path());
        servizio("101", "20250301", "SSSSSSS", 1, "FRIGOBAR DA CONTROLLARE");
        // 45 characters, longer than the notes cell of either layout (40 in the standard list, 36
        // in the checks list).
        servizio("105", "20250301", "SSSSSSS", 1, "LAVAGGIO MOQUETTE CON SCHIUMA E ASPIRAZIONE X");
        // An interval of 7 from Monday 03/03 falls exactly on the list's date, 10/03.
        servizio("105", "20250303", "SNNNNNN", 7, "CAMBIO TENDE E COPRILETTO");
        // Stored out of order: the headings stand in column order, the eighth cut to 5.
        colonne(1, {{8, "LAMPADE"}, {1, "LUCI"}, {2, "TV"}, {3, "FRIGO"}, {4, "BAGNO"}, {5, "CLIMA"}, {6, "TENDE"},
                    {7, "MOQ"}});
        // The number becomes part of the report's name, FD07, which fd() reads back. The last
        // argument makes it replace a value already in the environment.
        setenv("PCLocal", "07", 1);
    }

    // Hotel 1 and the end date are fixed. The room is the first argument but the last bound value,
    // following the column list of the INSERT.
    void servizio(const char* camera, const char* inizio, const char* giorni, int ogni, const std::string& descrizione) {
        archives.open(kServiziCamere)
            .execute("INSERT INTO ServiziCamere (NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, Descrizione, "
                     "NumeroCamera) VALUES (1, ?, '20251231', ?, ?, ?, ?)",
                     {db::Value(inizio), db::Value(giorni), db::Value(ogni), db::Value(descrizione), db::Value(camera)});
    }

    struct Colonna {
        int numero;
        const char* intestazione;
    };
    // Adds rows in the order given and deletes none, so a caller that wants other headings than
    // those of SetUp must empty ColonneGC first.
    void colonne(int hotel, const std::vector<Colonna>& cc) {
        db::Database db = archives.open(kColonneGC);
        for (const Colonna& c : cc)
            db.execute("INSERT INTO ColonneGC (NumeroHotel, NumeroColonna, Intestazione) VALUES (?, ?, ?)",
                       {db::Value(hotel), db::Value(c.numero), db::Value(c.intestazione)});
    }

    // Asks for all six rooms of section 1. The folder must be the fixture's own, since fd() looks
    // for the report there.
    Richiesta richiesta(bool doppiaRiga = false) const {
        Richiesta r;
        r.NumeroHotel = 1;
        r.NumeroTableau = 1;
        r.dallaCamera = "101";
        r.allaCamera = "106";
        r.dataRif = "10/03/2025";
        r.N = 3;
        r.CodiceAssistenza = " ";
        r.doppiaRiga = doppiaRiga;
        r.folder = folder.path();
        return r;
    }

    // A fixed clock. The print functions take it uncalled, as their source of the time, while
    // righeStandard and righeControlli take the date it returns. It gives the "10/03/2025 08:05"
    // that ends the title.
    static text::Date adesso() { return *text::Date::fromParts(2025, 3, 10, 8, 5); }
    std::string fd() const { return folder.read("FD07"); }
};

// The two flags move together: the "tutte" files include unused rooms with doppiaRiga off, the
// "usate" files leave them out with it on.
TEST_F(Liste, BothLayoutsByteForByte) {
    struct {
        const char* golden;
        StampaLista stampa;
        bool inutilizzate, doppiaRiga;
    } casi[] = {
        {"standard_tutte.fd", StampaStandard, true, false},
        {"standard_usate.fd", StampaStandard, false, true},
        {"controlli_tutte.fd", StampaControlli, true, false},
        {"controlli_usate.fd", StampaControlli, false, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.golden);
        c.stampa(richiesta(c.doppiaRiga), c.inutilizzate, adesso);
        const std::string scritto = fd();
        // With the variable set, the golden file is rewritten before the comparison reads it, so
        // such a run records the present output and does not check it. Look through the changed
        // files before keeping them.
        if (std::getenv("SUITE_WRITE_GOLDEN"))
            files::writeFile(testing_support::sourceDir() / "programs/FloorRota/tests/golden" / c.golden,
                             sostituisci(scritto, 1, 0));
        EXPECT_EQ(scritto, golden(c.golden));
        // Every framed line is 129 bytes: the frames, the headings, each room's lines.
        const V righe = files::readLines(folder.path() / "FD07");
        // Even a list without rooms has 8 lines: the title, four framed lines and three totals.
        // The check also guarantees that the loop below has lines to measure.
        ASSERT_GT(righe.size(), 7u);
        // Skips the title and the three totals, which have no frame. The standard cells are 8, 4,
        // 17, 12, 12, 26 and 42 wide, 121 in all, plus 8 bars; the checks cells are 8, 4, 26, 38
        // and eight of 5, 116 in all, plus 13 bars. Both make 129.
        for (size_t i = 1; i + 3 < righe.size(); ++i) EXPECT_EQ(righe[i].size(), 129u) << i << ": " << righe[i];
    }
}

// 101 has only a service and 106 only a closed period, so with unused rooms left out neither
// appears. 102 does appear, but its own closed period must not.
TEST_F(Liste, ARoomWithNothingToReportWritesNothingNotEvenItsService) {
    for (StampaLista stampa : {StampaStandard, StampaControlli}) {
        stampa(richiesta(), false, adesso);
        const std::string scritto = fd();
        // The blanks around the number match the room cell, so the same digits elsewhere in the
        // report do not count.
        EXPECT_EQ(scritto.find("   101 "), std::string::npos);
        EXPECT_EQ(scritto.find("FRIGOBAR"), std::string::npos);
        EXPECT_EQ(scritto.find("   106 "), std::string::npos);
        EXPECT_EQ(scritto.find("PERDITA"), std::string::npos);
        EXPECT_EQ(scritto.find("NON SI VEDE"), std::string::npos);
    }
}

// No room lies between 900 and 999, so even with unused rooms asked for there are no room lines.
TEST_F(Liste, AnEmptyRangeGivesTheFrameAndZeroTotals) {
    Richiesta r = richiesta();
    r.dallaCamera = "900";
    r.allaCamera = "999";
    const std::string tabella =
        " N.Cam. \x10 NP \x10 Nome Cliente    \x10 Arrivo     \x10 Partenza   \x10 Stato della camera       \x10 Note e messaggi  "
        "                        ";
    const V righe = righeStandard(r, true, adesso());
    ASSERT_EQ(righe.size(), 8u);
    EXPECT_EQ(righe[0], " Hotel : HOTEL BELVEDERE                               Tableau : PRIMO PIANO del 10/03/2025          "
                        "10/03/2025 08:05");
    // These lines still hold the internal frame codes, not the code page bytes of the report file.
    // One corner, eight rules and a joint span the 8-character room cell.
    EXPECT_EQ(righe[1].substr(0, 10), "\x13\x11\x11\x11\x11\x11\x11\x11\x11\x18");
    EXPECT_EQ(righe[2], "\x10" + tabella + "\x10");
    EXPECT_EQ(righe[3].substr(0, 10), "\x1C\x11\x11\x11\x11\x11\x11\x11\x11\x1E");
    EXPECT_EQ(righe[4].substr(0, 10), "\x16\x11\x11\x11\x11\x11\x11\x11\x11\x19");
    EXPECT_EQ(righe[4].back(), '\x17');
    EXPECT_EQ(V(righe.begin() + 5, righe.end()), (V{"Totale Arrivi   : 0 camera/e e 0 persona/e",
                                                     "Totale Partenze : 0 camera/e e 0 persona/e",
                                                     "Totale Fermate  : 0 camera/e e 0 persona/e"}));
    // The checks layout shares the title and totals with the standard one; only the framed lines
    // between them differ.
    const V controlli = righeControlli(r, true, adesso());
    ASSERT_EQ(controlli.size(), 8u);
    EXPECT_EQ(controlli[0], righe[0]);
    EXPECT_EQ(V(controlli.begin() + 5, controlli.end()), V(righe.begin() + 5, righe.end()));
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(controlli[i].size(), 129u) << i;
}

TEST_F(Liste, ValuesLongerThanTheirCellsAreCutAndTheTitleHasItsShortForms) {
    // Twelve cards in 103 and a hotel name of 50 characters.
    Rows dodici;
    // Eleven cards, numbered from 100 to stay clear of those in SetUp; card 1, already in 103, is
    // the twelfth.
    for (int i = 0; i < 11; ++i) dodici.push_back({100 + i, "103", "20250308", "20250312", "OSPITE", "N"});
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "NomeCliente", "Partito"}, dodici);
    const std::string cinquanta = "GRAND HOTEL DELLE TERME E DEL PARCO NAZIONALE SPA";
    archives.open(F::AnagraficaHotels)
        .execute("UPDATE AnagraficaHotels SET RagioneSociale = ? WHERE Numero = 1", {db::Value(cinquanta + "X")});
    ASSERT_EQ(cinquanta.size() + 1, 50u);

    const V righe = righeStandard(richiesta(), false, adesso());
    // The name is cut at 45 characters: with the 9 of " Hotel : " that makes 54, where " Tableau :
    // " begins.
    EXPECT_EQ(righe[0].substr(0, 54), " Hotel : " + cinquanta.substr(0, 45));
    EXPECT_EQ(righe[0].substr(54, 11), " Tableau : ");
    bool dodiciVisti = false, cambio = false;
    for (const std::string& l : righe) {
        if (l.find("\x10    103 \x10 12 \x10") == 0) dodiciVisti = true;
        // The text has 22 characters and is padded to the 24 of the room state cell, so the bar is
        // found only if the cell keeps its width.
        if (l.find("\x10 " + text::fitLeft(" CAMBIO CAMERA --> 205", 24) + " \x10") != std::string::npos) cambio = true;
    }
    EXPECT_TRUE(dodiciVisti);
    EXPECT_TRUE(cambio);

    // No section row: the title stops after " Tableau : "; no hotel row: after " Hotel : ".
    archives.open(F::Tableau).execute("DELETE FROM Tableau");
    EXPECT_EQ(righeStandard(richiesta(), false, adesso())[0],
              " Hotel : " + cinquanta.substr(0, 45) + " Tableau :           10/03/2025 08:05");
    archives.open(F::AnagraficaHotels).execute("DELETE FROM AnagraficaHotels");
    // The section row is already gone here, so this is the title with neither row present.
    EXPECT_EQ(righeControlli(richiesta(), false, adesso())[0], " Hotel :           10/03/2025 08:05");
}

TEST_F(Liste, TheCheckHeadingsAreTheHotelsInColumnOrder) {
    const std::string prima =
        "\x10 N.Cam. \x10 NP \x10 Stato della camera       \x10 Note e messaggi                      \x10";
    // Headings fill the cells from the left and are not placed by column number: 1, 2 and 5 take
    // the first three. Some literals are split after a bar because a hex escape would take in a
    // following letter from A to F.
    struct {
        const char* caso;
        std::vector<Colonna> colonne;
        int hotel;
        std::string dopo;
    } casi[] = {
        {"columns 1, 2 and 5 only: the first three cells", {{5, "CLIMA"}, {1, "LUCI"}, {2, "TV"}}, 1,
         "LUCI \x10TV   \x10" "CLIMA\x10"},
        {"only another hotel's: the line ends after the notes", {{1, "LUCI"}}, 2, ""},
        {"none: the line ends after the notes", {}, 1, ""},
        {"a column 0 and a ninth are not headed", {{0, "ZERO"}, {1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}, {5, "E"},
                                                   {6, "F"}, {7, "G"}, {8, "H"}, {9, "NONO"}}, 1,
         "A    \x10" "B    \x10" "C    \x10" "D    \x10" "E    \x10" "F    \x10" "G    \x10" "H    \x10"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // SetUp has stored eight headings for hotel 1; left in place they would mix with those of
        // the case.
        archives.open(kColonneGC).execute("DELETE FROM ColonneGC");
        colonne(c.hotel, c.colonne);
        const V righe = righeControlli(richiesta(), true, adesso());
        EXPECT_EQ(righe[2], prima + c.dopo);
        // The other lines keep their eight check cells.
        EXPECT_EQ(righe[1].size(), 129u);
        EXPECT_EQ(righe[4].size(), 129u);
        // Unused rooms are included, so this is the first room's line, ending in an empty
        // five-character check cell and its bar.
        EXPECT_EQ(righe[4].substr(righe[4].size() - 6), "     \x10");
    }
}

// The standard list cuts the note into pieces of 40 and fills the blank end of each with dots: the
// first piece ends in two blanks and gets two dots, the last has 15 characters and gets 25. The
// checks list prints the first 36 and stops.
TEST(ListeFatto, ALongReservationNoteGoesOnForTwoRowsInTheStandardListOnly) {
    Fatto f;
    f.genere = Genere::PrenFermata;
    f.persone = "2";
    f.NomeCliente = "VERDI ANNA";
    f.DataArrivo = "20250308";
    f.DataPartenza = "20250312";
    f.stato = kPrenotazione;
    // 40, 40 (its last a blank) and 15 characters.
    f.nota = "CLIENTE ABITUALE: CUSCINI BASSI, ACQUA  NATURALE E GIORNALI AL MATTINO; SVEGLIA ORE 7,30 GRAZIE";
    ASSERT_EQ(f.nota.size(), 95u);
    const std::string vuote = "\x10        \x10    \x10                 \x10            \x10            \x10                          \x10";
    EXPECT_EQ(righeFatto(Modulo::Standard, f, "103"),
              (V{"\x10    103 \x10  2 \x10 VERDI ANNA      \x10 08/03/2025 \x10 12/03/2025 \x10 PRENOTAZIONE             \x10 "
                 "CLIENTE ABITUALE: CUSCINI BASSI, ACQUA.. \x10",
                 vuote + " NATURALE E GIORNALI AL MATTINO; SVEGLIA. \x10",
                 vuote + " ORE 7,30 GRAZIE......................... \x10"}));
    EXPECT_EQ(righeFatto(Modulo::Controlli, f, "103"),
              (V{"\x10    103 \x10  2 \x10 PRENOTAZIONE             \x10 CLIENTE ABITUALE: CUSCINI BASSI, ACQ \x10"
                 "     \x10     \x10     \x10     \x10     \x10     \x10     \x10     \x10"}));
    // A sub-account's note has no continuation; a note past the 120th character is not printed.
    f.genere = Genere::SottoFermata;
    EXPECT_EQ(righeFatto(Modulo::Standard, f, "103").size(), 1u);
    // Back to a reservation kind, since a sub-account would give one row whatever the length. The
    // note grows to 135 characters but still takes three rows, 120 characters.
    f.genere = Genere::PrenArrivo;
    f.nota += std::string(40, 'X');
    EXPECT_EQ(righeFatto(Modulo::Standard, f, "103").size(), 3u);
}

TEST_F(Liste, AnArchiveThatFailsLeavesThePreviousReport) {
    files::writeFile(folder.path() / "FD07", "VECCHIO\r\n");
    // With the guest cards' archive gone, the run must fail with an error naming it, and the
    // earlier report must still be whole.
    std::filesystem::remove(folder.path() / F::SchedaCliente);
    try {
        StampaStandard(richiesta(), true, adesso);
        ADD_FAILURE() << "no error";
    } catch (const framework::RunError& e) {
        EXPECT_NE(std::string(e.what()).find("Scheda_Cliente.mdb"), std::string::npos) << e.what();
    }
    EXPECT_EQ(fd(), "VECCHIO\r\n");
}

TEST_F(Liste, TheDeskSeamsAskAboutUnusedRoomsThenPrint) {
    testing_ui::ScriptedDialogs dialogs;
    ListeEditori l = listeFR3();
    ASSERT_TRUE(l.standard && l.controlli);
    struct {
        Lista lista;
        ui::Answer risposta;
        const char* golden;
    } casi[] = {{l.standard, ui::Answer::Yes, "standard_tutte.fd"}, {l.controlli, ui::Answer::No, "controlli_usate.fd"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.golden);
        // The answer has to be queued before the call, because the question is asked and answered
        // inside it.
        dialogs.answer(c.risposta);
        // doppiaRiga is on only for the No case, matching how the "usate" golden files are made.
        c.lista(richiesta(c.risposta == ui::Answer::No));
        const testing_ui::Asked& q = dialogs.asked().back();
        EXPECT_EQ(q.text, kNonUtilizzate);
        EXPECT_EQ(q.title, "Ordine ai Piani");
        EXPECT_EQ(q.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(q.icon, ui::Icon::Question);
        EXPECT_EQ(q.defaultButton, 1);
        // The run's own clock: all but the title's time as the golden file.
        const std::string scritto = fd(), atteso = golden(c.golden);
        // Compares from the first line break on, which leaves out the title.
        EXPECT_EQ(scritto.substr(scritto.find("\r\n")), atteso.substr(atteso.find("\r\n")));
    }
}

// Through the print menu on a Windows printer with the box codes as they are (letter K): the
// frames are drawn as lines, not as the letters of their codes.
TEST_F(Liste, TheStandardListOnAPdfPrinterDrawsItsFrames) {
    testing_ui::ScriptedDialogs dialogs;
    setenv("PCLocal", "7", 1);
    archives.open(F::AnagraficaHotels).execute("UPDATE AnagraficaHotels SET CodiceAssistenza = 'K'");
    archives.add(F::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 1, "Laser", "Laser", 1}});
    archives.add(F::Stampanti, "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
                 {{1, print_tests::codes({8, 0, 0, 0, 0, 1, 10, 0, 0, 0, 0, 0}),
                   print_tests::codes({0, 0, 0, 0, 0, 0, 66, 66, 0, 0, 0, 0})}});
    archives.add(F::Contatori, "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 60, 60}});
    // The report has to be written first, as the menu prints what is already in the folder.
    StampaStandard(richiesta(), true, adesso);
    const auto pdf = folder.path() / "piani.pdf";
    {
        // The inner block ends the menu and the printer setup before the PDF is read.
        testing_ui::PdfPrinters printers(pdf);
        framework::ProgramState state;
        framework::print::MenuStampa menu(state, framework::print::menuFormOf("FloorRota"), folder.path());
        menu.show();
        print_tests::settle();
        menu.Tasto(0).click();
    }
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts()[0];
    const std::string printed = testing_ui::pdfText(pdf);
    EXPECT_NE(printed.find("\xE2\x94\x8C\xE2\x94\x80"), std::string::npos) << printed;  // the top corner and a rule
    EXPECT_NE(printed.find("CAMBIO CAMERA --> 205"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("\x18\x10"), std::string::npos) << printed;  // no superscript three for a bar
    EXPECT_EQ(testing_ui::savePdfPages(pdf, "FloorRota-standard").size(), 1u);
}

} // namespace
} // namespace floorrota
