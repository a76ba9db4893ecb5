// The periods of a booking, the free rooms, the equipment stock and the settings' rows.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/periodi.h"
#include "programs/HallPlanner/tests/archivio.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/program_run.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <chrono>
#include <future>
#include <numeric>
#include <sstream>

namespace {

using namespace hallplanner;
using db::Value;
using ui::Answer;

// Builds a moment in March 2030. The result of fromParts is dereferenced unchecked, so pass only
// days and times that exist: ora(15, 9) is 15/03/2030 09:00, and an omitted minute is 0.
text::Date ora(int g, int h, int m = 0) { return *text::Date::fromParts(2030, 3, g, h, m); }

// Rooms SALA1, SALA2, SALA3; booking 1 open, booking 2 closed.
class Periodi : public prova::Archivio {
protected:
    // Each test starts from these rows, and several expectations count on them: three rooms with
    // an empty SalaRif, and three invoice items, of which item 10 costs 50. Equipment stock is not
    // set here, so a test that needs it adds its own Risorse row.
    Periodi() {
        for (const char* s : {"SALA1", "SALA2", "SALA3"})
            db.execute("insert into Sale (Sala, Descrizione, SalaRif, Posti) values (?, ?, '', 50)",
                       {Value(s), Value(std::string("DESCR ") + s)});
        prenotazione(1, false);
        prenotazione(2, true);
        voci({{1, 10, "PROIETTORE", 50}, {1, 11, "LAVAGNA", 10}, {1, 12, "COFFEE BREAK", 5}});
    }
    // Inserts only the booking's row, without periods. Numbers 1 and 2 are taken by the
    // constructor, so tests that need further bookings use 3 and 4.
    void prenotazione(int progr, bool chiusa) {
        db.execute("insert into Prenotazioni (Progr, CodiceAbituale, Denominazione, Chiusa) values (?, 0, 'DITTA', ?)",
                   {Value::longValue(progr), Value::boolean(chiusa)});
    }
    // Writes the row straight into Periodi instead of going through RegistraPeriodo, so a test can
    // pick the period's number, mark it closed or overlap another one without the room being
    // checked. Dates go in as serial numbers, which is also how the tests read them back.
    void periodo(int progr, int np, text::Date da, text::Date a, const char* sala, bool chiuso = false) {
        db.execute("insert into Periodi (Progr, NP, Da, A, Sala, Persone, Chiuso, SelBy) values (?, ?, ?, ?, ?, 0, ?, 0)",
                   {Value::longValue(progr), Value::integer(static_cast<std::int16_t>(np)), Value::date(da.serial()),
                    Value::date(a.serial()), Value(sala), Value::boolean(chiuso)});
    }
    // The description stays PROIETTORE whatever item is given, so a row for item 11 carries it
    // too. Tests tell services apart by Voce and NP, not by this text.
    void servizio(int progr, int np, int voce, int quantita) {
        AggiungiServizio(db, {.Progr = progr, .NP = static_cast<std::int16_t>(np), .Voce = voce,
                              .Descrizione = "PROIETTORE", .Quantita = static_cast<std::int16_t>(quantita)});
    }
    // The argument is what follows "from", so it may carry its own condition, as in "Servizi where
    // NP = 2". A count without grouping gives one row even when nothing matches, so the value is
    // read without testing for the end.
    long conta(const std::string& sql) {
        return db.openRecordset("select Count(*) as N from " + sql, db::RecordsetType::Snapshot).value("N").toLong();
    }
    // Sorted, so that the comparisons do not depend on the order in which SaleLibere returns the
    // rooms.
    std::vector<std::string> libere(text::Date da, text::Date a) {
        std::vector<std::string> out;
        for (const SalaDisponibile& s : SaleLibere(db, da, a)) out.push_back(s.Sala);
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(LeggiDataOra, ItalianOrderTheTimeAfterABlank) {
    // A date without a time equals midnight of that day, since fromParts is given no hour here.
    EXPECT_EQ(leggiDataOra("15/03/2030"), text::Date::fromParts(2030, 3, 15));
    EXPECT_EQ(leggiDataOra("15/03/2030 9:30"), text::Date::fromParts(2030, 3, 15, 9, 30));
    EXPECT_EQ(leggiDataOra("15/03/2030 23:59"), text::Date::fromParts(2030, 3, 15, 23, 59));
    // Blank text, a 32nd day, hour 25 and a plain word give no value at all, rather than a date
    // rolled forward.
    for (const char* t : {"", "   ", "32/03/2030", "15/03/2030 25:00", "domani"})
        EXPECT_FALSE(leggiDataOra(t)) << t;
    // Both ends at midnight of one day stand for the whole day. Equal ends at 09:00 do not, and
    // neither does midnight to the next midnight.
    EXPECT_TRUE(giornoIntero(ora(15, 0), ora(15, 0)));
    EXPECT_FALSE(giornoIntero(ora(15, 9), ora(15, 9)));
    EXPECT_FALSE(giornoIntero(ora(15, 0), ora(16, 0)));
}

TEST(LeggiNumeri, PeopleQuantityAndPrice) {
    // Leading digits are enough, and text without a number counts as 0. The EXPECT_FALSE lines
    // below check for a missing value, not for 0: an optional that holds 0 is still true.
    EXPECT_EQ(leggiIntero("12 persone"), 12);
    EXPECT_EQ(leggiIntero(""), 0);
    EXPECT_EQ(leggiIntero("tanti"), 0);
    // 40000 is beyond 32767, the most a 16-bit integer holds, so it must be refused before any
    // narrowing could turn it into another number.
    EXPECT_FALSE(leggiIntero("40000"));
    EXPECT_FALSE(leggiIntero("-1"));
    EXPECT_FALSE(leggiIntero("1e999"));
    // Unlike the count of people, an empty or zero quantity becomes 1.
    EXPECT_EQ(leggiQuantita(""), 1);
    EXPECT_EQ(leggiQuantita("0"), 1);
    EXPECT_EQ(leggiQuantita("3"), 3);
    EXPECT_FALSE(leggiQuantita("99999"));
    EXPECT_EQ(leggiPrezzo(""), text::Currency());
    EXPECT_EQ(leggiPrezzo("12,50"), text::CCur("12,5"));
    // A word is refused as a price, although leggiIntero takes a word as 0.
    EXPECT_FALSE(leggiPrezzo("dodici"));
}

TEST_F(Periodi, TheNextNumberIsTheLowestMissingClosedPeriodsCounted) {
    EXPECT_EQ(prossimoNP(db, 1), 1);
    periodo(1, 1, ora(1, 9), ora(1, 10), "SALA1");
    periodo(1, 3, ora(1, 9), ora(1, 10), "SALA2", true);
    // Booking 2 has a period 2 of its own. It must not make number 2 look taken in booking 1,
    // whose numbers so far are 1 and 3.
    periodo(2, 2, ora(1, 9), ora(1, 10), "SALA3");
    EXPECT_EQ(prossimoNP(db, 1), 2);
    periodo(1, 2, ora(2, 9), ora(2, 10), "SALA1");
    // Now 1, 2 and 3 are taken. Had the closed period 3 been passed over, the answer would be 3
    // and two periods would share a number.
    EXPECT_EQ(prossimoNP(db, 1), 4);
    // With no period number as last argument this is a new period: it gets the number prossimoNP
    // has just given, 4, and that number is returned.
    const auto np = RegistraPeriodo(db, {.Progr = 1, .Da = ora(5, 9), .A = ora(5, 18), .Sala = "SALA1", .Persone = 8,
                                         .Note = "NOTA"});
    EXPECT_EQ(np, 4);
    db::Recordset rs = db.openRecordset("select * from Periodi where Progr = 1 and NP = 4");
    EXPECT_EQ(rs.value("Sala").toText(), "SALA1");
    EXPECT_EQ(rs.value("Persone").toLong(), 8);
    EXPECT_EQ(rs.value("Chiuso").toBool(), false);
    EXPECT_EQ(text::Date::fromSerial(rs.value("A").toDouble()), ora(5, 18));
}

TEST_F(Periodi, ARoomTakenIsRefusedForANewPeriodAndForAChangeThePeriodItselfLeftOut) {
    periodo(1, 1, ora(1, 9), ora(1, 18), "SALA1");
    periodo(1, 2, ora(2, 9), ora(2, 18), "SALA2");
    // No on the change question: the unchanged fields are a new period, refused by the test.
    EXPECT_FALSE(RegistraPeriodo(db, {.Progr = 1, .Da = ora(1, 9), .A = ora(1, 18), .Sala = "SALA1"}));
    // Yes: the period may keep its own span and room...
    EXPECT_EQ(RegistraPeriodo(db, {.Progr = 1, .Da = ora(1, 10), .A = ora(1, 18), .Sala = "SALA1", .Note = "X"}, 1), 1);
    // ...but not move into a room taken over the span.
    EXPECT_FALSE(RegistraPeriodo(db, {.Progr = 1, .Da = ora(2, 8), .A = ora(2, 10), .Sala = "SALA2"}, 1));
    // The refused move must leave the row as the accepted change wrote it: still SALA1, from
    // 10:00, with note X. The count of 2 shows that neither refusal added a row.
    db::Recordset rs = db.openRecordset("select * from Periodi where Progr = 1 and NP = 1");
    EXPECT_EQ(rs.value("Sala").toText(), "SALA1");
    EXPECT_EQ(text::Date::fromSerial(rs.value("Da").toDouble()), ora(1, 10));
    EXPECT_EQ(rs.value("Note").toText(), "X");
    EXPECT_EQ(conta("Periodi"), 2);
}

TEST_F(Periodi, DeletingAPeriodTakesItsServices) {
    periodo(1, 1, ora(1, 9), ora(1, 18), "SALA1");
    periodo(1, 2, ora(2, 9), ora(2, 18), "SALA1");
    servizio(1, 1, 10, 1);
    servizio(1, 1, 11, 1);
    servizio(1, 2, 10, 1);
    // Booking and period number together choose what goes. Of the three services, the two under
    // period 1 disappear with it.
    EliminaPeriodo(db, 1, 1);
    EXPECT_EQ(conta("Periodi"), 1);
    EXPECT_EQ(conta("Servizi"), 1);
    // The count above would also pass if the wrong service had survived, so the remaining row is
    // checked to be that of period 2.
    EXPECT_EQ(conta("Servizi where NP = 2"), 1);
}

TEST_F(Periodi, FreeRoomsBoundsIncludedClosedPeriodsLeftOut) {
    // Only this open period holds a room. The closed ones on SALA2 and SALA3 cover the same hours
    // and must not count, whether their booking is open or closed.
    periodo(1, 1, ora(1, 9), ora(1, 18), "SALA1");
    periodo(1, 2, ora(1, 9), ora(1, 18), "SALA2", true);
    periodo(2, 1, ora(1, 0), ora(1, 23, 59), "SALA3", true);
    struct Caso {
        text::Date da, a;
        std::vector<std::string> attese;
    };
    const std::vector<std::string> dueTre{"SALA2", "SALA3"}, tutte{"SALA1", "SALA2", "SALA3"};
    // SALA1 is held from 09:00 to 18:00, both ends included. A span ending at 09:00 or starting at
    // 18:00 still meets it, while one ending at 08:59 or starting at 18:01 does not. The last
    // case, 08:00 to 20:00, encloses the whole period and so has neither end inside it.
    for (const Caso& c : {Caso{ora(1, 10), ora(1, 12), dueTre}, Caso{ora(1, 8), ora(1, 9), dueTre},
                          Caso{ora(1, 18), ora(1, 20), dueTre}, Caso{ora(1, 18, 1), ora(1, 20), tutte},
                          Caso{ora(1, 7), ora(1, 8, 59), tutte}, Caso{ora(1, 8), ora(1, 20), dueTre}})
        EXPECT_EQ(libere(c.da, c.a), c.attese) << text::regionalText(c.da) << " " << text::regionalText(c.a);
    // With open periods on the other two rooms as well, the answer is an empty list.
    periodo(1, 3, ora(1, 0), ora(1, 23), "SALA2");
    periodo(1, 4, ora(1, 0), ora(1, 23), "SALA3");
    EXPECT_TRUE(libere(ora(1, 10), ora(1, 12)).empty());
}

TEST_F(Periodi, TheFreeQuantityCountsOpenPeriodsOfOpenBookingsOverTheSpan) {
    db.execute("insert into Risorse (Codice, Descrizione, Numero, Note) values (10, 'PROIETTORE', 5, '')");
    prenotazione(3, false);
    // This period ends at 13:00 and the span asked for starts at 12:00. The overlap of one hour is
    // enough for its 3 pieces to count over the whole span.
    periodo(3, 1, ora(1, 9), ora(1, 13), "SALA1");
    servizio(3, 1, 10, 3);
    periodo(1, 1, ora(1, 12), ora(1, 18), "SALA2");
    const text::Date da = ora(1, 12), a = ora(1, 18);
    // 5 in stock less the 3 of booking 3 leaves 2. Booking 1 has a period in the span but no
    // services yet.
    EXPECT_EQ(QuantitaLibera(db, 10, da, a), 2);
    // An empty text means there is nothing to ask: 2 wanted with 2 free is still within the stock,
    // and 3 wanted is not.
    EXPECT_EQ(avvisoDisponibilita(2, 2, "PROIETTORE", da, a), "");
    EXPECT_EQ(avvisoDisponibilita(2, 3, "PROIETTORE", da, a),
              "Sono disponibili solamente 2 PROIETTORE nel periodo dal 01/03/2030 12.00.00 al 01/03/2030 18.00.00. "
              "Continuare ugualmente ?");
    // This period's own services count.
    servizio(1, 1, 10, 2);
    // 5 - 3 - 2 = 0.
    EXPECT_EQ(QuantitaLibera(db, 10, da, a), 0);
    // A closed period, and a period of a closed booking, do not.
    periodo(1, 2, ora(1, 8), ora(1, 20), "SALA3", true);
    servizio(1, 2, 10, 4);
    periodo(2, 1, ora(1, 8), ora(1, 20), "SALA3");
    servizio(2, 1, 10, 4);
    EXPECT_EQ(QuantitaLibera(db, 10, da, a), 0);
    // A period over the whole day does.
    prenotazione(4, false);
    periodo(4, 1, ora(1, 8), ora(1, 20), "SALA3");
    servizio(4, 1, 10, 1);
    // 5 - 3 - 2 - 1 = -1. The result is not held at zero, because the second form of the warning
    // needs to know by how much the stock is exceeded, and shows it as a positive 1.
    EXPECT_EQ(QuantitaLibera(db, 10, da, a), -1);
    EXPECT_EQ(avvisoDisponibilita(-1, 1, "PROIETTORE", da, a),
              "Nel periodo dal 01/03/2030 12.00.00 al 01/03/2030 18.00.00 sono già stati prenotati 1 PROIETTORE oltre "
              "la normale disponibilità. Continuare ugualmente ?");
    // Another day does not meet the span; an item without stock is no equipment.
    EXPECT_EQ(QuantitaLibera(db, 10, ora(2, 9), ora(2, 10)), 5);
    // Item 11 has no row in Risorse, so the result is no value, which must stay distinct from a
    // free quantity of 0.
    EXPECT_FALSE(QuantitaLibera(db, 11, da, a));
}

TEST_F(Periodi, ServicesAreAddedAndDeleted) {
    periodo(1, 1, ora(1, 9), ora(1, 18), "SALA1");
    AggiungiServizio(db, {.Progr = 1, .NP = 1, .Voce = 12, .Descrizione = "COFFEE BREAK", .Quantita = 1,
                          .Note = std::string("NOTA") + kOverbooked});
    db::Recordset rs = db.openRecordset("Servizi");
    // The stored note ends with the text of kOverbooked, which brings its own leading blank.
    EXPECT_EQ(rs.value("Note").toText(), "NOTA - Overbooked -");
    EXPECT_EQ(rs.value("Fatturato").toBool(), false);
    EXPECT_EQ(rs.value("Prezzo").toCurrency(), text::Currency());
    // The service is deleted by its ns, read back from the stored row because the data given to
    // AggiungiServizio did not include one.
    EliminaServizio(db, rs.value("ns").toLong());
    EXPECT_EQ(conta("Servizi"), 0);
    // A non-empty text is the message of refusal: 40 characters of description pass and 41 do not.
    EXPECT_NE(servizioTroppoLungo({.Descrizione = std::string(41, 'A')}), "");
    EXPECT_EQ(servizioTroppoLungo({.Descrizione = std::string(40, 'A')}), "");
}

TEST_F(Periodi, ItemsAreFoundByCodeAndByTheBeginningOfTheDescription) {
    // The items are in an archive file of their own, not in db. This local name hides the
    // fixture's function voci for the rest of the test.
    db::Database voci = db::Database::open(archives::file::VociFattura, archivi.path());
    EXPECT_EQ(voceDaCodice(voci, "11")->Descrizione, "LAVAGNA");
    EXPECT_EQ(voceDaCodice(voci, " 10 ")->Importo, text::CCur("50"));
    EXPECT_FALSE(voceDaCodice(voci, "99"));
    EXPECT_FALSE(voceDaCodice(voci, "abc"));
    // Lower case finds COFFEE BREAK. "L*" further down finds nothing, because the asterisk is
    // matched as a character; as a wildcard it would have found LAVAGNA.
    EXPECT_EQ(voceDaInizio(voci, "co")->Codice, 12);
    EXPECT_EQ(voceDaInizio(voci, "L")->Codice, 11);
    EXPECT_FALSE(voceDaInizio(voci, "L*"));
    EXPECT_FALSE(voceDaInizio(voci, "ZZ"));
    EXPECT_EQ(tutteLeVoci(voci).size(), 3u);
}

TEST_F(Periodi, RoomsWithOneCodeAndTwoSalaRifAreTwoRowsAndBookedRoomsStay) {
    int domande = 0;
    auto si = [&](const std::string&) { ++domande; return Answer::Yes; };
    // A room is known by Sala and SalaRif together. SALA1 exists with an empty SalaRif only, so
    // SALA1 under GRANDE is a new row and no question is asked.
    EXPECT_TRUE(SalvaSala(db, {.Sala = "SALA1", .Descrizione = "PARTE", .SalaRif = "GRANDE", .Posti = 20}, si));
    EXPECT_EQ(domande, 0);
    EXPECT_EQ(conta("Sale where Sala = 'SALA1'"), 2);
    std::string domanda;
    // This pair does exist, so the question comes, and No must leave the old description in place.
    EXPECT_FALSE(SalvaSala(db, {.Sala = "SALA1", .Descrizione = "NUOVA", .SalaRif = ""},
                           [&](const std::string& d) { domanda = d; return Answer::No; }));
    EXPECT_EQ(domanda, "Sovrascrivere i dati della sala SALA1 già esistente ?");
    EXPECT_EQ(conta("Sale where Descrizione = 'NUOVA'"), 0);
    EXPECT_TRUE(SalvaSala(db, {.Sala = "SALA1", .Descrizione = "NUOVA", .SalaRif = ""}, si));
    EXPECT_EQ(conta("Sale where Descrizione = 'NUOVA'"), 1);
    // Both codes take six characters at most: SALA123 and GRANDE1 have seven, SALA12 has six.
    EXPECT_NE(salaTroppoLunga({.Sala = "SALA123"}), "");
    EXPECT_NE(salaTroppoLunga({.Sala = "S", .SalaRif = "GRANDE1"}), "");
    EXPECT_EQ(salaTroppoLunga({.Sala = "SALA12"}), "");

    periodo(1, 1, ora(1, 9), ora(1, 18), "SALA2");
    periodo(1, 2, ora(1, 9), ora(1, 18), "SALA3", true);
    int conferme = 0;
    auto conferma = [&] { ++conferme; return Answer::Yes; };
    // An open period blocks the deletion before the clerk is asked anything, hence the count of 0
    // confirmations. The closed period on SALA3 does not block it.
    EXPECT_EQ(EliminaSala(db, "SALA2", "", conferma), EsitoEliminaSala::Prenotata);
    EXPECT_EQ(conferme, 0);
    EXPECT_EQ(EliminaSala(db, "SALA3", "", [] { return Answer::No; }), EsitoEliminaSala::Annullata);
    // The three rooms of the fixture plus the second SALA1 row.
    EXPECT_EQ(conta("Sale"), 4);
    EXPECT_EQ(EliminaSala(db, "SALA3", "", conferma), EsitoEliminaSala::Eliminata);
    EXPECT_EQ(conta("Sale where Sala = 'SALA3'"), 0);
    // Deleting the room leaves its closed period in place, still naming SALA3.
    EXPECT_EQ(conta("Periodi where Sala = 'SALA3'"), 1);
}

TEST_F(Periodi, EquipmentOfAnExistingCodeIsRewrittenOnlyOnYes) {
    EXPECT_TRUE(SalvaRisorsa(db, {.Codice = 10, .Descrizione = "PROIETTORE", .Numero = 5}, [] { return Answer::Yes; }));
    int domande = 0;
    EXPECT_FALSE(SalvaRisorsa(db, {.Codice = 10, .Descrizione = "PROIETTORE", .Numero = 7},
                              [&] { ++domande; return Answer::No; }));
    EXPECT_EQ(domande, 1);
    EXPECT_EQ(db.openRecordset("Risorse").value("Numero").toLong(), 5);
    EXPECT_TRUE(SalvaRisorsa(db, {.Codice = 10, .Descrizione = "PROIETTORE", .Numero = 7}, [] { return Answer::Yes; }));
    EXPECT_EQ(db.openRecordset("Risorse").value("Numero").toLong(), 7);
    EXPECT_NE(risorsaTroppoLunga({.Descrizione = std::string(41, 'A')}), "");
    EliminaRisorsa(db, 10);
    EXPECT_EQ(conta("Risorse"), 0);
}

// A room or an item shown from the settings lists that another station changed or deleted
// since is not written over nor brought back, even on Yes to the overwrite question.
TEST_F(Periodi, ASettingsRowChangedOrDeletedSinceItWasShownIsNotWrittenOver) {
    ASSERT_TRUE(SalvaRisorsa(db, {.Codice = 10, .Descrizione = "PROIETTORE", .Numero = 5}, [] { return Answer::Yes; }));
    const auto si = [] { return Answer::Yes; };
    // Each case runs in this order: mostra reads the row as shown, altrove alters it from another
    // connection, and salva tries to save against what was shown. Then controllo is counted and
    // must give dopo.
    struct Caso {
        const char* cosa;
        std::function<framework::LoadedRecord()> mostra;
        std::string altrove;
        std::function<bool(const framework::LoadedRecord&)> salva;
        std::string messaggio, controllo;
        long dopo;
    } casi[] = {
        {"a room changed", [&] { return framework::LoadedRecord(db, querySala("SALA1", "")); },
         "update Sale set Posti = 80 where Sala = 'SALA1'",
         [&](const framework::LoadedRecord& l) {
             // The values are Sala, Descrizione, SalaRif and Posti in order, so GRANDE is a
             // description here and the empty SalaRif matches the row querySala loaded.
             return SalvaSala(db, {"SALA1", "GRANDE", "", 60}, [](const std::string&) { return Answer::Yes; }, l);
         },
         "Un'altra postazione ha cambiato la sala SALA1 nel frattempo: nulla è stato registrato.",
         "Sale where Sala = 'SALA1' and Posti = 80", 1},
        {"an item deleted", [&] { return framework::LoadedRecord(db, queryRisorsa(10)); },
         "delete from Risorse where Codice = 10",
         [&](const framework::LoadedRecord& l) {
             return SalvaRisorsa(db, {.Codice = 10, .Descrizione = "PROIETTORE", .Numero = 7}, si, l);
         },
         "Un'altra postazione ha cancellato l'articolo 10 delle attrezzature nel frattempo: nulla è stato registrato.",
         "Risorse", 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // Must be read before the other station writes, or the save would find nothing changed and
        // go through.
        const framework::LoadedRecord mostrata = c.mostra();
        avvio.apriDatabase().execute(c.altrove);  // another station
        try {
            c.salva(mostrata);
            ADD_FAILURE() << "written over it";
        } catch (const framework::ChangedElsewhere& e) {
            EXPECT_EQ(e.what(), c.messaggio);
        }
        // One row still with 80 seats shows the other station's value survived. No rows in Risorse
        // shows the deleted item was not inserted again.
        EXPECT_EQ(conta(c.controllo), c.dopo);
    }
}

TEST_F(Periodi, TwoStationsBookingOneRoomForOneSpanStoreItOnce) {
    constexpr int kGiorni = 25;
    auto stazione = [&] {
        // Two separate processes rather than two threads, so that each station has its own
        // connection to the same folder. Both ask for booking 1, room SALA1 and the same 25 days.
        return testing_support::runProgram(HALLPLANNER_PERIODO, folder.path(), {}, std::chrono::seconds(120),
                                           {files::fromPath(folder.path()), "1", std::to_string(kGiorni)});
    };
    // The async policy is needed: a deferred task would run only at get(), one station after the
    // other, and they would never compete.
    auto prima = std::async(std::launch::async, stazione), seconda = std::async(std::launch::async, stazione);
    std::vector<int> giorni;
    for (auto* s : {&prima, &seconda}) {
        const testing_support::ProgramEnd end = s->get();
        // Checked before the days are read, because a station that fails writes its error message
        // to the same stream as the numbers.
        ASSERT_TRUE(end.exited && end.code == 0) << end.errors;
        std::istringstream righe(end.errors);
        for (int n; righe >> n;) giorni.push_back(n);
    }
    std::sort(giorni.begin(), giorni.end());
    std::vector<int> attesi(kGiorni);
    std::iota(attesi.begin(), attesi.end(), 1);
    // The two lists together must be exactly 1 to 25. A repeated day would mean both stations
    // stored it, a missing one that neither did.
    EXPECT_EQ(giorni, attesi);
    EXPECT_EQ(conta("Periodi where Sala = 'SALA1'"), kGiorni);
}

} // namespace
