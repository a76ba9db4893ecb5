// board_bench [--folder F]: the planner's board over a HallPlanner.mdb of 40 rooms and three
// years of periods (about 61,000). Times the window's loading query against the same query
// hand-written on SQLite in the same run (the rows must match), and a whole refresh of 31 days
// at three days across and of 365 days at the whole window. Fails when the query takes more
// than twice the baseline or the 31-day refresh 0.3 s or more. --folder keeps the database.
#include "bench/common/planner_rooms.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_dati.h"
#include "programs/HallPlanner/tabellone_form.h"

#include "archives/create.h"
#include "archives/hall_planner.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/ui/application.h"

#include <sqlite3.h>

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
const text::Date kPrimo = *text::Date::fromParts(2024, 1, 1);
// The end date itself is not counted: 366 + 365 + 365 = 1096 days. Over 40 rooms that is 43,840
// room-days; seven in ten booked, at two periods each, give the 61,000 or so periods.
const int kGiorni = static_cast<int>(text::daysBetween(kPrimo, *text::Date::fromParts(2027, 1, 1)));

// Seven room-days in ten are booked, morning and afternoon, each booking two days of one room;
// the first year's bookings are closed, and one period in 25 is marked by a station.
void makePlanner(const fs::path& folder) {
    // The booking number, the period number and the last room live outside the callback, because a
    // booking runs on from one call to the next.
    int32_t progr = 0;
    int16_t np = 0;
    std::string salaPrima;
    bench::makeBookedPlanner(folder, kSale, kPrimo, kGiorni, [&](db::Database& db, const std::string& sala, int g,
                                                                 text::Date giorno) {
        // A change of room restarts the period number, so the next insert opens a new booking and
        // none is shared by two rooms.
        if (sala != salaPrima) np = 0, salaPrima = sala;
        const bool chiusa = g < 366;
        // np counts the periods of the open booking: 0 means none is open yet, 4 means two days of
        // two periods are written and the booking is full.
        if (np == 0 || np == 4) {
            ++progr;
            np = 0;
            db.execute("INSERT INTO Prenotazioni (Progr, CodiceAbituale, Denominazione, Note, Chiusa) VALUES (?, 0, ?, '', ?)",
                       {Value::longValue(progr), Value("DITTA CONGRESSI " + std::to_string(progr) + " S.P.A."),
                        Value::boolean(chiusa)});
        }
        // The first day takes period numbers 1 and 2, the second 3 and 4. The hours become seconds
        // added to the day, so 9 is 32,400 seconds after its start.
        for (auto [da, a] : {std::pair{9, 13}, {14, 18}}) {
            ++np;
            // Values go in by position and must follow the table's column order. The mark falls
            // where booking plus period number divides by 25: 24+1, 23+2, 22+3 and 21+4, so four
            // of the 100 periods of 25 full bookings.
            db.execute("INSERT INTO Periodi VALUES (?, ?, ?, ?, ?, 20, ?, ?, '')",
                       {Value::longValue(progr), Value::integer(np), Value::date(giorno.addSeconds(da * 3600).serial()),
                        Value::date(giorno.addSeconds(a * 3600).serial()), Value(sala), Value::boolean(chiusa),
                        Value::integer(static_cast<int16_t>((progr + np) % 25 == 0 ? 1 : 0))});
        }
    });
}

// The same rows on a plain connection.
std::vector<hallplanner::RigaTabellone> baseline(const fs::path& folder, text::Date dal, text::Date al) {
    bench::Archive archive(folder, H::kFile);
    sqlite3_stmt* st = nullptr;
    // The three OR branches take a period that starts in the window, ends in it, or covers it
    // whole. A booking without periods has null dates after the LEFT JOIN and fails all three.
    // There is no ORDER BY, yet the rows are later compared in the order they arrive.
    sqlite3_prepare_v2(archive.db(),
                       "SELECT b.Progr, p.NP, b.Denominazione, p.Sala, p.Da, p.A, p.SelBy, p.Chiuso FROM Prenotazioni b "
                       "LEFT JOIN Periodi p ON p.Progr = b.Progr WHERE p.Da BETWEEN ?1 AND ?2 OR p.A BETWEEN ?1 AND ?2 "
                       "OR (p.Da <= ?1 AND p.A >= ?1)",
                       -1, &st, nullptr);
    // Dates are bound as serial numbers, the form makePlanner stores them in, so BETWEEN compares
    // numbers.
    sqlite3_bind_double(st, 1, dal.datePart().serial());
    // The upper bound is the start of the day after the last one. With al on 31 October it is 1
    // November at midnight, so that the afternoon of the 31st is still inside.
    sqlite3_bind_double(st, 2, al.datePart().addDays(1).serial());
    std::vector<hallplanner::RigaTabellone> out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        hallplanner::RigaTabellone r;
        r.Progr = sqlite3_column_int(st, 0);
        r.NP = static_cast<int16_t>(sqlite3_column_int(st, 1));
        r.Denominazione = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
        r.Sala = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
        r.Da = text::Date::fromSerial(sqlite3_column_double(st, 4));
        r.A = text::Date::fromSerial(sqlite3_column_double(st, 5));
        r.SelBy = static_cast<int16_t>(sqlite3_column_int(st, 6));
        r.Chiuso = sqlite3_column_int(st, 7) != 0;
        out.push_back(std::move(r));
    }
    sqlite3_finalize(st);
    return out;
}

// Rows are compared position by position, so the same rows in another order count as different.
bool stesse(const std::vector<hallplanner::RigaTabellone>& a, const std::vector<hallplanner::RigaTabellone>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].Progr != b[i].Progr || a[i].NP != b[i].NP || a[i].Denominazione != b[i].Denominazione ||
            a[i].Sala != b[i].Sala || !(a[i].Da == b[i].Da) || !(a[i].A == b[i].A) || a[i].SelBy != b[i].SelBy ||
            a[i].Chiuso != b[i].Chiuso)
            return false;
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const bench::PlannerFolder cartella = bench::plannerFolder(argc, argv, "board_bench", makePlanner);
    const fs::path& folder = cartella.path;
    fs::create_directories(folder / "config");
    ::setenv("SUITE_SETTINGS_DIR", (folder / "config").c_str(), 1);
    // Qt chooses its platform plugin when the application object is built, so this has to come
    // before it. Offscreen lets the bench run without a display; a value set by the caller is
    // kept.
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ui::Application app(argc, argv, "board_bench");
    hallplanner::Avvio avvio;
    avvio.CartellaArchivi = files::fromPath(folder);
    int rc = 0;

    // Both ends count, so adding 30 days to 1 October gives 31 October and a window of 31 days.
    const text::Date dal = *text::Date::fromParts(2025, 10, 1), al = dal.addDays(30);
    std::vector<hallplanner::RigaTabellone> righe, attese;
    db::Database db = avvio.apriDatabase();
    // Each run overwrites the rows, so the lists compared below are those of the last run on
    // either side.
    const double tQuery = bench::best([&] { righe = hallplanner::PeriodiFinestra(db, dal, al, false); });
    const double tBase = bench::best([&] { attese = baseline(folder, dal, al); });
    // A mismatch sets the exit code without stopping, so the timings are still printed.
    if (!stesse(righe, attese)) {
        std::fprintf(stderr, "the board's rows differ from the baseline (%zu against %zu)\n", righe.size(), attese.size());
        rc = 1;
    }
    std::printf("loading query, 31 days, %zu periods: %.4f s, baseline %.4f s, ratio %.2f\n", righe.size(), tQuery,
                tBase, tQuery / tBase);
    bench::figure("board_bench loading query, 31 days", tQuery, tBase);
    if (tQuery > 2 * tBase) {
        std::fprintf(stderr, "query too slow: at most twice the baseline\n");
        rc = 1;
    }

    hallplanner::TabelloneForm t(avvio);
    // RefreshBoard takes no arguments: the dates and the number of visible days must be put into
    // the form before it is called.
    const auto giro = [&](text::Date a, text::Date b, int visibili) {
        t.DaTxt().setValue(text::toDdmmyyyy(a));
        t.ATxt().setValue(text::toDdmmyyyy(b));
        t.GiorniVisibili = static_cast<int16_t>(visibili);
        bool ok = true;
        // The refresh stands on the left of && so that it runs even after a refusal; the other way
        // round, later runs would be skipped and time nothing.
        const double s = bench::best([&] { ok = t.RefreshBoard() && ok; });
        if (!ok) {
            std::fprintf(stderr, "the refresh was refused\n");
            rc = 1;
        }
        // The two drawing steps are timed again on their own for the printout; the value returned
        // is the whole refresh.
        const double righello = bench::best([&] { t.DisegnaRighello(); });
        const double barre = bench::best([&] { t.DisegnaPreno(); });
        std::printf("  (ruler and days %.3f s, query and bars %.3f s)\n", righello, barre);
        return s;
    };
    const double t31 = giro(dal, al, 3);
    // The count and canvas size are taken now because the 365-day round reuses the same form.
    const size_t bar31 = t.PrenoData().size();
    const int w31 = t.Picture1().width(), h31 = t.Picture1().height();
    const double t365 = giro(*text::Date::fromParts(2025, 1, 1), *text::Date::fromParts(2025, 12, 31), 365);
    std::printf("RefreshBoard, 31 days at 3 across (%zu periods, canvas %dx%d): %.3f s\n", bar31, w31, h31,
                t31);
    std::printf("RefreshBoard, 365 days at the whole window (%zu periods, canvas %dx%d): %.3f s\n", t.PrenoData().size(),
                t.Picture1().width(), t.Picture1().height(), t365);
    // The limit applies to the 31-day round; the 365-day time is printed without a check.
    if (t31 >= 0.3) {
        std::fprintf(stderr, "31-day refresh too slow: under 0.3 s\n");
        rc = 1;
    }
    cartella.done();
    return rc;
}
