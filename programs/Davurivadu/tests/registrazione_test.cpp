/*
 * Runs registration and cancellation of allotments against real archive files in a folder of their
 * own, then reads the stored rows, the month cells, the counter and the messages back. Most tests
 * compare the whole folder as text before and after a call, so a refusal has to leave no trace in
 * any table. A desk's knowledge of an allotment is its StatoDavurivadu: a copy taken earlier
 * stands for a second desk with stale data. The later fixtures go further, one running several
 * driver processes released together at a gate, the other clicking the desk's own buttons.
 */
#include "programs/Davurivadu/registrazione.h"

#include "archives/allotments.h"
#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "programs/Davurivadu/adesktop.h"
#include "programs/availability_common/aggiornamenti.h"
#include "programs/availability_common/celle.h"
#include "testing/archives/archive_folder.h"
#include "testing/lock_holder.h"
#include "testing/temp_folder.h"
#include "testing/workstations.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal_clerk.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace davurivadu {
namespace {

namespace F = archives::file;
namespace fs = std::filesystem;

// Builds the expected text of a month, whose cells are five characters wide with one for each day.
// For March, volte("    2", 3) + volte("    0", 28) is 31 cells or 155 characters: two rooms on
// the first three nights and none afterwards.
std::string volte(const std::string& cella, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += cella;
    return out;
}

// The second date is the departure, which is not a night: 1 to 4 March holds the nights of the
// 1st, 2nd and 3rd. The type is in lower case on purpose of the checks below, which find it stored
// as DBL.
const RigaPeriodo kMarzo{"01/03/2024", "04/03/2024", "dbl", 2, ""};

// The framework builds a new fixture for each test, so numbering starts over from the counter set
// here and no allotment passes from one test to the next.
class Registrazione : public testing_support::InArchivesFolder {
protected:
    // Stores the least a registration needs: a counter, one company, one agency and two room
    // types. The tests' expected numbers and names all come from these rows.
    void SetUp() override {
        // The counter holds the last number given, so the first allotment of a test is 101.
        archives.add(F::Contatori, "Contatori", {"NumeroHotel", "PrenotazioniHotel"}, {{1, 100}});
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia",
                      "Telefono1"},
                     {{1, 7, "ROSSI VIAGGI", "VIA ROMA 1", "00100", "ROMA", "RM", "06 123"}});
        // The agency's code differs from the company's, so a row stored under the wrong kind of
        // holder shows up in the comparisons.
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{1, 3, "SOLE TOUR"}});
        // Ten doubles exist, which is why the free count of DBL goes back to 10 a day once an
        // allotment is cancelled.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"DBL", 10}, {"SGL", 5}});
        // These archives have to be there even with no rows added: further down, taking Colori
        // away makes a registration fail and taking Generico1 away makes a cancellation fail.
        for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::Colori, F::Generico1, F::Generico,
                              F::SchedaCliente})
            archives.create(f).close();
        archives::CreaAllotments(folder.path());
        // The number is left unset, which means a holder with no allotment yet; the first
        // successful registration fills it in.
        stato.NumeroHotel = 1;
        stato.CodiceDittaAllotment = 7;
        a.cartella = folder.path();
        a.postazione = "3";
        // With no waiting time a lock held elsewhere is refused at once, so the test that holds
        // the availability lock does not stand still.
        a.attesa = std::chrono::milliseconds(0);
    }

    ::testing::AssertionResult registra(const std::vector<RigaPeriodo>& p, const std::vector<RigaRilascio>& r = {},
                                        Intestatario chi = Intestatario::Ditta) {
        // The outcome is kept in the fixture because the assertion result carries only success or
        // failure; tests read the title and message of a refusal from esito straight after the
        // call.
        esito = RegistraAllotment(stato, chi, p, r, a);
        if (esito.ok) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << esito.titolo << ": " << esito.messaggio;
    }
    // Outcome of the last call to registra; cancella and direct calls to RegistraAllotment leave
    // it untouched.
    EsitoAllotment esito;
    // The question is asked inside CancellaAllotment, so the clerk's answer has to be queued
    // before the call.
    EsitoAllotment cancella(ui::Answer risposta = ui::Answer::Yes) {
        dialogs.answer(risposta);
        return CancellaAllotment(stato, a);
    }

    // Every row of every archive of the folder, as text, sorted; the registration's date and
    // time left out when asked.
    std::vector<std::string> tutto(bool senzaOra = false) {
        // The rows come out as file|table|value|value and so on. Two equal lists therefore mean
        // the same rows in the same tables, with duplicates counted too.
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(folder.path())) {
            // Lock files, printed pages and layouts may lie in the same folder; they are not
            // archives and would upset the comparison.
            if (e.path().extension() != ".mdb") continue;
            db::Database d = db::Database::open(files::fromPath(e.path().filename()), folder.path(), true);
            for (const std::string& t : d.tableNames()) {
                // The brackets let table names with accented letters, such as DisponibilitàTipi,
                // be opened like the others.
                db::Recordset rs = d.openRecordset("[" + t + "]", db::RecordsetType::Snapshot);
                for (; !rs.eof(); rs.moveNext()) {
                    std::string r = files::fromPath(e.path().filename()) + "|" + t;
                    for (int i = 0; i < rs.fieldCount(); ++i) {
                        const std::string n = rs.field(i).name();
                        // These fields may change each time an allotment is stored. Left in, a
                        // registration repeated without changes would look like a different one.
                        if (senzaOra && (n == "DataRegistrazione" || n == "DataModifica" || n == "OraRegistrazione"))
                            continue;
                        r += "|" + rs.field(i).value().toText();
                    }
                    out.push_back(r);
                }
            }
        }
        // A registration may delete rows and write them again, and folders list their files in no
        // fixed order. Sorting makes the comparison depend on content alone.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Gives the rows of one allotment number, each as its chosen fields separated by blanks. An
    // empty field still leaves its blank, which explains runs such as "7   0" in the expected
    // texts.
    std::vector<std::string> righe(const char* file, const std::string& tabella, const std::vector<std::string>& campi,
                                   int numero) {
        return archives.rowsAsText(file, "SELECT * FROM " + tabella + " WHERE NumeroPrenotazione = " +
                                             std::to_string(numero),
                                   campi);
    }
    // The key is year, month and type run together, as in 202403DBL. The result is the month's
    // text for one count, such as Allotment or Libere.
    std::string tipi(const std::string& amt, const char* campo) {
        const auto r = archives.rowsAsText(F::Disponibilita, "SELECT * FROM [DisponibilitàTipi] WHERE AMT = '" + amt + "'",
                                           {campo});
        // A month with no row gives an empty text, so a comparison fails with a readable
        // difference instead of reading past an empty list.
        return r.empty() ? "" : r.front();
    }
    // Last number given. Comparing it after a refusal shows whether a number was wasted.
    long contatore() {
        return std::stol(archives.rowsAsText(F::Contatori, "SELECT * FROM Contatori", {"PrenotazioniHotel"}).front());
    }
    // The chart's Uso cells of a room's month row.
    std::string uso(const std::string& amc) {
        // The chart has one row for each room and month, and here one character stands for one
        // day: position 0 is the 1st.
        const auto r = archives.rowsAsText(F::Disponibilita, "SELECT * FROM Monitor WHERE AMC = '" + amc + "'", {"Uso"});
        return r.empty() ? "" : r.front();
    }

    // Keeps every question and message shown since the test began, so the sizes and indexes of
    // asked() run across several calls in one test.
    testing_ui::ScriptedDialogs dialogs;
    // Carries hotel, holder and allotment number from one call to the next, as a desk does. With
    // 101 in it a registration rewrites 101; with 0 it asks for a new number.
    StatoDavurivadu stato;
    Ambiente a;
};

TEST_F(Registrazione, ANewAllotmentIsNumberedStoredNightByNightAndCountedThenRewrittenAndCancelled) {
    // The first call starts with number 0, so it draws 101 from the counter and writes it back
    // into stato.
    ASSERT_TRUE(registra({kMarzo}));
    EXPECT_EQ(stato.NumeroAllotment, 101);
    EXPECT_EQ(contatore(), 101);
    EXPECT_EQ(righe(F::SchedaPrenotazione, "Scheda_Prenotazione",
                    {"NumeroHotel", "NomeCliente", "TipoPrenotazione", "NumeroPersone", "Ditta", "CodiceDitta",
                     "Agenzia", "CodiceAgenzia", "Località", "Telefono", "Operatore"},
                    101),
              std::vector<std::string>{"1 Allotment R 1 ROSSI VIAGGI 7   0 ROMA 06 123  "});
    EXPECT_EQ(righe(F::CamerePrenotazione, "Camere_Prenotazione",
                    {"DataArrivo", "DataPartenza", "TipoCamera", "QuantitàCamere", "NumeroCamera", "TipoPrenotazione",
                     "NumeroPersone", "Food"},
                    101),
              std::vector<std::string>{"20240301 20240304 DBL 2   R 1 1"});
    // One row for each night, each with the full room count and nothing used yet. There is none
    // for 4 March, the departure day.
    EXPECT_EQ(righe(F::Davurivadu, "Riserva",
                    {"TipoDitta", "CodiceDitta", "DataAllotments", "TipoCamere", "TotaleCamere", "CamereUtilizzate",
                     "CamereNonUtilizzate", "Scaduto"},
                    101),
              (std::vector<std::string>{"D 7 20240301 DBL 2 0 2 N", "D 7 20240302 DBL 2 0 2 N",
                                        "D 7 20240303 DBL 2 0 2 N"}));
    const std::string allotment = tipi("202403DBL", "Allotment");
    // The month total has to agree with the nightly rows: 2 on three days, 0 on the other 28.
    EXPECT_EQ(allotment, volte("    2", 3) + volte("    0", 28));

    // Again, unchanged: the same rows but for the date and time, the same counters.
    const auto registrato = tutto(true);
    // The number is now in stato, so the same allotment is taken out and put in again. Had its old
    // rooms not been taken out first, the cells would read 4 instead of 2.
    ASSERT_TRUE(registra({kMarzo}));
    EXPECT_EQ(stato.NumeroAllotment, 101);
    EXPECT_EQ(tutto(true), registrato);

    // No keeps it; Yes takes every row and count away, and the number is not given again.
    EXPECT_TRUE(cancella(ui::Answer::No).ok);
    // Answering No counts as done, not as refused: ok is true, yet nothing has changed.
    EXPECT_EQ(tutto(true), registrato);
    ASSERT_TRUE(cancella().ok);
    // The two questions are the two cancellations; the registrations before them showed no dialog.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Confermi la Cancellazione dell'Davurivadu?\r\n"
                                       "(Questa operazione scollegherà le eventuali\r\n"
                                       "prenotazioni precedentemente inserite)");
    EXPECT_EQ(dialogs.asked()[1].title, "Cancella");
    // The desk forgets the number once it is cancelled, so that its next registration is a new
    // allotment.
    EXPECT_EQ(stato.NumeroAllotment, 0);
    for (const auto& [file, tabella] : std::vector<std::pair<const char*, const char*>>{
             {F::SchedaPrenotazione, "Scheda_Prenotazione"}, {F::CamerePrenotazione, "Camere_Prenotazione"},
             {F::Davurivadu, "Riserva"}, {F::Davurivadu, "DatiScadenza"}, {F::Davurivadu, "Scadenze"},
             {F::Davurivadu, "CamereAssegnate"}})
        EXPECT_TRUE(righe(file, tabella, {"NumeroHotel"}, 101).empty()) << tabella;
    EXPECT_EQ(tipi("202403DBL", "Allotment"), volte("    0", 31));
    // The rooms return to the free count as well as leaving the allotment count; the two columns
    // have to move together.
    EXPECT_EQ(tipi("202403DBL", "Libere"), volte("   10", 31));
    ASSERT_TRUE(registra({kMarzo}));
    // Cancelling does not turn the counter back, so 101 stays retired and the next allotment is
    // 102.
    EXPECT_EQ(stato.NumeroAllotment, 102);
}

TEST_F(Registrazione, AnAgencysRoomsAssignedBeforeTheFirstRegistrationAreHeldWithoutPeriodLines) {
    stato.CodiceDittaAllotment = 3;
    // Rooms assigned before there is an allotment wait under number 0 with the holder's code. The
    // registration has to move this row to the number it draws.
    archives.add(F::Davurivadu, "CamereAssegnate",
                 {"NumeroHotel", "TipoDitta", "NumeroPrenotazione", "CodiceDitta", "DataArrivo", "DataPartenza",
                  "NumeroCamera"},
                 {{1, "A", 0, 3, "20240305", "20240307", "101"}});
    // The second release starts and ends on the same day. It is a valid line, but it spans no
    // night.
    const std::vector<RigaRilascio> rilasci{{"01/03/2024", "04/03/2024", 2}, {"05/03/2024", "05/03/2024", 1}};
    // An empty list of periods is accepted: the assigned room alone is enough for an allotment.
    ASSERT_TRUE(registra({}, rilasci, Intestatario::Agenzia));
    EXPECT_EQ(stato.NumeroAllotment, 101);
    // For an agency the company fields stay empty and 0, the reverse of what a company's allotment
    // stores.
    EXPECT_EQ(righe(F::SchedaPrenotazione, "Scheda_Prenotazione", {"Ditta", "CodiceDitta", "Agenzia", "CodiceAgenzia"}, 101),
              std::vector<std::string>{"  0 SOLE TOUR 3"});
    EXPECT_TRUE(righe(F::CamerePrenotazione, "Camere_Prenotazione", {"NumeroHotel"}, 101).empty());
    EXPECT_TRUE(righe(F::Davurivadu, "Riserva", {"NumeroHotel"}, 101).empty());
    // The row that waited under number 0 is now found under 101.
    EXPECT_EQ(righe(F::Davurivadu, "CamereAssegnate", {"NumeroCamera"}, 101), std::vector<std::string>{"101"});
    EXPECT_EQ(archives.rowsAsText(F::Generico1, "SELECT * FROM Camere_Riserva",
                                  {"NumeroCamera", "DataInizio", "DataFine", "Note", "CodiceDitta", "CodiceAllotments"}),
              std::vector<std::string>{"101 20240305 20240307 SOLE TOUR 0 101"});
    const std::string chart = uso(disponibilita::chiaveMese(2024, 3, "101"));
    // Position 4 is the 5th, so the mark covers the 5th, 6th and 7th. Unlike the nightly counts,
    // the chart includes the departure day.
    EXPECT_EQ(chart.substr(4, 3), "YYY") << chart;
    EXPECT_EQ(righe(F::Davurivadu, "DatiScadenza", {"TipoDitta", "CodiceDitta", "DataArrivo", "DataPartenza", "Giorni"}, 101),
              (std::vector<std::string>{"A 3 20240301 20240304 2", "A 3 20240305 20240305 1"}));
    // The first release, 1 to 4 March, unfolds into three nights of 2 days each. The one of 5
    // March is kept in DatiScadenza but adds nothing here.
    EXPECT_EQ(righe(F::Davurivadu, "Scadenze", {"DataAllotments", "GiorniScadenza"}, 101),
              (std::vector<std::string>{"20240301 2", "20240302 2", "20240303 2"}));

    ASSERT_TRUE(cancella().ok);
    EXPECT_TRUE(archives.rowsAsText(F::Generico1, "SELECT * FROM Camere_Riserva", {"NumeroCamera"}).empty());
    EXPECT_TRUE(righe(F::Davurivadu, "CamereAssegnate", {"NumeroCamera"}, 101).empty());
    // No mark of the room may remain anywhere in the month, not just on the three days checked
    // above.
    EXPECT_EQ(uso(disponibilita::chiaveMese(2024, 3, "101")).find('Y'), std::string::npos);
}

TEST_F(Registrazione, NoHolderPickedOrADateThatIsNoDayIsRefusedBeforeAnythingIsWritten) {
    const auto prima = tutto();
    // Code 0 is nobody picked; code 8 is a company that is not in the archive. The other two cases
    // have a valid holder and one bad date, in a line the message numbers from 1.
    struct Caso {
        int32_t codice;
        std::vector<RigaPeriodo> periodi;
        std::vector<RigaRilascio> rilasci;
        const char* messaggio;
    } casi[] = {
        {0, {kMarzo}, {}, "Scegliere prima la ditta dall'elenco."},
        {8, {kMarzo}, {}, "Scegliere prima la ditta dall'elenco."},
        {7, {kMarzo, {"31/02/2024", "04/03/2024", "DBL", 1, ""}}, {}, "Date non valide nella riga 2 delle camere"},
        {7, {kMarzo}, {{"01/03/2024", "", 2}}, "Date non valide nella riga 1 dei rilasci"},
    };
    for (const Caso& c : casi) {
        stato.CodiceDittaAllotment = c.codice;
        // registra is called for its refusal; the message itself is then read from esito.
        EXPECT_FALSE(registra(c.periodi, c.rilasci)) << c.messaggio;
        const EsitoAllotment& e = esito;
        EXPECT_NE(e.messaggio.find(c.messaggio), std::string::npos) << e.messaggio;
        EXPECT_EQ(e.titolo, "Registra");
        EXPECT_EQ(stato.NumeroAllotment, 0);
    }
    // Compared once after all the cases, dates and times included: none of the four refusals wrote
    // a row.
    EXPECT_EQ(tutto(), prima);
}

TEST_F(Registrazione, AFailureAfterTheTakeOutLeavesEveryArchiveAsItWas) {
    ASSERT_TRUE(registra({kMarzo}));
    const auto prima = tutto();
    {
        // Another workstation writing the availability: refused whole.
        testing_support::LockHolder altra(folder.path(), disponibilita::kBlocco);
        // Without this check a lock that was never obtained would make the refusal below mean
        // nothing.
        ASSERT_TRUE(altra.holds());
        // Type and dates differ from the stored allotment, so even a partly finished change would
        // alter the folder's text.
        EXPECT_FALSE(registra({{"01/03/2024", "06/03/2024", "SGL", 1, ""}}));
        EXPECT_NE(esito.messaggio.find("La disponibilità è in aggiornamento su un'altra postazione."), std::string::npos)
            << esito.messaggio;
        EXPECT_EQ(tutto(), prima);
    }
    // The put-in needs the chart's colours: without them nothing of the new state may stand.
    fs::remove(folder.path() / F::Colori);
    // The old rows are taken out before this failure comes, so the equality below proves that they
    // were put back.
    EXPECT_FALSE(registra({{"01/03/2024", "06/03/2024", "SGL", 1, ""}}));
    EXPECT_NE(esito.messaggio.find("Colori.mdb"), std::string::npos) << esito.messaggio;
    EXPECT_NE(esito.messaggio.find("Nessun archivio è stato modificato."), std::string::npos) << esito.messaggio;
    // The comparison leaves Colori out without harm: its removal can go unnoticed only because it
    // adds no row to the text.
    EXPECT_EQ(tutto(), prima);
    EXPECT_EQ(stato.NumeroAllotment, 101);
}

// The other desk picked the same holders while they had no allotment and registers after this
// one: it is refused, no number is drawn and the rooms stay counted once.
TEST_F(Registrazione, AHoldersAllotmentRegisteredMeanwhileRefusesTheSecondDesksNewOne) {
    for (Intestatario chi : {Intestatario::Ditta, Intestatario::Agenzia}) {
        // Cleared so that the second round, for the agency, starts as a new allotment too.
        stato.NumeroAllotment = 0;
        stato.CodiceDittaAllotment = chi == Intestatario::Ditta ? 7 : 3;
        // The copy has to be made before the registration: it still says that the holder has no
        // allotment.
        StatoDavurivadu altra = stato;
        ASSERT_TRUE(registra({kMarzo}, {}, chi));
        const auto dopo = tutto();
        const long numero = stato.NumeroAllotment;
        const EsitoAllotment e = RegistraAllotment(altra, chi, {kMarzo}, {}, a);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.titolo, "Registra");
        EXPECT_EQ(e.messaggio, std::string("Un'altra postazione ha già registrato l'allotment ") +
                                   (chi == Intestatario::Ditta ? "di questa ditta" : "di questa agenzia") + " (n. " +
                                   std::to_string(numero) + ").\r\nRichiamarlo dall'elenco per modificarlo: nulla è "
                                   "stato modificato.");
        EXPECT_EQ(altra.NumeroAllotment, 0);
        EXPECT_EQ(tutto(), dopo);
        // The counter stands at the winner's number, 101 for the company and 102 for the agency,
        // so the refused desk drew none.
        EXPECT_EQ(contatore(), numero);
    }
    // Two rooms for the company and two for the agency make 4 on each of three nights. A refused
    // registration that was counted all the same would bring it to 6 or 8. Twenty characters are
    // the first four days.
    EXPECT_EQ(tipi("202403DBL", "Allotment").substr(0, 20), "    4    4    4    0");
}

// Two desks that picked the company while it had no allotment register at the same moment.
TEST_F(Registrazione, TwoDesksRegisteringACompanysFirstAllotmentAtOnceStoreOne) {
    // Run with no arguments, each driver loads company 7 before it stops at the gate. Both
    // therefore go on believing that there is no allotment, whichever is quicker.
    const auto ends = testing_support::runTogether(
        folder.path(), testing_support::workstations(2, {DAVURIVADU_DRIVER, {}, {}}), {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    // The driver prints "allotment" and the number only on success; the refusal writes "(n. 101)"
    // and so is not counted here.
    EXPECT_EQ(testing_support::saying(ends, "allotment 101"), 1);
    EXPECT_EQ(testing_support::saying(ends, "Un'altra postazione ha già registrato l'allotment di questa ditta (n. 101)"), 1);
    EXPECT_EQ(archives.rowsAsText(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione", {"NumeroPrenotazione"}),
              std::vector<std::string>{"101"});
    EXPECT_EQ(contatore(), 101);
    // Both desks ask for the same nights and type, so a night stored twice would show up as a
    // repeated pair.
    EXPECT_TRUE(testing_support::noneDoubled(
        archives.rowsAsText(F::Davurivadu, "SELECT * FROM Riserva", {"DataAllotments", "TipoCamere"})));
    EXPECT_EQ(tipi("202403DBL", "Allotment"), volte("    2", 3) + volte("    0", 28));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Registrazione, AMissingArchiveRefusesTheCancellationWhole) {
    ASSERT_TRUE(registra({kMarzo}));
    const auto prima = tutto();
    // Generico1 holds the rooms' reservations that a cancellation has to clear. Without it the
    // whole cancellation is refused, not just that step.
    fs::remove(folder.path() / F::Generico1);
    const EsitoAllotment e = cancella();
    EXPECT_FALSE(e.ok);
    EXPECT_NE(e.messaggio.find("Generico1.mdb"), std::string::npos) << e.messaggio;
    EXPECT_EQ(tutto(), prima);
    // The desk keeps its number, since the allotment still exists.
    EXPECT_EQ(stato.NumeroAllotment, 101);
}

// One night of room 105, the line a desk puts on an allotment of its own.
const RigaPeriodo kCamera105{"10/06/2027", "11/06/2027", "DBL", 1, "105"};
// The first part of the refusal; the tests add the night they expect to be named.
const std::string kNon105 = "Camera Non Disponibile!\r\nLa camera 105 non è libera la notte del ";

TEST_F(Registrazione, ANamedRoomNotFreeOnOneOfItsNightsRefusesTheRegistrationAndDrawsNoNumber) {
    // Each case puts one obstacle on room 105 and names the first night that it blocks.
    struct Caso {
        const char* perche;
        const char* file;
        std::string tabella;
        std::vector<std::string> campi;
        testing_support::Rows righe;
        std::vector<RigaPeriodo> periodi;
        // Worked out from overlaps: the room out of order only on the 11th blocks the second night
        // of a 10 to 12 line, while lines of 9 to 12 and 11 to 13 share only the 11th.
        const char* notte;
    } casi[] = {
        {"out of order", F::Generico, "Camere_Inagibili", {"NumeroHotel", "NumeroCamera", "DataInizio", "DataFine"},
         {{1, "105", "20270611", "20270611"}}, {{"10/06/2027", "12/06/2027", "DBL", 1, "105"}}, "11/06/2027"},
        {"a guest in house", F::SchedaCliente, "Scheda_Cliente",
         {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
         {{1, 1, "105", "N", "20270609", "20270611"}}, {kCamera105}, "10/06/2027"},
        {"a reservation", F::CamerePrenotazione, "Camere_Prenotazione",
         {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroPersone", "TipoPrenotazione", "DataArrivo",
          "DataPartenza"},
         {{1, 50, "105", 2, "C", "20270610", "20270612"}}, {kCamera105}, "10/06/2027"},
        {"another allotment", F::CamerePrenotazione, "Camere_Prenotazione",
         {"NumeroHotel", "NumeroPrenotazione", "NumeroCamera", "NumeroPersone", "TipoPrenotazione", "DataArrivo",
          "DataPartenza"},
         {{1, 60, "105", 1, "R", "20270610", "20270611"}}, {kCamera105}, "10/06/2027"},
        {"another line of the desk", nullptr, "", {}, {},
         {{"09/06/2027", "12/06/2027", "DBL", 1, "105"}, {"11/06/2027", "13/06/2027", "DBL", 1, "105"}}, "11/06/2027"},
    };
    const auto prima = tutto();
    for (const Caso& c : casi) {
        // The last case has no file: its obstacle is another line of the same registration.
        if (c.file) archives.add(c.file, c.tabella, c.campi, c.righe);
        EXPECT_FALSE(registra(c.periodi)) << c.perche;
        EXPECT_EQ(esito.titolo, "Inserimento Allotment") << c.perche;
        EXPECT_EQ(esito.messaggio, kNon105 + c.notte + ".\r\nL'allotment non è stato registrato.") << c.perche;
        EXPECT_EQ(stato.NumeroAllotment, 0);
        // Removes the obstacle before the next case, so that each refusal has a single cause. The
        // comparison after it then shows that the registration added nothing of its own.
        if (c.file) archives.open(c.file).execute("DELETE FROM " + c.tabella);
        EXPECT_EQ(tutto(), prima) << c.perche;
    }
    // Free, it is held. Stored again, neither its own line nor what took the room meanwhile on a
    // night it already held stands in its way; a night it holds anew is read again.
    ASSERT_TRUE(registra({kCamera105}));
    // A guest arrives in 105 on the night of the 10th, which the allotment already holds; the next
    // registration has to accept it.
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
                 {{1, 1, "105", "N", "20270610", "20270611"}});
    const RigaPeriodo undici{"11/06/2027", "12/06/2027", "DBL", 1, "105"};
    ASSERT_TRUE(registra({kCamera105, undici}));
    // Still 101: the five refusals drew no number, and storing the allotment again drew none
    // either.
    EXPECT_EQ(contatore(), 101);
    EXPECT_EQ(righe(F::Davurivadu, "Riserva", {"DataAllotments", "NumeroCamera"}, 101),
              (std::vector<std::string>{"20270610 105", "20270611 105"}));
    archives.add(F::SchedaCliente, "Scheda_Cliente",
                 {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "Partito", "DataArrivo", "DataPartenza"},
                 {{1, 2, "105", "N", "20270612", "20270613"}});
    const auto tenuto = tutto();
    // The third line repeats the night of the 10th. The allotment already holds it, but that
    // excuses nothing when two lines of one registration claim the same room.
    EXPECT_FALSE(registra({kCamera105, undici, {"10/06/2027", "11/06/2027", "DBL", 1, "105"}}));
    EXPECT_EQ(esito.messaggio, kNon105 + "10/06/2027.\r\nL'allotment non è stato registrato.");
    // This line covers the 11th, already held, and the 12th, which is new and taken by the second
    // guest. Only the new night is read again, so the message names the 12th.
    EXPECT_FALSE(registra({kCamera105, {"11/06/2027", "13/06/2027", "DBL", 1, "105"}}));
    EXPECT_EQ(esito.messaggio, kNon105 + "12/06/2027.\r\nL'allotment non è stato registrato.");
    EXPECT_EQ(tutto(), tenuto);
}

TEST_F(Registrazione, ADeskThatLoadedTheAllotmentBeforeAnotherDeskChangedOrCancelledItStoresNothing) {
    ASSERT_TRUE(registra({kMarzo}));
    // The copy knows number 101 as it was with two rooms, and goes stale at the next registration.
    StatoDavurivadu altra = stato;  // the other desk picked the company too
    const RigaPeriodo tre{"01/03/2024", "04/03/2024", "DBL", 3, ""};
    ASSERT_TRUE(registra({tre}));
    const auto cambiato = tutto();

    // The number still exists, so the refusal has to come from noticing that the content has
    // changed since this desk loaded it. Four rooms would otherwise overwrite the three just
    // stored.
    EsitoAllotment e = RegistraAllotment(altra, Intestatario::Ditta, {{"01/03/2024", "04/03/2024", "DBL", 4, ""}}, {}, a);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.titolo, "Registra");
    EXPECT_EQ(e.messaggio, "L'allotment n. 101 è già stato cambiato da un'altra postazione: nulla è stato salvato.\r\n"
                           "Richiamarlo dall'elenco per vederlo com'è ora.");
    EXPECT_EQ(tutto(), cambiato);
    // The answer is ready in case the question is put; even a Yes may not cancel an allotment that
    // has changed.
    dialogs.answer(ui::Answer::Yes);
    e = CancellaAllotment(altra, a);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.titolo, "Cancella");
    EXPECT_EQ(e.messaggio, "L'allotment n. 101 è già stato cambiato da un'altra postazione: non è stato "
                           "cancellato.\r\nRichiamarlo dall'elenco per vederlo com'è ora.");
    EXPECT_EQ(altra.NumeroAllotment, 101);
    EXPECT_EQ(tutto(), cambiato);

    // Picked again it shows the change; once this desk has cancelled it, the other cannot bring it back.
    EXPECT_EQ(richiamaAllotment(altra, Intestatario::Ditta, folder.path()).periodi, std::vector<RigaPeriodo>{tre});
    // stato can cancel because its own last registration brought it up to date; no reload is
    // needed after storing.
    ASSERT_TRUE(cancella().ok);
    const auto cancellato = tutto();
    // The copy was fresh until the cancellation, so it gets the message for a cancelled allotment,
    // not the one for a changed one. It does not quietly become a new allotment either: the
    // counter stays at 101.
    e = RegistraAllotment(altra, Intestatario::Ditta, {tre}, {}, a);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, "L'allotment n. 101 è già stato cancellato da un'altra postazione: nulla è stato salvato.\r\n"
                           "Richiamare la ditta dall'elenco per registrarne uno nuovo.");
    EXPECT_EQ(tutto(), cancellato);
    EXPECT_EQ(contatore(), 101);
}

// Several desks at once, each a real process.
class RegistrazioneInsieme : public Registrazione {
protected:
    // Adds companies 8 to 10, so that four desks can each register for a different holder.
    void SetUp() override {
        Registrazione::SetUp();
        archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale"},
                     {{1, 8, "BIANCHI SPA"}, {1, 9, "VERDI SRL"}, {1, 10, "NERI SNC"}});
    }
    testing_support::Workstation desk(std::vector<std::string> args) { return {DAVURIVADU_DRIVER, std::move(args), {}}; }
    std::vector<testing_support::ProgramEnd> insieme(std::vector<testing_support::Workstation> ws) {
        // Gives each process its own workstation number, counted from 1, so that the desks are not
        // taken for the same one.
        for (size_t i = 0; i < ws.size(); ++i) ws[i].env.push_back({"PCLocal", std::to_string(i + 1)});
        // The gate is inside the driver, after it has loaded its company. The processes therefore
        // all start out from the state of the folder before the race.
        return testing_support::runTogether(folder.path(), ws, {.gateInProgram = true});
    }
};

TEST_F(RegistrazioneInsieme, FourDesksPuttingOneFreeRoomOnOneNightHoldItOnce) {
    // Four different companies, so the refusal for a holder already registered cannot come into
    // play; only the room decides.
    const auto ends = insieme({desk({"nuovo", "7", "105"}), desk({"nuovo", "8", "105"}), desk({"nuovo", "9", "105"}),
                               desk({"nuovo", "10", "105"})});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 1);
    EXPECT_EQ(testing_support::saying(ends, "allotment 101"), 1);
    EXPECT_EQ(testing_support::saying(ends, kNon105 + "10/06/2027.\r\nL'allotment non è stato registrato."), 3);
    EXPECT_EQ(archives.rowsAsText(F::CamerePrenotazione, "SELECT * FROM Camere_Prenotazione", {"NumeroCamera"}),
              std::vector<std::string>{"105"});
    EXPECT_EQ(archives.rowsAsText(F::Davurivadu, "SELECT * FROM Riserva", {"DataAllotments", "NumeroCamera"}),
              std::vector<std::string>{"20270610 105"});
    // Five characters a day: position 40 is the 9th, and 15 characters cover the 9th, 10th and
    // 11th. Only the 10th has a room.
    EXPECT_EQ(tipi("202706DBL", "Allotment").substr(40, 15), "    0    1    0");
    EXPECT_EQ(contatore(), 101);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(RegistrazioneInsieme, TwoDesksSavingOneAllotmentKeepTheFirstAndRefuseTheSecond) {
    // Registered before the processes start, so both of them load 101 with its two rooms.
    ASSERT_TRUE(registra({kMarzo}));
    // In the order of the desks below, so that the winner's position gives the room count that has
    // to be found.
    const std::vector<int> camere{3, 4};
    const auto ends = insieme({desk({"salva", "3"}), desk({"salva", "4"})});
    ASSERT_TRUE(testing_support::allEnded(ends));
    ASSERT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "L'allotment n. 101 è già stato cambiato da un'altra postazione: nulla "
                                            "è stato salvato."),
              1);
    // Which desk wins is left to chance; the checks that follow take its count, 3 or 4. A mixture
    // of the two, or a sum of 7, would fail.
    const int tenute = camere[ends[0].code == 0 ? 0 : 1];
    EXPECT_EQ(righe(F::CamerePrenotazione, "Camere_Prenotazione", {"QuantitàCamere"}, 101),
              std::vector<std::string>{std::to_string(tenute)});
    EXPECT_EQ(righe(F::Davurivadu, "Riserva", {"TotaleCamere"}, 101), std::vector<std::string>(3, std::to_string(tenute)));
    EXPECT_EQ(tipi("202403DBL", "Allotment"), volte("    " + std::to_string(tenute), 3) + volte("    0", 28));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(RegistrazioneInsieme, ACancelledAllotmentIsNotBroughtBackByADeskThatLoadedItBefore) {
    ASSERT_TRUE(registra({kMarzo}));
    // Both load the allotment before the gate. The driver's "dopo" then waits on a lock that the
    // cancelling desk holds until it has finished, so the order is certain although the data is
    // stale.
    const auto ends = insieme({desk({"cancella"}), desk({"salva", "3", "dopo"})});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(ends[0].code, 0) << ends[0].errors;
    EXPECT_EQ(ends[1].code, 1) << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "L'allotment n. 101 è già stato cancellato da un'altra postazione: nulla "
                                            "è stato salvato."),
              1);
    for (const auto& [file, tabella] : std::vector<std::pair<const char*, const char*>>{
             {F::SchedaPrenotazione, "Scheda_Prenotazione"}, {F::CamerePrenotazione, "Camere_Prenotazione"},
             {F::Davurivadu, "Riserva"}})
        EXPECT_TRUE(righe(file, tabella, {"NumeroHotel"}, 101).empty()) << tabella;
    EXPECT_EQ(tipi("202403DBL", "Allotment"), volte("    0", 31));
    EXPECT_EQ(contatore(), 101);
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(RegistrazioneInsieme, CompaniesWithNamesLongerThanTheirFieldAreRegisteredCutAndLoseNoNumber) {
    // The names have 39 and 31 characters for a field of 30, so the second loses a single letter.
    const std::string sette = "CONSORZIO ALBERGHIERO RIVIERA ROMAGNOLA", undici = "ASSOCIAZIONE ITALIANA CONGRESSI";
    // The fixture's company 7 has to go first, or the code would stand in the archive twice.
    archives.open(F::DitteAbituali).execute("DELETE FROM DitteAbituali");
    archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Telefono1"},
                 {{1, 7, sette, "0541 123456 int. 12"}, {1, 11, undici, "06 1"}});
    const auto ends = insieme({desk({"nuovo", "7"}), desk({"nuovo", "11"})});
    ASSERT_TRUE(testing_support::allEnded(ends));
    // A text cut short is no refusal: both desks end with 0 and still give a message.
    EXPECT_EQ(testing_support::endedWith(ends, 0), 2) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "allotment 101"), 1);
    EXPECT_EQ(testing_support::saying(ends, "allotment 102"), 1);
    EXPECT_EQ(testing_support::saying(ends, "Allotment registrato.\r\nTesti più lunghi del loro campo, tagliati: "
                                            "Ditta (30 caratteri), Telefono (15 caratteri)."),
              1);
    // The closing full stop keeps this text from matching the other desk's message, which goes on
    // with the telephone.
    EXPECT_EQ(testing_support::saying(ends, "Allotment registrato.\r\nTesti più lunghi del loro campo, tagliati: "
                                            "Ditta (30 caratteri)."),
              1);
    // Sorted by company, because either one may have drawn 101. The telephone is cut after 15
    // characters, "0541 123456 int".
    EXPECT_EQ(archives.rowsAsText(F::SchedaPrenotazione, "SELECT * FROM Scheda_Prenotazione ORDER BY CodiceDitta",
                                  {"CodiceDitta", "Ditta", "Telefono"}),
              (std::vector<std::string>{"7 " + sette.substr(0, 30) + " 0541 123456 int",
                                        "11 " + undici.substr(0, 30) + " 06 1"}));
    EXPECT_EQ(contatore(), 102);
    // Two companies with two rooms each make 4 a night, so neither update overwrote the other.
    EXPECT_EQ(tipi("202403DBL", "Allotment"), volte("    4", 3) + volte("    0", 28));
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// The desk's bottom row.
class DeskRegistrazione : public Registrazione {
protected:
    // The archives have to be filled before the desk is built, since it reads them to list the
    // companies.
    void SetUp() override {
        Registrazione::SetUp();
        archives.add(F::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
                     {{1, 1, "HOTEL UNO"}});
        desk = std::make_unique<ADeskTop>(stato, folder.path());
        testing_ui::showActive(*desk);
        QApplication::processEvents();
        desk->List1Click(0, 0);  // ROSSI VIAGGI
        // The line goes straight into the desk's list, without typing it into the fields; the
        // second argument is the text shown for it.
        desk->periodi().aggiungi(kMarzo, lineaPeriodo(kMarzo));
    }
    // Declared in the derived fixture, so it is destroyed before the state it works on, which
    // belongs to the base.
    std::unique_ptr<ADeskTop> desk;
};

TEST_F(DeskRegistrazione, RegistraGivesTheLockMessageWhileAnotherWorkstationRegisters) {
    ASSERT_EQ(stato.CodiceDittaAllotment, 7);
    const auto prima = tutto();
    {
        testing_support::LockHolder altra(folder.path(), kBloccoAllotment);
        ASSERT_TRUE(altra.holds());
        // Button 3 registers, 4 prints and 5 cancels.
        desk->Tasto(3).click();
        ASSERT_EQ(dialogs.asked().size(), 1u);
        EXPECT_EQ(dialogs.asked()[0].text, "Un'altra postazione sta registrando o cancellando un allotment.\r\n"
                                           "Riprovare fra qualche istante: nulla è stato modificato.");
        EXPECT_EQ(tutto(), prima);
    }
    // The refusal left the line on the desk, so a second click is enough once the lock is free.
    desk->Tasto(3).click();
    // Still the one message from before: a registration with nothing to report is silent.
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(stato.NumeroAllotment, 101);
    dialogs.answer(ui::Answer::Yes);
    desk->Tasto(5).click();
    EXPECT_EQ(stato.NumeroAllotment, 0);
    EXPECT_TRUE(righe(F::Davurivadu, "Riserva", {"NumeroHotel"}, 101).empty());
}

TEST_F(DeskRegistrazione, RegistraTellsTheClerkWhichTextsWereCut) {
    // The company was picked before this change, so the cut can come about only if the name is
    // read again on registering.
    archives.open(F::DitteAbituali).execute("UPDATE DitteAbituali SET RagioneSociale = 'CONSORZIO ALBERGHIERO RIVIERA "
                                            "ROMAGNOLA'");
    desk->Tasto(3).click();
    EXPECT_EQ(stato.NumeroAllotment, 101);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Allotment registrato.\r\nTesti più lunghi del loro campo, tagliati: Ditta (30 "
                                       "caratteri).");
    EXPECT_EQ(dialogs.asked()[0].title, "Registra");
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Information);
    // The thirtieth character is the blank after RIVIERA, and it is stored with the rest.
    EXPECT_EQ(righe(F::SchedaPrenotazione, "Scheda_Prenotazione", {"Ditta"}, 101),
              std::vector<std::string>{"CONSORZIO ALBERGHIERO RIVIERA "});
}

TEST_F(DeskRegistrazione, StampaPrintsTheAllotmentsNightsThroughTheShippedLayout) {
    desk->Tasto(3).click();
    ASSERT_EQ(stato.NumeroAllotment, 101);
    // An agency of the same code with nights of its own, which are not this allotment's.
    archives.add(F::Davurivadu, "Riserva", {"TipoDitta", "NumeroPrenotazione", "CodiceDitta", "DataAllotments"},
                 {{"A", 90, 7, "20240310"}});
    for (const char* f : {"Davurivadu.stp", "Davurivadu.fil"})
        folder.write(f, files::readFile(testing_support::sourceDir() / "programs/Davurivadu/install" / f));
    // The destination leads to the printer name that PdfPrinters stands in for below; the two
    // names have to agree.
    archives.add(F::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
                 {{1, 1, "LASER", "HP LaserJet", "4"}});
    const fs::path pdf = folder.path() / "allotment.pdf";
    {
        testing_ui::PdfPrinters printers(pdf, "HP LaserJet");
        // Set up before the click, because the print form is modal and the click does not return
        // until it is closed.
        testing_ui::ModalClerk<framework::filtered::Stampa> clerk([&](framework::filtered::Stampa& f) {
            framework::filtered::Stampa* form = &f;
            EXPECT_EQ(form->caption(), "Stampa - Davurivadu");
            // The form opens already filled in with hotel, holder's code and holder's type, which
            // are what keep the agency's nights out.
            EXPECT_EQ(form->Text1(0).value(), "1");
            EXPECT_EQ(form->Text1(1).value(), "7");
            EXPECT_EQ(form->Text1(2).value(), "D");
            testing_ui::saveScreenshot(*form, "davurivadu-stampa");
            form->Combo1(9).setCurrentIndex(form->Combo1(9).findText("LASER"));
            form->Tasto_Click(0);
            form->Tasto_Click(1);
        });
        desk->Tasto(4).click();
    }
    EXPECT_EQ(stato.NomeStampa, "Davurivadu");
    // The text after << is worked out only if the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
    testing_ui::savePdfPages(pdf, "davurivadu-allotment");
    const std::string text = testing_ui::pdfText(pdf);
    EXPECT_NE(text.find("ALLOTMENT"), std::string::npos) << text;
    for (const char* notte : {"01/03/2024", "02/03/2024", "03/03/2024"})
        EXPECT_NE(text.find(notte), std::string::npos) << notte << "\n" << text;
    // 4 March is the departure day and 10 March the agency's night; neither belongs to this
    // allotment.
    for (const char* altra : {"04/03/2024", "10/03/2024"}) EXPECT_EQ(text.find(altra), std::string::npos) << text;
    EXPECT_EQ(text.find("Hotel :"), std::string::npos) << text;
}

} // namespace
} // namespace davurivadu
