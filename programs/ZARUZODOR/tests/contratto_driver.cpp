// One contract desk in the current folder: loads contract <number>, types <name> over its
// tenant's and presses "&Registra" once released. Exit 0 when saved, 1 when refused; what the
// clerk would be told goes to the standard error.
#include "programs/zaruzodor_common/contratti.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::filesystem::path qui = std::filesystem::current_path();
    try {
        zaruzodor::Contratto c;
        if (!zaruzodor::caricaContratto(std::stol(argv[1]), c, qui)) return 2;
        c.Text1[0] = argv[2];
        testing_support::atGate();
        const zaruzodor::EsitoRegistra e = zaruzodor::registraContratto(c, qui);
        if (!e.messaggio.empty()) std::fprintf(stderr, "%s\n", e.messaggio.c_str());
        return e.tipo == zaruzodor::EsitoRegistra::Tipo::Registrato ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
