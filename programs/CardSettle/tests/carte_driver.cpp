// One cash desk on the card archive of the current folder, hotel 1, every date:
//   carte alterna <n>            the click on the n-th line (from 1) of the list of every row
//   carte saldo <card> <amount>  "S&aldo" of the amount over the card's open rows
// The outcome is told on the standard error; exit 0 when the archive changed, 1 when not.
#include "programs/CardSettle/carte.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "testing/gate.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    using namespace cardsettle;
    const std::string cosa = argc > 1 ? argv[1] : "";
    if (!((cosa == "alterna" && argc == 3) || (cosa == "saldo" && argc == 4))) return 2;
    try {
        db::Database carte = db::Database::open(archives::file::CarteCredito, std::filesystem::current_path());
        // A loaded test machine may take long over the other desk's write: waiting is no fault.
        carte.setBusyTimeout(60000);
        if (cosa == "alterna") {
            framework::Colonne c;
            impostaColonne(c);
            const Elenco e = elenco(carte, {1, "", {"00000000", "29991231"}, Opzione::Tutti}, c, false);
            const RigaElenco riga = e.righe.at(static_cast<size_t>(std::atoi(argv[2]) - 1));
            testing_support::atGate();
            const Cambio esito = alterna(carte, riga, "20250315");
            if (esito == Cambio::GiaCambiata) std::fprintf(stderr, "%s\n", kGiaCambiata);
            else std::fprintf(stderr, esito == Cambio::Rientrata ? "rientrata\n" : "altro\n");
            return esito == Cambio::GiaCambiata ? 1 : 0;
        }
        testing_support::atGate();
        const EsitoSaldo e = saldo(carte, 1, argv[2], periodoSaldo("01/01/2025", "31/12/2025"),
                                   *text::Currency::parse(argv[3]), "20250315");
        std::fprintf(stderr, "righe %d avanzo %s\n", e.righe, e.avanzo.toPlainString().c_str());
        return e.righe > 0 ? 0 : 1;
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "errore: %s\n", ex.what());
        return 3;
    }
}
