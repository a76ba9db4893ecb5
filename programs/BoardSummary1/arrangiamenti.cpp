/*
 * Counts rooms, presences and board production per arrangement over a range of days and prints
 * them as a table with averages. The guests in house and the departed ones are loaded once each,
 * then walked day by day; every day adds its rooms to one accumulator keyed by arrangement code.
 * The rows pass through the work database BoardSummary.mdb and are read back sorted before
 * printing, under a lock that covers both steps. Inside, dates travel as yyyymmdd text, whose
 * alphabetical order is also the order of time, so plain string comparisons are enough.
 */
#include "programs/BoardSummary1/arrangiamenti.h"

#include "programs/boardsummary_common/ospiti.h"

#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace boardsummary {

namespace {

namespace box = framework::print::box;
using text::Currency;

// Null fields read as 0 here and as empty text in the next function, so a row with gaps can still
// be printed.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// Turns a typed date into the yyyymmdd key used for the comparisons. Blanks around it are ignored;
// a text that is no valid date ends the run with a message quoting it as typed.
std::string chiave(const std::string& data) {
    const std::optional<text::Date> d = text::parseDdmmyyyy(text::Trim(data));
    if (!d) throw framework::RunError("La data " + data + " non \xE8 valida: deve essere nel formato gg/mm/aaaa");
    return text::toYyyymmdd(*d);
}

// The rows of the result, one per arrangement code, in the order the codes first appear. The map
// holds positions and not pointers, because the vector may move its rows as it grows. The names
// are held by reference and must outlive this object.
class Accumulo {
public:
    explicit Accumulo(const NomiArrangiamenti& nomi) : nomi_(nomi) {}
    // Finds the row of the code or adds one with zero figures. The reference is good only until
    // the next call, which may add a row and move the others.
    RigaArrangiamenti& riga(const std::string& codice) {
        // The size before the insertion is the position the new row will take; for a code already
        // known the map keeps its old position.
        auto [it, nuova] = dove_.try_emplace(codice, righe_.size());
        if (nuova) {
            const std::string* d = nomi_.descrizione(codice);
            righe_.push_back({codice, d ? *d : "???", 0, 0, Currency()});
        }
        return righe_[it->second];
    }
    // Callable only on an accumulator being given up, since it moves the rows out and leaves the
    // map pointing at nothing.
    std::vector<RigaArrangiamenti> righe() && { return std::move(righe_); }

private:
    const NomiArrangiamenti& nomi_;
    std::unordered_map<std::string, size_t> dove_;
    std::vector<RigaArrangiamenti> righe_;
};

// The cards of one pass present on each day, walked day after day: a card joins on its
// arrival and leaves on its departure, so a day costs its own guests, not the whole archive.
class Presenti {
public:
    // Orders the cards by arrival without touching the archive's own order, which the indices
    // still express. The guests are held by reference and must outlive this object.
    explicit Presenti(const Ospiti& o) : o_(o) {
        for (size_t i = 0; i < o.schede.size(); ++i) perArrivo_.push_back(i);
        std::stable_sort(perArrivo_.begin(), perArrivo_.end(),
                         [&](size_t a, size_t b) { return o.schede[a].arrivo < o.schede[b].arrivo; });
    }
    // The cards present on `d` (arrived by it, leaving after it), in the archive's order; the
    // days must come in ascending order.
    const std::vector<size_t>& il(const std::string& d) {
        std::vector<size_t> arrivati;
        // On the first call this also takes in the cards that arrived before the range. The
        // position only moves forward, which is why an earlier day cannot be asked for afterwards.
        for (; prossimo_ < perArrivo_.size() && o_.schede[perArrivo_[prossimo_]].arrivo <= d; ++prossimo_)
            arrivati.push_back(perArrivo_[prossimo_]);
        // Arrival order is not archive order, and the merge below needs both lists ascending by
        // index.
        std::sort(arrivati.begin(), arrivati.end());
        std::vector<size_t> restano;
        restano.reserve(presenti_.size() + arrivati.size());
        std::merge(presenti_.begin(), presenti_.end(), arrivati.begin(), arrivati.end(), std::back_inserter(restano));
        // A card leaving on the day itself is dropped: arriving on the 10th and leaving on the
        // 12th, it is present on the 10th and 11th. One that arrives and leaves on the same day
        // joins and goes within the same call.
        std::erase_if(restano, [&](size_t i) { return uscita(o_.schede[i]) <= d; });
        presenti_ = std::move(restano);
        // The list belongs to this object and is replaced by the next call.
        return presenti_;
    }

private:
    const std::string& uscita(const Scheda& s) const {
        // Guests in house are taken to leave on their planned date, departed ones on the date they
        // really left.
        return o_.passaggio == Passaggio::InCasa ? s.partenza : s.partenzaReale;
    }
    const Ospiti& o_;
    std::vector<size_t> perArrivo_, presenti_;
    // Position in perArrivo_ of the next card still to join.
    size_t prossimo_ = 0;
};

// One day of one pass: the first card of each room decides the room's arrangements.
void passaGiorno(Accumulo& acc, const Ospiti& o, Presenti& presenti, const std::string& d,
                 const Avanzamento& avanzamento) {
    const std::vector<size_t>& oggi = presenti.il(d);
    // The guests present in each room, of any card of the archive.
    std::unordered_map<std::string, int32_t> ospiti;
    // Done before the main loop because the first card of a room already needs the number of all
    // its guests: three cards present in room 101 give 3.
    for (size_t i : oggi) ++ospiti[o.schede[i].camera];
    std::string ultimaCamera;
    for (size_t i : oggi) {
        const Scheda& s = o.schede[i];
        if (s.hotel != kHotel) continue;
        // Called before the room check, so the progress shows the later guests of a room too; an
        // empty callback is simply skipped.
        if (avanzamento) avanzamento(s.nome);
        // Compares with the previous card of this hotel only, so a room counts once a day as long
        // as its cards stand next to each other in the archive's order.
        if (s.camera == ultimaCamera) continue;
        ultimaCamera = s.camera;
        // The last line counted for this card, against which the next valid one is compared.
        std::string arrangiamento, inizio;
        for (const RigaArrangiamento& r : o.righeDi(s.progressivo)) {
            // Lines not valid on this day are passed over and do not change the line remembered
            // for the comparison.
            if (!r.valida(d)) continue;
            // Lines repeating the one before (same arrangement and start) count once.
            if (r.arrangiamento == arrangiamento && r.inizio == inizio) continue;
            RigaArrangiamenti& riga = acc.riga(r.arrangiamento);
            // Adds one room for each day: a room kept on the same arrangement for three days
            // counts 3. Two different arrangements valid on the same day each get the room and all
            // its guests.
            riga.camere += 1;
            riga.presenze += ospiti[s.camera];
            // Only the charges of this day whose item is the one on the board line, looked up by
            // the number of the card that stands for the room.
            for (const Addebito& a : o.addebitiDi(s.progressivo))
                if (a.data == d && a.voce == r.voce) riga.produzione += a.importo;
            arrangiamento = r.arrangiamento;
            inizio = r.inizio;
        }
    }
}

// Column widths without the borders. The heading, the rows and the totals line must keep to the
// same widths, or the rules no longer meet the cells.
const std::vector<int> kLarghezze{6, 6, 40, 10, 10, 10, 10, 10};

// The last five cells of a line, shared by the rows and the totals: rooms, presences, production,
// then production per room and per presence. The counts become Currency because the formatting and
// the averages work on that type.
std::string cifre(int32_t camere, int32_t presenze, Currency produzione) {
    const Currency c = Currency::fromUnits(camere), p = Currency::fromUnits(presenze);
    return framework::print::figure(text::Format(c, "#,##0"), 10) + box::V +
           framework::print::figure(text::Format(p, "#,##0"), 10) + box::V + importo(produzione, 10) + box::V +
           importo(media(produzione, c), 10) + box::V + importo(media(produzione, p), 10) + box::V;
}

} // namespace

// Built on the first call and kept for the whole run, so the address handed to rebuildWorkDatabase
// stays valid. The text sizes 6 and 40 are the widths printed for the code and the description.
const db::TableDef& tabellaBoardSummary() {
    static const db::TableDef t{"BoardSummary",
                                {{"NumeroHotel", db::FieldType::Integer, 0},
                                 {"Arrangiamento", db::FieldType::Text, 6},
                                 {"Codice", db::FieldType::Integer, 0},
                                 {"Descrizione", db::FieldType::Text, 40},
                                 {"Camere", db::FieldType::Long, 0},
                                 {"Presenze", db::FieldType::Long, 0},
                                 {"Produzione", db::FieldType::Currency, 0}}};
    return t;
}

// Takes the range as yyyymmdd keys and returns the rows in order of first appearance, not sorted.
// An empty range gives no rows and reads no guests.
std::vector<RigaArrangiamenti> ContaArrangiamenti(const std::filesystem::path& folder, const std::string& dal,
                                                  const std::string& al, const std::string& lettere,
                                                  const Avanzamento& avanzamento) {
    const NomiArrangiamenti nomi = NomiArrangiamenti::carica(folder);
    Accumulo acc(nomi);
    // periodDays wants the dates as dd/mm/yyyy, so the keys are turned back for it; each day it
    // returns carries its own key for the comparisons.
    const std::vector<framework::PeriodDay> giorni =
        framework::periodDays(text::yyyymmddToDdmmyyyy(dal), text::yyyymmddToDdmmyyyy(al));
    if (giorni.empty()) return {};
    const Ospiti inCasa = leggiOspiti(folder, Passaggio::InCasa, dal, al, true);
    // With the option letter "&" the departed guests lie in the DIROV folder.
    const Ospiti partiti =
        leggiOspiti(folder, Passaggio::Partiti, dal, al, true, lettere.find('&') != std::string::npos);
    // One walker for each group, since each keeps its own position and list of present cards.
    Presenti presentiInCasa(inCasa), presentiPartiti(partiti);
    for (const framework::PeriodDay& g : giorni) {
        // Both groups add to the same rows, but each counts its rooms by itself. The days are
        // walked in the order periodDays gives them, which must be ascending for the walkers.
        passaGiorno(acc, inCasa, presentiInCasa, g.key, avanzamento);
        passaGiorno(acc, partiti, presentiPartiti, g.key, avanzamento);
    }
    return std::move(acc).righe();
}

// Builds the text of the report with the dates exactly as given, and sums the totals from the rows
// it prints. With no rows the heading and a totals line still come out.
std::vector<std::string> righeArrangiamenti(const std::vector<RigaArrangiamenti>& righe, const std::string& dal,
                                            const std::string& al) {
    using framework::print::rule;
    std::vector<std::string> out{"", " RIEPILOGO CAMERE/PRESENZE PER ARRANGIAMENTI DAL " + dal + " AL " + al, "",
                                 rule(box::TopLeft, kLarghezze, box::Down, box::TopRight),
                                 framework::print::row({"Sigla ", "Codice", "Descrizione" + std::string(29, ' '),
                                                        "  Camere  ", " Presenze ", "Produzione", "Media Cam.",
                                                        "Media Pax "}),
                                 rule(box::Right, kLarghezze, box::Cross, box::Left)};
    int32_t camere = 0, presenze = 0;
    Currency produzione;
    for (const RigaArrangiamenti& r : righe) {
        // Padding fills a short text and the cut shortens a long one, so the cell is 6 characters
        // wide either way; the description is treated the same at 40.
        out.push_back(std::string(1, box::V) + text::padRight(r.arrangiamento, 6).substr(0, 6) + box::V +
                      framework::print::figure(0L, 6) + box::V +
                      text::padRight(text::Trim(r.descrizione), 40).substr(0, 40) + box::V +
                      cifre(r.camere, r.presenze, r.produzione));
        camere += r.camere;
        presenze += r.presenze;
        produzione += r.produzione;
    }
    out.push_back(rule(box::Right, kLarghezze, box::Cross, box::Left));
    // The averages of this line come from the totals and are not a mean of the rows' averages: 100
    // over 2 rooms and 20 over 1 room give 120 / 3 = 40, not 35.
    out.push_back(std::string(1, box::V) + std::string(6, ' ') + box::V + std::string(6, ' ') + box::V +
                  std::string(40, ' ') + box::V + cifre(camere, presenze, produzione));
    out.push_back(rule(box::BottomLeft, kLarghezze, box::Up, box::BottomRight));
    return out;
}

void RiepilogoArrangiamenti(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                            const std::string& lettere, const Avanzamento& avanzamento) {
    // Both dates are checked before the lock and the rebuilding, so a wrong one leaves the work
    // database and the report as they were.
    const std::string primo = chiave(dal), ultimo = chiave(al);
    // Held from the rebuilding of BoardSummary.mdb until its rows are read back.
    const framework::RunLock run(kBoardSummary, kOccupato, folder);
    const std::vector<RigaArrangiamenti> conte = ContaArrangiamenti(run.folder(), primo, ultimo, lettere, avanzamento);
    framework::rebuildWorkDatabase(run, kBoardSummary, {&tabellaBoardSummary()}, [&](db::Database& d) {
        // The rows go in as one transaction, committed only after the last of them.
        d.beginTrans();
        db::Recordset rs = d.openRecordset("BoardSummary");
        for (const RigaArrangiamenti& r : conte) {
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(kHotel);
            rs["Arrangiamento"] = db::Value(r.arrangiamento);
            // The code column is filled with 0, the same figure the printed rows show.
            rs["Codice"] = db::Value::integer(0);
            rs["Descrizione"] = db::Value(r.descrizione);
            rs["Camere"] = db::Value::longValue(r.camere);
            rs["Presenze"] = db::Value::longValue(r.presenze);
            rs["Produzione"] = db::Value::currency(r.produzione);
            rs.update();
        }
        d.commitTrans();
    });
    std::vector<RigaArrangiamenti> righe;
    framework::readArchive(run.folder(), kBoardSummary, [&](db::Database& d) {
        // Gives the report its order by arrangement code. Rows with an empty code are left out
        // here, and so are missing from the totals as well.
        db::Recordset rs = d.openRecordset(
            "SELECT * FROM BoardSummary WHERE NumeroHotel = ? AND Arrangiamento > '' ORDER BY Arrangiamento",
            db::RecordsetType::Snapshot, {db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext())
            righe.push_back({testo(rs.value("Arrangiamento")), testo(rs.value("Descrizione")),
                             numero(rs.value("Camere")), numero(rs.value("Presenze")),
                             rs.value("Produzione").isNull() ? Currency() : rs.value("Produzione").toCurrency()});
    });
    // Prints the dates as typed, not the keys derived from them.
    framework::print::writeReport(righeArrangiamenti(righe, dal, al), folder);
}

} // namespace boardsummary
