/*
 * Lists the hall bookings whose periods start within a span of days and writes the list as a
 * fixed-width text report. RigheElenco checks the dates, loads the bookings and their service
 * totals into two maps keyed by Progr, then walks the periods in date order and lets rigaPeriodo
 * lay out one line for each. ElencoPrenotazioniSale writes those lines to the report file. The
 * three queries share the same condition and the same two bounds, so the maps cover the bookings
 * of the periods listed. Bad dates, a missing archive and database errors all leave as RunError.
 */
#include "programs/HallBookingsList/elenco.h"

#include "archives/hall_planner.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/currency.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace hallbookingslist {

namespace {

namespace H = archives::SaleCongressi;
using db::Value;

const std::string kRiga(115, '-');
constexpr char kIntestazione[] =
    " INIZIO    FINE    SALA   NP   NOME DITTA                    IMPORTO    NOTE";

// The columns of a period line, left to right, each from its character position.
enum class Campo { Inizio, Fine, Sala, Persone, Ditta, Importo, Note };
struct Colonna {
    Campo campo;
    size_t da;         // first character
    size_t larghezza;  // cut to it; a left-aligned cell is padded to it, but for the last
    bool aDestra;
};
// Each column must start past the end of the one before, since rigaPeriodo resizes the line to
// `da` and an overlap would cut text already written. One blank separates them now: Sala covers 18
// to 23 and Persone starts at 25. kIntestazione is spaced by hand, so a moved column needs its
// heading moved too.
constexpr std::array<Colonna, 7> kColonne{{
    {Campo::Inizio, 0, 8, false},
    {Campo::Fine, 9, 8, false},
    {Campo::Sala, 18, 6, false},
    {Campo::Persone, 25, 4, true},
    {Campo::Ditta, 30, 30, false},
    {Campo::Importo, 61, 10, true},
    {Campo::Note, 72, 30, false},
}};

// What a booking lends to each of its period lines; the rest of the line comes from the period
// itself and the total.
struct Prenotazione {
    std::string ditta, note;
};

// The span's two bounds: the first day at 00:00:00, the last at 23:59:59.
std::pair<Value, Value> estremi(const std::string& dal, const std::string& al) {
    const std::optional<text::Date> da = text::parseRegional(text::Trim(dal)),
                                    a = text::parseRegional(text::Trim(al));
    if (!da) throw framework::RunError("Dalla data non valida: '" + dal + "'.");
    if (!a) throw framework::RunError("Alla data non valida: '" + al + "'.");
    // The end adds 86399 seconds to midnight, so a period that starts at any hour of the last day
    // is still inside. datePart drops a typed time first. A span of one day passes the check
    // below, its end being later than its start.
    const text::Date inizio = da->datePart(), fine = a->datePart().addSeconds(23 * 3600 + 59 * 60 + 59);
    // Between holds with its bounds in either order: a reversed span would list the days
    // between its two dates.
    if (fine < inizio) throw framework::RunError("La prima data del periodo è successiva all'ultima.");
    return {Value::date(inizio.serial()), Value::date(fine.serial())};
}

std::string testo(const Value& v) { return v.isNull() ? std::string() : v.toText(); }

// dd/mm/yy, which the first eight characters of the regional text would not always give.
std::string giorno(const Value& v) {
    return v.isNull() ? std::string() : text::Format(text::Date::fromSerial(v.toDate()), "dd/mm/yy");
}

std::string rigaPeriodo(db::Recordset& periodo, const Prenotazione& p, text::Currency totale) {
    std::string riga;
    for (const Colonna& c : kColonne) {
        // Fills the gap up to the column with blanks: after Inizio the line is 8 long, and growing
        // it to 9 leaves one blank before Fine.
        riga.resize(c.da, ' ');
        std::string v;
        switch (c.campo) {
        case Campo::Inizio: v = giorno(periodo.value(H::Periodi::Da)); break;
        case Campo::Fine: v = giorno(periodo.value(H::Periodi::A)); break;
        case Campo::Sala: v = text::Trim(testo(periodo.value(H::Periodi::Sala))); break;
        case Campo::Persone: {
            const Value n = periodo.value(H::Periodi::Persone);
            // A missing number of persons leaves the cell blank, which keeps it apart from a
            // stored 0.
            v = n.isNull() ? std::string() : std::to_string(n.toLong());
            break;
        }
        case Campo::Ditta: v = p.ditta; break;
        case Campo::Importo: v = text::Format(totale, "##0.00"); break;
        case Campo::Note: v = p.note; break;
        }
        if (c.aDestra) {
            // A figure too wide for its column fills it with "*", never a cut number.
            riga += framework::print::figure(v, c.larghezza);
        } else {
            v = text::Left(v, static_cast<long>(c.larghezza));
            // The last column is recognised by its address, so the loop variable must stay a
            // reference: a copy would never match, and the notes would be padded as well. With
            // notes cut at 30 characters a line is at most 72 + 30 = 102 long.
            if (&c != &kColonne.back()) v.resize(c.larghezza, ' ');
            riga += v;
        }
    }
    return riga;
}

} // namespace

std::vector<std::string> RigheElenco(const std::filesystem::path& folder, const std::string& dal,
                                     const std::string& al, text::Date oggi) {
    // Comes before the archive is looked for, so a wrong date is reported even when the archive is
    // missing.
    const auto [inizio, fine] = estremi(dal, al);
    // The title repeats the two dates as they were passed in, not as they were parsed. The blank
    // line at the top and the one after the heading are part of the report, and a span without
    // periods returns just these seven lines.
    std::vector<std::string> righe{"", text::toDdmmyyyy(oggi) + "  ELENCO PRENOTAZIONI SALE DAL " + dal + " AL " + al,
                                   "", kRiga, kIntestazione, kRiga, ""};

    const std::filesystem::path dove = folder.empty() ? files::archivesFolder() : folder;
    // Tested ahead of opening so that the message can name the folder searched; a directory with
    // the archive's name counts as not found.
    if (!std::filesystem::is_regular_file(files::resolve(dove, H::kFile)))
        throw framework::RunError(std::string("Archivio ") + H::kFile + " non trovato nella cartella " +
                                  files::fromPath(dove) + ".");
    try {
        db::Database db = db::Database::open(H::kFile, dove, true);
        // Passed to all three queries in the order of their two placeholders, first day and then
        // last.
        const std::vector<Value> span{inizio, fine};
        // The bookings and their services totals, each read once: a booking's total covers
        // all its services, of every period, and is printed on each of its period lines.
        std::map<int32_t, Prenotazione> prenotazioni;
        for (db::Recordset rs = db.openRecordset(
                 "Select Progr, Denominazione, Note From Prenotazioni Where Progr In "
                 "(Select Progr From Periodi In 'HallPlanner.mdb' Where Da between ? and ?)",
                 db::RecordsetType::Snapshot, span);
             !rs.eof(); rs.moveNext())
            prenotazioni[rs.value(H::Prenotazioni::Progr).toLong()] = {testo(rs.value(H::Prenotazioni::Denominazione)),
                                                                       testo(rs.value(H::Prenotazioni::Note))};
        std::map<int32_t, text::Currency> totali;
        // Each product is turned into currency before it is added, so the sum is made of currency
        // amounts. A null total is left out of the map and treated below like a booking without
        // services.
        for (db::Recordset rs = db.openRecordset(
                 "Select Progr, Sum(CCur(Quantità * Prezzo)) As Totale From Servizi Where Progr In "
                 "(Select Progr From Periodi In 'HallPlanner.mdb' Where Da between ? and ?) Group By Progr",
                 db::RecordsetType::Snapshot, span);
             !rs.eof(); rs.moveNext())
            if (!rs.value("Totale").isNull()) totali[rs.value(H::Servizi::Progr).toLong()] = rs.value("Totale").toCurrency();

        // Used for a period whose booking was not found: the period is still listed, with company
        // and notes blank.
        const Prenotazione nessuna;
        // A period belongs to the span by its start alone: for 10/03 to 12/03, one running from
        // 09/03 to 11/03 is not listed, and one from 12/03 to 15/03 is. Progr and NP settle the
        // order of periods that start at the same moment.
        for (db::Recordset rs = db.openRecordset(
                 "Select * From Periodi Where Da between ? and ? Order by Da, Progr, NP;", db::RecordsetType::Snapshot,
                 span);
             !rs.eof(); rs.moveNext()) {
            // The lookups use find and not [], which would add an empty entry to the map for each
            // missing booking.
            const int32_t progr = rs.value(H::Periodi::Progr).toLong();
            const auto p = prenotazioni.find(progr);
            const auto t = totali.find(progr);
            righe.push_back(rigaPeriodo(rs, p == prenotazioni.end() ? nessuna : p->second,
                                        t == totali.end() ? text::Currency() : t->second));
        }
    } catch (const db::Error& e) {
        throw framework::RunError(std::string("Lettura di ") + H::kFile + " non riuscita: " + e.what());
    }
    return righe;
}

void ElencoPrenotazioniSale(const std::string& dal, const std::string& al, const std::filesystem::path& folder,
                            text::Date oggi) {
    // All lines are built before the writer is opened in Replace mode, so a bad date or a failed
    // read throws while the earlier report is still untouched.
    const std::vector<std::string> righe = RigheElenco(folder, dal, al, oggi);
    // The name the print menu reads: FD and the workstation number.
    framework::print::ReportWriter fd(framework::print::ReportWriter::Mode::Replace, folder,
                                      framework::print::reportFileName(framework::print::ReportName::Number));
    for (const std::string& r : righe) fd.line(r);
    fd.close();
}

} // namespace hallbookingslist
