/*
 * Fills a call log with three days of fixed sessions and makes the log's folder reachable under a
 * second name through a link.
 */
#include "programs/MakeDemoArchives/demo_exchangesetup.h"

#include "programs/telephony_common/file_telefonia.h"

#include <cstdio>

namespace demo {

void writeStoricoTelefonate(const std::filesystem::path& folder) {
    const std::filesystem::path log = folder / "Zidirurovo" / "ZIDIRUROVO.LOG";
    // Does nothing when the folder is there already.
    std::filesystem::create_directories(log.parent_path());
    for (int giorno = 1; giorno <= 3; ++giorno) {
        telefonia::scriviRegistro(log, {2026, 12, giorno, 8, 0, 0},
                                  "Inizio sessione : connessione COM2:9600,N,8,1 handshake = 0");
        // Five calls a day, at 9:30, 12:30, 15:30, 18:30 and 21:30, between the session's start at
        // 8 and its end at 23.
        for (int ora = 9; ora <= 21; ora += 3) {
            char riga[80];
            std::snprintf(riga, sizeof riga, "T,%03d   2612%02d%02d3002150012 0612345678     1,20", 200 + ora % 100,
                          giorno % 100, ora % 100);
            telefonia::scriviRegistro(log, {2026, 12, giorno, ora, 30, 0}, riga);
        }
        telefonia::scriviRegistro(log, {2026, 12, giorno, 23, 0, 0}, "Fine sessione");
    }
}

void shareExchangeFolder(const std::filesystem::path& folder) {
    const std::filesystem::path link = folder / "ExchangeSetup";
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // present and is left alone, as is a real folder of that name.
    if (std::filesystem::symlink_status(link, ec).type() != std::filesystem::file_type::not_found) return;
    // The target is relative to the link's own place, so the pair still works when the whole
    // folder is moved.
    std::filesystem::create_directory_symlink("Zidirurovo", link);
}

} // namespace demo
