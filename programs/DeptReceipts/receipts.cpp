/*
 * Turns a period of takings into a fixed-width text table and writes it to the workstation's
 * report file. StampaCorrispettivi looks up the hotel's name, has CorrispettiviPerReparto build
 * the whole list of lines and only then opens the writer. The takings and the statistics are
 * loaded before the day loop, which then queries those two objects. For each day and active
 * column, colonnaDelGiorno adds outside takings to the document lines, signed by segno.
 */
#include "programs/DeptReceipts/receipts.h"

#include "programs/takings_common/takings.h"

#include "archives/daily_statistics.h"
#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/db/error.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <array>

namespace deptreceipts {

namespace {

using text::Currency;
namespace P = framework::print;
namespace box = framework::print::box;
namespace S = archives::Statistiche;
namespace D = archives::DatiFattura;

constexpr int kColonne = 10;
// One width per cell: the date, ten columns, the day's total, presences and rooms. They sum to 10
// + 90 + 10 + 4 + 4 = 118, and the 15 borders of 14 cells bring a table line to 133 characters.
const std::vector<int> kLarghezze = {10, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 10, 4, 4};

// A null or blank heading switches a column off: its day cells stay blank and its codes add
// nothing.
bool attiva(const takings::Colonna& c) { return c.Intestazione && !text::Trim(*c.Intestazione).empty(); }

// Compares without regard to case. A type shorter than the prefix cannot match, since Left then
// returns fewer characters.
bool comincia(const std::string& tipo, std::string_view prefisso) {
    return text::upper(text::Left(tipo, static_cast<long>(prefisso.size()))) == text::upper(prefisso);
}
bool eTipo(const std::string& tipo, std::string_view atteso) { return text::upper(tipo) == text::upper(atteso); }

// Whether the document's lines count, and with which sign: +1 added, -1 subtracted, 0 not at all.
int segno(const takings::Documento& d, SceltaDocumenti scelta) {
    // An unpaid part of whatever size drops the whole receipt, not just that part. Invoices are
    // counted without looking at it.
    const bool pagata = d.CorrNonPagato == Currency();
    if (!d.notaCredito()) {
        switch (scelta) {
        case SceltaDocumenti::Tutti: return eTipo(d.TipoDocumento, D::kFattura) || (eTipo(d.TipoDocumento, D::kRicevuta) && pagata);
        case SceltaDocumenti::Fatture: return eTipo(d.TipoDocumento, D::kFattura);
        case SceltaDocumenti::Ricevute: return eTipo(d.TipoDocumento, D::kRicevuta) && pagata;
        }
        return 0;
    }
    switch (scelta) {
    // With Tutti a credit note is subtracted whatever its type and unpaid part; the other two
    // choices go by how its type begins.
    case SceltaDocumenti::Tutti: return -1;
    case SceltaDocumenti::Fatture: return comincia(d.TipoDocumento, "Fat") ? -1 : 0;
    case SceltaDocumenti::Ricevute: return comincia(d.TipoDocumento, "Ric") && pagata ? -1 : 0;
    }
    return 0;
}

// A column's amount of a day: its outside takings, and the lines of its codes in the day's
// documents, each tied to its own document by the whole key.
Currency colonnaDelGiorno(const takings::Periodo& periodo, const takings::Colonna& col, const std::string& giorno,
                          SceltaDocumenti scelta) {
    // Outside takings are no documents, so the choice does not filter them.
    Currency somma = periodo.esterniDi(giorno, col.codici);
    for (const takings::Documento& d : periodo.documenti(giorno)) {
        const int s = segno(d, scelta);
        if (s == 0) continue;
        // Lines are matched column by column: a code set in two columns counts in both, and so
        // twice in the day's total, while a code set in none is left out.
        for (const takings::RigaDocumento& r : periodo.righe(d))
            if (std::find(col.codici.begin(), col.codici.end(), r.CodiceVoce) != col.codici.end())
                somma += s > 0 ? r.Importo : -r.Importo;
    }
    return somma;
}

std::string soldi(Currency c, size_t w) { return P::figure(text::Format(c, "#,##0.00"), w); }

} // namespace

std::vector<std::string> CorrispettiviPerReparto(const std::filesystem::path& folder, const Corrispettivi& c) {
    const std::vector<framework::PeriodDay> giorni = framework::periodDays(c.dal, c.al);
    // Turns "01/03/2025" into "20250301", the key form used to select the days. Both dates must be
    // readable, as the parsed result is dereferenced directly.
    auto chiave = [](const std::string& data) { return text::toYyyymmdd(*text::parseDdmmyyyy(text::Trim(data))); };
    const std::string primo = chiave(c.dal), ultimo = chiave(c.al);

    const std::vector<takings::Colonna> colonne =
        takings::leggiColonne(folder, "ColonneDR.mdb", "ColonneDR", kColonne);
    takings::Periodo periodo;
    archives::DailyStatistics store;
    // A reversed period has no days, so these archives are not opened and both objects stay empty;
    // the columns are still read for the heading.
    if (!giorni.empty()) {
        periodo = takings::Periodo::leggi(folder, primo, ultimo, {.righe = true});
        framework::readArchive(folder, archives::file::Dettaglio, [&](db::Database& d) {
            store = archives::DailyStatistics::read(d, 1, primo, ultimo, {S::kPresenze, S::kPresenzeNC});
        });
    }

    std::vector<std::string> titoli{"Data Rif. "};
    for (const takings::Colonna& col : colonne) titoli.push_back(attiva(col) ? col.intestazione9() : std::string(9, ' '));
    titoli.insert(titoli.end(), {" TOTALE   ", "PRES", "CAM."});
    std::vector<std::string> out{c.hotel,
                                 c.oggi + std::string(38, ' ') + "Corrispettivi dal " + c.dal + " al " + c.al +
                                     std::string(37, ' ') + c.ora,
                                 P::rule(box::TopLeft, kLarghezze, box::Down, box::TopRight), P::row(titoli),
                                 P::rule(box::Right, kLarghezze, box::Cross, box::Left)};

    // Indexed by the column's position, so leggiColonne must not return more than kColonne
    // entries.
    std::array<Currency, kColonne> totali{};
    Currency totale, presenze, camere;
    for (const framework::PeriodDay& g : giorni) {
        std::vector<std::string> celle{text::Format(g.day, "dd/mm/yyyy")};
        Currency delGiorno;
        for (size_t i = 0; i < colonne.size(); ++i) {
            if (!attiva(colonne[i])) {
                celle.push_back(std::string(9, ' '));
                continue;
            }
            if (c.avanzamento) c.avanzamento(g.date + " " + *colonne[i].Intestazione);
            const Currency v = colonnaDelGiorno(periodo, colonne[i], g.key, c.scelta);
            celle.push_back(soldi(v, 9));
            delGiorno += v;
            totali[i] += v;
        }
        // Presences come from the single "Generale" detail, while rooms are the sum of all details
        // of their type, for example DBL 30 and SGL 4 give 34.
        const Currency pres = store.value(g.key, S::kPresenze, S::kGenerale);
        Currency cam;
        for (const auto& [tipo, valore] : store.details(g.key, S::kPresenzeNC)) cam += valore;
        celle.insert(celle.end(), {soldi(delGiorno, 10), P::figure(text::Format(pres, "#,##0"), 4),
                                   P::figure(text::Format(cam, "#,##0"), 4)});
        out.push_back(P::row(celle));
        totale += delGiorno;
        presenze += pres;
        camere += cam;
    }
    out.push_back(P::rule(box::Right, kLarghezze, box::Cross, box::Left));
    std::vector<std::string> celle{std::string(10, ' ')};
    // Inactive columns print 0,00 here, although their day cells are blank.
    for (Currency t : totali) celle.push_back(soldi(t, 9));
    celle.insert(celle.end(), {soldi(totale, 10), P::figure(text::Format(presenze, "###0"), 4),
                               P::figure(text::Format(camere, "###0"), 4)});
    out.push_back(P::row(celle));
    out.push_back(P::rule(box::BottomLeft, kLarghezze, box::Up, box::BottomRight));
    out.push_back("");
    return out;
}

void StampaCorrispettivi(const std::filesystem::path& folder, Corrispettivi c, int postazione) {
    try {
        const std::optional<framework::Hotel> h = framework::findHotel(1, framework::HotelKey::Numero, folder);
        // No hotel with number 1 leaves the first report line empty and does not stop the run.
        c.hotel = h ? h->RagioneSociale : std::string();
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Archivio AnagraficaHotels.mdb non leggibile: ") + e.what());
    }
    // All lines exist before the writer opens in Replace mode, so a failure while computing them
    // leaves the previous report untouched.
    const std::vector<std::string> righe = CorrispettiviPerReparto(folder, c);
    P::ReportWriter w(P::ReportWriter::Mode::Replace, folder, "fd" + std::to_string(postazione));
    for (const std::string& r : righe) w.line(r);
    w.close();
}

} // namespace deptreceipts
