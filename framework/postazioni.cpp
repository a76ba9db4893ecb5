/*
 * Reads the highest workstation number from the environment and writes one text under a name per
 * workstation, skipping failures.
 */
#include "framework/postazioni.h"

#include "platform/files/environment.h"

namespace framework {

int numeroPostazioni() {
    const std::string v = files::env("NTerm");
    size_t i = 0;
    while (i < v.size() && v[i] == ' ') ++i;
    int n = 0;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) {
        n = n * 10 + (v[i] - '0');
        // Testing at every digit also keeps n from overflowing: "1000" stops at 999.
        if (n > kPostazioniMassime) return kPostazioniMassime;
    }
    return n;
}

int scriviPerPostazione(const files::fs::path& folder, const std::function<std::string(int)>& nome,
                        const std::string& contenuto) {
    int scritti = 0;
    const int ultima = numeroPostazioni();
    for (int n = 0; n <= ultima; ++n) {
        try {
            // The name is built inside the try too, so a throwing `nome` skips one workstation
            // only.
            files::writeFile(files::resolve(folder, files::checkedName(nome(n))), contenuto);
            ++scritti;
        } catch (const std::exception&) {
        }
    }
    return scritti;
}

} // namespace framework
