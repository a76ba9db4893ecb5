// The room-day rules on a small hotel: one room per case, 10/03/2025 (a Monday), N = 3.
#include "programs/FloorRota/archivi_lavoro.h"
#include "programs/floorrota_common/regole.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace floorrota {
namespace {

namespace F = archives::file;
using testing_support::Rows;

// There is no default label, so a compiler can warn when Genere gains a kind without a name here;
// such a value prints as "?".
const char* nome(Genere g) {
    switch (g) {
    case Genere::Prontezza: return "Prontezza";
    case Genere::PrenArrivo: return "PrenArrivo";
    case Genere::SottoArrivo: return "SottoArrivo";
    case Genere::PrenPartenza: return "PrenPartenza";
    case Genere::SottoPartenza: return "SottoPartenza";
    case Genere::PrenFermata: return "PrenFermata";
    case Genere::SottoFermata: return "SottoFermata";
    case Genere::SchedePartenza: return "SchedePartenza";
    case Genere::SchedeArrivo: return "SchedeArrivo";
    case Genere::SchedeFermata: return "SchedeFermata";
    case Genere::FuoriServizio: return "FuoriServizio";
    case Genere::Vuota: return "Vuota";
    }
    return "?";
}

// A fact as one line: kind|persons|name|arrival|departure|note|state|change.
std::string riga(const Fatto& f) {
    // Empty fields keep their bars, so "Prontezza||||||Inagibile|" has a state alone, and a fact
    // without persons can be told from one with "0".
    return std::string(nome(f.genere)) + "|" + f.persone + "|" + f.NomeCliente + "|" + f.DataArrivo + "|" +
           f.DataPartenza + "|" + f.nota + "|" + f.stato + "|" + f.cambio;
}

// Each room carries the data of one or more rules. giro() gives the parameters of a run over them
// and camera() picks one room out of the list that was read.
class Regole : public testing_support::InArchivesFolder {
protected:
    // Partito "S" silences the stay of card 9 in 108, yet card 8, which arrived in 205 on the day,
    // is still expected as an arrival.
    void SetUp() override {
        const auto& a = archives;
        // SRV stands twice, as F for hotel 2 and as C for hotel 1. Room 104 is expected to be left
        // out, so the F counts whatever the hotel of its row.
        a.add(F::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
              {{1, "DBL", "C"}, {2, "SRV", "F"}, {1, "SRV", "C"}});
        // Agibile "I" and blank give 102 and 103 a readiness fact, where "A" gives none. Type XXX
        // of 105 has no row in TipiCamere, and 301 is of another section.
        a.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera", "Agibile", "NumeroTableau"},
              {{"101", "DBL", "A", 1}, {"102", "DBL", "I", 1}, {"103", "DBL", " ", 1}, {"104", "SRV", "A", 1},
               {"105", "XXX", "A", 1}, {"106", "DBL", "A", 1}, {"107", "DBL", "A", 1}, {"108", "DBL", "A", 1},
               {"205", "DBL", "A", 1}, {"301", "DBL", "A", 2}});
        // Card 3 stands first: the last card counted is the last by number, not by place.
        a.add(F::SchedaCliente, "Scheda_Cliente",
              {"NumeroProgressivo", "NumeroCamera", "DataArrivo", "DataPartenza", "NomeCliente", "Partito", "Commento",
               "NumeroPrenotazione"},
              {{3, "101", "20250308", "20250312", "ROSSI C", "N", " ", 0},
               {1, "101", "20250308", "20250312", "ROSSI A", "N", " ", 0},
               {2, "101", "20250308", "20250312", "ROSSI B", "N", " ", 0},
               {4, "103", "20250305", "20250310", "NERI", "N", " ", 0},
               {5, "104", "20250305", "20250312", "FUORI", "N", " ", 0},
               {6, "106", "20250307", "20250314", "HOTELIERI", "N", "CLIENTE HTL", 0},
               {7, "107", "20250310", "20250312", "ARRIVATI", "N", " ", 20},
               {8, "205", "20250310", "20250311", "SPOSTATO", "S", " ", 0},
               {9, "108", "20250308", "20250311", "GIA PARTITO", "S", " ", 0}});
        // The types matter in 108: its arrival lines belong to 30 (W), 31 (A) and 32 (C), and only
        // the last could have given a fact.
        a.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente"},
              {{10, "C", "BIANCHI"}, {11, "C", "VERDI"}, {20, "C", "ARRIVATI"}, {30, "W", "ATTESA"},
               {31, "A", "ANNULLATA"}, {32, "C", "VALIDA"}, {33, "C", "GIALLI"}, {40, "O", "SPOSTANDI"}});
        // The first arrival line of 108 is the waiting one. It gives no fact and the search goes
        // no further, so the good line of 32 stays unused. In 102 the two lines with 0 persons set
        // an arrival against a stay.
        a.add(F::CamerePrenotazione, "Camere_Prenotazione",
              {"NumeroPrenotazione", "NumeroCamera", "DataArrivo", "DataPartenza", "TipoPrenotazione", "NumeroPersone",
               "Note"},
              {{10, "102", "20250310", "20250312", "C", 0, "ARRIVO SENZA PERSONE"},
               {11, "102", "20250305", "20250315", "C", 0, "FERMATA SENZA PERSONE"},
               {20, "107", "20250310", "20250312", "C", 2, "NOTA PRENOTAZIONE"},
               {30, "108", "20250310", "20250312", "W", 1, "IN ATTESA"},
               {31, "108", "20250310", "20250312", "C", 1, "ANNULLATA"},
               {32, "108", "20250310", "20250312", "C", 1, "MAI PROVATA"},
               {33, "108", "20250308", "20250310", "D", 2, "PARTENZA"},
               {40, "205", "20250310", "20250313", "O", 1, "DA 103"}});
        // The sub-account leaves 108 on the same day as reservation 33, so that room can show both
        // departures, one after the other.
        a.add(F::SottocontoPrenotazione, "Sottoconto_Prenotazione",
              {"NumeroCamera", "DataArrivo", "DataPartenza", "NumeroPersone", "NomeCliente", "Note"},
              {{"108", "20250307", "20250310", 2, "SUB", "SOTTOCONTO"}});
        // One change seen from both ends: 103 is expected to show "--> 205" on its card and 205
        // "<-- 103" on its reservation.
        a.add(F::CambioPrenotazione, "Cambio_Prenotazione", {"DataCambio", "NumeroCameraP", "NumeroCameraD"},
              {{"20250310", "103", "205"}});
        // The note has trailing blanks and a second line, and is expected as "LAVORI" alone.
        a.add(F::Generico, "Camere_Inagibili", {"NumeroCamera", "DataInizio", "DataFine", "Note"},
              {{"105", "20250301", "20250320", "LAVORI  \r\nSECONDA RIGA"}});
        // The work databases must exist before the services are inserted below.
        CreaArchiviLavoro(folder.path());
        db::Database s = archives.open(kServiziCamere);
        // The services all belong to room 101 and differ in start, weekdays and interval, so a
        // single room shows which are due.
        const char* sql = "INSERT INTO ServiziCamere (NumeroHotel, DataInizio, DataFine, GiorniSettimana, Ogni, "
                          "Descrizione, NumeroCamera) VALUES (1, ?, '20251231', ?, ?, ?, '101')";
        // Mondays every 7 days from Monday 3 March: the 10th is 7 days on, so it is due.
        s.execute(sql, {db::Value("20250303"), db::Value("SNNNNNN"), db::Value(7), db::Value("CAMBIO ASCIUGAMANI")});
        // Started a day later, this one has only 6 days behind it on the 10th and is not due,
        // although that is a Monday.
        s.execute(sql, {db::Value("20250304"), db::Value("SNNNNNN"), db::Value(7), db::Value("TENDE")});
        // An interval of 0 is never due, even with every weekday marked.
        s.execute(sql, {db::Value("20250303"), db::Value("SSSSSSS"), db::Value(0), db::Value("OGNI ZERO")});
        // Due daily, and the last row inserted: controlli() must not reach it, because it tests
        // the first row only.
        s.execute(sql, {db::Value("20250301"), db::Value("SSSSSSS"), db::Value(1), db::Value("MOQUETTE")});
    }

    ParametriGiro giro(const char* lettere = " ", bool inutilizzate = false) const {
        ParametriGiro g;
        g.hotel = 1;
        g.tableau = 1;
        g.dallaCamera = "101";
        // The range runs on to 205, so that the room moved into is in the list along with those of
        // the first floor.
        g.allaCamera = "205";
        g.dataRif = "10/03/2025";
        // The linen of 106 follows from this: the guest arrived on the 7th, 3 days before the
        // 10th, so the 10th is a change day.
        g.cambioOgni = 3;
        g.CodiceAssistenza = lettere;
        g.inutilizzate = inutilizzate;
        return g;
    }

    // Returns an empty room after reporting the failure, because the fatal ASSERT macros cannot be
    // used in a function that returns a value.
    static Camera camera(const std::vector<Camera>& tutte, const std::string& n) {
        for (const Camera& c : tutte)
            if (c.NumeroCamera == n) return c;
        ADD_FAILURE() << "no room " << n;
        return {};
    }
};

TEST_F(Regole, EachRoomDayAsTheRulesSayIt) {
    using V = std::vector<std::string>;
    // The blanks on both sides belong to the state text and are compared with it.
    const char* fermata = "        IN FERMATA       ";
    // One row is one room under one set of options: the fields down to inutilizzate are the input,
    // those from esclusa on the expected result.
    struct Caso {
        const char* caso;
        const char* camera;
        // The presets differ on the same rooms: personale() drops the hotel note of 106 and leaves
        // its stay out of the counters, controlli() drops the sub-account of 108 and the second
        // service of 101.
        OpzioniRegole opzioni;
        // A "%" counts wherever it stands in the text, as "X%" shows.
        const char* lettere;
        // Decides what a room without guests gives: 105 has its out-of-order fact when this is
        // true and no fact when it is false.
        bool inutilizzate;
        // Tells a room left out by its type from one with nothing to say: 104 is excluded, 105
        // with unused rooms not wanted is empty but not excluded.
        bool esclusa;
        // Both lists are compared in order: readiness first, then reservation, sub-account and
        // cards.
        V fatti, servizi;
        // Each counted fact adds a room, so 107 with a reservation of 2 and a card of 1 gives 2
        // rooms and 3 persons. Counters not named in a row keep their default.
        Contatori contatori;
    } casi[] = {
        {"three staying cards: one fact of the last card by number", "101", OpzioniRegole::standard(), " ", false,
         false, V{std::string("SchedeFermata|3|ROSSI C|20250308|20250312||") + fermata + "|"},
         V{"CAMBIO ASCIUGAMANI", "MOQUETTE"}, {.fermateCamere = 1, .fermatePersone = 3}},
        {"a stay line with 0 persons gives none, an arrival line with 0 does", "102", OpzioniRegole::standard(), " ",
         false, false,
         V{"Prontezza||||||Inagibile|",
           "PrenArrivo|0|BIANCHI|20250310|20250312|ARRIVO SENZA PERSONE| ARRIVO DA PRENOTAZIONE  |"},
         V{}, {.arriviCamere = 1, .arriviPersone = 0}},
        {"a card leaving the room left in a change", "103", OpzioniRegole::standard(), " ", false, false,
         V{"Prontezza||||||Da Riassettare|",
           "SchedePartenza|1|NERI|20250305|20250310||        IN PARTENZA OGGI| CAMBIO CAMERA --> 205"},
         V{}, {.partenzeCamere = 1, .partenzePersone = 1}},
        {"a type F of another hotel's row leaves the room out, unused rooms wanted or not", "104",
         OpzioniRegole::standard(), " ", true, true, V{}, V{}, {}},
        {"a missing type keeps the room: unused, its out-of-order period", "105", OpzioniRegole::standard(), " ", true,
         false, V{"FuoriServizio|||20250301|20250320|LAVORI| #### INAGIBILE #######  |"}, V{}, {}},
        {"unused rooms not wanted: nothing at all", "105", OpzioniRegole::standard(), " ", false, false, V{}, V{}, {}},
        {"a hotel card on its linen-change day", "106", OpzioniRegole::standard(), " ", false, false,
         V{std::string("SchedeFermata|1|HOTELIERI|20250307|20250314| HOTEL - CAMBIO BIANCHERIA|") + fermata + "|"},
         V{}, {.fermateCamere = 1, .fermatePersone = 1}},
        {"no markers in the per-chambermaid list: the card's reservation note", "106", OpzioniRegole::personale(), " ",
         false, false, V{std::string("SchedeFermata|1|HOTELIERI|20250307|20250314||") + fermata + "|"}, V{}, {}},
        {"with % no reservation fact, the card note still from its line", "107", OpzioniRegole::standard(), "X%", false,
         false, V{"SchedeArrivo|1|ARRIVATI|20250310|20250312|NOTA PRENOTAZIONE| ARRIVATA OGGI|"}, V{},
         {.arriviCamere = 1, .arriviPersone = 1}},
        {"without %: the reservation arrival, then the arrived card", "107", OpzioniRegole::standard(), " ", false,
         false,
         V{"PrenArrivo|2|ARRIVATI|20250310|20250312|NOTA PRENOTAZIONE| ARRIVO DA PRENOTAZIONE  |",
           "SchedeArrivo|1|ARRIVATI|20250310|20250312|NOTA PRENOTAZIONE| ARRIVATA OGGI|"},
         V{}, {.arriviCamere = 2, .arriviPersone = 3}},
        {"only the first line of a kind; a departure and its sub-account add to the arrivals", "108",
         OpzioniRegole::standard(), " ", false, false,
         V{"PrenPartenza|2|GIALLI|20250308|20250310|PARTENZA| PRENOTAZIONE            |",
           "SottoPartenza|2|SUB|20250307|20250310|SOTTOCONTO| PRENOTAZIONE            |"},
         V{}, {.arriviCamere = 2, .arriviPersone = 4}},
        {"faults and checks: no sub-accounts", "108", OpzioniRegole::controlli(), " ", false, false,
         V{"PrenPartenza|2|GIALLI|20250308|20250310|PARTENZA| PRENOTAZIONE            |"}, V{},
         {.arriviCamere = 1, .arriviPersone = 2}},
        {"one service per room tests the first row only", "101", OpzioniRegole::controlli(), " ", false, false,
         V{std::string("SchedeFermata|3|ROSSI C|20250308|20250312||") + fermata + "|"}, V{"CAMBIO ASCIUGAMANI"},
         {.fermateCamere = 1, .fermatePersone = 3}},
        {"the room moved into: the reservation shows the change, the card does not", "205", OpzioniRegole::standard(),
         " ", false, false,
         V{"PrenArrivo|1|SPOSTANDI|20250310|20250313|DA 103| ARRIVO DA PRENOTAZIONE  | CAMBIO CAMERA <-- 103",
           "SchedeArrivo|1|SPOSTATO|20250310|20250311|| ARRIVATA OGGI|"},
         V{}, {.arriviCamere = 2, .arriviPersone = 2}},
    };
    // Read once for the whole table, since letters and unused rooms are left to the rules object
    // of each case.
    const std::vector<Camera> camere = camereDelTableau(giro(), folder.path());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.caso);
        // A new object for each case, so the counters hold that single room and not the sum of the
        // cases before it.
        RegoleGiorno regole(giro(c.lettere, c.inutilizzate), c.opzioni, folder.path());
        const GiornoCamera g = regole.camera(camera(camere, c.camera));
        EXPECT_EQ(g.esclusa, c.esclusa);
        V fatti;
        for (const Fatto& f : g.fatti) fatti.push_back(riga(f));
        EXPECT_EQ(fatti, c.fatti);
        EXPECT_EQ(g.servizi, c.servizi);
        // The counters are filled by the camera() call above, so they are read after it.
        EXPECT_TRUE(regole.contatori() == c.contatori);
    }
}

TEST_F(Regole, TheSectionRangeIsBoundAndComparedAsText) {
    auto numeri = [this](const char* dalla, const char* alla) {
        // Works on a copy of the standard parameters, so one call's bounds do not reach the next.
        ParametriGiro g = giro();
        g.dallaCamera = dalla;
        g.allaCamera = alla;
        std::vector<std::string> out;
        for (const Camera& c : camereDelTableau(g, folder.path())) out.push_back(c.NumeroCamera);
        return out;
    };
    using V = std::vector<std::string>;
    // Both bounds are included.
    EXPECT_EQ(numeri("101", "101"), V{"101"});
    // As text "108" comes before "2" but "205" after it, so the list stops at 108.
    EXPECT_EQ(numeri("104", "2"), (V{"104", "105", "106", "107", "108"}));
    // "99" comes after "100" as text, so the range is empty although 99 is the smaller number.
    EXPECT_EQ(numeri("99", "100"), V{});
    // Typed with an apostrophe and sent without Enter: a plain value, before every digit.
    EXPECT_EQ(numeri("10'", "102'"), (V{"101", "102"}));
    // The lower bound sorts after every digit, so no room number can reach it.
    EXPECT_EQ(numeri("\xFF", ""), V{});
}

TEST_F(Regole, AnArchiveThatCannotBeOpenedStopsTheRunNamingIt) {
    // Sub-accounts are the one archive here that may be absent; those in the loop below must stop
    // the run.
    std::filesystem::remove(folder.path() / F::SottocontoPrenotazione);
    {
        // Absent sub-accounts are no sub-account facts, without a word.
        RegoleGiorno regole(giro(), OpzioniRegole::standard(), folder.path());
        // Only the departure of reservation 33 is left; with the archive present there were two
        // facts.
        EXPECT_EQ(regole.camera({"108", "DBL", "A"}).fatti.size(), 1u);
    }
    // Each of these is needed by the constructor itself, before any room is asked for.
    for (const char* file : {F::SchedaCliente, F::CambioPrenotazione, kServiziCamere}) {
        SCOPED_TRACE(file);
        const std::filesystem::path p = folder.path() / file, aside = folder.path() / "aside";
        // The archive is moved aside and not deleted, so that it can be put back and the next turn
        // lacks only its own file.
        std::filesystem::rename(p, aside);
        try {
            RegoleGiorno regole(giro(), OpzioniRegole::standard(), folder.path());
            // Reached only when the constructor did not throw.
            ADD_FAILURE() << "no error";
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        }
        std::filesystem::rename(aside, p);
    }
}

// These helpers work on plain values, so no archives folder is set up.
TEST(RegoleGiornoHelpers, FirstLineServicesAndLinenDays) {
    EXPECT_EQ(PrimaRiga("A\r\nB"), "A");
    EXPECT_EQ(PrimaRiga("UNA RIGA"), "UNA RIGA");
    EXPECT_EQ(PrimaRiga(""), "");
    // A tab ends the first line as the carriage return does, while the blank in "UNA RIGA" does
    // not.
    EXPECT_EQ(PrimaRiga("A\tB"), "A");
    // The archive form puts the year first, so that comparing dates as text follows the calendar.
    EXPECT_EQ(dataArchivio("31/12/1999"), "19991231");

    // Takes the day before the month and swaps them for fromParts(). The result is dereferenced
    // unchecked, so the date must exist.
    const auto giorno = [](int d, int m) { return *text::Date::fromParts(2025, m, d); };
    // 03/03/2025 and 10/03/2025 are Mondays.
    struct {
        // One letter per weekday from Monday, S for a due day: "NNNNNNS" is due on Sunday the
        // 16th. A string of one letter covers Monday alone, so Tuesday the 11th is not due.
        const char* giorni;
        // Days between two services, counted from inizio: 3 to 10 March is 7 and fits, 4 to 10
        // March is 6 and does not.
        long ogni;
        // The first day is itself due, as the row for the 3rd shows with no days elapsed.
        const char* inizio;
        int d;
        bool dovuto;
    } servizi[] = {
        {"SNNNNNN", 7, "20250303", 10, true},  {"SNNNNNN", 7, "20250303", 3, true},
        {"SNNNNNN", 7, "20250304", 10, false}, {"SNNNNNN", 0, "20250303", 10, false},
        {"SNNNNNN", 7, "20250303", 11, false}, {"S", 1, "20250303", 11, false},
        {"NNNNNNS", 1, "20250303", 16, true},
    };
    for (const auto& s : servizi)
        EXPECT_EQ(servizioDovuto(s.giorni, s.ogni, s.inizio, giorno(s.d, 3)), s.dovuto) << s.giorni << " " << s.d;

    // An interval of 0 means no change day, and has to be caught before it could serve as a
    // divisor.
    EXPECT_FALSE(giornoBiancheria("20250301", 0, giorno(4, 3)));
    EXPECT_TRUE(giornoBiancheria("20250301", 1, giorno(2, 3)));
    // From the 1st to the 4th is 3 days, a whole interval; the 5th makes 4 and fails, the 7th
    // makes 6 and passes.
    EXPECT_TRUE(giornoBiancheria("20250301", 3, giorno(4, 3)));
    EXPECT_FALSE(giornoBiancheria("20250301", 3, giorno(5, 3)));
    EXPECT_TRUE(giornoBiancheria("20250301", 3, giorno(7, 3)));
    // A negative interval gives no change day either, although 6 days would divide evenly by it.
    EXPECT_FALSE(giornoBiancheria("20250301", -2, giorno(7, 3)));
}

} // namespace
} // namespace floorrota
