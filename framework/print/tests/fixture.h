#pragma once
// Test support of the print menu's tests: the workstation number, the printer tables of a
// small site, and letting a window run its queued Activate.
#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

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

// Writes `bytes` as the report file `name` of `folder`, as a report program writes it: every
// box byte of its lines a frame piece the report drew. `bytes` are whole CR LF lines.
inline void writeDrawnReport(const std::filesystem::path& folder, std::string_view name, std::string_view bytes) {
    framework::print::ReportWriter w(framework::print::ReportWriter::Mode::Replace, folder, name);
    for (const auto& l : files::splitLines(bytes)) w.line(testing_support::drawn(l));
    w.close();
}

// Lets shown windows paint and run their queued Activate.
inline void settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

} // namespace print_tests
