// pricing_bench [--rooms N] [--days D]: the price of every reservation room line of a
// demonstration hotel, lodging and extras, through the price engine, against a hand-written
// pass over the same archives in the same run: prepared plain SQLite statements making the
// same look-ups (each remembered for the run, as the engine does) and the same rules. The two
// totals must agree to the cent.
//
// Then the reservation statement's table of the whole span for an empty company name, both
// kinds of reservation, against the same lines built by the hand-written pass: its own
// queries, prices and commission, and the table's line layouts. The lines must be the same.
#include "programs/MakeDemoArchives/archive_sink.h"
#include "bench/common/demo_options.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/MakeDemoArchives/demo_BillSheet3.h"
#include "programs/BookingSheet/estratto.h"

#include "archives/definitions.h"
#include "archives/reservation_prices.h"
#include "bench/common/timing.h"
#include "platform/db/database.h"
#include "platform/text/cp1252.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using text::Currency;

namespace {

// A room line with the calendar and rate list of its reservation, ready to be priced by either
// pass. The dates are held twice because HandWritten counts and compares yyyymmdd text while the
// engine is handed dd/mm/yyyy. handTable fills it by position, so the order of the fields matters
// there.
struct RoomLine {
    std::int32_t reservation = 0;
    std::string room, arrival, departure;  // yyyymmdd
    std::string arrivalText, departureText;  // dd/mm/yyyy, as the outputs hand them over
    std::string board, calendar, rateList;
    // Nights covered by one charge of the price: with 7, an arrangement item is charged on nights
    // 0, 7, 14 of the stay. Zero counts as 1.
    std::int16_t perRate = 1;
    Currency price;
};

// A NULL column reads as an empty string. The text is copied at once, since SQLite's pointer lasts
// only until the next step or reset, and turned to cp1252, so that map keys and comparisons share
// one encoding.
std::string column(sqlite3_stmt* st, int i) {
    const unsigned char* t = sqlite3_column_text(st, i);
    return t ? text::utf8ToCp1252(reinterpret_cast<const char*>(t)) : std::string();
}
// Raw units are ten-thousandths: 85.50 becomes 855000. Rounding matters because the stored double
// may fall a hair under the true amount; truncating would then lose a unit. A NULL column gives
// zero.
Currency money(sqlite3_stmt* st, int i) {
    return Currency::fromRaw(std::llround(sqlite3_column_double(st, i) * Currency::kScale));
}
// SQLITE_TRANSIENT makes SQLite take its own copy; the converted string is gone when this returns,
// well before the statement is stepped.
void bindText(sqlite3_stmt* st, int i, const std::string& v) {
    const std::string u = text::cp1252ToUtf8(v);
    sqlite3_bind_text(st, i, u.c_str(), -1, SQLITE_TRANSIENT);
}
// "20250709" gives "09/07/2025". It needs all eight characters: substr throws on a text shorter
// than six.
std::string ddmmyyyy(const std::string& d) { return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4); }

// A connection with the suite's collation, on `main` and the other archives attached by name.
class Connection {
public:
    // VociFattura is the main schema, so its tables are written main.X and the others by their
    // attached name.
    Connection(const fs::path& folder, std::vector<std::pair<const char*, const char*>> attached)
        : db_(db::Database::open(archives::file::VociFattura, folder, true)) {
        for (auto [schema, file] : attached) {
            // A schema name is joined into the SQL, the path is bound, so quotes in a folder name
            // do no harm. The step's result is not looked at: an archive that fails to attach
            // shows up in prepare, at the first statement naming its tables.
            sqlite3_stmt* st = prepare(std::string("ATTACH DATABASE ? AS ") + schema);
            const std::string p = (folder / file).string();
            sqlite3_bind_text(st, 1, p.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_finalize(st);
        }
    }
    // The SQL goes through the same cp1252 conversion as the data, which matters for accented
    // column names such as Quantità. The caller owns the statement and must finalize it before the
    // Connection goes. A statement that does not compile ends the program with code 2.
    sqlite3_stmt* prepare(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_.connection(), text::cp1252ToUtf8(sql).c_str(), -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "pricing_bench: %s\n", sqlite3_errmsg(db_.connection()));
            std::exit(2);
        }
        return st;
    }

private:
    db::Database db_;
};

// The inner join drops a room line whose reservation has no header, so neither pass sees it. The
// column numbers read below follow the order of the SELECT.
std::vector<RoomLine> roomLines(const fs::path& folder) {
    Connection c(folder, {{"cp", archives::file::CamerePrenotazione}, {"sp", archives::file::SchedaPrenotazione}});
    sqlite3_stmt* st = c.prepare(
        "SELECT c.NumeroPrenotazione, c.NumeroCamera, c.DataArrivo, c.DataPartenza, c.Trattamento, c.GiorniTariffa, "
        "c.Prezzo, s.Calendario, s.Listino FROM cp.Camere_Prenotazione c JOIN sp.Scheda_Prenotazione s "
        "ON s.NumeroHotel = 1 AND s.NumeroPrenotazione = c.NumeroPrenotazione WHERE c.NumeroHotel = 1 ORDER BY c.rowid");
    std::vector<RoomLine> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        RoomLine l;
        l.reservation = sqlite3_column_int(st, 0);
        l.room = column(st, 1);
        l.arrival = column(st, 2);
        l.departure = column(st, 3);
        l.arrivalText = ddmmyyyy(l.arrival);
        l.departureText = ddmmyyyy(l.departure);
        l.board = column(st, 4);
        l.perRate = static_cast<std::int16_t>(sqlite3_column_int(st, 5));
        l.price = money(st, 6);
        l.calendar = column(st, 7);
        l.rateList = column(st, 8);
        out.push_back(std::move(l));
    }
    sqlite3_finalize(st);
    return out;
}

// ---------------------------------------------------------------- the engine
Currency engine(const fs::path& folder, const std::vector<RoomLine>& lines) {
    archives::ReservationPrices prices(folder);
    Currency total;
    for (const RoomLine& l : lines) {
        // One variable serves both classes of a line, lodging first, in the same order as
        // handWritten. There the order counts, since a price filled in from the item list during
        // lodging is still set when the extras are priced.
        Currency price = l.price;
        for (const char* classe : {archives::kClasseAlloggio, " "})
            total += prices.PrezzoSoggiorno(l.calendar, l.rateList, l.board, l.reservation, l.arrivalText,
                                            l.departureText, l.perRate, l.room, price, classe);
    }
    return total;
}

// ---------------------------------------------------------------- the hand-written pass
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }

// Prices a stay night by night. For a night, the board lines of the room come first; if none
// covers it, the items of the reservation's arrangement are charged instead. Look-ups are
// remembered in maps for the life of the object, misses included, so the archives must not change
// while it is in use.
class HandWritten {
public:
    explicit HandWritten(const fs::path& folder)
        : c_(folder, {{"cp", archives::file::CamerePrenotazione}, {"ar", archives::file::Arrangiamento},
                      {"am", archives::file::Arrangiamenti}, {"ca", archives::file::Calendari},
                      {"ta", archives::file::Tariffari}, {"os", archives::file::OfferteSpeciali}}) {
        roomOffer_ = c_.prepare("SELECT NumeroPrenotazione, NumeroCamera, OffertaS FROM cp.Camere_Prenotazione "
                                "WHERE NumeroHotel = 1 ORDER BY rowid");
        // Index 0 holds the extras and 1 the lodging, so the bool `lodging` picks the statement
        // directly. An item belongs to lodging when its Reparto is 'ARR'.
        for (int lodging = 0; lodging < 2; ++lodging) {
            const std::string cls = lodging ? "= 'ARR'" : "<> 'ARR'";
            boardLines_[lodging] = c_.prepare(
                "SELECT DataInizio, DataFine, VoceAddebito, Pacchetto, Tariffario, Calendario, ImportoUnitario, "
                "Quantità, CodiceCliente, NumeroCamera FROM ar.Arrangiamento WHERE NumeroHotel = 1 "
                "AND VoceAddebito IN (SELECT Codice FROM main.VociFattura WHERE Reparto " + cls + ") ORDER BY rowid");
            items_[lodging] = c_.prepare("SELECT CodiceVoce FROM am.Arrangiamenti WHERE NumeroHotel = 1 AND Sigla = ? "
                                         "AND CodiceVoce IN (SELECT Codice FROM main.VociFattura WHERE Reparto " +
                                         cls + ") ORDER BY rowid");
        }
        listed_ = c_.prepare("SELECT Importo FROM main.VociFattura WHERE NumeroHotel = 1 AND Codice = ? ORDER BY rowid "
                             "LIMIT 1");
        calendar_ = c_.prepare("SELECT Data, SiglaTariffario FROM ca.Calendari WHERE NumeroHotel = 1 AND Sigla = ? "
                               "ORDER BY rowid");
        rate_ = c_.prepare("SELECT Importo FROM ta.Tariffari WHERE NumeroHotel = 1 AND Sigla = ? AND CodiceVoce = ? "
                           "ORDER BY rowid LIMIT 1");
        // Both parameters take the same night. The two ends of the offer's dates are included,
        // unlike the end date of a board line.
        standard_ = c_.prepare("SELECT Sigla FROM os.OfferteSpeciali WHERE NumeroHotel = 1 AND Standard = 1 AND "
                               "DataInizio <= ? AND DataFine >= ? ORDER BY rowid LIMIT 1");
        offer_ = c_.prepare("SELECT AttivaGGSettimana, GGSettimana, SoggiornoMinimo, SoggiornoMinimo2, ApplTarif, "
                            "DopoTotGiorni, PerNumeroGiorni, Ripetere, ScontoApplicato FROM os.OfferteSpeciali "
                            "WHERE NumeroHotel = 1 AND Sigla = ? ORDER BY rowid LIMIT 1");
    }
    // The statements go here, in the destructor's body, because c_ and its connection are
    // destroyed after it.
    ~HandWritten() {
        for (sqlite3_stmt* st : {roomOffer_, boardLines_[0], boardLines_[1], items_[0], items_[1], listed_, calendar_,
                                 rate_, standard_, offer_})
            sqlite3_finalize(st);
    }

    // Sums the nights from arrival up to, not including, departure; a departure on or before the
    // arrival gives zero. `price` is also an output: night may fill in a zero price, and the
    // caller decides whether that carries over to the next call.
    Currency stay(const RoomLine& l, Currency& price, bool lodging) {
        const long a = demo::dayNumber(l.arrival), n = demo::dayNumber(l.departure) - a;
        // Weekday of the arrival, not of the night, with 0 for Monday because 1 January 1996 was
        // one. Adding 7 before the second remainder keeps earlier dates in range: 31 December 1995
        // is -1 and becomes 6, Sunday. For 9 July 2025, a Wednesday, it is 2.
        const int weekday = static_cast<int>(((a - demo::dayNumber("19960101")) % 7 + 7) % 7);
        Currency total;
        for (long t = 0; t < n; ++t) {
            // Different stays share most of their nights, so the yyyymmdd text of a day is worked
            // out once and looked up by day number afterwards.
            auto [day, fresh] = dayKeys_.try_emplace(a + t);
            if (fresh) day->second = demo::dayText(a + t);
            total += night(l, t, day->second, n, weekday, price, lodging);
        }
        return total;
    }

private:
    // A board line holds from its first date up to, not including, its last, and is charged once
    // in `every` nights. The fields are filled by position from the boardLines_ columns.
    struct Board { std::string from, to; int item; long every; std::string list, calendar; Currency unit; long qty; };
    // `exact` comes from SoggiornoMinimo and asks for a stay of just that many nights; `minimum`
    // comes from SoggiornoMinimo2 and asks for at least that many. Zero switches either off.
    // `week` has one character per weekday, Monday first.
    struct Offer { long days, exact, minimum, after, during, repeat; std::string week, list; double percent; };

    Currency night(const RoomLine& l, long t, const std::string& k, long n, int weekday, Currency& price, bool lodging) {
        Currency sum;
        bool any = false;
        for (const Board& b : boards(l, lodging)) {
            // Plain string comparison gives date order because both sides are yyyymmdd.
            if (!(b.from <= k && k < b.to)) continue;
            // Set before the test on `every`: a night covered by a board line but not due for a
            // charge must cost nothing, not fall through to the arrangement's items below.
            any = true;
            // Nights are counted from the arrival, not from the start of the board line. With
            // every = 3, a stay of 7 nights is charged on nights 0, 3 and 6.
            if (t % (b.every ? b.every : 1) != 0) continue;
            Currency u = rated(b.calendar, b.list, b.item, k, b.unit);
            if (lodging)
                if (const Offer* o = offerFor(l, k)) {
                    // The offer holds unless the arrival weekday is marked '0' while the weekday
                    // rule is on, or the length of the stay does not fit. A `week` too short to
                    // reach the weekday does not exclude it.
                    const bool ok = !(o->days == 1 && o->week.size() > static_cast<size_t>(weekday) &&
                                      o->week[weekday] == '0') &&
                                    !(o->exact > 0 && n != o->exact) && !(o->minimum > 0 && n < o->minimum);
                    if (ok) {
                        // The offer's own rate list replaces the price on each night the offer
                        // holds, even outside the discount window. Where that list has no price
                        // for the item, the price found before stays.
                        if (!blank(o->list))
                            if (auto p = ratePrice(o->list, b.item)) u = *p;
                        // The discount skips `after` nights, then covers `during` nights. With 6
                        // and 1 the cycle is 7 and night 6, the seventh, is discounted; with
                        // repeat = 1 so are nights 13 and 20. A cycle of zero gives no discount,
                        // and testing it first also avoids a remainder by zero.
                        const long cycle = o->after + o->during;
                        const bool window = cycle > 0 && (t < cycle ? t >= o->after
                                                                    : o->repeat == 1 && t % cycle >= o->after);
                        if (window) {
                            // 1000000 is 100 % in raw units, so the factor is the part left to
                            // pay. The product can outgrow 64 bits, hence Int128.
                            const text::Int128 x = static_cast<text::Int128>(u.raw()) *
                                               (1000000 - Currency::fromDouble(o->percent).raw());
                            // Dividing by 100000000 takes out the percentage scale and leaves
                            // whole cents, with ties going to the even cent. For 85.50 less 15 %,
                            // 855000 * 850000 gives q = 7267 and a remainder of exactly half; 7267
                            // is odd, so the result is 7268 cents, 72.68.
                            const text::Int128 unit = 100000000, q = x / unit, r = x % unit;
                            text::Int128 cents = q;
                            if (2 * (r < 0 ? -r : r) > unit || (2 * (r < 0 ? -r : r) == unit && (q % 2 != 0)))
                                cents += x < 0 ? -1 : 1;
                            u = Currency::fromRaw(static_cast<std::int64_t>(cents * 100));
                        }
                    }
                }
            // The quantity multiplies the price already rounded: two at 72.68 make 145.36, where
            // rounding after the product would give 145.35.
            sum += u * b.qty;
        }
        if (any) return sum;
        // Without board lines the arrangement decides. No offer and no quantity apply on this
        // path.
        for (int item : arrangementItems(l.board, lodging)) {
            // A zero price takes the list price of the first item that has one. As `price` is the
            // caller's variable, it then holds for the following items and nights too, and the
            // list price of a later item no longer replaces it.
            if (auto p = listPrice(item); p && price == Currency()) price = *p;
            if (t % (l.perRate ? l.perRate : 1) != 0) continue;
            sum += rated(l.calendar, l.rateList, item, k, price);
        }
        return sum;
    }

    // Finds the price in order: the calendar's rate list for the day, else the list given, else
    // the caller's own price. A day found in the calendar replaces the list even when its entry is
    // blank, which leads to the own price. `list` is taken by value because it is overwritten.
    Currency rated(const std::string& calendar, std::string list, int item, const std::string& k, Currency own) {
        if (!blank(calendar)) {
            auto [days, fresh] = calendars_.try_emplace(calendar);
            if (fresh) {
                // The whole calendar is read at its first use. With two rows for one day the first
                // by rowid stays, since try_emplace does not overwrite. An unknown calendar leaves
                // an empty map and is not queried again.
                bindText(calendar_, 1, calendar);
                while (sqlite3_step(calendar_) == SQLITE_ROW)
                    days->second.try_emplace(column(calendar_, 0), column(calendar_, 1));
                sqlite3_reset(calendar_);
            }
            if (auto day = days->second.find(k); day != days->second.end()) list = day->second;
        }
        if (blank(list)) return own;
        auto p = ratePrice(list, item);
        return p ? *p : own;
    }
    std::optional<Currency> ratePrice(const std::string& list, int item) {
        // The tab keeps list and item apart: without it, list "A1" with item 2 and list "A" with
        // item 12 would share a key. An empty optional is kept as well, so a missing price is
        // asked for once.
        auto [it, fresh] = rates_.try_emplace(list + '\t' + std::to_string(item));
        if (fresh) {
            bindText(rate_, 1, list);
            sqlite3_bind_int(rate_, 2, item);
            if (sqlite3_step(rate_) == SQLITE_ROW) it->second = money(rate_, 0);
            // The reset comes after the value is read and readies the statement for its next
            // binding; the result of a column call does not outlive it.
            sqlite3_reset(rate_);
        }
        return it->second;
    }
    std::optional<Currency> listPrice(int item) {
        auto [it, fresh] = listed_Prices_.try_emplace(item);
        if (fresh) {
            sqlite3_bind_int(listed_, 1, item);
            if (sqlite3_step(listed_) == SQLITE_ROW) it->second = money(listed_, 0);
            sqlite3_reset(listed_);
        }
        return it->second;
    }
    // Every board line of the class, read once, by reservation and room.
    const std::vector<Board>& boards(const RoomLine& l, bool lodging) {
        auto& all = boards_[lodging];
        // A flag and not a test for an empty map, so that a class without any board lines is still
        // read just once.
        if (!loaded_[lodging]) {
            loaded_[lodging] = true;
            sqlite3_stmt* st = boardLines_[lodging];
            while (sqlite3_step(st) == SQLITE_ROW)
                all[{sqlite3_column_int(st, 8), column(st, 9)}].push_back(
                    {column(st, 0), column(st, 1), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3), column(st, 4),
                     column(st, 5), money(st, 6), sqlite3_column_int(st, 7)});
            sqlite3_reset(st);
        }
        static const std::vector<Board> none;
        // Board lines carry the room with an asterisk in front: room "101" is looked up as "*101".
        // A room without lines gets a reference to the static empty vector, which outlives the
        // call.
        auto it = all.find({l.reservation, "*" + l.room});
        return it == all.end() ? none : it->second;
    }
    const std::vector<int>& arrangementItems(const std::string& board, bool lodging) {
        // The class is part of the key because one arrangement has both lodging and extra items.
        // Rowid order is kept, and it matters: the first item with a list price sets a zero price
        // in night.
        auto [it, fresh] = arrangements_.try_emplace({board, lodging});
        if (fresh) {
            sqlite3_stmt* st = items_[lodging];
            bindText(st, 1, board);
            while (sqlite3_step(st) == SQLITE_ROW) it->second.push_back(sqlite3_column_int(st, 0));
            sqlite3_reset(st);
        }
        return it->second;
    }
    // Offer for the room on this night, or null when the room has no code, no standard offer
    // covers the night, or the code is unknown. The pointer leads into offers_, whose elements
    // stay in place when the map grows.
    const Offer* offerFor(const RoomLine& l, const std::string& k) {
        if (roomOffers_.empty()) {
            while (sqlite3_step(roomOffer_) == SQLITE_ROW)
                roomOffers_.try_emplace({sqlite3_column_int(roomOffer_, 0), column(roomOffer_, 1)}, column(roomOffer_, 2));
            sqlite3_reset(roomOffer_);
        }
        auto line = roomOffers_.find({l.reservation, l.room});
        std::string code = line == roomOffers_.end() ? std::string() : line->second;
        if (blank(code)) return nullptr;
        const size_t b = code.find_first_not_of(' '), e = code.find_last_not_of(' ');
        // Spaces are trimmed for this comparison alone; any other code is looked up as stored.
        // "<STAND" means whichever standard offer covers the night, so the offer can change in the
        // course of one stay.
        if (code.substr(b, e - b + 1) == "<STAND") {
            auto [day, todo] = standards_.try_emplace(k);
            if (todo) {
                bindText(standard_, 1, k);
                bindText(standard_, 2, k);
                if (sqlite3_step(standard_) == SQLITE_ROW) day->second = column(standard_, 0);
                sqlite3_reset(standard_);
            }
            if (!day->second) return nullptr;
            code = *day->second;
        }
        auto [it, todo] = offers_.try_emplace(code);
        if (todo) {
            bindText(offer_, 1, code);
            if (sqlite3_step(offer_) == SQLITE_ROW)
                it->second = Offer{sqlite3_column_int(offer_, 0), sqlite3_column_int(offer_, 2),
                                   sqlite3_column_int(offer_, 3), sqlite3_column_int(offer_, 5),
                                   sqlite3_column_int(offer_, 6), sqlite3_column_int(offer_, 7),
                                   column(offer_, 1),             column(offer_, 4),
                                   sqlite3_column_double(offer_, 8)};
            sqlite3_reset(offer_);
        }
        return it->second ? &*it->second : nullptr;
    }

    // Declared first, so it is open before the constructor prepares the statements on it.
    Connection c_;
    sqlite3_stmt *roomOffer_, *boardLines_[2], *items_[2], *listed_, *calendar_, *rate_, *standard_, *offer_;
    std::map<std::pair<std::int32_t, std::string>, std::vector<Board>> boards_[2];
    bool loaded_[2] = {false, false};
    std::map<std::pair<std::string, bool>, std::vector<int>> arrangements_;
    std::map<std::pair<std::int32_t, std::string>, std::string> roomOffers_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> calendars_;
    // In the maps with an optional, a key with no value means "looked up, nothing there", while a
    // missing key means "not asked yet".
    std::unordered_map<std::string, std::optional<std::string>> standards_;
    std::unordered_map<std::string, std::optional<Currency>> rates_;
    std::unordered_map<int, std::optional<Currency>> listed_Prices_;
    std::unordered_map<long, std::string> dayKeys_;
    std::unordered_map<std::string, std::optional<Offer>> offers_;
};

// A new HandWritten for each call: every timed run pays for opening the archives, preparing the
// statements and filling the maps from nothing.
Currency handWritten(const fs::path& folder, const std::vector<RoomLine>& lines) {
    HandWritten pass(folder);
    Currency total;
    for (const RoomLine& l : lines) {
        Currency price = l.price;
        // Lodging before extras, with the same `price`, as in engine.
        total += pass.stay(l, price, true);
        total += pass.stay(l, price, false);
    }
    return total;
}

// ---------------------------------------------------------------- the statement's table
struct Period {
    std::string from, to;  // yyyymmdd
};

// The request that handTable answers by hand. Type of reservation, empty name, 10 % commission and
// 22 % VAT stand there as constants, so a value changed here must be changed there too or the
// tables differ.
bookingsheet::DatiEstratto tableDesk(const Period& p) {
    bookingsheet::DatiEstratto d;
    d.tipo = bookingsheet::Tipo::Ditta;
    d.nome = "";
    d.dal = ddmmyyyy(p.from);
    d.al = ddmmyyyy(p.to);
    d.tipi = '*';
    d.base = "I";
    d.commissione = "10";
    d.iva = "22";
    d.fisso = "0,00";
    return d;
}

// Rounds to the ten-thousandth, not to the cent, with ties to even; handTable rounds to cents
// later, on the net.
Currency percent(Currency x, std::int64_t p) { return Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(x.raw()) * p, 100)); }

// Builds the statement line by line: headers, room lines and deposits are read first, then the
// rooms are walked in order, with a subtotal at each change of reservation. `now` goes into the
// heading, so it has to be the same as the one given to the program's table.
std::vector<std::string> handTable(const fs::path& folder, const Period& p, text::Date now) {
    Connection c(folder, {{"sp", archives::file::SchedaPrenotazione}, {"cp", archives::file::CamerePrenotazione},
                          {"cs", archives::file::CaparrePrenotazione}, {"ah", archives::file::AnagraficaHotels}});
    // Stays that touch the period: arrived by its last day and leaving after its first. Such a
    // stay is priced in full, not cut to the period. The numbered parameters let this text serve
    // two statements, ?1 and ?2 meaning the same in both.
    const std::string lines = "cp.Camere_Prenotazione WHERE NumeroHotel = 1 AND TipoPrenotazione IN ('C', 'D', 'O') "
                              "AND DataArrivo <= ?1 AND DataPartenza > ?2";
    std::unordered_map<std::int32_t, bookingsheet::Testata> headers;
    sqlite3_stmt* st = c.prepare("SELECT NumeroPrenotazione, NomeCliente, Calendario, Listino FROM sp.Scheda_Prenotazione "
                                 "WHERE NumeroHotel = 1 AND TipoPrenotazione IN ('C', 'D', 'O') AND Ditta >= ?3 AND "
                                 "Ditta <= ?4 AND NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM " + lines + ")");
    bindText(st, 1, p.to);
    bindText(st, 2, p.from);
    // The empty company name becomes a range, from "" up to \xFF, in place of an equality.
    bindText(st, 3, "");
    bindText(st, 4, "\xFF");
    while (sqlite3_step(st) == SQLITE_ROW)
        headers.try_emplace(sqlite3_column_int(st, 0),
                            bookingsheet::Testata{sqlite3_column_int(st, 0), column(st, 1), column(st, 2), column(st, 3)});
    sqlite3_finalize(st);

    std::vector<bookingsheet::RigaCamera> rooms;
    // The order decides the subtotals, which follow runs of equal reservation numbers. A
    // reservation with rooms arriving on different days can be split into several runs by others
    // in between.
    st = c.prepare("SELECT NumeroPrenotazione, DataArrivo, DataPartenza, TipoCamera, NumeroCamera, Trattamento, "
                   "GiorniTariffa, Prezzo, QuantitàCamere FROM " + lines + " ORDER BY DataArrivo, NumeroPrenotazione");
    bindText(st, 1, p.to);
    bindText(st, 2, p.from);
    while (sqlite3_step(st) == SQLITE_ROW)
        rooms.push_back({sqlite3_column_int(st, 0), column(st, 1), column(st, 2), column(st, 3), column(st, 4),
                         column(st, 5), static_cast<std::int16_t>(sqlite3_column_int(st, 6)), money(st, 7),
                         sqlite3_column_int(st, 8)});
    sqlite3_finalize(st);

    // Several deposits of one reservation are added together.
    std::unordered_map<std::int32_t, Currency> deposits;
    st = c.prepare("SELECT NumeroPrenotazione, ImportoRicevuto FROM cs.Caparre_Prenotazione WHERE NumeroHotel = 1 AND "
                   "ImportoRicevuto > 0");
    while (sqlite3_step(st) == SQLITE_ROW) deposits[sqlite3_column_int(st, 0)] += money(st, 1);
    sqlite3_finalize(st);

    std::string hotel = "???";
    st = c.prepare("SELECT RagioneSociale FROM ah.AnagraficaHotels WHERE Numero = 1 ORDER BY rowid LIMIT 1");
    if (sqlite3_step(st) == SQLITE_ROW) hotel = column(st, 0);
    sqlite3_finalize(st);

    char clock[8];
    std::snprintf(clock, sizeof clock, "%02d:%02d", now.hour(), now.minute());
    std::vector<std::string> out = {"", text::toDdmmyyyy(now) + "   " + clock + "   " + hotel, "",
                                    " ELENCO PRENOTAZIONE A NOME  DAL " + ddmmyyyy(p.from) + " AL " + ddmmyyyy(p.to), "",
                                    " PERIODO      APP    NOMINATIVO             COSTO      FORFAIT    NETTO COMM "
                                    "TOTALE     TOT DA PAG ACCONTO    DATA       SALDO     ",
                                    std::string(132, '-')};
    // By index: 0 lodging, 1 extras, 2 net, 3 and 4 net plus extras, 5 deposits received, 6 the
    // balance. nets and totals run on through the whole table, while these restart at each
    // subtotal.
    bookingsheet::Accumulatori sums{};
    Currency nets, totals;
    auto subtotal = [&] {
        // The balance is worked out here because it needs the finished sums: 300.00 due less a
        // 100.00 deposit leaves 200.00.
        sums[6] = sums[4] - sums[5];
        out.emplace_back();
        out.push_back(bookingsheet::rigaSubtotale(sums));
        out.push_back(std::string(132, '-'));
        sums = {};
    };
    HandWritten prices(folder);
    // Reservation of the open run; 0 means there is no run to close.
    std::int32_t run = 0;
    bool depositsTaken = false;
    for (const bookingsheet::RigaCamera& r : rooms) {
        // The subtotal must be written before `run` and the sums take in the new reservation.
        if (run != 0 && r.NumeroPrenotazione != run) subtotal();
        if (r.NumeroPrenotazione != run) depositsTaken = false;
        run = r.NumeroPrenotazione;
        auto h = headers.find(r.NumeroPrenotazione);
        if (h == headers.end()) {
            // A room whose reservation is not among the headers is left out. Going back to 0 stops
            // the next room from writing a subtotal for a run that has no lines.
            run = 0;
            continue;
        }
        // The dd/mm/yyyy texts stay empty, since HandWritten reads the yyyymmdd dates alone.
        RoomLine l{r.NumeroPrenotazione, r.NumeroCamera, r.DataArrivo, r.DataPartenza, "", "", r.Trattamento,
                   h->second.Calendario, h->second.Listino, r.GiorniTariffa, r.Prezzo};
        Currency price = r.Prezzo;
        const Currency cost = prices.stay(l, price, true);
        // The price is put back before the extras, so a list price filled in by lodging does not
        // carry over. This differs from handWritten, where it does.
        price = r.Prezzo;
        const Currency extras = prices.stay(l, price, false);
        // 10 % of the taxable amount (less a 10 % VAT), with 22 % VAT on it.
        const Currency base = Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(cost.raw()) * 100, 110));
        Currency commission = percent(base, 10);
        commission = commission + percent(commission, 22);
        const Currency net = Currency::fromRaw(text::divRoundHalfEven((cost - commission).raw(), 100) * 100);
        Currency received;
        // The deposit belongs to the reservation, not to a room, so it goes on the first line of
        // the run; repeating it on each room would lower the balance too far.
        if (!depositsTaken) {
            if (auto d = deposits.find(r.NumeroPrenotazione); d != deposits.end()) received = d->second;
            depositsTaken = true;
        }
        const bookingsheet::RigaUsata used{r, h->second, cost, extras, net, net + extras, received};
        sums[0] += cost;
        sums[1] += extras;
        sums[2] += net;
        sums[3] += net + extras;
        sums[4] += net + extras;
        sums[5] += received;
        nets += net;
        totals += net + extras;
        out.push_back(bookingsheet::rigaTabella(used));
    }
    // Closes the last run. It is not conditional, so a table without rooms still gets a subtotal,
    // of zeros.
    subtotal();
    out.emplace_back();
    out.push_back(std::string(66, ' ') + bookingsheet::importoTabella(nets) + " " + bookingsheet::importoTabella(totals));
    out.emplace_back();
    return out;
}

} // namespace

// Exit codes: 0 when results agree within the time limits, 1 when totals or tables differ, 2 when
// a statement does not compile, 3 when the results agree but a limit is passed.
int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    // The process number in the name keeps runs going on at the same time out of each other's
    // archives.
    const fs::path folder = fs::temp_directory_path() / ("pricing_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const double made = bench::seconds([&] {
        demo::ArchiveSink sink(folder);
        demo::makeHotel(options, sink);
        sink.finish();
    });
    const std::vector<RoomLine> lines = roomLines(folder);
    long nights = 0;
    // A departure before the arrival counts as no nights, as in HandWritten::stay.
    for (const RoomLine& l : lines) nights += std::max(0L, demo::dayNumber(l.departure) - demo::dayNumber(l.arrival));
    std::printf("archivi dimostrativi: %d camere, %d giorni, %.1f s; %zu righe di camera, %ld notti\n", options.rooms,
                options.days, made, lines.size(), nights);

    Currency byEngine, byHand;
    const double hand = bench::best([&] { byHand = handWritten(folder, lines); }, 7);
    const double eng = bench::best([&] { byEngine = engine(folder, lines); }, 7);
    std::printf("passata scritta a mano: %.3f s, totale %s\n", hand, byHand.toPlainString().c_str());
    std::printf("motore dei prezzi:      %.3f s, totale %s\n", eng, byEngine.toPlainString().c_str());
    bench::figure("pricing_bench motore dei prezzi", eng, hand, 1.5, 10);

    // The statement's table of the whole span, with the deposits of the demonstration.
    demo::addBillSheet3(folder, options);
    // The +1 makes the span exactly `days` long with both ends included: 365 days ending on
    // 20251231 start on 20250101.
    const Period span{demo::dayText(demo::dayNumber(options.lastDay) - options.days + 1), options.lastDay};
    // A fixed moment, because date and time are printed in the heading and the two tables are
    // compared as text.
    const text::Date now = *text::Date::fromParts(2025, 12, 31, 9, 30);
    std::vector<std::string> tableByProgram, tableByHand;
    // Taken in turns, so that a busy spell of the shared machine weighs on both alike.
    double tableHand = 1e30, tableProgram = 1e30;
    for (int i = 0; i < 5; ++i) {
        tableHand = std::min(tableHand, bench::seconds([&] { tableByHand = handTable(folder, span, now); }));
        tableProgram = std::min(tableProgram, bench::seconds([&] {
            tableByProgram = bookingsheet::tabellaPrenotazioni(tableDesk(span), now, folder);
        }));
    }
    std::printf("tabella scritta a mano: %.3f s, %zu righe\n", tableHand, tableByHand.size());
    std::printf("tabella del programma:  %.3f s, %zu righe\n", tableProgram, tableByProgram.size());
    bench::figure("pricing_bench tabella del programma", tableProgram, tableHand, 1.5, 15);
    // The archives go before the results are compared, so the early returns below leave nothing
    // behind. With the error code, a failed removal does not throw.
    std::error_code ec;
    fs::remove_all(folder, ec);
    if (byEngine != byHand) {
        std::fprintf(stderr, "pricing_bench: i totali non coincidono\n");
        return 1;
    }
    if (tableByProgram != tableByHand) {
        // Shows just the first differing line. When one table is merely longer, the common part
        // shows no difference and the message after the loop stands alone.
        for (size_t i = 0; i < std::min(tableByProgram.size(), tableByHand.size()); ++i)
            if (tableByProgram[i] != tableByHand[i]) {
                std::fprintf(stderr, "pricing_bench: riga %zu diversa:\n%s\n%s\n", i + 1, tableByProgram[i].c_str(),
                             tableByHand[i].c_str());
                break;
            }
        std::fprintf(stderr, "pricing_bench: le tabelle non coincidono\n");
        return 1;
    }
    // Each time must pass two limits, at most twice the hand-written pass and under a fixed number
    // of seconds: against 0.4 s by hand, the engine may take 0.8 s.
    const bool ok = eng / hand <= 2.0 && eng < 10.0 && tableProgram / tableHand <= 2.0 && tableProgram < 15.0;
    return ok ? 0 : 3;
}
