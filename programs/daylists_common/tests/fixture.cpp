/*
 * Writes a small hotel's archives row by row and gives the checks that the list tests share.
 * fillHotel supplies the data around the day in kGiorno; reportLines and golden then give the
 * printed and the expected report in the same character set, ready to compare.
 * expectMissingArchiveStopsTheList covers the failing run instead: it takes one archive away and
 * expects a single message and an unchanged report. Several rows differ only by a date, a hotel or
 * a type, so a small change here can alter a golden report.
 */
#include "programs/daylists_common/tests/fixture.h"

#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "platform/text/currency.h"
#include "testing/temp_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace daylists {

namespace {
text::Currency euro(const char* s) { return *text::Currency::parse(s); }
}  // namespace

void fillHotel(const testing_support::ArchivesFolder& a) {
    // Apartments and rooms: two counted types and the service rooms; one of another hotel.
    a.add("TipiCamere.mdb", "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia", "Quantita"},
          {{1, "APP", "C", 6}, {1, "MON", "C", 3}, {1, "SRV", "F", 1}, {2, "APP", "C", 50}});
    // Room numbers are text: S1 is one of them and one row has a blank number. Room 13 belongs to
    // hotel 2 only.
    a.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
          {{1, "1", "APP"}, {1, "2", "MON"}, {1, "3", "APP"}, {1, "10", "APP"}, {1, "11", "MON"}, {1, "12", "APP"},
           {1, "14", "APP"}, {1, "15", "SRV"}, {1, "20", "APP"}, {1, "S1", "SRV"}, {1, " ", "APP"}, {2, "13", "APP"}});

    const std::vector<std::string> cards = {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NomeCliente",
                                            "DataArrivo", "DataPartenza", "DataPartenzaReale", "Partito",
                                            "TipoCliente", "NumeroComponente", "ConsensoPrivacy"};
    // Around the 15th: 112 and 113 arrive that day, 105, 106 and 114 leave the day after, 108
    // arrives only on the 20th, and 109 is marked gone while still in the in-house archive. Rooms
    // APP20A, 101 and 102 are not in NumeriCamere. The texts are Windows-1252 bytes; the literal
    // is closed after \xB4 because the A that follows is a hex digit and would be read as part of
    // the escape.
    a.add("Scheda_Cliente.mdb", "Scheda_Cliente", cards,
          {{1, 101, "1", "ROSSI MARIO", "20250610", "20250620", " ", "N", "AFF", 1, "S"},
           {1, 102, "1", "ROSSI ANNA", "20250610", "20250620", " ", "N", "AFF", 2, "S"},
           {1, 103, "10", "BIANCHI LUCA", "20250601", "20250630", " ", "N", "PRO", 1, "N"},
           {1, 104, "12", "VERDI GIULIA", "20250614", "20250618", " ", "N", "IND", 1, " "},
           {1, 105, "20", "NERI PAOLO", "20250612", "20250616", " ", "N", "AFF", 1, "S"},
           {1, 106, "20", "NERI CARLA", "20250612", "20250616", " ", "N", "AFF", 2, "S"},
           {2, 107, "11", "ESPOSITO ALDO", "20250605", "20250608", " ", "N", "IND", 1, "S"},
           {1, 108, "3", "GIALLI ANDREA", "20250620", "20250625", " ", "N", "IND", 1, "S"},
           {1, 109, "2", "MORETTI SARA", "20250525", "20250601", "20250601", "S", "IND", 1, "S"},
           {1, 110, "S1", "D\xB4" "ANGELO NICOL\xD2", "20250613", "20250617", " ", "N", "IND", 1, "S"},
           {1, 111, "APP20A", "DELLA VALLE DI CASANOVA ALBERTO MARIA L", "20250601", "20250630", " ", "N", "IND", 1,
            "S"},
           {1, 112, "3", "COLOMBO ELENA", "20250615", "20250622", " ", "N", "IND", 1, "S"},
           {1, 113, "3", "COLOMBO PIETRO", "20250615", "20250622", " ", "N", "IND", 2, "S"},
           {1, 114, "101", "AMATO LUIGI", "20250601", "20250616", " ", "N", "IND", 1, "S"},
           {1, 115, "102", "CARUSO RITA", "20250614", "20250619", " ", "N", "IND", 1, "S"}});
    // Guest 25000050 was due out on 2 June and left on the 3rd, so planned and real departure give
    // different answers; for the other two they agree.
    a.add("SchedaStoricoClienti.mdb", "Scheda_Cliente", cards,
          {{1, 25000050, "2", "FERRARI ENZO", "20250528", "20250602", "20250603", "S", "PRO", 1, "S"},
           {1, 25000090, "1", "LONGO MARCO", "20250601", "20250605", "20250605", "S", "IND", 1, "S"},
           {1, 25000095, "12", "GRECO ADA", "20250520", "20250531", "20250531", "S", "IND", 1, "S"}});

    // The day's statistics and board lines.
    a.add("Dettaglio.mdb", "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
          {{1, "PresenzeNC", "APP", "20250615", euro("2.5")},
           {1, "PresenzeNC", "MON", "20250615", euro("3.5")},
           {1, "PresenzeNC", " ", "20250615", euro("4")},
           {1, "PresenzeNC", "APP", "20250614", euro("7")},
           {2, "PresenzeNC", "APP", "20250615", euro("9")},
           {1, "Presenze", "Generale", "20250615", euro("11")}});
    const std::vector<std::string> board = {"NumeroHotel", "CodiceCliente", "NumeroCamera", "NumeroConto",
                                            "DataInizio", "DataFine", "ImportoTotale"};
    // On the 15th, 101 has lines on accounts 1 and 2, the line of 104 begins and that of 105 ends.
    // Guest 900, in room "*3", has a line but no card, and the line of 107 belongs to hotel 2.
    a.add("Arrangiamento.mdb", "Arrangiamento", board,
          {{1, 101, "1", 1, "20250610", "20250620", euro("120.50")},
           {1, 101, "1", 2, "20250610", "20250620", euro("50")},
           {1, 104, "12", 1, "20250615", "20250618", euro("80.25")},
           {1, 105, "20", 1, "20250612", "20250615", euro("99")},
           {1, 900, "*3", 1, "20250615", "20250620", euro("200")},
           {2, 107, "11", 1, "20250605", "20250620", euro("300")}});
    a.add("ArrangiamentoStoricoClienti.mdb", "Arrangiamento", board,
          {{1, 25000070, "11", 1, "20250614", "20250616", euro("70.49")}});

    // Reservations arriving, their bookers and the consent notes.
    a.add("Scheda_Prenotazione.mdb", "Scheda_Prenotazione",
          {"NumeroPrenotazione", "TipoPrenotazione", "NomeCliente", "CodiceCliente"},
          {{501, "C", "BIANCHI LUCA", 7},
           {502, "C", "ESPOSITO ANNA", 8},
           {503, "W", "LISTA D\xB4" "ATTESA", 0},
           {504, "O", "FERRARI GIANNI LUIGI MARIA ALBERTO", 9},
           {505, "C", "ROMANO PAOLA", 7},
           {506, "D", "VIAGGI LARIANI", 0},
           {507, "A", "ANNULLATA", 10}});
    // 501 takes two rooms, 502 has a blank one, and 505 arrives on the 16th, a day after the
    // others.
    a.add("Camere_Prenotazione.mdb", "Camere_Prenotazione",
          {"NumeroPrenotazione", "TipoPrenotazione", "DataArrivo", "NumeroCamera", "NumeroPersone"},
          {{501, "C", "20250615", "12", 2},
           {501, "C", "20250615", "3", 1},
           {502, "C", "20250615", " ", 2},
           {503, "W", "20250615", "20", 3},
           {504, "O", "20250615", "1", 2},
           {505, "C", "20250616", "10", 1},
           {506, "D", "20250615", "11", 1},
           {507, "A", "20250615", "14", 2}});
    // Under note 8999 one booker has a date with a word after it, one a bare date and one only the
    // word. Booker 10's note has Tipo 2 and booker 7 also has a note 100, so it takes
    // CodiceCliente, Tipo and NumeroNota together to pick the right row.
    a.add("Note_Abituali.mdb", "Note_Abituali", {"CodiceCliente", "Tipo", "NumeroNota", "Nota"},
          {{7, 1, 100, "NOTA QUALSIASI"},
           {7, 1, 8999, "15/06/2024 FIRMATO"},
           {8, 1, 8999, "14/06/2024"},
           {9, 1, 8999, "FIRMATO"},
           {10, 2, 8999, "01/01/2000"}});

    a.add("Contatori.mdb", "Contatori", {"NumeroHotel", "LungPagComp", "LungPagNoComp"}, {{1, 7, 60}});
    files::writeFile(a.path() / "ManagerDigest.txt",
                     "MANAGER'S & OCCUPANCY REPORT\r\nHOTEL BELLAVISTA - COMO\r\nQuarvex Code : COMBLV\r\n"
                     "una quarta riga non letta\r\n");
}

std::vector<std::string> reportLines() {
    return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text));
}

void expectMissingArchiveStopsTheList(const std::filesystem::path& folder, const char* archive,
                                      const std::function<void()>& press) {
    std::filesystem::remove(folder / archive);
    const std::string before = "ULTIMA STAMPA\r\n";
    // This plays the part of the previous report, so that the comparison at the end can show
    // whether the failed print wrote over it.
    files::writeFile(folder / "fd1", before);
    // The script has to be in place before `press`, so that it can collect the message the press
    // brings up.
    testing_ui::ScriptedDialogs dialogs;
    press();
    // An ASSERT, not an EXPECT: it returns at once on failure, and the next line needs a text to
    // index.
    ASSERT_EQ(dialogs.texts().size(), 1u);
    const std::string told = dialogs.texts()[0];
    EXPECT_EQ(told.rfind("Stampa non eseguita:\r\nImpossibile trovare il file", 0), 0u) << told;
    EXPECT_NE(told.find(archive), std::string::npos) << told;
    EXPECT_EQ(files::readFile(folder / "fd1"), before);
}

std::vector<std::string> golden(const std::string& relativePath) {
    std::vector<std::string> lines;
    // The source file is UTF-8 but reports are Windows-1252, so an accented letter must shrink to
    // its single byte before the lines can be compared.
    for (const std::string& utf8 : files::readLines(testing_support::sourceDir() / relativePath))
        lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

} // namespace daylists
