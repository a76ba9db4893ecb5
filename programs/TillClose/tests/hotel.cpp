/*
 * Builds a small hotel in test archives and gives back the lines a closing report is compared
 * with. riempiHotel creates the archives and fills them with rows inside and outside the cash day,
 * while adesso supplies the clock. prelievo and scomposizione describe the same withdrawal and
 * must agree. righeReport returns the report's lines as stored and golden converts its own to the
 * same bytes, so a test can compare the two directly.
 */
#include "programs/TillClose/tests/hotel.h"

#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/temp_folder.h"

namespace tillclose_test {

// The text must be one that parse accepts, since its result is dereferenced as it comes.
text::Currency euro(const char* s) { return *text::Currency::parse(s); }

// Five minutes after the cash day ends: in the rows below, 15:00 of the 15th is still the previous
// closing's and 15:01 of the 16th already the next one's.
text::Date adesso() { return *text::Date::fromParts(2025, 6, 16, 15, 5); }

void archiviVuoti(const testing_support::ArchivesFolder& a) {
    for (const char* f : {"AnagraficaHotels.mdb", "Scheda_Cliente.mdb", "Conto_Cliente.mdb", "Fatture.mdb",
                          "CodiciVari.mdb"})
        a.create(f);
}

void riempiHotel(const testing_support::ArchivesFolder& a) {
    archiviVuoti(a);
    // Hotel 2 is added first, so code that takes the first row instead of looking for hotel 1
    // would get HOTEL LAGO.
    a.add("AnagraficaHotels.mdb", "AnagraficaHotels", {"Numero", "NumeroHotel", "RagioneSociale"},
          {{2, 2, "HOTEL LAGO"}, {1, 1, "HOTEL BELLAVISTA"}});
    // CAR appears under both Tipo 4 and Tipo 5, so a lookup by Sigla alone meets two rows.
    a.add("CodiciVari.mdb", "CodiciVari", {"Tipo", "Sigla", "Nazione"},
          {{4, "CON", "CONTA"}, {4, "CAR", "CARTA"}, {4, "BON", "CREDI"}, {5, "CAR", "CARTA"}});

    // Room 12: a family, the head and a member; room 7: a guest alone. The others are out of the day.
    a.add("Scheda_Cliente.mdb", "Scheda_Cliente",
          {"NumeroHotel", "NumeroProgressivo", "NumeroCamera", "NumeroSchedina", "NumeroComponente", "CapoFamiglia",
           "CodiceCapoFamiglia", "DataArrivo", "DataPartenza"},
          {{1, 103, "7", 5002, 1, "N", 0, "20250614", "20250620"},
           {1, 101, "12", 5001, 1, "S", 0, "20250610", "20250616"},
           {1, 102, "12", 5001, 2, "N", 101, "20250610", "20250616"},
           {1, 105, "30", 5003, 1, "N", 0, "20250617", "20250620"},     // arrives later
           {1, 106, "5", 5004, 1, "N", 0, "20250601", "20250614"},      // left before
           {2, 107, "9", 5005, 1, "N", 0, "20250610", "20250620"}});    // another hotel
    // The open charges that count are 100 + 20 for card 101 and 15.50 for its member 102, 135.50
    // on the head's row, and 30 for card 103.
    a.add("Conto_Cliente.mdb", "Conto_Cliente", {"NumeroHotel", "CodiceCliente", "DataAddebito", "Importo", "Fatturato"},
          {{1, 101, "20250614", euro("100"), "N"},
           {1, 101, "20250616", euro("20"), "N"},
           {1, 101, "20250617", euro("50"), "N"},      // after the next day
           {1, 101, "20250612", euro("80"), "S"},      // invoiced
           {1, 102, "20250615", euro("15.50"), "N"},   // the member's, on the head's row
           {1, 103, "20250615", euro("30"), "N"},
           {1, 105, "20250617", euro("44"), "N"},      // a card out of the day
           {2, 107, "20250615", euro("66"), "N"}});

    const std::vector<std::string> documento = {"DataEmissione", "Orario", "TipoDocumento", "NDocumento",
                                                "Contatore", "CodiceCliente", "CorrNonPagato", "NomeDitta"};
    // Invoice 7 has no row in Incassi below: its 250 stand only in CorrNonPagato.
    a.add("Fatture.mdb", "DatiFattura", documento,
          {{"20250615", "1600", "Ricevuta n.", 21, 1, 103, euro("0"), "ROSSI MARIO"},
           {"20250616", "1000", "Fattura n.", 7, 1, 103, euro("250"), "ACME SRL DI VERDI E BIANCHI"},
           {"20250615", "1800", "Ricevuta n.", 23, 1, 102, euro("0"), "ROSSI ANNA"},
           {"20250616", "0900", "Ricevuta n.", 22, 1, 101, euro("0"), "ROSSI LUCA"},
           {"20250616", "1400", "Conto", 5, 1, 101, euro("0"), "ROSSI LUCA"},
           {"20250615", "1500", "Ricevuta n.", 20, 1, 103, euro("0"), "BORDO"},   // the previous closing's
           {"20250616", "1501", "Ricevuta n.", 24, 1, 103, euro("0"), "BORDO"}}); // the next closing's
    const std::vector<std::string> incasso = {"DataEmissione", "Orario", "TipoDocumento", "NDocumento",
                                              "Contatore", "Sigla", "Importo", "Nota"};
    // Inside the day the CON rows come to 40 + 25 + 50 + 12 + 200 - 35.50 + 15 + 60 = 366.50. The
    // 999 rows lie outside it, so one let in by a wrong border shifts a total visibly. Receipt 22
    // is paid in two forms, 300 and 50.
    a.add("Fatture.mdb", "Incassi", incasso,
          {{"20250615", "1600", "Ricevuta n.", 21, 1, "CON", euro("40"), " "},
           {"20250615", "1800", "Ricevuta n.", 23, 1, "CON", euro("25"), " "},
           {"20250616", "0900", "Ricevuta n.", 22, 1, "CAR", euro("300"), " "},
           {"20250616", "0900", "Ricevuta n.", 22, 1, "CON", euro("50"), " "},
           {"20250616", "1400", "Conto", 5, 1, "CON", euro("12"), " "},
           {"20250615", "1500", "Ricevuta n.", 20, 1, "CON", euro("999"), " "},
           {"20250616", "1501", "Ricevuta n.", 24, 1, "CON", euro("999"), " "},
           {"20250615", "1510", "FONDO CASSA", 0, 0, "CON", euro("200"), "FONDO INIZIALE"},
           {"20250615", "1700", "USCITE", 0, 0, "CON", euro("-35.50"), "ACQUISTO FIORI HALL"},
           {"20250616", "0800", "ENTRATE", 0, 0, "CON", euro("15"), "  VENDITA GIORNALI"},
           {"20250616", "1200", "ESTERNI", 0, 0, "CON", euro("60"), "BAR ESTERNO"},
           {"20250616", "1501", "USCITE", 0, 0, "CON", euro("-999"), "DOMANI"},
           {"20250615", "1400", "ENTRATE", 0, 0, "CON", euro("999"), "IERI"}});
}

// Taken from the 366.50 of CON rows in riempiHotel, this leaves 200, the amount of the opening
// float.
text::Currency prelievo() { return euro("166.50"); }

// pezzi and banconote run in parallel: 1 piece for 100, 2 for 40 and 2 for 10 mean notes of 100,
// 20 and 5. The total is 150 + 1.50 + 15 = 166.50, which must stay equal to prelievo.
tillclose::Scomposizione scomposizione() {
    tillclose::Scomposizione s;
    s.pezzi = {0, 0, 1, 0, 2, 0, 2};
    s.banconote = {euro("0"), euro("0"), euro("100"), euro("0"), euro("40"), euro("0"), euro("10")};
    s.monete = euro("1.50");
    s.assegni = 1;
    s.importoAssegni = euro("15");
    return s;
}

std::vector<std::string> righeReport() {
    return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text));
}

// An accented letter takes two bytes in UTF-8 and one in code page 1252, so a line holding one
// would not match the report unconverted.
std::vector<std::string> golden(const std::string& name) {
    std::vector<std::string> lines;
    for (const std::string& utf8 :
         files::readLines(testing_support::sourceDir() / "programs/TillClose/tests" / name))
        lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

} // namespace tillclose_test
