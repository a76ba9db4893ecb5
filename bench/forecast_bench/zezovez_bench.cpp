/*
 * Times the program's fill of the Zezovez table against the same sums written directly in SQL, and
 * checks that both give the same rows. The program runs first and leaves its rows in Zezovez.mdb,
 * where righeProgramma reads them; righeSql builds a work database of its own from the hotel's
 * archives and reads that back. Both sides reduce a row to one text through riga and cifra, so the
 * comparison is between two sorted lists of strings. The timed runs come after the comparison, and
 * the result is true when no row differs and both time limits hold.
 */
#include "bench/forecast_bench/zezovez_bench.h"

#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/Zezovez/medie.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/format.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;

// One row of the work table as text, the amounts to the cent.
std::string riga(const std::vector<std::string>& campi) {
    std::string s;
    for (const std::string& c : campi) s += c + "|";
    return s;
}

std::string cifra(text::Currency c) { return text::Format(c, "0.00"); }

// The rows as the program left them in Zezovez.mdb.
std::vector<std::string> righeProgramma(const fs::path& folder) {
    // Fields are read by name here, so the column order of the program's table does not matter,
    // but the order in which they are pushed must match righeSql field by field.
    std::vector<std::string> out;
    db::Database d = db::Database::open(zezovez::kZezovez, folder, true);
    for (db::Recordset rs = d.openRecordset("SELECT * FROM Zezovez", db::RecordsetType::Snapshot); !rs.eof();
         rs.moveNext()) {
        std::vector<std::string> c{std::to_string(rs.value("CodiceDitta").toLong()), rs.value("NomeDitta").toText(),
                                   rs.value("DataRif").toText()};
        for (const char* p : {"BB", "HB", "FB"}) {
            // The plan prefix and a suffix make the column name, as BB and Room give BBRoom.
            const std::string n = p;
            c.push_back(std::to_string(rs.value(n + "Room").toLong()));
            c.push_back(std::to_string(rs.value(n + "Pax").toLong()));
            c.push_back(cifra(rs.value(n + "Prod").toCurrency()));
        }
        out.push_back(riga(c));
    }
    // The two lists are compared position by position, so both need the same order; sorting the
    // finished texts gives one that does not depend on either query.
    std::sort(out.begin(), out.end());
    return out;
}

// By hand: the board lines of the period with their holder and plan, summed per day and
// company into a work database of its own, named after the first line, then read back in order.
std::vector<std::string> righeSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    const fs::path file = folder / "ZezovezBench.mdb";
    // Each call starts without a file: rows left by an earlier run would otherwise still be in the
    // table and be read back with the new ones.
    fs::remove(file);
    // Closes the connection on leaving the function. The queries are declared after it, so they
    // are destroyed before it; SQLite refuses to close a connection that still has open
    // statements.
    struct Connessione {
        sqlite3* d = nullptr;
        ~Connessione() { sqlite3_close(d); }
    } s;
    sqlite3_open(file.string().c_str(), &s.d);
    db::jet::registerDialect(s.d);
    for (auto [f, schema] : {std::pair{F::ContoStoricoClienti, "cs"}, {F::DittaStoricoClienti, "ds"},
                             {F::VociFattura, "vf"}, {F::Arrangiamenti, "ar"}})
        sqlite3_exec(s.d, ("ATTACH DATABASE '" + (folder / f).string() + "' AS " + schema).c_str(), nullptr, nullptr,
                     nullptr);
    // The transaction opened here runs to the COMMIT after the fill, so creating the table and
    // filling it cost one commit.
    sqlite3_exec(s.d,
                 "BEGIN; CREATE TABLE Zezovez (NumeroHotel INTEGER, CodiceDitta INTEGER, NomeDitta TEXT, DataRif TEXT, "
                 "BBRoom INTEGER, BBPax INTEGER, BBProd REAL, HBRoom INTEGER, HBPax INTEGER, HBProd REAL, FBRoom "
                 "INTEGER, FBPax INTEGER, FBProd REAL)",
                 nullptr, nullptr, nullptr);
    // Builds three columns per plan in the table's order BB, HB, FB. For p = 1 the first is SUM(p
    // = 1), which counts lines because a comparison yields 1 or 0; the others add quantity and
    // amount of those lines alone.
    std::string piani;
    for (int p = 0; p < 3; ++p) {
        const std::string n = std::to_string(p);
        piani += ", SUM(p = " + n + "), SUM(CASE WHEN p = " + n + " THEN q ELSE 0 END), ROUND(SUM(CASE WHEN p = " + n +
                 " THEN i ELSE 0 END), 4)";
    }
    // The holders and the board letters first, each keyed, then one pass over the lines.
    sqlite3_exec(s.d,
                 "CREATE TEMP TABLE titolari (c INTEGER PRIMARY KEY, k INTEGER, n TEXT); INSERT OR IGNORE INTO "
                 "titolari SELECT CodiceCliente, CodiceDittaAbituale, RagioneSociale FROM ds.Ditta_Intestataria WHERE "
                 "NumeroHotel = 1 ORDER BY rowid; CREATE TEMP TABLE lettere (v INTEGER PRIMARY KEY, t TEXT); INSERT "
                 "INTO lettere SELECT v, (SELECT n.Tipo FROM ar.NomiArrangiamenti n WHERE n.Sigla > '' AND "
                 "UPPER(n.Sigla) IN (SELECT UPPER(Sigla) FROM ar.Arrangiamenti WHERE CodiceVoce = v) ORDER BY n.rowid "
                 "LIMIT 1) FROM (SELECT DISTINCT CodiceVoce AS v FROM ar.Arrangiamenti)",
                 nullptr, nullptr, nullptr);
    // A line without a holder goes to company 0 as INDIVIDUALE. FIRST_VALUE gives a whole day and
    // company the name on its first line by room and row id, so MIN(nome) merely picks that one
    // value. A missing letter counts as C, plan 0; an unlisted letter gives -1, which enters no
    // plan's sums but still produces a row for its day and company.
    const std::string riempi =
        "WITH righe AS MATERIALIZED (SELECT l.DataAddebito AS d, COALESCE(h.k, 0) AS k, FIRST_VALUE(COALESCE(h.n, "
        "'INDIVIDUALE')) OVER (PARTITION BY l.DataAddebito, COALESCE(h.k, 0) ORDER BY l.NumeroCamera, l.rowid) AS "
        "nome, CASE COALESCE(x.t, 'C') WHEN 'C' THEN 0 WHEN 'M' THEN 1 WHEN '1' THEN 1 WHEN 'P' THEN 2 ELSE -1 END "
        "AS p, l.Quantit\xC3\xA0 AS q, l.Importo AS i FROM cs.Conto_Cliente l LEFT JOIN titolari h ON h.c = "
        "l.CodiceCliente LEFT JOIN lettere x ON x.v = l.VoceAddebito WHERE l.NumeroHotel = 1 AND l.DataAddebito >= ?1 "
        "AND l.DataAddebito <= ?2 AND l.VoceAddebito IN (SELECT Codice FROM vf.VociFattura WHERE Reparto = 'ARR')) "
        "INSERT INTO Zezovez SELECT 1, k, MIN(nome), d" + piani + " FROM righe GROUP BY d, k";
    { Query q(s.d, riempi, dal, al); q.next(); }
    sqlite3_exec(s.d, "COMMIT", nullptr, nullptr, nullptr);
    std::vector<std::string> out;
    Query q(s.d, "SELECT * FROM Zezovez ORDER BY DataRif, NomeDitta", dal, al);
    while (q.next()) {
        // Column 0, the hotel number, is left out, as it is in righeProgramma.
        std::vector<std::string> c{std::to_string(q.whole(1)), q.text(2), q.text(3)};
        for (int p = 0; p < 3; ++p) {
            // Each plan takes three columns from the fifth on: p = 1 reads 7, 8 and 9, the HB
            // figures.
            c.push_back(std::to_string(q.whole(4 + 3 * p)));
            c.push_back(std::to_string(q.whole(5 + 3 * p)));
            c.push_back(cifra(q.amount(6 + 3 * p)));
        }
        out.push_back(riga(c));
    }
    return out;
}

} // namespace

bool zezovezBench(const fs::path& folder, const std::string& dal, const std::string& al, const std::string& kDal,
                  const std::string& kAl) {
    // This untimed run must precede righeProgramma, which reads what it leaves behind.
    zezovez::EseguiMedie(folder, dal, al, {});
    const std::vector<std::string> programma = righeProgramma(folder);
    std::vector<std::string> sql = righeSql(folder, kDal, kAl);
    std::sort(sql.begin(), sql.end());
    size_t diverse = 0;
    // Runs to the end of the longer list. A position past the end of the shorter one is an empty
    // text, which never equals a row, so an extra row counts as a difference.
    for (size_t i = 0; i < std::max(programma.size(), sql.size()); ++i) {
        const std::string a = i < programma.size() ? programma[i] : "", b = i < sql.size() ? sql[i] : "";
        // All differences are counted but the first five are printed. One missing row also shifts
        // those after it, so the count is of positions, not of distinct faulty rows.
        if (a != b && ++diverse <= 5) std::fprintf(stderr, "Zezovez: %s contro %s\n", a.c_str(), b.c_str());
    }
    std::printf("Zezovez: %zu righe; SQL %zu righe\n", programma.size(), sql.size());
    const double p = best([&] { zezovez::EseguiMedie(folder, dal, al, {}); });
    const double s = best([&] { righeSql(folder, kDal, kAl); });
    std::printf("%-32s %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", "Zezovez riempimento e stampa", p, s,
                p / s);
    bench::figure("forecast_bench Zezovez riempimento e stampa", p, s, 1.5, 10);
    fs::remove(folder / "ZezovezBench.mdb");
    return diverse == 0 && p < 10.0 && p <= 2 * s;
}

} // namespace bench
