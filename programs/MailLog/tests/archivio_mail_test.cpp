/*
 * Checks the archive functions of MailLog without the desk, each test in a folder of its own where
 * a database is used. Mails reach the table by two roads: through registraMail, with its rules on
 * who may replace what, or as raw rows put in beside it to set up a state. The results are then
 * read back through apriMail, cercaMail or plain SQL. Company, mail number and date form the key
 * on which registering, opening and deleting turn. Two tests start MAILLOG_DRIVER several times
 * together, so they accept whichever run comes first.
 */
#include "programs/MailLog/archivio_mail.h"
#include "programs/MailLog/tests/conta_mail.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/layout.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/shell_recorder.h"
#include "testing/workstations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace maillog {
namespace {

using testing_support::Rows;

// The columns a raw row fills, in this order: {1, "ROSSI", 4711, 2, "ROSSI MARIO", "20030201",
// "b"} is mail 2 of hotel 1 for reservation 4711. Arrival, departure and subject are not given, so
// a test that needs them has to register the mail instead.
const std::vector<std::string> kColonne = {"NumeroHotel", "NPratica", "NPrenotazione", "NMail", "NomeCliente",
                                           "DataMail",    "Mail"};

// Raw rows go round the checks of registraMail. That is how tests get states it would not produce
// itself, such as a record of hotel 2 or two records with one key.
class Archivio : public testing_support::InArchivesFolder {
protected:
    void mails(const Rows& rows) { archives.add(kArchivio, "MailLog", kColonne, rows); }
    long quante() { return contaMail(archives); }
    // Builds a complete mail of which the caller picks key and text. The reservation is fixed at
    // 4711, so two of these mails with one key belong to the same reservation and the second
    // replaces the first without a question. The single blank in DataPartenza is how a missing
    // date is stored.
    Mail mail(const std::string& ditta, int16_t numero, const std::string& data, const std::string& testo) {
        Mail m;
        m.chiave = {ditta, numero, data};
        m.NPrenotazione = 4711;
        m.NomeCliente = "ROSSI MARIO";
        m.DataArrivo = "20030210";
        m.DataPartenza = " ";
        m.Testo = testo;
        m.Oggetto = "CONFERMA";
        return m;
    }
};

// Keeps the table's own field order, which the tests compare as well as the names.
std::vector<std::string> nomi(const db::TableDef& t) {
    std::vector<std::string> out;
    for (const auto& f : t.fields) out.push_back(f.name);
    return out;
}

TEST_F(Archivio, AFirstStartMakesTheArchiveWithTheTenFieldsInOrder) {
    CreaArchivioMail();
    ASSERT_TRUE(files::exists(folder.path() / kArchivio));
    db::Database d = archives.open(kArchivio);
    const db::TableDef t = d.tableDef("MailLog");
    EXPECT_EQ(nomi(t), (std::vector<std::string>{"NumeroHotel", "NPratica", "NPrenotazione", "NMail", "NomeCliente",
                                                 "DataArrivo", "DataPartenza", "DataMail", "Mail", "Oggetto"}));
    // Positions count from 0 in the list above: 8 is Mail, 1 is NPratica and 9 is Oggetto.
    EXPECT_EQ(t.fields[8].type, db::FieldType::Memo);
    EXPECT_EQ(t.fields[1].size, 20);
    EXPECT_EQ(t.fields[9].size, 100);
    // A second start finds it whole and leaves it so.
    CreaArchivioMail();
    EXPECT_EQ(nomi(archives.open(kArchivio).tableDef("MailLog")).size(), 10u);
}

// Workstations started at once on a folder without the archive: one makes it, and every mail
// is there once; two registering one key at once leave one record, holding one of the texts.
TEST_F(Archivio, WorkstationsStartingAndRegisteringAtOnceLoseAndDoubleNoMail) {
    // Five runs but four keys: ROSSI with numbers 1, 2 and 3, and BIANCHI 1 twice. Hence four runs
    // must say "nuova" and one "sovrascritta", while all five end with code 0.
    std::vector<testing_support::Workstation> ws;
    for (const char* numero : {"1", "2", "3"}) ws.push_back({MAILLOG_DRIVER, {"ROSSI", numero, numero}, {}});
    for (const char* testo : {"PRIMA", "SECONDA"}) ws.push_back({MAILLOG_DRIVER, {"BIANCHI", "1", testo}, {}});
    const auto ends = testing_support::runTogether(folder.path(), ws, {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    EXPECT_EQ(testing_support::endedWith(ends, 0), 5) << ends[0].errors << ends[3].errors << ends[4].errors;
    EXPECT_EQ(testing_support::saying(ends, "nuova"), 4);
    EXPECT_EQ(testing_support::saying(ends, "sovrascritta"), 1);
    // The rows are read as the text of the three key columns, so a key stored twice would appear
    // as two equal lines.
    const auto righe = archives.rowsAsText(kArchivio, "SELECT * FROM MailLog", {"NPratica", "NMail", "DataMail"});
    EXPECT_TRUE(testing_support::noneDoubled(righe));
    EXPECT_TRUE(testing_support::noneLost(
        {"ROSSI 1 20030201", "ROSSI 2 20030201", "ROSSI 3 20030201", "BIANCHI 1 20030201"}, righe));
    EXPECT_EQ(righe.size(), 4u);
    const auto testo = archives.rowsAsText(kArchivio, "SELECT Mail FROM MailLog WHERE NPratica = 'BIANCHI'", {"Mail"});
    ASSERT_EQ(testo.size(), 1u);
    // Either BIANCHI run may come last. The test therefore asks for one whole text, not for a
    // certain one.
    EXPECT_TRUE(testo[0] == "PRIMA" || testo[0] == "SECONDA") << testo[0];
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

// Two workstations registering the INDIVIDUALE mail 1 of one day for two reservations at
// once: the first is stored, the second is refused naming it, and nothing is replaced.
TEST_F(Archivio, TwoWorkstationsRegisteringTwoReservationsMailsOfOneKeyKeepTheFirst) {
    // The fourth argument is the reservation. As 3983 and 4198 differ, the later run may not
    // replace the earlier mail, unlike the two BIANCHI runs of the test before.
    const auto ends = testing_support::runTogether(folder.path(),
                                                   {{MAILLOG_DRIVER, {"INDIVIDUALE", "1", "PER 3983", "3983"}, {}},
                                                    {MAILLOG_DRIVER, {"INDIVIDUALE", "1", "PER 4198", "4198"}, {}}},
                                                   {.gateInProgram = true});
    ASSERT_TRUE(testing_support::allEnded(ends));
    ASSERT_EQ(testing_support::endedWith(ends, 0), 1) << ends[0].errors << ends[1].errors;
    EXPECT_EQ(testing_support::saying(ends, "nuova"), 1);
    // The run that ended with 0 is the one whose mail was stored. If that is the first, the other
    // must name reservation 3983 in its refusal and the single row must read "3983 PER 3983";
    // otherwise the same holds with 4198.
    const std::string primo = ends[0].code == 0 ? "3983" : "4198";
    EXPECT_EQ(testing_support::saying(ends, "la mail n. 1 del 01/02/2003 di INDIVIDUALE, prenotazione " + primo +
                                                " (ROSSI MARIO): registrando questa andrebbe persa. Nulla è stato "
                                                "registrato."),
              1);
    EXPECT_EQ(archives.rowsAsText(kArchivio, "SELECT * FROM MailLog", {"NPrenotazione", "Mail"}),
              std::vector<std::string>{primo + " PER " + primo});
    EXPECT_EQ(testing_support::damagedArchives(folder.path()), "");
}

TEST_F(Archivio, AnOlderTableGainsWhatItLacksInOrderAndKeepsItsRowsAndTypes) {
    {
        // The block ends the life of this Database before CreaArchivioMail opens the same file.
        db::Database d = db::Database::create(kArchivio);
        // Starts from the present definition and takes away from it. Removing the last field first
        // leaves the earlier positions as they were, so 5 is still DataArrivo and 2 is still
        // NPrenotazione.
        db::TableDef vecchia = archives::MailLog::def();
        vecchia.fields.pop_back();                                  // no Oggetto
        vecchia.fields.erase(vecchia.fields.begin() + 5);           // nor DataArrivo
        vecchia.fields[2].type = db::FieldType::Double;             // NPrenotazione of another type
        d.createTable(vecchia);
        d.execute("INSERT INTO MailLog (NumeroHotel, NPratica, NPrenotazione, NMail, NomeCliente, DataPartenza, "
                  "DataMail, Mail) VALUES (1, 'ROSSI', 12, 1, 'ROSSI MARIO', '20030205', '20030201', 'Testo uno')");
        d.execute("INSERT INTO MailLog (NumeroHotel, NPratica, NPrenotazione, NMail, NomeCliente, DataPartenza, "
                  "DataMail, Mail) VALUES (1, 'BIANCHI', 0, 2, 'BIANCHI ANNA', ' ', '20030202', 'Testo due')");
    }
    CreaArchivioMail();
    db::Database d = archives.open(kArchivio);
    const db::TableDef t = d.tableDef("MailLog");
    // Lacking fields are added at the end, in their order among themselves. A completed table thus
    // has DataArrivo at position 8 where a new one has Mail, so code that reads the table must go
    // by field name and not by position.
    EXPECT_EQ(nomi(t), (std::vector<std::string>{"NumeroHotel", "NPratica", "NPrenotazione", "NMail", "NomeCliente",
                                                 "DataPartenza", "DataMail", "Mail", "DataArrivo", "Oggetto"}));
    // The type is left as Double, and apriMail below must still give 12 as the reservation.
    EXPECT_EQ(t.fields[2].type, db::FieldType::Double);
    EXPECT_EQ(quante(), 2);
    const auto m = apriMail({"ROSSI", 1, "20030201"});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Testo, "Testo uno");
    EXPECT_EQ(m->DataPartenza, "20030205");
    EXPECT_EQ(m->NPrenotazione, 12);
}

// The content is compared after the error because a start that replaced an unreadable file with a
// new archive would destroy what was there.
TEST_F(Archivio, AFileThatIsNoArchiveIsAnErrorAndStaysAsItWas) {
    folder.write(kArchivio, "non un archivio");
    EXPECT_THROW(CreaArchivioMail(), db::Error);
    EXPECT_EQ(folder.read(kArchivio), "non un archivio");
}

// Creating and closing a database leaves a valid file with no table in it, a state between no file
// and an older table.
TEST_F(Archivio, AnArchiveWithoutItsTableGetsIt) {
    db::Database::create(kArchivio).close();
    CreaArchivioMail();
    EXPECT_TRUE(archives.open(kArchivio).hasTable("MailLog"));
}

// One start file and the fields it must give. The name goes into the failure message through
// SCOPED_TRACE.
struct CasoAvvio {
    const char* nome;
    std::string contenuto;
    DatiAvvio atteso;
};

// The lines are company, reservation, contact, arrival and departure, ended by either kind of line
// break. A blank company becomes INDIVIDUALE. The reservation is read up to the first character
// that is no digit, so "12x" gives "12" and "abc" gives "0". A date must be eight digits and a
// real day: "2003021" has seven and 20030230 would be 30 February, so both give an empty field.
// Lines that are lacking leave their fields empty.
TEST_F(Archivio, TheStartFileFillsWhatItHasAndIsGoneOnceRead) {
    // PCLocal is the workstation's number and picks the file: with 7, MailLog7.pss is read and
    // MailLog1.pss is left alone.
    testing_support::ScopedEnv pc("PCLocal", "7");
    const CasoAvvio casi[] = {
        {"blank company, letters, a yyyymmdd date", "  \r\nabc\r\nRossi Mario\r\n20030201\r\n20030205\r\n",
         {"INDIVIDUALE", "0", "Rossi Mario", "01/02/2003", "05/02/2003"}},
        {"numbers read as Val does, a date that is none", "Viaggi Sole\n12x\n\n2003021\n20030230\n",
         {"Viaggi Sole", "12", "", "", ""}},
        {"two lines only", "AGENZIA\n4711", {"AGENZIA", "4711", "", "", ""}},
        {"an empty file", "", {}},
    };
    for (const CasoAvvio& c : casi) {
        SCOPED_TRACE(c.nome);
        folder.write("mailLOG7.pss", c.contenuto);  // names are matched without regard to case
        const auto d = leggiFileAvvio();
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Ditta, c.atteso.Ditta);
        EXPECT_EQ(d->Prenotazione, c.atteso.Prenotazione);
        EXPECT_EQ(d->Referente, c.atteso.Referente);
        EXPECT_EQ(d->Arrivo, c.atteso.Arrivo);
        EXPECT_EQ(d->Partenza, c.atteso.Partenza);
        // Reading removes the file, so each case writes it afresh and the read after the loop
        // finds nothing.
        EXPECT_FALSE(files::exists(folder.path() / "mailLOG7.pss"));
    }
    EXPECT_FALSE(leggiFileAvvio());
    folder.write("MailLog1.pss", "ALTRA POSTAZIONE\n");
    EXPECT_FALSE(leggiFileAvvio());  // another workstation's file is not this one's
    EXPECT_TRUE(files::exists(folder.path() / "MailLog1.pss"));
}

TEST_F(Archivio, RegisteringOneKeyTwiceKeepsOneRecordWithTheSecondText) {
    CreaArchivioMail();
    // No LoadedRecord is passed in this test. The second call may still replace the first because
    // both mails carry reservation 4711.
    EXPECT_EQ(registraMail(mail("ROSSI", 1, "20030201", "Prima stesura")).esito, Registrata::Nuova);
    EXPECT_EQ(registraMail(mail("ROSSI", 1, "20030201", "Seconda stesura")).esito, Registrata::Sovrascritta);
    EXPECT_EQ(quante(), 1);
    EXPECT_EQ(apriMail({"ROSSI", 1, "20030201"})->Testo, "Seconda stesura");
    // Another number, date or company is another mail.
    registraMail(mail("ROSSI", 2, "20030201", "Numero 2"));
    registraMail(mail("ROSSI", 1, "20030202", "Altro giorno"));
    // ROSSINI begins with ROSSI, so this also shows that the company is compared whole.
    registraMail(mail("ROSSINI", 1, "20030201", "Altra ditta"));
    EXPECT_EQ(quante(), 4);
    EXPECT_EQ(apriMail({"ROSSI", 1, "20030201"})->Testo, "Seconda stesura");
}

// Every individual guest comes as INDIVIDUALE: another reservation's mail of the same number
// and date is never written over unasked, the same reservation's is.
TEST_F(Archivio, AnotherReservationsMailOfTheSameKeyIsLeftAsItIs) {
    CreaArchivioMail();
    // Mail 1 has a reservation and mail 2 has none, for the two ways in which a mail is recognised
    // as the same guest's.
    mails({{1, "INDIVIDUALE", 3983, 1, "MONTI LUCA", "20270315", "Per Monti"},
           {1, "INDIVIDUALE", 0, 2, "NERI ADA", "20270315", "Per Neri"}});
    // The text in dopo is what the archive must hold right after the first call: the old one when
    // the mail is refused, "Nuova" when it is written.
    struct Caso {
        const char* chi;
        int32_t prenotazione;
        int16_t numero;
        const char* cliente;
        Registrata esito;
        const char* dopo;
    } casi[] = {
        {"another reservation", 4198, 1, "FERRI ANNA", Registrata::Altrui, "Per Monti"},
        {"no reservation", 0, 1, "MONTI LUCA", Registrata::Altrui, "Per Monti"},
        {"another client, no reservation", 0, 2, "FERRI ANNA", Registrata::Altrui, "Per Neri"},
        {"the same reservation", 3983, 1, "MONTI L.", Registrata::Sovrascritta, "Nuova"},
        {"the same client, no reservation", 0, 2, "neri ada ", Registrata::Sovrascritta, "Nuova"},
    };
    // The reservation decides first: 3983 against 3983 is the same mail even with another spelling
    // of the client, and 3983 against 0 is another's even with the same client. Where both are 0
    // the client's name decides, with case and trailing blanks ignored, so "neri ada " matches
    // NERI ADA.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.chi);
        Mail m = mail("INDIVIDUALE", c.numero, "20270315", "Nuova");
        m.NPrenotazione = c.prenotazione;
        m.NomeCliente = c.cliente;
        const EsitoMail e = registraMail(m);
        EXPECT_EQ(e.esito, c.esito);
        EXPECT_EQ(apriMail({"INDIVIDUALE", c.numero, "20270315"})->Testo, c.dopo);
        // A refusal brings back the mail in the way, in altrui, and the record as it was read, in
        // letta. Handing letta to a second call is the consent to replace exactly that record.
        if (e.esito == Registrata::Altrui) {
            EXPECT_EQ(e.altrui.Testo, c.dopo);
            // Once the clerk agrees, what was shown is what goes.
            ASSERT_EQ(registraMail(m, e.letta).esito, Registrata::Sovrascritta);
            EXPECT_EQ(apriMail({"INDIVIDUALE", c.numero, "20270315"})->Testo, "Nuova");
            db::Database d = archives.open(kArchivio);
            // Puts the row back for the next case: reservation 3983 of MONTI LUCA for mail 1,
            // reservation 0 of NERI ADA for mail 2. Cases that overwrite at once do not come
            // through here, so they must stay last among the cases of their number.
            d.execute("UPDATE MailLog SET Mail = ?, NPrenotazione = ?, NomeCliente = ? WHERE NMail = ?",
                      {db::Value(std::string(c.dopo)), db::Value::longValue(c.numero == 1 ? 3983 : 0),
                       db::Value(std::string(c.numero == 1 ? "MONTI LUCA" : "NERI ADA")), db::Value::integer(c.numero)});
        }
    }
    EXPECT_EQ(quante(), 2);
    // mailAltrui is given the mail that stands in the way, not the one being registered, and turns
    // its key, reservation and client into the sentence the clerk reads.
    Mail monti = mail("INDIVIDUALE", 1, "20270315", "Per Monti");
    monti.NPrenotazione = 3983;
    monti.NomeCliente = "MONTI LUCA";
    EXPECT_EQ(mailAltrui(monti),
              "Con la stessa ditta, numero e data è già registrata la mail n. 1 del 15/03/2027 di INDIVIDUALE, "
              "prenotazione 3983 (MONTI LUCA): registrando questa andrebbe persa.");
}

// A mail opened on the desk that another workstation changed or deleted meanwhile is neither
// written over nor brought back.
TEST_F(Archivio, AnOpenedMailChangedOrDeletedMeanwhileIsNotWrittenOver) {
    CreaArchivioMail();
    registraMail(mail("ROSSI", 1, "20030201", "Prima"));
    // apriMail fills this with the state of the record it read. registraMail compares it with the
    // archive before writing, and so notices a change made in between.
    framework::LoadedRecord aperta;
    Mail m = *apriMail({"ROSSI", 1, "20030201"}, {}, &aperta);
    registraMail(mail("ROSSI", 1, "20030201", "Altrove"));
    m.Testo = "Mia";
    // A try block instead of EXPECT_THROW, because the message is checked too. ADD_FAILURE is
    // reached only if the call returns without throwing.
    try {
        registraMail(m, aperta);
        ADD_FAILURE() << "written over";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato la mail n. 1 del 01/02/2003 di ROSSI, prenotazione "
                               "4711 (ROSSI MARIO) nel frattempo: nulla è stato registrato.");
    }
    EXPECT_EQ(apriMail({"ROSSI", 1, "20030201"})->Testo, "Altrove");
    // Opened again for the sake of aperta alone. Without this it would still hold the state before
    // "Altrove", and the next refusal would not prove that a deletion is noticed.
    apriMail({"ROSSI", 1, "20030201"}, {}, &aperta);
    ASSERT_TRUE(cancellaMail({"ROSSI", 1, "20030201"}));
    EXPECT_THROW(registraMail(m, aperta), framework::ChangedElsewhere);
    EXPECT_EQ(quante(), 0);
    // Opened and registered again with nobody between: written.
    registraMail(mail("ROSSI", 1, "20030201", "Prima"));
    m = *apriMail({"ROSSI", 1, "20030201"}, {}, &aperta);
    m.Testo = "Mia";
    const EsitoMail e = registraMail(m, aperta);
    EXPECT_EQ(e.esito, Registrata::Sovrascritta);
    // The letta of a successful register describes the record just written, so the same desk can
    // register again without opening the mail first. With the older aperta the record would count
    // as changed.
    m.Testo = "Mia bis";
    EXPECT_EQ(registraMail(m, e.letta).esito, Registrata::Sovrascritta);
    EXPECT_EQ(apriMail({"ROSSI", 1, "20030201"})->Testo, "Mia bis");
}

TEST_F(Archivio, AnotherHotelsMailOfTheSameKeyIsNeverWrittenOverNorDeleted) {
    CreaArchivioMail();
    mails({{2, "ROSSI", 0, 1, "ALTRO ALBERGO", "20030201", "Dell'altro albergo"}});
    // The answer is Nuova and not Altrui: a record of hotel 2 does not take part in the comparison
    // of keys, and both records then stand side by side.
    EXPECT_EQ(registraMail(mail("ROSSI", 1, "20030201", "Nostra")).esito, Registrata::Nuova);
    EXPECT_EQ(quante(), 2);
    EXPECT_EQ(apriMail({"ROSSI", 1, "20030201"})->Testo, "Nostra");
    EXPECT_TRUE(cancellaMail({"ROSSI", 1, "20030201"}));
    // The first call removed this hotel's record. The second finds none and returns false,
    // although the row of hotel 2 with the same key is still there.
    EXPECT_FALSE(cancellaMail({"ROSSI", 1, "20030201"}));
    EXPECT_FALSE(apriMail({"ROSSI", 1, "20030201"}));
    db::Database d = archives.open(kArchivio);
    // Read by SQL without a condition on the hotel, since apriMail has just shown that it does not
    // give the other hotel's mail.
    db::Recordset rs = d.openRecordset("SELECT * FROM MailLog");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value("Mail").toText(), "Dell'altro albergo");
}

TEST_F(Archivio, TheSearchesListTheirMailsInOrderWithTheirKeys) {
    CreaArchivioMail();
    // Mail 2 goes in before mail 1, so the order of the results cannot come from the order of
    // insertion. The last row matches several searches but belongs to hotel 2 and must be missing
    // from each count.
    mails({{1, "ROSSI", 4711, 2, "ROSSI MARIO", "20030201", "b"},
           {1, "ROSSI", 4711, 1, "ROSSI MARIO", "20030201", "a"},
           {1, "AGENZIA SOLE", 815, 1, "DE ROSSI ANNA", "20030105", "c"},
           {1, "BIANCHI", 4711, 123, "BIANCHI LUCA", "20030301", "d"},
           {2, "ROSSI", 4711, 3, "ROSSI MARIO", "20030201", "altro albergo"}});
    // The name is searched anywhere in the contact, so "ROSS" also finds DE ROSSI ANNA.
    const Elenco nome = cercaMail(Ricerca::Nome, "ROSS");
    using text::fitLeft;
    EXPECT_EQ(nome.intestazione, fitLeft("N.Sch.", 22) + fitLeft("Data", 12) + fitLeft("Nr.", 8) + fitLeft("Nome Cliente", 41));
    ASSERT_EQ(nome.righe.size(), 3u);
    // The columns are 22, 12, 8 and 41 characters wide. The date takes 10 and two blanks fill its
    // 12. The key of each line stands at the same index in chiavi, so a line need not be taken
    // apart to open its mail.
    EXPECT_EQ(nome.righe[0], fitLeft("AGENZIA SOLE", 22) + "05/01/2003  " + fitLeft("1", 8) + fitLeft("DE ROSSI ANNA", 41));
    EXPECT_EQ(nome.righe[1], fitLeft("ROSSI", 22) + "01/02/2003  " + fitLeft("1", 8) + fitLeft("ROSSI MARIO", 41));
    EXPECT_EQ(nome.chiavi, (std::vector<ChiaveMail>{
                               {"AGENZIA SOLE", 1, "20030105"}, {"ROSSI", 1, "20030201"}, {"ROSSI", 2, "20030201"}}));

    const Elenco prenotazione = cercaMail(Ricerca::Prenotazione, "4711");
    EXPECT_EQ(prenotazione.chiavi.size(), 3u);
    // BIANCHI of March comes ahead of the ROSSI mails of February: the company goes before the
    // date in the order. Below, the number column starts at 22 + 12 = 34.
    EXPECT_EQ(prenotazione.chiavi[0], (ChiaveMail{"BIANCHI", 123, "20030301"}));
    // The number column holds the whole number.
    EXPECT_EQ(prenotazione.righe[0].substr(34, 7), "123    ");
    EXPECT_EQ(cercaMail(Ricerca::Prenotazione, "4711,5").chiavi.size(), 3u);  // Val stops at the comma
    EXPECT_EQ(cercaMail(Ricerca::Ditta, "rossi").chiavi.size(), 2u);         // texts compare without case
    EXPECT_EQ(cercaMail(Ricerca::Data, "20030105").chiavi, (std::vector<ChiaveMail>{{"AGENZIA SOLE", 1, "20030105"}}));
    // Typed text is a value, never part of the criteria.
    EXPECT_TRUE(cercaMail(Ricerca::Ditta, "X' OR '1'='1").righe.empty());
    // Joined into the SQL, this text would close a bracket and add a condition of its own. As a
    // value it is just a name that no contact holds.
    EXPECT_TRUE(cercaMail(Ricerca::Nome, "') > 0 OR (1").righe.empty());
}

// Two records with one key give a single line, as the line could not tell them apart. Opening it
// must give the record stored first.
TEST_F(Archivio, ALineShownOnceForTwoRecordsOpensTheFirst) {
    CreaArchivioMail();
    mails({{1, "ROSSI", 0, 1, "ROSSI MARIO", "20030201", "primo"},
           {1, "ROSSI", 0, 1, "ROSSI MARIO", "20030201", "secondo"}});
    const Elenco e = cercaMail(Ricerca::Ditta, "ROSSI");
    ASSERT_EQ(e.righe.size(), 1u);
    EXPECT_EQ(apriMail(e.chiavi[0])->Testo, "primo");
}

// Needs no archives folder: the fields are turned into a mail without touching the archive.
TEST(Campi, TheKeyAndTheMailFromWhatTheFieldsHold) {
    framework::MonthTable mesi;
    // In order: company, reservation, contact, mail number, mail date, arrival, departure, subject
    // and text. The date "010203" is day, month and two-digit year, so it becomes 20030201. Empty
    // and blank optional fields are both stored as one blank.
    CampiMail c{"rossi", "4711", "mario rossi", "1", "010203", "", " ", "", "Testo"};
    const MailDaCampi m = mailDaCampi(c, mesi);
    ASSERT_EQ(m.esito, Controllo::Valida);
    EXPECT_EQ(m.mail.chiave, (ChiaveMail{"ROSSI", 1, "20030201"}));
    EXPECT_EQ(m.mail.NPrenotazione, 4711);
    EXPECT_EQ(m.mail.NomeCliente, "MARIO ROSSI");
    EXPECT_EQ(m.mail.DataArrivo, " ");
    EXPECT_EQ(m.mail.DataPartenza, " ");
    EXPECT_EQ(m.mail.Oggetto, " ");
    EXPECT_EQ(m.mail.Testo, "Testo");

    // cambia spoils one field of a valid mail. The lambdas capture nothing, which is what lets
    // them convert to a plain function pointer.
    struct Caso {
        const char* nome;
        void (*cambia)(CampiMail&);
        Controllo atteso;
    };
    // An absent or zero entry is Incompleta, while an entry that is there but cannot be read has a
    // result of its own. "320103" would be day 32, and 99999999999 is beyond 2147483647, the
    // largest 32-bit number.
    const Caso casi[] = {
        {"no text", [](CampiMail& x) { x.Testo = " \r\n "; }, Controllo::Incompleta},
        {"no company", [](CampiMail& x) { x.Ditta = " "; }, Controllo::Incompleta},
        {"no contact", [](CampiMail& x) { x.Referente = ""; }, Controllo::Incompleta},
        {"no date", [](CampiMail& x) { x.DataMail = ""; }, Controllo::Incompleta},
        {"number 0", [](CampiMail& x) { x.NumeroMail = "0"; }, Controllo::Incompleta},
        {"number of letters", [](CampiMail& x) { x.NumeroMail = "ab"; }, Controllo::Incompleta},
        {"a date that is none", [](CampiMail& x) { x.DataMail = "31/02/2003"; }, Controllo::DataMailErrata},
        {"an arrival that is none", [](CampiMail& x) { x.Arrivo = "abc"; }, Controllo::ArrivoErrato},
        {"a departure that is none", [](CampiMail& x) { x.Partenza = "320103"; }, Controllo::PartenzaErrata},
        {"a reservation beyond a Long", [](CampiMail& x) { x.Prenotazione = "99999999999"; },
         Controllo::PrenotazioneErrata},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        // A fresh copy for each case, so that one spoilt field cannot hide another.
        CampiMail x = c;
        k.cambia(x);
        EXPECT_EQ(mailDaCampi(x, mesi).esito, k.atteso);
    }
    // Deleting needs the key only: a date that is none finds nothing, and stops nothing.
    CampiMail x = c;
    x.DataMail = "31/02/2003";
    EXPECT_EQ(chiaveDaCampi(x), (ChiaveMail{"ROSSI", 1, "20030231"}));
    x.NumeroMail = "0";
    // Number 0 counts as no number, so there is no key and nothing to delete.
    EXPECT_FALSE(chiaveDaCampi(x));
    EXPECT_EQ(dataPerCampo("20030201"), "01/02/2003");
    EXPECT_EQ(dataPerCampo(" "), "");
}

TEST_F(Archivio, TheMailProgramsOfMailSetup) {
    // Notes the commands instead of starting them, so no mail program has to be installed.
    testing_ui::ShellRecorder shell;
    EXPECT_EQ(avviaProgrammaMail(1), AvvioMail::FileMancante);
    // Quotes hold a path or an argument with blanks together and are themselves removed: the line
    // gives the program and the two arguments "/mail" and "a b".
    folder.write("mailsetup.TXT", "\"C:\\Programmi\\Outlook Express\\msimn.exe\" /mail \"a b\"\r\n");
    EXPECT_EQ(avviaProgrammaMail(1), AvvioMail::Avviato);
    ASSERT_EQ(shell.started().size(), 1u);
    const shell::Command& c = shell.started()[0].command;
    EXPECT_EQ(c.program, "C:\\Programmi\\Outlook Express\\msimn.exe");
    EXPECT_EQ(c.arguments, (std::vector<std::string>{"/mail", "a b"}));
    EXPECT_EQ(c.style, shell::WindowStyle::Normal);
    // The argument is the line of the file, counted from 1. A second line that does not exist and
    // one made of blanks both count as missing.
    EXPECT_EQ(avviaProgrammaMail(2), AvvioMail::RigaMancante);
    folder.write("mailsetup.TXT", "msimn\r\n   \r\n");
    EXPECT_EQ(avviaProgrammaMail(2), AvvioMail::RigaMancante);
    folder.write("mailsetup.TXT", "msimn\r\noutlook\r\n");
    // Makes the recorder treat this program as not found. Unlike a lacking file or line, which are
    // return values, a failed start reaches the caller as an exception.
    shell.missing("outlook");
    EXPECT_THROW(avviaProgrammaMail(2), shell::Error);
}

} // namespace
} // namespace maillog
