#pragma once
// Test support of the print menu's tests: the workstation number, the printer tables of a
// small site, and letting a window run its queued Activate.
#include "archives/definitions.h"
#include "testing/archives/archive_folder.h"

#include <QApplication>

#include <cstdlib>
#include <string>

namespace print_tests {

struct Workstation {
    explicit Workstation(const char* v) { ::setenv("PCLocal", v, 1); }
    ~Workstation() { ::unsetenv("PCLocal"); }
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;
};

// Twelve codes as the code fields hold them: three characters each.
inline std::string codes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) {
        std::string n = std::to_string(v);
        s += std::string(3 - n.size(), '0') + n;
    }
    return s;
}

// Hotel 1 with the option letters; its destinations "Laser" (a Windows printer of that name),
// "Matrice" (the file uscita.prn: control bytes 27 15 0 18 0 compressed, 27 18 0 0 0 normal,
// one margin line, F 6 compressed and 8 normal) and "Altro hotel" of hotel 2; the counters
// of hotel 1 with the page lengths.
inline void printTables(const testing_support::ArchivesFolder& a, const std::string& letters, int lungComp = 60,
                        int lungNoComp = 60) {
    a.add(archives::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
          {{1, 1, "HOTEL UNO", letters}});
    a.add(archives::file::Stampanti, "Stampanti", {"NumeroHotel", "Numero", "Destinazione", "Linea", "TipoStampa"},
          {{2, 3, "Altro hotel", "altro.prn", 2}, {1, 1, "Laser", "Laser", 1}, {1, 2, "Matrice", "uscita.prn", 2}});
    a.add(archives::file::Stampanti, "SetStampa", {"TipoStampa", "Compresso", "Grassetto"},
          {{1, codes({8, 0, 0, 0, 0, 1, 10, 0, 0, 0, 0, 0}), codes({0, 0, 0, 0, 0, 0, 66, 66, 0, 0, 0, 0})},
           {2, codes({27, 15, 0, 18, 0, 0, 27, 18, 0, 0, 0, 0}), codes({0, 0, 0, 0, 0, 1, 6, 8, 0, 0, 0, 0})}});
    a.add(archives::file::Contatori, "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"},
          {{1, lungComp, lungNoComp}});
}

// Lets shown windows paint and run their queued Activate.
inline void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

} // namespace print_tests
