// One workstation's web link importing the requests of WebBook.txt in the current folder
// (default settings). Tells what it did on the standard error; exit 1 when a line was left.
#include "programs/WebBookLink/lavoro.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main() {
    try {
        const std::filesystem::path qui = std::filesystem::current_path();
        const webbooklink::Impostazioni imp = webbooklink::predefinite();
        testing_support::atGate();
        const webbooklink::Importazione e = webbooklink::importaRichieste(
            qui, imp, *text::Date::fromParts(2003, 2, 10, 9, 5), [](const std::string& r) { std::fprintf(stderr, "%s\n", r.c_str()); });
        std::fprintf(stderr, "aggiunte %d presenti %d errori %d\n", e.aggiunte, e.presenti, e.errori);
        return e.errori == 0 ? 0 : 1;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 1;
    }
}
