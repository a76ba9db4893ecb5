/*
 * Builds the presence and production forecast in a work table and prints it as a boxed list.
 * StampaPresenzeProduzione runs the whole job: it checks the dates, takes the lock, rebuilds the
 * table, lets three loaders add bookings, cards and history cards, then lists the days. The
 * loaders share nothing but the SPj table. Each reads the counters left by the previous one, adds
 * its own and writes them back, so running one twice on the same table would count its guests
 * twice. The list must come after all three.
 */
#include "programs/StayProjection/previsione.h"

#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <array>
#include <map>
#include <stdexcept>

namespace stayprojection {

namespace {

namespace fs = std::filesystem;
namespace F = archives::file;
namespace box = framework::print::box;
using text::Currency;

constexpr size_t kCella = 10;
// One date, eight figures and the occupancy make ten cells. The heading texts are padded by hand
// to the cell width, so a change here means changing them and the rules together.
constexpr int kColonne = 10;

// The eight counters of a day, TTPax to TTPrd.
struct Contatori {
    // Kept wider than the 16-bit columns so that a sum can pass their limit in memory and be
    // caught when it is saved.
    int32_t TTPax = 0;
    std::array<int32_t, occupancy::kPiani> piani{};  // BBPax, HBPax, FBPax
    int32_t TTCam = 0, ArCam = 0, PaCam = 0;
    Currency TTPrd;
};

// Same order as the plan index returned by PianiArrangiamento and as fields 2 to 4 of the SELECT
// below; all three must change together.
constexpr std::array<const char*, occupancy::kPiani> kCampiPiani = {"BBPax", "HBPax", "FBPax"};

// Turns 10/03/2025 into 20250310, a form whose text order is also date order, which the range test
// in the listing relies on. Throws when the text is not a date, an empty one included.
std::string giornoArchivio(std::string_view data) {
    const std::optional<text::Date> d = text::parseDdmmyyyy(text::Trim(data));
    if (!d) throw std::invalid_argument("data non valida: " + std::string(data));
    return text::toYyyymmdd(*d);
}

// A null field counts as zero, so a row with missing figures can still be added to.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// The rows of SPj one fill works on: those already there, read once, and the days it takes,
// written back in one transaction when the fill ends.
class TabellaSPj {
public:
    explicit TabellaSPj(db::Database& d) : d_(d) {
        for (db::Recordset rs = d.openRecordset("SELECT DataRif, TTPax, BBPax, HBPax, FBPax, TTCam, ArCam, PaCam, "
                                                "TTPrd FROM SPj WHERE NumeroHotel = ?",
                                                db::RecordsetType::Snapshot, {db::Value(kHotel)});
             !rs.eof(); rs.moveNext()) {
            Giorno& g = giorni_[rs.field(0).value().toText()];
            // Decides in salva between updating this row and adding a new one.
            g.esiste = true;
            Contatori& c = g.c;
            c.TTPax = numero(rs.field(1).value());
            for (size_t p = 0; p < occupancy::kPiani; ++p) c.piani[p] = numero(rs.field(2 + static_cast<int>(p)).value());
            c.TTCam = numero(rs.field(5).value());
            c.ArCam = numero(rs.field(6).value());
            c.PaCam = numero(rs.field(7).value());
            c.TTPrd = importo(rs.field(8).value());
        }
    }

    // The day row: found, or added with its counters at 0.
    Contatori& giorno(const std::string& d) {
        // A day not seen yet is created with zero counters. It is marked even if the caller then
        // adds nothing, so the day still gets its row and appears in the list. The returned
        // reference stays valid while other days are added, because a map does not move its
        // elements.
        Giorno& g = giorni_[d];
        g.toccato = true;
        return g.c;
    }

    // Writes only the days this fill has touched. A total too large for its column throws before
    // commitTrans is reached, so the fill is never committed in part.
    void salva() {
        d_.beginTrans();
        db::Recordset nuove = d_.openRecordset("SPj");
        for (auto& [d, g] : giorni_) {
            if (!g.toccato) continue;
            const Contatori& c = g.c;
            if (g.esiste) {
                d_.execute("UPDATE SPj SET TTPax = ?, BBPax = ?, HBPax = ?, FBPax = ?, TTCam = ?, ArCam = ?, PaCam = ?, "
                           "TTPrd = ? WHERE NumeroHotel = ? AND DataRif = ?",
                           {db::Value::integer(piccolo(c.TTPax)), db::Value::integer(piccolo(c.piani[0])),
                            db::Value::integer(piccolo(c.piani[1])), db::Value::integer(piccolo(c.piani[2])),
                            db::Value::integer(piccolo(c.TTCam)), db::Value::integer(piccolo(c.ArCam)),
                            db::Value::integer(piccolo(c.PaCam)), db::Value(c.TTPrd), db::Value(kHotel), db::Value(d)});
            } else {
                nuove.addNew();
                nuove["NumeroHotel"] = db::Value::integer(kHotel);
                nuove["DataRif"] = db::Value(d);
                nuove["TTPax"] = db::Value::integer(piccolo(c.TTPax));
                for (size_t p = 0; p < occupancy::kPiani; ++p) nuove[kCampiPiani[p]] = db::Value::integer(piccolo(c.piani[p]));
                nuove["TTCam"] = db::Value::integer(piccolo(c.TTCam));
                nuove["ArCam"] = db::Value::integer(piccolo(c.ArCam));
                nuove["PaCam"] = db::Value::integer(piccolo(c.PaCam));
                nuove["TTPrd"] = db::Value(c.TTPrd);
                nuove.update();
                // With both flags settled, a further save would update this row rather than add a
                // second one for the same day.
                g.esiste = true;
            }
            g.toccato = false;
        }
        d_.commitTrans();
    }

private:
    // The counters are 16-bit fields: a day beyond them is an error, never a wrapped figure.
    static int16_t piccolo(int32_t n) {
        // 32767 is stored, 32768 raises the error.
        if (n < INT16_MIN || n > INT16_MAX)
            throw framework::RunError("Impossibile registrare in " + std::string(kSPj) + " un totale di " +
                                      std::to_string(n) + ": fuori dal campo delle cifre.");
        return static_cast<int16_t>(n);
    }
    struct Giorno {
        Contatori c;
        bool esiste = false, toccato = false;
    };
    db::Database& d_;
    std::map<std::string, Giorno> giorni_;
};

// A card archive and its board lines added: a guest counts on each night before its departure
// in the board plan of its holder's line, a room once for a run of its cards.
void caricaSchede(db::Database& spj, const fs::path& folder, const char* schede, const char* arrangiamenti,
                  const char* partenza, std::string_view dal, std::string_view al,
                  const occupancy::PianiArrangiamento& piani) {
    const std::vector<occupancy::Scheda> carte =
        occupancy::leggiSchede(folder, schede, kHotel, partenza, giornoArchivio(dal), giornoArchivio(al));
    // Only the board lines of the cards just read are needed, so their numbers limit what is
    // loaded.
    std::unordered_set<int32_t> codici;
    for (const occupancy::Scheda& s : carte) codici.insert(s.progressivo);
    const occupancy::Arrangiamenti righe = occupancy::Arrangiamenti::carica(folder, arrangiamenti, kHotel, codici);
    TabellaSPj t(spj);
    occupancy::percorriSchede(carte, righe, [&](const occupancy::PassoScheda& p) {
        // Taken before the night test, so a day on which someone only leaves also gets a row.
        Contatori& c = t.giorno(p.passo.giorno);
        if (p.passo.notte()) {
            c.TTPax += 1;
            // A guest without a board line, or with one that belongs to none of the three plans,
            // still counts in TTPax. The plan columns may therefore add up to less than the total.
            if (p.arrangiamento)
                if (const std::optional<size_t> piano = piani.di(p.arrangiamento->arrangiamento)) c.piani[*piano] += 1;
            c.TTPrd += p.produzione;
        }
        // Guests are counted card by card but rooms only where a new room starts: two guests on
        // consecutive cards of one room add 2 to TTPax and 1 to TTCam for the night.
        if (p.cameraNuova) {
            if (p.passo.notte()) c.TTCam += 1;
            if (p.passo.arrivo) c.ArCam += 1;
            if (p.passo.partenza) c.PaCam += 1;
        }
    });
    t.salva();
}

std::string regola(char sinistra, char giunto, char destra) {
    return framework::print::rule(sinistra, std::vector<int>(kColonne, static_cast<int>(kCella)), giunto, destra);
}

// Rooms taken over `camere` rooms of `giorni` days, as a percentage rounded half to even to
// two decimals, in plain figures; no rooms to divide by: 0.
std::string occupazione(int64_t prese, int64_t camere, int64_t giorni) {
    // Zero when the hotel has no rooms or when no day was listed.
    const int64_t base = camere * giorni;
    if (base == 0) return "0";
    // The factor 10000 gives hundredths of a percent, and the wide type keeps the product from
    // overflowing. One room of 32 gives 312.5, which rounds to the even 312, or 3.12 percent;
    // three of 32 give 937.5, which rounds to 938, or 9.38.
    const int64_t centesimi = text::divRoundHalfEven(text::Int128(prese) * 10000, base);
    // Currency holds four decimals, so hundredths need two more digits: 312 becomes raw 31200,
    // which is 3.12.
    return text::PointText(Currency::fromRaw(centesimi * 100));
}

std::string riga(const std::string& testa, const std::array<std::string, 8>& cifre, const std::string& occ) {
    std::vector<std::string> celle{testa};
    for (const std::string& c : cifre) celle.push_back(framework::print::figure(c, kCella));
    celle.push_back(framework::print::figure(occ, kCella));
    return framework::print::row(celle);
}

// The seven counts keep the column order of the listing's SELECT, with production last. Occupancy
// is not among them because it is computed from the rooms at index 4.
std::array<std::string, 8> cifre(const std::array<int64_t, 7>& n, Currency prd) {
    std::array<std::string, 8> out;
    for (size_t i = 0; i < n.size(); ++i) out[i] = std::to_string(n[i]);
    out[7] = text::PointText(prd);
    return out;
}

} // namespace

const db::TableDef& SPjDef() {
    using T = db::FieldType;
    static const db::TableDef def{"SPj",
                                  {{"NumeroHotel", T::Integer},
                                   {"DataRif", T::Text, 8},
                                   {"TTPax", T::Integer},
                                   {"BBPax", T::Integer},
                                   {"HBPax", T::Integer},
                                   {"FBPax", T::Integer},
                                   {"TTCam", T::Integer},
                                   {"ArCam", T::Integer},
                                   {"PaCam", T::Integer},
                                   {"TTPrd", T::Currency},
                                   {"Occup", T::Single}}};
    return def;
}

// Asking for the lock as an argument obliges the caller to hold one before the work database is
// replaced.
void CreaArchivioPrevisione(const framework::RunLock& run, const std::function<void(db::Database&)>& fill) {
    framework::rebuildWorkDatabase(run, kSPj, {&SPjDef()}, fill);
}

void CaricaPrenotazioni(db::Database& spj, const fs::path& folder, std::string_view dal, std::string_view al,
                        const occupancy::PianiArrangiamento& piani) {
    namespace SP = archives::Scheda_Prenotazione;
    // Bookings in any state other than these two are left out of the forecast.
    const std::vector<occupancy::RigaCamere> righe = occupancy::leggiRigheCamere(
        folder, kHotel, giornoArchivio(dal), giornoArchivio(al), {SP::kConfermata, SP::kSuAllotment});
    TabellaSPj t(spj);
    occupancy::percorriRighe(righe, [&](const occupancy::Passo& p, const occupancy::RigaCamere& r) {
        Contatori& c = t.giorno(p.giorno);
        // Without persons the line adds no rooms, arrivals or price either.
        if (r.persone <= 0) return;  // the day row, nothing more
        if (p.notte()) {
            // One line stands for several people and rooms. A line of 3 people in 2 rooms from the
            // 10th to the 12th adds 3 and 2 on the nights of the 10th and 11th, 2 arrivals on the
            // 10th and 2 departures on the 12th.
            c.TTPax += r.persone;
            if (const std::optional<size_t> piano = piani.di(r.trattamento)) c.piani[*piano] += r.persone;
            c.TTCam += r.camere;
            // Added once a night as it stands, not multiplied by people or rooms.
            c.TTPrd += r.prezzo;
        }
        if (p.arrivo) c.ArCam += r.camere;
        if (p.partenza) c.PaCam += r.camere;
    });
    t.salva();
}

void CaricaAlloggiati(db::Database& spj, const fs::path& folder, std::string_view dal, std::string_view al,
                      const occupancy::PianiArrangiamento& piani) {
    caricaSchede(spj, folder, F::SchedaCliente, F::Arrangiamento, "DataPartenza", dal, al, piani);
}

void CaricaStorico(db::Database& spj, const fs::path& folder, std::string_view dal, std::string_view al,
                   const occupancy::PianiArrangiamento& piani) {
    // Same counting as for the current cards; only the two archives and the field holding the
    // departure date differ.
    caricaSchede(spj, folder, F::SchedaStoricoClienti, F::ArrangiamentoStoricoClienti, "DataPartenzaReale", dal, al,
                 piani);
}

std::vector<std::string> ListaPresenzeProduzione(db::Database& spj, const std::string& dal, const std::string& al,
                                                 int camere) {
    std::vector<std::string> l;
    l.push_back("");
    l.push_back(" PREVISIONE PRESENZE/PRODUZIONE");
    l.push_back(" dal " + dal + " al " + al);
    l.push_back("");
    l.push_back(regola(box::TopLeft, box::Down, box::TopRight));
    l.push_back(framework::print::row({" Data     ", "Totale Pax", "BB Pax    ", "HB Pax    ", "FB Pax    ",
                                       "Totale Cam", "Arrivi Cam", "Part. Cam ", "Produzione", " % Occup. "}));
    const std::string separatore = regola(box::Right, box::Cross, box::Left);
    l.push_back(separatore);

    std::array<int64_t, 7> totali{};
    Currency produzione;
    int64_t giorni = 0;
    // Only days that have a row are listed, so a day without any movement is missing rather than
    // shown as zero. A reversed period matches nothing and leaves just the totals line, with
    // occupancy 0.
    for (db::Recordset rs = spj.openRecordset("SELECT DataRif, TTPax, BBPax, HBPax, FBPax, TTCam, ArCam, PaCam, TTPrd "
                                              "FROM SPj WHERE NumeroHotel = ? AND DataRif >= ? AND DataRif <= ? "
                                              "ORDER BY DataRif",
                                              db::RecordsetType::Snapshot,
                                              {db::Value(kHotel), db::Value(giornoArchivio(dal)),
                                               db::Value(giornoArchivio(al))});
         !rs.eof(); rs.moveNext()) {
        std::array<int64_t, 7> n{};
        for (size_t i = 0; i < n.size(); ++i) n[i] = numero(rs.field(1 + static_cast<int>(i)).value());
        const Currency prd = importo(rs.field(8).value());
        const std::string d = rs.field(0).value().toText();
        const std::optional<text::Date> giorno = text::parseYyyymmdd(d);
        // A stored day that cannot be read as a date is shown as it is, padded to keep the column
        // aligned.
        l.push_back(riga(giorno ? text::toDdmmyyyy(*giorno) : text::padRight(d, kCella), cifre(n, prd),
                         occupazione(n[4], camere, 1)));
        for (size_t i = 0; i < n.size(); ++i) totali[i] += n[i];
        produzione += prd;
        // Divides the totals line: with 20 rooms and three listed days of 10, 20 and 15 rooms
        // taken, 45 over 60 gives 75 percent.
        ++giorni;
    }
    l.push_back(separatore);
    // Over the days listed: a listing of three days divides by three days of rooms.
    l.push_back(riga(std::string(kCella, ' '), cifre(totali, produzione), occupazione(totali[4], camere, giorni)));
    l.push_back(regola(box::BottomLeft, box::Up, box::BottomRight));
    return l;
}

std::vector<std::string> StampaPresenzeProduzione(const fs::path& folder, const std::string& dal, const std::string& al) {
    // The results are dropped on purpose: both calls are here to throw on a wrong date before the
    // lock is taken and the old table replaced.
    giornoArchivio(dal);
    giornoArchivio(al);
    // One file for every workstation: two runs never rebuild it at once.
    const framework::RunLock run(kSPj, "Un'altra postazione sta preparando la previsione: riprovare fra poco.", folder);
    // Plans and room count are read before the rebuild starts, so an error in reading them leaves
    // the existing work table as it was.
    const occupancy::PianiArrangiamento piani = occupancy::PianiArrangiamento::carica(folder, kHotel);
    const int camere = occupancy::CapacitaCamere(folder, kHotel);
    std::vector<std::string> righe;
    CreaArchivioPrevisione(run, [&](db::Database& spj) {
        CaricaPrenotazioni(spj, folder, dal, al, piani);
        CaricaAlloggiati(spj, folder, dal, al, piani);
        CaricaStorico(spj, folder, dal, al, piani);
        // The list is made inside the fill, while the database is open, and kept in a variable
        // outside it for the report.
        righe = ListaPresenzeProduzione(spj, dal, al, camere);
    });
    // Reached only if the rebuild succeeded, and still under the lock, which is held until the
    // function returns.
    framework::print::writeReport(righe, folder);
    return righe;
}

} // namespace stayprojection
