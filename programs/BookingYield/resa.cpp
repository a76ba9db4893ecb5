/*
 * Adds up the period's room lines by arrival day and draws the days as a framed table with
 * averages. StampaRiepilogoResa runs the chain: figureResa reads and adds, righeResa draws, and
 * the finished lines are then written. The yyyymmdd arrival text is the key joining the two
 * halves. The lines must reach the adding step sorted by reservation, because a new reservation is
 * recognised by comparing it with the day's previous one.
 */
#include "programs/BookingYield/resa.h"

#include "archives/definitions.h"
#include "framework/print/day_register.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <unordered_map>

namespace bookingyield {

namespace {

namespace A = archives;
namespace P = framework::print;
using text::Currency;

constexpr const char kImporto[] = "######0.00";

// The nine widths make 70 and the ten verticals bring a table line to 80 characters. righeResa
// pads its cells to these same widths, so the two change together.
const P::Register& registro() {
    static const P::Register r({{10, "   DATA   "},
                                {3, "ARR"},
                                {4, "PAX "},
                                {3, "CAM"},
                                {10, "TOT.PROD. "},
                                {10, "MEDIA PAX "},
                                {10, "MEDIA CAM "},
                                {10, "MEDIA NOTT"},
                                {10, "MEDIA PREN"}});
    return r;
}

struct Riga {
    std::int32_t NumeroPrenotazione = 0;
    std::string DataArrivo;
    std::int32_t persone = 0, camere = 0, notti = 0;
    std::optional<Currency> Totale;
};

// From 20240302 to 20240305 gives 3, and the same day gives 0. A date that does not parse also
// gives 0, so the line still adds its persons and rooms.
std::int32_t notti(const std::string& arrivo, const std::string& partenza) {
    const auto a = text::parseYyyymmdd(arrivo), p = text::parseYyyymmdd(partenza);
    return a && p ? static_cast<std::int32_t>(text::daysBetween(*a, *p)) : 0;
}

std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// The room lines that can count, in the order the days walk them: by reservation, then
// arrival, the table's order between equals.
std::vector<Riga> righe(const std::string& I, const std::string& F, const std::filesystem::path& folder) {
    // The parameters fill the question marks in order: arrival from I, arrival to F, departure
    // from I. The subquery is a first sieve that looks neither at the header's hotel nor at which
    // header comes first; figureResa makes the final choice by kind.
    db::Database d = db::Database::open(A::file::CamerePrenotazione, folder, true);
    // Kinds A, W and R are never read; a line whose stay ended before the first day is never
    // walked, and one that arrives and leaves on the first day is read as on any other day.
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroPrenotazione, DataArrivo, DataPartenza, NumeroPersone, QuantitàCamere, Totale "
        "FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND DataArrivo >= ? AND DataArrivo <= ? "
        "AND DataPartenza >= ? AND NumeroPersone > 0 AND NumeroPrenotazione IN (SELECT NumeroPrenotazione "
        "FROM Scheda_Prenotazione IN 'Scheda_Prenotazione.mdb' WHERE TipoPrenotazione <> 'A' AND "
        "TipoPrenotazione <> 'W' AND TipoPrenotazione <> 'R')",
        db::RecordsetType::Snapshot, {db::Value(I), db::Value(F), db::Value(I)});
    std::vector<Riga> out;
    for (; !rs.eof(); rs.moveNext()) {
        Riga r;
        r.NumeroPrenotazione = numero(rs.field(0).value());
        r.DataArrivo = rs.field(1).value().toText();
        r.notti = notti(r.DataArrivo, rs.field(2).value().isNull() ? std::string() : rs.field(2).value().toText());
        r.persone = numero(rs.field(3).value());
        r.camere = numero(rs.field(4).value());
        if (!rs.field(5).value().isNull()) r.Totale = rs.field(5).value().toCurrency();
        out.push_back(std::move(r));
    }
    // Stability matters: between lines of equal reservation and arrival, the first one read
    // supplies the production.
    std::stable_sort(out.begin(), out.end(), [](const Riga& a, const Riga& b) {
        if (a.NumeroPrenotazione != b.NumeroPrenotazione) return a.NumeroPrenotazione < b.NumeroPrenotazione;
        return a.DataArrivo < b.DataArrivo;
    });
    return out;
}

// The kind of the first header of hotel 1 of each reservation number.
std::unordered_map<std::int32_t, std::string> tipi(const std::filesystem::path& folder) {
    db::Database d = db::Database::open(A::file::SchedaPrenotazione, folder, true);
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroPrenotazione, TipoPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = 1",
        db::RecordsetType::Snapshot);
    std::unordered_map<std::int32_t, std::string> out;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& t = rs.field(1).value();
        // try_emplace keeps the kind met first and ignores later headers of the same number. A
        // null kind takes the place too, so a later header cannot fill it.
        out.try_emplace(numero(rs.field(0).value()), t.isNull() ? std::string() : t.toText());
    }
    return out;
}

std::string importo(Currency c) { return P::figure(text::Format(c, kImporto), 10); }

} // namespace

// Dividing the raw amount by divisor times scale gives whole units directly, and the 128-bit type
// keeps that product from overflowing. For -10 over 3 the division truncates to -3 with a
// remainder, and the differing signs take it down to -4.
Currency media(Currency produzione, std::int32_t divisore) {
    if (divisore == 0) return Currency();
    const text::Int128 den = static_cast<text::Int128>(divisore) * Currency::kScale;
    text::Int128 q = produzione.raw() / den;
    if ((produzione.raw() % den != 0) && ((produzione.raw() < 0) != (den < 0))) --q;  // down, as Int
    return Currency::fromUnits(static_cast<int64_t>(q));
}

std::map<std::string, Giorno> figureResa(const std::string& I, const std::string& F,
                                         const std::filesystem::path& folder) {
    const std::vector<Riga> lette = righe(I, F, folder);
    const auto tipo = tipi(folder);
    std::map<std::string, Giorno> out;
    std::map<std::string, std::int32_t> ultima;  // the day's previous counted reservation
    for (const Riga& r : lette) {
        auto t = tipo.find(r.NumeroPrenotazione);
        if (t == tipo.end() || (t->second != A::Scheda_Prenotazione::kConfermata &&
                                t->second != A::Scheda_Prenotazione::kSuAllotment))
            continue;
        // Created after the kind check, so a day whose lines are all refused gets no entry.
        Giorno& g = out[r.DataArrivo];
        auto [u, prima] = ultima.try_emplace(r.DataArrivo, r.NumeroPrenotazione);
        // After the sort, one reservation's lines for a day are adjacent, so the last number is
        // enough to compare. Lines of 80 and 40 for reservation 10 and one of 90 for 11 give 2
        // reservations and 170. A null Totale on the first line is not replaced by a later line's.
        if (prima || u->second != r.NumeroPrenotazione) {
            u->second = r.NumeroPrenotazione;
            ++g.prenotazioni;
            if (r.Totale) g.produzione += *r.Totale;
        }
        g.persone += r.persone;
        g.camere += r.camere;
        g.notti += r.notti;
    }
    return out;
}

std::vector<std::string> righeResa(const std::map<std::string, Giorno>& figure, const std::string& DataI,
                                   const std::string& DataF) {
    const P::Register& r = registro();
    std::vector<std::string> out = r.head(" STAMPA RIEPILOGO RESA PRENOTAZIONI DAL " + DataI + " AL " + DataF);
    Giorno totale;
    // The callback adds to totale while the days are drawn, so the foot must come after this loop.
    // A day without figures prints zeros.
    for (std::string& l : r.days(DataI, DataF, [&](const P::Register::Day& d) {
             auto f = figure.find(d.key);
             const Giorno g = f == figure.end() ? Giorno{} : f->second;
             totale.prenotazioni += g.prenotazioni;
             totale.persone += g.persone;
             totale.camere += g.camere;
             totale.produzione += g.produzione;
             return std::vector<std::string>{P::figure(g.prenotazioni, 3), P::figure(g.persone, 4),
                                             P::figure(g.camere, 3), importo(g.produzione),
                                             importo(media(g.produzione, g.persone)),
                                             importo(media(g.produzione, g.camere)),
                                             importo(media(g.produzione, g.notti)),
                                             importo(media(g.produzione, g.prenotazioni))};
         }))
        out.push_back(std::move(l));
    for (std::string& l : r.foot({"", P::figure(totale.prenotazioni, 3), P::figure(totale.persone, 4),
                                  P::figure(totale.camere, 3), importo(totale.produzione)}))
        out.push_back(std::move(l));
    return out;
}

void StampaRiepilogoResa(const std::string& DataI, const std::string& DataF, const framework::print::PrintMenu& menu,
                         const std::filesystem::path& folder) {
    // The report is complete before the file is touched, so an exception raised here leaves no
    // file written and no menu shown.
    const std::vector<std::string> linee =
        righeResa(figureResa(text::ddmmyyyyToYyyymmdd(text::Trim(DataI)), text::ddmmyyyyToYyyymmdd(text::Trim(DataF)),
                             folder),
                  DataI, DataF);
    P::writeReport(linee, folder);
    if (menu) menu();
}

} // namespace bookingyield
