/*
 * Turns reservation headers and room lines into a printed grid of 31 nights, in one run led by
 * StampaBRc. CaricaBRc spreads each room line over its nights and adds up company and hotel rows
 * in memory. CreaBRc writes those rows to the work database, and leggiBRc reads them back in hotel
 * and name order, which the report's grouping relies on. rapporto then lays out the lines, taking
 * hotel totals from the hotel rows and grand totals from the company rows. One RunLock spans the
 * rebuild, the reading back and the report file, so the steps must stay in that order inside its
 * scope.
 */
#include "programs/BlockRecap/riepilogo.h"

#include "archives/definitions.h"
#include "framework/print/night_grid.h"
#include "framework/print/report_cells.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <array>
#include <tuple>
#include <utility>

namespace blockrecap {

namespace {

namespace F = archives::file;
namespace box = framework::print::box;
using framework::print::figure;

namespace grid = framework::print::grid;
constexpr size_t kCella = grid::kCell;
constexpr size_t kEtichetta = grid::kLabel;
using Celle = grid::Cells;
Celle vuote() { return grid::blankCells(); }
std::string riga(std::string_view etichetta, const Celle& celle) { return grid::line(etichetta, celle); }
std::string regola(char giunzione) { return grid::rule(giunzione); }

// Null counts as 0, so a line without a number of persons is skipped later and one without a room
// count adds nothing.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// What a room line needs from its reservation. The kind comes from here and not from the line, so
// a line marked D under an R header still counts as allotment.
struct Header {
    bool allotment = false;
    std::string Ditta;
};

} // namespace

const db::TableDef& brcDef() {
    static const db::TableDef t{"BRc",
                                {{"NumeroHotel", db::FieldType::Integer, 0},
                                 {"NomeDitta", db::FieldType::Text, 40},
                                 {"Contatore", db::FieldType::Integer, 0},
                                 {"TipoCamera", db::FieldType::Text, 6},
                                 {"Allotment", db::FieldType::Long, 0},
                                 {"Vendute", db::FieldType::Long, 0},
                                 {"Libere", db::FieldType::Long, 0}}};
    return t;
}

std::vector<RigaBRc> CaricaBRc(text::Date F, const std::filesystem::path& folder) {
    // First day after the period: from 15/03/2025 this is 15/04/2025, and slot 31 is the night of
    // 14/04/2025.
    const text::Date E = F.addDays(kNotti);
    const std::string Fk = text::toYyyymmdd(F), Ek = text::toYyyymmdd(E);

    // Keyed by hotel and reservation number together, since the number alone is not taken as
    // unique across hotels. emplace keeps the first header if a key comes twice.
    std::map<std::pair<int, int32_t>, Header> headers;
    // The F before "::" is the namespace, although the parameter F hides it elsewhere: a name
    // before "::" is looked up among namespaces and types only.
    framework::readArchive(folder, F::SchedaPrenotazione, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroHotel, NumeroPrenotazione, TipoPrenotazione, Ditta FROM Scheda_Prenotazione "
            "WHERE (TipoPrenotazione = 'R' or TipoPrenotazione = 'D') and NumeroHotel > 0",
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            headers.emplace(std::pair{numero(rs.field(0).value()), numero(rs.field(1).value())},
                            Header{text::equalsNoCase(testo(rs.field(2).value()), "R"), testo(rs.field(3).value())});
    });

    std::vector<RigaBRc> righe;
    // Where each row stands in `righe`: the company's by hotel, name (case-blind) and slot,
    // the hotel's by hotel and slot.
    std::map<std::tuple<int, std::string, int>, size_t> ditte;
    std::map<std::pair<int, int>, size_t> hotels;
    // Adds one line's rooms to the row that `at` points to, creating the row on first use.
    // SIZE_MAX marks a key just inserted. The maps hold indexes and not pointers because push_back
    // may move the rows.
    auto aggiorna = [&](size_t* at, int hotel, const std::string& Ditta, int contatore, bool allotment,
                        int32_t camere) {
        if (*at == SIZE_MAX) {
            *at = righe.size();
            righe.push_back({});
        }
        RigaBRc& r = righe[*at];
        r.NumeroHotel = static_cast<int16_t>(hotel);
        // The latest spelling wins. On a hotel row, which many companies share, this is merely the
        // name of the last one added.
        r.NomeDitta = Ditta;
        r.Contatore = static_cast<int16_t>(contatore);
        (allotment ? r.Allotment : r.Vendute) += camere;
        // Worked out again after each addition: 5 held and 2 booked leave 3. It goes below 0 when
        // more rooms are booked than held.
        r.Libere = r.Allotment - r.Vendute;
    };

    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        // The dates are yyyymmdd text, so comparing them as text follows the calendar. A line
        // arriving on the day after the period passes this filter but gets no night from the loop
        // below.
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroHotel, NumeroPrenotazione, DataArrivo, DataPartenza, NumeroPersone, QuantitàCamere "
            "FROM Camere_Prenotazione WHERE (TipoPrenotazione = 'R' or TipoPrenotazione = 'D') and DataArrivo <= ? "
            "and DataPartenza > ? and NumeroHotel > 0 ORDER BY NumeroHotel, NumeroPrenotazione",
            db::RecordsetType::Snapshot, {db::Value(Ek), db::Value(Fk)});
        for (; !rs.eof(); rs.moveNext()) {
            const int hotel = numero(rs.field(0).value());
            auto h = headers.find({hotel, numero(rs.field(1).value())});
            // Room lines without a matching R or D header are left out, as there is no company to
            // put them under.
            if (h == headers.end()) continue;
            if (numero(rs.field(4).value()) <= 0) continue;
            const std::string arrivo = testo(rs.field(2).value()), partenza = testo(rs.field(3).value());
            // The stay is cut to the period before the loop. With F at 15/03/2025, a stay from
            // 14/03 to 17/03 starts on 15/03 and fills slots 1 and 2; the day of departure is not
            // a night.
            const std::optional<text::Date> primo = arrivo < Fk ? F : text::parseYyyymmdd(arrivo);
            const std::optional<text::Date> fine = partenza > Ek ? E : text::parseYyyymmdd(partenza);
            // A line whose dates are no days lodges no night.
            if (!primo || !fine) continue;
            const int32_t camere = numero(rs.field(5).value());
            // Only the key is in upper case, so "Alfa" and "ALFA" share a row while the row keeps
            // a name as typed.
            const std::string chiave = text::upper(h->second.Ditta);
            for (text::Date n = *primo; n < *fine; n = n.addDays(1)) {
                const int s = static_cast<int>(text::daysBetween(F, n)) + 1;
                auto [d, nuovaD] = ditte.try_emplace({hotel, chiave, s}, SIZE_MAX);
                aggiorna(&d->second, hotel, h->second.Ditta, s, h->second.allotment, camere);
                auto [t, nuovaT] = hotels.try_emplace({hotel, s}, SIZE_MAX);
                // The same rooms go once more into the hotel's row for that night: slot 2 becomes
                // Contatore 42.
                aggiorna(&t->second, hotel, h->second.Ditta, kRigaHotel + s, h->second.allotment, camere);
            }
        }
    });
    return righe;
}

// Asks for the RunLock itself, so a caller has to hold one before it can replace the work
// database.
void CreaBRc(const framework::RunLock& turno, const std::vector<RigaBRc>& righe) {
    framework::rebuildWorkDatabase(turno, kBRc, {&brcDef()}, [&](db::Database& d) {
        d.beginTrans();
        db::Recordset rs = d.openRecordset("BRc");
        for (const RigaBRc& r : righe) {
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(r.NumeroHotel);
            rs["NomeDitta"] = db::Value(r.NomeDitta);
            rs["Contatore"] = db::Value::integer(r.Contatore);
            rs["Allotment"] = db::Value::longValue(r.Allotment);
            rs["Vendute"] = db::Value::longValue(r.Vendute);
            rs["Libere"] = db::Value::longValue(r.Libere);
            rs.update();
        }
        d.commitTrans();
    });
}

std::vector<RigaBRc> leggiBRc(const framework::RunLock& turno) {
    std::vector<RigaBRc> out;
    framework::readArchive(turno.folder(), kBRc, [&](db::Database& d) {
        // Contatore is not in the order, so nights may come in any sequence within a company; the
        // report places each figure by its Contatore. Hotel rows sort among the companies by the
        // name they carry.
        db::Recordset rs = d.openRecordset("SELECT * FROM BRc ORDER BY NumeroHotel, NomeDitta;",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            out.push_back({static_cast<int16_t>(numero(rs.value("NumeroHotel"))), testo(rs.value("NomeDitta")),
                           static_cast<int16_t>(numero(rs.value("Contatore"))), numero(rs.value("Allotment")),
                           numero(rs.value("Vendute")), numero(rs.value("Libere"))});
    });
    return out;
}

std::string etichettaHotel(const std::string* RagioneSociale) {
    if (!RagioneSociale) return std::string(kEtichetta, ' ');
    // Mid counts from 1, so "HOTEL MIRAMARE" gives "MIRAMARE". A name of six characters or fewer
    // gives a blank label.
    return text::fitLeft(text::Mid(*RagioneSociale, 7), kEtichetta);
}

std::string etichettaDitta(const std::string& NomeDitta) {
    // The cut comes before the trim, so a leading blank uses up one of the eight characters: "
    // ALFA SRL" becomes "ALFA SR ".
    return text::fitLeft(text::Trim(text::Left(NomeDitta, static_cast<long>(kEtichetta))), kEtichetta);
}

std::vector<std::string> rapporto(text::Date F, text::Date adesso, const std::vector<RigaBRc>& righe,
                                  const std::map<int, std::string>& ragioniSociali) {
    std::vector<std::string> out;
    const std::string separatore = regola(box::Cross);

    out = grid::heading(F, adesso, "Stampa Allotment per Agenzia      ");

    // Collected before any line is laid out, because hotel rows can stand anywhere among their
    // hotel's rows. The pointers stay good because `righe` is not changed here.
    std::map<std::pair<int, int>, const RigaBRc*> totaliHotel;
    for (const RigaBRc& r : righe)
        if (r.Contatore > kRigaHotel && r.Contatore <= kRigaHotel + kNotti)
            totaliHotel.try_emplace({r.NumeroHotel, r.Contatore - kRigaHotel}, &r);

    std::array<long, kNotti> totAlt{}, totVen{}, totLib{};
    auto chiudiHotel = [&](int H) {
        out.push_back(separatore);
        Celle a = vuote(), v = vuote(), l = vuote();
        for (int s = 1; s <= kNotti; ++s) {
            const size_t c = static_cast<size_t>(s - 1);
            auto t = totaliHotel.find({H, s});
            // A night without a hotel row shows 0 free rooms and leaves the other two cells blank.
            if (t == totaliHotel.end()) {
                l[c] = figure(0, kCella);
                continue;
            }
            a[c] = figure(t->second->Allotment, kCella);
            v[c] = figure(t->second->Vendute, kCella);
            l[c] = figure(t->second->Libere, kCella);
        }
        out.push_back(riga("TOT  Alt", a));
        out.push_back(riga("TOT  Ven", v));
        out.push_back(riga("TOT  Lib", l));
        out.push_back(separatore);
    };

    int H = 0;
    for (size_t i = 0; i < righe.size();) {
        const RigaBRc& r = righe[i];
        // Hotel rows never open a block; their figures go into the totals.
        if (r.NumeroHotel <= 0 || r.Contatore < 1 || r.Contatore > kNotti) {
            ++i;
            continue;
        }
        // A change of hotel closes the one before, so its totals follow its last company. H is 0
        // until the first company row, when there is nothing to close.
        if (r.NumeroHotel != H) {
            if (H > 0) chiudiHotel(H);
            H = r.NumeroHotel;
            auto n = ragioniSociali.find(H);
            out.push_back(separatore);
            out.push_back(riga(etichettaHotel(n == ragioniSociali.end() ? nullptr : &n->second), vuote()));
        }
        // One block for each company, by its whole name: two names that agree in their first
        // eight characters keep their own figures.
        out.push_back(riga(etichettaDitta(r.NomeDitta), vuote()));
        Celle a = vuote(), v = vuote(), l = vuote();
        // Moves the outer index itself. Row i always matches its own hotel and name, so each pass
        // takes at least one row and the outer loop moves on.
        for (; i < righe.size() && righe[i].NumeroHotel == H && text::equalsNoCase(righe[i].NomeDitta, r.NomeDitta);
             ++i) {
            const RigaBRc& x = righe[i];
            // A hotel row bearing this company's name can sit inside the block. It is stepped over
            // without ending the block, and its figures stay out of the grand totals, which would
            // otherwise count rooms twice.
            if (x.Contatore < 1 || x.Contatore > kNotti) continue;
            const size_t c = static_cast<size_t>(x.Contatore - 1);
            a[c] = figure(x.Allotment, kCella);
            v[c] = figure(x.Vendute, kCella);
            l[c] = figure(x.Libere, kCella);
            totAlt[c] += x.Allotment;
            totVen[c] += x.Vendute;
            totLib[c] += x.Libere;
        }
        out.push_back(riga("     Alt", a));
        out.push_back(riga("     Ven", v));
        out.push_back(riga("     Lib", l));
    }
    // The last hotel has no successor to close it. With no company rows H is still 0, and the
    // report prints a totals block with 0 in each Lib cell.
    chiudiHotel(H);

    out.push_back(riga("Totali  ", vuote()));
    // A grand total shows only above 0; one too wide for its cell fills it with "*".
    auto totali = [](const std::array<long, kNotti>& t) {
        Celle c = vuote();
        for (size_t s = 0; s < t.size(); ++s)
            if (t[s] > 0) c[s] = figure(t[s], kCella);
        return c;
    };
    out.push_back(riga("     Alt", totali(totAlt)));
    out.push_back(riga("     Ven", totali(totVen)));
    out.push_back(riga("     Lib", totali(totLib)));
    out.push_back(separatore);
    return out;
}

void StampaBRc(const std::string& data, const Esecuzione& e, const framework::print::PrintMenu& menu) {
    auto didascalia = [&](const std::string& t) {
        if (e.didascalia) e.didascalia(t);
    };
    {
        // Held from the rebuilding of BRc.mdb until the report that reads it is written.
        const framework::RunLock turno(kBRc, kOccupato, e.folder, e.attesa);
        const std::optional<text::Date> F = text::parseDdmmyyyy(data);
        // Thrown before the rebuild starts, so a bad date changes neither the work database nor
        // the report.
        if (!F) throw framework::RunError("La data deve essere inserita nel formato gg/mm/aaaa");

        std::map<int, std::string> ragioni;
        framework::readArchive(turno.folder(), F::AnagraficaHotels, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("SELECT Numero, RagioneSociale FROM AnagraficaHotels",
                                               db::RecordsetType::Snapshot);
            for (; !rs.eof(); rs.moveNext()) ragioni.emplace(numero(rs.field(0).value()), testo(rs.field(1).value()));
        });

        // Set only once the lock, the date and the hotel names are in hand, so a failure in those
        // leaves the caption alone.
        didascalia(kDidascaliaAttesa);
        CreaBRc(turno, CaricaBRc(*F, turno.folder()));
        // The rows are read back and not passed on from memory: the report needs them in the
        // query's order, while CaricaBRc returns them in order of first use.
        const std::vector<std::string> righe =
            rapporto(*F, e.clock ? e.clock() : text::Date::now(), leggiBRc(turno), ragioni);
        framework::print::writeReport(righe, turno.folder());
    }
    // The lock is already released here, so an open print menu does not keep other workstations
    // waiting.
    didascalia(kDidascaliaFine);
    if (menu) menu();
}

} // namespace blockrecap
