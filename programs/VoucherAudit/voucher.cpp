/*
 * Builds the voucher list of one issuer, switches vouchers between paid and unpaid, and composes
 * the report. For the list, righeLista reads each voucher row with letto, asks Ospiti for the
 * guest, and lets rigaVoucher lay both out in fixed columns while the sums run along. Each voucher
 * line also gets a key holding the number and the paid state it showed. cambiaPagato takes those
 * keys back and changes a row only if it is still in that state. The list and the switch share one
 * SELECT and its parameters, so both see the same issuer's vouchers.
 */
#include "programs/VoucherAudit/voucher.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"

#include <stdexcept>

namespace voucheraudit {

namespace {

namespace A = archives;
namespace F = archives::file;
namespace V = archives::Voucher_Prenotazione;
using text::Currency;

constexpr int kHotel = 1;

const char* archivio(Tipo t) { return t == Tipo::Ditta ? F::DitteAbituali : F::AgenzieAbituali; }
const char* tabella(Tipo t) { return t == Tipo::Ditta ? A::DitteAbituali::kTable : A::AgenzieAbituali::kTable; }

// These three turn a null field into the value the structs start with: one blank, 0 or a zero
// amount. Code further on therefore need not test for null.
std::string testo(const db::Value& v) { return v.isNull() ? std::string(" ") : v.toText(); }
std::int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

std::string cifra(Currency c) { return text::Format(c, "0.00"); }

// A text cell that must not pass its width: too wide fills it with "*".
std::string cellaSinistra(std::string_view s, size_t width) {
    // Exactly 20 characters still fit a 20-wide cell; 21 give 20 asterisks, so a cut number cannot
    // be mistaken for another voucher's.
    return s.size() > width ? std::string(width, '*') : text::padRight(s, width);
}

// Dates from a field are rearranged by position, so a blank one shows "// ".
std::string giornoMostrato(std::string_view yyyymmdd) { return text::yyyymmddToDdmmyyyy(yyyymmdd); }

// The placeholders are filled in the order chiaveEmittente returns its values. Callers append
// either an ORDER BY or a further AND condition, so the text must end inside the WHERE clause.
const char kSelezioneVoucher[] =
    "SELECT * FROM Voucher_Prenotazione WHERE NumeroHotel = ? AND CodiceDitta = ? AND TipoDitta = ?";

std::vector<db::Value> chiaveEmittente(const Selezione& s) {
    return {db::Value(kHotel), db::Value(s.emittente.codice), db::Value(tipoDitta(s.tipo))};
}

// Copies the current row and does not move the recordset; the caller must have checked eof() and
// does the moveNext().
Voucher letto(db::Recordset& rs) {
    Voucher v;
    v.NVoucher = testo(rs.value(A::Voucher_Prenotazione::NVoucher));
    v.CodiceCliente = numero(rs.value(A::Voucher_Prenotazione::CodiceCliente));
    v.NumeroPrenotazione = numero(rs.value(A::Voucher_Prenotazione::NumeroPrenotazione));
    v.Totale = importo(rs.value(A::Voucher_Prenotazione::Totale));
    v.DaPagare = importo(rs.value(A::Voucher_Prenotazione::DaPagare));
    v.Pagato = importo(rs.value(A::Voucher_Prenotazione::Pagato));
    v.TipoDocumento = testo(rs.value(A::Voucher_Prenotazione::TipoDocumento));
    v.NDocumento = numero(rs.value(A::Voucher_Prenotazione::NDocumento));
    v.DataEmissione = testo(rs.value(A::Voucher_Prenotazione::DataEmissione));
    v.DataPagamento = testo(rs.value(A::Voucher_Prenotazione::DataPagamento));
    return v;
}

// The guest look-ups of one list, each archive opened once.
class Ospiti {
public:
    // All four archives are opened before the first voucher is read, so a missing one stops the
    // list even for an issuer without vouchers.
    Ospiti(const Selezione& s, const std::filesystem::path& folder)
        : dal_(s.dal()), al_(s.al()),
          inCasa_(db::Database::open(F::SchedaCliente, folder, true)),
          storico_(db::Database::open(F::SchedaStoricoClienti, folder, true)),
          prenotazioni_(db::Database::open(F::SchedaPrenotazione, folder, true)),
          camere_(db::Database::open(F::CamerePrenotazione, folder, true)) {}

    // In-house card, history card, then the reservation.
    Ospite di(const Voucher& v) {
        // The first card found wins and the later sources are not asked. The in-house card gives
        // DataPartenza, the history card DataPartenzaReale.
        if (auto o = scheda(inCasa_, v.CodiceCliente, A::Scheda_Cliente::DataPartenza)) return *o;
        // The history number takes the year of the period's first day, whatever the arrival's.
        std::optional<std::int32_t> storico;
        // A client code too large to form a history number only skips the history card; the search
        // goes on with the reservation.
        try {
            storico = A::historyNumber(v.CodiceCliente, dal_);
        } catch (const std::overflow_error&) {
        }
        if (storico)
            if (auto o = scheda(storico_, *storico, A::Scheda_Cliente::DataPartenzaReale)) return *o;
        return prenotazione(v.NumeroPrenotazione);
    }

private:
    // Serves both card archives, as each has a Scheda_Cliente table; `partenza` names the column
    // to take the departure from. The dates are yyyymmdd text, so comparing them as text follows
    // the calendar, both ends included: for 20241201 to 20250131, an arrival on 20250131 counts
    // and one on 20250201 does not. If several rows match, the first is used.
    std::optional<Ospite> scheda(db::Database& d, std::int32_t numeroScheda, const char* partenza) {
        db::Recordset rs = d.openRecordset(
            "SELECT * FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroProgressivo = ? AND DataArrivo >= ? "
            "AND DataArrivo <= ?",
            db::RecordsetType::Snapshot, {db::Value(kHotel), db::Value(numeroScheda), db::Value(dal_), db::Value(al_)});
        if (rs.eof()) return std::nullopt;
        Ospite o;
        o.nome = testo(rs.value(A::Scheda_Cliente::NomeCliente));
        o.arrivo = testo(rs.value(A::Scheda_Cliente::DataArrivo));
        o.partenza = testo(rs.value(partenza));
        o.dateTrovate = true;
        return o;
    }

    Ospite prenotazione(std::int32_t numeroPrenotazione) {
        Ospite o;
        db::Recordset p = prenotazioni_.openRecordset(
            "SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ?",
            db::RecordsetType::Snapshot, {db::Value(kHotel), db::Value(numeroPrenotazione)});
        if (p.eof()) return o;
        o.nome = testo(p.value(A::Scheda_Prenotazione::NomeCliente));
        db::Recordset c = camere_.openRecordset(
            "SELECT * FROM Camere_Prenotazione WHERE NumeroHotel = ? AND NumeroPrenotazione = ? AND DataArrivo >= ? "
            "AND DataArrivo <= ?",
            db::RecordsetType::Snapshot,
            {db::Value(kHotel), db::Value(numeroPrenotazione), db::Value(dal_), db::Value(al_)});
        if (c.eof()) return o;
        o.arrivo = testo(c.value(A::Camere_Prenotazione::DataArrivo));
        o.partenza = testo(c.value(A::Camere_Prenotazione::DataPartenza));
        o.dateTrovate = true;
        return o;
    }

    std::string dal_, al_;
    db::Database inCasa_, storico_, prenotazioni_, camere_;
};

} // namespace

const char* tipoDitta(Tipo t) { return t == Tipo::Ditta ? V::kDitta : V::kAgenzia; }

std::vector<framework::Candidate> candidati(Tipo t, std::string_view typed, const std::filesystem::path& folder) {
    framework::NameSearch s{archivio(t), tabella(t)};
    s.prefix = framework::NamePrefix::Range255;
    s.order = framework::NameOrder::ByName;
    s.hotel = kHotel;
    return framework::nameCandidates(s, typed, folder);
}

framework::NameQuestion domandaRicerca() {
    return {"Ricerca", ui::Buttons::YesNo, [](const framework::Candidate& c) {
                return c.text("RagioneSociale") + "\r\n" + c.text("Indirizzo") + "\r\n" + c.text("CAP") + " " +
                       c.text("Localita") + "\r\nE' la ditta cercata?";
            }};
}

// Code 0 is a real search value, not a stop: the list then holds the vouchers whose CodiceDitta is
// 0, under the name as typed.
Emittente emittenteScelto(const std::optional<framework::Candidate>& scelta, std::string_view typed) {
    if (!scelta) return {0, std::string(typed)};
    return {numero(scelta->value("Codice")), scelta->text("RagioneSociale")};
}

// "05/12/2024" becomes "20241205", the form in which the guest look-ups compare arrivals.
std::string Selezione::dal() const { return text::ddmmyyyyToYyyymmdd(dalla); }
std::string Selezione::al() const { return text::ddmmyyyyToYyyymmdd(alla); }

std::string intestazione(const Selezione& s) {
    return " " + s.emittente.nome + " dal " + s.dalla + " al " + s.alla;
}

std::string rigaVoucher(const Voucher& v, const Ospite& o) {
    using framework::print::figure;
    // Tells two kinds of blank date apart: one that was never found prints as ten blanks, while a
    // blank read from a field is rearranged and prints "// ".
    auto giorno = [&](const std::string& d) { return o.dateTrovate ? giornoMostrato(d) : d; };
    std::string r;
    r += cellaSinistra(v.NVoucher, 20) + " ";
    r += figure(giorno(o.arrivo), 10) + " ";
    r += figure(giorno(o.partenza), 10) + " ";
    r += text::fitLeft(o.nome, 25) + " ";
    // The amounts have room for ten characters with the decimals: 1234567,50 just fits,
    // 12345678,90 becomes asterisks.
    r += figure(cifra(v.Totale), 10) + " ";
    r += figure(cifra(v.DaPagare), 10) + " ";
    r += figure(cifra(v.Pagato), 10) + " ";
    r += text::fitLeft(v.TipoDocumento, 3) + " ";
    r += figure(std::to_string(v.NDocumento), 4) + " ";
    r += figure(giornoMostrato(v.DataEmissione), 10) + " ";
    r += figure(giornoMostrato(v.DataPagamento), 10) + " ";
    return r;
}

std::string rigaTotali(Currency totale, Currency daPagare, Currency pagato) {
    using framework::print::figure;
    // 69 is the width of the cells before the amounts, each with its blank: 21 + 11 + 11 + 26.
    // Changing one of those columns in rigaVoucher means changing this number too.
    return std::string(69, ' ') + figure(cifra(totale), 10) + " " + figure(cifra(daPagare), 10) + " " +
           figure(cifra(pagato), 10) + " ";
}

// An issuer without vouchers still gives four lines: heading, blank, blank and zero totals.
std::vector<RigaLista> righeLista(const Selezione& s, const std::filesystem::path& folder) {
    std::vector<RigaLista> out;
    out.push_back({kTitoliColonne, std::nullopt});
    out.push_back({" ", std::nullopt});
    Ospiti ospiti(s, folder);
    db::Database d = db::Database::open(F::VoucherPrenotazione, folder, true);
    db::Recordset rs = d.openRecordset(std::string(kSelezioneVoucher) + " ORDER BY DataEmissione",
                                       db::RecordsetType::Snapshot, chiaveEmittente(s));
    Currency totale, daPagare, pagato;
    for (; !rs.eof(); rs.moveNext()) {
        const Voucher v = letto(rs);
        // The key keeps the whole number even where the cell shows asterisks. Paid is decided by
        // the payment date alone: a voucher with 234,50 of 1234,50 paid but no date counts as
        // unpaid.
        out.push_back({rigaVoucher(v, ospiti.di(v)), ChiaveVoucher{v.NVoucher, !A::isBlank(v.DataPagamento)}});
        // The sums use the amounts as read, so one too wide for its cell is still counted.
        totale += v.Totale;
        daPagare += v.DaPagare;
        pagato += v.Pagato;
    }
    out.push_back({" ", std::nullopt});
    out.push_back({rigaTotali(totale, daPagare, pagato), std::nullopt});
    return out;
}

EsitoPagato cambiaPagato(const Selezione& s, const std::vector<ChiaveVoucher>& chiavi, text::Date oggi,
                         const std::filesystem::path& folder) {
    EsitoPagato esito;
    // With nothing selected the archive is not even opened.
    if (chiavi.empty()) return esito;
    db::Database d = db::Database::open(F::VoucherPrenotazione, folder);
    d.beginTrans();
    try {
        for (const ChiaveVoucher& k : chiavi) {
            std::vector<db::Value> params = chiaveEmittente(s);
            params.emplace_back(k.NVoucher);
            // Queried anew for each key, inside the transaction. If two unpaid rows share a number
            // and both are selected, the second key finds the first row already paid and moves on
            // to the other.
            db::Recordset rs = d.openRecordset(std::string(kSelezioneVoucher) + " AND NVoucher = ?",
                                               db::RecordsetType::Dynaset, params);
            // The first of that number still in the state the line showed.
            auto pagato = [&] { return !A::isBlank(testo(rs.value(A::Voucher_Prenotazione::DataPagamento))); };
            while (!rs.eof() && pagato() != k.pagato) rs.moveNext();
            if (rs.eof()) {
                ++esito.lasciati;
                continue;
            }
            // Either direction moves the whole total, and an earlier split is lost: 1234,50 with
            // 234,50 paid becomes 1234,50 paid and 0 due, and switching back gives 0 paid and
            // 1234,50 due.
            const Currency totale = importo(rs.value(A::Voucher_Prenotazione::Totale));
            rs.edit();
            rs[A::Voucher_Prenotazione::Pagato] = db::Value(k.pagato ? Currency() : totale);
            rs[A::Voucher_Prenotazione::DaPagare] = db::Value(k.pagato ? totale : Currency());
            rs[A::Voucher_Prenotazione::DataPagamento] = db::Value(k.pagato ? std::string(" ") : text::toYyyymmdd(oggi));
            rs.update();
            ++esito.cambiati;
        }
        // Inside the try block, so a failing commit is rolled back too.
        d.commitTrans();
    } catch (...) {
        d.rollback();
        // The caller gets the original exception and no counts, since the switches counted so far
        // were undone.
        throw;
    }
    return esito;
}

// Puts three lines ahead of the list, so a list of nine lines makes a report of twelve.
std::vector<std::string> righeReport(const std::string& intestazione, const std::vector<std::string>& lista) {
    std::vector<std::string> out{"", intestazione, ""};
    out.insert(out.end(), lista.begin(), lista.end());
    return out;
}

void StampaLista(const std::string& intestazione, const std::vector<std::string>& lista,
                 const std::filesystem::path& folder) {
    framework::print::writeReport(righeReport(intestazione, lista), folder);
}

} // namespace voucheraudit
