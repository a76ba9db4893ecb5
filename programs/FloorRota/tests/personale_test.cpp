// The per-chambermaid floor list on 10/03/2025: a page for each chambermaid of the hotel with a
// room assigned in the range, the rooms picked by assignment, the four count cells and the page
// totals, the page breaks.
#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/FloorRota/liste_piani.h"

#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace F = archives::file;
using V = std::vector<std::string>;

// The byte that stands between the cells of a framed row. Eight of them around cells of 8, 7, 7,
// 7, 7, 8 and 40 bytes give the 92 bytes checked at the end of the first test.
const std::string kV = "\x10";
// Fifty characters, more than the note cell holds, so the tests can see the text cut to its first
// 38, which end at "ASPIRA".
const std::string kServizio50 = "LAVAGGIO MOQUETTE CON SCHIUMA E ASPIRAZIONE ANCORA";

// A framed row of the seven cells.
std::string riga(const std::string& camera, int P, int R, int vuota, const std::string& pax, const std::string& tipo,
                 const std::string& nota) {
    // The five blanks are fixed, so the cell is seven bytes wide for a single digit alone; the
    // counts of a row are 0 or 1.
    auto conto = [](int n) { return "     " + std::to_string(n) + " "; };
    // The paddings are unsigned subtractions: room, persons and type must fit in six characters
    // and the note in forty, or the length wraps and std::string throws.
    std::string paxCella = std::string(6 - pax.size(), ' ') + pax + " ";
    return kV + " " + std::string(6 - camera.size(), ' ') + camera + " " + kV + conto(P) + kV + conto(R) + kV +
           conto(vuota) + kV + paxCella + kV + " " + tipo + std::string(6 - tipo.size(), ' ') + " " + kV + nota +
           std::string(40 - nota.size(), ' ') + kV;
}

// The counts are right-aligned to six characters here, so unlike riga() this also takes totals of
// two digits or more. The type and note cells stay blank.
std::string totali(int P, int R, int vuota, int pax) {
    auto conto = [](int n) { return std::string(6 - std::to_string(n).size(), ' ') + std::to_string(n) + " "; };
    return kV + " Totali " + kV + conto(P) + kV + conto(R) + kV + conto(vuota) + kV + conto(pax) + kV +
           std::string(8, ' ') + kV + std::string(40, ' ') + kV;
}

// Thirty-eight underscores between two blanks fill the forty bytes of the note cell exactly, so
// riga() adds no padding after them.
const std::string kScrivere = " " + std::string(38, '_') + " ";

// The tests share one hotel on one day: SetUp() writes the archives, richiesta() builds the
// request and pagine() splits the printed lines into one vector for each chambermaid.
class Personale : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        const auto& a = archives;
        a.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "RagioneSociale"}, {{1, "HOTEL BELVEDERE"}});
        // The blanks around the description must be trimmed: the title is expected to read
        // "Tableau : PRIMO PIANO del".
        a.add(F::Tableau, "Tableau", {"NumeroHotel", "Codice", "Descrizione"}, {{1, 1, "  PRIMO PIANO "}});
        // SRV carries the F that leaves a room out, so 106 prints nothing even though it is
        // assigned to ANNA and has a service of its own.
        a.add(F::TipiCamere, "TipiCamere", {"Sigla", "Tipologia"}, {{"DBL", "C"}, {"SRV", "F"}});
        // 108 is of section 2: the list picks rooms by assignment, whatever their section.
        a.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera", "Agibile", "Attributi", "NumeroTableau"},
              {{"100", "DBL", "A", "BALCON", 1}, {"101", "DBL", "I", "VISTA M", 1}, {"102", "DBL", "A", " ", 1},
               {"103", "DBL", "A", " ", 1}, {"104", "DBL", "A", " ", 1}, {"105", "DBL", "A", " ", 1},
               {"106", "SRV", "A", " ", 1}, {"107", "DBL", "A", " ", 1}, {"108", "DBL", "A", " ", 2}});
        a.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente"},
              {{10, "C", "BIANCHI MARIO"}, {11, "A", "VERDI ANNA"}});
        // 11 is cancelled: no fact of its own, but the note of the cards that came with it.
        a.add(F::CamerePrenotazione, "Camere_Prenotazione",
              {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoPrenotazione", "NumeroPersone",
               "Note"},
              {{10, "105", "20250310", "20250312", "C", 2, "CULLA IN CAMERA E CUSCINI BASSI PER DUE"},
               {11, "103", "20250310", "20250313", "A", 2, "  ACQUA NATURALE  "},
               {10, "108", "20250305", "20250310", "C", 1, "NON SI VEDE"}});
        // Rooms 102 and 103 have several cards, to be merged into one row with the persons added
        // up. Room 105 has a card leaving on the day reservation 10 arrives there, which gives it
        // two rows.
        a.add(F::SchedaCliente, "Scheda_Cliente",
              {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "NomeCliente", "Partito", "Commento",
               "NumeroPrenotazione"},
              {{1, "101", "20250308", "20250312", "ROSSI ADA", "N", "HTL", 0},
               {2, "102", "20250307", "20250314", "NERI PAOLO", "N", " ", 0},
               {3, "102", "20250307", "20250314", "NERI GIULIA", "N", " ", 0},
               {4, "102", "20250307", "20250314", "NERI LUCA", "N", " ", 0},
               {5, "103", "20250310", "20250313", "VERDI ANNA", "N", " ", 11},
               {6, "103", "20250310", "20250313", "VERDI LUCA", "N", " ", 11},
               {7, "105", "20250306", "20250310", "GIALLI ROBERTO", "N", " ", 0},
               {8, "108", "20250306", "20250312", "BLU ELENA", "N", " ", 0}});
        // A change on the day itself must leave no trace in this list: the rows of 105 are
        // expected with their plain notes.
        a.add(F::CambioPrenotazione, "Cambio_Prenotazione", {"DataCambio", "NumeroCameraP", "NumeroCameraD"},
              {{"20250310", "105", "205"}});
        // The period covers the 10th and 107 has neither card nor reservation, so its row has
        // zeros in the count cells, Vuota included, unlike the unused 104.
        a.add(F::Generico, "Camere_Inagibili", {"NumeroCamera", "DataInizio", "DataFine", "Note"},
              {{"107", "20250301", "20250320", "PERDITA ACQUA"}});
        // This comes before servizio() and the inserts below, which write to the tables of the
        // work databases it creates.
        CreaArchiviLavoro(folder.path());
        servizio("104", kServizio50);
        servizio("106", "SERVIZIO DELLA CAMERA DI SERVIZIO");
        servizio("107", "FRIGOBAR DA CONTROLLARE");
        db::Database db = archives.open(kCameriere);
        // BEA is inserted before ANNA, so pages in code order cannot be the order of insertion
        // showing through.
        struct {
            int hotel;
            const char* Sigla;
            const char* Descrizione;
        } cameriere[] = {{1, "BEA", "BEATRICE"}, {1, "ANNA", "ANNA ROSSI"}, {1, "CARLA", "CARLA"},
                         {2, "DORA", "DORA"},    {1, "ELSA", "ELSA"}};
        for (const auto& c : cameriere)
            db.execute("INSERT INTO Cameriere (NumeroHotel, Sigla, Descrizione, NotePersonali) VALUES (?, ?, ?, ' ')",
                       {db::Value(c.hotel), db::Value(c.Sigla), db::Value(c.Descrizione)});
        // ANNA's rooms start with 107 and end with 100, so rows in room order prove a sort. CARLA
        // belongs to hotel 1 but her assignment to hotel 2, so the hotel has to be tested on both
        // tables.
        struct {
            int hotel;
            const char* CodiceOp;
            const char* NumeroCamera;
        } assegnate[] = {{1, "ANNA", "107"}, {1, "ANNA", "101"}, {1, "ANNA", "102"}, {1, "ANNA", "103"},
                         {1, "ANNA", "104"}, {1, "ANNA", "105"}, {1, "ANNA", "106"}, {1, "ANNA", "108"},
                         {1, "BEA", "105"},  {2, "CARLA", "103"}, {2, "DORA", "103"}, {1, "ELSA", "300"},
                         {1, "ANNA", "100"}};
        for (const auto& x : assegnate)
            db.execute("INSERT INTO CamereAssegnate (NumeroHotel, CodiceOp, NumeroCamera) VALUES (?, ?, ?)",
                       {db::Value(x.hotel), db::Value(x.CodiceOp), db::Value(x.NumeroCamera)});
        // The 3 goes with the name FD3, under which the last test reads the report back.
        setenv("PCLocal", "3", 1);
    }

    // Adds a service due every day: all seven weekdays are marked and the interval is one day from
    // 1 March, so it falls on the 10th too.
    void servizio(const char* camera, const std::string& descrizione) {
        archives.open(kServiziCamere)
            .execute("INSERT INTO ServiziCamere (NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, Descrizione, "
                     "NumeroCamera) VALUES (1, '20250301', '20251231', 'SSSSSSS', 1, ?, ?)",
                     {db::Value(descrizione), db::Value(camera)});
    }

    // The default bounds take in ANNA's assigned rooms except 100, which is kept for the test that
    // widens them.
    Richiesta richiesta(std::string dalla = "101", std::string alla = "108", bool doppiaRiga = false) const {
        Richiesta r;
        r.NumeroHotel = 1;
        r.NumeroTableau = 1;
        r.dallaCamera = std::move(dalla);
        r.allaCamera = std::move(alla);
        r.dataRif = "10/03/2025";
        r.N = 3;
        r.CodiceAssistenza = " ";
        r.doppiaRiga = doppiaRiga;
        r.folder = folder.path();
        return r;
    }

    // A fixed clock makes the "10/03/2025 08:05" of the title predictable. righePersonale() takes
    // its value, StampaPersonale() the function itself.
    static text::Date adesso() { return *text::Date::fromParts(2025, 3, 10, 8, 5); }

    // The pages, each from its title to its form feed.
    static std::vector<V> pagine(const V& righe) {
        // One page is open from the start and each form feed opens another, so a well-ended list
        // leaves an empty page at the back, which is checked and dropped. No lines at all give no
        // pages.
        std::vector<V> out(1);
        for (const std::string& l : righe) {
            out.back().push_back(l);
            if (l == "\x0C") out.emplace_back();
        }
        EXPECT_TRUE(out.back().empty()) << "the last page ends with the form feed";
        out.pop_back();
        return out;
    }
};

TEST_F(Personale, OnePagePerChambermaidWithHerRoomsAndTotals) {
    // The true asks for unused rooms as well, which brings in 104 and 107 with their services.
    const V righe = righePersonale(richiesta(), true, adesso());
    const std::vector<V> p = pagine(righe);
    // ANNA, BEA, CARLA in code order; DORA is of hotel 2, ELSA has no room in range.
    ASSERT_EQ(p.size(), 3u);
    const std::string hotel = " Hotel : HOTEL BELVEDERE" + std::string(20, ' ') + " Tableau : PRIMO PIANO del 10/03/2025";
    EXPECT_EQ(p[0][0], hotel + " (ANNA ROSSI)" + std::string(10, ' ') + "10/03/2025 08:05");
    EXPECT_EQ(p[1][0], hotel + " (BEATRICE)" + std::string(10, ' ') + "10/03/2025 08:05");
    EXPECT_EQ(p[2][0], hotel + " (CARLA)" + std::string(10, ' ') + "10/03/2025 08:05");
    // The type cell has six characters for the room's attribute: BALCON fills it, while "VISTA M"
    // is cut and prints as VISTA.
    EXPECT_EQ(p[0][2], kV + " N.Cam. " + kV + "   P   " + kV + "   R   " + kV + " Vuota " + kV + "  Pax  " + kV +
                           " Tipo C " + kV + " Note" + std::string(35, ' ') + kV);

    // The separator is taken from the page itself, so the comparison below checks where it stands.
    const std::string sep = p[0][3];
    const V anna(p[0].begin() + 4, p[0].end());
    // The totals are not plain sums of the cells. 101 shows R twice but counts once, so 101, 102,
    // 103, 105 and 108 make 5. Pax is the 2 arriving in 103 and the 2 in 105, making 4, without
    // the persons staying or leaving.
    const V attesa{
        riga("101", 0, 1, 0, "0", "VISTA", "Inagibile"),
        riga("101", 0, 1, 0, "1", "VISTA", kScrivere),  // no "HTL" marker in this list
        sep,
        riga("102", 0, 1, 0, "3", "", kScrivere),  // three staying cards: one row, Pax 3
        sep,
        riga("103", 0, 1, 0, "2", "", " Arr:ACQUA NATURALE"),  // two arrived cards, their line's note
        sep,
        riga("104", 0, 0, 1, "0", "", ""),  // ready and unused
        kV + std::string(8, ' ') + kV + std::string(7, ' ') + kV + std::string(7, ' ') + kV + std::string(7, ' ') + kV +
            std::string(7, ' ') + kV + std::string(8, ' ') + kV + " " + kServizio50.substr(0, 38) + " " + kV,
        sep,
        riga("105", 0, 1, 0, "2", "", " Arr:CULLA IN CAMERA E CUSCINI BASSI PE"),  // no room change
        riga("105", 1, 0, 0, "1", "", kScrivere),
        sep,
        // 106 is of a type left out: nor its service
        riga("107", 0, 0, 0, "0", "", " Inagibile"),
        anna[14],  // the service row, checked below
        sep,
        riga("108", 1, 0, 0, "0", "", " Partenza"),  // another section's room in range
        riga("108", 0, 1, 0, "1", "", kScrivere),
        sep,
        totali(2, 5, 1, 4),
        righe[righe.size() - 2],
        "\x0C",
    };
    EXPECT_EQ(anna, attesa);
    EXPECT_NE(anna[14].find(" FRIGOBAR DA CONTROLLARE "), std::string::npos);
    // The line before the form feed closes the frame: one corner byte, then eight for the width of
    // the room cell.
    EXPECT_EQ(p[0].end()[-2].substr(0, 9), "\x16\x11\x11\x11\x11\x11\x11\x11\x11");
    // A room assigned to two chambermaids is on both pages.
    EXPECT_EQ(V(p[1].begin() + 4, p[1].end() - 2),
              (V{riga("105", 0, 1, 0, "2", "", " Arr:CULLA IN CAMERA E CUSCINI BASSI PE"),
                 riga("105", 1, 0, 0, "1", "", kScrivere), sep, totali(1, 1, 0, 2)}));
    // Her only room in range is another hotel's: a page of four zeros.
    EXPECT_EQ(V(p[2].begin() + 4, p[2].end()), (V{totali(0, 0, 0, 0), righe[righe.size() - 2], "\x0C"}));
    // Every framed line is 92 bytes.
    for (const V& pagina : p)
        for (size_t i = 1; i + 1 < pagina.size(); ++i) EXPECT_EQ(pagina[i].size(), 92u) << i << ": " << pagina[i];
}

TEST_F(Personale, UnusedRoomsNotWantedPrintNothingAndDoubleRowsComeBeforeTheService) {
    // Same rooms as before, now with unused ones not wanted and a write-in row asked for.
    const V righe = righePersonale(richiesta("101", "108", true), false, adesso());
    const V anna = pagine(righe)[0];
    const std::string tutto = [&] {
        std::string s;
        for (const std::string& l : anna) s += l + "\n";
        return s;
    }();
    // The blanks are those of the right-aligned room cell, so the number cannot match inside
    // another text. A room without a row must not print its service either.
    EXPECT_EQ(tutto.find("   104 "), std::string::npos);
    EXPECT_EQ(tutto.find("   107 "), std::string::npos);
    EXPECT_EQ(tutto.find("LAVAGGIO"), std::string::npos);
    EXPECT_EQ(tutto.find("FRIGOBAR"), std::string::npos);
    // 101: its two rows, then the write-in row, then the separator.
    const std::string vuota = kV + std::string(8, ' ') + kV + std::string(7, ' ') + kV + std::string(7, ' ') + kV +
                              std::string(7, ' ') + kV + std::string(7, ' ') + kV + std::string(8, ' ') + kV +
                              std::string(40, ' ') + kV;
    // Index 4 is the first line after the headings. The second row of 101 is at 5, so the write-in
    // row comes once per room, not once per row.
    EXPECT_EQ(anna[4], riga("101", 0, 1, 0, "0", "VISTA", "Inagibile"));
    EXPECT_EQ(anna[6], vuota);
    EXPECT_EQ(anna[7], anna[3]);
    // Third from the end, before the bottom line and the form feed. Only the unused count changes,
    // from 1 to 0.
    EXPECT_EQ(anna.end()[-3], totali(2, 5, 0, 4));

    // Unused rooms wanted with double rows: 104's empty row, the write-in row, its service.
    const V tutte = pagine(righePersonale(richiesta("101", "108", true), true, adesso()))[0];
    size_t i = 0;
    while (i < tutte.size() && tutte[i] != riga("104", 0, 0, 1, "0", "", "")) ++i;
    // Stops the test if the row of 104 was not found, since the three lines after it are read by
    // index.
    ASSERT_LT(i + 3, tutte.size());
    EXPECT_EQ(tutte[i + 1], vuota);
    EXPECT_NE(tutte[i + 2].find(" " + kServizio50.substr(0, 38) + " "), std::string::npos);
    EXPECT_EQ(tutte[i + 3], anna[3]);
}

TEST_F(Personale, BoundsCompareAsTextAndPercentDropsTheReservations) {
    // 100 lies between 10 and 20 as text, and so do 101 to 108.
    const V righe = righePersonale(richiesta("10", "20"), false, adesso());
    ASSERT_FALSE(righe.empty());
    bool cento = false;
    // The room cell is matched from its frame byte, so only a row of room 100 can set the flag.
    for (const std::string& l : righe) cento = cento || l.starts_with(kV + "    100 ");
    EXPECT_FALSE(cento) << "100 is ready and unused: nothing when unused rooms are not wanted";
    const V tutte = righePersonale(richiesta("10", "20"), true, adesso());
    // 100 was the last room assigned and still opens the page, ahead of 101.
    EXPECT_EQ(pagine(tutte)[0][4], riga("100", 0, 0, 1, "0", "BALCON", ""));

    // "%": no reservation rows, the cards keep their reservation line's note.
    Richiesta r = richiesta();
    r.CodiceAssistenza = "%";
    const V anna = pagine(righePersonale(r, false, adesso()))[0];
    std::string tutto;
    for (const std::string& l : anna) tutto += l + "\n";
    // CULLA is the note of the arrival in 105, a reservation row. The row of 103 comes from its
    // cards, so it stays as it was.
    EXPECT_EQ(tutto.find("CULLA"), std::string::npos);
    EXPECT_NE(tutto.find(riga("103", 0, 1, 0, "2", "", " Arr:ACQUA NATURALE")), std::string::npos);
    // Without reservations 105 loses its arrival and 108 its departure: P falls from 2 to 1, R
    // from 5 to 4 and Pax from 4 to the 2 of 103.
    EXPECT_EQ(anna.end()[-3], totali(1, 4, 0, 2));
}

TEST_F(Personale, NoChambermaidLeavesTheReportEmptyAndEveryPageEndsWithAFormFeed) {
    // No assigned room lies between 900 and 999, so there is no page, not even one of headings.
    StampaPersonale(richiesta("900", "999"), true, adesso);
    EXPECT_EQ(folder.read("FD3"), "");
    StampaPersonale(richiesta(), true, adesso);
    const std::string fd = folder.read("FD3");
    EXPECT_TRUE(fd.ends_with("\r\n\x0C\r\n"));
    // This local count hides the fixture's pagine() for the rest of the test.
    size_t pagine = 0;
    for (size_t p = fd.find("\r\n\x0C\r\n"); p != std::string::npos; p = fd.find("\r\n\x0C\r\n", p + 1)) ++pagine;
    EXPECT_EQ(pagine, 3u);
}

} // namespace
} // namespace floorrota
