/*
 * Builds the report of persons and rooms booked per day, by hotel and, unless only the summary is
 * asked for, by company. StampaTipo2 drives it: righeTipo2 reads the room lines joined to their
 * headers, and rapportoTipo2 walks them once and closes a company or hotel block when the key
 * changes. This works only because the query sorts by hotel and then company. Stampa holds the
 * running figures: conta adds a line to them, and the printing methods write them out and reset
 * them for the next block. The file is written last, and only if there are rows.
 */
#include "programs/FirmStays/tipo2.h"

#include "archives/definitions.h"
#include "framework/print/night_grid.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <array>
#include <charconv>
#include <set>

namespace firmstays {

namespace {

namespace F = archives::file;
namespace box = framework::print::box;
namespace grid = framework::print::grid;

// More codes than this are compared here rather than bound, so no engine limit is reached.
constexpr size_t kCodiciLegati = 500;
constexpr size_t kNomeRiepilogo = 32;
constexpr size_t kLargoRiga = 133;
constexpr char kBarraSpezzata = '\xA6';  // 166

using Giorni = std::array<long, kGiorni>;

// Null fields read as 0 here and as empty text in testo, so a half-filled archive row still
// becomes a usable line.
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The code sits in the first six characters of a list line. from_chars must use up all that is
// left after trimming: "12" passes, while "1x3" stops at the x and "12 3" at the space, and both
// give none.
std::optional<int32_t> codice(const std::string& riga) {
    const std::string c = text::Trim(text::Left(riga, 6));
    int32_t n = 0;
    const auto [fine, errore] = std::from_chars(c.data(), c.data() + c.size(), n);
    if (c.empty() || errore != std::errc() || fine != c.data() + c.size()) return std::nullopt;
    return n;
}

// Both "C" and "D" are confirmed kinds. The result is fixed text with no user input in it, so
// righeTipo2 can append it to the SQL without binding.
const char* tipiDi(Prenotazioni p) {
    switch (p) {
    case Prenotazioni::Confermate: return "('C', 'D')";
    case Prenotazioni::Opzionate: return "('O')";
    case Prenotazioni::Tutte: return "('O', 'C', 'D')";
    }
    return "('O', 'C', 'D')";
}

// The header copy of an older run goes; the run carries on whatever the drop says.
void togliSP(const std::filesystem::path& folder) {
    // The check goes through a reading pass first, so the archive is opened for the drop only when
    // the table is there.
    bool presente = false;
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) { presente = d.hasTable(kSP); });
    if (!presente) return;
    try {
        db::Database d = db::Database::open(F::CamerePrenotazione, folder);
        d.dropTable(kSP);
    } catch (const db::Error& e) {
        // A table that is already gone by the time of the drop is what was wanted, so that error
        // stays silent. Others are shown to the user, and the run goes on because the query does
        // not use this table.
        if (e.number() != db::err::kTableNotFoundDrop)
            ui::dialogs().message("Errore n." + std::to_string(e.number()) + " nella DROP TABLE: " + e.description());
    }
}

// Zero prints as blanks to keep the grid readable. Negative values would vanish too, which is why
// the free rooms row formats its own cells.
std::string cella(long v) { return v > 0 ? text::padLeft(std::to_string(v), grid::kCell) : std::string(grid::kCell, ' '); }

std::string rigaGiorni(const char* etichetta, const Giorni& g) {
    grid::Cells c;
    for (size_t i = 0; i < kGiorni; ++i) c[i] = cella(g[i]);
    return grid::line(etichetta, c);
}

// The figures of one company or hotel, day by day.
struct Contatori {
    Giorni PrC{}, PrO{}, CON{}, OPZ{};
};

// The values index camereCat_ and personeCat_, so they must stay 0 to 3 and in step with the size
// of those arrays.
enum Categoria { Gruppi, Individuali, TourOp, AccSpec };
// Looks for a tag anywhere in the notes, in either case. With several tags the first test wins:
// "<TO> <GRP>" counts as a group. Notes without a tag mean individuals.
Categoria categoria(const std::string& note) {
    const std::string n = text::UCase(note);
    if (n.find("<GRP>") != std::string::npos) return Gruppi;
    if (n.find("<TO>") != std::string::npos) return TourOp;
    if (n.find("<AS>") != std::string::npos) return AccSpec;
    return Individuali;
}

// Keeps two sets of counters side by side, one for the open company and one for the open hotel, so
// hotel totals do not depend on company blocks being printed. It holds references to the settings,
// the room counts and the output, which must outlive it. The caller adds its own lines to the same
// output, so the order of calls is the order on paper.
class Stampa {
public:
    Stampa(const Impostazioni& imp, const CamereContate& camere, std::vector<std::string>& out)
        : imp_(imp), camere_(camere), out_(out) {}

    // Adds one room line to the company, hotel and category figures for each day it counts. By
    // presence that is each night from arrival up to the day before departure; by arrival it is
    // the arrival day alone.
    void conta(const RigaCamera& r, bool perPresenze, text::Date Fd, const std::array<std::string, kGiorni>& giorni) {
        const std::optional<text::Date> arrivo = text::parseYyyymmdd(r.DataArrivo);
        // Days from arrival to the start of the window, negative if the guest arrives later.
        // Adding the day index i gives the nights already spent: arrival on 10/03 and a window
        // from 15/03 give 5, so i = 1 is 6 nights after arrival.
        const long daArrivo = arrivo ? text::daysBetween(*arrivo, Fd) : 0;
        const Categoria cat = categoria(r.Note);
        bool primo = true;
        for (size_t i = 0; i < kGiorni; ++i) {
            const std::string& d = giorni[i];
            // The dates are yyyymmdd text, which sorts in date order, so plain string comparison
            // is enough. A stay from 20250316 to 20250319 counts on the 16th, 17th and 18th.
            const bool conta = perPresenze ? r.DataArrivo <= d && d < r.DataPartenza : d == r.DataArrivo;
            if (conta) {
                for (Contatori* c : {&ditta_, &hotel_}) {
                    (r.confermata ? c->PrC : c->PrO)[i] += r.NumeroPersone;
                    (r.confermata ? c->CON : c->OPZ)[i] += r.QuantitaCamere;
                }
                // Amounts are gathered only when company blocks are printed, since only
                // StampaDitta reads and clears them.
                if (!imp_.riepilogate) {
                    // A price without its days (0, empty) or of a line whose arrival is no date
                    // counts once, on the first day the line counts.
                    const int32_t g = r.GiorniTariffa;
                    // With one day per price each counted night costs. Otherwise the price falls
                    // on the first night of each period: for 3 days and daArrivo = 5, the days i =
                    // 1 and i = 4 give 6 and 9, both multiples of 3.
                    const bool costa =
                        g == 1 || ((g != 0 && arrivo) ? (daArrivo + static_cast<long>(i)) % g == 0 : primo);
                    if (costa) importo_[i] = importo_[i] + r.Prezzo;
                }
                camereCat_[cat][i] += r.QuantitaCamere;
                personeCat_[cat][i] += r.NumeroPersone;
                primo = false;
            }
            if (d == r.DataPartenza) break;
        }
    }

    // Closes the open company: sums its days, clears its counters, then prints the block and keeps
    // its table row for riepilogoDitte. Calling it again with nothing counted in between prints
    // nothing.
    void StampaDitta(const std::string& nome) {
        std::array<long, 4> somme{};
        int64_t importo = 0;
        bool qualcosa = false;
        for (size_t i = 0; i < kGiorni; ++i) {
            const long v[] = {ditta_.PrC[i], ditta_.PrO[i], ditta_.CON[i], ditta_.OPZ[i]};
            for (size_t j = 0; j < 4; ++j) {
                somme[j] += v[j];
                qualcosa = qualcosa || v[j] > 0;
            }
            // Each day's addition rounds to whole units, half to even.
            importo = (text::Currency::fromUnits(importo) + importo_[i]).roundToUnits();
        }
        // The copy lets the counters be cleared before the early return, so a company that prints
        // nothing leaves no figures to the next one.
        const Contatori righe = ditta_;
        ditta_ = {};
        importo_.fill({});
        // A company without persons or rooms in the window, for instance one that arrived earlier
        // when counting by arrival, gets no block, no table row and no share in the totals.
        if (!qualcosa) return;
        out_.push_back(nome);
        if (imp_.tipo != Prenotazioni::Opzionate) {
            out_.push_back(rigaGiorni("     PrC", righe.PrC));
            out_.push_back(rigaGiorni("     CON", righe.CON));
        }
        if (imp_.tipo != Prenotazioni::Confermate) {
            out_.push_back(rigaGiorni("     PrO", righe.PrO));
            out_.push_back(rigaGiorni("     OPZ", righe.OPZ));
        }
        std::string r = std::string(1, kBarraSpezzata) + " " + text::fitLeft(nome, kNomeRiepilogo);
        for (long s : somme) r += box::V + text::padLeft(std::to_string(s), 8);
        r += box::V + text::padLeft(std::to_string(importo), 12) + box::V;
        riepilogo_.push_back(std::move(r));
        for (size_t j = 0; j < 4; ++j) totali_[j] += somme[j];
        totaleImporto_ = totaleImporto_ + text::Currency::fromUnits(importo);
    }

    // Prints the totals, free rooms and categories of the hotel that ends, then clears them. The
    // last company has to be closed before this, or its block would land below the hotel's totals.
    void StampaTotaliHotel(int hotel) {
        const long capienza = camere_.di(hotel);
        if (imp_.tipo != Prenotazioni::Opzionate) {
            out_.push_back(rigaGiorni("TOT  PrC", hotel_.PrC));
            out_.push_back(rigaGiorni("TOT  CON", hotel_.CON));
        }
        if (imp_.tipo != Prenotazioni::Confermate) {
            out_.push_back(rigaGiorni("TOT  PrO", hotel_.PrO));
            out_.push_back(rigaGiorni("TOT  OPZ", hotel_.OPZ));
        }
        // Overbooking shows with its minus.
        grid::Cells libere;
        for (size_t i = 0; i < kGiorni; ++i) {
            // Only bookings of the kinds asked for were read and counted. With Confermate the
            // options are not in these figures, so the rooms they hold show as free.
            const long v = capienza - hotel_.CON[i] - hotel_.OPZ[i];
            libere[i] = v == 0 ? std::string(grid::kCell, ' ') : text::padLeft(std::to_string(v), grid::kCell);
        }
        out_.push_back(grid::line("  LIBERE", libere));
        out_.push_back(std::string(kLargoRiga, box::H));
        const std::pair<const char*, const Giorni*> categorie[] = {
            {"  GRUPPI", &camereCat_[Gruppi]},      {"  GRP P.", &personeCat_[Gruppi]},
            {"  INDIV.", &camereCat_[Individuali]}, {"  IND P.", &personeCat_[Individuali]},
            {"  TOUR O", &camereCat_[TourOp]},      {"  T.O.P.", &personeCat_[TourOp]},
            {"  ACC.SP", &camereCat_[AccSpec]},     {"  A.S.P.", &personeCat_[AccSpec]}};
        for (const auto& [etichetta, g] : categorie) out_.push_back(rigaGiorni(etichetta, *g));
        out_.push_back(std::string(kLargoRiga, box::H));
        hotel_ = {};
        camereCat_ = {};
        personeCat_ = {};
    }

    // Prints the rows that StampaDitta has kept, for all hotels together, so it belongs after the
    // last block. A company booked in two hotels has one row for each.
    void riepilogoDitte() {
        const std::string trattini(84, '-');
        out_.push_back("");
        out_.push_back(trattini);
        out_.push_back("¦    Hotel / Agenzia              ¦Pres.Con¦Pres.Opz¦Conferm.¦Opzion. ¦ Importo    ¦");
        out_.push_back(trattini);
        out_.insert(out_.end(), riepilogo_.begin(), riepilogo_.end());
        out_.push_back(trattini);
        std::string t = std::string(34, ' ');
        for (long s : totali_) t += box::V + text::padLeft(std::to_string(s), 8);
        // The sum is made of company amounts already rounded to whole units, so the total agrees
        // with the column above it.
        t += box::V + text::padLeft(std::to_string(totaleImporto_.roundToUnits()), 12) + box::V;
        out_.push_back(t);
        out_.push_back(std::string(34, ' ') + std::string(50, '-'));
    }

private:
    const Impostazioni& imp_;
    const CamereContate& camere_;
    std::vector<std::string>& out_;
    Contatori ditta_, hotel_;
    std::array<text::Currency, kGiorni> importo_{};
    std::array<Giorni, 4> camereCat_{}, personeCat_{};
    std::vector<std::string> riepilogo_;
    std::array<long, 4> totali_{};
    text::Currency totaleImporto_;
};

} // namespace

// Keeps the order and the duplicates of the list and skips lines without a valid code. righeTipo2
// puts the result in a set, so a repeated code is bound once.
std::vector<int32_t> FiltroElencoDitte(const std::vector<std::string>& righe) {
    std::vector<int32_t> codici;
    for (const std::string& r : righe)
        if (const std::optional<int32_t> c = codice(r)) codici.push_back(*c);
    return codici;
}

std::vector<RigaCamera> righeTipo2(const std::filesystem::path& folder, const Impostazioni& imp, text::Date Fd) {
    togliSP(folder);
    const std::string Fk = text::toYyyymmdd(Fd), Lk = text::toYyyymmdd(Fd.addDays(kGiorni));
    std::string sql =
        "SELECT C.NumeroHotel, C.DataArrivo, C.DataPartenza, C.NumeroPersone, C.QuantitàCamere, C.[Note], "
        "C.GiorniTariffa, C.Prezzo, S.Ditta, S.TipoPrenotazione, S.CodiceDitta FROM Camere_Prenotazione AS C INNER "
        "JOIN Scheda_Prenotazione AS S ON C.NumeroHotel = S.NumeroHotel AND C.NumeroPrenotazione = "
        "S.NumeroPrenotazione WHERE C.DataArrivo <= ? AND C.DataPartenza > ? AND S.TipoPrenotazione IN ";
    sql += tipiDi(imp.tipo);
    // The values are bound by position, so each one must be added in the order in which its
    // question mark enters the SQL: the two dates, the hotel, then the codes or the company.
    std::vector<db::Value> par{db::Value(Lk), db::Value(Fk)};
    if (imp.hotel) {
        sql += " AND C.NumeroHotel = ?";
        par.push_back(db::Value::longValue(*imp.hotel));
    }
    std::set<int32_t> elenco;
    if (imp.elencoSpecifico) {
        const std::vector<int32_t> codici = FiltroElencoDitte(leggiElenco(folder));
        elenco.insert(codici.begin(), codici.end());
        // An empty list, or one with no valid code, adds no condition and all companies are read.
        // Above the limit the condition is left out as well, and the loop below compares the
        // codes.
        if (!elenco.empty() && elenco.size() <= kCodiciLegati) {
            sql += " AND S.CodiceDitta IN (?";
            for (size_t i = 1; i < elenco.size(); ++i) sql += ", ?";
            sql += ")";
            for (int32_t c : elenco) par.push_back(db::Value::longValue(c));
        }
    } else if (imp.ditta) {
        sql += " AND S.Ditta Like ?";
        // likeLiteral makes wildcard characters in the name stand for themselves. The star added
        // after it is the only real wildcard, so the name works as a prefix.
        par.push_back(db::Value(db::jet::likeLiteral(*imp.ditta) + "*"));
    }
    // rapportoTipo2 relies on this order: it notices a new hotel or company only by comparing
    // neighbouring rows.
    sql += " ORDER BY C.NumeroHotel, S.Ditta, S.TipoPrenotazione";
    const bool confronta = elenco.size() > kCodiciLegati;

    std::vector<RigaCamera> righe;
    framework::readArchive(folder, F::CamerePrenotazione, [&](db::Database& d) {
        // The headers are in another archive file and must be attached before the query can join
        // them. Fields are then read by their position in the SELECT, so a change there must be
        // repeated in the numbers below.
        d.attach(F::SchedaPrenotazione);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, par);
        for (; !rs.eof(); rs.moveNext()) {
            if (confronta && !elenco.count(numero(rs.field(10).value()))) continue;
            RigaCamera r;
            r.NumeroHotel = numero(rs.field(0).value());
            r.DataArrivo = testo(rs.field(1).value());
            r.DataPartenza = testo(rs.field(2).value());
            r.NumeroPersone = numero(rs.field(3).value());
            r.QuantitaCamere = numero(rs.field(4).value());
            r.Note = testo(rs.field(5).value());
            r.GiorniTariffa = numero(rs.field(6).value());
            const db::Value prezzo = rs.field(7).value();
            r.Prezzo = prezzo.isNull() ? text::Currency() : prezzo.toCurrency();
            r.Ditta = testo(rs.field(8).value());
            const std::string tipo = testo(rs.field(9).value());
            r.confermata = tipo == "C" || tipo == "D";
            righe.push_back(std::move(r));
        }
    });
    return righe;
}

// Expects rows sorted by hotel and company. Without rows only the heading and a rule come back.
std::vector<std::string> rapportoTipo2(const Impostazioni& imp, bool perPresenze, text::Date adesso,
                                       const std::vector<RigaCamera>& righe, const CamereContate& camere) {
    const text::Date Fd = primoGiorno(imp);
    std::array<std::string, kGiorni> giorni;
    for (size_t i = 0; i < kGiorni; ++i) giorni[i] = text::toYyyymmdd(Fd.addDays(static_cast<long>(i)));
    std::vector<std::string> out = grid::heading(Fd, adesso, "Stampa Presenze per Ditta / Hotel ");
    const std::string separatore = grid::rule(box::Cross);
    out.push_back(separatore);
    if (righe.empty()) return out;

    Stampa s(imp, camere, out);
    int hotel = righe.front().NumeroHotel;
    std::string ditta = righe.front().Ditta;
    out.push_back("HOTEL: " + std::to_string(hotel));
    for (const RigaCamera& r : righe) {
        // A new hotel closes the open company too, even if the next row has the same company name,
        // so that each hotel gets its own block for it.
        if (r.NumeroHotel != hotel) {
            if (!imp.riepilogate) s.StampaDitta(ditta);
            out.push_back(separatore);
            s.StampaTotaliHotel(hotel);
            hotel = r.NumeroHotel;
            out.push_back("HOTEL: " + std::to_string(hotel));
        }
        // Names are ordered without regard to case, so they are told apart the same way.
        if (!text::equalsNoCase(r.Ditta, ditta)) {
            // If the hotel has just changed, the old company is already printed and cleared, and
            // this second call adds nothing.
            if (!imp.riepilogate) s.StampaDitta(ditta);
            ditta = r.Ditta;
        }
        s.conta(r, perPresenze, Fd, giorni);
    }
    // No later row closes the last company and the last hotel, so they are closed here, in the
    // same order as in the loop.
    if (!imp.riepilogate) s.StampaDitta(ditta);
    out.push_back(separatore);
    s.StampaTotaliHotel(hotel);
    if (!imp.riepilogate) s.riepilogoDitte();
    return out;
}

// Returns false, with the earlier report untouched, when no row matches. The rooms are counted
// only after that check, and an empty clock means the current time.
bool StampaTipo2(const std::filesystem::path& folder, const Impostazioni& imp, bool perPresenze,
                 const std::function<text::Date()>& clock) {
    const text::Date Fd = primoGiorno(imp);
    const std::vector<RigaCamera> righe = righeTipo2(folder, imp, Fd);
    if (righe.empty()) return false;
    const CamereContate camere = contaCamere(folder);
    framework::print::writeReport(rapportoTipo2(imp, perPresenze, clock ? clock() : text::Date::now(), righe, camere),
                                  folder);
    return true;
}

} // namespace firmstays
