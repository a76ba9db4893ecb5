/*
 * Serves the till with lists of groups and items, single items, prices, member cards and the
 * stored department filter. The lookups open their archive afresh on each call and keep nothing
 * afterwards; only Listino holds state, the prices of its last load. The list functions choose a
 * query by department or group, then hand the recordset to one helper that builds the visible
 * lines and the items behind them. Absent data comes back as an empty optional, a false or an
 * outcome value, while archive errors are caught only when a price list is loaded.
 */
#include "programs/BarCharges/voci.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <charconv>
#include <exception>

namespace barcharges {

namespace A = archives;

namespace {

constexpr int kRigheMassime = 9999;

// Columns count from 1: the pre-increment puts the first entry in c(1), so the five entries of
// colonneConto fill c(1) to c(5). AzzeraColonne has to run before the loop, or it would wipe what
// was just set.
framework::Colonne colonne(std::initializer_list<framework::Colonna> set) {
    framework::Colonne c;
    framework::AzzeraColonne(c);
    int i = 0;
    for (const auto& col : set) c(++i) = col;
    return c;
}

db::Database vociFattura(const Luoghi& luoghi) { return db::Database::open(A::file::VociFattura, luoghi.corrente, true); }

// Reads the row the recordset stands on, so the caller must have placed it on one. A null Importo
// becomes a default Currency and a null GruppoFatturazione becomes 0.
Voce voceCorrente(db::Recordset& rs) {
    Voce v;
    v.Codice = rs.value(A::VociFattura::Codice).toInt();
    v.Descrizione = rs.value(A::VociFattura::Descrizione).toText();
    const db::Value& importo = rs.value(A::VociFattura::Importo);
    v.Importo = importo.isNull() ? text::Currency() : importo.toCurrency();
    const db::Value& gruppo = rs.value(A::VociFattura::GruppoFatturazione);
    v.GruppoFatturazione = gruppo.isNull() ? 0 : gruppo.toInt();
    return v;
}

// Builds the visible list first, then goes back to each listed row by its bookmark, so voci[i] is
// the item behind lista.rows[i]. Walking the bookmarks rather than the recordset keeps the two in
// step whatever rows the list took.
ElencoVoci riempi(db::Recordset& rs, const framework::Colonne& colonne) {
    ElencoVoci e;
    e.lista = framework::costruisciLista(rs, "", colonne, kRigheMassime, true);
    for (const db::Bookmark& b : e.lista.rows) {
        rs.setBookmark(b);
        e.voci.push_back(voceCorrente(rs));
    }
    return e;
}

} // namespace

framework::Colonne colonneGruppi() { return colonne({{"Gruppi / Reparti", "Descrizione", 40, "S", "L"}}); }
framework::Colonne colonneVoci() { return colonne({{"Voci di Addebito", "Descrizione", 40, "S", "L"}}); }
framework::Colonne colonneConto() {
    return colonne({{"Descrizione", "Descrizione", 16, "S", "L"},
                    {"Imp.Uni.", "Unitario", 8, "N", "R"},
                    {"Qnt", "Quantità", 4, "N", "R"},
                    {"TOTALE", "Importo", 10, "N", "R"},
                    {"Codice", "VoceAddebito", 7, "S", "L"}});
}

std::string leggiReparto(const Luoghi& luoghi) {
    if (!files::exists(luoghi.reparto)) files::writeLines(luoghi.reparto, {""});
    const std::vector<std::string> righe = files::readLines(luoghi.reparto);
    // A file with no lines at all reads as an empty code, which means no filter.
    return righe.empty() ? std::string() : righe.front();
}

void scriviReparto(const Luoghi& luoghi, std::string_view codice) {
    files::writeLines(luoghi.reparto, {std::string(codice)});
}

bool filtraReparto(std::string_view reparto) { return !text::Trim(reparto).empty(); }

ElencoVoci elencoGruppi(const Luoghi& luoghi, std::string_view reparto, bool perCodice) {
    db::Database db = vociFattura(luoghi);
    std::string sql = "SELECT * FROM VociFattura WHERE Gruppo = 'S'";
    std::vector<db::Value> params;
    if (filtraReparto(reparto)) {
        // The clause and its parameter are added together, so the number of question marks matches
        // params in both cases.
        sql += " AND Reparto = ?";
        params.emplace_back(reparto);
    }
    if (perCodice) sql += " ORDER BY Codice";
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, params);
    return riempi(rs, colonneGruppi());
}

std::optional<ElencoVoci> elencoVoci(const Luoghi& luoghi, std::string_view reparto,
                                     std::optional<std::int16_t> gruppo) {
    std::string sql;
    db::Value param;
    // The department wins over the group: with both given, `gruppo` is ignored. Each query has
    // exactly one placeholder, so a single param serves both.
    if (filtraReparto(reparto)) {
        sql = "SELECT * FROM VociFattura WHERE Reparto = ? ORDER BY Codice";
        param = db::Value(reparto);
    } else if (gruppo) {
        sql = "SELECT * FROM VociFattura WHERE GruppoFatturazione = ? AND NumeroHotel = 1 ORDER BY Codice";
        param = db::Value::integer(*gruppo);
    } else {
        return std::nullopt;
    }
    // Opened only after a query has been chosen, so a call with neither filter returns without
    // touching the archive.
    db::Database db = vociFattura(luoghi);
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Snapshot, {param});
    return riempi(rs, colonneVoci());
}

std::optional<Voce> voce(const Luoghi& luoghi, std::int16_t codice) {
    db::Database db = vociFattura(luoghi);
    db::Recordset rs = db.openRecordset("SELECT * FROM VociFattura WHERE Codice = ?", db::RecordsetType::Snapshot,
                                        {db::Value::integer(codice)});
    if (rs.eof()) return std::nullopt;
    return voceCorrente(rs);
}

std::optional<std::int16_t> codiceDaDescrizione(const Luoghi& luoghi, std::string_view typed) {
    // An empty prefix would fit the beginning of any description, so it is refused before the
    // search.
    if (typed.empty()) return std::nullopt;
    db::Database db = vociFattura(luoghi);
    db::Recordset rs = db.openRecordset(A::VociFattura::kTable, db::RecordsetType::Dynaset);
    rs.findFirst(db::jet::Criteria().startsWith(A::VociFattura::Descrizione, typed).text());
    if (rs.noMatch()) return std::nullopt;
    return rs.value(A::VociFattura::Codice).toInt();
}

// Parses into an int and then checks the 16-bit range, so " 12 " gives 12 while "40000" parses but
// is refused instead of wrapping in the cast. "12a" fails because parsing stops before the end of
// the text, and "+5" fails because from_chars takes no plus sign.
std::optional<std::int16_t> numeroVoce(std::string_view testo) {
    const std::string t = text::Trim(testo);
    int n = 0;
    const char* end = t.data() + t.size();
    auto [p, ec] = std::from_chars(t.data(), end, n);
    if (t.empty() || ec != std::errc() || p != end || n < -32768 || n > 32767) return std::nullopt;
    return static_cast<std::int16_t>(n);
}

bool Listino::carica(const Luoghi& luoghi, std::string_view tariffario) {
    // Cleared before reading, so the prices of the previous list cannot survive a failed or empty
    // load.
    prezzi_.clear();
    try {
        db::Database db = db::Database::open(A::file::Tariffari, luoghi.programma, true);
        db::Recordset rs = db.openRecordset("SELECT CodiceVoce, Importo FROM Tariffari WHERE Sigla = ?",
                                            db::RecordsetType::Snapshot, {db::Value(tariffario)});
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& codice = rs.value(A::Tariffari::CodiceVoce);
            const db::Value& importo = rs.value(A::Tariffari::Importo);
            if (codice.isNull()) continue;
            // The first row of an item is its price, as a search would find it.
            prezzi_.try_emplace(codice.toLong(), importo.isNull() ? text::Currency() : importo.toCurrency());
        }
    } catch (const std::exception&) {
        // Drops rows read before the failure: a list is kept whole or not at all, and the caller
        // gets the same false as for an unknown code.
        prezzi_.clear();
    }
    return !prezzi_.empty();
}

// An item whose Importo was null still has an entry, so it gives the default Currency and not
// `predefinito`, which is only for codes absent from the list.
text::Currency Listino::prezzo(std::int32_t codice, text::Currency predefinito) const {
    auto it = prezzi_.find(codice);
    return it == prezzi_.end() ? predefinito : it->second;
}

std::string tariffarioNonCodificato(std::string_view tariffario) {
    return "Tariffario '" + std::string(tariffario) + "' non codificato. Procedo con i prezzi standard.";
}

// The result starts as SenzaArchivio, and the file is checked before opening so that a missing
// archive is returned as that outcome. No matching row gives NonAttiva; otherwise the first row
// supplies the room.
Tessera cercaTessera(const Luoghi& luoghi, std::string_view numero) {
    Tessera t;
    if (!files::exists(files::resolve(luoghi.corrente, A::file::Tessere))) return t;
    db::Database db = db::Database::open(A::file::Tessere, luoghi.corrente, true);
    db::Recordset rs = db.openRecordset("SELECT NumeroCamera FROM Tessere WHERE NumeroTessera = ?",
                                        db::RecordsetType::Snapshot, {db::Value(numero)});
    if (rs.eof()) {
        t.esito = Tessera::Esito::NonAttiva;
        return t;
    }
    t.esito = Tessera::Esito::Trovata;
    t.camera = rs.value(A::Tessere::NumeroCamera).toText();
    return t;
}

} // namespace barcharges
