#pragma once
// A small hotel for the statement tests: a guest of hotel 2 in room 12 with two accounts, an
// invoice holder, a board in force, an advance, a voucher deposit, reservation deposits,
// translations and departments; and the report file read back.
#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/conto_storico.h"
#include "programs/billsheet_common/desk.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QLabel>
#include "platform/ui/text.h"
#include "platform/text/cp1252.h"
#include "testing/archives/archive_folder.h"
#include "testing/drawn.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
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

// A statement printed from the desk (the layout, the account and the box Chk(0), then
// "&Stampa"), its report against a golden file of `goldenFolder`.
struct DaStampare {
    int layout, account;
    bool chk0;
    const char* golden;
};
inline void expectGoldens(billsheet::Bill3DeskTop& d, const std::string& goldenFolder,
                          std::initializer_list<DaStampare> cases) {
    const std::string program = std::filesystem::path(goldenFolder).parent_path().parent_path().filename().string();
    for (const DaStampare& c : cases) {
        d.Opt.setValue(c.layout, true);
        d.NC->setValue(c.account);
        d.Chk(0).setChecked(c.chk0);
        d.Tasto(0).click();
        const auto lines = files::readLines(files::archivesFolder() / "fd1");
        keep(program + "_" + c.golden, lines);
        EXPECT_EQ(lines, golden(goldenFolder, c.golden)) << c.golden;
    }
}

class StatementHotel : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        cards({{2, 345, "12", "ROSSI MARIO", "VIA ROMA 1", "22100", "COMO", "CO", "CLIENTE ABITUALE", "20240302",
                "20240307", "EN", "V:15,5", "N", "U", 1},
               {1, 900, "12", "BIANCHI ANNA", " ", " ", " ", " ", " ", "20240301", "20240306", "I", " ", "N", "U", 1},
               {2, 346, "12", "PARTITO GIA", " ", " ", " ", " ", " ", "20240301", "20240304", "I", " ", "S", "U", 1}});
        holders({{small(2), 345, "ACME S.R.L.", "VIA PO 2", "20100", "MILANO", "MI"}});
        boards({{small(2), 345, "12", small(1), "20240302", "20240305", "HB", money("80")},   // ends today
                {small(2), 345, "12", small(1), "20240302", "20240307", "SUP", money("20")},
                {small(2), 345, "12", small(2), "20240302", "20240307", "XX", money("500")},   // account 2
                {small(2), 345, "*12", small(1), "20240302", "20240307", "RS", money("999")},  // reservation 345
                {small(2), 345, "12", small(1), "20240301", "20240304", "OLD", money("7")},    // ended yesterday
                {small(2), 345, "12", small(1), "20240306", "20240307", "NEW", money("9")}});  // from tomorrow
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

    // NumeroHotel, CodiceCliente, RagioneSociale, Indirizzo, CAP, Località, Provincia
    void holders(const Rows& rows, const char* file = "Ditta_Intestataria.mdb") {
        archives.add(file, "Ditta_Intestataria",
                     {"NumeroHotel", "CodiceCliente", "RagioneSociale", "Indirizzo", "CAP", "Località", "Provincia"}, rows);
    }
    // NumeroHotel, CodiceCliente, NumeroCamera, NumeroConto, DataInizio, DataFine, Arrangiamento, ImportoTotale
    void boards(const Rows& rows, const char* file = "Arrangiamento.mdb") {
        archives.add(file, "Arrangiamento",
                     {"NumeroHotel", "CodiceCliente", "NumeroCamera", "NumeroConto", "DataInizio", "DataFine",
                      "Arrangiamento", "ImportoTotale"},
                     rows);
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
                             const framework::print::PrintMenu&, const billsheet::Variante&);
    std::vector<std::string> print(const billsheet::ArgomentiConto& a, const billsheet::ContestoConto& c,
                                   Routine routine = billsheet::ContoDettagliato, const billsheet::Variante& v = {}) {
        routine(a, c, [this] { ++menus; }, v);
        return testing_support::drawnLines(files::readLines(folder.path() / "fd1"));
    }
    std::string report() const { return folder.read("fd1"); }
    int menus = 0;
};

// The same hotel after the stay of guest 345 in room 12, from 02/03 to 05/03/2024: the
// history archives hold the departed guest VERDI GIULIA under that code (the in-house ROSSI
// MARIO keeps it too), her room mate, a later guest of the room and a guest of another hotel
// with the same room and arrival; invoiced lines on accounts 1 and 2, an open one on account
// 3, a line of 0,00 and a description of 40 characters.
class DepartedHotel : public StatementHotel {
protected:
    void SetUp() override {
        StatementHotel::SetUp();
        cards({{2, 345, "12", "VERDI GIULIA", "VIA MILANO 5", "00100", "ROMA", "RM", "OSPITE DI RITORNO", "20240302",
                "20240305", "EN", "V:15,5", "S", "U", 1},
               {2, 347, "12", "VERDI ALDO", " ", " ", " ", " ", " ", "20240302", "20240305", "I", " ", "S", "U", 2},
               {1, 348, "12", "ALTRO HOTEL", " ", " ", " ", " ", " ", "20240302", "20240305", "I", " ", "S", "U", 1},
               {2, 360, "12", "GIALLI PIO", " ", " ", " ", " ", " ", "20240310", "20240312", "I", " ", "S", "U", 1}},
              "SchedaStoricoClienti.mdb");
        charges({{2, 345, 1, "20240302", 1, "PERNOTTAMENTO", "40", 2, "80", "S"},
                 {2, 345, 1, "20240302", 10, "BAR", "2.5", 2, "5", "S"},
                 {2, 345, 1, "20240303", 1, "PERNOTTAMENTO", "40", 2, "80", "S"},
                 {2, 345, 1, "20240303", 11, kLunga, "35", 1, "35", "N"},
                 {2, 345, 1, "20240303", 12, "MINIBAR OMAGGIO", "0", 1, "0", "S", 10},
                 {2, 345, 2, "20240304", 11, kLunga, "10", 1, "10", "S"},
                 {2, 345, 3, "20240304", 10, "BAR", "4", 1, "4", "N"},
                 {1, 345, 1, "20240304", 10, "ALTRO HOTEL", "1", 1, "1000", "S"}},
                "ContoStoricoClienti.mdb");
        holders({{small(2), 345, "VIAGGI SERENI S.N.C.", "CORSO ITALIA 9", "10100", "TORINO", "TO"}},
                "DittaStoricoClienti.mdb");
        boards({{small(2), 345, "12", small(1), "20240302", "20240305", "BB", money("90")},
                {small(2), 345, "12", small(1), "20240301", "20240304", "OLD", money("7")}},
               "ArrangiamentoStoricoClienti.mdb");
    }
    // The four history archives moved into a new folder `name`, as a DIROV folder.
    std::filesystem::path historyInto(const char* name) {
        const std::filesystem::path dirov = folder.path() / name;
        std::filesystem::create_directory(dirov);
        for (const char* f : {"SchedaStoricoClienti.mdb", "ContoStoricoClienti.mdb", "DittaStoricoClienti.mdb",
                              "ArrangiamentoStoricoClienti.mdb"})
            std::filesystem::rename(folder.path() / f, dirov / f);
        return dirov;
    }
    static constexpr const char* kLunga = "CENA DI GALA CON MUSICA DAL VIVO E BALLO";  // 40 characters

    billsheet::ArgomentiConto departed(int conto, int layout, bool lire = false) {
        auto a = args(conto);
        a.Layout = static_cast<int16_t>(layout);
        a.ImportoUnitario = lire;
        a.Commento = false;
        a.Arrangiamento = false;
        a.Fatturato = "N";  // the desk passes "S" anyway
        return a;
    }
};

// The same hotel with outside customers in their own archives, under codes the guests in house
// also use: the sailing club 345 of hotel 2 on number E12, head of a family whose junior
// section has number E13; a member on E12 and a departed one; charges on accounts 1 and 2,
// one of them the meeting room with its own translation; an invoice holder. The in-house guest
// 345 (ROSSI MARIO) and the deposits and advances of code 345 stay as they are.
class OutsideHotel : public StatementHotel {
protected:
    void SetUp() override {
        StatementHotel::SetUp();
        cards({{2, 345, "E12", "CIRCOLO VELICO", "VIA DEL LAGO 3", "22100", "COMO", "CO", "SOCIO SOSTENITORE",
                "20240301", "20240331", "EN", "V:15,5", "N", "S", 1},
               {2, 350, "E12", "SOCIO ORDINARIO", " ", " ", " ", " ", " ", "20240301", "20240331", "I", " ", "N", " ", 2},
               {2, 351, "E13", "SEZIONE JUNIORES", " ", " ", " ", " ", " ", "20240301", "20240331", "EN", " ", "N", " ", 1},
               {2, 352, "E12", "EX SOCIO", " ", " ", " ", " ", " ", "20240201", "20240229", "I", " ", "S", " ", 1}},
              "ClientiEsterni.mdb");
        {
            db::Database d = archives.open("ClientiEsterni.mdb");
            d.execute("UPDATE Scheda_Cliente SET CodiceCapoFamiglia = 345 WHERE NumeroProgressivo IN (350, 351)");
        }
        charges({{2, 345, 1, "20240302", 30, "SALA RIUNIONI", "150", 1, "150", "N"},
                 {2, 345, 1, "20240302", 10, "BAR", "2.5", 4, "10", "N"},
                 {2, 345, 1, "20240303", 30, "SALA RIUNIONI", "150", 1, "150", "N"},
                 {2, 345, 2, "20240303", 11, "RISTORANTE", "35", 2, "70", "N"},
                 {2, 351, 1, "20240304", 10, "BAR", "2", 3, "6", "N"}},
                "ContoEsterni.mdb");
        holders({{small(2), 345, "FEDERAZIONE VELA", "VIA MARE 1", "16100", "GENOVA", "GE"}}, "DittaEsterni.mdb");
        archives.add("VociFattura.mdb", "VociFattura", {"NumeroHotel", "Codice", "Descrizione", "Reparto"},
                     {{small(2), small(30), "SALA RIUNIONI", "RIS"}});
        archives.add("TraduzioneVoci.mdb", "TraduzioneVoci", {"NumeroHotel", "Lingua", "Codice", "Descrizione"},
                     {{small(2), "EN", small(30), "MEETING ROOM"}});
    }
};

// A program's desk over the test's hotel, with two hotels in the registry (the second with the
// letter T): the print menu counted, with the report it saw; today the tests'.
template <class Hotel>
class ProgramDesk : public Hotel {
protected:
    void SetUp() override {
        Hotel::SetUp();
        this->archives.add("AnagraficaHotels.mdb", "AnagraficaHotels",
                           {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                           {{small(1), small(1), "HOTEL BELLAVISTA", " "}, {small(2), small(2), "HOTEL DEL LAGO", "T"}});
    }
    std::unique_ptr<billsheet::Bill3DeskTop> openDesk(billsheet::Bill3Layout (*deskLayout)(framework::print::PrintMenu)) {
        auto layout = deskLayout([this] {
            ++this->menus;
            menuSaw = this->folder.read("fd1");
        });
        layout.today = oggi;
        auto d = std::make_unique<billsheet::Bill3DeskTop>(layout, state);
        testing_ui::showActive(*d);
        QApplication::processEvents();
        return d;
    }
    // "&Stampa" without a guest shown: the clerk is told, and the old report stays.
    void expectRefused(const testing_ui::ScriptedDialogs& dialogs) {
        ASSERT_EQ(dialogs.texts().size(), 1u);
        EXPECT_EQ(dialogs.texts()[0],
                  "Nessun cliente selezionato: scrivere il numero di camera e premere Invio, poi \"Stampa\".");
        EXPECT_EQ(this->folder.read("fd1"), "VECCHIO\r\n");
        EXPECT_EQ(this->menus, 0);
    }
    // The texts of the desk's labels, top to bottom.
    static std::vector<std::string> labels(billsheet::Bill3DeskTop& d) {
        std::vector<std::string> out;
        for (QLabel* l : d.SSFrame1->findChildren<QLabel*>()) out.push_back(ui::cp(l->text()));
        return out;
    }
    // Whatever Parametri.txt holds, "&Stampa" of the handed-over card asks nothing and writes
    // or deletes no file but the report.
    void expectNoCheckOut(billsheet::Bill3Layout (*deskLayout)(framework::print::PrintMenu)) {
        this->folder.write("Parametri.txt", "S\r\n");
        this->folder.write("Conto1", "2\r\n345\r\n1\r\n");
        for (const char* f : {"MSG12", "TMSG12", "MSGE12", "TMSGE12"}) this->folder.write(f, "messaggio\r\n");
        auto names = [this] {
            std::vector<std::string> out;
            for (const auto& e : files::list(this->folder.path(), "*"))
                if (e.name != "fd1") out.push_back(e.name + ":" + std::to_string(e.size));
            return out;
        };
        testing_ui::ScriptedDialogs dialogs;
        auto d = openDesk(deskLayout);
        const auto before = names();
        d->Tasto(0).click();
        EXPECT_TRUE(dialogs.asked().empty());
        EXPECT_EQ(this->menus, 1);
        EXPECT_EQ(names(), before);
    }
    framework::ProgramState state;
    std::string menuSaw;
};

} // namespace billsheet_test
