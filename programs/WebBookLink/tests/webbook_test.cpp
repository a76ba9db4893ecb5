// The web link's work: the request reader, the import (one reservation a request, whatever
// is read again or cut short) and the availability export.
#include "programs/WebBookLink/impostazioni.h"
#include "programs/WebBookLink/lavoro.h"
#include "programs/WebBookLink/richiesta.h"

#include "archives/definitions.h"
#include "framework/loaded_record.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace webbooklink {
namespace {

namespace fs = std::filesystem;
namespace F = archives::file;

// The optional is dereferenced unchecked, so callers must pass a real calendar date. The defaults
// give 09:05, which the import test expects back as the registration time 0905.
text::Date at(int y, int m, int d, int h = 9, int n = 5) { return *text::Date::fromParts(y, m, d, h, n); }

// A request line: 26 fields, those given set.
std::string riga(std::initializer_list<std::pair<int, std::string>> campi, int quanti = kCampi) {
    // A count below 26 builds a line that is too short: riga({}, 20) yields 20 fields and the
    // values numbered above 20 are left out instead of written past the end.
    std::vector<std::string> f(static_cast<size_t>(quanti));
    // Field numbers count from 1, as in the reader's messages, and become index i - 1 in the
    // vector.
    const std::vector<std::pair<int, std::string>> base{{1, "ROSSI"}, {2, "MARIO"}, {4, "VIA ROMA 1"}, {5, "00100"},
                                                        {6, "ROMA"}, {7, "I"}, {8, "06123"}, {10, "02/01/1960"},
                                                        {14, "01/03/2003"}, {15, "05/03/2003"}, {16, "2"}};
    for (const auto& [i, v] : base)
        if (i <= quanti) f[static_cast<size_t>(i - 1)] = v;
    // The given fields go in after the base ones, so a test can replace a base value or blank it:
    // {10, ""} takes the birth date away.
    for (const auto& [i, v] : campi)
        if (i <= quanti) f[static_cast<size_t>(i - 1)] = v;
    std::string out;
    // The bar goes before each field but the first, so 26 fields carry 25 bars and none at the
    // end.
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "|" : "") + f[i];
    return out;
}

TEST(Reader, RequestsAndRefusals) {
    // Availability lines share the transit file with the requests, so the reader must tell them
    // apart: this one has dates, a room type and a number, and is no request.
    EXPECT_FALSE(eRichiesta("21/03/2003|21/03/2003|DBL|5"));
    EXPECT_FALSE(eRichiesta("   "));
    // Text that is neither blank nor an availability line counts as a request even when it is
    // hopeless. That way leggiRichiesta gets to give a reason for refusing it, and it is not
    // passed over in silence.
    EXPECT_TRUE(eRichiesta("AB"));
    EXPECT_TRUE(eRichiesta(riga({})));

    // The marks choose the codes by position: field 12 gives the second request type and field 20
    // the second room, with "si" in lower case accepted. Fields 24 and 25 are both marked and Pref
    // 2 comes out, so the earlier mark wins.
    const auto ok = leggiRichiesta(riga({{3, "vista mare"}, {12, "SI"}, {20, "si"}, {24, "SI"}, {25, "SI"}}));
    ASSERT_TRUE(std::holds_alternative<Richiesta>(ok));
    const Richiesta& r = std::get<Richiesta>(ok);
    EXPECT_EQ(r.nome, "ROSSI MARIO");
    EXPECT_EQ(r.nascita, "19600102");
    EXPECT_EQ(r.arrivo, "20030301");
    EXPECT_EQ(r.partenza, "20030305");
    EXPECT_EQ(r.persone, 2);
    const Impostazioni imp = predefinite();
    EXPECT_EQ(tipoCliente(r, imp), "Rich 2");
    EXPECT_EQ(tipoCamera(r, imp), "Camera 2");
    EXPECT_EQ(trattamento(r, imp), "Pref 2");
    const Richiesta nessuno = std::get<Richiesta>(leggiRichiesta(riga({{10, ""}})));
    // What is absent reads as one blank, not as an empty string; the same holds for the client
    // type and room type when no field is marked.
    EXPECT_EQ(nessuno.nascita, " ");
    EXPECT_EQ(tipoCliente(nessuno, imp), " ");
    EXPECT_EQ(tipoCamera(nessuno, imp), " ");

    // Each line breaks one rule and is paired with the exact reason expected. 1/3/2003 is refused
    // for lacking two-digit day and month, 30/02/2003 for not being in the calendar, and
    // 28/02/2003 is a good date but falls before the base arrival of 01/03/2003.
    const struct {
        std::string riga;
        std::string motivo;
    } cattive[] = {
        {riga({}, 20), "meno di 26 campi (20)"},
        {riga({{14, "1/3/2003"}}), "data di arrivo non valida: 1/3/2003"},
        {riga({{15, "30/02/2003"}}), "data di partenza non valida: 30/02/2003"},
        {riga({{15, "28/02/2003"}}), "partenza prima dell'arrivo"},
        {riga({{10, "1960-01-02"}}), "data di nascita non valida: 1960-01-02"},
        {riga({{16, "due"}}), "numero di persone non valido: due"},
        {riga({{16, ""}}), "numero di persone non valido: "},
        {riga({{16, "-1"}}), "numero di persone non valido: -1"},
    };
    for (const auto& c : cattive) {
        const auto v = leggiRichiesta(c.riga);
        // A refusal is the string alternative of the variant, not an exception. The import repeats
        // that text on the monitor, so its wording matters.
        ASSERT_TRUE(std::holds_alternative<std::string>(v)) << c.riga;
        EXPECT_EQ(std::get<std::string>(v), c.motivo);
    }
}

TEST(Reader, FuzzedLinesNeverThrow) {
    // The fixed seed makes each run produce the same lines, so a failure can be repeated.
    std::mt19937 gen(113);
    // The characters are those the reader gives meaning to, plus a byte outside ASCII, a tab and a
    // carriage return.
    const std::string alfabeto = "|/0123456789SIsi AZ\xE0\t\r";
    const std::string buona = riga({{19, "SI"}, {23, "SI"}});
    for (int n = 0; n < 20000; ++n) {
        std::string s;
        // Odd rounds damage a good line with one to six edits, to get past the field count and
        // into the field checks; even rounds build up to 120 characters of noise.
        if (n % 2) {
            s = buona;
            for (int k = std::uniform_int_distribution<int>(1, 6)(gen); k > 0; --k) {
                // size() - 1 cannot wrap round here: the good line has at least its 25 bars, and
                // six edits erase at most six characters.
                const size_t p = std::uniform_int_distribution<size_t>(0, s.size() - 1)(gen);
                const int azione = std::uniform_int_distribution<int>(0, 2)(gen);
                const char c = alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(gen)];
                if (azione == 0) s[p] = c;
                else if (azione == 1) s.erase(p, 1);
                else s.insert(p, 1, c);
            }
        } else {
            for (int k = std::uniform_int_distribution<int>(0, 120)(gen); k > 0; --k)
                s += alfabeto[std::uniform_int_distribution<size_t>(0, alfabeto.size() - 1)(gen)];
        }
        ASSERT_NO_THROW({
            (void)eRichiesta(s);
            const auto v = leggiRichiesta(s);
            if (const auto* r = std::get_if<Richiesta>(&v)) {
                EXPECT_EQ(r->arrivo.size(), 8u);
                // Dates are held as eight digits, year first, so comparing the strings compares
                // the days. An accepted request must keep this order whatever the damage done to
                // its line.
                EXPECT_LE(r->arrivo, r->partenza);
                EXPECT_GE(r->persone, 0);
            }
        }) << s;
    }
}

// Gives each test fresh archives, a transit file to fill and a monitor that gathers the messages.
// The monitor is not emptied between imports, so its size counts the messages of the whole test.
class Import : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::ClientiAbituali, F::Note, F::Contatori,
                              F::TipiCamere})
            archives.create(f);
        // The counters hold the last numbers used: with 40 and 700, the first new client is 41 and
        // the first reservation 701.
        archives.add(F::Contatori, "Contatori", {"NumeroHotel", "Clienti", "PrenotazioniHotel"}, {{1, 40, 700}});
    }
    void transito(const std::vector<std::string>& righe) {
        std::string s;
        for (const auto& r : righe) s += r + "\r\n";
        folder.write("WebBook.txt", s);
    }
    Importazione importa(text::Date t = at(2003, 2, 10)) {
        return importaRichieste(folder.path(), imp, t, [this](const std::string& r) { monitor.push_back(r); });
    }
    std::vector<std::string> rows(const char* file, const std::string& sql, const std::vector<std::string>& fields) {
        return archives.rowsAsText(file, sql, fields);
    }
    std::vector<std::string> contatori() {
        return rows(F::Contatori, "SELECT * FROM Contatori", {"Clienti", "PrenotazioniHotel"});
    }
    // Everything the import may write in the hotel's archives.
    std::vector<std::string> tutto() {
        // Taken before and after an import, the two lists are equal only if the counters, clients,
        // notes, headers and room lines read here are unchanged.
        std::vector<std::string> out = contatori();
        for (const auto& r : rows(F::ClientiAbituali, "SELECT * FROM ClientiAbituali ORDER BY Codice", {"Codice", "CognomeNome"}))
            out.push_back(r);
        for (const auto& r : rows(F::Note, "SELECT * FROM [Note]", {"CodiceCliente", "NumeroNota", "Nota"})) out.push_back(r);
        for (const auto& r : rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione ORDER BY NumeroPrenotazione",
                                  {"NumeroPrenotazione", "NomeCliente"}))
            out.push_back(r);
        for (const auto& r : rows(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione ORDER BY NumeroPrenotazione",
                                  {"NumeroPrenotazione", "DataArrivo"}))
            out.push_back(r);
        return out;
    }
    // A test that needs its own codes changes this before calling importa(), which passes it on at
    // each call.
    Impostazioni imp = predefinite();
    std::vector<std::string> monitor;
};

TEST_F(Import, ARequestReadTwiceGivesOneClientOneNoteOneReservation) {
    // Distinct codes show which setting each mark picks: field 11 gives BRO, field 21 SUP and
    // field 23 WELL.
    imp.righe = {".\\", "WebBook.txt", "BRO", "PRE", "OFF", "STD", "BAL", "SUP", "SGL", "WELL", "HEAL", "BEAU"};
    // The availability line in front must count nowhere, not even among the discarded ones.
    transito({"01/03/2003|01/03/2003|DBL|5", riga({{3, "Vista mare"}, {11, "SI"}, {21, "SI"}, {23, "SI"}, {26, "culla"}})});
    const Importazione prima = importa();
    EXPECT_EQ(prima.aggiunte, 1);
    EXPECT_EQ(prima.scartate + prima.errori + prima.presenti, 0);
    for (int i = 0; i < 2; ++i) {
        const Importazione poi = importa();
        // Even presenti stays at zero: a recorded line is skipped before the search for an
        // existing reservation, which is what presenti counts.
        EXPECT_EQ(poi.aggiunte + poi.presenti + poi.scartate + poi.errori, 0);
    }
    EXPECT_EQ(contatori(), (std::vector<std::string>{"41 701"}));
    // The three spaces after the telephone are a Provincia of one blank between two separators.
    EXPECT_EQ(rows(F::ClientiAbituali, "SELECT * FROM ClientiAbituali",
                   {"NumeroHotel", "Codice", "CognomeNome", "DataNascita", "Localita", "Nazione", "Telefono1", "Provincia",
                    "DataInserimento", "CapoFamiglia", "ConsensoPrivacy", "Arrangiamento", "TipoCliente"}),
              (std::vector<std::string>{"1 41 ROSSI MARIO 19600102 ROMA I 06123   20030210 S S WELL BRO"}));
    EXPECT_EQ(rows(F::Note, "SELECT * FROM [Note]", {"NumeroHotel", "Tipo", "CodiceCliente", "NumeroNota", "Urgente", "Nota"}),
              (std::vector<std::string>{"1 1 41 9999 0 Vista mare"}));
    // The header names the guest but has 0 as CodiceCliente, although client 41 was made by the
    // same request.
    EXPECT_EQ(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione",
                   {"NumeroPrenotazione", "IdUser", "TipoPrenotazione", "DataRegistrazione", "OraRegistrazione", "NomeCliente",
                    "CodiceCliente", "Località", "NumeroPersone", "OraArrivo", "Trattamento", "TipoCliente", "Stato"}),
              (std::vector<std::string>{"701 AUT C 20030210 0905 ROSSI MARIO 0 ROMA 2 20 WELL BRO I"}));
    EXPECT_EQ(rows(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione",
                   {"NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza", "TipoCamera", "QuantitàCamere",
                    "GiorniTariffa", "Food", "Beverage", "Trattamento", "NumeroPersone", "Note"}),
              (std::vector<std::string>{"701 C 20030301 20030305 SUP 1 1 1 1 WELL 2 culla"}));
    // Three imports leave one message, since reading a recorded line again says nothing.
    ASSERT_EQ(monitor.size(), 1u);
    EXPECT_EQ(monitor[0], "10/02/2003 09:05 ROSSI MARIO arrivo 01/03/2003: prenotazione 701, nuovo cliente 41");
}

// Both the header and the room line are deleted, so only the record of lines read can stop the
// import from making the reservation again while its line is still in the file.
TEST_F(Import, ACancelledReservationDoesNotComeBack) {
    transito({riga({})});
    importa();
    archives.open(F::SchedaPrenotazione).execute("DELETE FROM Scheda_Prenotazione");
    archives.open(F::CamerePrenotazione).execute("DELETE FROM Camere_Prenotazione");
    const Importazione poi = importa();
    EXPECT_EQ(poi.aggiunte, 0);
    EXPECT_TRUE(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NomeCliente"}).empty());
    EXPECT_EQ(contatori(), (std::vector<std::string>{"41 701"}));
}

TEST_F(Import, OneFamilyTwoReservationsAndNoClientFoundInsideAnother) {
    // ROSSINI MARIO has the same birth date as ROSSI MARIO and must not be taken for him, while
    // "rossi anna" must be found for ROSSI ANNA despite the case.
    archives.add(F::ClientiAbituali, "ClientiAbituali", {"Codice", "CognomeNome", "DataNascita"},
                 {{12, "ROSSINI MARIO", "19600102"}, {13, "rossi anna", "19650505"}});
    // The two requests share surname and arrival, so the check for an existing reservation has to
    // compare the full name.
    transito({riga({}), riga({{2, "ANNA"}, {10, "05/05/1965"}})});
    const Importazione e = importa();
    EXPECT_EQ(e.aggiunte, 2);
    EXPECT_EQ(rows(F::ClientiAbituali, "SELECT * FROM ClientiAbituali ORDER BY Codice", {"Codice", "CognomeNome"}),
              (std::vector<std::string>{"12 ROSSINI MARIO", "13 rossi anna", "41 ROSSI MARIO"}));
    EXPECT_EQ(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione ORDER BY NumeroPrenotazione",
                   {"NumeroPrenotazione", "NomeCliente"}),
              (std::vector<std::string>{"701 ROSSI MARIO", "702 ROSSI ANNA"}));
    // Two reservations but a single new client: a client found in the archive uses up no number.
    EXPECT_EQ(contatori(), (std::vector<std::string>{"41 702"}));
}

TEST_F(Import, ABadLineIsReportedChangesNoArchiveAndTheOthersGoOn) {
    const std::vector<std::string> prima = tutto();
    transito({riga({}, 20)});
    EXPECT_EQ(importa().scartate, 1);
    // The discarded line goes into the record of lines but touches none of the hotel's archives.
    EXPECT_EQ(tutto(), prima);
    ASSERT_EQ(monitor.size(), 1u);
    EXPECT_NE(monitor[0].find("Richiesta scartata, meno di 26 campi (20): ROSSI|MARIO"), std::string::npos) << monitor[0];
    transito({riga({}, 20), riga({{16, "x"}}), riga({{1, "VERDI"}})});
    const Importazione e = importa();
    EXPECT_EQ(e.scartate, 1);  // the 20-field line is recorded already
    EXPECT_EQ(e.aggiunte, 1);
    // One message from the first import, then one for the line with "x" persons and one for VERDI;
    // the 20-field line is not reported twice.
    EXPECT_EQ(monitor.size(), 3u);
    EXPECT_EQ(importa().scartate, 0);
}

TEST_F(Import, AFailedWriteLeavesNothingAndTheNextReadingCompletesIt) {
    // The room lines' archive cannot take the row: the header, the client, the note and the
    // counters written before it go back with it.
    archives.open(F::CamerePrenotazione).execute("DROP TABLE Camere_Prenotazione");
    const std::vector<std::string> prima = contatori();
    transito({riga({{3, "nota"}})});
    const Importazione e = importa();
    EXPECT_EQ(e.errori, 1);
    // The numbers taken for the failed request are given back too, so the later success still gets
    // 41 and 701 and leaves no gap.
    EXPECT_EQ(contatori(), prima);
    EXPECT_TRUE(rows(F::ClientiAbituali, "SELECT * FROM ClientiAbituali", {"Codice"}).empty());
    EXPECT_TRUE(rows(F::Note, "SELECT * FROM [Note]", {"Nota"}).empty());
    EXPECT_TRUE(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NomeCliente"}).empty());
    // The table was dropped from the archive, so the file is removed and created anew before
    // trying again.
    fs::remove(folder.path() / F::CamerePrenotazione);
    archives.create(F::CamerePrenotazione);
    // This succeeds only because a failed line is not recorded as read; otherwise the request
    // would be lost.
    EXPECT_EQ(importa().aggiunte, 1);
    EXPECT_EQ(importa().aggiunte, 0);
    EXPECT_EQ(contatori(), (std::vector<std::string>{"41 701"}));
}

TEST_F(Import, WithTheRecordLostTheNameAndArrivalStillGuard) {
    // Client 41 is the next to be created and a note already sits under that code. The import must
    // replace its text, not add a second row.
    archives.add(F::Note, "Note", {"NumeroHotel", "Tipo", "CodiceCliente", "NumeroNota", "Nota"}, {{1, 1, 41, 9999, "vecchia"}});
    transito({riga({{3, "nuova"}})});
    importa();
    // Without the record the line looks new, and the reservation is recognised by guest name and
    // arrival date instead. It then counts as presenti and uses no numbers.
    fs::remove(folder.path() / kFileRegistro);
    const Importazione e = importa();
    EXPECT_EQ(e.presenti, 1);
    EXPECT_EQ(e.aggiunte, 0);
    EXPECT_EQ(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NumeroPrenotazione"}),
              (std::vector<std::string>{"701"}));
    EXPECT_EQ(rows(F::Note, "SELECT * FROM [Note]", {"CodiceCliente", "Nota"}), (std::vector<std::string>{"41 nuova"}));
    EXPECT_EQ(contatori(), (std::vector<std::string>{"41 701"}));
}

TEST_F(Import, ANumberTakenByHandIsPassedOver) {
    // The counter still says 700 while 701 is in use, so the import must check the archive as well
    // and move on to 702.
    archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "NomeCliente"}, {{701, "ALTRO"}});
    transito({riga({})});
    importa();
    EXPECT_EQ(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione WHERE NomeCliente = 'ROSSI MARIO'",
                   {"NumeroPrenotazione"}),
              (std::vector<std::string>{"702"}));
}

TEST_F(Import, NoTransitFileDoesNothing) {
    EXPECT_EQ(importa().aggiunte, 0);
    // With nothing to read, the record of lines is not even created.
    EXPECT_FALSE(fs::exists(folder.path() / kFileRegistro));
}

class Export : public Import {
protected:
    void SetUp() override {
        Import::SetUp();
        // The types are added out of order, and APP has a different Tipologia: the export must
        // sort by Sigla and leave APP out.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita", "Tipologia"},
                     {{"SGL", 4, "C"}, {"APP", 9, "A"}, {"DBL", 10, "C"}});
        // The key is year, month and type. Libere gives each day five characters, so day 31 starts
        // at 5 * 30 = 150 and reads 7, while 1 April starts at 0 and reads 2.
        archives.add(F::Disponibilita, "DisponibilitàTipi", {"AMT", "Libere"},
                     {{"200303DBL", std::string(5 * 30, ' ') + "    7"}, {"200304DBL", "    2"}});
    }
};

// The period crosses a month end, so DBL needs two rows. SGL has none and falls back on its
// Quantita of 4 for both days.
TEST_F(Export, TypeByTypeDayByDayAndQuantitaWhereTheMonthHasNoRow) {
    EXPECT_EQ(righeDisponibilita(folder.path(), at(2003, 3, 31), at(2003, 4, 1)),
              (std::vector<std::string>{"31/03/2003|31/03/2003|DBL|7", "01/04/2003|01/04/2003|DBL|2",
                                        "31/03/2003|31/03/2003|SGL|4", "01/04/2003|01/04/2003|SGL|4"}));
}

TEST_F(Export, AWaitingRequestIsImportedBeforeTheFileIsRewritten) {
    transito({"01/03/2003|01/03/2003|DBL|5", riga({})});
    esportaDisponibilita(folder.path(), imp, at(2003, 3, 31), at(2003, 3, 31), at(2003, 2, 10), [](const std::string&) {});
    EXPECT_EQ(rows(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NomeCliente"}),
              (std::vector<std::string>{"ROSSI MARIO"}));
    // The rewrite drops the request along with the old availability line, so the import has to
    // come first.
    EXPECT_EQ(folder.read("WebBook.txt"), "31/03/2003|31/03/2003|DBL|7\r\n31/03/2003|31/03/2003|SGL|4\r\n");
}

TEST_F(Export, ARequestThatCannotBeImportedKeepsTheFile) {
    // Without the room lines' table the request cannot be written, and rewriting the file would
    // then lose it. The export must throw and leave the file as it was.
    archives.open(F::CamerePrenotazione).execute("DROP TABLE Camere_Prenotazione");
    transito({riga({})});
    const std::string prima = folder.read("WebBook.txt");
    EXPECT_THROW(esportaDisponibilita(folder.path(), imp, at(2003, 3, 31), at(2003, 3, 31), at(2003, 2, 10),
                                      [](const std::string&) {}),
                 std::runtime_error);
    EXPECT_EQ(folder.read("WebBook.txt"), prima);
}

TEST(Settings, AMissingFileIsWrittenWithTheDefaults) {
    testing_support::TempFolder folder;
    const Impostazioni imp = leggiImpostazioni(folder.path());
    EXPECT_EQ(folder.read("WebBookLink.txt"),
              ".\\\r\nWebBook.txt\r\nRich 1\r\nRich 2\r\nRich 3\r\nCamera 1\r\nCamera 2\r\nCamera 3\r\nCamera 4\r\n"
              "Pref 1\r\nPref 2\r\nPref 3\r\n");
    // The index counts from 0: preferenza(2) is the third preference, the last of the twelve
    // lines.
    EXPECT_EQ(imp.preferenza(2), "Pref 3");
    // The default folder ".\" stands for the archives' folder itself and leaves no trace in the
    // path.
    EXPECT_EQ(fileTransito(folder.path(), imp), folder.path() / "WebBook.txt");
}

} // namespace
} // namespace webbooklink

namespace webbooklink {
namespace {

using FileImpostazioni = testing_support::InArchivesFolder;

// A settings dialog writes back only its own lines, and only while they are still the ones it
// showed: another workstation's change of them is not written over, of another line is kept.
TEST_F(FileImpostazioni, ADialogsLinesAreSavedOnlyOverWhatItShowed) {
    const Impostazioni mostrate = leggiImpostazioni(folder.path());
    Impostazioni altra = mostrate;
    altra.righe[1] = "Altro.txt";  // another workstation's transit file name
    scriviImpostazioni(folder.path(), altra);
    const Impostazioni scritte = cambiaRighe(folder.path(), mostrate, 2, {"R1", "R2", "R3"});
    EXPECT_EQ(scritte.nomeFile(), "Altro.txt");
    EXPECT_EQ(leggiImpostazioni(folder.path()).righe, scritte.righe);
    EXPECT_EQ(scritte.richiesta(2), "R3");

    altra = scritte;
    altra.righe[3] = "ALTRA";
    scriviImpostazioni(folder.path(), altra);
    try {
        cambiaRighe(folder.path(), scritte, 2, {"S1", "S2", "S3"});
        ADD_FAILURE() << "written over another workstation's codes";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato le impostazioni di WebBookLink.txt nel frattempo: "
                               "nulla è stato registrato.");
    }
    EXPECT_EQ(leggiImpostazioni(folder.path()).righe, altra.righe);
}

} // namespace
} // namespace webbooklink
