// The closing of "&Stampa" in a process of its own, for the test that kills it at each write:
// the working table of the current folder posted to the guests' accounts, or to the holding
// table with "--appoggio", and its receipt written to DISCO.TXT in three copies. With
// "--addebita <room> <item>" the check form's press that posts the held rows of room and item.
// Also a workstation of the tests of several stations at once (testing/workstations.h).
#include "programs/BarCharges/appoggio.h"
#include "programs/BarCharges/chiusura.h"
#include "programs/BarCharges/conto.h"

#include "platform/files/files.h"
#include "testing/gate.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    using namespace barcharges;
    Luoghi luoghi;
    luoghi.corrente = files::archivesFolder();
    Impostazioni impostazioni;
    impostazioni.Stampante = "DISCO";
    impostazioni.NCopie = "3";
    impostazioni.FileTemp = argc > 1 && std::strcmp(argv[1], "--appoggio") == 0;
    try {
        if (argc == 4 && std::strcmp(argv[1], "--addebita") == 0) {
            testing_support::atGate();
            const Addebitati a = addebita(luoghi, {argv[2], static_cast<std::int16_t>(std::atoi(argv[3]))});
            std::cerr << "addebitati " << a.ospiti << "\n";
            return a.ospiti > 0 ? 0 : 1;
        }
        testing_support::atGate();
        const Chiusura c = chiudiConto(luoghi, impostazioni, kOspite,
                                       {{}, *text::Date::fromParts(2025, 10, 15, 19, 0, 0), "102", "BIANCHI LUCA"});
        if (!c.chiuso || !c.erroreStampa.empty()) {
            std::cerr << (c.chiuso ? c.erroreStampa : "nessuna riga") << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
