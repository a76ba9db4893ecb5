// blocktally_bench [--rooms N] [--days D] [--folder F]: the year summary of BlockTally1 for
// every agency of the demonstration hotel, after the allotment rebuild, against hand-written
// SQLite statements that give the same figures, in the same run. Fails when a figure differs.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "bench/common/sqlite_query.h"
#include "bench/common/timing.h"
#include "programs/BlockRebuild/ricostruzione.h"
#include "programs/blocktally_common/riepilogo.h"

#include "archives/definitions.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
namespace F = archives::file;
using blocktally::Conti;
using blocktally::kTot;

namespace {

// Names in SQLite's own UTF-8.
constexpr char kQuantita[] = "\"Quantit\xC3\xA0" "Camere\"";

// The figures of one agency. conti is indexed by month, row and column: row 1 holds the existing
// rooms, row 2 the rooms in allotment, and row day + 2 the rooms sold that night, so the 1st is
// row 3 and the 31st row 33. Columns are room types, with kTot for the sum.
struct Cifre {
    std::int32_t codice = 0, allotment = 0, vendute = 0;
    Conti conti{};
    bool operator==(const Cifre& o) const {
        return std::tie(codice, allotment, vendute) == std::tie(o.codice, o.allotment, o.vendute) && conti == o.conti;
    }
};

// Both sides go through this one list in the same order, which is what lets main compare their
// results by position.
std::vector<std::int32_t> agenzie(const fs::path& folder) {
    bench::Archive a(folder, F::AgenzieAbituali);
    std::vector<std::int32_t> out;
    for (bench::Query q(a.db(), "SELECT Codice FROM AgenzieAbituali WHERE NumeroHotel = 1 ORDER BY Codice", "", "");
         q.next();)
        out.push_back(q.number(0));
    return out;
}

// The nights of the year as day indexes 0..; the month and day of each.
struct Anno {
    explicit Anno(int y) : y(y) {
        // Walking until the year changes gives 365 or 366 entries without a separate leap year
        // rule.
        for (text::Date d = *text::Date::fromParts(y, 1, 1); d.year() == y; d = d.addDays(1))
            giorni.push_back({d.month(), d.day()});
        base = text::Date::fromParts(y, 1, 1)->dayNumber();
    }
    // Days before 1 January give negative numbers and later years give numbers past the end of
    // giorni, so callers clamp the result before using it as an index. The text must be a valid
    // date.
    long indice(const std::string& yyyymmdd) const {
        return text::parseYyyymmdd(yyyymmdd)->dayNumber() - base;
    }
    int y;
    long base;
    std::vector<std::pair<int, int>> giorni;
};

// The same figures for one agency from plain statements on one connection with the archives attached.
class AMano {
public:
    // The room lines are the main archive and the rest are attached under the short names used in
    // the queries. dal_ and al_ are bound as ?1 and ?2, the first and last day of the year.
    AMano(const fs::path& folder, int anno)
        : a_(folder, F::CamerePrenotazione,
             {{F::SchedaPrenotazione, "s"}, {F::TipiCamere, "tc"}, {F::NumeriCamere, "nc"},
              {F::RifAllotPrenotazione, "rif"}, {F::SchedaCliente, "sc"}, {F::SchedaStoricoClienti, "ss"},
              {F::AgenzieAbituali, "ag"}}),
          anno_(anno), dal_(std::to_string(anno) + "0101"), al_(std::to_string(anno) + "1231") {}

    // The order matters: sigle_, rif_ and camere_ are filled first, because the later steps look
    // up columns, substitutions and room types in them. Clearing them at the start lets one object
    // serve many agencies.
    Cifre cifre(std::int32_t codice) {
        Cifre c;
        sigle_.clear();
        rif_.clear();
        camere_.clear();
        {
            bench::Query q(a_.db(), "SELECT Codice FROM ag.AgenzieAbituali WHERE NumeroHotel = 1 AND Codice = " +
                                        std::to_string(codice) + " LIMIT 1", "", "");
            c.codice = q.next() ? q.number(0) : 0;
        }
        // Only the first 19 types in this order get a column. Nights of any other type are left
        // out of conti and of vendute.
        for (bench::Query q(a_.db(), "SELECT Sigla, Quantita FROM tc.TipiCamere WHERE Tipologia = 'C' AND "
                                     "NumeroHotel = 1 AND Sigla > '' ORDER BY Sigla COLLATE JET", "", "");
             q.next() && sigle_.size() < 19;) {
            // The size before the insertion is the next free column, so the types are numbered
            // from 0 in the order read.
            const int s = static_cast<int>(sigle_.size());
            sigle_[q.text(0)] = s;
            for (int m = 1; m <= 12; ++m) {
                c.conti[m][1][s] = q.number(1);
                c.conti[m][1][kTot] += q.number(1);
            }
        }
        // try_emplace keeps the first row of a key and ignores later ones. The same holds for the
        // rooms below.
        for (bench::Query q(a_.db(), "SELECT NumeroPrenotazione, upper(TipoCameraPre), upper(NumeroCamera), "
                                     "TipoCameraAll FROM rif.RifAllot_Prenotazione WHERE NumeroHotel = 1", "", "");
             q.next();)
            rif_.try_emplace({q.number(0), q.text(1), q.text(2)}, q.text(3));
        for (bench::Query q(a_.db(), "SELECT upper(NumeroCamera), TipoCamera FROM nc.NumeriCamere WHERE NumeroHotel = 1",
                            "", "");
             q.next();)
            camere_.try_emplace(q.text(0), q.text(1));

        const std::string k = std::to_string(codice);
        // The inner SELECT is left open on purpose: each query that uses it adds its own condition
        // on the header's type and then the closing bracket.
        const std::string testata = " AND NumeroPrenotazione > 0 AND NumeroPrenotazione IN (SELECT NumeroPrenotazione "
                                    "FROM s.Scheda_Prenotazione t WHERE t.NumeroHotel = 1 AND t.CodiceAgenzia = " + k;
        for (bench::Query q(a_.db(), std::string("SELECT TipoCamera, ") + kQuantita +
                                         ", DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE NumeroHotel = 1 "
                                         "AND TipoPrenotazione = 'R' AND DataArrivo <= ?2 AND DataPartenza > ?1" +
                                         testata + " AND t.TipoPrenotazione = 'R')",
                            dal_, al_);
             q.next();) {
            const int qn = q.number(1);
            // Clamps the line to the year. For 2024 a line from 20231230 to 20240103 runs from
            // index -2 to 2, so it is counted from 0 to 2: two nights, and with 3 rooms allotment
            // grows by 6.
            const long da = std::max(0L, anno_.indice(q.text(2)));
            const long a = std::min(static_cast<long>(anno_.giorni.size()), anno_.indice(q.text(3)));
            // This stands before the search for the column, so allotment also counts lines whose
            // type has none.
            if (a > da) c.allotment += qn * static_cast<std::int32_t>(a - da);
            auto s = sigle_.find(q.text(0));
            if (s == sigle_.end()) continue;
            for (int m = 1; m <= 12; ++m) {
                const std::string mm = (m < 10 ? "0" : "") + std::to_string(m);
                const std::string primo = std::to_string(anno_.y) + mm + "01";
                // The first day of the following month. The zero is needed only up to August,
                // since September is followed by month 10, and December moves on to the next year.
                const std::string dopo = m == 12 ? std::to_string(anno_.y + 1) + "0101"
                                                 : std::to_string(anno_.y) + (m < 9 ? "0" : "") + std::to_string(m + 1) + "01";
                // Dates of eight digits compare correctly as text. The rooms count once in each
                // month that holds a night of the line: from 20240131 to 20240201 that is January
                // alone, as the departure is not later than 1 February.
                if (q.text(2) < dopo && q.text(3) > primo) {
                    c.conti[m][2][s->second] += qn;
                    c.conti[m][2][kTot] += qn;
                }
            }
        }
        for (bench::Query q(a_.db(), std::string("SELECT NumeroPrenotazione, TipoCamera, upper(NumeroCamera), ") +
                                         kQuantita +
                                         ", DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE NumeroHotel = 1 "
                                         "AND TipoPrenotazione IN ('D', 'C') AND DataArrivo <= ?2 AND DataPartenza > ?1 "
                                         "AND NumeroPersone > 0" +
                                         testata + " AND t.TipoPrenotazione IN ('D', 'C'))",
                            dal_, al_);
             q.next();) {
            std::string tipo = q.text(1);
            // The upper-case copy serves only as the key for rif_. tipo keeps its own spelling for
            // the search in sigle_, unless a substitution replaces it.
            std::string su = tipo;
            for (char& ch : su) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            auto r = rif_.find({q.number(0), su, q.text(2)});
            if (r != rif_.end()) tipo = r->second;
            vendi(c, trim(tipo), q.number(3), q.text(4), q.text(5));
        }
        // Guests in house and guests in the history are counted alike, one room for each first
        // member, but the history takes its departure from DataPartenzaReale.
        for (const char* archivio : {"sc", "ss"}) {
            const std::string partenza = std::string(archivio) == "sc" ? "DataPartenza" : "DataPartenzaReale";
            for (bench::Query q(a_.db(), "SELECT upper(NumeroCamera), DataArrivo, " + partenza + " FROM " + archivio +
                                             ".Scheda_Cliente WHERE NumeroHotel = 1 AND NumeroComponente = 1 AND "
                                             "DataArrivo <= ?2 AND " + partenza + " > ?1 AND CodiceAgenzia = " + k,
                                dal_, al_);
                 q.next();) {
                auto t = camere_.find(q.text(0));
                vendi(c, t == camere_.end() ? "???" : trim(t->second), 1, q.text(1), q.text(2));
            }
        }
        return c;
    }

private:
    static std::string trim(const std::string& s) {
        const size_t a = s.find_first_not_of(' ');
        if (a == std::string::npos) return "";
        return s.substr(a, s.find_last_not_of(' ') - a + 1);
    }
    // Books qn rooms on every night of the stay that falls in the year, the departure day
    // excluded. Two rooms from 20240130 to 20240202 add 2 to rows 32 and 33 of January and to row
    // 3 of February, and 6 to vendute. A type without a column adds nothing at all, not even to
    // vendute.
    void vendi(Cifre& c, const std::string& tipo, int qn, const std::string& arrivo, const std::string& partenza) {
        auto s = sigle_.find(tipo);
        if (s == sigle_.end()) return;
        const long da = std::max(0L, anno_.indice(arrivo));
        const long a = std::min(static_cast<long>(anno_.giorni.size()), anno_.indice(partenza));
        for (long n = da; n < a; ++n) {
            const auto [m, g] = anno_.giorni[static_cast<size_t>(n)];
            c.conti[m][g + 2][s->second] += qn;
            c.conti[m][g + 2][kTot] += qn;
            c.vendute += qn;
        }
    }

    bench::Archive a_;
    Anno anno_;
    std::string dal_, al_;
    std::map<std::string, int> sigle_;
    // The key is the reservation, the booked type and the room, the last two in upper case; the
    // value is the type to count instead.
    std::map<std::tuple<int, std::string, std::string>, std::string> rif_;
    std::map<std::string, std::string> camere_;
};

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "blocktally_bench", options);
    const fs::path& folder = cartella.path;
    const std::string Y = options.lastDay.substr(0, 4);
    const int anno = std::stoi(Y);
    // Runs before either side is measured, so both read the archives as the rebuild leaves them
    // and its time enters neither figure.
    blockrebuild::Ricostruisci(folder, anno, true);

    const std::vector<std::int32_t> codici = agenzie(folder);
    const std::vector<blocktally::Mese> mesi = blocktally::mesiDellAnno(Y);
    std::vector<Cifre> attese, trovate;
    const auto programma = [&] {
        // Cleared in each round, otherwise three rounds would leave three sets of figures and the
        // positions would no longer match codici.
        trovate.clear();
        for (std::int32_t k : codici) {
            const blocktally::Riepilogo s =
                blocktally::calcola({1, blocktally::Titolare::Agenzia, k, mesi, true}, folder);
            // The rows returned are dropped, but making them is part of the measured time.
            blocktally::righe(s, mesi, blocktally::intestazioneAnno(s.nome, Y));
            trovate.push_back({s.codice, s.allotment, s.vendute, s.conti});
        }
    };
    const auto mano = [&] {
        attese.clear();
        // A new object in each round puts opening and attaching the archives into the baseline's
        // time, once for all agencies.
        AMano m(folder, anno);
        for (std::int32_t k : codici) attese.push_back(m.cifre(k));
    };
    double tMano = 1e30, tProgramma = 1e30;
    for (int i = 0; i < 3; ++i) {
        tMano = std::min(tMano, bench::seconds(mano));
        tProgramma = std::min(tProgramma, bench::seconds(programma));
    }
    std::int64_t allotment = 0, vendute = 0;
    for (const Cifre& c : trovate) allotment += c.allotment, vendute += c.vendute;
    std::printf("%zu agenzie, anno %s: %lld notti in allotment, %lld vendute\n", codici.size(), Y.c_str(),
                static_cast<long long>(allotment), static_cast<long long>(vendute));
    std::printf("istruzioni SQLite a mano: %.3f s\n", tMano);
    std::printf("BlockTally1, tutte le agenzie: %.3f s\n", tProgramma);
    bench::figure("blocktally_bench BlockTally1", tProgramma, tMano, 1.5, 5);
    cartella.done();
    // Stops at the first agency that differs. The message shows only the two totals, and these can
    // agree when the difference lies in conti or in the code.
    for (size_t i = 0; i < codici.size(); ++i)
        if (!(attese[i] == trovate[i])) {
            std::fprintf(stderr, "blocktally_bench: le cifre dell'agenzia %d non coincidono (%d/%d contro %d/%d)\n",
                         codici[i], trovate[i].allotment, trovate[i].vendute, attese[i].allotment, attese[i].vendute);
            return 1;
        }
    return 0;
}
