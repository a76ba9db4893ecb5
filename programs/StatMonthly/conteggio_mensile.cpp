/*
 * Counts one month of guests out of the key-value rows of Riepiloghi. CalcolaClienti walks the
 * presence rows, first by nation and then by province, and for each one looks up the departures
 * and arrivals stored under the same detail code. Negozio fixes hotel and month for all these
 * queries, while CodiciComuni turns province codes into region names when the areas are grouped by
 * region. Row and month totals grow together, so a row that is skipped is missing from both.
 */
#include "programs/StatMonthly/conteggio_mensile.h"

#include "programs/StatMonthly/mese.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"

#include <functional>

namespace statmonthly {

namespace {

namespace ST = archives::Statistiche;
namespace CV = archives::CodiciVari;

// The store's rows of one hotel and month.
class Negozio {
public:
    Negozio(const fs::path& cartella, int16_t hotel, std::string chiave)
        : db_(db::Database::open(archives::file::Riepiloghi, cartella, true)), hotel_(hotel), chiave_(std::move(chiave)) {}

    // The rows of one kind in the order of their detail code; provinces only with a code.
    void perOgni(const char* tipo, bool soloConCodice, const std::function<void(const db::Value&, int64_t)>& f) {
        // The values are bound in the order of the question marks, so the optional detail
        // condition has to come last in both the text and the list.
        std::string sql = "SELECT Dettaglio, Valore FROM Riepiloghi WHERE NumeroHotel = ? AND AnnoMese = ? AND Tipo = ?";
        std::vector<db::Value> p = {db::Value::integer(hotel_), db::Value(chiave_), db::Value(tipo)};
        if (soloConCodice) {
            // Leaves out null codes as well as empty and blank ones, since a comparison with null
            // is not true in SQL.
            sql += " AND Dettaglio > ?";
            p.emplace_back(" ");
        }
        db::Recordset rs = db_.openRecordset(sql + " ORDER BY Dettaglio", db::RecordsetType::Snapshot, p);
        // `f` may call primo while this recordset is still open; CalcolaClienti does so for each
        // row it counts.
        for (; !rs.eof(); rs.moveNext()) f(rs.value("Dettaglio"), valore(rs.value("Valore")));
    }

    // The value of the first row of a kind with that detail code.
    std::optional<int64_t> primo(const char* tipo, const db::Value& dettaglio) {
        // In SQL null equals nothing, so the query could find no row; a nation stored without a
        // code keeps its presences but gets no movements.
        if (dettaglio.isNull()) return {};
        db::Recordset rs = db_.openRecordset(
            "SELECT Valore FROM Riepiloghi WHERE NumeroHotel = ? AND AnnoMese = ? AND Tipo = ? AND Dettaglio = ?",
            db::RecordsetType::Snapshot, {db::Value::integer(hotel_), db::Value(chiave_), db::Value(tipo), dettaglio});
        if (rs.eof()) return {};
        return valore(rs.value("Valore"));
    }

private:
    // The store keeps counts in a currency field; they are brought to whole units, and a null
    // counts as 0.
    static int64_t valore(const db::Value& v) { return v.isNull() ? 0 : v.toCurrency().roundToUnits(); }
    db::Database db_;
    int16_t hotel_;
    std::string chiave_;
};

// A comparison that yields no result counts as not past the blank.
bool oltreUnBlank(const db::Value& v) {
    const auto c = db::Value::compare(v, db::Value(" "));
    return c && *c > 0;
}

} // namespace

Raggruppamento raggruppamentoDi(std::string_view Combo1) {
    // The match is case-sensitive and on three letters, so a shorter text or "pro" selects the
    // region.
    return Combo1.substr(0, 3) == "Pro" ? Raggruppamento::Provincia : Raggruppamento::Regione;
}

std::string nonCodificata(std::string_view codice) { return "Non Codificata (" + std::string(codice) + ")"; }

CodiciComuni::CodiciComuni(const fs::path& cartella, int16_t hotel)
    : comuni_(db::Database::open(archives::file::Comuni, cartella, true)), hotel_(hotel) {}

// `campo` and `per` are pasted into the SQL because field names cannot be bound; pass only
// constants of the code, as the callers here do. `valore` is bound.
std::optional<std::string> CodiciComuni::cerca(const char* campo, const char* per, int tipo,
                                              const std::string& valore) const {
    db::Recordset rs = comuni_.openRecordset(
        "SELECT " + std::string(campo) + " FROM CodiciVari WHERE NumeroHotel = ? AND Tipo = ? AND " + per + " = ?",
        db::RecordsetType::Snapshot, {db::Value::integer(hotel_), db::Value(tipo), db::Value(valore)});
    if (rs.eof()) return {};
    return rs.value(campo).toText();
}

std::optional<std::string> CodiciComuni::perSigla(int tipo, const std::string& valore) const {
    return cerca("Descrizione", "Sigla", tipo, valore);
}

// Searches and returns the same field, so the result tells whether the name is coded and gives it
// as stored.
std::optional<std::string> CodiciComuni::perDescrizione(int tipo, const std::string& valore) const {
    return cerca("Descrizione", "Descrizione", tipo, valore);
}

// Takes two lookups: the province row gives the region's code, and that code's row among the
// regions gives the name.
std::optional<std::string> CodiciComuni::regioneDi(const std::string& provincia) const {
    const auto regione = cerca("Regione", "Sigla", CV::kProvince, provincia);
    if (!regione) return {};
    return perSigla(CV::kRegioni, *regione);
}

ConteggioMese CalcolaClienti(const fs::path& cartella, int16_t hotel, std::string_view Mese, Raggruppamento gruppo) {
    ConteggioMese c;
    Negozio negozio(cartella, hotel, annoMese(Mese));

    // Departures and arrivals of a code that has presences, into `riga` and the totals.
    auto movimenti = [&](const char* partenze, const char* arrivi, const db::Value& dettaglio, RigaMese* riga) {
        if (const auto v = negozio.primo(partenze, dettaglio)) {
            c.partenze += *v;
            if (riga) riga->partenze += *v;
        }
        if (const auto v = negozio.primo(arrivi, dettaglio)) {
            c.arrivi += *v;
            if (riga) riga->arrivi += *v;
        }
    };

    negozio.perOgni(ST::kPresenzeNaz, false, [&](const db::Value& dettaglio, int64_t presenze) {
        // Italians count by their provinces only.
        if (dettaglio.isText() && dettaglio.textRef() == "I") return;
        // The check stands before any adding, so nations past row 500 are missing from the month
        // totals too.
        if (c.nazioni.size() == kRigheMese) return;
        RigaMese& r = c.nazioni.emplace_back();
        // Only the printed key is replaced; movimenti below still searches with the stored code.
        r.chiave = oltreUnBlank(dettaglio) ? dettaglio.toText() : kSenzaCodice;
        r.presenze += presenze;
        c.presenze += presenze;
        movimenti(ST::kPartenzeNaz, ST::kArriviNaz, dettaglio, &r);
    });

    std::optional<CodiciComuni> codici;
    // Comuni is opened only for the region grouping, so counting by province works without that
    // archive.
    if (gruppo == Raggruppamento::Regione) codici.emplace(cartella, hotel);
    negozio.perOgni(ST::kPresenzePro, true, [&](const db::Value& dettaglio, int64_t presenze) {
        const std::string codice = dettaglio.toText();
        RigaMese* riga = nullptr;
        if (gruppo == Raggruppamento::Provincia) {
            if (c.aree.size() < kRigheMese) riga = &c.aree.emplace_back(RigaMese{codice});
        } else {
            // An uncoded province gets a row of its own, as the code is part of the name. Two
            // provinces of one region with 3 and 4 presences share a row of 7.
            const std::string chiave = codici->regioneDi(codice).value_or(nonCodificata(codice));
            for (RigaMese& r : c.aree)
                if (r.chiave == chiave) {
                    riga = &r;
                    break;
                }
            // Regions already in the table keep counting when it is full; only new ones are turned
            // away. The pointer stays good because `aree` does not grow again before this call
            // ends.
            if (!riga && c.aree.size() < kRigheMese) riga = &c.aree.emplace_back(RigaMese{chiave});
        }
        // A province beyond the table's rows is not counted at all.
        if (!riga) return;
        riga->presenze += presenze;
        c.presenze += presenze;
        movimenti(ST::kPartenzePro, ST::kArriviPro, dettaglio, riga);
    });
    return c;
}

} // namespace statmonthly
