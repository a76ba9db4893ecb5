// One workstation's WindowLocks in the current folder: it lists the windows, selects the first
// line and registers the password given, as "&Registra" does. The refusal is told on the
// standard error; exit 0 when registered, 1 when refused.
#include "programs/WindowLocks/window_locks.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    using namespace windowlocks;
    if (argc != 2) return 2;
    const std::filesystem::path qui = std::filesystem::current_path();
    try {
        const Lista l = leggiLista(qui);
        if (l.rows.empty()) return 2;
        testing_support::atGate();
        if (const std::optional<Finestra> cambiata = Registra(qui, {l.rows[0]}, argv[1])) {
            std::fprintf(stderr, "%s\n", finestraCambiata(*cambiata).c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 3;
    }
    return 0;
}
