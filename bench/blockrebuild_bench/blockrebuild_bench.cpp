// blockrebuild_bench [--rooms N] [--days D] [--folder F]: the whole allotment rebuild on a
// demonstration hotel (lock, code check, substitutions, three phases, Riserva written, one
// transaction) against hand-written SQLite statements that make the same night rows, in the
// same run. Fails when the rows differ.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/BlockRebuild/ricostruzione.h"

#include "archives/definitions.h"
#include "platform/db/jet/translate.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// Names in SQLite's own UTF-8.
constexpr char kQuantita[] = "\"Quantit\xC3\xA0" "Camere\"";

// The night rows of every allotment, nothing used; the uses of the reservations drawn on
// allotments and of the guests in house, in the order the rebuild charges them; then each row
// with its uses added up, flagged "*" when some use left exactly none. Dates are digits: they
// compare byte by byte.
std::string statements() {
    const std::string q = kQuantita;
    // The room type the allotment is charged under: the first substitution by rowid for this
    // reservation and booked type, or the line's own type when there is none. It is trimmed and
    // put in upper case because usi is later joined on upper(n.tipo).
    const std::string sostituto =
        "upper(trim(COALESCE((SELECT r.TipoCameraAll FROM rif.RifAllot_Prenotazione r WHERE r.NumeroHotel = "
        "t.NumeroHotel AND r.NumeroPrenotazione = t.NumeroPrenotazione AND upper(r.TipoCameraPre) = "
        "upper(l.TipoCamera) ORDER BY r.rowid LIMIT 1), l.TipoCamera)))";
    // Operatore "A": an agency's allotment, compared as the program compares it, with case.
    const std::string titolare =
        "CASE WHEN t.Operatore = 'A' COLLATE BINARY THEN 'A' ELSE 'D' END AS td, "
        "CASE WHEN t.Operatore = 'A' COLLATE BINARY THEN IFNULL(t.CodiceAgenzia, 0) ELSE IFNULL(t.CodiceDitta, 0) END";
    // SQLite's date functions want dashes, so 20231231 is taken apart as 2023-12-31, moved on by a
    // day and written back as 20240101.
    const std::string domani =
        "strftime('%Y%m%d', substr(notte, 1, 4) || '-' || substr(notte, 5, 2) || '-' || substr(notte, 7, 2), "
        "'+1 day')";
    // notti starts each line at its arrival and adds a day while the next one is before departure,
    // so the 10th to the 12th gives two rows. usi holds phase 1, the reservation lines with their
    // room counts, and phase 2, one room for each guest matched to a line by room type. righe sums
    // the uses of a night in charging order. With a total of 5 and uses of 3, 2 and 1 the running
    // sum is 3, 5, 6: the row is flagged "*" for the 5, although -1 rooms remain free.
    return "DROP TABLE IF EXISTS temp.notti; DROP TABLE IF EXISTS temp.usi; DROP TABLE IF EXISTS temp.righe;"
           "CREATE TEMP TABLE notti AS WITH RECURSIVE "
           " a AS (SELECT NumeroHotel AS h, NumeroPrenotazione AS n,"
           "   CASE WHEN IFNULL(CodiceDitta, 0) > 0 THEN 'D' ELSE 'A' END AS td,"
           "   CASE WHEN IFNULL(CodiceDitta, 0) > 0 THEN CodiceDitta ELSE IFNULL(CodiceAgenzia, 0) END AS cd"
           "   FROM s.Scheda_Prenotazione WHERE TipoPrenotazione = 'R' AND NumeroPrenotazione > 0),"
           " n(h, td, cd, num, notte, tipo, tot, cam, fine, ord) AS ("
           "   SELECT a.h, a.td, a.cd, a.n, l.DataArrivo, l.TipoCamera, IFNULL(l." + q + ", 0),"
           "     CASE WHEN l.NumeroCamera IS NULL OR trim(l.NumeroCamera) = '' THEN ' '"
           "          ELSE upper(replace(trim(l.NumeroCamera), '''', char(180))) END,"
           "     l.DataPartenza, l.rowid"
           "   FROM a JOIN c.Camere_Prenotazione l ON l.NumeroHotel = a.h AND l.NumeroPrenotazione = a.n"
           "   WHERE l.DataArrivo < l.DataPartenza COLLATE BINARY"
           "   UNION ALL SELECT h, td, cd, num, " + domani + ", tipo, tot, cam, fine, ord FROM n"
           "   WHERE " + domani + " < fine COLLATE BINARY)"
           " SELECT * FROM n;"
           "CREATE TEMP TABLE usi AS"
           " SELECT l.NumeroHotel AS h, " + titolare + " AS cd, " + sostituto + " AS tipo,"
           "   l.DataArrivo AS dal, l.DataPartenza AS al, IFNULL(l." + q + ", 0) AS q, 1 AS fase, t.rowid AS o1, l.rowid AS o2"
           " FROM s.Scheda_Prenotazione t JOIN c.Camere_Prenotazione l"
           "   ON l.NumeroHotel = t.NumeroHotel AND l.NumeroPrenotazione = t.NumeroPrenotazione"
           " WHERE t.TipoPrenotazione = 'D' AND t.NumeroPrenotazione > 0"
           " UNION ALL"
           " SELECT l.NumeroHotel, " + titolare + ", " + sostituto + ", l.DataArrivo, l.DataPartenza, 1, 2, g.rowid, 0"
           " FROM sc.Scheda_Cliente g"
           " JOIN s.Scheda_Prenotazione t ON t.NumeroHotel = g.NumeroHotel AND t.NumeroPrenotazione = g.NumeroPrenotazione"
           "   AND t.TipoPrenotazione = 'A'"
           " JOIN c.Camere_Prenotazione l ON l.rowid = (SELECT l2.rowid FROM c.Camere_Prenotazione l2"
           "   WHERE l2.NumeroHotel = t.NumeroHotel AND l2.NumeroPrenotazione = t.NumeroPrenotazione"
           "   AND upper(l2.TipoCamera) = upper((SELECT k.TipoCamera FROM nc.NumeriCamere k WHERE k.NumeroHotel = "
           "     g.NumeroHotel AND upper(k.NumeroCamera) = upper(g.NumeroCamera) ORDER BY k.rowid LIMIT 1))"
           "   ORDER BY l2.rowid LIMIT 1)"
           " WHERE g.NumeroComponente = 1 AND g.Partito <> 'S';"
           "CREATE INDEX temp.usi_chiave ON usi(h, td, cd, tipo, dal);"
           "CREATE TEMP TABLE righe AS"
           " SELECT n.h, n.td, n.cd, n.num, n.notte, n.tipo, n.tot, IFNULL(x.usate, 0) AS usate,"
           "   n.tot - IFNULL(x.usate, 0) AS libere, CASE WHEN x.esaurito THEN '*' ELSE 'N' END AS flag, n.cam"
           " FROM notti n LEFT JOIN (SELECT id, SUM(q) AS usate, MAX(cum = tot) AS esaurito FROM ("
           "   SELECT n.rowid AS id, n.tot AS tot, u.q AS q,"
           "     SUM(u.q) OVER (PARTITION BY n.rowid ORDER BY u.fase, u.o1, u.o2) AS cum"
           "   FROM notti n JOIN usi u ON u.h = n.h AND u.td = n.td AND u.cd = n.cd AND u.tipo = upper(n.tipo)"
           "     AND n.notte >= u.dal COLLATE BINARY AND n.notte < u.al COLLATE BINARY)"
           "  GROUP BY id) x ON x.id = n.rowid;";
}

// Opens the archive holding Riserva as the main database and attaches the others under the short
// names used in statements(). The caller owns the connection and must close it.
sqlite3* apri(const fs::path& folder) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((folder / F::Davurivadu).string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Functions and collations belong to one SQLite connection, so the dialect has to be
    // registered again on every new one, before its statements run.
    db::jet::registerDialect(db);
    for (const auto& [file, schema] : {std::pair{F::SchedaPrenotazione, "s"}, std::pair{F::CamerePrenotazione, "c"},
                                       std::pair{F::RifAllotPrenotazione, "rif"}, std::pair{F::SchedaCliente, "sc"},
                                       std::pair{F::NumeriCamere, "nc"}}) {
        const std::string sql = "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema;
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    return db;
}

// Turns each row into one text with "|" between the columns and sorts the rows. The two sides read
// different tables in no stated order, and sorting lets them be compared with a plain vector
// comparison.
std::vector<std::string> leggi(sqlite3* db, const std::string& sql) {
    std::vector<std::string> out;
    for (bench::Query q(db, sql, "", ""); q.next();) {
        std::string r;
        for (int i = 0; i < q.columns(); ++i) r += (i ? "|" : "") + q.text(i);
        out.push_back(std::move(r));
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The baseline: the statements on a plain connection, their rows read back.
std::vector<std::string> aMano(const fs::path& folder) {
    sqlite3* db = apri(folder);
    char* errore = nullptr;
    // Statements that fail end the program with code 2, which keeps a broken baseline apart from
    // code 1, differing rows.
    if (sqlite3_exec(db, statements().c_str(), nullptr, nullptr, &errore) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n", errore ? errore : "?");
        std::exit(2);
    }
    std::vector<std::string> righe = leggi(db, "SELECT * FROM temp.righe");
    // The temporary tables go away with the connection, so each timed run builds them anew.
    sqlite3_close(db);
    return righe;
}

// The columns must be listed in the order of temp.righe, because rows are compared as joined text:
// hotel, holder type and code, reservation, night, room type, the three counts, flag, room.
std::vector<std::string> riserva(const fs::path& folder) {
    sqlite3* db = apri(folder);
    std::vector<std::string> righe =
        leggi(db, "SELECT NumeroHotel, TipoDitta, CodiceDitta, NumeroPrenotazione, DataAllotments, TipoCamere, "
                  "TotaleCamere, CamereUtilizzate, CamereNonUtilizzate, Scaduto, NumeroCamera FROM main.Riserva");
    sqlite3_close(db);
    return righe;
}

} // namespace

// Rebuilds once untimed, then times baseline and program three times each, and finally compares
// the rows of the last baseline with what the last rebuild left in Riserva.
int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "blockrebuild_bench", options);
    // This refers into cartella, which must therefore live until the end of main.
    const fs::path& folder = cartella.path;
    // The demonstration's year, so that the code check looks at its reservations.
    const int anno = std::stoi(options.lastDay.substr(0, 4));

    // A first run makes the substitutions, which every later run and the baseline then read.
    const blockrebuild::Esito primo = blockrebuild::Ricostruisci(folder, anno, true);
    blockrebuild::Esito esito = primo;
    // Starting values larger than any real time, so the first round always replaces them. Only the
    // fastest of three rounds is kept for each side.
    double tutto = 1e30, mano = 1e30;
    std::vector<std::string> attese;
    for (int i = 0; i < 3; ++i) {
        // The measured time covers opening the archives, building the tables and reading the rows
        // back. The rebuild on the next line has just its own call timed; reading Riserva comes
        // after the loop.
        mano = std::min(mano, bench::seconds([&] { attese = aMano(folder); }));
        tutto = std::min(tutto, bench::seconds([&] { esito = blockrebuild::Ricostruisci(folder, anno, true); }));
    }
    const std::vector<std::string> scritte = riserva(folder);
    long usate = 0;
    // The flag is the last column but one, so it has a bar on both sides, as in "5|5|0|*|101".
    // Each row found adds 1.
    for (const std::string& r : scritte) usate += r.find("|*|") != std::string::npos;
    std::printf("%ld righe Riserva (%ld esaurite), %ld sostituzioni alla prima ricostruzione\n",
                esito.righeRiserva, usate, primo.sostituzioni);
    std::printf("istruzioni SQLite a mano: %.3f s, %zu righe\n", mano, attese.size());
    std::printf("ricostruzione completa:   %.3f s, %zu righe\n", tutto, scritte.size());
    bench::figure("blockrebuild_bench ricostruzione", tutto, mano, 1.5, 10);
    cartella.done();
    if (attese != scritte) {
        // Both lists are sorted, so the first position where they part shows a row that one side
        // lacks or has with other values. "-" stands for a list that has already ended.
        size_t i = 0;
        while (i < attese.size() && i < scritte.size() && attese[i] == scritte[i]) ++i;
        std::fprintf(stderr, "blockrebuild_bench: le righe non coincidono (prima differenza: %s / %s)\n",
                     i < attese.size() ? attese[i].c_str() : "-", i < scritte.size() ? scritte[i].c_str() : "-");
        return 1;
    }
    return 0;
}
