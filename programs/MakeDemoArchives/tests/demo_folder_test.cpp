// A small demonstration folder serves the main work of every built program.
#include "programs/MakeDemoArchives/demo_folder.h"

#include "programs/ArchiveMigrate/imports.h"
#include "programs/BreakfastSlips/buoni.h"
#include "programs/AddressExport/indirizzi.h"
#include "programs/AgencyCommission/conto_voucher.h"
#include "programs/MakeDemoArchives/demo_archivemigrate.h"
#include "programs/BookingSheet/estratto.h"
#include "programs/ComingsGoings/movimenti.h"
#include "programs/GuestWireA/file_polizia.h"
#include "programs/GuestWireB/opzioni.h"
#include "programs/GuestWireC/opzioni.h"
#include "programs/GuestWireD/opzioni.h"
#include "programs/Morvek/contatti.h"
#include "programs/CurrencySwitch/conversione.h"
#include "programs/PhraseBase/phrase_base.h"
#include "programs/WindowLocks/window_locks.h"
#include "programs/MailLog/archivio_mail.h"
#include "programs/MakeDemoArchives/demo_maillog.h"
#include "programs/VUVA/chiusura.h"
#include "programs/TillClose/chiusura.h"
#include "programs/ConsentCheck/consenso.h"
#include "programs/FlatCheck/controllo.h"
#include "programs/ManagerDigest/rapporto.h"
#include "programs/ZUVIRUVU/elenco.h"
#include "programs/BlockRecap/riepilogo.h"
#include "programs/FirmStays/presenze.h"
#include "programs/FirmStays/tipo2.h"
#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/conto_storico.h"
#include "programs/billsheet_common/riepilogo_conto.h"
#include "programs/MakeDemoArchives/demo_BillSheet4.h"
#include "programs/billsheet_common/settings_files.h"
#include "programs/MakeDemoArchives/demo_currencyswitch.h"
#include "programs/daytally_common/day_procedures.h"
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/run.h"
#include "programs/prenotemp_common/liste.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "testing/temp_folder.h"
#include "testing/ui/pdf_pages.h"
#include "testing/ui/recording_printer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace demo;
namespace F = archives::file;

namespace {

// Several expectations rest on these numbers: 90 days give 89 booked days before today and 90
// nights to compare, and 20 rooms give the 20 room lines of the apartment check. Change them
// together.
Options demoOptions() {
    Options o;
    o.rooms = 20;
    o.days = 90;
    o.seed = 7;
    return o;
}

// The folder is built once and shared by all the tests of the suite, because making it for each
// would repeat the same work. Whatever a test writes under path() stays there for the tests after
// it, so those that book days, write back to the cards or convert archives first copy the files
// into a TempFolder of their own. Their order must not matter.
class DemoFolder : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<testing_support::TempFolder>();
        makeDemo(folder_->path(), demoOptions());
    }
    // Releasing the pointer here ends the folder's life with the suite instead of leaving it to
    // the destruction of static objects.
    static void TearDownTestSuite() { folder_.reset(); }
    static const std::filesystem::path& path() { return folder_->path(); }

    // Runs the daily procedures from dal to al, both dd/mm/yyyy, in the folder given. It checks
    // nothing itself: the caller looks at ok() and at the days in calcolati.
    static daytally::RunResult run(const std::filesystem::path& where, daytally::Build build, const std::string& dal,
                                   const std::string& al) {
        daytally::RunSettings s;
        s.cartella = where;
        s.build = build;
        s.automatico = true;
        daytally::Progress quiet;
        return daytally::eseguiPeriodo(s, dal, al, daytally::procedureGiornaliere(), quiet);
    }
    // Returns the first field of the first row, so sql must be a query that yields one, such as a
    // Sum without grouping. Without a folder it reads the shared hotel.
    static text::Currency sum(const char* file, const char* sql, const std::filesystem::path& where = path()) {
        db::Database d = db::Database::open(file, where, true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot);
        db::Value v = rs.field(0).value();
        // Sum over no matching rows gives Null, not 0; it is turned into a zero amount here so
        // that callers can compare amounts directly.
        return v.isNull() ? text::Currency() : v.toCurrency();
    }

    static inline std::unique_ptr<testing_support::TempFolder> folder_;
};

// The same day is written as "20251231" where the archives' form is needed; the two spellings have
// to stay in step.
const std::string kOggi = "31/12/2025";

TEST_F(DemoFolder, TheStatisticsRunAddsTodayAndThenNothing) {
    const long last = dayNumber("20251231");
    for (const char* store : {F::Riepiloghi, F::Dettaglio}) {
        std::set<std::string> booked = daytally::giorniRegistrati(path(), store, 1);
        // The hotel has 90 days and today is left unbooked, which leaves 89. The set is ordered
        // and yyyymmdd text sorts by date, so its last element is the latest booked day,
        // 30/12/2025.
        EXPECT_EQ(booked.size(), 89u) << store;
        EXPECT_EQ(*booked.rbegin(), dayText(last - 1)) << store;
    }
    // The stores hold what the run books: the credit notes take production back under their item.
    const text::Currency credits = sum(F::Fatture, "SELECT Sum(Totale) FROM DatiFattura WHERE RiepAcc = 'N' AND "
                                                   "DataEmissione < '20251231'");
    // Without this check, a hotel with no credit notes would make the next comparison a plain 0
    // against 0. The query stops before today because today is not booked yet.
    ASSERT_GT(credits, text::Currency());
    EXPECT_EQ(sum(F::Dettaglio, "SELECT Sum(Valore) FROM Dettaglio WHERE Tipo = 'Produzione' AND Dettaglio = '32766'"),
              -credits);

    // The run books today on a copy: the other tests compare against the hotel as it was made.
    testing_support::TempFolder copy;
    // Only the files of the hotel itself are copied; the subfolders for the older build, the lire
    // copy and the conversion are passed over.
    for (const auto& e : std::filesystem::directory_iterator(path()))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), copy.path() / e.path().filename());
    // The period asked for is the whole month, yet only the 31st may be calculated: the days from
    // the 1st to the 30th are already booked and have to be skipped.
    daytally::RunResult first = run(copy.path(), daytally::Build::Corrente, "01/12/2025", kOggi);
    ASSERT_TRUE(first.ok()) << first.errore;
    EXPECT_EQ(first.calcolati, std::vector<std::string>{kOggi});
    const char* todays = "SELECT Sum(Valore) FROM Dettaglio WHERE Tipo = 'Produzione' AND DataInserimento = '20251231'";
    const text::Currency today = sum(F::Dettaglio, todays, copy.path());
    EXPECT_NE(today, text::Currency());
    // Asking again for a day already booked must calculate nothing, and the day's production must
    // keep its amount; a second booking would show up as a changed sum.
    daytally::RunResult second = run(copy.path(), daytally::Build::Corrente, kOggi, kOggi);
    ASSERT_TRUE(second.ok()) << second.errore;
    EXPECT_TRUE(second.calcolati.empty());
    EXPECT_EQ(sum(F::Dettaglio, todays, copy.path()), today);
}

TEST_F(DemoFolder, TheOlderBuildRunsInItsOwnFolder) {
    // The older build has a folder of its own below the hotel, so this run can book in place
    // without touching the stores that the other tests compare.
    const std::filesystem::path older = path() / kCartellaPrecedente;
    daytally::RunResult r = run(older, daytally::Build::Precedente, "29/12/2025", kOggi);
    ASSERT_TRUE(r.ok()) << r.errore;
    // The period covers the 29th, the 30th and the 31st, and none of them may be booked yet in
    // this folder, or fewer than three would be calculated.
    EXPECT_EQ(r.calcolati.size(), 3u);
    db::Database work = db::Database::open(daytally::kDettaglioA, older, true);
    EXPECT_FALSE(work.openRecordset("Dettaglio", db::RecordsetType::Snapshot).eof());
}

TEST_F(DemoFolder, TheArrivalsAndDeparturesSheetOfToday) {
    comingsgoings::Movimenti m = comingsgoings::leggiMovimenti("20251231", path());
    EXPECT_GT(m.riporto.Persone, 0);
    // Either list may be empty on its own; only both being empty fails.
    EXPECT_FALSE(m.arrivi.empty() && m.partenze.empty());
}

TEST_F(DemoFolder, TheWindowPasswordsAndThePhraseBase) {
    windowlocks::Lista l = windowlocks::leggiLista(path());
    // This has to stop the test when the list is short, since the next line reads the second row.
    ASSERT_GE(l.rows.size(), 5u);
    EXPECT_EQ(l.rows[1].Codice, "DIREZIONE");
    // PhraseBase works on a copy: its archive and file are its own.
    testing_support::TempFolder copy;
    // Only these two forms are copied, so every phrase that aggiorna adds comes from them.
    for (const char* f : {"frmCassa.frm", "frmTariffe.frm"}) std::filesystem::copy_file(path() / f, copy.path() / f);
    phrasebase::Esito e = phrasebase::aggiorna(copy.path());
    EXPECT_TRUE(e.problemi.empty());
    EXPECT_GE(e.aggiunti, 10);
    // The section name with its brackets is exactly 10 characters, so this checks that the phrase
    // file opens with the first form's section.
    EXPECT_EQ(files::readFile(copy.path() / phrasebase::kFileFrasi).substr(0, 10), "[frmCassa]");
}

// Every room in house gets a voucher with both logos and the hotel's text.
TEST_F(DemoFolder, TheBreakfastVouchersOfTheRoomsInHouse) {
    namespace b = breakfastslips;
    EXPECT_GT(b::vociTipi(path()).size(), 1u);
    const std::vector<std::string> rooms = b::vociCamere(b::codiceTipo(b::kTutti), path());
    ASSERT_FALSE(rooms.empty());
    const b::TestiBuono testi = b::leggiTesti(path());
    EXPECT_EQ(testi[0], "HOTEL BELLAVISTA");
    testing_ui::RecordingPrinter printer;
    // The flags run parallel to rooms, one for each, and must have the same size; here every room
    // is chosen.
    b::StampaBuoniColazione(rooms, std::vector<bool>(rooms.size(), true), testi, path(), printer);
    const auto& calls = printer.calls();
    const auto pictures =
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("picture", 0) == 0; });
    // Two logos for each voucher: with 12 rooms, for example, 24 recorded calls must start with
    // "picture".
    EXPECT_EQ(pictures, static_cast<long>(2 * rooms.size()));

    const auto pdf = path() / "buoni-demo.pdf";
    auto pdfPrinter = print::openPdfPrinter(files::fromPath(pdf));
    // The bound is the smaller of 5 and the number of rooms, so the end iterator stays inside the
    // list when fewer than five rooms are occupied.
    const std::vector<std::string> five(rooms.begin(), rooms.begin() + std::min<long>(5, std::ssize(rooms)));
    b::StampaBuoniColazione(five, std::vector<bool>(five.size(), true), testi, path(), *pdfPrinter);
    // The printer is destroyed before the file is read back, so that nothing is still being
    // written to it.
    pdfPrinter.reset();
    EXPECT_EQ(testing_ui::savePdfPages(pdf, "BreakfastSlips-demo").size(), 1u);
    // The folder is shared, so the PDF is taken away again once its page has been saved.
    files::removeIfPresent(pdf);
}

TEST_F(DemoFolder, TheMailArchiveHoldsMailsOfRealReservationsAndOneHandedOver) {
    const std::vector<std::string> avvio = files::readLines(path() / kFileAvvioMail);
    // The lines are used by position: index 1 is the reservation handed over, 3 and 4 are dates as
    // yyyymmdd. A shorter file has to stop the test before they are read.
    ASSERT_EQ(avvio.size(), 5u);
    EXPECT_TRUE(text::parseYyyymmdd(avvio[3]) && text::parseYyyymmdd(avvio[4]));
    EXPECT_EQ(files::readLines(path() / "MailSetup.txt").size(), 2u);
    maillog::CreaArchivioMail(path());  // the archive is whole as made
    db::Database schede = db::Database::open(F::SchedaPrenotazione, path(), true);
    db::Database mail = db::Database::open(F::MailLog, path(), true);
    // DISTINCT gives each reservation one turn in the loop, however many mails it has, so
    // prenotazioni counts reservations and not mails.
    db::Recordset rs = mail.openRecordset("SELECT DISTINCT NPrenotazione FROM MailLog", db::RecordsetType::Snapshot);
    long prenotazioni = 0;
    for (; !rs.eof(); rs.moveNext(), ++prenotazioni) {
        const maillog::Elenco e =
            maillog::cercaMail(maillog::Ricerca::Prenotazione, rs.value("NPrenotazione").toText(), path());
        EXPECT_GE(e.righe.size(), 2u);
        EXPECT_TRUE(maillog::apriMail(e.chiavi.front(), path()));
        // The number found in the mail archive is looked up in the reservations archive, so a mail
        // that belongs to no reservation fails here.
        EXPECT_FALSE(schede.openRecordset("SELECT * FROM Scheda_Prenotazione WHERE NumeroPrenotazione = ?",
                                          db::RecordsetType::Snapshot, {rs.value("NPrenotazione")})
                         .eof());
    }
    EXPECT_GE(prenotazioni, 10);
    // The reservation handed over has no mail yet.
    EXPECT_TRUE(maillog::cercaMail(maillog::Ricerca::Prenotazione, avvio[1], path()).righe.empty());
}

// The contacts build reads the exports on the demonstration's drive C; the address export
// selects by the layout an installation ships.
TEST_F(DemoFolder, TheContactsBuildAndTheAddressExport) {
    // creaDatabase is given a date but no folder, so the drive root has to point into the
    // demonstration before it is called.
    testing_support::ScopedEnv drives("SUITE_DRIVE_ROOT", (path() / kCartellaDischi).c_str());
    morvek::Esito e = morvek::creaDatabase(*text::parseDdmmyyyy("01/03/2025"));
    EXPECT_EQ(morvek::messaggioFinale(e), "Creazione database completata!");
    EXPECT_EQ(e.anagrafiche, 3);
    EXPECT_EQ(e.contatti, 3);
    EXPECT_TRUE(files::exists(path() / "Clienti_Abituali.stp"));
    addressexport::Esito a = addressexport::esporta(path(), "Localita > ''");
    EXPECT_GT(a.copiati, 0);
    EXPECT_TRUE(files::exists(path() / addressexport::kIndirizzi));
}

TEST_F(DemoFolder, TheWalkInsOfTodayToClose) {
    // Four walk-ins (two overnight), and two "Conto" documents of 2 and 1 persons.
    vuva::Conteggio c = vuva::contaPassanti(1, path());
    // The 3 is the 2 and 1 persons of the two documents. The next line takes only the two
    // overnight guests out of the four walk-ins, which is why the totals differ.
    EXPECT_EQ(c.Persone, 4 + 3);
    EXPECT_EQ(c.Presenze, 2 + 2);
    EXPECT_EQ(c.Totale, *text::Currency::parse("402"));
    EXPECT_EQ(c.documenti.size(), 2u);
    EXPECT_TRUE(c.dateNonValide.empty());
}

// Yesterday's cash day holds the morning's departures and its movements; today's, the rooms
// in house with their open charges and the afternoon's movements.
TEST_F(DemoFolder, TheCashClosingsOfYesterdayAndToday) {
    const tillclose::Chiusura ieri = tillclose::leggiChiusura(path(), tillclose::GiornataCassa::di("30/12/2025"));
    EXPECT_FALSE(ieri.camere.empty());
    // The two totals are added before the comparison, so it does not matter which of them the
    // departures' payments fell into.
    EXPECT_GT(ieri.totaleAlbergo + ieri.totalePos, text::Currency());
    EXPECT_EQ(ieri.fondi.size(), 1u);
    EXPECT_EQ(ieri.entrate.size(), 2u);
    EXPECT_EQ(ieri.uscite.size(), 2u);
    const tillclose::Chiusura oggi = tillclose::leggiChiusura(path(), tillclose::GiornataCassa::di(kOggi));
    EXPECT_FALSE(oggi.camere.empty());
    EXPECT_GT(oggi.totaleSospesi, text::Currency());
    EXPECT_EQ(oggi.fondi.size(), 1u);
    EXPECT_EQ(oggi.entrate.size(), 2u);
    EXPECT_EQ(oggi.uscite.size(), 1u);
    const auto lines = tillclose::righeChiusura(oggi, kOggi, {}, {}, "HOTEL", text::Date::now());
    // 76 characters is the widest a line of the printed closing may be; the offending line is
    // shown on failure.
    for (const auto& l : lines) EXPECT_LE(l.size(), 76u) << l;
}

// The front office's presence rows agree with the cards: each night's "Generale" presences
// are the guests in house that night whom the statistics count (no "*" in Lingua).
TEST_F(DemoFolder, EachNightsPresencesAreTheGuestsInHouse) {
    std::map<std::string, long> guests;
    // Guests who have left are in the historical archive and those in house in the current one;
    // reading just one of them would leave nights short.
    for (const char* file : {F::SchedaCliente, F::SchedaStoricoClienti}) {
        db::Database d = db::Database::open(file, path(), true);
        db::Recordset rs = d.openRecordset("SELECT DataArrivo, DataPartenza, DataPartenzaReale, Partito, Lingua FROM "
                                           "Scheda_Cliente WHERE NumeroHotel = 1",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.value("Lingua").toText().find('*') != std::string::npos) continue;
            // A departed guest counts up to the real departure date, which may differ from the
            // booked one; for a guest still in house only the booked date can be used.
            const bool left = rs.value("Partito").toText() == "S";
            const long from = dayNumber(rs.value("DataArrivo").toText());
            const long to = dayNumber(rs.value(left ? "DataPartenzaReale" : "DataPartenza").toText());
            // The departure day is not a night: arriving on the 28th and leaving on the 31st adds
            // one to the 28th, 29th and 30th. Arrival and departure on the same day add nothing.
            for (long n = from; n < to; ++n) ++guests[dayText(n)];
        }
    }
    db::Database store = db::Database::open(F::Dettaglio, path(), true);
    const long last = dayNumber("20251231");
    long nights = 0;
    // From last - 89 to last, both included, makes the 90 nights of the demonstration.
    for (long n = last - 89; n <= last; ++n) {
        const std::string day = dayText(n);
        // The same day is given as start and end, so the value is that of a single night.
        const text::Currency stored = archives::statisticsValue(store, 1, "Presenze", "Generale", day, day);
        // For a night without guests, guests[day] creates an entry of 0, so the stored value must
        // be zero as well and no night is left out of the comparison.
        EXPECT_EQ(stored, text::Currency::fromUnits(guests[day])) << day;
        nights += guests[day];
    }
    // Zero on both sides would satisfy every comparison above, so at least one night must have had
    // guests.
    EXPECT_GT(nights, 0);
}

TEST_F(DemoFolder, TheListsOfTheDay) {
    // A fixed date and time is used instead of the clock, so the lists come out the same whenever
    // the test runs.
    const text::Date today = *text::Date::fromParts(2025, 12, 31, 8, 30);
    const auto flats = flatcheck::righeControllo(path(), "01/10/2025", kOggi, "1", "999", today);
    const auto rented = std::count_if(flats.begin(), flats.end(),
                                      [](const std::string& l) { return l.find("AFFITTO      OCCUPATO") != std::string::npos; });
    EXPECT_GT(rented, 0);
    // The middle number is the 20 rooms of demoOptions(); the other 19 lines do not depend on the
    // rooms. More rooms there would need the same change here.
    EXPECT_EQ(flats.size(), 10u + 20u + 9u);  // every room of the demonstration is an apartment of the check

    const auto digest = managerdigest::righeRapporto(path(), kOggi);
    // at() throws when the report is shorter than expected, where plain indexing would read past
    // its end.
    EXPECT_EQ(digest.at(1), "MANAGER'S & OCCUPANCY REPORT");
    EXPECT_NE(digest.at(7), "Occupancy           : 0");

    const auto arrivals = consentcheck::righeVerifica(path(), kOggi, today);
    EXPECT_GT(arrivals.size(), 4u);

    // The door-phone list leaves out the guests in house who refused the consent.
    long inHouse = 0, refused = 0;
    {
        // The block closes the database and its recordset before ospiti reads the same folder.
        db::Database d = db::Database::open(F::SchedaCliente, path(), true);
        db::Recordset rs = d.openRecordset("SELECT ConsensoPrivacy FROM Scheda_Cliente WHERE Partito <> 'S'",
                                           db::RecordsetType::Snapshot);
        // The parenthesised choice yields the counter itself and not a copy, so the increment goes
        // to refused for an "N" and to inHouse for anything else, a missing answer included.
        for (; !rs.eof(); rs.moveNext()) (rs.value("ConsensoPrivacy").toText() == "N" ? refused : inHouse)++;
    }
    EXPECT_GT(refused, 0);
    EXPECT_EQ(static_cast<long>(zuviruvu::ospiti(path(), "20251231").size()), inHouse);
}

TEST_F(DemoFolder, TheInHouseAndArrivalsListsOfToday) {
    using prenotemp::Lista;
    const auto arrivals = prenotemp::leggiRighe(Lista::Arrivi, kOggi, path());
    // A row held by the allotment has no room yet, and that is shown as a single blank, not as
    // empty text.
    EXPECT_TRUE(std::any_of(arrivals.begin(), arrivals.end(), [](const prenotemp::RigaPreno& r) {
        return r.NomeCliente.toText() == "GRUPPO LAGHI TOUR" && r.NumeroCamera.toText() == " ";
    })) << "an allotment's arrival";
    const auto inHouse = prenotemp::leggiRighe(Lista::Presenti, kOggi, path());
    // All three conditions must hold on the same row: a blank room note, a price above zero and a
    // holder.
    EXPECT_TRUE(std::any_of(inHouse.begin(), inHouse.end(), [](const prenotemp::RigaPreno& r) {
        return r.NoteCamera.toText() == " " && r.Prezzo.toCurrency() > text::Currency() && r.Ditta.toText() != " ";
    })) << "a guest in house with board and holder";
    EXPECT_GT(inHouse.size(), arrivals.size());
}

TEST_F(DemoFolder, TheGuestStatementOfTheHandedOverGuest) {
    const billsheet::Consegna c = billsheet::LeggiConto(path());
    // A zero guest number would mean that nobody was handed over, and the statement would have
    // nobody to be made for.
    ASSERT_GT(c.cliente, 0);
    EXPECT_TRUE(billsheet::offreCheckOut(path()));
    billsheet::ArgomentiConto a;
    a.NumeroHotel = c.hotel;
    a.CodiceCliente = c.cliente;
    a.NumeroConto = c.conto;
    billsheet::ContestoConto ctx;
    ctx.cartella = path();
    ctx.oggi = *text::parseYyyymmdd("20251231");
    int menus = 0;
    // The callback stands for the return to the menu; the statement must call it exactly once.
    billsheet::ContoDettagliato(a, ctx, [&] { ++menus; });
    EXPECT_EQ(menus, 1);
    const std::string report = files::readFile(files::resolve(path(), "fd1"));
    EXPECT_NE(report.find("Arrangiamento : "), std::string::npos);
    EXPECT_NE(report.find(" Tot ALLOGGIO E PENSIONE"), std::string::npos);
    // Deposits are printed as deductions, with a decimal comma and the minus sign after the
    // amount.
    EXPECT_NE(report.find("Totale caparre versate       100,00-"), std::string::npos);
    EXPECT_NE(report.find("Totale Netto a Pagare"), std::string::npos);
}

TEST_F(DemoFolder, TheStatementOfADepartedGuest) {
    // The first departed guest with a deposit, and the first card of that room and arrival.
    db::Database deposits = db::Database::open(F::CaparrePrenotazione, path(), true);
    db::Database cards = db::Database::open(F::SchedaStoricoClienti, path(), true);
    int32_t code = 0;
    std::string room, arrival;
    db::Recordset rs = deposits.openRecordset("SELECT CodiceCliente FROM Caparre_Prenotazione WHERE ImportoRicevuto > 0 "
                                              "ORDER BY CodiceCliente", db::RecordsetType::Snapshot);
    // The loop ends at the first deposit whose guest is found, since code is then no longer 0; 0
    // serves as "none yet", and the assertion after the loop relies on that.
    for (; !rs.eof() && !code; rs.moveNext()) {
        db::Recordset card = cards.openRecordset("SELECT NumeroCamera, DataArrivo FROM Scheda_Cliente WHERE NumeroHotel = 1 "
                                                 "AND NumeroProgressivo = ?",
                                                 db::RecordsetType::Snapshot, {rs.value("CodiceCliente")});
        // A deposit whose guest has no card in the historical archive belongs to somebody who has
        // not departed, so it is passed over.
        if (card.eof()) continue;
        code = rs.value("CodiceCliente").toLong();
        room = card.value("NumeroCamera").toText();
        arrival = card.value("DataArrivo").toText();
    }
    ASSERT_GT(code, 0);
    // The card is looked up again by room and arrival, and it must be the same guest. Were a
    // companion's card to come first, the deposit would not be that card's.
    db::Recordset first = cards.openRecordset("SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
                                              "NumeroCamera = ? AND DataArrivo = ?",
                                              db::RecordsetType::Snapshot, {db::Value(room), db::Value(arrival)});
    ASSERT_FALSE(first.eof());
    EXPECT_EQ(first.value("NumeroProgressivo").toLong(), code);
    // 1936.27 is the fixed number of lire to the euro, and the lire column checked below is worked
    // out from it.
    EXPECT_EQ(billsheet::LeggiEuro(path()), text::Currency::parse("1936.27"));
    billsheet::ArgomentiConto a;
    a.NumeroHotel = 1;
    a.CodiceCliente = code;
    a.NumeroConto = 0;
    a.Layout = 2;
    a.ImportoUnitario = true;  // "Cambio in Lire"
    billsheet::ContestoConto ctx;
    ctx.cartella = path();
    ctx.CodiceAssistenza = "T";
    ctx.oggi = *text::parseYyyymmdd("20251231");
    int menus = 0;
    billsheet::StampaContoStorico(a, ctx, [&] { ++menus; });
    EXPECT_EQ(menus, 1);
    const std::string report = files::readFile(files::resolve(path(), "fd1"));
    EXPECT_NE(report.find(" LIRE       "), std::string::npos);
    // The literal is in two parts because the zeros of the date are hexadecimal digits and would
    // otherwise be taken into the \xB3 escape.
    EXPECT_NE(report.find("\xB3" "00/00/0000\xB3"), std::string::npos);
    // The deposit in lire is 50 x 1936.27 = 96813.50, rounded to whole lire as 96.814, with the
    // point separating the thousands.
    EXPECT_NE(report.find("Totale caparre versate        50,00-      96.814-"), std::string::npos);
    EXPECT_NE(report.find("Totale Netto a Pagare"), std::string::npos);
}

TEST_F(DemoFolder, TheAgencyStatementOfTheLastMonth) {
    namespace ac = agencycommission;
    // Some agency has documents still to pay and documents paid, with their vouchers.
    bool both = false;
    for (const auto& agenzia : ac::candidati(ac::Anagrafica::Agenzia, "", path())) {
        ac::DatiConto d;
        d.anagrafica = ac::Anagrafica::Agenzia;
        // The search result supplies the agency's code and its commission terms, and these have to
        // be carried into d before the statement is made.
        const ac::EsitoRicerca e = ac::esitoRicerca(d.anagrafica, agenzia);
        d.codice = e.codice;
        d.dal = "01/12/2025";
        d.al = kOggi;
        d.percentuale = e.percentuale;
        d.base = e.base;
        d.iva = e.iva;
        const std::vector<std::string> lines = ac::contoVoucher(d, *text::parseDdmmyyyy(kOggi), path());
        // The "PAGATI" line divides the statement: documents still to pay stand before it, paid
        // ones after it. When it is missing, the iterator is end(), the second range is empty and
        // the agency does not qualify.
        const auto pagati = std::find(lines.begin(), lines.end(), "PAGATI");
        // The length is tested first because substr throws when its start lies beyond the end of a
        // short line.
        auto voucher = [](const std::string& l) { return l.size() >= 78 && l.substr(43, 2) == "V0"; };
        const bool nonPagati = std::any_of(lines.begin(), pagati, voucher);
        const bool pagatiToo = std::any_of(pagati, lines.end(), voucher);
        // One agency has to meet all three conditions by itself; an agency with only paid
        // documents and another with only unpaid ones do not add up. Once true, both stays true.
        both = both || (nonPagati && pagatiToo &&
                         std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                             return l.starts_with(" Netto a Pagare = ");
                         }) != lines.end());
    }
    EXPECT_TRUE(both);
}

// The police guest file of the last week, on a copy: its write-backs change the cards.
TEST_F(DemoFolder, ThePoliceGuestFile) {
    testing_support::TempFolder copy;
    for (const auto& e : std::filesystem::directory_iterator(path()))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), copy.path() / e.path().filename());
    guestwirea::Opzioni o;
    o.apriErrori = false;
    guestwirea::Esito e = guestwirea::PreparaFile(copy.path(), "25/12/2025", "31/12/2025", o);
    ASSERT_EQ(e.tipo, guestwirea::Esito::Tipo::Fatto) << e.messaggio;
    EXPECT_GT(e.record, 0);
    // Every record takes exactly 258 bytes, whatever ends it included: 10 records make 2580 bytes.
    // A single field of the wrong width would break the equality.
    EXPECT_EQ(files::readFile(copy.path() / "Questura.txt").size(), static_cast<size_t>(e.record) * 258);
}

// The three other offices' files of the same week: every guest's citizenship is found.
TEST_F(DemoFolder, TheOtherOfficesGuestFiles) {
    // One copy serves the three offices in turn, so each of them must still work after the
    // write-backs of those before it.
    testing_support::TempFolder copy;
    for (const auto& e : std::filesystem::directory_iterator(path()))
        if (e.is_regular_file()) std::filesystem::copy_file(e.path(), copy.path() / e.path().filename());
    for (const guestwire::OpzioniCitta& o : {guestwireb::opzioni(), guestwirec::opzioni(), guestwired::opzioni()}) {
        guestwire::Esito e = guestwire::PreparaFile(copy.path(), "25/12/2025", "31/12/2025", o);
        ASSERT_EQ(e.tipo, guestwire::Esito::Tipo::Fatto) << e.messaggio;
        EXPECT_GT(e.record, 0) << o.programma;
        // The name of the output file is not fixed here: it is the first line of the office's
        // setup file, and both are looked for in the copy.
        const std::vector<std::string> righe = 
            files::readLines(copy.path() / files::readLines(copy.path() / o.setup)[0]);
        ASSERT_EQ(righe.size(), static_cast<size_t>(e.record));
        // The nine characters from position 123 hold the citizenship; nine blanks mean that it was
        // not found.
        for (const std::string& r : righe) EXPECT_NE(r.substr(123, 9), std::string(9, ' ')) << o.programma << r;
    }
}

TEST_F(DemoFolder, TheReservationStatementOfACompany) {
    namespace bs = bookingsheet;
    // Some company has reserved rooms around today, one of them with a deposit received.
    const text::Date oggi = *text::parseDdmmyyyy(kOggi);
    bool conCaparra = false;
    for (const auto& ditta : bs::cercaNomi(bs::Tipo::Ditta, "", path())) {
        // The choice carries the company's name and its commission terms, copied field by field
        // into d because the table and the letter are both made from it.
        const bs::Scelta s = bs::sceltaDi(bs::Tipo::Ditta, ditta);
        bs::DatiEstratto d;
        d.nome = s.nome;
        d.base = s.base;
        d.commissione = s.commissione;
        d.iva = s.iva;
        d.fisso = s.fisso;
        d.dal = "01/12/2025";
        d.al = "31/01/2026";
        const std::vector<std::string> t = bs::tabellaPrenotazioni(d, oggi, path());
        // A row of the table is recognised by its shape: 132 characters with " - " at position 5.
        // The length is tested first so that substr never starts beyond the end.
        const bool righe = std::any_of(t.begin(), t.end(), [](const std::string& l) {
            return l.size() == 132 && l.substr(5, 3) == " - ";
        });
        // A deposit line has the same width but is blank in its first 44 positions, and its
        // amount, 11 characters from position 99, must not be 0,00.
        const bool caparra = std::any_of(t.begin(), t.end(), [](const std::string& l) {
            return l.size() == 132 && l.starts_with(std::string(44, ' ')) && l.substr(99, 11) != "      0,00 ";
        });
        if (!righe || !caparra) continue;
        conCaparra = true;
        const std::vector<std::string> lettera = bs::letteraItaliano(d, oggi, path());
        // The byte \xE8 is the accented e in the single-byte Western encoding; the blank after it
        // ends the escape.
        EXPECT_NE(std::find(lettera.begin(), lettera.end(),
                            "          La caparra richiesta per la prenotazione \xE8 del 30%;"),
                  lettera.end());
        EXPECT_NE(std::find(lettera.begin(), lettera.end(),
                            "     IBAN IT60 X054 2811 1010 0000 0123 456 - BIC BLARIT22"),
                  lettera.end());
        // The letter is checked for the first company that has both kinds of line; the others are
        // not needed.
        break;
    }
    // If no company qualified, the checks on the letter would never have run, and the test would
    // pass without them.
    EXPECT_TRUE(conCaparra);
}

} // namespace

// The lire copy beside the hotel: every money archive of the hotel in whole lire, which the
// currency switch turns back into the hotel's own euro amounts, while the hotel stays as it is.
TEST_F(DemoFolder, TheLireCopyConvertsBackToTheHotelsEuros) {
    namespace fs = std::filesystem;
    // Flattens an archive into one text, table by table, with "|" after each field and a line
    // break after each row, so that two archives can be compared as strings. An archive whose
    // tables have no rows gives an empty text.
    auto rowsOf = [](const fs::path& folder, const std::string& file) {
        std::string out;
        db::Database d = db::Database::open(file, folder, true);
        for (const std::string& t : d.tableNames())
            for (db::Recordset rs = d.openRecordset(t); !rs.eof(); rs.moveNext()) {
                for (int i = 0; i < rs.fieldCount(); ++i) out += rs[i].value().toText() + "|";
                out += "\n";
            }
        return out;
    };
    testing_support::TempFolder lire;
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(path() / kCartellaLire)) {
        files.push_back(e.path().filename().string());
        // The conversion rewrites its archives in place, so it works on this second copy and the
        // demonstration's own lire folder stays in lire. The names are kept, since they pair each
        // archive with the hotel's.
        fs::copy_file(e.path(), lire.path() / e.path().filename());
    }
    ASSERT_GE(files.size(), 15u);
    // Before converting, each archive must differ from the hotel's, or the comparison at the end
    // would prove nothing. Archives without rows cannot differ and are let through.
    for (const std::string& f : files)
        EXPECT_TRUE(rowsOf(path(), f).empty() || rowsOf(lire.path(), f) != rowsOf(path(), f)) << f;

    currencyswitch::Esito e = currencyswitch::ConvertiEuro(lire.path(), {{true, true, true}, "0,01",
                                                                         currencyswitch::Opzione::Medio});
    // The switch also goes through archives that the lire folder does not hold, so Mancante is
    // accepted; any other state than these two fails with the archive's name and reason.
    for (const currencyswitch::EsitoArchivio& a : e.archivi)
        EXPECT_TRUE(a.stato == currencyswitch::Stato::Convertito || a.stato == currencyswitch::Stato::Mancante)
            << a.nome << ": " << a.motivo;
    // The comparison is exact, field by field: an amount that came back one cent off after the
    // rounding to whole lire would fail here.
    for (const std::string& f : files) EXPECT_EQ(rowsOf(lire.path(), f), rowsOf(path(), f)) << f;
    EXPECT_FALSE(files::exists(files::resolve(path(), currencyswitch::kConversioneEuro)));
}

// The conversion's folder: every old file goes into its archives, and whatever cannot be
// read is said (the code of a kind the conversion leaves out).
TEST_F(DemoFolder, TheOldFilesConvert) {
    namespace am = archivemigrate;
    testing_support::TempFolder copy;
    // Everything in this folder is copied without a test for regular files; copy_file fails on a
    // directory, so the folder must hold files alone.
    for (const auto& e : std::filesystem::directory_iterator(path() / kCartellaConversione))
        std::filesystem::copy_file(e.path(), copy.path() / e.path().filename());
    long stored = 0;
    for (const am::Pulsante& p : am::pulsanti()) {
        const am::Importazione* imp = am::importazione(p.indice);
        // Not every button has an import behind it; those without one give a null pointer and are
        // passed over.
        if (!imp) continue;
        // The imports run one after another in the same folder, in the order of the buttons, so
        // each finds the archives that the earlier ones have filled.
        const am::Esito e = am::esegui(*imp, copy.path(), am::Impostazioni{});
        ASSERT_EQ(e.stato, am::Esito::Stato::Completata) << am::messaggio(e);
        EXPECT_EQ(e.caratteriSostituiti, 0) << am::messaggio(e);
        EXPECT_TRUE(e.nonNumerici.empty()) << am::messaggio(e);
        // Codes of kinds left out, an advance marked not to convert, a cancelled reservation.
        const bool scarta = p.indice == am::tasto::CodiciVari || p.indice == am::tasto::Acconti ||
                            p.indice == am::tasto::Prenotazioni;
        // The equality works both ways: the three kinds listed above must report discarded rows,
        // and every other import must report none.
        EXPECT_EQ(e.scartate.empty(), !scarta) << am::messaggio(e);
        EXPECT_TRUE(e.avvisi.empty()) << am::messaggio(e);
        // Adds up the rows stored in each table over all the imports, so that a conversion which
        // finishes without storing much is caught below.
        for (const auto& [table, n] : e.registrate) stored += n;
    }
    EXPECT_GT(stored, 1000);
    EXPECT_TRUE(files::list(copy.path(), "vfhpro??.dat").empty());
    db::Database d = db::Database::open(F::ClientiAbituali, copy.path(), true);
    db::Recordset rs = d.openRecordset("SELECT CognomeNome FROM ClientiAbituali WHERE Codice = 103");
    EXPECT_EQ(rs.value("CognomeNome").toText(), "COLOMBO FRANCESCA");
}

TEST_F(DemoFolder, TheOutsideCustomersAndTheInHouseStatements) {
    db::Database cards = db::Database::open(F::ClientiEsterni, path(), true);
    db::Recordset rs = cards.openRecordset("SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = 1 AND "
                                           "NumeroCamera = ? AND Partito <> 'S' ORDER BY NumeroComponente",
                                           db::RecordsetType::Snapshot, {db::Value(kNumeroConvegno)});
    // The first member of the event's party who has not left is the customer; without one there
    // would be no number to read.
    ASSERT_FALSE(rs.eof());
    billsheet::ArgomentiConto a;
    a.CodiceCliente = rs.value("NumeroProgressivo").toLong();
    a.NumeroConto = 0;
    a.IntestazioneDitta = true;
    billsheet::ContestoConto ctx;
    ctx.cartella = path();
    ctx.oggi = *text::parseYyyymmdd("20251231");
    int menus = 0;
    using C = billsheet::Variante::Clienti;
    billsheet::ContoDettagliato(a, ctx, [&] { ++menus; }, {.clienti = C::Esterni, .ridotto = true});
    // Each of the three statements in this test writes to the same fd1, so it has to be read
    // before the next one is made.
    std::string report = files::readFile(files::resolve(path(), "fd1"));
    for (const char* text : {"ASSOCIAZIONE MEDICI LARIANI", "CONVEGNO MEDICO LARIANO", "N. Conto .....: E50",
                             "CENA DI GALA", "Totale     4.175,00"})
        EXPECT_NE(report.find(text), std::string::npos) << text;
    // The arguments are used again with the company heading still set; just the layout and the
    // bill number change for the recap.
    a.Layout = 2;
    a.NumeroConto = 1;
    billsheet::RiepilogoConto(a, ctx, [&] { ++menus; }, {.clienti = C::Esterni});
    report = files::readFile(files::resolve(path(), "fd1"));
    EXPECT_NE(report.find("N. Camera ....: E50 (2 Pax)"), std::string::npos);

    // The handed-over guest in house, by the departed-guest routine.
    const billsheet::Consegna c = billsheet::LeggiConto(path());
    billsheet::ArgomentiConto g;
    g.NumeroHotel = c.hotel;
    g.CodiceCliente = c.cliente;
    // The routine for departed guests is told by the variant to look among the guests in house;
    // the context, with its folder and date, is the one used above.
    billsheet::StampaContoStorico(g, ctx, [&] { ++menus; }, {.clienti = C::InCasa});
    report = files::readFile(files::resolve(path(), "fd1"));
    EXPECT_NE(report.find("Totale caparre versate       100,00-"), std::string::npos);
    // This variant still lists the deposits but must not print any " Tot " subtotal line.
    EXPECT_EQ(report.find(" Tot "), std::string::npos);
    // The counter was never reset: one call from each of the three statements.
    EXPECT_EQ(menus, 3);
}

TEST_F(DemoFolder, TheAllotmentRecapOfTheLastNights) {
    const std::vector<blockrecap::RigaBRc> righe = blockrecap::CaricaBRc(*text::Date::fromParts(2025, 12, 1), path());
    // Taking the condition as a generic parameter lets each check below pass its own lambda over
    // the same rows.
    auto count = [&](auto pred) { return std::count_if(righe.begin(), righe.end(), pred); };
    EXPECT_GT(count([](const blockrecap::RigaBRc& r) { return r.Contatore <= 31 && r.Allotment > 0; }), 0);
    EXPECT_GT(count([](const blockrecap::RigaBRc& r) { return r.Contatore <= 31 && r.Vendute > 0; }), 0);
    EXPECT_GT(count([](const blockrecap::RigaBRc& r) { return r.Contatore > blockrecap::kRigaHotel; }), 0);
}

TEST_F(DemoFolder, PresencesPerCompanyOverTheLastNights) {
    firmstays::Impostazioni tutte;
    tutte.dalla = "01/12/2025";
    tutte.tipo = firmstays::Prenotazioni::Tutte;
    tutte.riepilogate = false;
    const firmstays::Presenze p = firmstays::RiempiPresenze(path(), tutte);
    auto count = [&](auto pred) { return std::count_if(p.righe.begin(), p.righe.end(), pred); };
    using R = firmstays::RigaPresenze;
    EXPECT_GT(p.camere.di(1), 0);
    // More than one company must have presences; the "NAZIONE" row among them is not a company and
    // is left out of the count.
    EXPECT_GT(count([](const R& r) { return r.Contatore == 32 && r.NomeDitta != "NAZIONE" && r.Presenze > 0; }), 1);
    EXPECT_GT(count([](const R& r) { return r.Contatore <= 31 && r.TourOp + r.AccSpec + r.Individuali > 0; }), 0);
}

TEST_F(DemoFolder, PresencesPerCompanyTypeTwoPricesTheCompaniesStays) {
    firmstays::Impostazioni tutte;
    tutte.dalla = "01/12/2025";
    tutte.tipo = firmstays::Prenotazioni::Tutte;
    tutte.riepilogate = false;
    // The starting day is passed twice, as text inside tutte and as a date, and the second is
    // parsed from the first so that they cannot differ.
    const std::vector<firmstays::RigaCamera> righe = firmstays::righeTipo2(path(), tutte, *text::parseDdmmyyyy(tutte.dalla));
    ASSERT_FALSE(righe.empty());
    const std::vector<std::string> r =
        firmstays::rapportoTipo2(tutte, true, text::Date::now(), righe, firmstays::contaCamere(path()));
    // Company lines of the closing table with an amount above 0, and the hotel's free rooms.
    EXPECT_GT(std::count_if(r.begin(), r.end(),
                            [](const std::string& l) {
                                // The length and the two marks are tested before the amount is
                                // converted, because stol throws on text that holds no number. It
                                // stops at the first character that is not a digit, so an amount
                                // below 1 counts as 0.
                                return l.size() == 84 && l[0] == '\xA6' && l[34] == '\x10' &&
                                       std::stol(l.substr(71, 12)) > 0;
                            }),
              1);
    EXPECT_NE(std::find_if(r.begin(), r.end(), [](const std::string& l) { return l.rfind("  LIBERE", 0) == 0; }),
              r.end());
}
