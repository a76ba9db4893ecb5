// hallbookings_bench [--folder F]: the bookings list over a year of 40 meeting rooms (about
// 10,000 periods and 30,000 services), against hand-written SQLite giving the same lines in
// the same run. Fails when a line differs, the list takes more than twice the baseline, or
// a second or more. --folder keeps the planner's database there (made when missing).
#include "bench/common/planner_rooms.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/HallBookingsList/elenco.h"

#include "archives/create.h"
#include "archives/hall_planner.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
namespace H = archives::SaleCongressi;
using db::Value;

namespace {

constexpr int kSale = 40;
constexpr int kGiorni = 365;
const text::Date kPrimo = *text::Date::fromParts(2025, 1, 1);

// Seven room-days in ten are booked, each booking two days running of one room, with a hire,
// a meal per person and two coffee breaks a day.
void makePlanner(const fs::path& folder) {
    // These three carry over from one call of the lambda to the next: the last booking number, the
    // period number within it, and the room of the previous call.
    int32_t progr = 0;
    int16_t np = 0;
    std::string salaPrima;
    bench::makeBookedPlanner(folder, kSale, kPrimo, kGiorni, [&](db::Database& db, const std::string& sala, int,
                                                                 text::Date giorno) {
        // A new room restarts the count, so a booking never spans two rooms. This relies on the
        // days of a room arriving one after the other.
        if (sala != salaPrima) np = 0, salaPrima = sala;
        // Opens a booking at 0 and again after 2 periods. Three days of one room give booking 1
        // with NP 1 and 2, then booking 2 with NP 1; a room with an odd number of days ends with a
        // booking of one period.
        if (np == 0 || np == 2) {
            ++progr;
            np = 0;
            db.execute("INSERT INTO Prenotazioni (Progr, CodiceAbituale, Denominazione, Note, Chiusa) "
                       "VALUES (?, 0, ?, ?, False)",
                       {Value::longValue(progr), Value("DITTA CONGRESSI NUMERO " + std::to_string(progr) + " S.P.A."),
                        Value("Allestimento a platea, proiettore e microfoni")});
        }
        ++np;
        // Between 10 and 99 persons, the same for both periods because it depends on the booking
        // number alone: booking 1 has 17, booking 13 has 10 + 91 % 90 = 11.
        const int16_t persone = static_cast<int16_t>(10 + (progr * 7) % 90);
        // The period runs from 09:00 to 18:00 of its day, so its start is later than the midnight
        // serial of that date; the baseline's upper bound has to allow for this.
        db.execute("INSERT INTO Periodi VALUES (?, ?, ?, ?, ?, ?, False, 0, '')",
                   {Value::longValue(progr), Value::integer(np), Value::date(giorno.addSeconds(9 * 3600).serial()),
                    Value::date(giorno.addSeconds(18 * 3600).serial()), Value(sala), Value::integer(persone)});
        // Prices are texts with a decimal comma for Currency::parse. With 17 persons a day comes
        // to 180 + 246.50 + 70.50 = 497.00, and a booking of two days to 994.00.
        const std::pair<int16_t, const char*> servizi[] = {{1, "180"}, {persone, "14,5"}, {2, "35,25"}};
        for (const auto& [quantita, prezzo] : servizi)
            db.execute("INSERT INTO Servizi (Progr, NP, Voce, Descrizione, Quantità, Prezzo, Fatturato, Note) "
                       "VALUES (?, ?, 1, 'SERVIZIO', ?, ?, False, '')",
                       {Value::longValue(progr), Value::integer(np), Value::integer(quantita),
                        Value::currency(*text::Currency::parse(prezzo))});
    });
}

// A statement on a plain connection; texts back as the report's Windows-1252 bytes.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) {
        // The SQL is converted to UTF-8, which SQLite expects, because column names such as
        // Quantità hold a letter outside ASCII. A statement that fails to prepare ends the program
        // with code 2, apart from the 1 of a failed comparison.
        if (sqlite3_prepare_v2(db, text::cp1252ToUtf8(sql).c_str(), -1, &st_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db));
            std::exit(2);
        }
    }
    ~Statement() { sqlite3_finalize(st_); }
    // The destructor finalizes the handle, so a copy would finalize it twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // Parameters count from 1, while the columns of the readers below count from 0.
    void bind(int i, double v) { sqlite3_bind_double(st_, i, v); }
    bool next() { return sqlite3_step(st_) == SQLITE_ROW; }
    bool isNull(int i) { return sqlite3_column_type(st_, i) == SQLITE_NULL; }
    double number(int i) { return sqlite3_column_double(st_, i); }
    std::string text(int i) {
        const unsigned char* t = sqlite3_column_text(st_, i);
        // A null column comes back as an empty text; callers that must tell the two apart ask
        // isNull first.
        return t ? text::utf8ToCp1252(reinterpret_cast<const char*>(t)) : std::string();
    }

private:
    sqlite3_stmt* st_ = nullptr;
};

std::string cut(std::string s, size_t w, bool padded = true) {
    // Padded, the result is exactly w characters; otherwise w is only a maximum. With w = 4, "AB"
    // becomes "AB" and two blanks, or stays "AB" when padded is false. The width counts bytes,
    // which suits the single-byte Windows-1252 texts.
    if (s.size() > w || padded) s.resize(w, ' ');
    return s;
}

// The same lines from one join on a plain connection.
std::vector<std::string> baseline(const fs::path& folder, const std::string& dal, const std::string& al,
                                  text::Date oggi) {
    // The heading is seven lines, counting the blank ones; main subtracts the same seven to report
    // the number of periods.
    std::vector<std::string> righe{"", text::toDdmmyyyy(oggi) + "  ELENCO PRENOTAZIONI SALE DAL " + dal + " AL " + al,
                                   "", std::string(115, '-'),
                                   " INIZIO    FINE    SALA   NP   NOME DITTA                    IMPORTO    NOTE",
                                   std::string(115, '-'), ""};
    // Declared before the statement so that the connection outlives it.
    bench::Archive archive(folder, H::kFile);
    // Services are summed per booking before the join; joining them directly would repeat each
    // period once per service. The total covers the whole booking, so both of its periods show the
    // same amount. The left joins keep a period that has no booking or no services.
    Statement q(archive.db(),
                "SELECT p.Da, p.A, p.Sala, p.Persone, b.Denominazione, b.Note, t.Tot FROM Periodi p "
                "LEFT JOIN Prenotazioni b ON b.Progr = p.Progr LEFT JOIN (SELECT Progr, SUM(Quantità * Prezzo) AS Tot "
                "FROM Servizi WHERE Progr IN (SELECT Progr FROM Periodi WHERE Da BETWEEN ?1 AND ?2) GROUP BY Progr) t "
                "ON t.Progr = p.Progr WHERE p.Da BETWEEN ?1 AND ?2 ORDER BY p.Da, p.Progr, p.NP");
    q.bind(1, text::parseDdmmyyyy(dal)->serial());
    // Adding 86399 seconds moves the bound to 23:59:59. With midnight as the bound, a period
    // starting at 09:00 on the last day would be left out.
    q.bind(2, text::parseDdmmyyyy(al)->addSeconds(86399).serial());
    auto giorno = [&](int i) {
        // A null date becomes blank here and is padded to the full column by cut.
        return q.isNull(i) ? std::string() : text::Format(text::Date::fromSerial(q.number(i)), "dd/mm/yy");
    };
    while (q.next()) {
        std::string r = cut(giorno(0), 8) + ' ' + cut(giorno(1), 8) + ' ';
        r += cut(text::Trim(q.text(2)), 6) + ' ';
        r += framework::print::figure(q.isNull(3) ? std::string() : std::to_string(static_cast<long>(q.number(3))), 4) + ' ';
        r += cut(q.text(4), 30) + ' ';
        // A booking without services has a null total and prints as 0.00.
        const text::Currency tot = q.isNull(6) ? text::Currency() : text::Currency::fromDouble(q.number(6));
        r += framework::print::figure(text::Format(tot, "##0.00"), 10) + ' ';
        // The last column is shortened to 30 but not padded, so lines vary in length; padding it
        // would make them differ from the list's.
        r += cut(q.text(5), 30, false);
        righe.push_back(std::move(r));
    }
    return righe;
}

} // namespace

int main(int argc, char** argv) {
    const bench::PlannerFolder cartella = bench::plannerFolder(argc, argv, "hallbookings_bench", makePlanner);
    const fs::path& folder = cartella.path;
    // A fixed day, because the heading prints it: both sides must carry the same date whenever the
    // benchmark runs.
    const text::Date oggi = *text::Date::fromParts(2026, 1, 10);
    const std::string dal = "01/01/2025", al = "31/12/2025";
    std::vector<std::string> lista, attese;
    // Each run replaces the vector, so what is compared below is the outcome of the last one.
    const double tLista = bench::best([&] { lista = hallbookingslist::RigheElenco(folder, dal, al, oggi); });
    const double tBase = bench::best([&] { attese = baseline(folder, dal, al, oggi); });
    int rc = 0;
    if (lista != attese) {
        std::fprintf(stderr, "the list differs from the baseline (%zu lines against %zu)\n", lista.size(), attese.size());
        // Stops at the first differing line, since one extra line would make those after it differ
        // too. When one list is the beginning of the other, the counts above are all that is
        // printed.
        for (size_t i = 0; i < std::min(lista.size(), attese.size()); ++i)
            if (lista[i] != attese[i]) {
                std::fprintf(stderr, "line %zu:\n  %s\n  %s\n", i, lista[i].c_str(), attese[i].c_str());
                break;
            }
        rc = 1;
    }
    std::printf("bookings list, %zu period lines: %.3f s, baseline %.3f s, ratio %.2f\n", lista.size() - 7, tLista,
                tBase, tLista / tBase);
    bench::figure("hallbookings_bench bookings list", tLista, tBase, 1.5, 1);
    // Tested apart from the comparison, so one run can report both a difference and a slow list.
    if (tLista > 2 * tBase || tLista >= 1.0) {
        std::fprintf(stderr, "too slow: at most twice the baseline and under 1 s\n");
        rc = 1;
    }
    cartella.done();
    return rc;
}
