/*
 * Sets up, before each test, the master, reservation and document tables from which a commission
 * statement is worked out, and supplies the input and expected output that go with them. SetUp
 * adds the small tables directly and hands the documents to documents(), which turns their amounts
 * from text into Currency before adding them. A test can then run the statement for ditta7() on
 * the day oggi() and compare report() with golden(), both read by files::readLines. Rows, input
 * and expected text depend on one another, so a change to one usually calls for a change to the
 * others.
 */
#pragma once
// A hotel with one regular company and one agency, and their documents of December 2024.
#include "programs/AgencyCommission/conto_voucher.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace agencycommission::testing {

// The text must be one that Currency::parse accepts, since the result is dereferenced without a
// check; decimals take a point, as in "366.67".
inline text::Currency euro(const char* s) { return *text::Currency::parse(s); }

class Statement : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        namespace F = archives::file;
        archives.add(F::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "Indirizzo", "Nazione", "CAP", "Localita", "Provincia",
                      "Telefono1", "Fax"},
                     {{1, 1, "HOTEL BELLAVISTA", "VIA LUNGOLAGO 12", "I", "22100", "COMO", "CO", "031 123456",
                       "031 654321"}});
        // Company 9 belongs to hotel 2, the others to hotel 1. DANTE SPA has no apostrophe, unlike
        // the other three names, and company 6 comes last, so the rows follow neither code nor
        // name order.
        archives.add(F::DitteAbituali, "DitteAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione",
                      "Commissione", "Imp_Lordo", "PercIva"},
                     {{1, 7, "D'ANGELO FORNITURE SRL", "VIA ROMA 1", "20121", "MILANO", "MI", "I", 10.0, "I", 20},
                      {1, 8, "DANTE SPA", "VIA DANTE 2", "22100", "COMO", "CO", "I", 5.0, "L", 22},
                      {2, 9, "D'ALTRO HOTEL SNC", "VIA NOVE", "20100", "MILANO", "MI", "I", 3.0, "L", 22},
                      {1, 6, "D'AMICO SNC", "PIAZZA DUOMO 3", "20122", "MILANO", "MI", "I", 7.5, "L", 22}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali",
                     {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita", "Provincia", "Nazione",
                      "Commissione"},
                     {{1, 3, "D'ARCO VIAGGI", "CORSO COMO 5", "20154", "MILANO", "MI", "I", 12.5}});
        // The voucher cases: 502 has a long number of 18 characters, 504 a blank one, and 503 no
        // row here although document 102 refers to it. Documents with reservation 0 have no
        // reservation to look up.
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "NVoucher"},
                     {{501, "VCH-501"}, {502, "VOUCHER-LUNGO-0502"}, {504, " "}, {505, "V505"}, {506, "AG-506"}});
        // Four rows test the period's edges: 101 is issued on the first day, 104 on the last, 100
        // the day before and 1 the day after. Document 102 is part paid, 100 + 200 = 300, while
        // 103 has 0 in both parts against a total of 240. In 104 three nights at 366.67 would make
        // 1100.01, but the total is 1100. Receipt 54 follows 104 although it is issued on the same
        // day as 55, so the rows are not in date order.
        documents({
            // type, number, issued, guest, arrival, departure, reservation, account, company, agency,
            // cancelled, RiepAcc, paid part, unpaid part, rate, total
            {kF, 101, "20241201", "ROSSI MARIO", "20241128", "20241201", 501, 1, 7, 0, "N", " ", "0", "330", "110", "330"},
            {kR, 55, "20241210", "BIANCHI ANNA MARIA LUISA", "20241207", "20241210", 502, 1, 7, 0, "N", " ", "450", "0", "150", "450"},
            {kF, 102, "20241215", "VERDI LUIGI", "20241212", "20241215", 503, 1, 7, 0, "N", " ", "100", "200", "100", "300"},
            {kF, 103, "20241220", "NERI PAOLA", "20241218", "20241220", 504, 1, 7, 0, "N", " ", "0", "0", "120", "240"},
            {kF, 104, "20250102", "GALLI CARLO", "20241230", "20250102", 505, 1, 7, 0, "N", " ", "0", "1100", "366.67", "1100"},
            {kR, 54, "20241210", "CONTI ELENA", "20241209", "20241210", 0, 1, 7, 0, "N", " ", "90", "0", "90", "90"},
            // Left out: cancelled, out of the summaries, account 2, another company, before and after.
            {kF, 105, "20241205", "ANNULLATO", "20241201", "20241205", 0, 1, 7, 0, "S", " ", "0", "500", "100", "500"},
            {kF, 106, "20241206", "ESCLUSO", "20241201", "20241206", 0, 1, 7, 0, "N", "A", "0", "500", "100", "500"},
            {kR, 56, "20241207", "CONTO DUE", "20241201", "20241207", 0, 2, 7, 0, "N", " ", "0", "500", "100", "500"},
            {kF, 107, "20241208", "ALTRA DITTA", "20241201", "20241208", 0, 1, 8, 0, "N", " ", "0", "500", "100", "500"},
            {kF, 100, "20241130", "PRIMA", "20241128", "20241130", 0, 1, 7, 0, "N", " ", "0", "500", "100", "500"},
            {kF, 1, "20250103", "DOPO", "20250101", "20250103", 0, 1, 7, 0, "N", " ", "0", "500", "100", "500"},
            // The agency's, and a private guest's (no company, no agency).
            {kF, 108, "20241211", "FERRARI GIULIA", "20241208", "20241211", 506, 1, 0, 3, "N", " ", "0", "600", "200", "600"},
            {kR, 57, "20241212", "PRIVATO", "20241211", "20241212", 0, 1, 0, 0, "N", " ", "80", "0", "80", "80"},
        });
    }

    static constexpr const char* kF = archives::DatiFattura::kFattura;
    static constexpr const char* kR = archives::DatiFattura::kRicevuta;

    // Filled by position from the braces in SetUp, so the field order must stay that of the column
    // comment there. Two neighbouring fields of one type could be swapped without a compile error.
    struct Doc {
        const char* type;
        int number;
        const char* issued;
        const char* guest;
        const char* arrival;
        const char* departure;
        int reservation, account, company, agency;
        const char *cancelled, *riepAcc, *paid, *unpaid, *rate, *total;
    };
    void documents(const std::vector<Doc>& docs) {
        // Each row's values must stand in the order of the column names passed to archives.add
        // below. Dates go in as yyyymmdd text; only the four amounts are converted.
        testing_support::Rows rows;
        for (const Doc& d : docs)
            rows.push_back({d.type, d.number, d.issued, d.guest, d.arrival, d.departure, d.reservation, d.account,
                            d.company, d.agency, d.cancelled, d.riepAcc, euro(d.paid), euro(d.unpaid), euro(d.rate),
                            euro(d.total)});
        archives.add(archives::file::Fatture, "DatiFattura",
                     {"TipoDocumento", "NDocumento", "DataEmissione", "NomeCliente", "DataArrivo", "DataPartenza",
                      "NumeroPrenotazione", "NConto", "CodiceDitta", "CodiceAgenzia", "Annullato", "RiepAcc",
                      "CorrPagato", "CorrNonPagato", "Tariffa", "Totale"},
                     rows);
    }

    // The company's statement of 01/12/2024 to 02/01/2025 as the desk leaves it after the search.
    static DatiConto ditta7() {
        DatiConto d;
        // The code picks out company 7's documents. The dates are written dd/mm/yyyy here, while
        // the documents hold yyyymmdd, and the period runs over the turn of the year.
        d.codice = 7;
        d.dal = "01/12/2024";
        d.al = "02/01/2025";
        // The name, percentage, base and VAT rate repeat company 7's row in DitteAbituali, as
        // text; keep the two in step.
        d.nome = "D'ANGELO FORNITURE SRL";
        d.percentuale = "10";
        d.base = "I";
        d.iva = "20";
        return d;
    }
    // A fixed day after the end of the period, so that a result does not depend on when the tests
    // run.
    static text::Date oggi() { return *text::Date::fromParts(2025, 1, 15); }

    static std::filesystem::path reportFile() {
        return framework::print::reportFilePath(framework::print::ReportName::Text);
    }
    static std::vector<std::string> report() { return files::readLines(reportFile()); }
    // The statement of ditta7() as printed, one line a line.
    static std::vector<std::string> golden() {
        // Read from the source tree, not from the archives folder the test works in, so a run
        // never alters it.
        return files::readLines(testing_support::sourceDir() / "programs/AgencyCommission/tests/conto_ditta.txt");
    }
};

} // namespace agencycommission::testing
