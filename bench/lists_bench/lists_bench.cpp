// lists_bench [--rooms N] [--days D] [--folder F]: the apartment check over the last whole
// year for every apartment, and the door-phone list of the last day, on a demonstration hotel
// (300 rooms, ten years), against the same lines made by hand-written SQLite in the same run.
// --folder reuses a hotel made before (by this bench or MakeDemoArchives).
#include "programs/FlatCheck/controllo.h"
#include "programs/MakeDemoArchives/archive_sink.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/ZUVIRUVU/elenco.h"

#include "bench/common/demo_folder.h"
#include "bench/common/timing.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// A statement on the connection, with text parameters bound in order.
class Query {
public:
    // A statement that does not prepare ends the program with code 2, apart from the 1 that main
    // returns when the lines differ.
    Query(sqlite3* c, const std::string& sql, const std::vector<std::string>& params = {}) {
        if (sqlite3_prepare_v2(c, sql.c_str(), -1, &st_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "query: %s\n", sqlite3_errmsg(c));
            std::exit(2);
        }
        // SQLite counts parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy each text,
        // which is needed because params is often a temporary that is gone before the first step.
        for (size_t i = 0; i < params.size(); ++i)
            sqlite3_bind_text(st_, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
    }
    ~Query() { sqlite3_finalize(st_); }
    bool next() { return sqlite3_step(st_) == SQLITE_ROW; }
    // Texts come back as SQLite keeps them (UTF-8); the report's bytes are Windows-1252.
    std::string text(int i) {
        // A NULL column gives a null pointer, which becomes an empty string here.
        const unsigned char* t = sqlite3_column_text(st_, i);
        return t ? text::utf8ToCp1252(reinterpret_cast<const char*>(t)) : std::string();
    }
    long number(int i) { return static_cast<long>(sqlite3_column_int64(st_, i)); }
    // number() reads a NULL as 0, so a caller that must tell the two apart asks here first.
    bool null(int i) { return sqlite3_column_type(st_, i) == SQLITE_NULL; }

private:
    sqlite3_stmt* st_ = nullptr;
};

// Text already as wide as the column is returned whole, not cut; a caller with a fixed width
// shortens it beforehand.
std::string padLeft(const std::string& s, size_t w) { return s.size() >= w ? s : std::string(w - s.size(), ' ') + s; }
std::string padRight(const std::string& s, size_t w) { return s.size() >= w ? s : s + std::string(w - s.size(), ' '); }
std::string trim(const std::string& s) {
    // Text of nothing but spaces has no first character to start from, and passing npos to substr
    // would throw, so that case returns early.
    size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}
std::string screen(const std::string& d) { return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4); }

void writeLines(const fs::path& p, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    files::writeFile(p, bytes);
}

db::Database withArchives(const fs::path& folder, const char* main,
                          const std::vector<std::pair<const char*, const char*>>& attached) {
    db::Database d = db::Database::open(main, folder, true);
    for (auto [schema, file] : attached) {
        // ATTACH takes the path as a bound value but not the schema name, which is therefore
        // joined into the SQL. The statement takes effect at the step below and yields no row.
        Query q(d.connection(), std::string("ATTACH DATABASE ? AS ") + schema, {(folder / file).string()});
        q.next();
    }
    return d;
}

// The apartment check by hand: the same selections, the latest card of each room kept.
std::vector<std::string> flatsByHand(const fs::path& folder, const std::string& from, const std::string& to,
                                     const std::string& first, const std::string& last, const std::string& stamp) {
    db::Database d = withArchives(folder, F::NumeriCamere,
                                  {{"tc", F::TipiCamere}, {"sc", F::SchedaCliente}, {"ss", F::SchedaStoricoClienti}});
    sqlite3* c = d.connection();
    // Turned from dd/mm/yyyy into yyyymmdd, where text order is also date order, as the WHERE
    // clauses need.
    const std::string F_ = from.substr(6, 4) + from.substr(3, 2) + from.substr(0, 2);
    const std::string L = to.substr(6, 4) + to.substr(3, 2) + to.substr(0, 2);
    struct Card { std::string arrival, departure, kind; long n; };
    // Picks the cards whose stay overlaps the period: arrived by its last day and leaving after
    // its first, so a departure on the first day itself does not count. Rows come with the highest
    // NumeroProgressivo first and emplace ignores later ones, which leaves the latest card of each
    // room.
    auto cards = [&](const char* schema, const char* departure) {
        std::unordered_map<std::string, Card> m;
        Query q(c, std::string("SELECT NumeroCamera, DataArrivo, ") + departure + ", TipoCliente, NumeroComponente FROM " +
                       schema + ".Scheda_Cliente WHERE DataArrivo <= ?1 AND " + departure +
                       " > ?2 ORDER BY NumeroProgressivo DESC",
                {L, F_});
        while (q.next()) m.emplace(text::upper(q.text(0)), Card{q.text(1), q.text(2), q.text(3), q.number(4)});
        return m;
    };
    // Current cards are tested on DataPartenza and historical ones on DataPartenzaReale; the
    // chosen column is also the departure that gets printed.
    auto inHouse = cards("sc", "DataPartenza");
    auto history = cards("ss", "DataPartenzaReale");
    const std::string rule(80, '-');
    std::vector<std::string> out = {"", stamp, "", "   STAMPA PERIODICA PER APPARTAMENTI", "",
                                    "   DALLA DATA " + from + " ALLA DATA " + to + " DAL NUMERO " + first + " AL NUMERO " + last,
                                    "", rule, "   N.APP.   AFF/PRO      LIB/OCC      TIPO     PAX    ARRIVO       PARTENZA  ", rule};
    long rented = 0, owner = 0, busy = 0, persons = 0;
    Query q(c, "SELECT NumeroCamera, TipoCamera FROM main.NumeriCamere WHERE NumeroHotel = 1 AND NumeroCamera >= ?1 AND "
               "NumeroCamera <= ?2 AND TipoCamera IN (SELECT Sigla FROM tc.TipiCamere WHERE Tipologia = 'C') "
               "ORDER BY NumeroCamera",
            {first, last});
    while (q.next()) {
        const std::string room = q.text(0), type = padRight(q.text(1), 6);
        if (trim(room).empty()) continue;
        std::string line = "   " + padLeft(trim(room), 6) + "   ";
        const std::string key = text::upper(room);
        // A current card wins over a historical one. count() is asked before the brackets because
        // operator[] would otherwise insert an empty card and make a free room look occupied.
        const Card* card = inHouse.count(key) ? &inHouse[key] : history.count(key) ? &history[key] : nullptr;
        if (!card) {
            out.push_back(line + "..........   LIBERO       " + type + "      0   ../../....   ../../....");
            continue;
        }
        // AFF is looked for before PRO, so a kind holding both counts as rented. A kind with
        // neither still adds to the occupied total, which can therefore exceed rented plus owner.
        if (card->kind.find("AFF") != std::string::npos) { line += "AFFITTO      OCCUPATO     "; ++rented; }
        else if (card->kind.find("PRO") != std::string::npos) { line += "PROPRIET.    OCCUPATO     "; ++owner; }
        else line += "ALTRO        OCCUPATO     ";
        ++busy;
        persons += card->n;
        out.push_back(line + type + "   " + padLeft(std::to_string(card->n), 4) + "   " + screen(card->arrival) + "   " +
                      screen(card->departure));
    }
    auto total = [](long n, const char* t) { return padLeft(std::to_string(n), 10) + t; };
    for (const std::string& l : {rule, std::string(), std::string("   TOTALI"), std::string(),
                                 total(rented, " appartamenti affitto"), total(owner, " appartamenti proprietario"),
                                 total(busy, " appartamenti occupati"), total(persons, " persone"), rule})
        out.push_back(l);
    return out;
}

// The door-phone list by hand.
std::vector<std::string> phonesByHand(const fs::path& folder, const std::string& date) {
    db::Database d = withArchives(folder, F::SchedaCliente, {{"co", F::Contatori}});
    sqlite3* c = d.connection();
    // 66 lines stand when the counter row is missing, NULL or below 2. The lower bound matters: a
    // page of 1 would make R zero, and the page loop would then never advance.
    long page = 66;
    {
        Query q(c, "SELECT LungPagComp FROM co.Contatori WHERE NumeroHotel = 1");
        if (q.next() && !q.null(0) && q.number(0) >= 2) page = q.number(0);
    }
    // Each printed row is followed by an empty line, so a page of 66 lines holds 33 rows of names.
    const size_t R = static_cast<size_t>(page / 2);
    std::vector<std::pair<std::string, std::string>> guests;
    // rowid settles the order of guests with the same name, so the list comes out the same on each
    // run.
    Query q(c, "SELECT NumeroCamera, NomeCliente FROM main.Scheda_Cliente WHERE DataArrivo <= ?1 AND Partito <> 'S' AND "
               "ConsensoPrivacy <> 'N' AND NumeroHotel = 1 ORDER BY NomeCliente, rowid",
            {date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2)});
    while (q.next()) guests.push_back({q.text(0), q.text(1)});
    // Each cell is 41 characters wide, 4 for the room, a dash and 36 for the name, and a place
    // past the last guest is blank at the same width to keep the columns aligned.
    auto entry = [&](size_t k) {
        if (k >= guests.size()) return std::string(4, ' ') + "-" + std::string(36, ' ');
        return padLeft(trim(guests[k].first).substr(0, 4), 4) + "-" + padRight(trim(guests[k].second).substr(0, 36), 36);
    };
    std::vector<std::string> out;
    // Names run down the columns: with R at 33, the first row of the first page shows guests 0, 33
    // and 66, and the next page starts at 99. The test at the bottom lets the heading print even
    // with no guests.
    for (size_t b = 0;; b += 3 * R) {
        out.push_back("ELENCO NOMINATIVO CLIENTI ALLOGGIATI DEL " + date);
        out.push_back("");
        // The first column fills before the others, so testing it alone is enough to stop a short
        // page after its last name.
        for (size_t r = 0; r < R && b + r < guests.size(); ++r) {
            out.push_back(entry(b + r) + entry(b + R + r) + entry(b + 2 * R + r));
            out.push_back("");
        }
        // Exactly 99 guests at 33 rows stop here, without a further page holding just a heading.
        if (b + 3 * R >= guests.size()) break;
    }
    return out;
}

// The best of several runs each: the machine may be shared.
constexpr int kRuns = 7;

struct Figures { double suite, hand; bool same; size_t lines; };

void report(const char* name, const Figures& f) {
    std::printf("%s: %zu righe, programma %.3f s, SQLite a mano %.3f s, rapporto %.2f%s\n", name,
                f.lines, f.suite, f.hand, f.suite / f.hand, f.same ? "" : "  RIGHE DIVERSE");
    bench::figure(std::string("lists_bench ") + name, f.suite, f.hand, 1.5, 3);
}

} // namespace

int main(int argc, char** argv) {
    demo::Options options;
    options.rooms = 300;
    options.days = 3650;
    // Arguments are read in pairs, and a last name without a value is left out. Names not known
    // here are passed over; demoFolder gets the full list as well.
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--rooms") options.rooms = std::atoi(argv[i + 1]);
        else if (a == "--days") options.days = std::atoi(argv[i + 1]);
    }
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "lists_bench", options);
    const std::filesystem::path& folder = cartella.path;
    // The last day of the hotel's span: its last in-house arrival.
    std::string last;
    {
        // The inner block closes the database before the timed runs begin.
        db::Database d = db::Database::open(F::SchedaCliente, folder, true);
        Query q(d.connection(), "SELECT max(DataArrivo) FROM Scheda_Cliente");
        q.next();
        last = q.text(0);
    }
    const std::string day = last.substr(6, 2) + "/" + last.substr(4, 2) + "/" + last.substr(0, 4);
    const std::string from = "01/01/" + last.substr(0, 4), to = "31/12/" + last.substr(0, 4);
    // The moment is fixed so that the stamp matches the text "31/12/2025     08:30" passed to
    // flatsByHand; the two must change together.
    const text::Date now = *text::Date::fromParts(2025, 12, 31, 8, 30);
    const fs::path byHand = folder / "fd_a_mano";
    ::setenv("PCLocal", "1", 1);
    // Both programs' output is read from this one path, so each case has to be compared before the
    // next one runs.
    const fs::path fd = folder / "fd1";

    Figures flats{};
    flats.suite = bench::best([&] { flatcheck::StampaControlloAppartamenti(folder, from, to, "0", "99999", now, {}); }, kRuns);
    // Building and writing the lines are both timed, as the program's own run includes writing its
    // file.
    flats.hand = bench::best([&] { writeLines(byHand, flatsByHand(folder, from, to, "0", "99999", "   31/12/2025     08:30")); }, kRuns);
    flats.same = files::readLines(fd) == files::readLines(byHand);
    flats.lines = files::readLines(fd).size();
    report("FlatCheck, un anno per ogni appartamento", flats);

    Figures phones{};
    phones.suite = bench::best([&] { zuviruvu::StampaElencoZuviruvu(folder, day, {}); }, kRuns);
    phones.hand = bench::best([&] { writeLines(byHand, phonesByHand(folder, day)); }, kRuns);
    phones.same = files::readLines(fd) == files::readLines(byHand);
    phones.lines = files::readLines(fd).size();
    report("ZUVIRUVU, gli alloggiati dell'ultimo giorno", phones);

    cartella.done();
    // The exit code depends on the lines being equal, not on the times.
    return flats.same && phones.same ? 0 : 1;
}
