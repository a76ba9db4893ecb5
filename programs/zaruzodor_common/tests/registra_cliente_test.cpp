/*
 * Runs RegistraCliente on a full set of archives, with scripted answers in place of the user and a
 * fixed clock, and checks both what is written and that a refusal writes nothing. SetUp lays down
 * counters, rooms, an empty availability and contract 7; a test then changes boxes or archives,
 * queues its answers and calls registra. Results are read back field by field for a success, while
 * refusals compare a text dump of the folder before and after. The fixture's contract is shared by
 * the calls of a test and is changed by a successful check-in, so later steps build on what
 * earlier ones left.
 */
#include "programs/zaruzodor_common/registra_cliente.h"

#include "programs/availability_common/aggiornamenti.h"

#include "archives/availability.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "testing/archives/archive_folder.h"
#include "testing/lock_holder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

using namespace zaruzodor;
using testing_support::InArchivesFolder;
namespace F = archives::file;
namespace fs = std::filesystem;

namespace {

// Spells out the availability rows, which hold 31 cells of fixed width, one a day. A cell of width
// w for day d starts at (d - 1) * w, so in a row of three-character cells 30 January starts at 29
// * 3 = 87, the offset used in the substr calls below.
std::string volte(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Every row of every archive of the folder, as text: what "nothing changed" is checked on.
std::string dump(const fs::path& dir) {
    std::vector<std::string> nomi;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".mdb") nomi.push_back(e.path().filename().string());
    // directory_iterator gives no fixed order; without the sort two dumps of the same folder could
    // differ.
    std::sort(nomi.begin(), nomi.end());
    std::string out;
    for (const std::string& nome : nomi) {
        db::Database d = db::Database::open(nome, dir, true);
        for (const std::string& t : d.tableNames()) {
            out += "[" + nome + " " + t + "]\n";
            db::Recordset rs = d.openRecordset("SELECT * FROM [" + t + "]", db::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) {
                for (int i = 0; i < rs.fieldCount(); ++i) {
                    const db::Value& v = rs.field(i).value();
                    // Null is spelled out so that it differs from an empty text, and the bar keeps
                    // neighbouring fields from running together: "a" and "bc" must not read like
                    // "ab" and "c".
                    out += (v.isNull() ? std::string("<Null>") : v.toText()) + "|";
                }
                out += "\n";
            }
        }
    }
    return out;
}

class CheckIn : public InArchivesFolder {
protected:
    Contratto c;
    AmbienteCheckIn ambiente;
    // Answers in the order the questions are expected; registra takes one from the front for each
    // question.
    std::deque<bool> risposte;
    // Not emptied between calls, so its size counts the questions of the whole test so far.
    std::vector<Domanda> chieste;

    void SetUp() override {
        // Last numbers used, not next ones: the first card drawn is 100, the first client code 5,
        // the first company code 9, unless already taken.
        archives.add(F::Contatori, "Contatori", {"ClientiCasa", "Clienti", "Ditte"}, {{99, 4, 8}});
        archives.create(F::ClientiAbituali);
        archives.create(F::DitteAbituali);
        archives.create(F::SchedaCliente);
        archives.create(F::DittaIntestataria);
        archives.add(F::NumeriCamere, "NumeriCamere", {"NumeroCamera", "TipoCamera"}, {{"201", "APP"}, {"202", "APP"}});
        // The free counts start from this quantity, 12, and not from the two apartments listed in
        // the room master.
        archives.add(F::TipiCamere, "TipiCamere", {"Sigla", "Quantita"}, {{"APP", 12}});
        archives.create(F::Colori);
        archives::apriDisponibilita(folder.path()).close();
        CreaArchivioZaruzodor(folder.path());
        // The check-in reads the mark of this row again and sets it, so without contract 7 in the
        // archive it would be refused.
        db::Database::open(kArchivio, folder.path())
            .execute("INSERT INTO Zaruzodor (NumeroHotel, NumeroProgressivo, Registrato) VALUES (1, 7, 0)");
        c.ContrattoCorrente = 7;
        c.Text1[0] = "Rossi";
        c.Text1[18] = "201";
        c.Text1[19] = "30/01/2027";
        c.Text1[20] = "02/02/2027";
        ambiente.cartella = folder.path();
        // The clock stands on the arrival date, so the default stay raises no question about the
        // arrival.
        ambiente.adesso = text::Date::fromParts(2027, 1, 30, 9, 41);
        // No waiting for the availability lock: the test with another writer fails at once instead
        // of after the default 30 seconds.
        ambiente.attesa = std::chrono::milliseconds(0);
    }

    // A question with no answer queued fails the test and is then answered No; the empty check
    // also guards front() and pop_front(), which are undefined on an empty deque.
    EsitoCheckIn registra() {
        return RegistraCliente(c, [this](const Domanda& d) {
            chieste.push_back(d);
            if (risposte.empty()) ADD_FAILURE() << "unexpected question: " << d.testo;
            const bool si = !risposte.empty() && risposte.front();
            if (!risposte.empty()) risposte.pop_front();
            return si;
        }, ambiente);
    }
    std::vector<std::string> righe(const char* file, const std::string& sql, const std::vector<std::string>& campi) {
        return archives.rowsAsText(file, sql, campi);
    }
    // When the query does not find exactly one row the count comes back as text, such as "<0
    // rows>". A failed comparison then shows the reason, and a test can expect the absence of a
    // row.
    std::string campo(const char* file, const std::string& sql, const std::string& nome) {
        auto r = righe(file, sql, {nome});
        return r.size() == 1 ? r[0] : "<" + std::to_string(r.size()) + " rows>";
    }
    std::string scheda(long n, const std::string& nome) {
        return campo(F::SchedaCliente, "SELECT * FROM Scheda_Cliente WHERE NumeroProgressivo = " + std::to_string(n), nome);
    }
    // The key is year, month and apartment run together: "202701201" is January 2027, apartment
    // 201.
    std::string monitor(const std::string& amc, const std::string& nome) {
        return campo(F::Disponibilita, "SELECT * FROM Monitor WHERE AMC = '" + amc + "'", nome);
    }
    // Here the key ends with the room type, as in "202701APP". The table name carries à as the
    // single byte E0; the escape ends there because T is not a hex digit.
    std::string tipi(const std::string& amt, const std::string& nome) {
        return campo(F::Disponibilita, std::string("SELECT * FROM [Disponibilit\xE0Tipi] WHERE AMT = '") + amt + "'", nome);
    }
    std::string contatore(const char* nome) { return campo(F::Contatori, "SELECT * FROM Contatori", nome); }
};

TEST_F(CheckIn, TheCardTheHolderAndTheStayAreWrittenTogether) {
    // Three different components, 0, 128 and 255, so that a swap of colour columns would show in
    // the Red, Green and Blue checks.
    archives.add(F::Colori, "Colori", {"Tipo", "Utente", "Codice", "Rosso", "Verde", "Blu"},
                 {{"OCCUP", " ", 0, 0, 128, 255}});
    risposte = {false};  // not a regular client; no company, so no second question
    const EsitoCheckIn e = registra();
    ASSERT_EQ(e.tipo, EsitoCheckIn::Tipo::Registrato) << e.messaggio;
    EXPECT_EQ(e.scheda, 100);
    ASSERT_EQ(chieste.size(), 1u);  // the stay starts today: no arrival question
    EXPECT_EQ(chieste[0].testo, "Registro il Cliente come abituale?");
    EXPECT_EQ(chieste[0].titolo, "Aggiorna Scheda Anagrafica");
    EXPECT_FALSE(chieste[0].predefinitoNo);
    // The card counter moves to the number drawn, while Clienti stays at 4 because no regular
    // client was made.
    EXPECT_EQ(contatore("ClientiCasa"), "100");
    EXPECT_EQ(contatore("Clienti"), "4");

    // The card keeps the contract number, 7, as its reservation number, and of the clock's 09:41
    // just the hour.
    EXPECT_EQ(righe(F::SchedaCliente, "SELECT * FROM Scheda_Cliente",
                    {"NumeroProgressivo", "NumeroPrenotazione", "NumeroCamera", "NomeCliente", "DataArrivo", "DataPartenza",
                     "CodiceClienteAbituale", "OraArrivo", "Partito", "ConsensoPrivacy", "ContoExtra", "AddebitoPeriodico",
                     "ContoAutomatico", "NumeroComponente"}),
              std::vector<std::string>{"100 7 201 ROSSI 20270130 20270202 0 09 N S 1 1 1 1"});
    // Unwritten: the company link lives in the invoice holder.
    EXPECT_EQ(righe(F::SchedaCliente, "SELECT * FROM Scheda_Cliente WHERE CodiceDittaAbituale IS NULL AND IdUser IS NULL",
                    {"NumeroProgressivo"}).size(), 1u);
    // The holder is tied to the stay by the card number, 100. With no company on the desk its code
    // is 0 and the company name one blank, hence the two spaces at the end of the expected text.
    EXPECT_EQ(righe(F::DittaIntestataria, "SELECT * FROM Ditta_Intestataria",
                    {"CodiceCliente", "NumeroConto", "CodiceDittaAbituale", "NumeroCamera", "RagioneSociale"}),
              std::vector<std::string>{"100 1 0 201  "});

    // 30 and 31 January and 1 February, nothing of 2 February.
    EXPECT_EQ(monitor("202701201", "Uso"), volte(" ", 29) + "OO");
    // Five characters a day, the card number aligned left and filled with blanks; this width is
    // why a card number above 99999 is refused.
    EXPECT_EQ(monitor("202701201", "Codice"), volte(" ", 5 * 29) + "100  100  ");
    // The name runs across the cells of the stay, three characters a night. Three nights give nine
    // places: ROSSI, three dashes and a closing blank, so January ends with "ROS" and "SI-" and
    // February opens with two dashes and the blank.
    EXPECT_EQ(monitor("202701201", "Cliente"), volte(" ", 3 * 29) + "ROSSI-");
    EXPECT_EQ(monitor("202702201", "Uso"), "O" + volte(" ", 30));
    EXPECT_EQ(monitor("202702201", "Cliente").substr(0, 6), "--    ");
    EXPECT_EQ(monitor("202701201", "Red").substr(87), "000000");
    EXPECT_EQ(monitor("202701201", "Green").substr(87), "128128");
    EXPECT_EQ(monitor("202701201", "Blue").substr(87), "255255");
    // Counts are five wide and aligned right. The two January nights go from 12 free to 11, and
    // occupied from 0 to 1.
    EXPECT_EQ(tipi("202701APP", "Libere"), volte("   12", 29) + volte("   11", 2));
    EXPECT_EQ(tipi("202701APP", "Occupate"), volte("    0", 29) + volte("    1", 2));
    // The February row has 31 cells as well: 11 for the night of the 1st, then 30 untouched ones,
    // the departure day among them.
    EXPECT_EQ(tipi("202702APP", "Libere"), "   11" + volte("   12", 30));
    EXPECT_EQ(tipi("202702APP", "Confermate"), volte("    0", 31));
}

TEST_F(CheckIn, TheColourIsTheHoldersCompanysThenTheHotelsThenWhite) {
    struct Caso {
        std::vector<std::vector<db::Value>> colori;
        const char* rosso;
    };
    // The red figure tells which row was used: company 5's gives 010; with a row for company 6
    // instead, the hotel's gives 001; with no row white gives 255.
    const std::vector<Caso> casi = {
        {{{"OCCUP", "D", 5, 10, 20, 30}, {"OCCUP", " ", 0, 1, 2, 3}}, "010"},
        {{{"OCCUP", "D", 6, 10, 20, 30}, {"OCCUP", " ", 0, 1, 2, 3}}, "001"},
        {{}, "255"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.rosso);
        // The folder is rebuilt for each case because a check-in marks contract 7: on the same
        // archives the second case would be refused as GiaEffettuato.
        fs::remove_all(folder.path());
        fs::create_directories(folder.path());
        SetUp();
        if (!k.colori.empty())
            archives.add(F::Colori, "Colori", {"Tipo", "Utente", "Codice", "Rosso", "Verde", "Blu"}, k.colori);
        archives.add(F::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale"}, {{5, "ACME SPA"}});
        // The box matches the linked company's name apart from case, so the company is not asked
        // about and the single answer is for the client.
        c.Text1[12] = "acme spa";
        c.DittaAbitualeCorrente = 5;
        risposte = {false};
        ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
        EXPECT_EQ(monitor("202701201", "Red").substr(87), std::string(k.rosso) + k.rosso);
        if (k.colori.empty()) {
            EXPECT_EQ(monitor("202701201", "Green").substr(87), "255255");
            EXPECT_EQ(monitor("202701201", "Blue").substr(87), "255255");
        }
    }
}

TEST_F(CheckIn, ADeclinedArrivalOrAFailingPaintingLeavesEveryArchiveAsItWas) {
    // One day after the fixed clock, which is enough to raise the arrival question in each
    // check-in of this test.
    c.Text1[19] = "31/01/2027";
    const std::string prima = dump(folder.path());
    // The No to the arrival ends the check-in: the question about the regular client is not
    // reached.
    risposte = {false};
    EXPECT_EQ(registra().tipo, EsitoCheckIn::Tipo::Rinuncia);
    ASSERT_EQ(chieste.size(), 1u);
    EXPECT_EQ(chieste[0].testo, "La Data di Arrivo non corrisponde a quella odierna!\r\nConfermi?");
    EXPECT_EQ(chieste[0].titolo, "Data Arrivo");
    EXPECT_TRUE(chieste[0].predefinitoNo);
    EXPECT_EQ(dump(folder.path()), prima);

    // A free count already at the bottom of its cell: the painting is refused after the card,
    // the regular client and the holder were written, and all of it goes.
    {
        db::Database d = archives::apriDisponibilita(folder.path());
        // A cell is five characters wide and -9999 fills it; one more night taken would need
        // -10000, which has six.
        d.execute(std::string("INSERT INTO [Disponibilit\xE0Tipi] (NumeroHotel, AMT, Libere, Occupate, Confermate, "
                              "Opzionate, Allotment) VALUES (1, '202701APP', ?, ?, ?, ?, ?)"),
                  {db::Value(volte("-9999", 31)), db::Value(volte("    0", 31)), db::Value(volte("    0", 31)),
                   db::Value(volte("    0", 31)), db::Value(volte("    0", 31))});
    }
    const std::string conRiga = dump(folder.path());
    const Contratto primaDelCheckIn = c;
    // Yes to the arrival and Yes to the regular client, so that a client code is drawn as well and
    // has to be undone with the rest.
    risposte = {true, true};
    EsitoCheckIn e = registra();
    EXPECT_EQ(e.tipo, EsitoCheckIn::Tipo::Fallito);
    EXPECT_EQ(e.titolo, "Errore");
    EXPECT_EQ(e.messaggio, "Check-In non eseguito: Un contatore della disponibilità andrebbe fuori misura: scheda n. "
                           "100.\r\nNessun archivio è stato cambiato.");
    EXPECT_EQ(dump(folder.path()), conRiga);
    // A client code had been drawn before the painting failed; the contract must not keep a code
    // whose client was rolled back.
    EXPECT_EQ(c.ClienteAbitualeCorrente, primaDelCheckIn.ClienteAbitualeCorrente);

    // An apartment the room master lacks, and a card number the chart cannot hold.
    c.Text1[18] = "999";
    risposte = {true, false};
    e = registra();
    EXPECT_EQ(e.messaggio,
              "Check-In non eseguito: L'appartamento 999 non è nell'archivio delle camere.\r\nNessun archivio è stato cambiato.");
    EXPECT_EQ(dump(folder.path()), conRiga);
    c.Text1[18] = "202";
    // The next card would be 100000, six digits for the five-character cell of the chart.
    archives.open(F::Contatori).execute("UPDATE Contatori SET ClientiCasa = 99999");
    const std::string alLimite = dump(folder.path());
    risposte = {true, false};
    e = registra();
    EXPECT_EQ(e.messaggio, "Check-In non eseguito: La scheda n. 100000 non entra nel monitor della disponibilità (al "
                           "più 99999).\r\nNessun archivio è stato cambiato.");
    EXPECT_EQ(dump(folder.path()), alLimite);

    // Once the causes are gone, a retry writes one card.
    archives.open(F::Contatori).execute("UPDATE Contatori SET ClientiCasa = 99");
    // Removes the row with the exhausted counts, which would make the painting fail again.
    archives.open(F::Disponibilita).execute("DELETE FROM [Disponibilit\xE0Tipi]");
    risposte = {true, false};
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    // Exactly one card, numbered 100: the failed attempts left no card behind and used up no
    // number.
    EXPECT_EQ(righe(F::SchedaCliente, "SELECT * FROM Scheda_Cliente", {"NumeroProgressivo"}),
              std::vector<std::string>{"100"});
}

TEST_F(CheckIn, AnotherWriterOfTheAvailabilityIsToldAndNothingIsWritten) {
    testing_support::LockHolder altra(folder.path(), disponibilita::kBlocco);
    // If the lock were not held the check-in would go through and the case would prove nothing, so
    // the test stops here.
    ASSERT_TRUE(altra.holds());
    const std::string prima = dump(folder.path());
    // The question is put before the lock is tried, so an answer is needed even though the
    // check-in then fails.
    risposte = {false};
    const EsitoCheckIn e = registra();
    EXPECT_EQ(e.tipo, EsitoCheckIn::Tipo::Fallito);
    EXPECT_EQ(e.messaggio, "Check-In non eseguito: La disponibilità è in aggiornamento su un'altra postazione. "
                           "Riprovare più tardi.\r\nNessun archivio è stato cambiato.");
    EXPECT_EQ(dump(folder.path()), prima);
}

// The mark is read again at the write and set with the card: a second check-in of the
// contract, as another workstation would run it after the first, writes nothing.
TEST_F(CheckIn, TheContractIsMarkedWithItsCardAndASecondCheckInOrAMissingContractWritesNothing) {
    risposte = {false};
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    EXPECT_EQ(registrato(7, folder.path()), 1);
    const std::string dopo = dump(folder.path());
    risposte = {false};  // the questions come before the write
    const EsitoCheckIn e = registra();
    EXPECT_EQ(e.tipo, EsitoCheckIn::Tipo::GiaEffettuato);
    EXPECT_EQ(e.titolo, "Check-In");
    EXPECT_EQ(e.messaggio, "Check-In gia' effettuato!");
    EXPECT_EQ(dump(folder.path()), dopo);

    // The archive holds contract 7 alone, so number 8 stands for a deleted row. It gives Fallito
    // with its own message, distinct from GiaEffettuato.
    c.ContrattoCorrente = 8;  // deleted by another workstation since the desk loaded it
    risposte = {false};
    const EsitoCheckIn m = registra();
    EXPECT_EQ(m.tipo, EsitoCheckIn::Tipo::Fallito);
    EXPECT_EQ(m.messaggio, "Il contratto n. 8 non è più in archivio: Check-In non eseguito.\r\nNessun archivio è stato cambiato.");
    EXPECT_EQ(dump(folder.path()), dopo);
}

TEST_F(CheckIn, DatesThatCannotBeWalkedAreRefusedBeforeAnyQuestion) {
    const std::string prima = dump(folder.path());
    // The cases are an empty arrival, 30 February, a departure not written as dd/mm/yyyy, and a
    // departure one day before the arrival. No answers are queued, so a question asked before
    // these checks would fail the test.
    for (auto [arrivo, partenza, messaggio] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"", "02/02/2027", "La Data di Arrivo non è valida: Check-In non eseguito."},
             {"30/02/2027", "02/03/2027", "La Data di Arrivo non è valida: Check-In non eseguito."},
             {"30/01/2027", "2/2/27", "La Data di Partenza non è valida: Check-In non eseguito."},
             {"30/01/2027", "29/01/2027", "La Data di Partenza precede quella di Arrivo: Check-In non eseguito."}}) {
        c.Text1[19] = arrivo;
        c.Text1[20] = partenza;
        const EsitoCheckIn e = registra();
        EXPECT_EQ(e.tipo, EsitoCheckIn::Tipo::Fallito);
        EXPECT_EQ(e.messaggio, messaggio);
    }
    EXPECT_TRUE(chieste.empty());
    EXPECT_EQ(dump(folder.path()), prima);
}

TEST_F(CheckIn, ALinkedClientOfAnotherNameIsAskedAgainAndANewCodeSkipsATakenOne) {
    archives.add(F::ClientiAbituali, "ClientiAbituali", {"Codice", "CognomeNome", "Localita"},
                 {{3, "BIANCHI", "ROMA"}, {5, "VERDI", "MILANO"}});
    // The link points to BIANCHI while the desk says ROSSI. The linked client is left as it is,
    // and the question is asked as if there were no link.
    c.ClienteAbitualeCorrente = 3;
    c.Text1[2] = "";
    c.Text1[24] = "00100";
    risposte = {true};
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    ASSERT_EQ(chieste.size(), 1u);
    EXPECT_EQ(chieste[0].testo, "Registro il Cliente come abituale?");
    // Clienti was 4; code 5 is taken, so 6.
    EXPECT_EQ(contatore("Clienti"), "6");
    // The new code goes back into the contract, replacing the link to 3, so that the next save
    // stores it.
    EXPECT_EQ(c.ClienteAbitualeCorrente, 6);
    EXPECT_EQ(scheda(100, "CodiceClienteAbituale"), "6");
    EXPECT_EQ(righe(F::ClientiAbituali, "SELECT * FROM ClientiAbituali ORDER BY Codice", {"Codice", "CognomeNome", "Localita"}),
              (std::vector<std::string>{"3 BIANCHI ROMA", "5 VERDI MILANO", "6 ROSSI  "}));
    // An empty birth date: one blank on the card, two on the new regular client.
    EXPECT_EQ(scheda(100, "DataNascita"), " ");
    EXPECT_EQ(campo(F::ClientiAbituali, "SELECT * FROM ClientiAbituali WHERE Codice = 6", "DataNascita"), "  ");
    EXPECT_EQ(righe(F::ClientiAbituali, "SELECT * FROM ClientiAbituali WHERE Codice = 6",
                    {"CAP", "Etichetta", "CapoFamiglia", "ConsensoPrivacy", "DataInserimento", "DataUltimoArrivo",
                     "DittaAbituale"}),
              std::vector<std::string>{"00100 Sig. S S 20270130 20270130 0"});
}

TEST_F(CheckIn, TheSameNameRefreshesTheLinkedRegularsAndKeepsTheirOwnFields) {
    // The literal is split after \xB4 because A is a hex digit and would otherwise be taken into
    // the escape.
    archives.add(F::ClientiAbituali, "ClientiAbituali", {"Codice", "CognomeNome", "CAP", "Etichetta", "Telefono1"},
                 {{3, "D\xB4" "ANGELO", "20100", " ", "02 123"}});
    archives.add(F::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale", "CAP", "CodiceFiscale", "Provincia"},
                 {{8, "ACME SPA", "40100", "01234567890", "BO"}});
    c.ClienteAbitualeCorrente = 3;
    c.DittaAbitualeCorrente = 8;
    // The stored name has capitals and the accent byte B4. The match works because the desk's text
    // is put in the same form before it is compared: d'Angelo becomes D´ANGELO.
    c.Text1[0] = "d'Angelo";
    c.Text1[10] = "5/3/2020";
    c.Text1[12] = "Acme Spa";
    c.Text1[14] = "MI";
    c.Text1[17] = "IT012345678901";
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    // Both links match by name, so the two regulars are refreshed without asking, and the counters
    // below stay put because no code is drawn.
    EXPECT_TRUE(chieste.empty());
    EXPECT_EQ(contatore("Clienti"), "4");
    EXPECT_EQ(contatore("Ditte"), "8");
    EXPECT_EQ(scheda(100, "NomeCliente"), "D\xB4" "ANGELO");
    // The postcode stays because the desk has none, and the telephone is kept. The blank label
    // becomes "Sig.", and the document's issue date arrives as typed, not turned into yyyymmdd.
    EXPECT_EQ(righe(F::ClientiAbituali, "SELECT * FROM ClientiAbituali",
                    {"CAP", "Etichetta", "Telefono1", "DataRilascioDocumento", "DittaAbituale"}),
              std::vector<std::string>{"20100 Sig. 02 123 5/3/2020 8"});
    // Postcode and tax code stay with no postcode on the desk; province is not refreshed.
    EXPECT_EQ(righe(F::DitteAbituali, "SELECT * FROM DitteAbituali",
                    {"RagioneSociale", "CAP", "CodiceFiscale", "Provincia", "PartitaIva", "DataUltimoArrivo"}),
              std::vector<std::string>{"ACME SPA 40100 01234567890 BO IT012345678 20270130"});
    // The invoice holder follows the desk instead: province MI where the regular company keeps BO,
    // and all 14 characters of box 17.
    EXPECT_EQ(righe(F::DittaIntestataria, "SELECT * FROM Ditta_Intestataria",
                    {"CodiceDittaAbituale", "RagioneSociale", "Provincia", "PartitaIva", "CAP"}),
              std::vector<std::string>{"8 ACME SPA MI IT012345678901  "});
}

TEST_F(CheckIn, NewRegularsTakeTheDesksPostcodesAndTheCompanyHeldBefore) {
    archives.add(F::DitteAbituali, "DitteAbituali", {"Codice", "RagioneSociale"}, {{9, "ALTRA SRL"}});
    c.DittaAbitualeCorrente = 9;
    c.Text1[12] = "Acme Spa";
    // 35 characters; the regular company's address keeps the first 30, so the second group of
    // digits ends at 12345.
    c.Text1[16] = "Via dei Mille 1234567890 1234567890";
    c.Text1[24] = "00100";
    c.Text1[25] = "40100";
    // The H is looked for among the letters, so it counts behind another one too.
    ambiente.CodiceAssistenza = "AH";
    risposte = {true, true};
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    ASSERT_EQ(chieste.size(), 2u);
    EXPECT_EQ(chieste[1].testo, "Registro la Ditta come abituale?");
    EXPECT_TRUE(chieste[0].predefinitoNo);  // "H": No is the default
    EXPECT_TRUE(chieste[1].predefinitoNo);
    EXPECT_EQ(c.ClienteAbitualeCorrente, 5);
    // The linked company has another name: a new one, Ditte 8 + 1 being taken.
    EXPECT_EQ(c.DittaAbitualeCorrente, 10);
    // The new client is linked to company 9, the one the contract held when the check-in began,
    // and not to company 10 made in the same check-in.
    EXPECT_EQ(campo(F::ClientiAbituali, "SELECT * FROM ClientiAbituali", "DittaAbituale"), "9");
    EXPECT_EQ(campo(F::ClientiAbituali, "SELECT * FROM ClientiAbituali", "CAP"), "00100");
    EXPECT_EQ(righe(F::DitteAbituali, "SELECT * FROM DitteAbituali WHERE Codice <> 9",
                    {"Codice", "RagioneSociale", "CAP", "Indirizzo", "Etichetta", "Selezionato"}),
              std::vector<std::string>{"10 ACME SPA 40100 VIA DEI MILLE 1234567890 12345 Spett.le N"});
    EXPECT_EQ(campo(F::DittaIntestataria, "SELECT * FROM Ditta_Intestataria", "CAP"), "40100");
}

TEST_F(CheckIn, AMissingCountersRowIsAddedAndATakenCardNumberPassedOver) {
    // Without a row the counting starts from 0. The first card number tried is 1, which BIANCHI
    // holds, so the check-in takes 2.
    archives.open(F::Contatori).execute("DELETE FROM Contatori");
    archives.add(F::SchedaCliente, "Scheda_Cliente", {"NumeroProgressivo", "NomeCliente", "NumeroCamera"},
                 {{1, "BIANCHI", "202"}});
    risposte = {false};
    const EsitoCheckIn e = registra();
    ASSERT_EQ(e.tipo, EsitoCheckIn::Tipo::Registrato) << e.messaggio;
    EXPECT_EQ(e.scheda, 2);
    // The added row holds the card number in use, 2, and 0 for the client and company counters,
    // from which nothing was drawn; the other columns get starting values.
    EXPECT_EQ(righe(F::Contatori, "SELECT * FROM Contatori",
                    {"ClientiCasa", "Clienti", "Ditte", "LungPagComp", "LungPagNoComp", "VarBook", "PrenotazioniRisto"}),
              std::vector<std::string>{"2 0 0 60 60 1 0"});
    EXPECT_EQ(scheda(1, "NomeCliente"), "BIANCHI");
}

TEST_F(CheckIn, AStayOfNoNightPaintsItsArrivalCellAndCountsNothing) {
    // Departure on the arrival day is accepted; the date check refuses a departure that comes
    // before.
    c.Text1[20] = "30/01/2027";
    risposte = {false};
    ASSERT_EQ(registra().tipo, EsitoCheckIn::Tipo::Registrato);
    EXPECT_EQ(monitor("202701201", "Uso"), volte(" ", 29) + "O ");
    // A single cell takes the first three letters of the name, with no dash or closing blank.
    EXPECT_EQ(monitor("202701201", "Cliente").substr(87), "ROS   ");
    // With no night to count, the row of the room type is not even created.
    EXPECT_EQ(tipi("202701APP", "Libere"), "<0 rows>");
}

} // namespace
