/*
 * Rebuilds the Riserva table, one row for each allotment, room line and night, from the
 * reservations and the guests in house. Ricostruisci opens the archives and passes one Lavoro
 * through the steps inside a single transaction: the optional code check, the missing
 * substitutions, the allotments' nights, then the rooms used by reservations and by guests. The
 * nights are counted in memory and scriviRiserva writes them at the end. The order counts: a use
 * charged before its night exists is lost, and the charges need the substitutions.
 */
#include "programs/BlockRebuild/ricostruzione.h"

#include "archives/allotments.h"
#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace blockrebuild {

namespace F = archives::file;
namespace P = archives::Scheda_Prenotazione;
namespace R = archives::Riserva;

namespace {

// The reservation archives as the run's one connection names them.
const std::string kSchede = std::string(" FROM Scheda_Prenotazione IN '") + F::SchedaPrenotazione + "'";
// Both fragments begin with a space so that they can follow a column list directly, and the
// callers add their WHERE in the same way.
const std::string kCamere = std::string(" FROM Camere_Prenotazione IN '") + F::CamerePrenotazione + "'";

// Null reads as empty text, so a missing type or date still takes part in keys and comparisons.
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
// Keeps Null apart from 0: a row without hotel or number is dropped, while a number 0 is judged by
// each phase.
std::optional<std::int32_t> numero(const db::Value& v) {
    if (v.isNull()) return std::nullopt;
    return v.toLong();
}
// A holder's code or a count: an empty number holds 0.
std::int32_t oZero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// Texts that the archives' criteria find equal (case never counts) share this key.
std::string chiave(const std::string& s) { return text::upper(s); }

using Coppia = std::pair<std::int16_t, std::int32_t>;  // hotel, reservation number

// A reservation's header. The two holder codes stay optional because the code check must tell a
// missing code from a code 0.
struct Testata {
    std::int16_t NumeroHotel = 0;
    std::int32_t NumeroPrenotazione = 0;
    std::string NomeCliente, Ditta, Operatore;
    std::optional<std::int32_t> CodiceDitta, CodiceAgenzia;
};

// One room line. The dates are yyyymmdd text, so comparing them as text follows the calendar; the
// departure day is not a night.
struct RigaCamera {
    std::int16_t NumeroHotel = 0;
    std::int32_t NumeroPrenotazione = 0;
    std::string DataArrivo, DataPartenza, TipoCamera, NumeroCamera;
    int QuantitaCamere = 0;
};

// Type and code must equal the TipoDitta and CodiceDitta that FaseAllotments puts on the nights,
// or AggiornaRiserva finds nothing to charge.
struct Titolare {
    std::string Tipo;
    std::int32_t Codice = 0;
};

// Whose allotment a reservation draws on: "A" an agency's, any other Operatore a company's.
Titolare titolare(const Testata& t) {
    // A missing code becomes 0: an agency reservation without CodiceAgenzia looks for the nights
    // of agency 0.
    if (t.Operatore == P::kOperatoreAgenzia) return {R::kAgenzia, t.CodiceAgenzia.value_or(0)};
    return {R::kDitta, t.CodiceDitta.value_or(0)};
}

// The rows a query gives, each read once. A row without hotel or number is never found by the
// criteria that name them, so it is left out.
template <class Fn>
void perOgniRiga(db::Database& d, const std::string& sql, const std::vector<db::Value>& params, Fn&& fn) {
    // `fn` receives the recordset itself, placed on the current row, so it has to copy what it
    // wants to keep before the next one.
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) fn(rs);
}

// Headers of one kind in the order the query returns them. Where callers speak of the first or the
// later of two equal headers, it is this order that decides.
std::vector<Testata> testate(db::Database& d, const char* tipo) {
    std::vector<Testata> out;
    perOgniRiga(d,
                "SELECT NumeroHotel, NumeroPrenotazione, NomeCliente, Ditta, Operatore, CodiceDitta, CodiceAgenzia" +
                    kSchede + " WHERE TipoPrenotazione = ?",
                {db::Value(tipo)}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (!h || !n) return;
                    out.push_back({static_cast<std::int16_t>(*h), *n, testo(rs.field(2).value()),
                                   testo(rs.field(3).value()), testo(rs.field(4).value()),
                                   numero(rs.field(5).value()), numero(rs.field(6).value())});
                });
    return out;
}

// The room lines of the reservations whose header is of kind `tipo`, by hotel and number, in
// table order.
std::map<Coppia, std::vector<RigaCamera>> righeDi(db::Database& d, const char* tipo) {
    // The subquery matches the number alone, so lines of another hotel with the same number can
    // come along. They do not mix, because the key holds the hotel as well and callers look up by
    // both.
    std::map<Coppia, std::vector<RigaCamera>> out;
    perOgniRiga(d,
                "SELECT NumeroHotel, NumeroPrenotazione, DataArrivo, DataPartenza, TipoCamera, QuantitàCamere, "
                "NumeroCamera" +
                    kCamere + " WHERE NumeroPrenotazione In (SELECT NumeroPrenotazione" + kSchede +
                    " WHERE TipoPrenotazione = ?)",
                {db::Value(tipo)}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (!h || !n) return;
                    // The values follow the member order of RigaCamera, so column 6, the room,
                    // comes before column 5, the quantity.
                    out[{static_cast<std::int16_t>(*h), *n}].push_back(
                        {static_cast<std::int16_t>(*h), *n, testo(rs.field(2).value()), testo(rs.field(3).value()),
                         testo(rs.field(4).value()), testo(rs.field(6).value()), oZero(rs.field(5).value())});
                });
    return out;
}

} // namespace

// ------------------------------------------------------------------------------ the run's state

struct Lavoro {
    // All reading and writing goes through this one connection, which is what lets a single
    // rollback undo the whole run.
    db::Database d;
    Progresso progresso;
    std::string archivio;  // the archive being read or written, named by a failure
    Riserva riserva;
    std::vector<Coppia> rifatti;  // the allotments rebuilt, in the order their rows go in
    // RifAllot_Prenotazione: the first TipoCameraAll of each hotel, number and TipoCameraPre,
    // and every row as it is, to add none twice.
    std::map<std::tuple<std::int16_t, std::int32_t, std::string>, std::string> sostituto;
    // Room types are stored here as upper-case keys, so "dbl" and "DBL" count as the same
    // substitution.
    std::set<std::tuple<std::int16_t, std::int32_t, std::string, std::string>> sostituzioni;
    // Set after the first reading. A later call returns at once and so keeps the entries that
    // CreaRifAllot has added in memory.
    bool sostituzioniLette = false;
    Esito esito;

    // The callback may be empty, in which case the run goes on silently.
    void mostra(int casella, const std::string& t) {
        if (progresso) progresso(casella, t);
    }
    // Call it before each stretch of work on another archive; otherwise an error message names the
    // previous one.
    void su(const char* file) { archivio = file; }
};

namespace {

void leggiSostituzioni(Lavoro& l) {
    if (l.sostituzioniLette) return;
    l.su(F::RifAllotPrenotazione);
    perOgniRiga(l.d,
                std::string("SELECT NumeroHotel, NumeroPrenotazione, TipoCameraPre, TipoCameraAll FROM "
                            "RifAllot_Prenotazione IN '") +
                    F::RifAllotPrenotazione + "'",
                {}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (!h || !n) return;
                    const std::string pre = testo(rs.field(2).value()), all = testo(rs.field(3).value());
                    // The first row wins: with DBL to SGL and later DBL to TPL for one
                    // reservation, lines are charged to SGL, while both rows enter the set below.
                    l.sostituto.try_emplace({static_cast<std::int16_t>(*h), *n, chiave(pre)}, all);
                    l.sostituzioni.insert({static_cast<std::int16_t>(*h), *n, chiave(pre), chiave(all)});
                });
    l.sostituzioniLette = true;
}

// The room type a line of reservation (hotel, number) is charged to: its substitution's, else
// its own.
std::string tipoDaAddebitare(Lavoro& l, std::int16_t hotel, std::int32_t numero, const std::string& tipo) {
    // After CreaRifAllot this does nothing; it makes the lookup independent of who calls first.
    leggiSostituzioni(l);
    auto it = l.sostituto.find({hotel, numero, chiave(tipo)});
    // With a row DBL to SGL for this reservation, a DBL line is charged to SGL; a type without a
    // row comes back unchanged.
    return it == l.sostituto.end() ? tipo : it->second;
}

void mostraTestata(Lavoro& l, const Testata& t) {
    l.mostra(0, t.NomeCliente);
    l.mostra(1, t.Ditta);
}
void mostraDate(Lavoro& l, const std::string& arrivo, const std::string& partenza) {
    l.mostra(2, arrivo);
    l.mostra(3, partenza);
}

} // namespace

// ------------------------------------------------------------------------------ Riserva in memory

bool Riserva::Prima::operator()(const std::string& a, const std::string& b) const {
    // The same comparison as the end test in AggiornaRiserva, so lower_bound and the stop
    // condition agree on the order of the nights.
    return text::collate(a, b) < 0;
}

void Riserva::aggiungi(RigaRiserva r) {
    const Chiave k{r.NumeroHotel, r.TipoDitta, r.CodiceDitta, chiave(r.TipoCamere)};
    // Stores the row's position and not its address, since righe_ moves its rows as it grows. The
    // size is taken before the push, so it is the index the new row will get.
    notti_[k][r.DataAllotments].push_back(righe_.size());
    righe_.push_back(std::move(r));
}

// Charges Quante rooms to every night of this hotel, holder and room type from DataI up to, but
// not including, DataF: "20240301" to "20240303" touches the nights of the 1st and the 2nd. If the
// holder has several rows for one night, each gets the full charge.
void Riserva::AggiornaRiserva(std::int32_t Codice, const std::string& Tipo, const std::string& DataI,
                              const std::string& DataF, const std::string& TipoCamera, int Quante,
                              std::int16_t Hotel) {
    auto k = notti_.find(Chiave{Hotel, Tipo, Codice, chiave(text::Trim(TipoCamera))});
    // A holder without an allotment of this type is no error; the use is simply not counted.
    if (k == notti_.end()) return;
    for (auto it = k->second.lower_bound(DataI); it != k->second.end() && text::collate(it->first, DataF) < 0; ++it)
        for (size_t i : it->second) {
            RigaRiserva& r = righe_[i];
            // On an expired row, or one with a blank state, the used rooms grow and the unused
            // ones stay as they were.
            if (r.Scaduto == R::kScaduto || text::Trim(r.Scaduto).empty()) {
                r.CamereUtilizzate += Quante;
            } else if (r.Scaduto == R::kEsaurito) {
                // A full night goes on counting: with 0 unused, 2 more rooms leave -2, and the
                // state does not change back.
                r.CamereUtilizzate += Quante;
                r.CamereNonUtilizzate -= Quante;
            } else {
                // An open night with 5 unused rooms goes to 2 after a charge of 3, and a further 2
                // brings it to 0 and marks it full. A charge of 6 leaves -1 and the night stays
                // open. A night of 0 rooms is marked full even by a charge of 0.
                if (Quante > 0) {
                    r.CamereUtilizzate += Quante;
                    r.CamereNonUtilizzate -= Quante;
                }
                // Only exactly none left: a use beyond the allotment stays a negative count.
                if (r.CamereNonUtilizzate == 0) r.Scaduto = R::kEsaurito;
            }
        }
}

// ------------------------------------------------------------------------------ the code check

void VerificaCodici(Lavoro& l, int anno) {
    // The year 2024 gives "20240101", compared as text with DataArrivo; lines that arrive earlier
    // are left out of the check.
    const std::string dal = std::to_string(anno) + "0101";
    l.su(F::SchedaPrenotazione);
    // The "D" headers, the first of each hotel and number, where their Operatore can be written.
    struct Capo {
        Testata t;
        db::Bookmark segno;
    };
    std::map<Coppia, Capo> capi;
    // Stays open until the Operatore values are written below, because the bookmarks lead back
    // into this very recordset.
    db::Recordset teste = l.d.openRecordset(
        "SELECT NumeroHotel, NumeroPrenotazione, NomeCliente, Ditta, Operatore, CodiceDitta, CodiceAgenzia" + kSchede +
            " WHERE TipoPrenotazione = ?",
        db::RecordsetType::Dynaset, {db::Value(P::kSuAllotment)});
    for (; !teste.eof(); teste.moveNext()) {
        const auto h = numero(teste.field(0).value());
        const auto n = numero(teste.field(1).value());
        if (!h || !n) continue;
        // try_emplace keeps the first header of a hotel and number; a repeated one neither
        // replaces it nor gets its Operatore written.
        capi.try_emplace({static_cast<std::int16_t>(*h), *n},
                         Capo{{static_cast<std::int16_t>(*h), *n, testo(teste.field(2).value()),
                               testo(teste.field(3).value()), testo(teste.field(4).value()),
                               numero(teste.field(5).value()), numero(teste.field(6).value())},
                              teste.bookmark()});
    }

    // The allotments with a room line arriving from that day: the first of each hotel and holder.
    l.su(F::CamerePrenotazione);
    // Gathered first, so that the next loop can pass over allotments whose lines all arrive before
    // the year.
    std::set<Coppia> recenti;
    perOgniRiga(l.d, "SELECT NumeroHotel, NumeroPrenotazione" + kCamere + " WHERE TipoPrenotazione = ? AND DataArrivo >= ?",
                {db::Value(P::kAllotment), db::Value(dal)}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (h && n) recenti.insert({static_cast<std::int16_t>(*h), *n});
                });
    l.su(F::SchedaPrenotazione);
    // Two maps, because agency 7 and company 7 are different holders. A header with both codes
    // enters both.
    std::map<std::pair<std::int16_t, std::int32_t>, std::int32_t> diAgenzia, diDitta;
    for (const Testata& t : testate(l.d, P::kAllotment)) {
        if (!recenti.count({t.NumeroHotel, t.NumeroPrenotazione})) continue;
        // The first allotment of a holder stays; a second one for the same agency is not offered
        // to any line.
        if (t.CodiceAgenzia) diAgenzia.try_emplace({t.NumeroHotel, *t.CodiceAgenzia}, t.NumeroPrenotazione);
        if (t.CodiceDitta) diDitta.try_emplace({t.NumeroHotel, *t.CodiceDitta}, t.NumeroPrenotazione);
    }

    // The "D" lines from that day without an allotment number. Every line of one reservation
    // gets the same number, so they are written together.
    l.su(F::CamerePrenotazione);
    std::map<Coppia, std::int32_t> numeri;
    std::set<Coppia> esaminate;
    perOgniRiga(
        l.d, "SELECT NumeroHotel, NumeroPrenotazione, CodiceAllotment, DataArrivo, DataPartenza" + kCamere +
                 " WHERE TipoPrenotazione = ? AND DataArrivo >= ?",
        {db::Value(P::kSuAllotment), db::Value(dal)}, [&](db::Recordset& rs) {
            const auto h = numero(rs.field(0).value());
            const auto n = numero(rs.field(1).value());
            // A line that already has an allotment number is left alone, and so is one without a
            // hotel or number.
            if (!h || !n || oZero(rs.field(2).value()) != 0) return;
            const Coppia c{static_cast<std::int16_t>(*h), *n};
            auto capo = capi.find(c);
            if (capo == capi.end()) return;
            const Testata& t = capo->second.t;
            mostraTestata(l, t);
            mostraDate(l, testo(rs.field(3).value()), testo(rs.field(4).value()));
            const bool agenzia = t.Operatore == P::kOperatoreAgenzia;
            // Noted before the code is looked at, so the Operatore is written even when the
            // company has no code or no allotment is found.
            if (!agenzia) esaminate.insert(c);
            const std::optional<std::int32_t>& codice = agenzia ? t.CodiceAgenzia : t.CodiceDitta;
            if (!codice) return;
            const auto& elenco = agenzia ? diAgenzia : diDitta;
            auto trovato = elenco.find({c.first, *codice});
            // Each line of a reservation reaches the same header and so the same number; writing
            // the entry again changes nothing.
            if (trovato != elenco.end()) numeri[c] = trovato->second;
        });

    l.su(F::SchedaPrenotazione);
    for (const Coppia& c : esaminate) {
        teste.setBookmark(capi.at(c).segno);
        // A header that already holds the value is not edited, which spares a pointless write.
        if (testo(teste.field(4).value()) == P::kOperatoreDitta) continue;
        teste.edit();
        teste[4] = db::Value(P::kOperatoreDitta);
        teste.update();
    }
    teste.close();
    l.su(F::CamerePrenotazione);
    // The UPDATE repeats the tests on date and empty number, so within a reservation the lines
    // that had a number keep it. Its row count goes into the result.
    for (const auto& [c, allotment] : numeri)
        l.esito.codiciCompletati += l.d.execute(
            "UPDATE Camere_Prenotazione IN '" + std::string(F::CamerePrenotazione) +
                "' SET CodiceAllotment = ? WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND TipoPrenotazione = ? "
                "AND DataArrivo >= ? AND (CodiceAllotment Is Null OR CodiceAllotment = 0)",
            {db::Value::longValue(allotment), db::Value::integer(c.first), db::Value::longValue(c.second),
             db::Value(P::kSuAllotment), db::Value(dal)});
}

// ------------------------------------------------------------------------------ the substitutions

void CreaRifAllot(Lavoro& l) {
    // The existing rows have to be in memory first, because the insert into the set below is what
    // stops a substitution from being added twice.
    leggiSostituzioni(l);
    l.su(F::CamerePrenotazione);
    // The allotments' lines: the room types each holds, and that of its first line.
    struct Tipi {
        std::set<std::string> tenuti;
        std::string primo;
    };
    std::map<Coppia, Tipi> allotment;
    perOgniRiga(l.d, "SELECT NumeroHotel, NumeroPrenotazione, TipoCamera" + kCamere + " WHERE TipoPrenotazione = ?",
                {db::Value(P::kAllotment)}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (!h || !n) return;
                    const std::string tipo = testo(rs.field(2).value());
                    // `nuovo` is true just for the allotment's first line, so `primo` keeps that
                    // line's type while `tenuti` collects them all.
                    auto [it, nuovo] = allotment.try_emplace({static_cast<std::int16_t>(*h), *n});
                    if (nuovo) it->second.primo = tipo;
                    it->second.tenuti.insert(chiave(tipo));
                });
    struct Nuova {
        std::int16_t hotel;
        std::int32_t numero;
        std::string pre, all;
    };
    std::vector<Nuova> nuove;
    // Looks for lines whose room type the allotment does not hold. An allotment holding SGL and
    // TPL, in that order, gives a DBL line the substitution DBL to SGL.
    perOgniRiga(l.d,
                "SELECT NumeroHotel, NumeroPrenotazione, TipoCamera, CodiceAllotment" + kCamere +
                    " WHERE TipoPrenotazione = ? AND NumeroPrenotazione > 0",
                {db::Value(P::kSuAllotment)}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    const std::int32_t codice = oZero(rs.field(3).value());
                    // A line drawing on no allotment has no allotment room type to be charged to.
                    if (!h || !n || codice == 0) return;
                    const std::int16_t hotel = static_cast<std::int16_t>(*h);
                    const std::string tipo = testo(rs.field(2).value());
                    auto a = allotment.find({hotel, codice});
                    // Nothing is added when the allotment does not exist in the same hotel or
                    // already holds the type, compared without regard to case.
                    if (a == allotment.end() || a->second.tenuti.count(chiave(tipo))) return;
                    const std::string& all = a->second.primo;
                    // Fails for a row already in the archive and for a second line of the same
                    // type, so two DBL lines give one row.
                    if (!l.sostituzioni.insert({hotel, *n, chiave(tipo), chiave(all)}).second) return;
                    // An older substitution for this type stays in force for the charges, even
                    // when a new row is added beside it.
                    l.sostituto.try_emplace({hotel, *n, chiave(tipo)}, all);
                    nuove.push_back({hotel, *n, tipo, all});
                });
    l.su(F::RifAllotPrenotazione);
    // Written after the reading loop has ended, so no row is inserted while its source is still
    // being read.
    for (const Nuova& r : nuove)
        l.d.execute("INSERT INTO RifAllot_Prenotazione IN '" + std::string(F::RifAllotPrenotazione) +
                        "' (NumeroHotel, NumeroPrenotazione, TipoCameraPre, TipoCameraAll, NumeroCamera) "
                        "VALUES (?, ?, ?, ?, ?)",
                    {db::Value::integer(r.hotel), db::Value::longValue(r.numero), db::Value(r.pre), db::Value(r.all),
                     db::Value(archives::kVuoto)});
    l.esito.sostituzioni += static_cast<long>(nuove.size());
}

// ------------------------------------------------------------------------------ the three phases

void FaseAllotments(Lavoro& l) {
    // Turns each allotment's room lines into nights with all rooms unused. Nothing is charged
    // here; the two phases that follow look these nights up.
    l.su(F::SchedaPrenotazione);
    const std::vector<Testata> elenco = testate(l.d, P::kAllotment);
    l.su(F::CamerePrenotazione);
    const auto righe = righeDi(l.d, P::kAllotment);
    // A number that two headers share is rebuilt by the later one.
    std::map<Coppia, std::vector<RigaRiserva>> notti;
    std::vector<Coppia> ordine;
    for (const Testata& t : elenco) {
        // Reservation numbers of 0 or less are no allotments, and their rows in Riserva are not
        // touched.
        if (t.NumeroPrenotazione <= 0) continue;
        mostraTestata(l, t);
        const Coppia c{t.NumeroHotel, t.NumeroPrenotazione};
        std::vector<RigaRiserva>& fatte = notti[c];
        fatte.clear();
        // A repeated header moves its allotment to the later place: headers 5, 7, 5 give the order
        // 7, 5, with the nights of 5 built once.
        if (auto gia = std::find(ordine.begin(), ordine.end(), c); gia != ordine.end()) ordine.erase(gia);
        ordine.push_back(c);
        // A company code above 0 makes the allotment a company's, even if an agency code is there
        // too. Otherwise it is the agency's, with 0 for a missing code.
        const bool ditta = t.CodiceDitta.value_or(0) > 0;
        auto it = righe.find(c);
        // An allotment without lines stays in `ordine`, so its old rows are still deleted although
        // no new ones follow.
        if (it == righe.end()) continue;
        for (const RigaCamera& r : it->second) {
            mostraDate(l, r.DataArrivo, r.DataPartenza);
            // A departure on or before the arrival gives no nights, and such a line is passed over
            // before its date is parsed.
            if (text::collate(r.DataArrivo, r.DataPartenza) >= 0) continue;
            std::optional<text::Date> notte = text::parseYyyymmdd(r.DataArrivo);
            // One unreadable arrival stops the whole run: the exception reaches Ricostruisci,
            // which rolls everything back.
            if (!notte)
                throw std::runtime_error("la data di arrivo \"" + r.DataArrivo + "\" dell'allotment n. " +
                                         std::to_string(t.NumeroPrenotazione) + " (hotel " +
                                         std::to_string(t.NumeroHotel) + ") non è una data");
            const std::string camera = framework::Sistema(std::string_view(r.NumeroCamera), 0);
            // The date is moved first and the text made from it, so month ends come out right:
            // "20240228" to "20240301" gives the nights 20240228 and 20240229.
            for (std::string giorno = r.DataArrivo; text::collate(giorno, r.DataPartenza) < 0;
                 notte = notte->addDays(1), giorno = text::toYyyymmdd(*notte)) {
                RigaRiserva n;
                n.NumeroHotel = t.NumeroHotel;
                n.TipoDitta = ditta ? R::kDitta : R::kAgenzia;
                n.NumeroPrenotazione = t.NumeroPrenotazione;
                n.CodiceDitta = ditta ? *t.CodiceDitta : t.CodiceAgenzia.value_or(0);
                n.DataAllotments = giorno;
                n.TipoCamere = r.TipoCamera;
                n.TotaleCamere = r.QuantitaCamere;
                n.CamereNonUtilizzate = r.QuantitaCamere;
                n.Scaduto = R::kAperto;
                n.NumeroCamera = camera;
                fatte.push_back(std::move(n));
            }
        }
    }
    // Added to the index only now, since until the last header a repeated one could still discard
    // nights already built.
    for (const Coppia& c : ordine)
        for (RigaRiserva& r : notti[c]) l.riserva.aggiungi(std::move(r));
    // `ordine` is moved away here, so this has to stay after the loop that reads it.
    l.rifatti = std::move(ordine);
}

// Charges every room line of the reservations on an allotment, each with its own quantity. It
// works on the nights in memory and writes no archive.
void FasePrenotazioni(Lavoro& l) {
    l.su(F::SchedaPrenotazione);
    const std::vector<Testata> elenco = testate(l.d, P::kSuAllotment);
    l.su(F::CamerePrenotazione);
    const auto righe = righeDi(l.d, P::kSuAllotment);
    for (const Testata& t : elenco) {
        if (t.NumeroPrenotazione <= 0) continue;
        mostraTestata(l, t);
        const Titolare chi = titolare(t);
        auto it = righe.find({t.NumeroHotel, t.NumeroPrenotazione});
        if (it == righe.end()) continue;
        for (const RigaCamera& r : it->second) {
            // The substitution comes before the charge, because the nights are filed under the
            // allotment's room type and not the one reserved.
            const std::string tipo = tipoDaAddebitare(l, t.NumeroHotel, t.NumeroPrenotazione, r.TipoCamera);
            mostraDate(l, r.DataArrivo, r.DataPartenza);
            l.riserva.AggiornaRiserva(chi.Codice, chi.Tipo, r.DataArrivo, r.DataPartenza, tipo, r.QuantitaCamere,
                                      r.NumeroHotel);
        }
    }
}

// Charges one room for each occupied card. The way leads from the guest's room number to its type,
// from the reservation number to the header, and then to the line of that type; a guest for whom
// one of these is missing is passed over.
void FaseOspiti(Lavoro& l) {
    l.su(F::SchedaPrenotazione);
    std::map<Coppia, Testata> capi;
    // Elements are moved out of the temporary vector, which the range loop keeps alive. The first
    // header of a number wins here, unlike in FaseAllotments.
    for (Testata& t : testate(l.d, kPresaInCarico)) capi.try_emplace({t.NumeroHotel, t.NumeroPrenotazione}, std::move(t));
    l.su(F::CamerePrenotazione);
    const auto righe = righeDi(l.d, kPresaInCarico);
    l.su(F::NumeriCamere);
    std::map<std::pair<std::int16_t, std::string>, std::string> tipoCamera;
    perOgniRiga(l.d, std::string("SELECT NumeroHotel, NumeroCamera, TipoCamera FROM NumeriCamere IN '") + F::NumeriCamere + "'",
                {}, [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    if (h)
                        tipoCamera.try_emplace({static_cast<std::int16_t>(*h), chiave(testo(rs.field(1).value()))},
                                               testo(rs.field(2).value()));
                });
    l.su(F::SchedaCliente);
    struct Ospite {
        std::int16_t hotel;
        std::int32_t numero;
        std::string camera;
    };
    std::vector<Ospite> ospiti;
    // Takes just the first member of a card, so a room shared by three people counts once.
    perOgniRiga(l.d,
                std::string("SELECT NumeroHotel, NumeroPrenotazione, NumeroCamera FROM Scheda_Cliente IN '") +
                    F::SchedaCliente + "' WHERE NumeroComponente = ? AND Partito <> ?",
                {db::Value::integer(archives::Scheda_Cliente::kPrimoComponente),
                 db::Value(archives::Scheda_Cliente::kPartito)},
                [&](db::Recordset& rs) {
                    const auto h = numero(rs.field(0).value());
                    const auto n = numero(rs.field(1).value());
                    if (h && n) ospiti.push_back({static_cast<std::int16_t>(*h), *n, testo(rs.field(2).value())});
                });
    for (const Ospite& o : ospiti) {
        auto camera = tipoCamera.find({o.hotel, chiave(o.camera)});
        if (camera == tipoCamera.end()) continue;
        auto capo = capi.find({o.hotel, o.numero});
        if (capo == capi.end()) continue;
        const Testata& t = capo->second;
        mostraTestata(l, t);
        const Titolare chi = titolare(t);
        auto it = righe.find({t.NumeroHotel, t.NumeroPrenotazione});
        if (it == righe.end()) continue;
        const RigaCamera* riga = nullptr;
        // Compares the type of the room really occupied with the types reserved; the first
        // matching line gives the dates, even if several have that type.
        for (const RigaCamera& r : it->second)
            if (chiave(r.TipoCamera) == chiave(camera->second)) {
                riga = &r;
                break;
            }
        if (!riga) continue;
        // Substituted after the match, since the lines still carry the reserved type while the
        // nights carry the allotment's.
        const std::string tipo = tipoDaAddebitare(l, t.NumeroHotel, t.NumeroPrenotazione, riga->TipoCamera);
        mostraDate(l, riga->DataArrivo, riga->DataPartenza);
        // The reservation's nights, not the guest's own.
        l.riserva.AggiornaRiserva(chi.Codice, chi.Tipo, riga->DataArrivo, riga->DataPartenza, tipo, 1,
                                  riga->NumeroHotel);
    }
}

// ------------------------------------------------------------------------------ the whole run

namespace {

void scriviRiserva(Lavoro& l) {
    l.su(F::Davurivadu);
    // All old rows go before the first new one is inserted. Rows of allotments that were not
    // rebuilt stay as they are.
    for (const Coppia& c : l.rifatti)
        l.d.execute("DELETE FROM Riserva WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
                    {db::Value::integer(c.first), db::Value::longValue(c.second)});
    // The new rows go in grouped by allotment, in the order of `rifatti`.
    for (const RigaRiserva& r : l.riserva.righe())
        l.d.execute("INSERT INTO Riserva (NumeroHotel, TipoDitta, NumeroPrenotazione, CodiceDitta, DataAllotments, "
                    "TipoCamere, TotaleCamere, CamereUtilizzate, CamereNonUtilizzate, Scaduto, NumeroCamera) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    {db::Value::integer(r.NumeroHotel), db::Value(r.TipoDitta), db::Value::longValue(r.NumeroPrenotazione),
                     db::Value::longValue(r.CodiceDitta), db::Value(r.DataAllotments), db::Value(r.TipoCamere),
                     db::Value(r.TotaleCamere), db::Value(r.CamereUtilizzate), db::Value(r.CamereNonUtilizzate),
                     db::Value(r.Scaduto), db::Value(r.NumeroCamera)});
    l.esito.righeRiserva = static_cast<long>(l.riserva.righe().size());
}

} // namespace

Esito Ricostruisci(const fs::path& folder, int anno, bool verificaCodici, const Progresso& progresso) {
    // Held until the function returns or throws, so it also covers the rollback and the removal of
    // a new archive.
    files::NamedLock lock(folder, kNomeBlocco);
    // Does not wait: a second run on the same folder ends here, before it has opened anything.
    if (!lock.tryLock())
        throw RicostruzioneError("Un'altra ricostruzione della situazione Davurivadu è in corso su questi archivi: "
                                 "riprovare quando è finita.");
    // Used for checking and removing the substitutions file; the open and create calls get
    // `folder` as it was passed.
    const fs::path dir = folder.empty() ? files::archivesFolder() : folder;
    Lavoro l;
    l.progresso = progresso;
    bool creato = false;
    try {
        l.su(F::Davurivadu);
        l.d = archives::apriAllotments({archives::Riserva::kTable}, folder);
        l.su(F::RifAllotPrenotazione);
        // The file has to exist before the attach below. It is made outside the transaction, so a
        // rollback cannot take it away; `creato` remembers to do so.
        if (!files::exists(files::resolve(dir, F::RifAllotPrenotazione))) {
            archives::createArchive(archives::archive(F::RifAllotPrenotazione), folder).close();
            creato = true;
        }
        // Attached before the transaction, which an attach cannot join.
        for (const char* f : {F::SchedaPrenotazione, F::CamerePrenotazione, F::RifAllotPrenotazione, F::SchedaCliente,
                              F::NumeriCamere}) {
            l.su(f);
            l.d.attach(f);
        }
        l.d.beginTrans();
        // Comes first because CreaRifAllot reads the allotment numbers that this check fills in.
        if (verificaCodici) VerificaCodici(l, anno);
        CreaRifAllot(l);
        FaseAllotments(l);
        FasePrenotazioni(l);
        FaseOspiti(l);
        scriviRiserva(l);
        l.d.commitTrans();
    } catch (const std::exception& e) {
        if (l.d.isOpen()) {
            // The depth is 0 when the failure came before beginTrans, for instance during an
            // attach; there is then nothing to roll back.
            if (l.d.transactionDepth() > 0) l.d.rollback();
            // The connection is closed before the file is removed, since Windows refuses to delete
            // a file that is still open.
            l.d.close();
        }
        // A substitutions archive made for this run goes with it.
        if (creato) fs::remove(files::resolve(dir, F::RifAllotPrenotazione));
        // Wraps any failure in one error type, with the archive last named through `su` and the
        // original text.
        throw RicostruzioneError("Ricostruzione non eseguita (archivio " + l.archivio + "): " + e.what() +
                                 "\nNessun archivio è stato cambiato.");
    }
    return l.esito;
}

} // namespace blockrebuild
