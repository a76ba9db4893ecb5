// webbook_bench [--rooms N] [--days D] [--folder F]: the web link on the demonstration hotel:
// the free rooms of a year for every counted room type, and the import of 1,000 requests
// (half of them regular clients of the demo), each against the same work hand-written on
// plain SQLite in the same run. Fails, saying why, when the results differ.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/timing.h"
#include "programs/MakeDemoArchives/demo_webbooklink.h"
#include "programs/WebBookLink/lavoro.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;
using db::Value;

namespace {

constexpr int kRichieste = 1000;
constexpr double kLimiteImport = 10;  // seconds, for the 1,000 requests

// A prepared statement of the baseline, finalized with the object. Texts enter and leave in code
// page 1252 and are converted to and from the UTF-8 that SQLite is given. Usual order: bind, then
// bindInt where needed, then row until it returns false or the wanted row is read. An SQL error
// ends the process with status 2.
class Sql {
public:
    Sql(sqlite3* db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db, text::cp1252ToUtf8(sql).c_str(), -1, &st_, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "baseline: %s\n%s\n", sqlite3_errmsg(db), sql.c_str());
            std::exit(2);
        }
    }
    ~Sql() { sqlite3_finalize(st_); }
    // Not copyable, as two objects would finalize the same statement.
    Sql(const Sql&) = delete;
    Sql& operator=(const Sql&) = delete;
    // Resets the statement, then gives texts[0] to ?1, texts[1] to ?2 and so on. A reset does not
    // clear old values, so a parameter not passed keeps the one from the previous use. An empty
    // list serves just to rewind the statement.
    Sql& bind(const std::vector<std::string>& texts) {
        sqlite3_reset(st_);
        // SQLITE_TRANSIENT makes SQLite take its own copy: the converted string is a temporary
        // that is gone before the statement is stepped.
        for (size_t i = 0; i < texts.size(); ++i)
            sqlite3_bind_text(st_, static_cast<int>(i + 1), text::cp1252ToUtf8(texts[i]).c_str(), -1, SQLITE_TRANSIENT);
        return *this;
    }
    // Must come after bind, which does the reset; SQLite refuses to bind on a statement in
    // mid-step. It replaces whatever text bind put at the same number.
    Sql& bindInt(int i, int64_t v) {
        sqlite3_bind_int64(st_, i, v);
        return *this;
    }
    // Steps once: true with a row to read, false when the statement has finished. An INSERT or
    // UPDATE without RETURNING does all its work in one call and returns false.
    bool row() {
        const int rc = sqlite3_step(st_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            std::fprintf(stderr, "baseline: %s\n", sqlite3_errmsg(db_));
            std::exit(2);
        }
        return rc == SQLITE_ROW;
    }
    // Columns count from 0, while the parameters of bindInt count from 1.
    int64_t whole(int i) { return sqlite3_column_int64(st_, i); }
    // A NULL column comes back as an empty string.
    std::string text(int i) {
        const unsigned char* t = sqlite3_column_text(st_, i);
        return t ? text::utf8ToCp1252(reinterpret_cast<const char*>(t)) : std::string();
    }

private:
    sqlite3* db_;
    sqlite3_stmt* st_ = nullptr;
};

void exec(sqlite3* db, const std::string& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, text::cp1252ToUtf8(sql).c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "baseline: %s\n", err ? err : "?");
        std::exit(2);
    }
}

// Opens one archive as main and the others under short schema names, so that a single connection,
// and a single transaction, spans them all. The caller closes the connection.
sqlite3* openRw(const fs::path& folder, const char* main, const std::vector<std::pair<const char*, const char*>>& attached) {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a main archive that is not there is not made empty by mistake.
    sqlite3_open_v2((folder / main).string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    db::jet::registerDialect(db);
    for (auto [file, schema] : attached) exec(db, "ATTACH DATABASE '" + (folder / file).string() + "' AS " + schema);
    return db;
}

// A month of free rooms for every counted type, where the demo has none.
void fillAvailability(const fs::path& folder, int anno) {
    db::Database m = archives::openOrCreate(archives::archive(F::Disponibilita), folder);
    // A single row is enough to leave the archive as it is, so a folder used before is not filled
    // twice.
    if (!m.openRecordset("SELECT AMT FROM DisponibilitàTipi", db::RecordsetType::Snapshot).eof()) return;
    db::Database t = db::Database::open(F::TipiCamere, folder, true);
    std::vector<std::string> sigle;
    for (db::Recordset rs = t.openRecordset("SELECT Sigla FROM TipiCamere WHERE Tipologia = 'C'", db::RecordsetType::Snapshot);
         !rs.eof(); rs.moveNext())
        sigle.push_back(rs.value("Sigla").toText());
    // All the rows of the year go in one transaction instead of one commit for each month and
    // type.
    m.beginTrans();
    for (int mese = 1; mese <= 12; ++mese)
        for (const std::string& s : sigle) {
            std::string libere;
            // Each day takes five characters, right-aligned, and 31 days are written whatever the
            // month, 155 characters in all. For January, day 1 is (7 + 1) % 23 = 8, written as
            // four blanks and "8"; day 3 is (21 + 1) % 23 = 22.
            for (int g = 1; g <= 31; ++g) libere += text::Format((g * 7 + mese) % 23, "@@@@@");
            char amt[8];
            // Year and month as six digits, 202501 for January, with the type's code appended for
            // the key.
            std::snprintf(amt, sizeof amt, "%04d%02d", anno, mese);
            m.execute("INSERT INTO DisponibilitàTipi (NumeroHotel, AMT, Libere) VALUES (1, ?, ?)", {Value(amt + s), Value(libere)});
        }
    m.commitTrans();
}

// Reads the months of the period into a map, then writes one line for each type and day. The
// order, types by code and then days, matters: main compares the lines with the link's position by
// position.
std::vector<std::string> exportBaseline(const fs::path& folder, text::Date dal, text::Date al) {
    sqlite3* db = openRw(folder, F::TipiCamere, {{F::Disponibilita, "d"}});
    std::map<std::string, std::string> libere;
    {
        Sql q(db, "SELECT upper(AMT), Libere FROM d.DisponibilitàTipi WHERE AMT >= ?1 AND AMT <= ?2 ORDER BY AMT");
        // The bounds are year and month. The Z's put the upper one after the keys of the last
        // month, which go on with a type's code: 202512DBL falls below 202512ZZZZZZ, whereas a
        // bare 202512 would leave December out.
        q.bind({text::toYyyymmdd(dal).substr(0, 6), text::toYyyymmdd(al).substr(0, 6) + "ZZZZZZ"});
        while (q.row()) libere.emplace(q.text(0), q.text(1));
    }
    std::vector<std::string> out;
    Sql t(db, "SELECT Sigla, Quantita FROM TipiCamere WHERE Tipologia = 'C' ORDER BY Sigla");
    t.bind({});
    while (t.row()) {
        const std::string sigla = t.text(0);
        const int64_t quantita = t.whole(1);
        // Both ends are included; a period that ends before it begins gives no lines.
        for (text::Date g = dal; g <= al; g = g.addDays(1)) {
            const std::string giorno = text::toDdmmyyyy(g);
            const auto it = libere.find(text::UCase(text::toYyyymmdd(g).substr(0, 6) + sigla));
            // The day is written twice, as start and end of a one-day period. A month with no row
            // counts the type's full quantity as free. Otherwise the day's five characters are cut
            // out, Mid counting from 1: day 3 starts at (3 - 1) * 5 + 1 = 11, and " 22" with its
            // blanks is trimmed to "22".
            out.push_back(giorno + "|" + giorno + "|" + sigla + "|" +
                          (it == libere.end() ? std::to_string(quantita)
                                              : text::Trim(text::Mid(it->second, (g.day() - 1) * 5 + 1, 5))));
        }
    }
    sqlite3_close(db);
    return out;
}

// Bookings added, and requests whose booking was already there. A line found in the record counts
// in neither.
struct Conti {
    int aggiunte = 0, presenti = 0;
};

// The import written by hand: one transaction a request with its record, as the link's.
// Every request marks the kind "Prenotazione" and the room kind "Standard", and no preference.
Conti importBaseline(const fs::path& folder, const std::vector<std::string>& righe, text::Date adesso,
                     const webbooklink::Impostazioni& imp) {
    sqlite3* db = openRw(folder, F::SchedaPrenotazione,
                         {{F::CamerePrenotazione, "c"}, {F::ClientiAbituali, "a"}, {F::Note, "n"}, {F::Contatori, "k"},
                          {webbooklink::kFileRegistro, "r"}});
    // The statements are prepared once, outside the loop, and used again for every request;
    // preparing them each time would add work to the baseline that has nothing to do with the
    // import.
    Sql fatta(db, "SELECT 1 FROM r.RigheWeb WHERE Riga = ?1");
    Sql cerca(db, "SELECT Codice FROM a.ClientiAbituali WHERE NumeroHotel = 1 AND CognomeNome = ?1 AND DataNascita = ?2 ORDER BY Codice");
    // RETURNING gives the increased counter in the same statement that writes it, so no separate
    // read is needed.
    Sql conta(db, "UPDATE k.Contatori SET Clienti = Clienti + 1 WHERE NumeroHotel = 1 RETURNING Clienti");
    Sql contaP(db, "UPDATE k.Contatori SET PrenotazioniHotel = PrenotazioniHotel + 1 WHERE NumeroHotel = 1 RETURNING PrenotazioniHotel");
    // ?5 fills both Stato and Nazione. ?9 is the numeric code, set with bindInt, and ?11 the
    // client type from the settings. The columns with no counterpart in the request get a blank or
    // a fixed value.
    Sql cliente(db, "INSERT INTO a.ClientiAbituali (NumeroHotel, Codice, CognomeNome, Indirizzo, CAP, Localita, Stato, Nazione, "
                    "DataNascita, Telefono1, Fax, Sconto, Prezzo, DittaAbituale, DataInserimento, CapoFamiglia, ConsensoPrivacy, "
                    "Arrangiamento, TipoCliente, Provincia, LuogoNascita, TipoDocumento, NumeroDocumento, "
                    "AutoritaRilascioDocumento, DataRilascioDocumento, Telefono2, Etichetta, Tariffario, Lingua, Sesso, Camera, "
                    "DataUltimoArrivo, Accompagnatore, Commento, TipoFatturazione, TipoPagamento, TipoSaldo, CodiceCOGE, "
                    "DataMailing) VALUES (1, ?9, ?1, ?2, ?3, ?4, ?5, ?5, ?6, ?7, ?8, 0, 0, 0, ?10, 'S', 'S', ' ', ?11, ' ', ' ', ' ', "
                    "' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ')");
    Sql nota(db, "UPDATE n.[Note] SET Nota = ?1 WHERE NumeroHotel = 1 AND CodiceCliente = ?2 AND NumeroNota = 9999");
    Sql notaNuova(db, "INSERT INTO n.[Note] (NumeroHotel, Tipo, CodiceCliente, NumeroNota, Urgente, Nota) VALUES (1, 1, ?2, 9999, 0, ?1)");
    // A booking counts as the same when it has the same client name and at least one room line
    // arriving that day.
    Sql uguale(db, "SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND NomeCliente = ?1 AND "
                   "NumeroPrenotazione IN (SELECT NumeroPrenotazione FROM c.Camere_Prenotazione WHERE NumeroHotel = 1 AND DataArrivo = ?2)");
    Sql occupato(db, "SELECT 1 FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione = ?1");
    // ?6 fills both Stato and Nazione, ?7 both dates; ?9 is the booking number and ?10 the number
    // of persons, the same numbers the room line uses.
    Sql testa(db, "INSERT INTO Scheda_Prenotazione (NumeroHotel, NumeroPrenotazione, IdUser, TipoPrenotazione, DataRegistrazione, "
                  "DataModifica, OraRegistrazione, CodiceCliente, CodiceDitta, CodiceAgenzia, CodiceAgente, Prezzo, TimeLimit, "
                  "CodiceAllotment, Preventivo, OraArrivo, NomeCliente, Indirizzo, CAP, Località, Telefono, NumeroPersone, Stato, "
                  "Nazione, Trattamento, TipoCliente, Operatore, Ditta, Agenzia, Agente, Provincia, Calendario, Listino, "
                  "DataScadenza, Commento, NVoucher, OffertaS) VALUES (1, ?9, 'AUT', 'C', ?7, ?7, ?8, 0, 0, 0, 0, 0, 0, 0, 0, 20, "
                  "?1, ?2, ?3, ?4, ?5, ?10, ?6, ?6, ' ', ?11, ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ')");
    Sql camera(db, "INSERT INTO c.Camere_Prenotazione (NumeroHotel, NumeroPrenotazione, DataRegistrazione, DataModifica, "
                   "OraRegistrazione, TipoPrenotazione, DataArrivo, DataPartenza, TipoCamera, NumeroCamera, OffertaS, "
                   "QuantitàCamere, GiorniTariffa, Food, Beverage, Prezzo, Totale, CodiceAllotment, Trattamento, NumeroPersone, "
                   "Note) VALUES (1, ?9, ?4, ?4, ?5, 'C', ?1, ?2, ?3, ' ', ' ', 1, 1, 1, 1, 0, 0, 0, ' ', ?10, ' ')");
    Sql registra(db, "INSERT INTO r.RigheWeb (Riga, Esito, NumeroPrenotazione, DataOra) VALUES (?1, ?2, ?9, ?3)");
    // Hour and minute as four digits: 9:30 gives 930, written "0930".
    const std::string oggi = text::toYyyymmdd(adesso), ora = text::Format(adesso.hour() * 100 + adesso.minute(), "0000");
    const std::string& tipoCliente = imp.richiesta(1);
    Conti c;
    for (const std::string& riga : righe) {
        // Fields used: 0 surname, 1 first name, 2 note, 3 address, 4 CAP, 5 locality, 6 state, 7
        // telephone, 8 fax, 9 birth date, 13 arrival, 14 departure, 15 persons. They are read by
        // position with no check on the count, so a line needs at least 16 fields, as requests()
        // writes them.
        const std::vector<std::string> f = files::splitFields(riga, '|');
        // IMMEDIATE takes the write lock at once, so no other writer can slip in between the
        // lookups below and the inserts that depend on them.
        exec(db, "BEGIN IMMEDIATE");
        if (fatta.bind({riga}).row()) {
            // Nothing has been written yet; the rollback just ends the transaction, so that the
            // next BEGIN is accepted.
            exec(db, "ROLLBACK");
            continue;
        }
        // Surname, a blank, first name: the form in which CognomeNome is stored and searched.
        const std::string nome = text::Trim(f[0]) + " " + text::Trim(f[1]);
        const std::string nascita = text::ddmmyyyyToYyyymmdd(f[9]);
        int64_t codice = 0;
        // If several clients share name and birth date, the lowest code is taken, by the ORDER BY
        // of the query.
        if (cerca.bind({nome, nascita}).row()) {
            codice = cerca.whole(0);
        } else {
            conta.bind({});
            conta.row();
            codice = conta.whole(0);
            // Stepped to the end, since an UPDATE stopped at its returned row is still a write in
            // progress, and SQLite would refuse the COMMIT.
            while (conta.row()) {}
            // The empty text only holds the ninth place, so that oggi and tipoCliente land on ?10
            // and ?11; bindInt then puts the code in ?9. An empty fax is stored as a blank.
            cliente.bind({nome, f[3], f[4], f[5], f[6], nascita, f[7], f[8].empty() ? " " : f[8], "", oggi, tipoCliente})
                .bindInt(9, codice)
                .row();
        }
        // A request without a note leaves the one already on the client untouched.
        if (!f[2].empty()) {
            nota.bind({f[2]}).bindInt(2, codice).row();
            // The insert follows only when the update found no row. The count of changes must be
            // read before another statement writes, as it belongs to the latest one.
            if (sqlite3_changes(db) == 0) notaNuova.bind({f[2]}).bindInt(2, codice).row();
        }
        const std::string arrivo = text::ddmmyyyyToYyyymmdd(f[13]);
        int64_t numero = 0;
        const bool presente = uguale.bind({nome, arrivo}).row();
        if (presente) {
            numero = uguale.whole(0);
        } else {
            // Draws numbers until one is not in use, so a counter that lags behind the bookings
            // does not produce a duplicate. The increases of the skipped numbers stay. Here
            // bind({}) is called for its reset alone.
            do {
                contaP.bind({});
                contaP.row();
                numero = contaP.whole(0);
                while (contaP.row()) {}
            } while (occupato.bind({}).bindInt(1, numero).row());
            // Telephone goes to ?5 and state to ?6, so f[7] comes before f[6]. The two empty texts
            // hold the places of ?9 and ?10 for the numbers bound next.
            testa.bind({nome, f[3], f[4], f[5], f[7], f[6], oggi, ora, "", "", tipoCliente})
                .bindInt(9, numero)
                .bindInt(10, std::atoi(f[15].c_str()))
                .row();
            camera.bind({arrivo, text::ddmmyyyyToYyyymmdd(f[14]), imp.camera(0), oggi, ora}).bindInt(9, numero)
                .bindInt(10, std::atoi(f[15].c_str())).row();
        }
        // "E" marks a booking that was already there, "P" a new one. The line is recorded in the
        // same transaction as the booking, so neither can be kept without the other, and the same
        // line met again is skipped at the top of the loop.
        registra.bind({riga, presente ? "E" : "P", oggi + ora}).bindInt(9, numero).row();
        exec(db, "COMMIT");
        ++(presente ? c.presenti : c.aggiunte);
    }
    sqlite3_close(db);
    return c;
}

// Half the requests from the demo's regular clients (by name and birth date), half new guests.
std::vector<std::string> requests(const fs::path& folder) {
    db::Database a = db::Database::open(F::ClientiAbituali, folder, true);
    std::vector<std::string> out;
    db::Recordset rs = a.openRecordset("SELECT CognomeNome, DataNascita FROM ClientiAbituali WHERE NumeroHotel = 1 ORDER BY Codice",
                                       db::RecordsetType::Snapshot);
    // Even numbers try a regular client, odd ones are guests by construction: request 3 is OSPITE3
    // WEB, born 01/01/1970. The guest's data also stay when the clients run out or the one read
    // cannot be used.
    for (int i = 0; i < kRichieste; ++i) {
        std::string cognome = "OSPITE" + std::to_string(i), nome = "WEB", nascita = "01/01/1970";
        if (i % 2 == 0 && !rs.eof()) {
            const std::string cn = text::Trim(rs.value("CognomeNome").toText());
            const std::string dn = rs.value("DataNascita").toText();
            // The client is used up here, before the checks, so one that fails them is not tried
            // again.
            rs.moveNext();
            // Split at the last blank, so "A B C" gives surname "A B" and first name "C", and
            // joining them with a blank gives back the stored name. A name without a blank cannot
            // be split, and a birth date that does not parse cannot be written in the request.
            const size_t blank = cn.rfind(' ');
            if (blank != std::string::npos && text::parseDdmmyyyy(text::yyyymmddToDdmmyyyy(dn))) {
                cognome = cn.substr(0, blank);
                nome = cn.substr(blank + 1);
                nascita = text::yyyymmddToDdmmyyyy(dn);
            }
        }
        // Arrivals run from 1 February 2026 over 200 days: request 199 arrives on 19 August and
        // request 200 is back at 1 February. All fall after the 10 January that main passes as
        // today.
        const text::Date arrivo = text::Date::fromParts(2026, 2, 1)->addDays(i % 200);
        // Every third request has a note, so the import goes through both cases. The request's
        // number in the address makes each line different, so none is taken for one already
        // recorded.
        out.push_back(cognome + "|" + nome + "|" + (i % 3 == 0 ? "richiesta dal web" : "") + "|VIA " + std::to_string(i) +
                      "|00100|ROMA|I|06 123||" + nascita + "||SI||" + text::toDdmmyyyy(arrivo) + "|" +
                      text::toDdmmyyyy(arrivo.addDays(3)) + "|2|||SI|||||||");
    }
    return out;
}

void copyArchives(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::ClientiAbituali, F::Note, F::Contatori})
        fs::copy_file(from / f, to / f, fs::copy_options::overwrite_existing);
    // Without the record of lines already imported, every request is new to the copy; when there
    // is no such file, remove does nothing.
    fs::remove(to / webbooklink::kFileRegistro);
}

int64_t countRows(const fs::path& folder, const char* file, const char* table) {
    sqlite3* db = openRw(folder, file, {});
    Sql q(db, std::string("SELECT COUNT(*) FROM ") + table);
    q.bind({});
    q.row();
    const int64_t n = q.whole(0);
    sqlite3_close(db);
    return n;
}

// How many clients and room lines carry each code, as one text.
std::string codes(const fs::path& folder) {
    std::string out;
    for (auto [file, sql] : {std::pair{F::ClientiAbituali, "SELECT TipoCliente, COUNT(*) FROM ClientiAbituali GROUP BY 1 ORDER BY 1"},
                             std::pair{F::CamerePrenotazione,
                                       "SELECT TipoCamera, COUNT(*) FROM Camere_Prenotazione GROUP BY 1 ORDER BY 1"}}) {
        sqlite3* db = openRw(folder, file, {});
        Sql q(db, sql);
        q.bind({});
        while (q.row()) out += q.text(0) + "=" + std::to_string(q.whole(1)) + ";";
        sqlite3_close(db);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "webbook_bench", options);
    const fs::path& folder = cartella.path;
    // Makes sure the two archives exist, because copyArchives copies them from this folder and
    // would throw if one were absent.
    archives::openOrCreate(archives::archive(F::Note), folder);
    archives::openOrCreate(archives::archive(F::Contatori), folder);
    // The same year as the period exported below; with another, the months would not be found and
    // the lines would fall back on the types' quantities.
    fillAvailability(folder, 2025);
    int rc = 0;

    const text::Date dal = *text::Date::fromParts(2025, 1, 1), al = *text::Date::fromParts(2025, 12, 31);
    std::vector<std::string> lines, expected;
    // A millisecond's work: the best of many, so that the ratio is the work's and not the clock's.
    const double tExport = bench::best([&] { lines = webbooklink::righeDisponibilita(folder, dal, al); }, 25);
    // As many repetitions as for the link, so that both sides have the same chance of a quick one.
    const double tExportBase = bench::best([&] { expected = exportBaseline(folder, dal, al); }, 25);
    // Equal only with the same lines in the same order. A difference sets the exit status, but the
    // import is still measured.
    if (lines != expected) {
        std::fprintf(stderr, "the export differs from the baseline (%zu lines against %zu)\n", lines.size(), expected.size());
        rc = 1;
    }
    bench::figure("webbook_bench esportazione disponibilita'", tExport, tExportBase);

    const std::vector<std::string> righe = requests(folder);
    const text::Date adesso = *text::Date::fromParts(2026, 1, 10, 9, 30);
    std::string transito;
    // The link reads the requests from a file, one to a line; the baseline receives the same lines
    // already in memory.
    for (const auto& r : righe) transito += r + "\r\n";
    // Each request commits across five archives, so the import's time is mostly the disk's
    // syncs (as many for the link as for the baseline): the best of three fresh copies, taken
    // in turn, so that a busy moment of a shared disk does not decide the ratio.
    webbooklink::Importazione esito;
    Conti conti;
    webbooklink::Impostazioni imp;
    double tImport = 1e30, tImportBase = 1e30;
    fs::path link, base;
    for (int giro = 0; giro < 3; ++giro) {
        link = folder / "webbook_link";
        base = folder / "webbook_base";
        // Starting from empty folders, a round finds no bookings, counters or recorded lines of
        // the round before, which would turn additions into requests already present or skipped.
        fs::remove_all(link);
        fs::remove_all(base);
        copyArchives(folder, link);
        copyArchives(folder, base);
        demo::addWebBookLink(link, options);  // the demonstration's settings: the hotel's own codes
        files::writeFile(link / "WebBook.txt", transito);
        // Read from the link's folder and used for both imports, so the client and room codes
        // written are the same.
        imp = webbooklink::leggiImpostazioni(link);
        tImport = std::min(tImport, bench::seconds([&] {
            esito = webbooklink::importaRichieste(link, imp, adesso, [](const std::string&) {});
        }));
        // The baseline's record archive made as the link makes it, from a file with no request.
        files::writeFile(base / "WebBook.txt", "01/01/2025|01/01/2025|DBL|1\r\n");
        (void)webbooklink::importaRichieste(base, imp, adesso, [](const std::string&) {});
        tImportBase = std::min(tImportBase, bench::seconds([&] { conti = importBaseline(base, righe, adesso, imp); }));
    }
    // Checks the folders and counts of the last round. The counts must agree, no request may be
    // refused or failed, and clients, room lines and their codes must match.
    if (esito.aggiunte != conti.aggiunte || esito.presenti != conti.presenti || esito.scartate + esito.errori != 0 ||
        countRows(link, F::ClientiAbituali, "ClientiAbituali") != countRows(base, F::ClientiAbituali, "ClientiAbituali") ||
        countRows(link, F::CamerePrenotazione, "Camere_Prenotazione") != countRows(base, F::CamerePrenotazione, "Camere_Prenotazione") ||
        codes(link) != codes(base)) {
        std::fprintf(stderr, "the import differs from the baseline: %d added, %d present, %d refused, %d failed; baseline %d, %d\n",
                     esito.aggiunte, esito.presenti, esito.scartate, esito.errori, conti.aggiunte, conti.presenti);
        rc = 1;
    }
    // One transaction a request: on a disk slow to sync, the hand-written import alone takes the
    // 10 s, and the limit says nothing of the link; only the ratio is judged then.
    const bool limitJudged = tImportBase < kLimiteImport;
    if (!limitJudged)
        std::printf("the baseline alone takes %.1f s on this disk: the %.0f s limit is not judged here\n", tImportBase,
                    kLimiteImport);
    // When the limit is not judged, 0 is passed in its place.
    bench::figure("webbook_bench importazione richieste", tImport, tImportBase, 1.5, limitJudged ? kLimiteImport : 0);
    fs::remove_all(link);
    fs::remove_all(base);
    cartella.done();
    return rc;
}
