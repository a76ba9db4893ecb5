// raterecalc_bench [--rooms N] [--days D]: the whole repricing run on a demonstration hotel
// (lock, headers, room lines, engine, writes, one transaction) against the same engine pricing
// the same lines without writing, in the same run.
#include "bench/common/demo_folder.h"
#include "bench/common/demo_options.h"
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/RateRecalc/ricalcolo.h"

#include "archives/definitions.h"
#include "bench/common/timing.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace fs = std::filesystem;
using text::Currency;

namespace {

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// The room lines of hotel 1 by reservation, read as plain values.
std::unordered_map<std::int32_t, std::vector<raterecalc::RigaCamera>> righe(const fs::path& folder) {
    std::unordered_map<std::int32_t, std::vector<raterecalc::RigaCamera>> out;
    db::Database d = db::Database::open(archives::file::CamerePrenotazione, folder, true);
    db::Recordset rs = d.openRecordset("SELECT NumeroPrenotazione, DataArrivo, DataPartenza, NumeroCamera, "
                                       "Trattamento, GiorniTariffa, Prezzo FROM Camere_Prenotazione "
                                       "WHERE NumeroHotel = 1",
                                       db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        raterecalc::RigaCamera r;
        r.DataArrivo = testo(rs.field(1).value());
        r.DataPartenza = testo(rs.field(2).value());
        r.NumeroCamera = testo(rs.field(3).value());
        r.Trattamento = testo(rs.field(4).value());
        r.GiorniTariffa = rs.field(5).value().isNull() ? 0 : rs.field(5).value().toInt();
        r.Prezzo = rs.field(6).value().isNull() ? Currency() : rs.field(6).value().toCurrency();
        out[rs.field(0).value().toLong()].push_back(std::move(r));
    }
    return out;
}

// The run without its writes: the headers and the lines read, and the engine over the lines
// the run reprices, priced as the run prices them.
long soloPrezzi(const fs::path& folder, Currency& totale) {
    const std::vector<raterecalc::Testata> elenco = raterecalc::testate(folder);
    const auto perNumero = righe(folder);
    archives::ReservationPrices prezzi(folder);
    long n = 0;
    totale = Currency();
    std::unordered_map<std::int32_t, bool> fatti;
    for (const raterecalc::Testata& t : elenco) {
        if (!raterecalc::daRicalcolare(t) || !fatti.try_emplace(t.NumeroPrenotazione, true).second) continue;
        auto it = perNumero.find(t.NumeroPrenotazione);
        if (it == perNumero.end()) continue;
        for (const raterecalc::RigaCamera& r : it->second) {
            if (const auto p = raterecalc::prezzoRiga(prezzi, t, r)) totale += *p;
            ++n;
        }
    }
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const demo::Options options = bench::demoOptions(argc, argv);
    const bench::DemoFolder cartella = bench::demoFolder(argc, argv, "raterecalc_bench", options);
    const fs::path& folder = cartella.path;
    std::printf("%zu prenotazioni\n", raterecalc::testate(folder).size());

    // Taken in turns, so that a busy spell of the shared machine weighs on both alike.
    // Every whole run starts from the demonstration's prices, so that each one writes them; a
    // kept folder keeps them for the next bench too.
    const fs::path camere = folder / archives::file::CamerePrenotazione;
    const fs::path originale = folder / "Camere_Prenotazione.bench";
    if (!fs::exists(originale)) fs::copy_file(camere, originale);
    double soli = 1e30, tutto = 1e30;
    long nSoli = 0, nTutto = 0;
    Currency totale;
    for (int i = 0; i < 3; ++i) {
        soli = std::min(soli, bench::seconds([&] { nSoli = soloPrezzi(folder, totale); }));
        fs::copy_file(originale, camere, fs::copy_options::overwrite_existing);
        tutto = std::min(tutto, bench::seconds([&] {
            const raterecalc::Esito e = raterecalc::RicalcolaPrezzi(folder);
            nTutto = e.ricalcolate + e.mantenute;
        }));
    }
    if (!cartella.kept) fs::remove(originale);
    std::printf("senza scrivere:    %.3f s, %ld righe, totale %s\n", soli, nSoli,
                totale.toPlainString().c_str());
    std::printf("ricalcolo completo: %.3f s, %ld righe\n", tutto, nTutto);
    bench::figure("raterecalc_bench ricalcolo / senza scrivere", tutto, soli, 1.5, 60);
    cartella.done();
    if (nSoli != nTutto) {
        std::fprintf(stderr, "raterecalc_bench: le righe non coincidono\n");
        return 1;
    }
    return 0;
}
