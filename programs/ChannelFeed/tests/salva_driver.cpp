// One workstation's channel desk saving the new room type DBL and the new rates EST1..EST40 in the
// current folder, the database made first when missing, as the desk does when it opens; with a
// number of rooms, the desk that loaded type DBL saving it with that number instead (exit 1
// when refused, the clerk's message on the standard error).
#include "programs/ChannelFeed/bol.h"

#include "testing/gate.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    try {
        using namespace channelfeed;
        const std::filesystem::path qui = std::filesystem::current_path();
        if (argc == 2) {
            db::Database d = apri(qui);
            d.setBusyTimeout(60000);
            framework::LoadedRecord caricata;
            std::optional<CampiTipo> c = cercaTipo(d, "DBL", &caricata);
            if (!c) return 2;
            c->camere = argv[1];
            testing_support::atGate();
            try {
                salvaTipo(d, *c, caricata);
            } catch (const framework::ChangedElsewhere& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return 1;
            }
            return 0;
        }
        testing_support::atGate();
        creaSeManca(qui);
        db::Database d = apri(qui);
        d.setBusyTimeout(60000);  // a loaded machine may keep the other desk long
        salvaTipo(d, {"DBL", "doppia", "12", "2", "3", "  3 - Doppia 2 letti"});
        for (int i = 1; i <= 40; ++i)
            salvaTariffa(d, {"EST" + std::to_string(i), "estate", "BB - Camera e Colazione", "01/06/2025", "31/08/2025",
                             "DBL", "85", "C  - Camere", "I  - Inserimento"});
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        return 1;
    }
}
