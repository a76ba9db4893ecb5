// One workstation's exchange link handing on 200 call lines of its extension (200 + PCLocal)
// to the transfer file TELESEM selects in the current folder. Exit 1 when a line was not written.
#include "programs/Zidirurovo/elabora.h"
#include "programs/Zidirurovo/tests/centralino.h"

#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    using namespace zidirurovo;
    telefonia::Percorsi p = telefonia::percorsi(files::fromPath(std::filesystem::current_path()));
    p.log.percorso.clear();  // no log, whose lock would take the links in turns
    const telefonia::Impostazioni s = demo::impostazioniCentralino();
    const char* pc = std::getenv("PCLocal");
    std::string riga = prova::kChiamata;
    riga[4] = pc && *pc ? pc[0] : '0';  // the extension's last digit
    testing_support::atGate();
    for (int i = 0; i < 200; ++i) {
        const EsitoRiga e = ElaboraT(riga, s, p, prova::orologio);
        if (e.tipo != EsitoRiga::Tipo::Scritta) {
            std::fprintf(stderr, "%s\n", testoErrore(e, "").c_str());
            return 1;
        }
    }
    return 0;
}
