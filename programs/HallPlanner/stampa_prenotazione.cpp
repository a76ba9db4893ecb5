/*
 * Adds up the services of the bookings in a recordset and, when asked and a printer is there,
 * prints them as fixed-width text. StampaPrenotazione walks the rows once in three nested levels:
 * booking, period and service. At each level testataDi, periodoDi or servizioDi turns the current
 * row into a plain struct, and the righe functions turn that struct into lines without touching
 * the printer. The rows must come sorted by booking and then by period, because a group ends where
 * its number changes.
 */
#include "programs/HallPlanner/stampa_prenotazione.h"

#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/stampanti.h"

#include "platform/print/printer.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

namespace hallplanner {

using text::Currency;

namespace {

const std::string kMargine(5, ' ');

std::string numero(long n) { return text::CStr(static_cast<double>(n)); }

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
long intero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }

// The four columns after the description, the heading's and each service's alike. A value
// longer than its width is written whole and pushes the rest of the line on.
std::string colonne(std::string_view descrizione, std::string_view n, std::string_view prezzo, std::string_view totale,
                    std::string_view note) {
    // The part before the note takes 28 + 2 + 4 + 3 + 10 + 3 + 10 + 3 = 63 characters, so notes
    // start at the 64th as long as no value is over its width.
    return text::padRight(descrizione, 28) + " |" + text::padLeft(n, 4) + " | " + text::padLeft(prezzo, 10) + " | " +
           text::padLeft(totale, 10) + " | " + std::string(note);
}

// Progr and Note occur in more than one of the joined tables and are read with the table's prefix;
// the other names are read bare. Since the join repeats the booking on each service row, the first
// row of a group is enough.
TestataPrenotazione testataDi(db::Recordset& rs) {
    TestataPrenotazione t;
    t.progr = static_cast<std::int32_t>(intero(rs.value("p.progr")));
    t.Denominazione = testo(rs.value("Denominazione"));
    t.PIVA = testo(rs.value("PIVA"));
    t.Indirizzo = testo(rs.value("Indirizzo"));
    t.CAP = testo(rs.value("CAP"));
    t.Località = testo(rs.value("Località"));
    t.Provincia = testo(rs.value("Provincia"));
    t.Nazione = testo(rs.value("Nazione"));
    t.Riferimento = testo(rs.value("Riferimento"));
    t.Note = testo(rs.value("P.Note"));
    return t;
}

TestataPeriodo periodoDi(db::Recordset& rs) {
    TestataPeriodo p;
    p.np = static_cast<std::int32_t>(intero(rs.value("pe.np")));
    // A Null date leaves the struct's own starting value, since there is no serial to convert.
    if (const db::Value& v = rs.value("Da"); !v.isNull()) p.Da = text::Date::fromSerial(v.toDate());
    if (const db::Value& v = rs.value("A"); !v.isNull()) p.A = text::Date::fromSerial(v.toDate());
    p.Persone = static_cast<std::int32_t>(intero(rs.value("Persone")));
    p.Sala = testo(rs.value("Sala"));
    p.Note = testo(rs.value("pe.Note"));
    return p;
}

RigaServizio servizioDi(db::Recordset& rs) {
    RigaServizio s;
    s.Descrizione = testo(rs.value("Descrizione"));
    s.Quantità = static_cast<std::int32_t>(intero(rs.value("Quantità")));
    if (const db::Value& v = rs.value("Prezzo"); !v.isNull()) s.Prezzo = v.toCurrency();
    s.note = testo(rs.value("servizi.note"));
    return s;
}

// A price of 12.50 and a quantity of 3 give 37.50. Both the printed line and the total use this,
// so they agree.
Currency importo(const RigaServizio& s) { return s.Prezzo * static_cast<std::int64_t>(s.Quantità); }

} // namespace

std::string lineaRiga() { return std::string(80, '-'); }

// The parts that are empty are left out together with their labels, so the number of lines varies
// with the booking.
std::vector<std::string> righeTestataPrenotazione(const TestataPrenotazione& t) {
    std::vector<std::string> out{lineaRiga(), kMargine + "PRENOTAZIONE N. " + numero(t.progr), ""};
    out.push_back(kMargine + "Ditta: " + t.Denominazione + (t.PIVA.empty() ? "" : " - P.IVA: " + t.PIVA));
    if (!t.Indirizzo.empty()) out.push_back(kMargine + t.Indirizzo);
    // The blank after the postcode stays when there is none.
    std::string citta = kMargine + t.CAP + " " + t.Località;
    if (!t.Provincia.empty()) citta += " - " + t.Provincia;
    if (!t.Nazione.empty()) citta += " (" + t.Nazione + ")";
    // CAP 00100, Località Roma, Provincia RM and Nazione Italia give "00100 Roma - RM (Italia)"
    // after the margin. With all four empty only blanks are left, and the line is dropped.
    if (!text::Trim(citta).empty()) out.push_back(citta);
    if (!t.Riferimento.empty()) out.push_back(kMargine + "Riferimento: " + t.Riferimento);
    if (!t.Note.empty()) out.push_back(kMargine + "Note: " + t.Note);
    return out;
}

std::vector<std::string> righeTestataPeriodo(const TestataPeriodo& p) {
    std::vector<std::string> out{lineaRiga(), kMargine + "Periodo " + numero(p.np) + " - Dal " + text::CStr(p.Da) +
                                                  " al " + text::CStr(p.A),
                                 kMargine + "Persone: " + numero(p.Persone) + " - Sala: " + p.Sala};
    if (!p.Note.empty()) out.push_back("Note: " + p.Note);
    out.push_back(lineaRiga());
    out.push_back(colonne("     Servizio", "N.", "  Prezzo", "   Totale", text::padRight("      Note", 28)));
    out.push_back(lineaRiga());
    return out;
}

// The description is cut to its column's 28 characters so that it cannot push the figures to the
// right. Quantity, price and amount are not cut, as a shortened figure would read as another one.
std::string rigaServizio(const RigaServizio& s) {
    return colonne(text::Left(s.Descrizione, 28), numero(s.Quantità), text::CStr(s.Prezzo), text::CStr(importo(s)),
                   text::Left(s.note, 20));
}

std::vector<std::string> righeTotale(Currency totale) { return {lineaRiga(), "TOTALE: " + text::CStr(totale), ""}; }

// Returns the sum over all bookings in the rows whether or not it prints, so the same walk serves
// both the total on its own and the printout.
Currency StampaPrenotazione(db::Recordset& rows, const bool& stampa) {
    Currency risultato;
    // Leaves before a printer is looked for, with nothing added up.
    if (rows.eof() && rows.bof()) return risultato;
    // Also when only adding up: the booking form's total asks for a printer the first time.
    const bool stampante = SelezionaStampante();
    // True only with a printer, so p is not null wherever stampo is tested; scrivi uses p without
    // a check and must stay behind that test.
    const bool stampo = stampa && stampante;
    const bool paginaSingola = impostazioneVera(impostazione::SINGLE_PAGE);
    print::Printer* p = stampante ? &print::printers().current() : nullptr;
    auto scrivi = [&](const std::vector<std::string>& righe) {
        for (const std::string& r : righe) p->printLine(r);
    };
    if (p) {
        // The columns are lined up with blanks, which needs a font whose characters share one
        // width.
        p->setFontName("Courier");
        p->setFontSize(10);
    }
    // Starts from the first row wherever the caller left the recordset.
    rows.moveFirst();
    bool primaStampata = false;
    while (!rows.eof()) {
        Currency totale;
        const TestataPrenotazione t = testataDi(rows);
        if (stampo) {
            // The page break comes before a booking and not after it, so the first starts on the
            // current page and no empty page follows the last.
            if (paginaSingola && primaStampata) p->newPage();
            primaStampata = true;
            scrivi(righeTestataPrenotazione(t));
        }
        // eof is tested first because there is no value to read past the last row. Rows with
        // booking and period 7/1, 7/1, 7/2 and 8/1 give two period headings and one total for
        // booking 7, then one of each for booking 8.
        while (!rows.eof() && intero(rows.value("p.progr")) == t.progr) {
            const TestataPeriodo periodo = periodoDi(rows);
            if (stampo) scrivi(righeTestataPeriodo(periodo));
            // The booking number is tested again beside the period: without it, period 1 of
            // booking 7 followed by period 1 of booking 8 would run together as one.
            while (!rows.eof() && intero(rows.value("p.progr")) == t.progr &&
                   intero(rows.value("pe.np")) == periodo.np) {
                const RigaServizio s = servizioDi(rows);
                totale += importo(s);
                if (stampo) p->printLine(rigaServizio(s));
                // The one step forward in the three loops. The headers were read from this same
                // row, so the inner conditions hold at first and each outer round uses up at least
                // one row.
                rows.moveNext();
            }
        }
        if (stampo) scrivi(righeTotale(totale));
        risultato += totale;
    }
    // Tied to p and not to stampo, so the job is also ended when the rows were only added up.
    if (p) p->endJob();
    return risultato;
}

} // namespace hallplanner
