/*
 * Runs the cash computation, the save of a day and the printed statement against small archives
 * made in a test folder. The tests on takings write documents and payments as rows, let
 * CalcolaGiorno turn them into a Giorno and compare its values with sums worked out by hand. The
 * tests on floats call registraGiorno first, because the computation takes the float of the day
 * before and the saved withdrawals from the work database. The statement tests start from a fixed
 * set of field texts instead of archive rows.
 */
#include "programs/DiningTill/cassa.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace diningtill;
using text::Currency;

// The parse result is dereferenced unchecked, so the literal must be a valid amount. The same
// holds for giorno below, whose parts must name a real day.
Currency euro(const char* s) { return *Currency::parse(s); }
text::Date giorno(int y, int m, int d) { return *text::Date::fromParts(y, m, d); }

// Restaurant documents on rooms 900 to 960, box customers on 950 to 999: 950-960 lie in both.
const Intervalli kIntervalli{900, 960, 950, 999};
// The same day as the default of calcola(), written year first as the archives hold it. If one of
// the two changes alone, rows dated kOggi fall outside the computed day.
const char kOggi[] = "20250616";

// Prepares the archives of one test. The helpers fix the column order, so the values of a row must
// follow the order told above each helper. calcola() hands kIntervalli over directly, so the
// computation needs no settings file here.
class Cassa : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        archives.create("Fatture.mdb");
        // XYZ carries the name BUONO under Tipo 5. A lookup by Sigla that ignored Tipo would take
        // it for a voucher.
        archives.add("CodiciVari.mdb", "CodiciVari", {"Tipo", "Sigla", "Nazione"},
                     {{4, "CON", "CONTA"}, {4, "CAR", "CARTA"}, {4, "BUO", "BUONO"}, {5, "XYZ", "BUONO"}});
    }
    // Documents: day, time, kind, number, room, note, total, covers, paid on issue, cancelled, hotel.
    void documenti(const testing_support::Rows& rows) {
        archives.add("Fatture.mdb", "DatiFattura",
                     {"DataEmissione", "Orario", "TipoDocumento", "NDocumento", "NCamera", "Note", "Totale",
                      "NPersone", "CorrPagato", "Annullato", "NumeroHotel"},
                     rows);
    }
    // Payments: day, kind, number, payment form, time, amount.
    void incassi(const testing_support::Rows& rows) {
        archives.add("Fatture.mdb", "Incassi",
                     {"DataEmissione", "TipoDocumento", "NDocumento", "Sigla", "Orario", "Importo"}, rows);
    }
    Giorno calcola(text::Date d = giorno(2025, 6, 16)) { return CalcolaGiorno(folder.path(), d, kIntervalli); }
    long righeDel(const std::string& d) {
        db::Database db = db::Database::open(kArchivio, folder.path());
        db::Recordset rs = db.openRecordset("SELECT * FROM DiningTill WHERE DataRiferimento = ?",
                                            db::RecordsetType::Snapshot, {db::Value(d)});
        long n = 0;
        // Walking the rows tells a day written twice from a day written once, which reading the
        // first row would not show.
        for (; !rs.eof(); rs.moveNext()) ++n;
        return n;
    }
    void impostazioni(const std::string& testo) {
        files::writeFile(folder.path() / kImpostazioni, testo);
    }
};

// The first four lines must each hold a whole number text: spaces around it and further lines are
// accepted, while an empty line, letters after digits or a missing fourth line refuse the file as
// a whole.
TEST_F(Cassa, TheSettingsAreFourNumbers) {
    EXPECT_FALSE(leggiIntervalli(folder.path())) << "missing";
    const struct {
        const char* testo;
        bool buono;
    } casi[] = {
        {"900\r\n949\r\n950\r\n999\r\n", true},
        {"900\n949\n950\n999", true},
        {" 900 \r\n949\r\n950\r\n999\r\nmore\r\n", true},
        {"900\r\n949\r\n950\r\n", false},
        {"900\r\n949\r\nabc\r\n999\r\n", false},
        {"900\r\n949\r\n\r\n999\r\n", false},
        {"900\r\n12abc\r\n950\r\n999\r\n", false},
        {"", false},
    };
    for (const auto& c : casi) {
        impostazioni(c.testo);
        EXPECT_EQ(leggiIntervalli(folder.path()).has_value(), c.buono) << c.testo;
    }
    // A comma is read as the decimal sign, so 949,5 becomes 949.5, and a negative bound is
    // accepted. The bounds are therefore not plain whole numbers.
    impostazioni("900\r\n949,5\r\n-1\r\n999\r\n");
    const Intervalli r = *leggiIntervalli(folder.path());
    EXPECT_EQ(r.ristoranteDa, 900);
    EXPECT_EQ(r.ristoranteA, 949.5);
    EXPECT_EQ(r.boxDa, -1);
    EXPECT_EQ(r.boxA, 999);
}

TEST_F(Cassa, RoomNumbersCompareByValueAndTheRestaurantComesFirst) {
    using T = Intervalli::Tipo;
    // 0955 lies in both ranges and goes to the restaurant, whatever its leading zero. 1000 would
    // sort before 900 as text, but by value it is above 999. A blank or a word gives no number and
    // so no type.
    const std::pair<const char*, T> casi[] = {{"900", T::Ristorante}, {"0955", T::Ristorante}, {"960", T::Ristorante},
                                              {"961", T::Box},        {"999", T::Box},         {"1000", T::Nessuno},
                                              {"12", T::Nessuno},     {" ", T::Nessuno},       {"ABC", T::Nessuno}};
    for (const auto& [camera, tipo] : casi) EXPECT_EQ(kIntervalli.di(camera), tipo) << camera;
}

TEST_F(Cassa, TheWorkDatabaseIsMadeWhenMissingAndKeptOtherwise) {
    creaArchivio(folder.path());
    {
        // The inner block destroys this connection before creaArchivio runs again on the same
        // file.
        db::Database d = db::Database::open(kArchivio, folder.path());
        const db::TableDef t = d.tableDef(kTabella);
        // The positions count too: field 1 is the day, eight characters wide, enough for a text
        // such as 20250615.
        ASSERT_EQ(t.fields.size(), 9u);
        EXPECT_EQ(t.fields[1].name, "DataRiferimento");
        EXPECT_EQ(t.fields[1].size, 8);
        d.execute("INSERT INTO DiningTill (NumeroHotel, DataRiferimento) VALUES (1, '20250615')");
    }
    creaArchivio(folder.path());
    // The row put in by hand is still there, so the second call did not make the file anew.
    EXPECT_EQ(righeDel("20250615"), 1);
}

TEST_F(Cassa, TheFloatsOfTheDayBeforeAndTheWithdrawalsGiveTodaysFloats) {
    Valori ieri{};
    ieri[kFondoOggiR] = euro("500");
    ieri[kFondoOggiB] = euro("200");
    registraGiorno(folder.path(), giorno(2025, 6, 15), ieri);
    Valori oggi{};
    // Today's row is saved with its own floats at zero. The computation must not bring those zeros
    // back but work the floats out again from yesterday's and the withdrawals.
    oggi[kPrelievoPOSR] = euro("100");
    registraGiorno(folder.path(), giorno(2025, 6, 16), oggi);

    const Giorno g = calcola();
    EXPECT_EQ(g.v[kFondoIeriR], euro("500"));
    EXPECT_EQ(g.v[kFondoIeriB], euro("200"));
    EXPECT_EQ(g.v[kPrelievoPOSR], euro("100"));
    // Float = yesterday's + takings - withdrawals: 500 + 0 - 100 = 400 for the restaurant. The bar
    // keeps its 200, and the total is 400 + 200 = 600.
    EXPECT_EQ(g.v[kFondoOggiR], euro("400"));
    EXPECT_EQ(g.v[kFondoOggiB], euro("200"));
    EXPECT_EQ(g.v[kTotale], euro("600"));
    // A day with no restaurant documents: no number ranges, no takings.
    EXPECT_FALSE(g.ricevutaDa || g.ricevutaA || g.fatturaDa || g.fatturaA);
    EXPECT_EQ(g.v[kLunch] + g.v[kDinner] + g.v[kBuoni] + g.v[kBox], Currency());
}

// The day before is found by calendar, across a year's end and the end of February. Taking 1 from
// the number 20250101 would give 20250100, which is no day, and the float would be lost.
TEST_F(Cassa, TheFloatsChainByCalendarDay) {
    Valori v{};
    v[kFondoOggiR] = euro("80");
    v[kFondoOggiB] = euro("30");
    registraGiorno(folder.path(), giorno(2024, 12, 31), v);
    registraGiorno(folder.path(), giorno(2025, 2, 28), v);
    EXPECT_EQ(calcola(giorno(2025, 1, 1)).v[kFondoIeriR], euro("80"));
    EXPECT_EQ(calcola(giorno(2025, 3, 1)).v[kFondoIeriB], euro("30"));
    // Two days later: the day before was never saved, so nothing is brought forward.
    const Giorno g = calcola(giorno(2025, 1, 2));
    EXPECT_EQ(g.v[kFondoIeriR], Currency());
    EXPECT_EQ(g.v[kFondoIeriB], Currency());
    // No work database at all gives zeros too.
    files::kill(folder.path() / kArchivio);
    EXPECT_EQ(calcola(giorno(2025, 1, 1)).v[kFondoIeriR], Currency());
}

// A day the desk computed that another workstation saves before this one: not written over;
// a save from the desk's own last save goes through.
TEST_F(Cassa, ADaySavedElsewhereSinceTheDeskReadItIsNotWrittenOver) {
    Valori v{};
    v[kPrelievoPOSR] = euro("10");
    registraGiorno(folder.path(), giorno(2025, 6, 16), v);
    // letto keeps the row as it stood at 10. The save that follows moves the row to 15 and passes
    // no loaded record, so it goes through without a comparison.
    const Giorno letto = calcola();
    Valori altra = v;
    altra[kPrelievoPOSR] = euro("15");
    registraGiorno(folder.path(), giorno(2025, 6, 16), altra);
    v[kPrelievoPOSR] = euro("20");
    try {
        // The record handed over still says 10 while the row says 15, so the save must throw
        // before it writes 20.
        registraGiorno(folder.path(), giorno(2025, 6, 16), v, letto.salvato);
        ADD_FAILURE() << "written over another workstation's day";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato la cassa del 16/06/2025 nel frattempo: nulla è stato "
                               "registrato.");
    }
    EXPECT_EQ(calcola().v[kPrelievoPOSR], euro("15"));
    // This save starts from a fresh reading and passes. It returns the row as written, which
    // serves as the base of the next save, so a desk can save again without computing the day in
    // between.
    const framework::LoadedRecord scritto = registraGiorno(folder.path(), giorno(2025, 6, 16), v, calcola().salvato);
    v[kPrelievoPOSR] = euro("30");
    registraGiorno(folder.path(), giorno(2025, 6, 16), v, scritto);
    EXPECT_EQ(calcola().v[kPrelievoPOSR], euro("30"));
}

TEST_F(Cassa, ADaySavedTwiceLeavesOneRowWithTheLastValues) {
    Valori v{};
    v[kPrelievoPOSR] = euro("10");
    v[kReparto1] = euro("40");
    registraGiorno(folder.path(), giorno(2025, 6, 16), v);
    // v still holds 40 in Reparto1, so the second save carries the complete set of figures: 25,
    // 40, 7.50 and 300.
    v[kPrelievoPOSR] = euro("25");
    v[kReparto2] = euro("7.50");
    v[kFondoOggiR] = euro("300");
    registraGiorno(folder.path(), giorno(2025, 6, 16), v);
    EXPECT_EQ(righeDel(kOggi), 1);
    db::Database d = db::Database::open(kArchivio, folder.path());
    db::Recordset rs = d.openRecordset("DiningTill");
    // The hotel number is not among the values passed in; the save puts 1 there by itself.
    EXPECT_EQ(rs.value("NumeroHotel").toLong(), 1);
    EXPECT_EQ(rs.value("PrelievoPOSR").toCurrency(), euro("25"));
    EXPECT_EQ(rs.value("Reparto1").toCurrency(), euro("40"));
    EXPECT_EQ(rs.value("Reparto2").toCurrency(), euro("7.50"));
    EXPECT_EQ(rs.value("FondoCassaR").toCurrency(), euro("300"));
    // The computation brings back what was saved for the day.
    const Giorno g = calcola();
    EXPECT_EQ(g.v[kPrelievoPOSR], euro("25"));
    EXPECT_EQ(g.v[kReparto1], euro("40"));
    EXPECT_EQ(g.v[kReparto2], euro("7.50"));
}

TEST_F(Cassa, TwoWorkstationsSavingOneDayLeaveOneRow) {
    creaArchivio(folder.path());
    // The other workstation is adding the day's row and has not committed yet.
    db::Database altra = db::Database::open(kArchivio, folder.path());
    // The open transaction holds the new row back from other connections. The save on the second
    // thread has to wait for it and then find the row, since checking for the row before waiting
    // would end in two rows for the day.
    altra.beginTrans();
    altra.execute("INSERT INTO DiningTill (NumeroHotel, DataRiferimento, Reparto1) VALUES (1, ?, 5)",
                  {db::Value(kOggi)});
    Valori v{};
    v[kReparto1] = euro("9");
    // v is captured by reference and must stay untouched until join(). An exception leaving the
    // thread's function would end the whole test program, not just this test.
    std::thread questa([&] { registraGiorno(folder.path(), giorno(2025, 6, 16), v); });
    // The pause lets the thread reach the database while the row is still uncommitted. On a very
    // slow machine the commit may come first; the test then passes without having met the overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    altra.commitTrans();
    questa.join();
    EXPECT_EQ(righeDel(kOggi), 1);
    EXPECT_EQ(calcola().v[kReparto1], euro("9"));
}

TEST_F(Cassa, AReceiptPaidHalfInCashAndHalfByVoucherCountsItsCoversOnBothLines) {
    documenti({{kOggi, "1300", "Ricevuta n.", 41, "901", " ", euro("60"), 4, euro("60"), "N", 1},
               {kOggi, "2030", "Ricevuta n.", 42, "902", " ", euro("90"), 3, euro("90"), "N", 1}});
    // Receipt 41 has 30 in cash and 30 by voucher, both at 13:10: 30 on the lunch line, 30 on the
    // voucher line, 4 covers on each. Receipt 42 has 50 + 40 after 17:00: 90 at dinner, 3 covers.
    incassi({{kOggi, "Ricevuta n.", 41, "CON", "1310", euro("30")},
             {kOggi, "Ricevuta n.", 41, "BUO", "1310", euro("30")},
             // Two payments of one receipt on the same line: its covers once.
             {kOggi, "Ricevuta n.", 42, "CON", "2100", euro("50")},
             {kOggi, "Ricevuta n.", 42, "CAR", "2101", euro("40")}});
    const Giorno g = calcola();
    EXPECT_EQ(g.v[kLunch], euro("30"));
    EXPECT_EQ(g.v[kLunchPass], euro("4"));
    EXPECT_EQ(g.v[kBuoni], euro("30"));
    EXPECT_EQ(g.v[kBuoniCoperti], euro("4"));
    EXPECT_EQ(g.v[kDinner], euro("90"));
    EXPECT_EQ(g.v[kDinnerPass], euro("3"));
    // Vouchers are left out of the takings: 30 + 90 = 120, not 150. With no float from the day
    // before, today's float is the same 120.
    EXPECT_EQ(g.v[kIncassoR], euro("120"));
    EXPECT_EQ(g.v[kFondoOggiR], euro("120"));
    EXPECT_EQ(*g.ricevutaDa, 41);
    EXPECT_EQ(*g.ricevutaA, 42);
}

TEST_F(Cassa, ThePaymentsTimeSplitsLunchFromDinnerAndUnknownFormsCountNowhere) {
    // Issued before 17:00, paid after: dinner, by the payment's time.
    documenti({{kOggi, "1650", "Ricevuta n.", 1, "905", " ", euro("20"), 2, euro("20"), "N", 1}});
    // 17:00 itself is still lunch and 17:01 is dinner. Receipt 1 has a payment on either side, so
    // its 2 covers show on both lines. A payment finds its document by kind and number together:
    // invoice 1 does not match receipt 1.
    incassi({{kOggi, "Ricevuta n.", 1, "CON", "1700", euro("5")},
             {kOggi, "Ricevuta n.", 1, "CON", "1701", euro("7")},
             {kOggi, "Ricevuta n.", 1, "XYZ", "1200", euro("8")},   // no payment form of Tipo 4
             {kOggi, "Ricevuta n.", 99, "CON", "1200", euro("9")},  // no such document
             {kOggi, "Fattura n.", 1, "CON", "1200", euro("3")}});  // another kind, no document
    const Giorno g = calcola();
    EXPECT_EQ(g.v[kLunch], euro("5"));
    EXPECT_EQ(g.v[kDinner], euro("7"));
    EXPECT_EQ(g.v[kLunchPass], euro("2"));
    EXPECT_EQ(g.v[kDinnerPass], euro("2"));
    // Zero here shows that XYZ, named BUONO under Tipo 5, was not taken for a voucher.
    EXPECT_EQ(g.v[kBuoni], Currency());
}

TEST_F(Cassa, MealsChargedToRoomsGoToLunchUntilFivePm) {
    // With no payments in the archive, these amounts come from the documents' totals and their own
    // times. CAMERA RIF. in the note, in capitals or not, marks a meal charged to a room; CAMERA
    // 102 lacks it, so document 7 adds to no meal line.
    documenti({{kOggi, "1700", "Ricevuta n.", 5, "910", "CAMERA RIF. 102", euro("45"), 2, euro("0"), "N", 1},
               {kOggi, "1701", "Fattura n.", 6, "911", "camera rif. 210", euro("70"), 3, euro("0"), "N", 1},
               {kOggi, "1200", "Ricevuta n.", 7, "912", "CAMERA 102", euro("10"), 1, euro("0"), "N", 1}});
    const Giorno g = calcola();
    EXPECT_EQ(g.v[kLunchHotel], euro("45"));
    EXPECT_EQ(g.v[kLunchHotelPass], euro("2"));
    EXPECT_EQ(g.v[kDinnerHotel], euro("70"));
    EXPECT_EQ(g.v[kDinnerHotelPass], euro("3"));
    EXPECT_EQ(*g.ricevutaDa, 5);
    // Document 7 still widens the receipt range to 5-7 although its amount is counted nowhere. The
    // single invoice is both the first and the last of its range.
    EXPECT_EQ(*g.ricevutaA, 7);
    EXPECT_EQ(*g.fatturaDa, 6);
    EXPECT_EQ(*g.fatturaA, 6);
}

TEST_F(Cassa, BoxDocumentsCountFromTheDocumentsWhenUnpaidAndOncePerPaymentWhenPaid) {
    documenti({{kOggi, "1300", "Ricevuta n.", 70, "970", " ", euro("25"), 2, euro("0"), "N", 1},
               {kOggi, "1300", "Ricevuta n.", 71, "971", " ", euro("40"), 3, euro("40"), "N", 1},
               {kOggi, "1300", "Ricevuta n.", 72, "972", " ", euro("15"), 1, euro("15"), "N", 1}});
    incassi({{kOggi, "Ricevuta n.", 71, "CON", "1310", euro("40")},
             {kOggi, "Ricevuta n.", 72, "CON", "1310", euro("10")},
             {kOggi, "Ricevuta n.", 72, "CAR", "1311", euro("5")}});
    const Giorno g = calcola();
    // 25 unpaid, 40 through its payment, 15 twice through its two payments.
    EXPECT_EQ(g.v[kBox], euro("95"));
    // Covers count once per document, 2 + 3 + 1 = 6, even for receipt 72, whose total is added for
    // each of its two payments.
    EXPECT_EQ(g.v[kBoxCoperti], euro("6"));
    // Box numbers widen no range and bring no takings.
    EXPECT_FALSE(g.ricevutaDa);
    EXPECT_EQ(g.v[kLunch], Currency());
}

TEST_F(Cassa, ANumberInBothRangesIsTheRestaurants) {
    // Room 955 lies in 900-960 and in 950-999. Were the box asked first, the 30 would show in kBox
    // and the receipt range would stay empty.
    documenti({{kOggi, "1300", "Ricevuta n.", 80, "955", " ", euro("30"), 2, euro("0"), "N", 1}});
    const Giorno g = calcola();
    EXPECT_EQ(g.v[kBox], Currency());
    EXPECT_EQ(*g.ricevutaDa, 80);
}

TEST_F(Cassa, DocumentsOutsideBothRangesCancelledOrOfAnotherHotelCountNowhere) {
    // Each row breaks one condition: a room below or above both ranges, a cancelled restaurant
    // document, a cancelled box document, another hotel, the day before.
    documenti({{kOggi, "1300", "Ricevuta n.", 3, "12", "CAMERA RIF. 12", euro("30"), 2, euro("0"), "N", 1},
               {kOggi, "1300", "Ricevuta n.", 90, "1200", " ", euro("30"), 2, euro("0"), "N", 1},
               {kOggi, "1300", "Ricevuta n.", 91, "901", "CAMERA RIF. 1", euro("30"), 2, euro("0"), "S", 1},
               {kOggi, "1300", "Ricevuta n.", 92, "975", " ", euro("30"), 2, euro("0"), "S", 1},
               {kOggi, "1300", "Fattura n.", 93, "901", "CAMERA RIF. 1", euro("30"), 2, euro("0"), "N", 2},
               {"20250615", "1300", "Ricevuta n.", 94, "901", "CAMERA RIF. 1", euro("30"), 2, euro("0"), "N", 1}});
    // These payments are valid in themselves, so they show that a refused document does not come
    // back through its payments either.
    incassi({{kOggi, "Ricevuta n.", 3, "CON", "1310", euro("30")},
             {kOggi, "Ricevuta n.", 90, "CON", "1310", euro("30")},
             {kOggi, "Ricevuta n.", 92, "CON", "1310", euro("30")}});
    const Giorno g = calcola();
    EXPECT_FALSE(g.ricevutaDa || g.fatturaDa);
    // The loop relies on the fields from kLunch to kBoxCoperti having consecutive numbers. A field
    // placed between them is checked for zero as well.
    for (int i = kLunch; i <= kBoxCoperti; ++i) EXPECT_EQ(g.v[static_cast<size_t>(i)], Currency()) << i;
}

TEST_F(Cassa, AFieldsTextReadsAsEnterWouldLeaveIt) {
    // With a comma present the dot separates thousands; without one, as in 1234.5, it is the
    // decimal sign. Empty, unreadable and too large texts all read as 0 instead of failing.
    const std::pair<const char*, const char*> casi[] = {
        {"1.234,50", "1234.50"}, {"1234.5", "1234.50"}, {"0", "0"}, {"", "0"}, {"abc", "0"},
        {"-100", "-100"},        {"12,3", "12.30"},     {"999999999999999999999999", "0"}};
    for (const auto& [t, atteso] : casi) EXPECT_EQ(valoreCampo(t), euro(atteso)) << t;
    EXPECT_EQ(formaImporto(euro("1234.5")), "1.234,50");
    EXPECT_EQ(formaImporto(euro("-100")), "-100,00");
}

// The figures agree with one another, so a change to one needs the others. Takings 1.250,50 +
// 980,00 = 2.230,50; restaurant float 500,00 + 2.230,50 - 100,00 - 1.500,00 = 1.130,50; bar float
// 200,00 + 310,20 + 95,00 - 300,00 = 305,20; total 1.435,70. The empty invoice numbers stand for a
// day without invoices.
Campi campiDelGiorno() {
    Campi c;
    c.fill("0");
    c[kData] = "16/06/2025";
    c[kRicevutaDa] = "41";
    c[kRicevutaA] = "57";
    c[kFatturaDa] = "";
    c[kFatturaA] = "";
    c[kLunch] = "1.250,50";
    c[kLunchPass] = "38,00";
    c[kLunchHotel] = "45,00";
    c[kLunchHotelPass] = "2,00";
    c[kDinner] = "980,00";
    c[kDinnerPass] = "27,00";
    c[kBuoni] = "30,00";
    c[kBuoniCoperti] = "4,00";
    c[kFondoIeriR] = "500,00";
    c[kIncassoR] = "2.230,50";
    c[kPrelievoPOSR] = "100,00";
    c[kPrelievoCONR] = "1.500,00";
    c[kFondoOggiR] = "1.130,50";
    c[kFondoIeriB] = "200,00";
    c[kReparto1] = "310,20";
    c[kReparto2] = "95,00";
    c[kPrelievoCONB] = "300,00";
    c[kFondoOggiB] = "305,20";
    c[kTotale] = "1.435,70";
    return c;
}

std::vector<std::string> golden(const std::string& name) {
    std::vector<std::string> lines;
    // The expected text is kept in UTF-8 while the report is written in code page 1252, so
    // accented letters match only after this conversion.
    for (const std::string& utf8 : files::readLines(testing_support::sourceDir() / "programs/DiningTill/tests" / name))
        lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

TEST_F(Cassa, TheGoldenStatement) {
    int menus = 0;
    StampaCassa(campiDelGiorno(), [&] { ++menus; }, folder.path());
    EXPECT_EQ(menus, 1);
    const std::vector<std::string> lines =
        files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    EXPECT_EQ(lines, golden("golden_statement.txt"));
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[31], "          CASSA TOTALE                        L.     1.435,70");
    // Amounts start at offset 49, right after "L. ", and are 12 wide, so a line with an amount has
    // at least 49 + 12 = 61 characters.
    for (const std::string& l : lines) {
        if (l.find("L. ") == std::string::npos) continue;
        EXPECT_EQ(l.find("L. ") + 3, 49u) << l;
        EXPECT_GE(l.size(), 61u) << l;
    }
}

TEST_F(Cassa, AValueWiderThanItsColumnFillsItWithStars) {
    Campi c = campiDelGiorno();
    // The total takes 16 characters in a column of 12, and 12345 takes five in the four of N.Pass.
    // Stars of the column's own width keep the line's length: 61 + 11 for the caption + 4 = 76.
    c[kTotale] = "1.234.567.890,00";
    c[kLunchPass] = "12345";
    // valoreCampo reads this text as 0, but the statement must show stars, so that a figure too
    // large to hold is not printed as nothing.
    c[kReparto1] = "999999999999999999999999";
    const std::vector<std::string> lines = righeCassa(c);
    EXPECT_EQ(lines[31], "          CASSA TOTALE                        L. ************");
    EXPECT_EQ(lines[6].substr(49), "    1.250,50    N.Pass ****");
    EXPECT_EQ(lines[6].size(), 76u);
    EXPECT_EQ(lines[25], "                              Reparto 1       L. ************");
}

} // namespace
