/*
 * Carries the 49 box texts between LedgerFeedE.txt and memory and turns them into a checked
 * destination for the export. Reading judges only position and length, so a file with unusable
 * names still loads; folder, names and separators are judged in controllaParametri. Writing runs
 * no such check, so a caller that wants only usable settings on disk must call controllaParametri
 * first.
 */
#include "programs/LedgerFeedE/parametri.h"

#include "programs/ledger_common/esporta.h"

#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace esa {

namespace fs = std::filesystem;

// Department codes fall on the odd boxes 9 to 23 and payment codes on the even boxes 26 to 40; row
// 7 gives 23 and 26. The remaining row boxes, such as 24 and 25, drop through to 8.
int massimo(int casella) {
    if (casella <= 3) return 0;
    if (casella <= 8) return 8;
    for (int r = 0; r < kRighe; ++r)
        if (casella == casellaReparto(r) || casella == casellaPagamento(r)) return 6;
    return 8;
}

Parametri leggiParametri(const std::vector<std::string>& righe) {
    Parametri p;
    for (int i = 0; i < kCaselle && i < static_cast<int>(righe.size()); ++i) {
        const std::string& r = righe[static_cast<size_t>(i)];
        const int n = massimo(i);
        // The limit counts bytes. Without the n > 0 test a limit of 0 would cut the folder and the
        // names to nothing.
        p.Text1[static_cast<size_t>(i)] = n > 0 && static_cast<int>(r.size()) > n ? r.substr(0, static_cast<size_t>(n)) : r;
    }
    return p;
}

std::optional<Parametri> leggiParametri(const fs::path& folder) {
    const fs::path f = files::resolve(folder, kFileParametri);
    if (!files::exists(f)) return std::nullopt;
    return leggiParametri(files::readLines(f));
}

std::vector<std::string> righeParametri(const Parametri& p) { return {p.Text1.begin(), p.Text1.end()}; }

void scriviParametri(const fs::path& folder, const Parametri& p) {
    files::writeLines(files::resolve(folder, kFileParametri), righeParametri(p));
}

Destinazione controllaParametri(const Parametri& p, const fs::path& base) {
    static const char* const kNomi[] = {"Nome file testata", "Nome file righe contabili", "Nome file righe iva"};
    // Runs ahead of the folder and name checks, so a | in box 0 is reported by its index even when
    // that folder is missing too.
    for (int i = 0; i < kCaselle; ++i)
        if (p.Text1[static_cast<size_t>(i)].find('|') != std::string::npos)
            throw framework::RunError("Il parametro " + std::to_string(i) + " (" + p.Text1[static_cast<size_t>(i)] +
                                      ") contiene il carattere |, che separa i campi dei file.");
    Destinazione d;
    d.cartella = ledger::cartellaDestinazione(p.cartella(), base);
    for (int i = 0; i < 3; ++i) {
        const std::string nome = text::Trim(p.Text1[static_cast<size_t>(i + 1)]);
        try {
            d.nomi[static_cast<size_t>(i)] = files::checkedName(nome);
        } catch (const files::Error& e) {
            throw framework::RunError(std::string(kNomi[i]) + ": " + e.what() +
                                      ". Indicare solo il nome del file, senza cartella.");
        }
        // Compares with the names already accepted, ignoring case: "TESTATA.txt" in box 3 clashes
        // with "testata.txt" at j = 0.
        for (int j = 0; j < i; ++j)
            if (text::equalsNoCase(d.nomi[static_cast<size_t>(j)], nome))
                throw framework::RunError(std::string(kNomi[i]) + " \"" + nome + "\" uguale a " + kNomi[j] +
                                          ": i tre file devono avere nomi diversi.");
    }
    return d;
}

} // namespace esa
