// turnoverstays_bench [--rooms N] [--days D] [--folder F]: the turnover and presences summary
// and the detail per holder over a year of the demonstration hotel, each against hand-written
// SQLite doing the same job in the same run: for the summary, the same work archives and report
// file written in a folder of its own. Fails when a row of an archive or a report differs, or
// when a report takes 10 s or more.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/same_rows.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/TurnoverStays/fatturato.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// The summary's printed rows as name|province|turnover|presences, sorted.
std::vector<std::string> righeRiepilogo(const std::vector<std::string>& out) {
    std::vector<std::string> r;
    for (size_t i = 4; i + 3 < out.size(); ++i) {
        std::vector<std::string> c;
        for (size_t from = 0, to; (to = out[i].find('\xB3', from + 1)) != std::string::npos; from = to)
            c.push_back(text::Trim(out[i].substr(from + 1, to - from - 1)));
        r.push_back(c[0] + "|" + c[1] + "|" + c[2] + "|" + c[3]);
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The summary's whole job, written by hand on plain SQLite in `sql`, a folder holding its own
// copies of the archives read: the selected documents, their advances and their lines totalled
// per holder and item in one transaction, the two work archives built aside with the tables of
// `schema` (name and statement), synced and renamed into place, then the report file through a
// synced swap file, all under the folder's run lock, as the program does.
struct Lavoro {
    fs::path sql;
    std::vector<std::pair<std::string, std::string>> schema;  // TurnoverStays.mdb's, then Fatturato.mdb's
    std::string dal, al, dallaDitta, allaDitta, provincia, titolo;
    text::Currency minimo;
};

void esegui(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n", err ? err : "?");
        std::exit(2);
    }
}

// A file's path as an SQLite URI, so an archive read is attached read-only.
std::string uri(const fs::path& p) {
    std::string out = "file:";
    for (unsigned char c : p.string()) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) out += static_cast<char>(c);
        else {
            char b[4];
            std::snprintf(b, sizeof b, "%%%02X", c);
            out += b;
        }
    }
    return out + "?mode=ro";
}

void sincronizza(const fs::path& p, int flags = O_RDONLY) {
    const int fd = ::open(p.c_str(), flags);
    if (fd < 0 || ::fsync(fd) != 0) {
        std::fprintf(stderr, "baseline: fsync %s\n", p.c_str());
        std::exit(2);
    }
    ::close(fd);
}

void alPosto(const fs::path& da, const fs::path& a) {
    if (::rename(da.c_str(), a.c_str()) != 0) {
        std::fprintf(stderr, "baseline: rename %s\n", a.c_str());
        std::exit(2);
    }
    sincronizza(a.parent_path(), O_RDONLY | O_DIRECTORY);
}

// The days from 1 March of year 0 of an archive date yyyymmdd..., or none when its first eight
// characters are no date from 1900 on.
std::optional<long> giorno(sqlite3_value* v) {
    const unsigned char* k = sqlite3_value_text(v);
    if (!k || sqlite3_value_bytes(v) < 8) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (k[i] < '0' || k[i] > '9') return std::nullopt;
    auto cifre = [&](int da, int n) {
        long x = 0;
        for (int i = da; i < da + n; ++i) x = x * 10 + (k[i] - '0');
        return x;
    };
    long y = cifre(0, 4);
    const long m = cifre(4, 2), d = cifre(6, 2);
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1900 || m < 1 || m > 12 || d < 1) return std::nullopt;
    const bool bisestile = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (d > giorni[m - 1] + (m == 2 && bisestile ? 1 : 0)) return std::nullopt;
    if (m <= 2) --y;
    const long era = y / 400, anno = y - era * 400;
    return era * 146097 + anno * 365 + anno / 4 - anno / 100 + (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
}

// notti(arrivo, emissione): from arrival to issue, the issue day counting as one; none for a
// date that is none or an issue before the arrival.
void notti(sqlite3_context* ctx, int, sqlite3_value** argv) {
    const auto a = giorno(argv[0]), e = giorno(argv[1]);
    const long n = a && e ? *e - *a : 0;
    sqlite3_result_int64(ctx, !a || !e || n < 0 ? 0 : std::max(n, 1L));
}

void sintesiSql(const Lavoro& w) {
    const std::string pid = std::to_string(::getpid());
    const int lock = ::open((w.sql / ".TurnoverStays.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || ::flock(lock, LOCK_EX) != 0) std::exit(2);
    const fs::path ditte = w.sql / ("." + std::string(turnoverstays::kDitte) + "." + pid + ".nuovo");
    const fs::path voci = w.sql / ("." + std::string(turnoverstays::kFatturato) + "." + pid + ".nuovo");
    fs::remove(ditte);
    fs::remove(voci);

    sqlite3* db = nullptr;
    if (sqlite3_open_v2(ditte.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK)
        std::exit(2);
    db::jet::registerDialect(db);
    sqlite3_create_function(db, "notti", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, notti, nullptr, nullptr);
    esegui(db, "ATTACH DATABASE '" + voci.string() + "' AS v");
    // Nobody opens the new files before they are synced whole and renamed: no sync per commit.
    esegui(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=OFF; PRAGMA user_version=1; PRAGMA "
               "v.journal_mode=DELETE; PRAGMA v.synchronous=OFF; PRAGMA v.user_version=1; PRAGMA temp_store=MEMORY; "
               "PRAGMA cache_size=-65536");
    for (auto [file, schema] : {std::pair{F::Fatture, "f"}, {F::NumeriCamere, "nc"}, {F::TipiCamere, "tc"},
                                {F::RegistroAcconti, "ra"}})
        esegui(db, "ATTACH DATABASE '" + uri(w.sql / file) + "' AS " + schema);

    esegui(db, "BEGIN");
    esegui(db, w.schema[0].second);
    esegui(db, "CREATE TABLE v." + w.schema[1].second.substr(std::strlen("CREATE TABLE ")));
    // The bedrooms and the advances by their keys; the counted documents, each with the first
    // document of its holder and province (case never counts), then its lines per holder and item.
    esegui(db, "CREATE TEMP TABLE stanza(n TEXT COLLATE JET PRIMARY KEY) WITHOUT ROWID;"
               "INSERT OR IGNORE INTO stanza SELECT IFNULL(c.NumeroCamera, '') FROM nc.NumeriCamere c WHERE "
               "c.NumeroHotel = 1 AND EXISTS (SELECT 1 FROM tc.TipiCamere k WHERE k.NumeroHotel = 1 AND k.Sigla = "
               "c.TipoCamera AND upper(k.Tipologia) = 'C' COLLATE BINARY);"
               "CREATE TEMP TABLE anticipo(de TEXT, nd INTEGER, ct INTEGER, tipo TEXT COLLATE JET, PRIMARY KEY(de, "
               "nd, ct, tipo)) WITHOUT ROWID;"
               "INSERT OR IGNORE INTO anticipo SELECT IFNULL(DataEmissione, ''), IFNULL(NDocumento, 0), "
               "IFNULL(Contatore, 0), IFNULL(TipoDocumento, '') FROM ra.Registro_Acconti WHERE NumeroHotel = 1;"
               "CREATE TEMP TABLE doc(id INTEGER PRIMARY KEY, hid INTEGER, h TEXT, p TEXT, tipo TEXT COLLATE JET, nd "
               "INTEGER, de TEXT, ct INTEGER, nota INTEGER, acc INTEGER, t INTEGER, pres INTEGER);"
               "CREATE INDEX temp.doc_chiave ON doc(de, nd, ct, tipo, acc, nota, hid)");
    {
        bench::Query q(
            db,
            "INSERT INTO doc SELECT id, min(id) OVER (PARTITION BY h COLLATE JET, p COLLATE JET), h, p, tipo, nd, de, "
            "ct, nota, acc, t, CASE WHEN nota OR acc THEN 0 ELSE notti(da, de) * np END FROM "
            "(SELECT d.rowid AS id, CASE WHEN TRIM(d.NomeDitta) = '' THEN IFNULL(d.NomeCliente, '') ELSE d.NomeDitta "
            "END AS h, CASE WHEN TRIM(d.NomeDitta) = '' THEN ' ' ELSE IFNULL(d.Provincia, '') END AS p, "
            "IFNULL(d.TipoDocumento, '') AS tipo, IFNULL(d.NDocumento, 0) AS nd, IFNULL(d.DataEmissione, '') AS de, "
            "IFNULL(d.Contatore, 0) AS ct, d.RiepAcc = 'N' COLLATE BINARY AS nota, EXISTS (SELECT 1 FROM anticipo a "
            "WHERE a.de = IFNULL(d.DataEmissione, '') AND a.nd = IFNULL(d.NDocumento, 0) AND a.ct = "
            "IFNULL(d.Contatore, 0) AND a.tipo = substr(IFNULL(d.TipoDocumento, ''), 1, 1)) AS acc, "
            "IFNULL(CAST(round(d.Totale * 10000) AS INTEGER), 0) AS t, IFNULL(d.NPersone, 0) AS np, d.DataArrivo "
            "AS da FROM f.DatiFattura d WHERE d.NumeroHotel = 1 AND d.DataEmissione >= ?1 AND d.DataEmissione <= "
            "?2 AND d.NomeDitta >= ?3 AND d.NomeDitta <= ?4 AND (?5 = '' OR d.Provincia = ?5) AND "
            "IFNULL(d.RiepAcc, '') <> 'R' COLLATE BINARY AND (IFNULL(d.Annullato, '') <> 'S' COLLATE BINARY OR "
            "(d.RiepAcc = 'A' COLLATE BINARY AND d.AnnullatoDaRiep = 'S' COLLATE BINARY)) AND EXISTS (SELECT 1 "
            "FROM stanza WHERE n = IFNULL(d.NCamera, ''))) WHERE h COLLATE JET >= ?3 AND h COLLATE JET <= ?4",
            w.dal, w.al);
        q.bind(3, w.dallaDitta);
        q.bind(4, w.allaDitta);
        q.bind(5, w.provincia);
        q.run();
    }
    // The counted lines, totalled per holder and item as they are read (a GROUP BY would sort
    // them all first); the first line of each total names its row.
    {
        struct Voce {
            int64_t primo, a = 0, q = 0;
        };
        std::unordered_map<int64_t, Voce> totali;
        totali.reserve(1 << 16);
        bench::Query q(db,
                       "SELECT x.hid, IFNULL(r.CodiceVoce, 0), x.id * 4294967296 + r.rowid, CASE WHEN x.nota THEN -1 "
                       "ELSE 1 END * IFNULL(CAST(round(r.Importo * 10000) AS INTEGER), 0), CASE WHEN x.nota THEN -1 "
                       "ELSE 1 END * IFNULL(r.\"Quantit\xC3\xA0\", 0) FROM f.DettaglioFattura r JOIN doc x ON x.de = "
                       "r.DataEmissione AND x.nd = IFNULL(r.NDocumento, 0) AND x.ct = IFNULL(r.Contatore, 0) AND "
                       "x.tipo = r.TipoDocumento WHERE r.NumeroHotel = 1 AND r.DataEmissione >= ?1 AND "
                       "r.DataEmissione <= ?2 AND NOT x.acc AND substr(IFNULL(r.Descrizione, ''), 1, 3) <> 'Acc' "
                       "COLLATE BINARY",
                       w.dal, w.al);
        while (q.next()) {
            const int64_t primo = q.whole(2);
            auto [it, nuova] = totali.try_emplace(q.whole(0) << 32 | static_cast<uint32_t>(q.number(1)), Voce{primo});
            if (!nuova) it->second.primo = std::min(it->second.primo, primo);
            it->second.a += q.whole(3);
            it->second.q += q.whole(4);
        }
        esegui(db, "CREATE TEMP TABLE voce(hid INTEGER, c INTEGER, primo INTEGER, a INTEGER, q INTEGER)");
        bench::Query add(db, "INSERT INTO voce VALUES (?1, ?2, ?3, ?4, ?5)", "", "");
        for (const auto& [k, v] : totali) add.row({k >> 32, static_cast<int32_t>(k), v.primo, v.a, v.q});
    }
    // An item of code 0 goes to the items' table only: its row would be taken for the holder's.
    // Each item row and each item take the names and the description of their first line.
    esegui(db, "INSERT INTO main.\"TurnoverStays\" SELECT 1, h, p, f / 10000.0, pr, 0 FROM (SELECT min(id), h, p, "
               "SUM(CASE WHEN nota THEN -t ELSE t END) AS f, SUM(pres) AS pr FROM doc GROUP BY hid ORDER BY hid);"
               "INSERT INTO main.\"TurnoverStays\" SELECT 1, d.h, d.p, v.a / 10000.0, v.q, v.c FROM voce v JOIN doc d "
               "ON d.id = v.primo >> 32 WHERE v.c <> 0;"
               "INSERT INTO v.\"Fatturato\" SELECT 1, IFNULL((SELECT Descrizione FROM f.DettaglioFattura WHERE rowid "
               "= primo & 4294967295), ''), c, a / 10000.0, q FROM (SELECT c, min(primo) AS primo, SUM(a) AS a, "
               "SUM(q) AS q FROM voce GROUP BY c)");
    std::vector<std::string> righe;
    {
        const std::vector<int> larghezze = {40, 2, 11, 6};
        using framework::print::figure;
        using framework::print::row;
        using framework::print::rule;
        namespace box = framework::print::box;
        const std::string separatore = rule(box::Right, larghezze, box::Cross, box::Left);
        righe = {w.titolo, rule(box::TopLeft, larghezze, box::Down, box::TopRight),
                 row({text::padRight(" NOME DITTA", 40), "PV", "  TOTALE   ", " PRS  "}), separatore};
        bench::Query q(db,
                       "SELECT RagioneSociale, Provincia, Fatturato, Presenze FROM main.\"TurnoverStays\" WHERE Codice "
                       "= 0 AND Fatturato > ?1 ORDER BY Fatturato DESC, rowid",
                       "", "");
        q.bind(1, w.minimo.toDouble());
        text::Currency totale;
        int64_t presenze = 0;
        while (q.next()) {
            const text::Currency f = q.amount(2);
            righe.push_back(row({text::fitLeft(text::utf8ToCp1252(q.text(0)), 40),
                                 text::padLeft(text::Trim(text::utf8ToCp1252(q.text(1))), 2),
                                 figure(text::PointText(f), 11), figure(static_cast<long>(q.whole(3)), 6)}));
            totale += f;
            presenze += q.whole(3);
        }
        righe.push_back(separatore);
        righe.push_back(row({std::string(40, ' '), "  ", figure(text::PointText(totale), 11),
                             figure(static_cast<long>(presenze), 6)}));
        righe.push_back(rule(box::BottomLeft, larghezze, box::Up, box::BottomRight));
    }
    esegui(db, "COMMIT");
    sqlite3_close(db);
    for (auto [fatto, nome] : {std::pair{ditte, turnoverstays::kDitte}, {voci, turnoverstays::kFatturato}}) {
        sincronizza(fatto);
        fs::path journal = w.sql / nome;
        journal += "-journal";
        ::unlink(journal.c_str());
        alPosto(fatto, w.sql / nome);
    }

    const fs::path report = w.sql / ("fd" + std::string(std::getenv("PCLocal")));
    const fs::path swap = w.sql / (".fd." + pid + ".nuovo");
    std::string testo;
    for (const std::string& l : righe) testo += l + "\r\n";
    const int fd = ::open(swap.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::write(fd, testo.data(), testo.size()) != static_cast<ssize_t>(testo.size()) || ::fsync(fd) != 0)
        std::exit(2);
    ::close(fd);
    alPosto(swap, report);
    ::close(lock);
}

// Every row of `table` in the work archive `file`, each field with its storage class, sorted,
// after the archive's statements.
std::vector<std::string> righeArchivio(const fs::path& folder, const char* file, const char* table) {
    bench::Archive a(folder, file);
    std::vector<std::string> r;
    for (bench::Query s(a.db(), "SELECT type || ' ' || name || ': ' || sql FROM sqlite_master ORDER BY name", "", "");
         s.next();)
        r.push_back(s.text(0));
    const size_t righe = r.size();
    for (bench::Query q(a.db(), std::string("SELECT * FROM \"") + table + "\"", "", ""); q.next();) {
        std::string riga;
        for (int i = 0; i < q.columns(); ++i) riga += "|" + q.cell(i);
        r.push_back(riga);
    }
    std::sort(r.begin() + static_cast<long>(righe), r.end());
    return r;
}

std::vector<std::string> righeFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    const std::string t = b.str();
    std::vector<std::string> r;
    for (size_t from = 0, to; (to = t.find("\r\n", from)) != std::string::npos; from = to + 2)
        r.push_back(t.substr(from, to - from));
    return r;
}

// The detail's item lines, sorted.
std::vector<std::string> righeDettaglio(const std::vector<std::string>& out) {
    std::vector<std::string> r;
    for (const std::string& l : out)
        if (l.rfind("|     ", 0) == 0 && l.find("TOTALE ") == std::string::npos) r.push_back(l);
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<std::string> dettaglioSql(const fs::path& folder, const std::string& dal, const std::string& al) {
    bench::Archive a(folder, F::Fatture);
    bench::Query q(a.db(),
                   "SELECT r.Descrizione, TOTAL(CASE WHEN d.RiepAcc = 'N' THEN -r.Importo ELSE r.Importo END) FROM "
                   "DatiFattura d JOIN DettaglioFattura r ON r.NumeroHotel = d.NumeroHotel AND r.Contatore = "
                   "d.Contatore AND r.DataEmissione = d.DataEmissione AND r.NDocumento = d.NDocumento AND "
                   "r.TipoDocumento = d.TipoDocumento WHERE r.Importo <> 0 AND d.RiepAcc <> 'R' AND (d.Annullato <> "
                   "'S' OR d.RiepAcc = 'A') AND d.DataEmissione BETWEEN ?1 AND ?2 GROUP BY r.Descrizione, "
                   "d.NomeDitta, d.Provincia",
                   dal, al);
    std::vector<std::string> r;
    while (q.next())
        r.push_back("|     " + text::fitLeft(text::utf8ToCp1252(q.text(0)), 38) + "| " +
                    framework::print::figure(text::Format(q.amount(1), "###,###,###,###,###"), 15) + " |");
    std::sort(r.begin(), r.end());
    return r;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "turnoverstays_bench", options);
    const fs::path& folder = cartella.path;
    ::setenv("PCLocal", "1", 1);
    const text::Date last = *text::parseYyyymmdd(options.lastDay);
    const text::Date first = last.addDays(-(options.days - 1));

    turnoverstays::Selezione s;
    s.dallaDitta = " ";
    s.allaDitta = "\xFF";
    s.dal = text::toDdmmyyyy(first);
    s.al = text::toDdmmyyyy(last);
    const std::string kDal = text::toYyyymmdd(first), kAl = text::toYyyymmdd(last);

    bool ok = true;
    auto misura = [&](const char* nome, const std::vector<std::string>& righe, const std::vector<std::string>& attese,
                      const std::function<void()>& report, const std::function<void()>& sql) {
        ok = bench::sameRows(nome, righe, attese) && ok;
        // Best of five: the machine is shared, and one pause must not decide the ratio.
        const double p = bench::best(report, 5);
        const double q = bench::best(sql, 5);
        std::printf("%-22s %5zu righe %7.3f s   SQL scritto a mano %7.3f s   rapporto %5.2f\n", nome, righe.size(), p, q,
                    p / q);
        bench::figure(std::string("turnoverstays_bench ") + nome, p, q, 1.5, 10);
        ok = ok && p < 10.0;
    };
    // The baseline's own folder: copies of the archives read, and the statements of the work
    // archives' tables as the program's own routine makes them.
    Lavoro w;
    w.sql = fs::temp_directory_path() / ("turnoverstays_bench_sql_" + std::to_string(::getpid()));
    fs::remove_all(w.sql);
    fs::create_directories(w.sql / "vuoti");
    for (const char* file : {F::Fatture, F::NumeriCamere, F::TipiCamere, F::RegistroAcconti})
        fs::copy_file(folder / file, w.sql / file);
    for (auto [file, def] : {std::pair{turnoverstays::kDitte, &turnoverstays::turnoverStaysDef()},
                             {turnoverstays::kFatturato, &turnoverstays::fatturatoDef()}}) {
        archives::createWhole(file, {def}, w.sql / "vuoti").close();
        bench::Archive a(w.sql / "vuoti", file);
        bench::Query q(a.db(), "SELECT name, sql FROM sqlite_master WHERE type = 'table'", "", "");
        while (q.next()) w.schema.emplace_back(q.text(0), q.text(1));
    }
    fs::remove_all(w.sql / "vuoti");
    w.dal = kDal;
    w.al = kAl;
    w.dallaDitta = s.dallaDitta;
    w.allaDitta = text::cp1252ToUtf8(s.allaDitta);
    w.provincia = text::Trim(s.provincia);
    w.titolo = "STAMPA FATTURATO/PRESENZE DAL " + s.dal + " AL " + s.al;
    w.minimo = text::Currency();  // the desk's minimum box is left empty

    // Once each, then the work archives row by row and the report files line by line.
    turnoverstays::ElaboraFatturato(folder, s);
    sintesiSql(w);
    for (auto [file, table] : {std::pair{turnoverstays::kDitte, "TurnoverStays"}, {turnoverstays::kFatturato, "Fatturato"}})
        ok = bench::sameRows(file, righeArchivio(folder, file, table), righeArchivio(w.sql, file, table)) && ok;
    const std::vector<std::string> stampa = righeFile(folder / "fd1"), stampaSql = righeFile(w.sql / "fd1");
    ok = bench::sameRows("fd1", stampa, stampaSql) && ok;
    misura("TurnoverStays sintesi",
           righeRiepilogo(turnoverstays::RigheRiepilogo(turnoverstays::CalcolaFatturato(folder, s).ditte, s)),
           righeRiepilogo(stampaSql), [&] { turnoverstays::ElaboraFatturato(folder, s); }, [&] { sintesiSql(w); });
    fs::remove_all(w.sql);
    misura("TurnoverStays dettaglio", righeDettaglio(turnoverstays::RigheDettaglio(folder, s)),
           dettaglioSql(folder, kDal, kAl), [&] { turnoverstays::StampaDettaglio(folder, s); },
           [&] { dettaglioSql(folder, kDal, kAl); });
    cartella.done();
    return ok ? 0 : 1;
}
