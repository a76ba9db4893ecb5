// One station closing the walk-ins of hotel 2 in the current archives folder, as the desk does
// once the clerk has answered Yes: under the closing's lock it counts, adds the line to the
// summary file "riepilogo.txt" and deletes what it counted. The count is told on the standard
// error; exit 0 when closed, 1 when the lock stayed taken.
#include "programs/VUVA/chiusura.h"
#include "programs/VUVA/ndesktop.h"
#include "programs/VUVA/riepilogo.h"

#include "framework/work_database.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "testing/gate.h"

#include <cstdio>
#include <exception>

int main() {
    using namespace vuva;
    try {
        files::NamedLock blocco(files::archivesFolder(), kBloccoChiusura);
        testing_support::atGate();
        // A loaded test machine may take long over the other station's closing: waiting is no fault.
        if (!framework::takeShortLock(blocco, std::chrono::minutes(1))) {
            std::fprintf(stderr, "occupato\n");
            return 1;
        }
        const Conteggio c = contaPassanti(2);
        registraChiusura(files::archivesFolder() / "riepilogo.txt", rigaChiusura("12/06/2009", c));
        azzeraPassanti(c, {}, {});
        std::fprintf(stderr, "persone %lld presenze %lld\n", static_cast<long long>(c.Persone),
                     static_cast<long long>(c.Presenze));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 2;
    }
    return 0;
}
