/*
 * Builds the table SalesDigest and hands it to Tipora. ElaboraVendite drives the run: the typed
 * dates become a list of steps, gruppi picks the invoicing groups, somme adds up their invoice
 * lines for the period and the year before, and one row is written per group and step. Sums and
 * rows meet only through the map key of code and date text, so chiave must shape that key alike on
 * both sides. Checks come before the turn is taken; reading, rebuild and hand-off then follow in
 * that order while it is held.
 */
#include "programs/SalesDigest/vendite.h"

#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/program_state.h"
#include "framework/tipora/handoff.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace salesdigest {

namespace fs = std::filesystem;
namespace F = archives::file;
using text::Currency;
using text::Date;

namespace {

// The digest belongs to the first hotel, and so does every selection it makes.
constexpr int16_t kHotel = 1;

// ElaboraVendite fills these fields by position, rs[0] to rs[8], so a field moved or inserted here
// must be moved there too.
db::TableDef tabella() {
    using T = db::FieldType;
    return {"SalesDigest",
            {{"NumeroHotel", T::Integer},
             {"DataRiferimento", T::Text, 8},
             {"CodiceVoce", T::Integer},
             {"Descrizione", T::Text, 40},
             {"QntAnno1", T::Long},
             {"ImpAnno1", T::Currency},
             {"QntAnno2", T::Long},
             {"ImpAnno2", T::Currency},
             {"Differenza", T::Single}}};
}

// The description stays a db::Value, so it goes from VociFattura into the digest row without
// passing through text.
struct Gruppo {
    int16_t codice;
    db::Value descrizione;
};

struct Somma {
    int64_t quantita = 0;
    Currency importo;
};

// Ordinary and credit-note sums of one group and one day or month.
struct Somme {
    Somma ordinarie, accrediti;
    // Credit-note amounts are subtracted here, so they are expected with the same sign as ordinary
    // ones: 10 invoiced and 3 credited give 7.
    Somma netto() const { return {ordinarie.quantita - accrediti.quantita, ordinarie.importo - accrediti.importo}; }
};

// The key a line's date counts under: the day, or its year and month in a monthly run.
std::string chiave(std::string_view data, bool giornaliero) {
    // 20240315 stays whole in a daily run and becomes 202403 in a monthly one, so all days of a
    // month fall under one key.
    return std::string(giornaliero ? data : data.substr(0, std::min<size_t>(6, data.size())));
}
std::string chiave(Date d, bool giornaliero) { return chiave(text::toYyyymmdd(d), giornaliero); }

// `box` only chooses which date the error names: 0 the first, any other value the second.
Date data(const std::string& testo, int box) {
    std::optional<Date> d = text::parseDdmmyyyy(text::Trim(testo));
    if (!d)
        throw framework::RunError(std::string(box == 0 ? "Dalla data" : "Alla data") +
                                  " non valida: scrivere la data come gg/mm/aaaa.");
    return *d;
}

std::vector<Gruppo> gruppi(const fs::path& folder, const Argomenti& a) {
    std::vector<Gruppo> out;
    framework::readArchive(folder, F::VociFattura, [&](db::Database& d) {
        // The order by code matters beyond the printout: somme takes the first and last group as
        // the bounds of its code range.
        db::Recordset rs = d.openRecordset(
            "SELECT Codice, Descrizione, GruppoFatturazione FROM VociFattura WHERE NumeroHotel = ? AND Codice >= ? AND "
            "Codice <= ? ORDER BY Codice",
            db::RecordsetType::Snapshot,
            {db::Value::integer(kHotel), db::Value(text::Val(a.dallaVoce)), db::Value::integer(a.allaVoce)});
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value codice = rs[0].value(), gruppo = rs[2].value();
            // Only the heads of the invoicing groups, and no code of 0 or below.
            if (!codice.isNumeric() || !gruppo.isNumeric() || codice.toLong() <= 0) continue;
            // A head is a code that names itself as its group: code 10 in group 10 is kept, code
            // 12 in group 10 is skipped.
            if (codice.toLong() != gruppo.toLong()) continue;
            out.push_back({static_cast<int16_t>(codice.toLong()), rs[1].value()});
        }
    });
    return out;
}

// Every sum the digest needs, in one grouped pass over the lines of both periods. A line's
// document is the one of its whole key, issue date included: the numbers start again each year.
std::map<std::pair<int, std::string>, Somme> somme(const fs::path& folder, const Argomenti& a,
                                                   const std::vector<Gruppo>& g, const std::vector<Date>& p) {
    std::map<std::pair<int, std::string>, Somme> out;
    // g.front() and p.back() below need at least one element; with no group or no step there is
    // nothing to sum.
    if (g.empty() || p.empty()) return out;
    const std::string campo = a.perEmissione ? "r.DataEmissione" : "r.DataAddebito";
    // Dates are compared as text. In a monthly run March 2024 spans 20240300 to 20240399, so whole
    // months are counted even when the period starts or ends inside one.
    auto dal = [&](Date d) { return a.giornaliero ? text::toYyyymmdd(d) : chiave(d, false) + "00"; };
    auto al = [&](Date d) { return a.giornaliero ? text::toYyyymmdd(d) : chiave(d, false) + "99"; };
    // Annullato and RiepAcc are part of the grouping so that the loop below can still drop or sort
    // whole sums by them. A period longer than a year overlaps its own previous year, but the OR
    // selects a line once and its date decides the key.
    const std::string sql =
        "SELECT r.CodiceVoce, " + campo + ", t.Annullato, t.RiepAcc, Sum(r.Quantità), Sum(r.Importo) FROM "
        "DettaglioFattura AS r INNER JOIN DatiFattura AS t ON r.NumeroHotel = t.NumeroHotel AND r.DataEmissione = "
        "t.DataEmissione AND r.TipoDocumento = t.TipoDocumento AND r.NDocumento = t.NDocumento AND r.Contatore = "
        "t.Contatore WHERE r.NumeroHotel = ? AND "
        "r.CodiceVoce >= ? AND r.CodiceVoce <= ? AND ((" + campo + " >= ? AND " + campo + " <= ?) OR (" + campo +
        " >= ? AND " + campo + " <= ?)) GROUP BY r.CodiceVoce, " + campo + ", t.Annullato, t.RiepAcc";
    // The order follows the question marks: hotel, code range, this period, then the same period a
    // year earlier.
    const std::vector<db::Value> valori{db::Value::integer(kHotel),  db::Value::integer(g.front().codice),
                                        db::Value::integer(g.back().codice), dal(p.front()), al(p.back()),
                                        dal(annoPrima(p.front())), al(annoPrima(p.back()))};
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        for (db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, valori); !rs.eof(); rs.moveNext()) {
            const db::Value codice = rs[0].value();
            if (!codice.isNumeric()) continue;
            // A cancelled document never counts, nor one left out of the takings.
            if (text::equalsNoCase(rs[2].value().toText(), archives::DatiFattura::kAnnullato)) continue;
            const std::string riep = rs[3].value().toText();
            if (text::equalsNoCase(riep, archives::DatiFattura::kEsclusoIncassi)) continue;
            // Several result rows can share a key, one for each RiepAcc value and, in a monthly
            // run, for each day; the entry starts at zero and they add up in it.
            Somme& s = out[{static_cast<int>(codice.toLong()), chiave(rs[1].value().toText(), a.giornaliero)}];
            Somma& verso = text::equalsNoCase(riep, archives::DatiFattura::kNotaCredito) ? s.accrediti : s.ordinarie;
            // Sum gives null when a group holds no value at all; such a row adds nothing.
            if (!rs[4].value().isNull()) verso.quantita += rs[4].value().toLong();
            if (!rs[5].value().isNull()) verso.importo += rs[5].value().toCurrency();
        }
    });
    return out;
}

} // namespace

const db::TableDef& salesDigestDef() {
    // Built once and kept for the life of the program, so the pointer given to rebuildWorkDatabase
    // stays valid.
    static const db::TableDef def = tabella();
    return def;
}

// Times of day are dropped before comparing, so the last day is included; a start after the end
// gives no steps. Monthly from 31/01/2023 to 30/04/2023 gives 31/01, 28/02, 28/03 and 28/04.
std::vector<Date> passi(Date dal, Date al, bool giornaliero) {
    std::vector<Date> out;
    for (Date d = dal.datePart(); d <= al.datePart();) {
        out.push_back(d);
        if (giornaliero) {
            d = d.addDays(1);
        } else {
            // The day sticks: a shorter month cuts it, and the later steps go on from there.
            const int anno = d.year() + (d.month() == 12 ? 1 : 0), mese = d.month() % 12 + 1;
            // The day is cut to the length of the target month first, so fromParts gets a date
            // that exists and the result can be dereferenced.
            d = *Date::fromParts(anno, mese, std::min(d.day(), text::daysInMonth(anno, mese)));
        }
    }
    return out;
}

Date annoPrima(Date d) {
    // The year before a leap year has no 29 February, so fromParts would have no date to give. In
    // a daily run 28 and 29 February 2024 are both set against 28 February 2023.
    const int giorno = d.month() == 2 && d.day() == 29 ? 28 : d.day();
    return *Date::fromParts(d.year() - 1, d.month(), giorno);
}

float differenza(Currency v, Currency u) {
    // Division by zero is kept out here; any amount against nothing counts as 100, a negative one
    // too.
    if (u.raw() == 0) return v.raw() == 0 ? 0.0f : 100.0f;
    // v / u x 100 rounded exactly, halves away from zero; past any real amount, in floating point.
    const int64_t an = v.raw() < 0 ? -v.raw() : v.raw(), am = u.raw() < 0 ? -u.raw() : u.raw();
    // The sign is set aside and the rounding done on magnitudes, which sends halves away from zero
    // on both sides.
    const bool negativo = (v.raw() < 0) != (u.raw() < 0);
    // Above this limit 200 * an would overflow int64_t.
    if (an > std::numeric_limits<int64_t>::max() / 200)
        return static_cast<float>(std::round(static_cast<long double>(v.raw()) * 100 / u.raw()));
    // Adding half the divisor before the integer division rounds to nearest: 1 against 8 is 12.5
    // percent, and (200 + 8) / 16 gives 13.
    const int64_t q = (200 * an + am) / (2 * am);
    return static_cast<float>(negativo ? -q : q);
}

void ElaboraVendite(const fs::path& folder, const Argomenti& a, const Avanzamento& avanzamento,
                    std::chrono::milliseconds attesa) {
    // A date the check refuses starts nothing: the old digest and Tipora.pss stay.
    framework::ProgramState controllo;
    if (auto errore = framework::checkPeriod(a.dallaData, a.allaData, controllo))
        throw framework::RunError(errore->message);
    // Both dates are parsed before the turn is taken, so a bad one ends the run without waiting
    // for other programs.
    const std::vector<Date> p = passi(data(a.dallaData, 0), data(a.allaData, 1), a.giornaliero);

    // The turn lasts as long as `turno`, to the end of the function, and so covers the hand-off as
    // well.
    const framework::RunLock turno = framework::tipora::takeTurn(folder, attesa);
    const std::vector<Gruppo> g = gruppi(turno.folder(), a);
    // All reading is finished before the rebuild starts; an archive that fails here leaves the old
    // digest in place.
    const auto s = somme(turno.folder(), a, g, p);
    framework::rebuildWorkDatabase(turno, kArchivio, {&salesDigestDef()}, [&](db::Database& d) {
        d.beginTrans();
        db::Recordset rs = d.openRecordset("SalesDigest");
        for (const Gruppo& gr : g) {
            for (const Date& passo : p) {
                // A group without lines on a step has no map entry and counts as zero, so its row
                // is still written.
                auto netto = [&](Date giorno) {
                    auto it = s.find({gr.codice, chiave(giorno, a.giornaliero)});
                    return it == s.end() ? Somma{} : it->second.netto();
                };
                const Somma anno1 = netto(passo), anno2 = netto(annoPrima(passo));
                std::string riferimento = text::toYyyymmdd(passo);
                // Monthly rows carry the first of the month whatever day the step has: 31/01/2024
                // is stored as 20240101.
                if (!a.giornaliero) riferimento.replace(6, 2, "01");
                rs.addNew();
                rs[0] = db::Value::integer(kHotel);
                rs[1] = riferimento;
                rs[2] = db::Value::integer(gr.codice);
                rs[3] = gr.descrizione;
                rs[4] = db::Value::longValue(static_cast<int32_t>(anno1.quantita));
                rs[5] = anno1.importo;
                rs[6] = db::Value::longValue(static_cast<int32_t>(anno2.quantita));
                rs[7] = anno2.importo;
                rs[8] = db::Value::single(differenza(anno1.importo, anno2.importo));
                rs.update();
                // The callback is optional; an empty std::function would throw if called.
                if (avanzamento)
                    avanzamento(gr.descrizione.toText(),
                                "Data : " + text::toDdmmyyyy(passo) + " Importo : " + text::CStr(anno1.importo));
            }
        }
        rs.close();
        d.commitTrans();
    });
    framework::tipora::handOff(turno, kModello, {a.dallaData, a.allaData, a.dallaVoce, long{a.allaVoce}},
                               shell::WindowStyle::Minimised);
}

} // namespace salesdigest
