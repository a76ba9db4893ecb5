/*
 * Prepares the voucher account statement of a company or an agency, and the search that picks one.
 * The search turns the chosen record into texts for the form; the statement gets its percentage,
 * VAT and base as texts too and parses them only when it computes the commission. contoVoucher
 * reads the addressee, the hotel, the documents and their vouchers first, then composes the page,
 * with one section for unpaid and one for paid documents, both drawn from the same list.
 * StampaContoVoucher writes the finished lines to the report file.
 */
#include "programs/AgencyCommission/conto_voucher.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

namespace agencycommission {

namespace {

namespace F = archives::file;
using text::Currency;

const char* archivio(Anagrafica a) { return a == Anagrafica::Ditta ? F::DitteAbituali : F::AgenzieAbituali; }
// Must choose by the same test as archivio, since the table is looked for inside that archive.
const char* tabella(Anagrafica a) {
    return a == Anagrafica::Ditta ? archives::DitteAbituali::kTable : archives::AgenzieAbituali::kTable;
}

// x * p / 100 for a percentage p, rounded once to four decimals.
Currency percento(Currency x, Currency p) {
    // Both raw values carry the currency scale, so their product carries it twice; dividing by 100
    // * kScale removes one along with the percent. For 200 at 10 the result is 20. The 128-bit
    // product leaves room for large amounts before the division.
    return Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(x.raw()) * p.raw(), 100 * Currency::kScale));
}

// A null amount counts as zero in the sums.
Currency importoDi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// "Nazione-CAP Localita Provincia", as the heading and the addressee print a town.
template <class R>
std::string localitaPostale(const R& r) {
    // A template because the hotel and the addressee are different types that share these field
    // names.
    return r.Nazione + "-" + r.CAP + " " + r.Localita + " " + r.Provincia;
}

struct Destinatario {
    std::string RagioneSociale, Indirizzo, Nazione, CAP, Localita, Provincia;
};

// The two flags are independent: a document with both amounts at zero has both set and is listed
// in both sections.
struct Selezionato {
    Documento doc;
    int32_t NumeroPrenotazione = 0;
    bool nonPagato = false;  // CorrPagato 0: nothing paid yet
    bool pagato = false;     // CorrNonPagato 0: nothing left to pay
};

// Null is not zero here, unlike in importoDi, so a missing amount sets neither flag.
bool zero(const db::Value& v) { return !v.isNull() && v.toCurrency() == Currency(); }

// dd/mm of a yyyymmdd date; blanks in its place when the document has none.
std::string giornoMese(const std::string& yyyymmdd) {
    if (!text::parseYyyymmdd(yyyymmdd)) return std::string(5, ' ');
    // 20240305 becomes 05/03.
    return yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(4, 2);
}

// Nights are calendar days between the dates: from 20240228 to 20240301 there are 2, as 2024 is a
// leap year.
std::string notti(const std::string& arrivo, const std::string& partenza) {
    const auto a = text::parseYyyymmdd(arrivo), p = text::parseYyyymmdd(partenza);
    // Without both dates there is nothing to count; a blank keeps the columns in place.
    if (!a || !p) return " ";
    return std::to_string(text::daysBetween(*a, *p));
}

const std::string kTrattini(80, '-');
const char kTitoli[] = " N.Doc. Nome Cliente        Arr.  Par.  Ntt N.Voucher       Tariff Totale      ";

std::vector<Selezionato> documenti(const DatiConto& d, const std::filesystem::path& folder) {
    // A null Annullato or RiepAcc drops the document as well, because <> against null is not true
    // in SQL.
    std::string sql =
        "SELECT NDocumento, NomeCliente, DataArrivo, DataPartenza, NumeroPrenotazione, Tariffa, Totale, CorrPagato, "
        "CorrNonPagato FROM DatiFattura WHERE NumeroHotel = 1 AND Annullato <> ? AND RiepAcc <> ? AND NConto = 1 "
        "AND DataEmissione >= ? AND DataEmissione <= ? AND ";
    sql += d.anagrafica == Anagrafica::Ditta ? "CodiceDitta = ?" : "CodiceAgenzia = ?";
    // The order must follow the question marks: the two exclusions, the period, the code, and the
    // kind last if there is one.
    std::vector<db::Value> params = {db::Value(archives::DatiFattura::kAnnullato),
                                     db::Value(archives::DatiFattura::kEsclusoIncassi),
                                     db::Value(text::ddmmyyyyToYyyymmdd(d.dal)),
                                     db::Value(text::ddmmyyyyToYyyymmdd(d.al)), db::Value(d.codice)};
    // Tutti adds neither condition nor parameter; text and parameter have to be added together.
    if (d.tipo != TipoDocumenti::Tutti) {
        sql += " AND TipoDocumento = ?";
        params.emplace_back(d.tipo == TipoDocumenti::Fatture ? archives::DatiFattura::kFattura
                                                             : archives::DatiFattura::kRicevuta);
    }
    sql += " ORDER BY DataEmissione, NDocumento";

    std::vector<Selezionato> out;
    db::Database fatture = db::Database::open(F::Fatture, folder, true);
    db::Recordset rs = fatture.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) {
        Selezionato s;
        s.doc.NDocumento = rs.value("NDocumento").isNull() ? 0 : rs.value("NDocumento").toLong();
        s.doc.NomeCliente = rs.value("NomeCliente").toText();
        s.doc.DataArrivo = rs.value("DataArrivo").toText();
        s.doc.DataPartenza = rs.value("DataPartenza").toText();
        s.doc.Tariffa = importoDi(rs.value("Tariffa"));
        s.doc.Totale = importoDi(rs.value("Totale"));
        const db::Value& prenotazione = rs.value("NumeroPrenotazione");
        // Without a reservation the number is 0, and vouchers looks that up like any other.
        s.NumeroPrenotazione = prenotazione.isNull() ? 0 : prenotazione.toLong();
        s.nonPagato = zero(rs.value("CorrPagato"));
        s.pagato = zero(rs.value("CorrNonPagato"));
        // A partly paid document belongs to neither section and is left out: with 40 paid and 60
        // still due, neither amount is zero.
        if (s.nonPagato || s.pagato) out.push_back(std::move(s));
    }
    return out;
}

// The voucher of each document's reservation, all from one opening of the reservations.
void vouchers(std::vector<Selezionato>& docs, const std::filesystem::path& folder) {
    db::Database prenotazioni = db::Database::open(F::SchedaPrenotazione, folder, true);
    for (Selezionato& s : docs) {
        db::Recordset rs = prenotazioni.openRecordset(
            "SELECT NVoucher FROM Scheda_Prenotazione WHERE NumeroPrenotazione = ?", db::RecordsetType::Snapshot,
            {db::Value(s.NumeroPrenotazione)});
        // When no reservation is found the voucher keeps its initial value; when several are, the
        // first counts.
        if (!rs.eof()) s.doc.NVoucher = rs.value("NVoucher").toText();
    }
}

std::optional<Destinatario> destinatario(const DatiConto& d, const std::filesystem::path& folder) {
    db::Database a = db::Database::open(archivio(d.anagrafica), folder, true);
    db::Recordset rs = a.openRecordset("SELECT * FROM " + std::string(tabella(d.anagrafica)) +
                                           " WHERE NumeroHotel = 1 AND Codice = ?",
                                       db::RecordsetType::Snapshot, {db::Value(d.codice)});
    // An unknown code is not an error: contoVoucher then falls back on the name in the request.
    if (rs.eof()) return std::nullopt;
    return Destinatario{rs.value("RagioneSociale").toText(), rs.value("Indirizzo").toText(),
                        rs.value("Nazione").toText(),        rs.value("CAP").toText(),
                        rs.value("Localita").toText(),       rs.value("Provincia").toText()};
}

void righeVuote(std::vector<std::string>& out, int n) { out.insert(out.end(), static_cast<size_t>(n), std::string()); }

// One section: its heading, its documents, its total at `margine` blanks, its commission.
void sezione(std::vector<std::string>& out, const char* titolo, const std::vector<Selezionato>& docs,
             bool Selezionato::*appartiene, size_t margine, const DatiConto& d, bool nettoAPagare) {
    // Heading, total and commission block are produced even when no document belongs to the
    // section.
    out.emplace_back(titolo);
    out.push_back(kTrattini);
    out.emplace_back(kTitoli);
    out.push_back(kTrattini);
    Currency totale;
    for (const Selezionato& s : docs) {
        // appartiene points to one of the two flags, so the same code filters for either section.
        if (!(s.*appartiene)) continue;
        out.push_back(rigaDocumento(s.doc));
        totale += s.doc.Totale;
    }
    out.push_back(kTrattini);
    out.push_back(std::string(margine, ' ') + framework::print::figure(importo(totale), 12));
    out.push_back(kTrattini);
    righeVuote(out, 2);
    // The commission is worked out on the section's total, not document by document, so rounding
    // does not pile up over the rows.
    for (std::string& l : bloccoCommissione(totale, d, nettoAPagare)) out.push_back(std::move(l));
}

} // namespace

std::vector<framework::Candidate> candidati(Anagrafica a, std::string_view typed, const std::filesystem::path& folder) {
    return framework::nameCandidates({archivio(a), tabella(a)}, typed, folder);
}

// Makes the question put for a candidate: name, address and town on separate lines, so that
// namesakes can be told apart.
framework::NameQuestion domandaRicerca() {
    return {"Ricerca Ditta/Agenzia", ui::Buttons::YesNoCancel, [](const framework::Candidate& c) {
                return c.text("RagioneSociale") + "\r\n" + c.text("Indirizzo") + "\r\n" + c.text("CAP") + " " +
                       c.text("Localita") + " (" + c.text("Provincia") + ") " + c.text("Nazione") +
                       "\r\nE' la ditta cercata?";
            }};
}

EsitoRicerca esitoRicerca(Anagrafica a, const std::optional<framework::Candidate>& scelta) {
    EsitoRicerca e;
    // With nothing chosen the rates become "0" and the other fields keep their initial values.
    if (!scelta) {
        e.percentuale = "0";
        e.iva = "0";
        return e;
    }
    const framework::Candidate& c = *scelta;
    e.codice = c.value("Codice").isNull() ? 0 : c.value("Codice").toLong();
    e.nome = c.text("RagioneSociale");
    e.indirizzo = c.text("Indirizzo");
    e.localita = c.text("CAP") + " " + c.text("Localita") + " (" + c.text("Provincia") + ") " + c.text("Nazione");
    // Kept as the record's text; bloccoCommissione prints such a text as it stands and parses it
    // separately.
    e.percentuale = c.text("Commissione");
    // A company brings its own base and VAT rate from its record.
    if (a == Anagrafica::Ditta) {
        e.base = c.text("Imp_Lordo");
        e.iva = c.text("PercIva");
    } else {
        // Agencies are always paid on the taxable amount, with VAT at 20 %.
        e.base = "I";
        e.iva = "20";
    }
    return e;
}

// Reads the number at the start of a typed field and ignores what follows: " 12,5%" gives 12.5.
// The first comma or point is taken as the decimal sign and a second one ends the number, so
// "1.234,56" is read as 1.234. A field without digits gives zero instead of an error.
Currency numeroCampo(std::string_view campo) {
    size_t i = 0;
    while (i < campo.size() && campo[i] == ' ') ++i;
    std::string n;
    if (i < campo.size() && (campo[i] == '-' || campo[i] == '+')) n += campo[i++];
    // Records that a digit was seen, so that a lone sign or separator is not handed to the parser.
    bool cifre = false;
    auto leggiCifre = [&] {
        for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) {
            n += campo[i];
            cifre = true;
        }
    };
    leggiCifre();
    if (i < campo.size() && (campo[i] == ',' || campo[i] == '.')) {
        // A comma becomes a point, the form in which the number goes to the parser.
        n += '.';
        ++i;
        leggiCifre();
    }
    if (!cifre) return {};
    const auto c = Currency::parse(n);
    // Digits that the parser refuses count as zero too.
    return c ? *c : Currency();
}

// The statement's amounts all pass through here, so rows, totals and commission share one format.
std::string importo(Currency c) { return framework::Sistema(text::CStr(c), 2, sistemaForm()); }

// The base picks the method: "I" pays on the taxable amount and adds VAT to the commission, "L"
// pays on the gross total without VAT. Any other base gives no lines at all, and the section then
// ends with its blank lines.
std::vector<std::string> bloccoCommissione(Currency T, const DatiConto& d, bool nettoAPagare) {
    const Currency p = numeroCampo(d.percentuale);
    std::vector<std::string> out;
    if (d.base == "I") {
        // The taxable amount: the total less a 10 % VAT.
        const Currency B = Currency::fromRaw(text::divRoundHalfEven(static_cast<text::Int128>(T.raw()) * 100, 110));
        // With a total of 110, 10 % commission and 20 % VAT: taxable 100, commission 10, VAT 2,
        // together 12, net to pay 98. Each step starts from the previous one's rounded result.
        const Currency C = percento(B, p);
        const Currency V = percento(C, numeroCampo(d.iva));
        const Currency CV = C + V;
        out.push_back(" Imponibile = " + importo(B));
        out.push_back(" Vostra Commissione al " + d.percentuale + "% = " + importo(C));
        out.push_back(" +IVA " + d.iva + "% = " + importo(V));
        out.push_back(" Totale = " + importo(CV));
        if (nettoAPagare)
            out.push_back(" Netto a Pagare = " + importo(T) + " - " + importo(CV) + " = " + importo(T - CV));
    } else if (d.base == "L") {
        // With a total of 110 and 10 %, the commission is 11 and the net 99.
        const Currency C = percento(T, p);
        out.push_back(" Totale = " + importo(T));
        out.push_back(" Vostra Commissione al " + d.percentuale + "% = " + importo(C));
        if (nettoAPagare) out.push_back(" Netto a Pagare = " + importo(T) + " - " + importo(C) + " = " + importo(T - C));
    }
    return out;
}

std::string rigaDocumento(const Documento& d) {
    using framework::print::figure;
    // With a one-digit number of nights the row is 78 characters long and its last cell starts
    // after 66, which is the margin the unpaid section gives its total.
    return " " + figure(d.NDocumento, 6) + " " + text::fitLeft(d.NomeCliente, 19) + " " + giornoMese(d.DataArrivo) +
           " " + giornoMese(d.DataPartenza) + "  " + notti(d.DataArrivo, d.DataPartenza) + " " +
           text::fitLeft(d.NVoucher, 15) + " " + figure(importo(d.Tariffa), 6) + " " + figure(importo(d.Totale), 12);
}

std::vector<std::string> contoVoucher(const DatiConto& d, text::Date oggi, const std::filesystem::path& folder) {
    const std::optional<Destinatario> dest = destinatario(d, folder);
    const std::optional<framework::Hotel> hotel = framework::findHotel(1, framework::HotelKey::Numero, folder);
    // The documents must be read before their vouchers, which are looked up by the reservation
    // numbers found here and filled into the same list.
    std::vector<Selezionato> docs = documenti(d, folder);
    vouchers(docs, folder);

    std::vector<std::string> out;
    righeVuote(out, 3);
    // Without a hotel record the heading is left out and only the blank lines around it remain.
    if (hotel) {
        const std::string m(10, ' ');
        out.push_back(m + hotel->RagioneSociale);
        out.push_back(m + hotel->Indirizzo);
        out.push_back(m + localitaPostale(*hotel));
        out.push_back(m + "Tel " + hotel->Telefono1);
        out.push_back(m + "Fax " + hotel->Fax);
    }
    righeVuote(out, 3);
    const std::string m(40, ' ');
    if (dest) {
        out.push_back(m + dest->RagioneSociale);
        out.push_back(m + dest->Indirizzo);
        out.push_back(m + localitaPostale(*dest));
    } else {
        // The name given in the request stands in for the record, and two lines of blanks keep the
        // addressee three lines high.
        out.push_back(m + d.nome);
        out.push_back(m);
        out.push_back(m);
    }
    righeVuote(out, 2);
    out.push_back("    OGGETTO : ESTRATTO CONTO VOUCHER DAL " + d.dal + " AL " + d.al);
    righeVuote(out, 1);
    // Only the unpaid section shows the net to pay, as nothing is left to pay on the other.
    sezione(out, "NON PAGATI", docs, &Selezionato::nonPagato, 66, d, true);
    righeVuote(out, 3);
    sezione(out, "PAGATI", docs, &Selezionato::pagato, 67, d, false);
    righeVuote(out, 2);
    out.push_back("    " + (hotel ? hotel->Localita : std::string()) + ", " + text::toDdmmyyyy(oggi));
    righeVuote(out, 1);
    return out;
}

void StampaContoVoucher(const DatiConto& d, text::Date oggi, const std::filesystem::path& folder) {
    // The lines are complete before the writer is created, so a failed read does not touch the
    // report file.
    const std::vector<std::string> lines = contoVoucher(d, oggi, folder);
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder);
    for (const std::string& l : lines) fd.line(l);
    fd.close();
}

} // namespace agencycommission
