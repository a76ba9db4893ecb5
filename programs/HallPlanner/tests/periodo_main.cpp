// Books room SALA1 on days 1..n of January 2030, 09:00 to 18:00, as a station's clerk would,
// for the test of two stations booking one room at once: periodo <archives folder> <booking> <n>.
// Writes the day of each period stored.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/periodi.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    hallplanner::Avvio avvio;
    avvio.CartellaArchivi = argv[1];
    try {
        db::Database db = avvio.apriDatabase();
        for (int g = 1, n = std::atoi(argv[3]); g <= n; ++g) {
            hallplanner::DatiPeriodo p{.Progr = std::atoi(argv[2]),
                                       .Da = *text::Date::fromParts(2030, 1, g, 9),
                                       .A = *text::Date::fromParts(2030, 1, g, 18),
                                       .Sala = "SALA1"};
            if (hallplanner::RegistraPeriodo(db, p)) std::fprintf(stderr, "%d\n", g);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "errore: %s\n", e.what());
        return 1;
    }
    return 0;
}
