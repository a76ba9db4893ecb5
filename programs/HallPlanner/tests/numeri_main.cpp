// Stores new bookings one after another, as a station's clerk would, for the test of two
// stations numbering at once: numeri <archives folder> <how many>. Writes each number taken.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/prenotazione.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    hallplanner::Avvio avvio;
    avvio.CartellaArchivi = argv[1];
    try {
        for (int i = 0, n = std::atoi(argv[2]); i < n; ++i) {
            const std::int32_t numero = hallplanner::NPrenotazione(avvio);
            framework::LoadedRecord nuova;
            hallplanner::RegistraPrenotazione(avvio, numero, {.Denominazione = "STAZIONE"}, true, nuova);
            std::fprintf(stderr, "%d\n", numero);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 1;
    }
    return 0;
}
