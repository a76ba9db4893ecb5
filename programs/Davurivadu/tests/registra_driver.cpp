// One allotment desk registering the first allotment of company 7 of hotel 1 in the current
// folder: it looks for the company's allotment when the company is picked, as the desk does,
// then registers two doubles for the nights of 1 to 3 March 2024. The outcome is told on the
// standard error; exit 0 when registered, 1 when refused.
#include "programs/Davurivadu/allotment.h"
#include "programs/Davurivadu/registrazione.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>

int main() {
    using namespace davurivadu;
    const std::filesystem::path qui = std::filesystem::current_path();
    StatoDavurivadu stato;
    stato.NumeroHotel = 1;
    stato.CodiceDittaAllotment = 7;
    stato.NumeroAllotment = numeroAllotment(Intestatario::Ditta, 1, 7, qui);
    Ambiente a;
    a.cartella = qui;
    // A loaded test machine may take long over the other desk's registration: waiting is no fault.
    a.attesa = a.attesaAllotment = std::chrono::minutes(1);
    testing_support::atGate();
    const EsitoAllotment e =
        RegistraAllotment(stato, Intestatario::Ditta, {{"01/03/2024", "04/03/2024", "dbl", 2, ""}}, {}, a);
    if (e.ok) std::fprintf(stderr, "allotment %d\n", stato.NumeroAllotment);
    else std::fprintf(stderr, "%s\n", e.messaggio.c_str());
    return e.ok ? 0 : 1;
}
