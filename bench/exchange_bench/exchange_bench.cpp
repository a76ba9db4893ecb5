// exchange_bench: the setup's cleaning removes one month out of a call log of 300,000 entries
// (about three years), against a hand-written filtered copy of the same file in the same run.
// Both sync the new log before the swap (a rewrite that must survive a crash); the copy without
// the sync is timed too, for the record. Fails when the logs differ.
#include "bench/common/timing.h"
#include "programs/ExchangeSetup/setup_files.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kVoci = 300000;

// Entries spread over three years from January 2024, about 270 a day, stamped in order.
std::string registro() {
    std::string s;
    s.reserve(kVoci * 70);
    const long secondi = 3L * 365 * 86400 / kVoci;
    for (int i = 0; i < kVoci; ++i) {
        long t = i * secondi;
        const int giorno = static_cast<int>(t / 86400);
        t %= 86400;
        const int anno = 24 + giorno / 365, mese = 1 + (giorno % 365) / 31 % 12, g = 1 + (giorno % 365) % 28;
        char riga[160];
        std::snprintf(riga, sizeof riga, "\"%02d%02d%02d%02ld%02ld%02ld T,%03d   %02d%02d%02d0930021500%02d 0612345678     1,20\"\r\n",
                      anno, mese, g, t / 3600, t / 60 % 60, t % 60, 200 + i % 60, g, mese, anno, i % 100);
        s += riga;
    }
    return s;
}

// The baseline: each line read, its stamp compared, the others written to a copy renamed over
// the log; `durevole` syncs the copy first, as any swap that must survive a crash does.
void copiaFiltrata(const fs::path& log, const std::string& da, const std::string& a, bool durevole) {
    std::ifstream in(log, std::ios::binary);
    std::string out;
    std::string riga;
    while (std::getline(in, riga)) {
        const std::string t = riga.substr(1, 12);
        if (t >= da && t <= a) continue;
        out += riga;
        out += '\n';
    }
    const fs::path tmp = log.parent_path() / "filtrata.tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, out.data(), out.size()) != static_cast<ssize_t>(out.size())) std::exit(2);
    if (durevole) ::fsync(fd);
    ::close(fd);
    fs::rename(tmp, log);
}

} // namespace

int main() {
    const fs::path cartella = fs::temp_directory_path() / ("exchange_bench_" + std::to_string(getpid()));
    fs::create_directories(cartella);
    const fs::path log = cartella / "ZIDIRUROVO.LOG", copia = cartella / "COPIA.LOG";
    const std::string tutto = registro();
    const std::string da = "250301000000", a = "250331235959";
    auto scrivi = [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << tutto; };

    exchange_setup::EsitoPulizia e;
    double pulizia = 1e30, base = 1e30, semplice = 1e30;
    for (int giro = 0; giro < 9; ++giro) {
        scrivi(log);
        pulizia = std::min(pulizia, bench::seconds([&] { e = exchange_setup::pulisci(log, da, a); }));
        scrivi(copia);
        semplice = std::min(semplice, bench::seconds([&] { copiaFiltrata(copia, da, a, false); }));
        scrivi(copia);
        base = std::min(base, bench::seconds([&] { copiaFiltrata(copia, da, a, true); }));
    }
    std::ifstream x(log, std::ios::binary), y(copia, std::ios::binary);
    std::stringstream sx, sy;
    sx << x.rdbuf(), sy << y.rdbuf();
    const bool uguali = sx.str() == sy.str();
    fs::remove_all(cartella);

    std::printf("cleaning %d entries: %.3f s, %llu bytes freed; synced filtered copy %.3f s, ratio %.2f; "
                "unsynced copy %.3f s, ratio %.2f; logs %s\n",
                kVoci, pulizia, e.liberati, base, pulizia / base, semplice, pulizia / semplice,
                uguali ? "equal" : "DIFFER");
    // The synced copy is the fair baseline: the cleaning syncs too.
    bench::figure("exchange_bench cleaning", pulizia, base, 1.5, 2);
    if (!uguali || e.liberati == 0) return 1;
    return 0;
}
