// migrate_bench [INVOICES [GUESTS]]: the old files of 100,000 invoices of ten items and twelve
// years of statistics, then of 100,000 in-house guests and ten charge lines each, imported by
// ArchiveMigrate, against a hand-written loop that reads the same files and stores the same
// rows with plain SQLite in one transaction per import, in the same run. Both must leave the
// same number of rows.
#include "programs/ArchiveMigrate/imports.h"
#include "programs/MakeDemoArchives/demo_archivemigrate.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "bench/common/timing.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/codepage.h"
#include "platform/text/cp1252.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

using Cell = std::variant<double, std::string>;

// One test serves prepare, exec and step, so a row or the end of a statement passes as well as OK.
// Anything else ends the program, and an open transaction is left uncommitted.
void check(int rc, sqlite3* c) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(c));
        std::exit(1);
    }
}

// One table's insert of every column, the columns' empty values ready.
struct Insert {
    sqlite3* c;
    // Owned here and finalized by the destructor, so an Insert is handed around by reference; a
    // copy would finalize the same statement twice.
    sqlite3_stmt* st = nullptr;
    std::vector<std::string> names;
    // Both lists follow the order of names, and element i is bound to parameter i + 1.
    std::vector<Cell> row, empty;
    Insert(sqlite3* conn, const std::string& schema, const db::TableDef& t) : c(conn) {
        std::string cols, marks;
        for (const db::FieldDef& f : t.fields) {
            names.push_back(f.name);
            const bool isText = f.type == db::FieldType::Text;
            // Gives a column its value for when an import sets nothing: a single space for text, 1
            // for NumeroHotel and 0 for other numbers.
            empty.push_back(isText ? Cell(std::string(" ")) : Cell(f.name == "NumeroHotel" ? 1.0 : 0.0));
            // The definitions keep names in Windows-1252 and SQLite expects UTF-8, which matters
            // for accented columns such as Quantità.
            cols += (cols.empty() ? "\"" : ", \"") + text::cp1252ToUtf8(f.name) + "\"";
            marks += marks.empty() ? "?" : ", ?";
        }
        const std::string sql = "INSERT INTO " + schema + ".\"" + t.name + "\" (" + cols + ") VALUES (" + marks + ")";
        check(sqlite3_prepare_v2(c, sql.c_str(), -1, &st, nullptr), c);
    }
    // Has to run before the connection is closed, since sqlite3_close refuses while statements are
    // open. That is why the imports keep their Inserts in an inner block.
    ~Insert() { sqlite3_finalize(st); }
    // Searches by name without regard to case and ends the program on an unknown field, so a
    // misspelt column cannot go unnoticed.
    size_t at(const char* name) const {
        for (size_t i = 0; i < names.size(); ++i)
            if (text::equalsNoCase(names[i], name)) return i;
        std::fprintf(stderr, "no field %s\n", name);
        std::exit(1);
    }
    // Starts a record from the empty values. Without it, a field not set this time would keep what
    // the previous record left there, and the first set would write into an empty row.
    void begin() { row = empty; }
    void set(size_t i, double v) { row[i] = v; }
    void set(size_t i, std::string v) { row[i] = std::move(v); }
    void store() {
        for (size_t i = 0; i < row.size(); ++i) {
            if (const double* d = std::get_if<double>(&row[i])) sqlite3_bind_double(st, static_cast<int>(i + 1), *d);
            else {
                const std::string u = text::cp1252ToUtf8(std::get<std::string>(row[i]));
                // The converted text lives just until the end of this branch, so SQLite has to
                // take its own copy.
                sqlite3_bind_text(st, static_cast<int>(i + 1), u.data(), static_cast<int>(u.size()), SQLITE_TRANSIENT);
            }
        }
        check(sqlite3_step(st), c);
        // Makes the statement ready for the next record. Old bindings survive a reset, but store()
        // binds all the columns again each time.
        sqlite3_reset(st);
    }
};

// The old fields, read the simple way.
struct Line {
    std::string s;
    // Positions count from 1, so raw(4, 6) takes characters 4 to 9. A line that ends early gives a
    // shorter field or an empty one; without the test, substr would throw on a position well past
    // the end.
    std::string raw(int p, int w) const {
        if (static_cast<size_t>(p) > s.size()) return {};
        return s.substr(static_cast<size_t>(p - 1), static_cast<size_t>(w));
    }
    // Trims, puts in capitals and removes apostrophes, so " l'aquila " becomes "LAQUILA". A blank
    // field gives one space, the same value an unset text column has.
    std::string text(int p, int w) const {
        std::string t = text::upper(text::Trim(raw(p, w)));
        std::erase(t, '\'');
        return t.empty() ? " " : t;
    }
    double num(int p, int w) const { return text::Val(raw(p, w)); }
    // Reads YYMMDD and puts years below 10 in the 2000s and the rest in the 1900s: "050314"
    // becomes 20050314 and "910601" becomes 19910601. Padding to six characters lets a truncated
    // line still be cut into parts.
    std::string date(int p) const {
        std::string d = raw(p, 6);
        d.resize(6, ' ');
        if (d == "      ") return " ";
        return (text::Val(d.substr(0, 2)) < 10 ? "20" : "19") + d;
    }
    // The same century rule for DDMMYY, with the parts turned round: "140305" becomes 20050314.
    std::string dateDmy(int p) const {
        std::string d = raw(p, 6);
        d.resize(6, ' ');
        if (d == "      ") return " ";
        return (text::Val(d.substr(4, 2)) < 10 ? "20" : "19") + d.substr(4, 2) + d.substr(2, 2) + d.substr(0, 2);
    }
};

// A layout read the simple way: kinds 0 number, 1 text, 2 date YYMMDD, 3 date DDMMYY, 4 room,
// 5 times ten.
struct Col {
    const char* f;
    // The position counts from 1. Dates carry a width of 0 in the tables below because their
    // readers always take six characters.
    int p, w, kind;
};
struct Layout {
    std::vector<size_t> at;
    std::vector<Col> cols;
    // Finds each column's position once, so the loop over the records does no search by name for
    // these fields.
    Layout(Insert& t, std::vector<Col> c) : cols(std::move(c)) {
        for (const Col& k : cols) at.push_back(t.at(k.f));
    }
    // Expects t.begin() to have been called, and the same table the layout was built on, since the
    // positions belong to its columns. Fields set afterwards override what is filled here.
    void fill(Insert& t, const Line& l) const {
        for (size_t i = 0; i < at.size(); ++i) {
            const Col& k = cols[i];
            switch (k.kind) {
            case 0: t.set(at[i], l.num(k.p, k.w)); break;
            case 1: t.set(at[i], l.text(k.p, k.w)); break;
            case 2: t.set(at[i], l.date(k.p)); break;
            case 3: t.set(at[i], l.dateDmy(k.p)); break;
            // Passing through a number drops the leading zeros of the room.
            case 4: t.set(at[i], text::PointText(l.num(k.p, k.w))); break;
            default: t.set(at[i], l.num(k.p, k.w) * 10); break;
            }
        }
    }
};

std::map<long, std::string> itemNames(const fs::path& dir) {
    std::map<long, std::string> voci;
    sqlite3* v = nullptr;
    // sqlite3_open creates an absent database instead of failing, so a missing archive shows up at
    // the prepare below, as a missing table.
    check(sqlite3_open((dir / F::VociFattura).c_str(), &v), v);
    sqlite3_stmt* st = nullptr;
    check(sqlite3_prepare_v2(v, "SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = 1", -1, &st, nullptr), v);
    // The text SQLite returns is valid just until the next step, so it is converted and stored at
    // once. The first description of a repeated code is kept.
    while (sqlite3_step(st) == SQLITE_ROW)
        voci.try_emplace(sqlite3_column_int(st, 0), text::utf8ToCp1252(reinterpret_cast<const char*>(sqlite3_column_text(st, 1))));
    sqlite3_finalize(st);
    sqlite3_close(v);
    return voci;
}

// Works in two passes: guests go to three archives through one connection and one transaction,
// then the charge lines go to ContoCliente through another. The result counts the records stored
// in all four tables.
long baselineGuests(const fs::path& dir) {
    const std::map<long, std::string> voci = itemNames(dir);
    long rows = 0;
    std::string raw;
    Line l;
    {
        sqlite3* c = nullptr;
        check(sqlite3_open((dir / F::SchedaCliente).c_str(), &c), c);
        check(sqlite3_exec(c, ("ATTACH DATABASE '" + (dir / F::DittaIntestataria).string() + "' AS d").c_str(), nullptr, nullptr, nullptr), c);
        check(sqlite3_exec(c, ("ATTACH DATABASE '" + (dir / F::Arrangiamento).string() + "' AS a").c_str(), nullptr, nullptr, nullptr), c);
        {
            Insert card(c, "main", archives::Scheda_Cliente::def()), holder(c, "d", archives::Ditta_Intestataria::def()),
                board(c, "a", archives::Arrangiamento::def());
            const Layout cardL(card, {{"NumeroProgressivo", 1, 7, 0}, {"NumeroCamera", 8, 5, 4}, {"NomeCliente", 13, 30, 1},
                                      {"Indirizzo", 50, 30, 1}, {"Residenza", 180, 30, 1}, {"CAP", 210, 8, 1},
                                      {"Provincia", 218, 3, 1}, {"Nazione", 224, 3, 1}, {"LuogoNascita", 227, 30, 1},
                                      {"TipoDocumento", 257, 4, 1}, {"NumeroDocumento", 261, 16, 1},
                                      {"AutoritaRilascioDocumento", 277, 15, 1}, {"Commento", 292, 40, 1},
                                      {"Lingua", 347, 2, 1}, {"TipoCliente", 349, 3, 1}, {"Partito", 355, 1, 1},
                                      {"Sesso", 369, 1, 1}, {"AddebitoPeriodico", 436, 2, 0},
                                      {"DataRilascioDocumento", 446, 0, 3}, {"DataNascita", 452, 0, 3},
                                      {"DataArrivo", 458, 0, 2}, {"DataPartenza", 464, 0, 2}, {"DataPartenzaReale", 470, 0, 2},
                                      {"NumeroComponente", 488, 2, 0}, {"NumeroSchedina", 511, 9, 0},
                                      {"CodiceDittaAbituale", 566, 7, 0}, {"CodiceClienteAbituale", 573, 6, 0}});
            const Layout holderL(holder, {{"RagioneSociale", 80, 30, 1}, {"Indirizzo", 112, 30, 1}, {"Località", 142, 30, 1},
                                          {"CAP", 172, 8, 1}, {"PartitaIva", 529, 11, 1}});
            // A single transaction spares a commit for each row, and IMMEDIATE takes the write
            // lock at the start instead of at the first insert.
            check(sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), c);
            files::LineReader in(dir / "vfhall01.dat");
            while (in.next(raw)) {
                // Both code pages use one byte for each character, so the field positions still
                // hold after the conversion.
                text::oemToCp1252(raw, 850, l.s);
                card.begin();
                cardL.fill(card, l);
                // n is the guest's own number and g the number of the group's head. With g 120,
                // guest 120 becomes CapoGruppo "S" with code 0, and guest 121 becomes "N" with
                // code 120; with g 0 the guest belongs to no group.
                const double n = l.num(1, 7), g = l.num(43, 7);
                const std::string room = text::PointText(l.num(8, 5));
                card.set(card.at("OraArrivo"), text::PointText(l.num(443, 2)));
                card.set(card.at("ContoAutomatico"), l.raw(425, 1) == "N" ? 1.0 : 2.0);
                card.set(card.at("CapoFamiglia"), "N");
                card.set(card.at("ContoExtra"), 1.0);
                card.set(card.at("ConsensoPrivacy"), "S");
                card.set(card.at("CapoGruppo"), g > 0 && g == n ? "S" : "N");
                card.set(card.at("CodiceCapoGruppo"), g > 0 && g != n ? g : 0.0);
                holder.begin();
                holderL.fill(holder, l);
                holder.set(holder.at("CodiceCliente"), n);
                holder.set(holder.at("NumeroCamera"), room);
                holder.set(holder.at("CodiceDittaAbituale"), l.num(566, 7));
                holder.set(holder.at("NumeroConto"), 1.0);
                holder.store();
                ++rows;
                // Seven slots of twelve characters hold a four-digit code and an eight-digit
                // amount, while the quantities sit in a separate run of two-digit fields. Slot 2
                // has its code at 604, its amount at 608 and its quantity at 374.
                for (int i = 0; i < 7; ++i) {
                    const int p = 580 + 12 * i;
                    const double code = l.num(p, 4);
                    // A slot without a positive code is unused and stores no row.
                    if (!(code > 0)) continue;
                    auto v = voci.find(static_cast<long>(code));
                    board.begin();
                    board.set(board.at("CodiceCliente"), n);
                    board.set(board.at("NumeroCamera"), room);
                    board.set(board.at("Tariffario"), l.text(337, 5));
                    board.set(board.at("Arrangiamento"), l.text(342, 5));
                    board.set(board.at("VoceAddebito"), code);
                    board.set(board.at("Descrizione"), v == voci.end() ? " " : v->second);
                    board.set(board.at("Quantità"), l.num(370 + 2 * i, 2));
                    board.set(board.at("ImportoTotale"), l.num(p + 4, 8));
                    board.set(board.at("NumeroConto"), 1.0);
                    board.store();
                    ++rows;
                }
                card.store();
                ++rows;
            }
            check(sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr), c);
        }
        sqlite3_close(c);
    }
    sqlite3* c = nullptr;
    check(sqlite3_open((dir / F::ContoCliente).c_str(), &c), c);
    {
        Insert charge(c, "main", archives::Conto_Cliente::def());
        const Layout chargeL(charge, {{"CodiceCliente", 1, 7, 0}, {"DataAddebito", 8, 0, 2}, {"VoceFattura", 16, 4, 0},
                                      {"VoceAddebito", 20, 4, 0}, {"NumeroCamera", 24, 5, 4}, {"Importo", 29, 8, 5},
                                      {"Quantità", 38, 4, 0}, {"Fatturato", 42, 1, 1}});
        // Looked up once ahead of the loop because debit lines overwrite the amount that the
        // layout has already filled.
        const size_t importo = charge.at("Importo");
        check(sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), c);
        files::LineReader in(dir / "vfhadd01.dat");
        while (in.next(raw)) {
            text::oemToCp1252(raw, 850, l.s);
            charge.begin();
            chargeL.fill(charge, l);
            charge.set(charge.at("NumeroConto"), l.raw(14, 1) == "N" ? 1.0 : 2.0);
            // A "D" in column 15 turns the amount negative: 1250 is first stored as 12500 by the
            // layout and then replaced with -12500.
            if (l.raw(15, 1) == "D") charge.set(importo, -l.num(29, 8) * 10);
            // The description follows the code in columns 20 to 23, which is VoceAddebito, and not
            // VoceFattura just before it.
            auto v = voci.find(static_cast<long>(l.num(20, 4)));
            charge.set(charge.at("Descrizione"), v == voci.end() ? " " : v->second);
            charge.store();
            ++rows;
        }
        check(sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr), c);
    }
    sqlite3_close(c);
    return rows;
}

// Imports the invoices and then the yearly statistics in one transaction across two archives, and
// returns the number of rows stored in the five tables.
long baseline(const fs::path& dir) {
    sqlite3* c = nullptr;
    check(sqlite3_open((dir / F::Fatture).c_str(), &c), c);
    check(sqlite3_exec(c, ("ATTACH DATABASE '" + (dir / F::Riepiloghi).string() + "' AS r").c_str(), nullptr, nullptr, nullptr), c);
    const std::map<long, std::string> voci = itemNames(dir);
    long rows = 0;
    {
        Insert dati(c, "main", archives::DatiFattura::def()), iva(c, "main", archives::ScorporoFattura::def()),
            det(c, "main", archives::DettaglioFattura::def()), inc(c, "main", archives::Incassi::def()),
            rie(c, "r", archives::Riepiloghi::def());
        check(sqlite3_exec(c, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), c);
        files::LineReader in(dir / "vfhfat01.dat");
        Line l;
        std::string raw;
        // Uses the kinds 0, 1 and 2 of Layout, and the loop below takes anything other than 0 or 1
        // as a date.
        const struct { const char* f; int p, w, kind; } kDati[] = {
            {"CodiceCliente", 11, 7, 0}, {"Totale", 1261, 9, 0}, {"PIva", 1297, 11, 1}, {"CodiceDitta", 1308, 7, 0},
            {"NPersone", 1315, 3, 0}, {"NomeDitta", 1320, 30, 1}, {"Indirizzo", 1350, 30, 1}, {"NomeCliente", 1380, 30, 1},
            {"Località", 1425, 25, 1}, {"CAP", 1450, 8, 1}, {"DataArrivo", 1462, 0, 2}, {"DataPartenza", 1468, 0, 2},
            {"RiepAcc", 1478, 1, 1}, {"Annullato", 1489, 1, 1}};
        std::vector<size_t> at;
        for (const auto& k : kDati) at.push_back(dati.at(k.f));
        // Writes the four columns that tie VAT, item and receipt rows to their invoice. It must
        // follow begin(), which would wipe them.
        auto key = [](Insert& t, const std::string& data, const std::string& tipo, double n, double serie) {
            t.set(t.at("DataEmissione"), data);
            t.set(t.at("TipoDocumento"), tipo);
            t.set(t.at("NDocumento"), n);
            t.set(t.at("Contatore"), serie);
        };
        while (in.next(raw)) {
            text::oemToCp1252(raw, 850, l.s);
            const std::string data = l.date(18), tipo = l.raw(10, 1) == "F" ? "Fattura n." : "Ricevuta n.";
            // A missing or zero series counts as series 1.
            const double n = l.num(4, 6), serie = l.num(3, 1) == 0 ? 1 : l.num(3, 1);
            const std::string camera = text::PointText(l.num(24, 5));
            dati.begin();
            key(dati, data, tipo, n, serie);
            for (size_t i = 0; i < at.size(); ++i) {
                const auto& k = kDati[i];
                if (k.kind == 0) dati.set(at[i], l.num(k.p, k.w));
                else if (k.kind == 1) dati.set(at[i], l.text(k.p, k.w));
                else dati.set(at[i], l.date(k.p));
            }
            dati.set(dati.at("NCamera"), camera);
            const double paid[3] = {l.num(29, 9), l.num(38, 9), l.num(47, 9)};
            // Rounds the sum of the three payments to a whole number, with halves going to the
            // even one in the default rounding mode.
            const double corr = std::nearbyint(paid[0] + paid[1] + paid[2]);
            dati.set(dati.at("CorrPagato"), corr);
            // What was not paid is the rest of the total: 10000 with 6000 paid leaves 4000.
            dati.set(dati.at("CorrNonPagato"), l.num(1261, 9) - corr);
            dati.set(dati.at("NConto"), l.raw(1410, 1) == "N" ? 1.0 : 2.0);
            // A blank form reads as one space, which the receipts loop tests for. Joined below,
            // one form and two blanks give the form followed by four spaces.
            const std::string forms[3] = {l.text(1411, 3), l.text(1414, 3), l.text(1417, 3)};
            dati.set(dati.at("FormaPagamento"), forms[0] + " " + forms[1] + " " + forms[2]);
            for (int j = 0; j < 4; ++j) {
                // Four slots of twenty characters hold a two-digit rate, then the taxable amount
                // and the tax, nine digits each. The second slot starts at 112, with its amounts
                // at 114 and 123. The rate also serves as the VAT code.
                const int p = 92 + 20 * j;
                const double rate = l.num(p, 2);
                if (!(rate > 0)) continue;
                iva.begin();
                key(iva, data, tipo, n, serie);
                iva.set(iva.at("CodiceIva"), rate);
                iva.set(iva.at("DescrizioneIva"), "Iva al " + text::PointText(rate) + "%");
                iva.set(iva.at("Imponibile"), l.num(p + 2, 9));
                iva.set(iva.at("Imposta"), l.num(p + 11, 9));
                iva.store();
                ++rows;
            }
            for (int j = 0; j < 45; ++j) {
                // Items take 45 slots of 24 characters, from 172 to 1251, which ends before the
                // invoice total at 1261. In each slot the code comes first, the amount 13
                // characters on and the VAT code 22 on.
                const int p = 172 + 24 * j;
                const double code = l.num(p, 4);
                if (!(code > 0)) continue;
                auto v = voci.find(static_cast<long>(code));
                det.begin();
                key(det, data, tipo, n, serie);
                det.set(det.at("NumeroCamera"), camera);
                det.set(det.at("DataAddebito"), data);
                det.set(det.at("CodiceVoce"), code);
                det.set(det.at("Descrizione"), v == voci.end() ? "???" : v->second);
                det.set(det.at("Quantità"), 1.0);
                det.set(det.at("Importo"), l.num(p + 13, 9));
                det.set(det.at("Iva"), l.num(p + 22, 2));
                det.store();
                ++rows;
            }
            const std::string hour = text::Trim(l.raw(1318, 2)) + "00";
            for (int j = 0; j < 3; ++j) {
                // The form decides whether a receipt is stored: a blank one is skipped whatever
                // its amount, and a named one is stored even with zero paid.
                if (forms[j] == " ") continue;
                inc.begin();
                key(inc, data, tipo, n, serie);
                inc.set(inc.at("Sigla"), forms[j]);
                inc.set(inc.at("Importo"), paid[j]);
                inc.set(inc.at("Orario"), hour);
                inc.store();
                ++rows;
            }
            dati.store();
            ++rows;
        }
        std::vector<fs::path> stats;
        for (const files::DirEntry& e : files::list(dir, "vfhpro??.dat")) stats.push_back(e.path);
        // Indexed by the record kind read from the file; kinds 2 to 5 have no name and their
        // records are skipped.
        const char* kinds[12] = {nullptr, "Produzione", nullptr, nullptr, nullptr, nullptr, "PresenzeNC", "Arrivi", "Partenze",
                                 "Presenze", "PresenzeNaz", "PresenzeTip"};
        for (const fs::path& p : stats) {
            // The two characters after "vfhpro" are the year: vfhpro91.dat gives 1991, by the same
            // century rule as the dates.
            const std::string yy = p.filename().string().substr(6, 2);
            const std::string year = (text::Val(yy) < 10 ? "20" : "19") + yy;
            files::LineReader s(p);
            while (s.next(raw)) {
                text::oemToCp1252(raw, 850, l.s);
                const int kind = static_cast<int>(l.num(1, 2));
                // The range is tested first, so a kind that is not a number from 1 to 11 never
                // reaches the table.
                if (kind < 1 || kind > 11 || !kinds[kind]) continue;
                const std::string code = text::Trim(l.raw(3, 3));
                std::string detail;
                // The detail depends on the kind: 1, 7 and 8 take the number in columns 6 to 11,
                // kind 9 keeps just the record with a blank code and calls it "Generale", and the
                // others use the code itself.
                if (kind == 1 || kind == 7 || kind == 8) detail = text::PointText(l.num(6, 6));
                else if (kind == 9) {
                    if (!code.empty()) continue;
                    detail = "Generale";
                } else detail = code.empty() ? " " : code;
                // Each month has nine characters to read, eighteen apart: January at 38, February
                // at 56, December at 236. A record gives twelve rows even where the values are
                // zero.
                for (int m = 1; m <= 12; ++m) {
                    // Keeps digits, commas and minus signs and drops the rest, so "1.234" is read
                    // as 1234.
                    std::string digits;
                    for (char ch : l.raw(38 + 18 * (m - 1), 9))
                        if ((ch >= '0' && ch <= '9') || ch == ',' || ch == '-') digits += ch;
                    rie.begin();
                    // These columns are set by position in the definition of Riepiloghi, with
                    // position 0 left at its empty value. A change in the field order there would
                    // move the values without any error.
                    rie.set(1, kinds[kind]);
                    rie.set(2, detail);
                    rie.set(3, year + (m < 10 ? "0" : "") + std::to_string(m));
                    rie.set(4, text::Val(digits));
                    rie.store();
                    ++rows;
                }
            }
        }
        check(sqlite3_exec(c, "COMMIT", nullptr, nullptr, nullptr), c);
        // Removed after the commit, so a failed import leaves them in place. compare() brings them
        // back with a fresh copy for the next run.
        for (const fs::path& p : stats) fs::remove(p);
    }
    sqlite3_close(c);
    return rows;
}

// Runs the imports in the order given and adds up the rows each table reports. An import that does
// not complete ends the bench with its message, since its time would mean nothing.
long layer(const fs::path& dir, std::initializer_list<int> buttons) {
    long rows = 0;
    for (int i : buttons) {
        const archivemigrate::Esito e = archivemigrate::esegui(*archivemigrate::importazione(i), dir, {});
        if (e.stato != archivemigrate::Esito::Stato::Completata) {
            std::fprintf(stderr, "%s\n", text::cp1252ToUtf8(archivemigrate::messaggio(e)).c_str());
            std::exit(1);
        }
        for (const auto& [t, n] : e.registrate) rows += n;
    }
    return rows;
}

// The same imports both ways, each best of two on a fresh copy of `old`.
struct Figures {
    // Starts above any real time, so the first run always replaces it.
    double tBase = 1e30, tLayer = 1e30;
    long rowsBase = 0, rowsLayer = 0;
};
// Takes the two ways in turn and keeps the shorter time of each. The row counts are those of the
// last run.
template <class Base>
Figures compare(const fs::path& old, const fs::path& run, Base base, std::initializer_list<int> buttons) {
    // Both ways add rows to the archives, so a run on a used folder would start from the previous
    // run's data. Copying stays outside the timed part.
    auto fresh = [&] {
        fs::remove_all(run);
        fs::copy(old, run);
    };
    Figures f;
    for (int i = 0; i < 2; ++i) {
        fresh();
        f.tBase = std::min(f.tBase, bench::seconds([&] { f.rowsBase = base(run); }));
        fresh();
        f.tLayer = std::min(f.tLayer, bench::seconds([&] { f.rowsLayer = layer(run, buttons); }));
    }
    std::printf("rows stored: ArchiveMigrate %ld, hand-written %ld%s\n", f.rowsLayer, f.rowsBase,
                f.rowsLayer == f.rowsBase ? "" : "  (DIFFERENT)");
    return f;
}

void report(const char* what, const Figures& f) {
    std::printf("%-40s hand-written %7.2f s   ArchiveMigrate %7.2f s   ratio %5.2fx\n",
                what, f.tBase, f.tLayer, f.tLayer / f.tBase);
    bench::figure(std::string("migrate_bench ") + what, f.tLayer, f.tBase, 1.5, 60);
}

// Fills the item archive with codes 1 to 8, the names that the imports look up for their
// descriptions.
void itemsArchive(const fs::path& dir) {
    db::Database v = archives::createArchive(archives::archive(F::VociFattura), dir);
    db::Recordset rs = v.openRecordset("VociFattura");
    for (int code = 1; code <= 8; ++code) {
        rs.addNew();
        rs["NumeroHotel"] = 1;
        rs["Codice"] = code;
        rs["Descrizione"] = "VOCE " + std::to_string(code);
        rs.update();
    }
}

} // namespace

int main(int argc, char** argv) {
    const long invoices = argc > 1 ? std::atol(argv[1]) : 100000;
    const long guests = argc > 2 ? std::atol(argv[2]) : 100000;
    // The process number keeps two benches running at once out of each other's folder.
    const fs::path base = fs::temp_directory_path() / ("migrate_bench-" + std::to_string(::getpid()));
    const fs::path old = base / "old", run = base / "run";
    fs::create_directories(old);
    demo::writeOldInvoices(old, invoices, 10);
    demo::writeOldStatistics(old, 1991, 12);
    itemsArchive(old);
    // The archives to fill are created empty in the old folder, so each copy already has them and
    // their creation is not timed.
    for (const char* f : {F::Fatture, F::Riepiloghi}) archives::createArchive(archives::archive(f), old);
    std::printf("%ld invoices of 10 items, 12 statistics files (%.0f MB of old files)\n", invoices,
                static_cast<double>(files::length(old / "vfhfat01.dat")) / 1e6);
    namespace t = archivemigrate::tasto;
    const Figures documents = compare(old, run, baseline, {t::DocumentiFiscali, t::Statistiche});

    // Cleared so that the guest runs do not copy the invoice files along. This also removes the
    // item archive, which is why it is made again below.
    fs::remove_all(old);
    fs::create_directories(old);
    demo::writeOldGuests(old, guests);
    demo::writeOldCharges(old, guests * 10, guests);
    itemsArchive(old);
    for (const char* f : {F::SchedaCliente, F::DittaIntestataria, F::Arrangiamento, F::ContoCliente})
        archives::createArchive(archives::archive(f), old);
    std::printf("%ld guests, %ld charge lines (%.0f MB of old files)\n", guests, guests * 10,
                static_cast<double>(files::length(old / "vfhall01.dat") + files::length(old / "vfhadd01.dat")) / 1e6);
    const Figures guestsAndCharges = compare(old, run, baselineGuests, {t::ClientiHotel, t::AddHotel});
    fs::remove_all(base);

    report("import of invoices and statistics", documents);
    report("import of guests and charge lines", guestsAndCharges);
    // Success asks for equal row counts in both cases; the contents of the rows are not compared.
    return documents.rowsLayer == documents.rowsBase && guestsAndCharges.rowsLayer == guestsAndCharges.rowsBase ? 0 : 1;
}
