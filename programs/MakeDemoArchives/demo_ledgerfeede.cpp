/*
 * Makes the export's folder, then fills one esa::Parametri in memory and saves it with a single
 * call at the end. All settings go into the array Text1: the general ones by plain index, the
 * department and payment rows through the casella functions, which turn a row number into a
 * position.
 */
#include "programs/MakeDemoArchives/demo_ledgerfeede.h"

#include "programs/MakeDemoArchives/demo_folder.h"
#include "programs/LedgerFeedE/parametri.h"

namespace demo {

void addLedgerFeedE(const std::filesystem::path& folder, const Options&) {
    std::filesystem::create_directories(folder / kCartellaDischi / "c" / "dati" / "esa");
    esa::Parametri p;
    // The order matters: entry i goes to Text1[i], so "testata.txt" lands in Text1[1] and an entry
    // moved here moves its setting.
    const char* const testa[] = {"C:\\dati\\esa", "testata.txt", "righe.txt", "iva.txt", "FV", "CO", "NC", "CLIGEN", "1"};
    for (int i = 0; i < 9; ++i) p.Text1[static_cast<size_t>(i)] = testa[i];
    // The hotel's departments and payment forms in code order, as the parameter form lists them.
    const char* const reparti[][2] = {{"ARR", "400101"}, {"BAR", "400102"}, {"RIS", "400103"}, {"VAR", "400104"}};
    for (int r = 0; r < 4; ++r) {
        p.Text1[esa::casellaReparto(r)] = reparti[r][0];
        p.Text1[esa::casellaConto(r)] = reparti[r][1];
    }
    const char* const forme[][3] = {{"ASS", "160103", "AS"}, {"BAN", "160201", "BA"}, {"BON", "160202", "BB"},
                                    {"BUO", "150110", "BU"}, {"CAR", "160210", "CC"}, {"CON", "160101", "RD"},
                                    {"EXT", "150120", "EX"}};
    // The bound repeats the number of rows in forme, so a row added there needs it raised. Row 0
    // spreads "ASS", "160103" and "AS" over three boxes.
    for (int r = 0; r < 7; ++r) {
        p.Text1[esa::casellaPagamento(r)] = forme[r][0];
        p.Text1[esa::casellaPrimo(r)] = forme[r][1];
        p.Text1[esa::casellaSecondo(r)] = forme[r][2];
    }
    esa::scriviParametri(folder, p);
}

} // namespace demo
