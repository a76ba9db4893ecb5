#pragma once
// A hotel archives folder for the recap: reservation headers and room lines as small tables,
// the registry, and the report file read back.
#include "programs/BlockRecap/riepilogo.h"

#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace blockrecap::testing {

using namespace std::chrono_literals;

inline text::Date at(int y, int m, int d, int h = 0, int n = 0) { return *text::Date::fromParts(y, m, d, h, n); }

class Recap : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        for (const char* a : {"Camere_Prenotazione.mdb", "Scheda_Prenotazione.mdb", "AnagraficaHotels.mdb"})
            archives.create(a);
    }
    // {hotel, number, kind, Ditta}
    void headers(const testing_support::Rows& rows) {
        archives.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "Ditta"}, rows);
    }
    // {hotel, number, kind, arrival, departure, persons, rooms}
    void lines(const testing_support::Rows& rows) {
        archives.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "DataPartenza",
                      "NumeroPersone", "QuantitàCamere"},
                     rows);
    }
    // A reservation of one room line, kind R or D, for a company.
    void booking(int hotel, int number, const char* kind, const char* Ditta, const char* from, const char* to,
                 int rooms) {
        headers({{hotel, number, kind, Ditta}});
        lines({{hotel, number, kind, from, to, 2, rooms}});
    }
    void hotel(int number, const char* name, const char* letters = " ") {
        archives.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{number, number, name, letters}});
    }

    Esecuzione run() {
        return {folder.path(), [] { return at(2025, 3, 10, 9, 5); }, [this](const std::string& t) { captions.push_back(t); },
                100ms};
    }
    std::vector<std::string> print(const std::string& from) {
        StampaBRc(from, run(), [this] { ++menus; });
        return report();
    }
    std::vector<std::string> report() {
        return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    }

    std::vector<std::string> captions;
    int menus = 0;
};

// Cell s (1..31) of a table line.
inline std::string cell(const std::string& line, int s) { return line.substr(static_cast<size_t>(9 + 4 * (s - 1)), 3); }
inline std::string label(const std::string& line) { return line.substr(0, 8); }

inline const std::string kSep = [] {
    std::string s(8, '\xC4');
    s += '\xC5';
    for (int i = 0; i < 31; ++i) s += std::string(3, '\xC4') + '\xC5';
    return s;
}();

// A table line: the label, then the given cells (1-based slot: text), the others blank.
inline std::string tableLine(const std::string& label, const std::vector<std::pair<int, std::string>>& cells = {},
                             const std::string& others = "   ") {
    std::string s = label + '\xB3';
    for (int i = 1; i <= 31; ++i) {
        std::string c = others;
        for (const auto& [slot, t] : cells)
            if (slot == i) c = t;
        s += c + '\xB3';
    }
    return s;
}

} // namespace blockrecap::testing
