// One workstation checking in a saved contract (argument: its number) in the current folder:
// every question answered Yes, the outcome told on the standard error. Exit 0 when the
// contract ends checked in (by this run or an earlier one), 1 otherwise.
#include "programs/zaruzodor_common/registra_cliente.h"

#include "testing/gate.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    const long numero = argc > 1 ? std::stol(argv[1]) : 1;
    zaruzodor::Contratto c;
    if (!zaruzodor::caricaContratto(numero, c, std::filesystem::current_path())) {
        std::fprintf(stderr, "contratto %ld mancante\n", numero);
        return 1;
    }
    zaruzodor::AmbienteCheckIn a;
    a.cartella = std::filesystem::current_path();
    testing_support::atGate();
    const zaruzodor::EsitoCheckIn e = zaruzodor::RegistraCliente(c, [](const zaruzodor::Domanda&) { return true; }, a);
    using T = zaruzodor::EsitoCheckIn::Tipo;
    if (e.tipo == T::Registrato) std::fprintf(stderr, "scheda %ld\n", e.scheda);
    else std::fprintf(stderr, "%s\n", e.messaggio.c_str());
    return e.tipo == T::Registrato || e.tipo == T::GiaEffettuato ? 0 : 1;
}
