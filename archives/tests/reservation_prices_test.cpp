/*
 * Checks the price of a reservation's nights in two layers: the offer rules as plain functions fed
 * from tables of cases, then ReservationPrices on archives filled in the test folder. For each
 * night and class the price comes from the room's board lines or, where there are none, from the
 * items of the arrangement; rate lists, calendar rows and special offers can change it on the way.
 * PrezzoNotte prices one night and PrezzoSoggiorno a whole stay, and several tests compare the
 * two. Rows have to be in place before ReservationPrices is built, and a room price passed in can
 * come back changed.
 */
#include "archives/reservation_prices.h"

#include "archives/definitions.h"
#include "platform/text/dates.h"
#include "testing/archives/archive_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

using namespace archives;
using testing_support::InArchivesFolder;
using text::Currency;

namespace {

Currency euro(double v) { return Currency::fromDouble(v); }

// ---------------------------------------------------------------- the rules alone
TEST(OfferRules, DiscountWindowWithAndWithoutRepetition) {
    // D nights at the normal price, then P discounted ones, counting the arrival as night 0. With
    // repetition the pattern starts again every D + P nights: for 6 and 1 the period is 7, so
    // nights 6, 13 and 20 qualify. Without it only the first window counts. A sum of 0 needs its
    // own answer, as a remainder by 0 is undefined.
    struct Case { long D, P; int repeat; std::set<long> nights; };
    const Case cases[] = {
        {6, 1, 1, {6, 13, 20}},  // the 7th, 14th and 21st nights
        {6, 1, 0, {6}},
        {0, 2, 0, {0, 1}},       // the first two nights
        {0, 2, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
        {2, 1, 1, {2, 5, 8, 11, 14, 17, 20}},
        {0, 0, 1, {}},           // D + P = 0: no night
        {0, 0, 0, {}},
        {21, 5, 1, {}},          // the window lies past the stay
    };
    for (const Case& c : cases) {
        SpecialOffer o;
        o.DopoTotGiorni = c.D;
        o.PerNumeroGiorni = c.P;
        o.Ripetere = c.repeat;
        std::set<long> got;
        for (long t = 0; t < 21; ++t)
            if (inDiscountWindow(o, t)) got.insert(t);
        EXPECT_EQ(got, c.nights) << "D=" << c.D << " P=" << c.P << " Ripetere=" << c.repeat;
    }
}

TEST(OfferRules, ArrivalWeekdayExactAndMinimumStay) {
    // Weekday 0 is Monday and gives the position in the days string. The number of nights must
    // equal exact and reach minimum; 0 switches either off. The conditions that are set must hold
    // together: 7 exact with 5 minimum accepts 7 nights.
    struct Case { int active; const char* days; long exact, minimum; int weekday; long nights; bool eligible; };
    const Case cases[] = {
        {1, "1111100", 0, 0, 4, 3, true},    // Friday
        {1, "1111100", 0, 0, 5, 3, false},   // Saturday
        {1, "1111100", 0, 0, 6, 3, false},   // Sunday
        {0, "1111100", 0, 0, 5, 3, true},    // the weekdays are not restricted
        {1, "XX00000", 0, 0, 1, 3, true},    // any character but "0" allows the day
        {1, "11", 0, 0, 5, 3, true},         // no character for the day: not excluded
        {0, " ", 7, 0, 0, 7, true},          // exactly 7 nights
        {0, " ", 7, 0, 0, 8, false},
        {0, " ", 7, 0, 0, 6, false},
        {0, " ", 0, 5, 0, 4, false},         // at least 5 nights
        {0, " ", 0, 5, 0, 5, true},
        {0, " ", 0, 5, 0, 30, true},
        {0, " ", 7, 5, 0, 7, true},
        {1, "0111111", 7, 0, 0, 7, false},   // a Monday arrival fails first
    };
    for (const Case& c : cases) {
        SpecialOffer o;
        o.AttivaGGSettimana = c.active;
        o.GGSettimana = c.days;
        o.SoggiornoMinimo = c.exact;
        o.SoggiornoMinimo2 = c.minimum;
        EXPECT_EQ(offerEligible(o, c.weekday, c.nights), c.eligible)
            << c.days << " weekday " << c.weekday << ", " << c.nights << " nights";
    }
}

TEST(OfferRules, DiscountedPricesRoundToCentsHalfToEven) {
    // Ties go to the even cent: 45.25 less 50% is 22.625 and gives 22.62, where rounding half up
    // would give 22.63. 22.675 gives 22.68 either way. Other values go to the nearest cent, as
    // 29.997 to 30.00.
    struct Case { double price, percent, expected; };
    const Case cases[] = {
        {100, 100, 0},  {100, 10, 90},       {45.25, 50, 22.62},  // 22.625
        {45.35, 50, 22.68},                                        // 22.675
        {33.33, 10, 30.00},                                        // 29.997
        {80, 12.5, 70},  {19.99, 33.3333, 13.33}, {50, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(discounted(euro(c.price), c.percent), euro(c.expected)) << c.price << " - " << c.percent << "%";
}

TEST(OfferRules, ChargesEveryNNightsFromTheArrival) {
    // Night t is charged when t is a multiple of every, so 7 charges nights 0 and 7.
    struct Case { long every; std::set<long> nights; };
    const Case cases[] = {
        {1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {7, {0, 7}},
        {3, {0, 3, 6}},
        {0, {0, 1, 2, 3, 4, 5, 6, 7}},  // outside the domain: every night, never a division by zero
    };
    for (const Case& c : cases) {
        std::set<long> got;
        for (long t = 0; t < 8; ++t)
            if (chargedOn(t, c.every)) got.insert(t);
        EXPECT_EQ(got, c.nights) << "every " << c.every;
    }
}

// ---------------------------------------------------------------- through the archives
// 01/07/2024 is a Monday.
constexpr int kRes = 7;

// Row of OfferteSpeciali with defaults that restrict nothing: weekday and length checks off, and a
// window of 0 + 1 nights that repeats, hence 100% off every night. A test that wants a narrower
// window has to override those fields. Initialisers must name the members in the order declared
// here, as designated initialisers require.
struct Offer {
    const char* Sigla;
    int Standard = 0;
    const char* DataInizio = " ";
    const char* DataFine = " ";
    int AttivaGGSettimana = 0;
    const char* GGSettimana = " ";
    int SoggiornoMinimo = 0, SoggiornoMinimo2 = 0;
    const char* ApplTarif = " ";
    int DopoTotGiorni = 0, PerNumeroGiorni = 1, Ripetere = 1;
    double ScontoApplicato = 100;
};

// Row of Arrangiamento. Dates are yyyymmdd; from is the first night covered and to the first one
// no longer covered, so 20240702 to 20240704 covers two nights. unit is the price of one piece and
// is multiplied by quantity; package is the number of nights that one charge pays for.
struct Board {
    const char* room;
    int item;
    const char* from;
    const char* to;
    double unit;
    int quantity = 1;
    int package = 1;
    const char* list = " ";
    const char* calendar = " ";
    int reservation = kRes;
};

class Prices : public InArchivesFolder {
protected:
    void SetUp() override {
        // Created empty, since some tests add no board line or no arrangement. OfferteSpeciali is
        // not among them: it exists only when a test makes it, and its absence is a case of its
        // own below.
        for (const char* f : {file::CamerePrenotazione, file::Arrangiamento, file::Arrangiamenti})
            archives.create(f);
        // The department decides the class: items 1 to 3 are ARR, the lodging, while 10 and 15 are
        // the extras, priced when the class is a blank. Item 1 has a list price of 0, which
        // matters where a room price of 0 is replaced.
        archives.add(file::VociFattura, "VociFattura", {"Codice", "Reparto", "Importo"},
                     {{1, "ARR", euro(0)}, {2, "ARR", euro(12)}, {3, "ARR", euro(30)}, {10, "BAR", euro(5)},
                      {15, "VAR", euro(15)}});
        // Only MEDIA holds item 2, and no list holds 3, 10 or 15: those fall back to another
        // price.
        archives.add(file::Tariffari, "Tariffari", {"Sigla", "CodiceVoce", "Importo"},
                     {{"MEDIA", 1, euro(80)}, {"MEDIA", 2, euro(12)}, {"ALTA", 1, euro(120)}, {"BASSA", 1, euro(60)},
                      {"L'EST", 1, euro(99)}});
        // NONE names a list that Tariffari does not hold. STD has no row for 1 and 4 July, so on
        // those nights the line's own list applies.
        archives.add(file::Calendari, "Calendari", {"Sigla", "Data", "SiglaTariffario"},
                     {{"STD", "20240702", "ALTA"}, {"STD", "20240703", "NONE"}, {"L'C", "20240701", "L'EST"},
                      {"STD", "20240229", "ALTA"}, {"STD", "20240301", "BASSA"}, {"STD", "20241231", "ALTA"},
                      {"STD", "20250101", "BASSA"}});
    }

    void roomLine(const char* room, const char* offer, int reservation = kRes) {
        archives.add(file::CamerePrenotazione, "Camere_Prenotazione",
                     {"NumeroPrenotazione", "NumeroCamera", "OffertaS"}, {{reservation, room, offer}});
    }
    // The room is stored with an asterisk in front, unlike in roomLine, and CodiceCliente takes
    // the reservation number, so lines of two reservations can share a room.
    void board(const Board& b) {
        archives.add(file::Arrangiamento, "Arrangiamento",
                     {"CodiceCliente", "NumeroCamera", "VoceAddebito", "DataInizio", "DataFine", "ImportoUnitario",
                      "Quantità", "Pacchetto", "Tariffario", "Calendario"},
                     {{b.reservation, std::string("*") + b.room, b.item, b.from, b.to, euro(b.unit), b.quantity,
                       b.package, b.list, b.calendar}});
    }
    // The order of the items matters when the room price is 0, since the first one with a list
    // price sets it.
    void arrangement(const char* sigla, std::vector<int> items) {
        testing_support::Rows rows;
        for (int i : items) rows.push_back({sigla, i});
        archives.add(file::Arrangiamenti, "Arrangiamenti", {"Sigla", "CodiceVoce"}, rows);
    }
    void offer(const Offer& o) {
        archives.add(file::OfferteSpeciali, "OfferteSpeciali",
                     {"Sigla", "Standard", "DataInizio", "DataFine", "AttivaGGSettimana", "GGSettimana",
                      "SoggiornoMinimo", "SoggiornoMinimo2", "ApplTarif", "DopoTotGiorni", "PerNumeroGiorni",
                      "Ripetere", "ScontoApplicato"},
                     {{o.Sigla, o.Standard, o.DataInizio, o.DataFine, o.AttivaGGSettimana, o.GGSettimana,
                       o.SoggiornoMinimo, o.SoggiornoMinimo2, o.ApplTarif, o.DopoTotGiorni, o.PerNumeroGiorni,
                       o.Ripetere, o.ScontoApplicato}});
    }

    // The nights of a stay of `room`, priced one by one.
    std::vector<Currency> nights(ReservationPrices& p, const char* room, const char* arrival, const char* departure,
                                 const char* classe = "ARR", Currency price = {}) {
        std::vector<Currency> out;
        // The results are dereferenced unchecked, so both dates must be valid and written
        // dd/mm/yyyy.
        const auto from = *text::parseDdmmyyyy(arrival), to = *text::parseDdmmyyyy(departure);
        // The departure day is no night: 1 to 4 July gives three prices. The three leading blanks
        // mean no calendar, no rate list and no arrangement, which leaves the board lines as the
        // source.
        for (auto d = from; d < to; d = d.addDays(1))
            out.push_back(p.PrezzoNotte(" ", " ", " ", kRes, text::toDdmmyyyy(d), arrival, departure, 1, room, price,
                                        classe));
        return out;
    }
};

// One room line per offer, 21 nights at 100 a night on one board line.
TEST_F(Prices, DiscountWindowOfTheOfferFreesItsNights) {
    struct Case { const char* sigla; int D, P, repeat; std::set<size_t> free; };
    const Case cases[] = {
        {"R6", 6, 1, 1, {6, 13, 20}},
        {"N6", 6, 1, 0, {6}},
        {"P2", 0, 2, 0, {0, 1}},
        {"Z0", 0, 0, 1, {}},
    };
    int room = 100;
    for (const Case& c : cases) {
        const std::string r = std::to_string(++room);
        offer({.Sigla = c.sigla, .DopoTotGiorni = c.D, .PerNumeroGiorni = c.P, .Ripetere = c.repeat});
        roomLine(r.c_str(), c.sigla);
        board({.room = r.c_str(), .item = 1, .from = "20240701", .to = "20240722", .unit = 100});
    }
    ReservationPrices p(folder.path());
    // Back to the start, so that the second pass gives each case the room it had in the first.
    room = 100;
    for (const Case& c : cases) {
        const std::string r = std::to_string(++room);
        const auto got = nights(p, r.c_str(), "01/07/2024", "22/07/2024");
        ASSERT_EQ(got.size(), 21u);
        std::set<size_t> free;
        for (size_t t = 0; t < got.size(); ++t) {
            if (got[t] == Currency()) free.insert(t);
            else EXPECT_EQ(got[t], euro(100)) << c.sigla << " night " << t;
        }
        EXPECT_EQ(free, c.free) << c.sigla;
        // The stay has to agree with its nights: R6 frees 3 of 21, so 18 x 100 = 1800.
        Currency price;
        EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "22/07/2024", 1, r, price, "ARR"),
                  euro(100.0 * (21 - static_cast<double>(c.free.size()))))
            << c.sigla;
    }
}

TEST_F(Prices, PackagesAndNightsPerRateChargeTheFirstNightOfEachBlock) {
    // Room 101: a board line charged every 7 nights, another one every night.
    roomLine("101", " ");
    board({.room = "101", .item = 1, .from = "20240701", .to = "20240709", .unit = 700, .package = 7});
    board({.room = "101", .item = 2, .from = "20240701", .to = "20240709", .unit = 10, .quantity = 2});
    // Room 102: a package of 0 nights, outside the domain, counts as 1.
    roomLine("102", " ");
    board({.room = "102", .item = 1, .from = "20240701", .to = "20240709", .unit = 50, .package = 0});
    // Room 103: no board line, the arrangement's items.
    roomLine("103", " ");
    arrangement("HB", {1, 3});
    ReservationPrices p(folder.path());

    const auto n101 = nights(p, "101", "01/07/2024", "09/07/2024");
    ASSERT_EQ(n101.size(), 8u);
    // The weekly line is charged on nights 0 and 7. Its second block is charged in full although
    // the stay ends after one night of it, so the total is 2 x 720 + 6 x 20 = 1560.
    for (size_t t = 0; t < 8; ++t) EXPECT_EQ(n101[t], euro(t == 0 || t == 7 ? 720 : 20)) << "night " << t;
    Currency price;
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "09/07/2024", 1, "101", price, "ARR"), euro(1560));
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "09/07/2024", 1, "102", price, "ARR"), euro(400));

    // perRate does for the arrangement what package does for a board line. A charged night adds
    // both items at the room price, 110 in all: every 7 nights makes 2 charges and 220, every 3
    // makes 3 charges (nights 0, 3 and 6) and 330. 0 counts as 1.
    struct Case { std::int16_t perRate; double total; };
    for (const Case& c : {Case{7, 2 * 2 * 55.0}, Case{1, 8 * 2 * 55.0}, Case{0, 8 * 2 * 55.0}, Case{3, 3 * 2 * 55.0}}) {
        Currency roomPrice = euro(55);
        EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "HB", kRes, "01/07/2024", "09/07/2024", c.perRate, "103", roomPrice, "ARR"),
                  euro(c.total))
            << "nights per rate " << c.perRate;
    }
}

TEST_F(Prices, TheArrivalsWeekdayAndTheStayLengthDecideForEveryNight) {
    // The rules look at the arrival and the length of the stay, not at the night being priced, so
    // one answer holds for all nights of a case: 80, or 40 with the 50% taken off.
    offer({.Sigla = "FERIALE", .AttivaGGSettimana = 1, .GGSettimana = "1111100", .ScontoApplicato = 50});
    offer({.Sigla = "SETTE", .SoggiornoMinimo = 7, .ScontoApplicato = 50});
    offer({.Sigla = "CINQUE", .SoggiornoMinimo2 = 5, .ScontoApplicato = 50});
    struct Case { const char* room; const char* offer; const char* arrival; const char* departure; bool discounted; };
    const Case cases[] = {
        {"201", "FERIALE", "05/07/2024", "08/07/2024", true},   // a Friday arrival: its weekend nights too
        {"202", "FERIALE", "06/07/2024", "09/07/2024", false},  // a Saturday arrival: none, Monday included
        {"203", "FERIALE", "07/07/2024", "09/07/2024", false},  // Sunday
        {"204", "SETTE", "01/07/2024", "08/07/2024", true},
        {"205", "SETTE", "01/07/2024", "09/07/2024", false},
        {"206", "CINQUE", "01/07/2024", "05/07/2024", false},
        {"207", "CINQUE", "01/07/2024", "06/07/2024", true},
        {"208", "CINQUE", "01/07/2024", "20/07/2024", true},
    };
    for (const Case& c : cases) {
        roomLine(c.room, c.offer);
        board({.room = c.room, .item = 1, .from = "20240701", .to = "20240731", .unit = 80});
    }
    ReservationPrices p(folder.path());
    for (const Case& c : cases)
        for (Currency night : nights(p, c.room, c.arrival, c.departure))
            EXPECT_EQ(night, euro(c.discounted ? 40 : 80)) << c.room << " " << c.offer << " from " << c.arrival;
}

TEST_F(Prices, StandardOfferOfEachNightAndNeverOnTheExtras) {
    // The two standard offers meet without overlap, and DataFine is included: the night of 3 July
    // still takes 10%.
    offer({.Sigla = "PRIMA", .Standard = 1, .DataInizio = "20240701", .DataFine = "20240703", .ScontoApplicato = 10});
    offer({.Sigla = "SECONDA", .Standard = 1, .DataInizio = "20240704", .DataFine = "20240710", .ScontoApplicato = 20});
    offer({.Sigla = "NOMINATA", .DataInizio = "20200101", .DataFine = "20200102", .ScontoApplicato = 50});
    // "<STAND" as stored, with blanks around it.
    roomLine("301", " <STAND ");
    board({.room = "301", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    board({.room = "301", .item = 10, .from = "20240701", .to = "20240731", .unit = 8});
    // A named offer applies whatever its dates.
    roomLine("302", "NOMINATA");
    board({.room = "302", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    board({.room = "302", .item = 15, .from = "20240701", .to = "20240731", .unit = 15});
    // No standard offer on the day, or a code that names none: the price stays.
    roomLine("303", "<STAND");
    board({.room = "303", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    roomLine("304", "NESSUNA");
    board({.room = "304", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    // The arrangement path takes no offer.
    roomLine("305", "NOMINATA");
    arrangement("RO", {1});
    ReservationPrices p(folder.path());

    // 2 and 3 July fall under PRIMA, 4 and 5 July under SECONDA: a standard offer is looked up for
    // each night, not once for the stay.
    const std::vector<Currency> crossing{euro(90), euro(90), euro(80), euro(80)};
    EXPECT_EQ(nights(p, "301", "02/07/2024", "06/07/2024"), crossing);
    EXPECT_EQ(nights(p, "301", "02/07/2024", "06/07/2024", " "), std::vector<Currency>(4, euro(8)));
    EXPECT_EQ(nights(p, "302", "01/07/2024", "03/07/2024"), std::vector<Currency>(2, euro(50)));
    EXPECT_EQ(nights(p, "302", "01/07/2024", "03/07/2024", " "), std::vector<Currency>(2, euro(15)));
    EXPECT_EQ(nights(p, "303", "11/07/2024", "13/07/2024"), std::vector<Currency>(2, euro(100)));
    EXPECT_EQ(nights(p, "304", "01/07/2024", "03/07/2024"), std::vector<Currency>(2, euro(100)));
    Currency roomPrice = euro(70);
    // Two nights at the full 70; the 50% of NOMINATA would have made it 70 in all.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "RO", kRes, "01/07/2024", "03/07/2024", 1, "305", roomPrice, "ARR"), euro(140));
}

TEST_F(Prices, TheOffersRateListReplacesTheNormalOneOnEligibleStays) {
    // A window of 0 + 0 nights discounts nothing, so the rate list is the only effect of this
    // offer.
    offer({.Sigla = "LUNGO", .SoggiornoMinimo2 = 3, .ApplTarif = "BASSA", .PerNumeroGiorni = 0, .Ripetere = 0});
    offer({.Sigla = "LUNGO2", .SoggiornoMinimo2 = 3, .ApplTarif = "BASSA", .DopoTotGiorni = 1, .PerNumeroGiorni = 1,
           .Ripetere = 0, .ScontoApplicato = 50});
    struct Case { const char* room; const char* offer; int item; double unit; const char* departure;
                  std::vector<Currency> nights; };
    const Case cases[] = {
        {"401", "LUNGO", 1, 1, "04/07/2024", {euro(60), euro(60), euro(60)}},
        {"402", "LUNGO", 1, 1, "03/07/2024", {euro(80), euro(120)}},           // too short: MEDIA, then ALTA by the calendar
        {"403", "LUNGO", 2, 12, "04/07/2024", {euro(12), euro(12), euro(12)}},  // BASSA has no item 2: the price stays
        {"404", "LUNGO2", 1, 1, "04/07/2024", {euro(60), euro(30), euro(60)}},  // the list, then the discount on it
    };
    for (const Case& c : cases) {
        roomLine(c.room, c.offer);
        // A unit price of 1 would stand out if the lists were passed over. The offer's list also
        // goes before the calendar: room 401 pays 60 on 2 July, where STD names ALTA at 120.
        board({.room = c.room, .item = c.item, .from = "20240701", .to = "20240731", .unit = c.unit, .list = "MEDIA",
               .calendar = "STD"});
    }
    ReservationPrices p(folder.path());
    for (const Case& c : cases) EXPECT_EQ(nights(p, c.room, "01/07/2024", c.departure), c.nights) << c.room;
}

TEST_F(Prices, CalendarRowReplacesTheLinesRateListElseTheUnitPriceStays) {
    roomLine("501", " ");
    board({.room = "501", .item = 1, .from = "20240701", .to = "20240705", .unit = 55, .list = "MEDIA", .calendar = "STD"});
    // Adds 2 x 25 = 50 to each night, so the nights are 80 + 50, 120 + 50, 55 + 50 and 80 + 50. On
    // 3 July the calendar's list replaces MEDIA even though it prices nothing, so item 1 costs its
    // unit price of 55 and not 80.
    board({.room = "501", .item = 3, .from = "20240701", .to = "20240705", .unit = 25, .quantity = 2, .list = "MEDIA",
           .calendar = "STD"});
    roomLine("502", " ");
    // The line has no list of its own: the calendar row of 1 July gives 99, and 2 July, without a
    // row, falls back to 55.
    board({.room = "502", .item = 1, .from = "20240701", .to = "20240703", .unit = 55, .calendar = "L'C"});
    ReservationPrices p(folder.path());
    // 01/07: MEDIA; 02/07: ALTA by the calendar; 03/07: a list without the items; 04/07: no calendar row, MEDIA.
    // Item 3 is in none of the lists: its unit price, times its quantity.
    EXPECT_EQ(nights(p, "501", "01/07/2024", "05/07/2024"),
              (std::vector<Currency>{euro(130), euro(170), euro(105), euro(130)}));
    // Codes with an apostrophe are plain values.
    EXPECT_EQ(nights(p, "502", "01/07/2024", "03/07/2024"), (std::vector<Currency>{euro(99), euro(55)}));
}

// The stay's nights run on through the end of a month and of a year, as the nights priced one by one.
TEST_F(Prices, NightsCrossMonthsAndYears) {
    roomLine("503", " ");
    board({.room = "503", .item = 1, .from = "20240101", .to = "20260101", .unit = 55, .list = "MEDIA",
           .calendar = "STD"});
    ReservationPrices p(folder.path());
    // Both stays take the same three steps: a night without a calendar row at MEDIA, then ALTA,
    // then BASSA, 260 in all. 2024 is a leap year, so the first stay includes 29 February; a count
    // that skipped it would lose the 120.
    const std::vector<Currency> prices{euro(80), euro(120), euro(60)};
    struct Case { const char* arrival; const char* departure; };
    for (const Case& c : {Case{"28/02/2024", "02/03/2024"}, Case{"30/12/2024", "02/01/2025"}}) {
        EXPECT_EQ(nights(p, "503", c.arrival, c.departure), prices) << c.arrival;
        Currency price;
        EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, c.arrival, c.departure, 1, "503", price, "ARR"), euro(260))
            << c.arrival;
    }
}

TEST_F(Prices, APriceOfZeroTakesTheFirstItemsListPriceForTheRestOfTheStay) {
    roomLine("601", " ");
    arrangement("BB", {2, 1});  // 2 has a list price of 12, 1 none
    roomLine("602", " ");
    arrangement("PC", {1, 2});
    roomLine("603", " ");
    arrangement("EX", {10, 1});
    ReservationPrices p(folder.path());

    // The price starts at 0, so item 2, the first, writes its list price of 12 into it. From then
    // on both items add 12 a night: 3 x 24 = 72. The caller sees the new price.
    Currency price;
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "BB", kRes, "01/07/2024", "04/07/2024", 1, "601", price, "ARR"), euro(72));
    EXPECT_EQ(price, euro(12));
    // Item 1 comes first with no list price: it adds the 0 of that moment, then item 2 sets the price.
    price = Currency();
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "PC", kRes, "01/07/2024", "04/07/2024", 1, "602", price, "ARR"),
              euro(12 + 24 + 24));
    // The changed price carries to the next call: the extras of the same line see 12.
    price = Currency();
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "EX", kRes, "01/07/2024", "03/07/2024", 1, "603", price, " "), euro(10));
    EXPECT_EQ(price, euro(5));
    // The call before left 5 in price, the list price of item 10; item 1 now costs that 5 on each
    // of two nights.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "EX", kRes, "01/07/2024", "03/07/2024", 1, "603", price, "ARR"), euro(10));
    // A rate list prices the items that it holds; the others add the price.
    price = euro(40);
    EXPECT_EQ(p.PrezzoSoggiorno(" ", "MEDIA", "EX", kRes, "01/07/2024", "03/07/2024", 1, "603", price, "ARR"), euro(160));
    // Item 10 is neither in MEDIA nor in the ALTA that STD names for 2 July, so it adds the 40 on
    // both nights.
    EXPECT_EQ(p.PrezzoSoggiorno("STD", "MEDIA", "EX", kRes, "01/07/2024", "03/07/2024", 1, "603", price, " "), euro(80));
}

TEST_F(Prices, EachNightAndClassChoosesBoardLinesOrTheArrangement) {
    roomLine("701", " ");
    board({.room = "701", .item = 1, .from = "20240702", .to = "20240704", .unit = 90, .quantity = 2});
    // Covers all four nights, but only for the extras: the choice between board lines and
    // arrangement is made for each class on its own.
    board({.room = "701", .item = 10, .from = "20240701", .to = "20240705", .unit = 4});
    // Same room, next reservation: counting it would add 1000 a night.
    board({.room = "701", .item = 1, .from = "20240701", .to = "20240705", .unit = 1000, .reservation = kRes + 1});
    arrangement("HB", {1, 3});
    ReservationPrices p(folder.path());
    Currency price = euro(50);
    // Nights 01/07 and 04/07 have no lodging board line: two items at the room's price, no quantity.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "HB", kRes, "01/07/2024", "05/07/2024", 1, "701", price, "ARR"),
              euro(100 + 180 + 180 + 100));
    // The extras have a board line every night: the arrangement holds no extra anyway.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", "HB", kRes, "01/07/2024", "05/07/2024", 1, "701", price, " "), euro(16));
}

TEST_F(Prices, ShortOrWrongStaysAndMissingOffers) {
    roomLine("801", "NESSUNA");
    board({.room = "801", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    ReservationPrices p(folder.path());  // no OfferteSpeciali.mdb: no offer
    Currency price;
    // A stay without nights costs 0 and raises no error, even when the departure comes before the
    // arrival.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "03/07/2024", "03/07/2024", 1, "801", price, "ARR"), Currency());
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "03/07/2024", "01/07/2024", 1, "801", price, "ARR"), Currency());
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "03/07/2024", 1, "801", price, "ARR"), euro(200));
    // A room that has no line of its own is priced as one without an offer.
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "03/07/2024", 1, "999", price, "ARR"), Currency());
    // Day and month need two digits, the separators are slashes and the day must exist, so 31
    // February is refused too. The message has to name both the wrong date and the reservation.
    for (const char* bad : {"", "1/7/2024", "31/02/2024", "2024-07-01"}) {
        try {
            p.PrezzoSoggiorno(" ", " ", " ", kRes, bad, "03/07/2024", 1, "801", price, "ARR");
            ADD_FAILURE() << "no error for '" << bad << "'";
        } catch (const PriceError& e) {
            EXPECT_NE(std::string(e.what()).find("data di arrivo"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("Prenotazione 7"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(p.PrezzoNotte(" ", " ", " ", kRes, "32/07/2024", "01/07/2024", "03/07/2024", 1, "801", price, "ARR"),
                 PriceError);
}

TEST_F(Prices, AnOfferArchiveWithoutItsTableMeansNoOffer) {
    { db::Database::create(file::OfferteSpeciali, {}, 0, folder.path()); }
    // The room asks for a standard offer, which sends the pricing to the archive without tables;
    // both nights stay at 100.
    roomLine("901", "<STAND");
    board({.room = "901", .item = 1, .from = "20240701", .to = "20240731", .unit = 100});
    ReservationPrices p(folder.path());
    Currency price;
    EXPECT_EQ(p.PrezzoSoggiorno(" ", " ", " ", kRes, "01/07/2024", "03/07/2024", 1, "901", price, "ARR"), euro(200));
}

TEST_F(Prices, AMissingPriceArchiveIsAnError) {
    // Unlike OfferteSpeciali, Calendari is required, and the error comes from the constructor,
    // before a night is priced.
    std::filesystem::remove(folder.path() / file::Calendari);
    EXPECT_THROW(ReservationPrices p(folder.path()), db::Error);
}

} // namespace
