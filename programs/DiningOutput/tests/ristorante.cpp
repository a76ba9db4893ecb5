/*
 * Builds the archives the tests run on and reads back what a run printed. The helpers build on one
 * another: empty archives first, then rooms and room types, then a month of documents, takings,
 * item lines and charge lines. Many rows are there to be left out, and their amounts would visibly
 * upset the totals if they were counted. Rows are plain lists of values, matched by position with
 * the column names given in the helper that adds them.
 */
#include "programs/DiningOutput/tests/ristorante.h"

#include "framework/print/report_file.h"
#include "platform/files/line_file.h"
#include "platform/text/cp1252.h"
#include "testing/temp_folder.h"

namespace diningoutput_test {

// The text must be a valid amount with a decimal point, such as "18.50"; the parsed result is used
// without a check.
text::Currency euro(const char* s) { return *text::Currency::parse(s); }

// Creates the archives with their tables but no rows. A run needs all the files it reads, even
// when nothing is in them, since a missing one stops it.
void archiviVuoti(const testing_support::ArchivesFolder& a) {
    for (const char* f : {"AnagraficaHotels.mdb", "NumeriCamere.mdb", "TipiCamere.mdb", "Fatture.mdb",
                          "ContoEsterni.mdb", "ContoEsterniStorico.mdb"})
        a.create(f);
}

void camere(const testing_support::ArchivesFolder& a) {
    // The archives are created here, so a caller starts with this function or with archiviVuoti,
    // not both.
    archiviVuoti(a);
    // Type RIS makes a restaurant room and DOP a hotel room; XXX exists for hotel 2 only.
    a.add("TipiCamere.mdb", "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
          {{1, "RIS", "F"}, {1, "DOP", "C"}, {2, "XXX", "F"}});
    // Room and type have to be looked up within hotel 1. Without that, 102 would find a type
    // through hotel 2, and RIS1 could be taken for a hotel room.
    a.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroHotel", "NumeroCamera", "TipoCamera"},
          {{1, "RIS1", "RIS"},
           {1, "101", "DOP"},
           {1, "102", "XXX"},     // its type is another hotel's
           {2, "RIS1", "DOP"}});  // another hotel's room of that name
}

void documenti(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows) {
    // The first four columns are the key by which takings and item lines find their document.
    a.add("Fatture.mdb", "DatiFattura",
          {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "NCamera", "NomeCliente", "Totale", "Annullato"},
          rows);
}

void incassi(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows) {
    a.add("Fatture.mdb", "Incassi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo"},
          rows);
}

void dettagli(const testing_support::ArchivesFolder& a, const testing_support::Rows& rows) {
    // \xE0 is the accented a in code page 1252, as the field's name is spelled in the table.
    a.add("Fatture.mdb", "DettaglioFattura",
          {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Descrizione", "Quantit\xE0",
           "Importo"},
          rows);
}

// The archive is a parameter because the current and the history one have the same table.
void addebiti(const testing_support::ArchivesFolder& a, const char* file, const testing_support::Rows& rows) {
    a.add(file, "Conto_Cliente",
          {"Fatturato", "DataFattura", "VoceAddebito", "Descrizione", "Importo", "Quantit\xE0"}, rows);
}

void riempiRistorante(const testing_support::ArchivesFolder& a) {
    camere(a);
    // "ris1 " on invoice 3 must still be recognised as RIS1. Receipt 10 of series 2 is on a room
    // that is not in the list; if series were ignored, its 35 would raise the receipts from 80 to
    // 115.
    documenti(a, {
        {"20250610", "Ricevuta n.", 10, 1, "RIS1", "TAVOLO 4", euro("80"), "N"},
        {"20250611", "Fattura n.", 3, 1, "ris1 ", "ACME SRL", euro("1500"), "N"},
        {"20250612", "Conto", 7, 1, "101", "ROSSI MARIO DETTO IL GRANDE VIAGGIATORE", euro("45"), "N"},
        {"20250612", "Conto", 12, 1, "RIS1", "TAVOLO 9", euro("30"), "N"},          // nothing paid yet
        {"20250613", "Fatt.Accr.n.", 1, 1, "RIS1", "ACME SRL", euro("-20"), "N"},   // a credit note
        {"20250613", "Fattura n.", 4, 1, "101", "BIANCHI", euro("300"), "N"},       // a hotel room's invoice
        {"20250613", "Conto", 8, 1, "102", "VERDI", euro("12"), "N"},               // room type unknown
        {"20250613", "Conto", 9, 1, "999", "NERI", euro("12"), "N"},                // room unknown
        {"20250614", "Ricevuta n.", 11, 1, "RIS1", "TAVOLO 2", euro("40"), "S"},    // cancelled
        {"20250614", "Ricevuta n.", 10, 2, "E01", "ESTERNO", euro("35"), "N"},      // another series' number 10
        {"20250701", "Ricevuta n.", 12, 1, "RIS1", "TAVOLO 1", euro("15"), "N"},    // after the period
    });
    // Documents that do not count have takings as well, so only the test on the document keeps
    // them out. Bill 12 and the credit note have none.
    incassi(a, {
        {"20250610", "Ricevuta n.", 10, 1, "CON", euro("50")},
        {"20250610", "Ricevuta n.", 10, 1, "CAR", euro("30")},
        {"20250611", "Fattura n.", 3, 1, "BAN", euro("1500")},
        {"20250612", "Conto", 7, 1, "CON", euro("45")},
        {"20250613", "Fattura n.", 4, 1, "CAR", euro("300")},
        {"20250613", "Conto", 8, 1, "CON", euro("12")},
        {"20250613", "Conto", 9, 1, "CON", euro("12")},
        {"20250614", "Ricevuta n.", 11, 1, "CON", euro("40")},
        {"20250614", "Ricevuta n.", 10, 2, "CON", euro("35")},
        {"20250701", "Ricevuta n.", 12, 1, "CON", euro("15")},
    });
    // The two lines of receipt 10, 60 and 20, add up to the 80 taken for it in cash and by card.
    dettagli(a, {
        {"20250610", "Ricevuta n.", 10, 1, 11, "COPERTI RISTORANTE", 2, euro("60")},
        {"20250610", "Ricevuta n.", 10, 1, 10, "BAR", 4, euro("20")},
        {"20250611", "Fattura n.", 3, 1, 11, "BANCHETTO AZIENDALE", 30, euro("1500")},
        {"20250612", "Conto", 7, 1, 11, "CENA", 1, euro("45")},
        {"20250612", "Conto", 12, 1, 11, "PRANZO", 2, euro("30")},
        {"20250613", "Fatt.Accr.n.", 1, 1, 11, "STORNO PRANZO", -1, euro("-20")},
        {"20250613", "Fattura n.", 4, 1, 11, "PENSIONE", 3, euro("300")},
        {"20250613", "Conto", 8, 1, 11, "CENA", 1, euro("12")},
        {"20250613", "Conto", 9, 1, 11, "CENA", 1, euro("12")},
        {"20250614", "Ricevuta n.", 11, 1, 11, "CENA", 2, euro("40")},
        {"20250614", "Ricevuta n.", 10, 2, 11, "CENA ESTERNO", 2, euro("35")},
        {"20250701", "Ricevuta n.", 12, 1, 11, "CENA", 1, euro("15")},
    });
    // The letter in the first column decides the kind of the line. The 999 amounts belong to lines
    // that must not count.
    addebiti(a, "ContoEsterni.mdb", {
        {"A", "20250615", 11, "CENA AZZERATA", euro("25"), 1},
        {"H", "20250616", 12, "PRANZO CLIENTE HOTEL", euro("18.50"), 1},
        {"H", "20250617", 12, "PRANZO OSPITE", euro("37"), 2},
        {"B", "20250618", 11, "BANCHETTO NOZZE", euro("2400"), 60},
        {"S", "20250610", 11, "FATTURATO", euro("999"), 9},       // reached the figures through its document
        {"N", "20250610", 11, "APERTO", euro("999"), 9},
        {"X", "20250610", 11, "ALTRO", euro("999"), 9},
        {"A", "20250701", 11, "DOPO", euro("999"), 9},           // after the period
    });
    // These fall in the same period as the current lines, with letters the other archive does not
    // use. Code 0 on the last one stands for no item.
    addebiti(a, "ContoEsterniStorico.mdb", {
        {"C", "20250603", 13, "COFFEE BREAK CONVEGNO", euro("150"), 25},
        {"P", "20250604", 14, "PASTO PERSONALE", euro("6"), 1},
        {"D", "20250605", 15, "OSPITE DIREZIONE", euro("40"), 2},
        {"V", "20250606", 0, "DETTAGLIO SENZA VOCE", euro("12"), 1},
    });
}

std::vector<std::string> righeReport(const std::filesystem::path& folder) {
    return files::readLines(framework::print::reportFilePath(framework::print::ReportName::Text, folder));
}

// The expected report is stored as UTF-8 and converted line by line to code page 1252, so that it
// can be compared with the printed lines.
std::vector<std::string> golden(const std::string& name) {
    std::vector<std::string> lines;
    for (const std::string& utf8 : files::readLines(testing_support::sourceDir() / "programs/DiningOutput/tests" / name))
        lines.push_back(text::utf8ToCp1252(utf8));
    return lines;
}

} // namespace diningoutput_test
