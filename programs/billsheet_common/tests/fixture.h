#pragma once
// A small hotel for the statement tests: a guest of hotel 2 in room 12 with two accounts, an
// invoice holder, a board in force, an advance, a voucher deposit, reservation deposits,
// translations and departments; and the report file read back.
#include "programs/billsheet_common/conto_dettagliato.h"

#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace billsheet_test {

using testing_support::Rows;
using text::Currency;

inline Currency euro(const char* s) { return *Currency::parse(s); }
inline db::Value money(const char* s) { return db::Value(euro(s)); }
inline db::Value small(int n) { return db::Value::integer(static_cast<int16_t>(n)); }

// Today of every statement test: 05/03/2024.
inline text::Date oggi() { return *text::Date::fromParts(2024, 3, 5); }

// Report bytes from a golden file written with the frame's glyphs (UTF-8), and back.
inline const std::map<std::string, char>& glyphs() {
    static const std::map<std::string, char> g = {
        {"\xE2\x94\x82", '\xB3'}, {"\xE2\x94\x80", '\xC4'}, {"\xE2\x94\x8C", '\xDA'}, {"\xE2\x94\x90", '\xBF'},
        {"\xE2\x94\x94", '\xC0'}, {"\xE2\x94\x98", '\xD9'}, {"\xE2\x94\xAC", '\xC2'}, {"\xE2\x94\xB4", '\xC1'},
        {"\xE2\x94\x9C", '\xC3'}, {"\xE2\x94\xA4", '\xB4'}, {"\xE2\x94\xBC", '\xC5'}};
    return g;
}
inline std::string bytesOf(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string ch = utf8.substr(i, n);
        auto g = glyphs().find(ch);
        out += g != glyphs().end() ? std::string(1, g->second) : text::utf8ToCp1252(ch);
        i += n;
    }
    return out;
}
inline std::string glyphsOf(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        std::string glyph;
        for (const auto& [g, b] : glyphs())
            if (b == c) glyph = g;
        out += !glyph.empty() ? glyph : text::cp1252ToUtf8(std::string(1, c));
    }
    return out;
}

// A golden file's lines as report bytes; `folder` under the source tree.
inline std::vector<std::string> golden(const std::string& folder, const std::string& name) {
    std::vector<std::string> lines;
    for (const std::string& l : files::readLines(testing_support::sourceDir() / folder / name)) lines.push_back(bytesOf(l));
    return lines;
}

// Leaves a statement as it came out in the temporary folder, to compare with its golden file.
inline void keep(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(std::filesystem::temp_directory_path() / ("billsheet-" + name), std::ios::binary);
    for (const auto& l : lines) out << glyphsOf(l) << "\r\n";
}

inline size_t count(const std::vector<std::string>& lines, const std::string& part) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(),
                                             [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

class StatementHotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        cards({{2, 345, "12", "ROSSI MARIO", "VIA ROMA 1", "22100", "COMO", "CO", "CLIENTE ABITUALE", "20240302",
                "20240307", "EN", "V:15,5", "N", "U", 1},
               {1, 900, "12", "BIANCHI ANNA", " ", " ", " ", " ", " ", "20240301", "20240306", "I", " ", "N", "U", 1},
               {2, 346, "12", "PARTITO GIA", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", "U", 1}});
        archives.add("Ditta_Intestataria.mdb", "Ditta_Intestataria",
                     {"NumeroHotel", "CodiceCliente", "RagioneSociale", "Indirizzo", "CAP", "Località", "Provincia"},
                     {{small(2), 345, "ACME S.R.L.", "VIA PO 2", "20100", "MILANO", "MI"}});
        archives.add("Arrangiamento.mdb", "Arrangiamento",
                     {"NumeroHotel", "CodiceCliente", "NumeroCamera", "NumeroConto", "DataInizio", "DataFine",
                      "Arrangiamento", "ImportoTotale"},
                     {{small(2), 345, "12", small(1), "20240302", "20240305", "HB", money("80")},   // ends today
                      {small(2), 345, "12", small(1), "20240302", "20240307", "SUP", money("20")},
                      {small(2), 345, "12", small(2), "20240302", "20240307", "XX", money("500")},  // account 2
                      {small(2), 345, "*12", small(1), "20240302", "20240307", "RS", money("999")},  // reservation 345
                      {small(2), 345, "12", small(1), "20240301", "20240304", "OLD", money("7")},  // ended yesterday
                      {small(2), 345, "12", small(1), "20240306", "20240307", "NEW", money("9")}}); // from tomorrow
        charges({{2, 345, 1, "20240302", 1, "PERNOTTAMENTO", "40", 2, "80", "N"},
                 {2, 345, 1, "20240302", 10, "BAR", "2.5", 2, "5", "N"},
                 {2, 345, 1, "20240302", 20, "IMPOSTA DI SOGGIORNO", "2", 2, "4", "S"},
                 {2, 345, 1, "20240303", 1, "PERNOTTAMENTO", "40", 2, "80", "N"},
                 {2, 345, 1, "20240303", 11, "RISTORANTE", "35", 1, "35", "A"},
                 {2, 345, 2, "20240303", 10, "BAR", "4", 3, "12", "N"},
                 {2, 345, 2, "20240304", 12, "MINIBAR", "6", 1, "6", " ", 10},
                 {1, 345, 1, "20240304", 10, "ALTRO HOTEL", "1", 1, "1000", "N"}});
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "Reparto"},
                     {{small(2), small(1), "PERNOTTAMENTO", "ARR"}, {small(2), small(10), "BAR", "BAR"},
                      {small(2), small(11), "RISTORANTE", "RIS"}, {small(2), small(12), "MINIBAR", "BAR"},
                      {small(2), small(20), "IMPOSTA DI SOGGIORNO", "VAR"}});
        archives.add("Reparti.mdb", "Reparti", {"NumeroHotel", "Sigla", "Descrizione"},
                     {{small(1), "ARR", "ALLOGGIO"}, {small(1), "BAR", "BAR E MINIBAR"}, {small(2), "RIS", "ALTRO HOTEL"},
                      {small(1), "RIS", "RISTORANTE E BANCHETTI, SALE E CONVEGNI"}, {small(1), "VAR", "VARIE"}});
        archives.add("TraduzioneVoci.mdb", "TraduzioneVoci", {"NumeroHotel", "Lingua", "Codice", "Descrizione"},
                     {{small(2), "EN", small(1), "OVERNIGHT STAY"}, {small(2), "EN", small(1), "SECOND ROW"},
                      {small(2), "DE", small(10), "GETRAENKE"}, {small(1), "EN", small(11), "OTHER HOTEL"}});
        archives.add("Registro_Acconti.mdb", "Registro_Acconti",
                     {"NumeroHotel", "Codice", "TipoDocumento", "NDocumento", "DataEmissione", "Restante"},
                     {{small(2), "200345", "R", 7, "20240220", money("50")},
                      {small(1), "200345", "R", 8, "20240220", money("30")}});
        archives.add("Caparre_Prenotazione.mdb", "Caparre_Prenotazione",
                     {"NumeroHotel", "NumeroPrenotazione", "CodiceCliente", "NumeroConto", "Importo", "ImportoRicevuto"},
                     {{small(2), 77, 345, small(1), money("100"), money("100")},
                      {small(2), 77, 345, small(2), money("20"), money("20")},
                      {small(2), 78, 345, small(1), money("60"), money("0")}});
    }

    // NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, Indirizzo, CAP, Residenza, Provincia,
    // Commento, DataArrivo, DataPartenza, Lingua, NVoucher, Partito, CapoFamiglia, NumeroComponente
    void cards(const std::vector<std::vector<db::Value>>& rows, const char* file = "Scheda_Cliente.mdb") {
        Rows r;
        for (auto row : rows) {
            row[0] = small(row[0].toLong());
            row[15] = small(row[15].toLong());
            r.push_back(row);
        }
        archives.add(file, "Scheda_Cliente",
                     {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente", "Indirizzo", "CAP", "Residenza",
                      "Provincia", "Commento", "DataArrivo", "DataPartenza", "Lingua", "NVoucher", "Partito",
                      "CapoFamiglia", "NumeroComponente"},
                     r);
    }
    // NumeroHotel, CodiceCliente, NumeroConto, DataAddebito, VoceAddebito, Descrizione, Unitario, Quantità,
    // Importo, Fatturato (amounts as texts), and VoceFattura when it is not the item itself
    void charges(const std::vector<std::vector<db::Value>>& rows, const char* file = "Conto_Cliente.mdb") {
        Rows r;
        for (const auto& row : rows)
            r.push_back({small(row[0].toLong()), row[1], small(row[2].toLong()), row[3], small(row[4].toLong()), row[5],
                         money(row[6].toText().c_str()), small(row[7].toLong()), money(row[8].toText().c_str()), row[9],
                         small(row.size() > 10 ? row[10].toLong() : row[4].toLong())});
        archives.add(file, "Conto_Cliente",
                     {"NumeroHotel", "CodiceCliente", "NumeroConto", "DataAddebito", "VoceAddebito", "Descrizione",
                      "Unitario", "Quantità", "Importo", "Fatturato", "VoceFattura"},
                     r);
    }

    billsheet::ArgomentiConto args(int conto = 1) {
        billsheet::ArgomentiConto a;
        a.NumeroHotel = 2;
        a.CodiceCliente = 345;
        a.NumeroConto = static_cast<int16_t>(conto);
        return a;
    }
    billsheet::ContestoConto context(const char* letters = "T") {
        billsheet::ContestoConto c;
        c.CodiceAssistenza = letters;
        c.oggi = oggi();
        return c;
    }
    // The statement's report file, line by line, and how often the menu was shown.
    using Routine = void (*)(const billsheet::ArgomentiConto&, const billsheet::ContestoConto&,
                             const framework::print::PrintMenu&);
    std::vector<std::string> print(const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c,
                                   Routine routine = billsheet::ContoDettagliato) {
        routine(a, c, [this] { ++menus; });
        return files::readLines(folder.path() / "fd1");
    }
    std::string report() const { return folder.read("fd1"); }
    int menus = 0;
};

} // namespace billsheet_test
