/*
 * Fills a temporary folder with the archives that the voucher list joins: issuers, guests in
 * house, past guests, reservations and vouchers. Each of company 7's five vouchers leads to its
 * guest by a different route or a different failure, through the customer and reservation numbers
 * it carries. Test classes derive from the fixture, take the matching selection from ditta7() and
 * the day from oggi(), and read stored amounts back with stato().
 */
#pragma once
// A hotel whose regular company D´ANGELO SRL (code 7) issued vouchers for guests found in
// house, in the history, by their reservation and not at all; with the vouchers of other
// issuers, kinds and hotels that its list must leave out.
#include "programs/VoucherAudit/voucher.h"

#include "archives/definitions.h"
#include "framework/print/report_file.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace voucheraudit::testing {

// The text must parse, since the result is dereferenced unchecked. Decimals are written with a
// point, as in "1234.5".
inline text::Currency euro(const char* s) { return *text::Currency::parse(s); }

class Vouchers : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        namespace F = archives::file;
        // The codes and names are deliberately out of order, so candidates offered by name must
        // have been sorted. The accent stands in a literal of its own because the A after it is a
        // hex digit and would be drawn into the escape.
        archives.add(F::DitteAbituali, "DitteAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita"},
                     {{1, 8, "DANTE SPA", "VIA DANTE 2", "22100", "COMO"},
                      {1, 7, "D\xB4" "ANGELO SRL", "VIA ROMA 1", "20121", "MILANO"},
                      {2, 9, "D\xB4" "ANGELO HOTEL DUE", "VIA NOVE", "20100", "MILANO"},
                      {1, 6, "D\xB4" "ANGELI E FIGLI", "PIAZZA DUOMO 3", "20122", "MILANO"}});
        archives.add(F::AgenzieAbituali, "AgenzieAbituali", {"NumeroHotel", "Codice", "RagioneSociale", "Indirizzo", "CAP", "Localita"},
                     {{1, 3, "DELTA VIAGGI", "CORSO COMO 5", "20154", "MILANO"}});
        // Customer 11 is here with a November stay and also in the history as 24000011 with a
        // December one. A voucher for customer 11 therefore has two possible guests, and only the
        // period tells them apart.
        archives.add(F::SchedaCliente, "Scheda_Cliente",
                     {"NumeroProgressivo", "NomeCliente", "DataArrivo", "DataPartenza"},
                     {{10, "ROSSI MARIO", "20241205", "20241208"},
                      {11, "BIANCHI NEL MESE PRIMA", "20241101", "20241103"}});  // arrival before the period
        archives.add(F::SchedaStoricoClienti, "Scheda_Cliente",
                     {"NumeroProgressivo", "NomeCliente", "DataArrivo", "DataPartenza", "DataPartenzaReale"},
                     {{24000011, "BIANCHI ANNA MARIA LUISA VITTORIA", "20241210", "20241213", "20241212"},
                      // Arrived after New Year: its number carries 25, the period's first day 24.
                      {25000012, "VERDI LUIGI", "20250102", "20250105", "20250105"}});
        // Reservation 512 belongs to the voucher of customer 12, whose history number carries the
        // other year, so the guest can still be named from here.
        archives.add(F::SchedaPrenotazione, "Scheda_Prenotazione", {"NumeroPrenotazione", "NomeCliente"},
                     {{512, "VERDI L. (PRENOTAZIONE)"}, {513, "NERI PAOLA"}});
        archives.add(F::CamerePrenotazione, "Camere_Prenotazione", {"NumeroPrenotazione", "DataArrivo", "DataPartenza"},
                     {{512, "20250102", "20250105"}, {513, "20240601", "20240603"}});
        // In each row Totale is DaPagare plus Pagato, for example 1234.5 = 1000 + 234.5. A single
        // blank stands for a missing date. Company 7's five totals add up to 300 + 450 + 1234.5 +
        // 80 + 50 = 2114.5, the sum the list must show.
        archives.add(F::VoucherPrenotazione, "Voucher_Prenotazione",
                     {"NumeroHotel", "NVoucher", "CodiceDitta", "TipoDitta", "CodiceCliente", "NumeroPrenotazione",
                      "Totale", "DaPagare", "Pagato", "TipoDocumento", "NDocumento", "DataEmissione", "DataPagamento"},
                     {{1, "V-ROSSI", 7, "D", 10, 510, euro("300"), euro("300"), euro("0"), "Fattura n.", 101, "20241208", " "},
                      {1, "V-BIANCHI", 7, "D", 11, 511, euro("450"), euro("0"), euro("450"), "Ricevuta n.", 55, "20241212", "20241215"},
                      {1, "V-VERDI", 7, "D", 12, 512, euro("1234.5"), euro("1000"), euro("234.5"), "Fattura n.", 3, "20250105", " "},
                      {1, "V-NERI", 7, "D", 13, 513, euro("80"), euro("80"), euro("0"), " ", 0, "20241110", " "},
                      {1, "V-IGNOTO", 7, "D", 99, 999, euro("50"), euro("50"), euro("0"), " ", 0, " ", " "},
                      // Left out of company 7's list: an agency's of the same code, another
                      // company's, hotel 2's, and code 0's.
                      {1, "A-SETTE", 7, "A", 10, 510, euro("70"), euro("70"), euro("0"), " ", 0, "20241201", " "},
                      {1, "V-DANTE", 8, "D", 10, 510, euro("88"), euro("88"), euro("0"), " ", 0, "20241201", " "},
                      {2, "V-HOTEL2", 7, "D", 10, 510, euro("22"), euro("22"), euro("0"), " ", 0, "20241201", " "},
                      {1, "V-NESSUNO", 0, "D", 10, 510, euro("10"), euro("10"), euro("0"), " ", 0, "20241201", " "}});
    }

    // Company 7 over December and January, as the selection leaves it after the search.
    static Selezione ditta7() {
        Selezione s;
        s.tipo = Tipo::Ditta;
        s.emittente = {7, "D\xB4" "ANGELO SRL"};
        s.dalla = "01/12/2024";
        s.alla = "31/01/2025";
        return s;
    }
    // The day stored as the payment date when a voucher is switched to paid, so 20250203.
    static text::Date oggi() { return *text::Date::fromParts(2025, 2, 3); }

    static std::vector<std::string> testi(const std::vector<RigaLista>& righe) {
        std::vector<std::string> out;
        for (const RigaLista& r : righe) out.push_back(r.testo);
        return out;
    }

    // One voucher's stored Totale, DaPagare, Pagato and DataPagamento, as text.
    std::vector<std::string> stato(const char* nVoucher, int codice = 7, const char* tipo = "D") const {
        // Opens the archive anew on each call, so the result is what was really stored and not
        // what a form holds.
        db::Database d = archives.open(archives::file::VoucherPrenotazione);
        // Number, code and kind together pick the row, as a company and an agency can share code
        // 7. The hotel is fixed at 1.
        db::Recordset rs = d.openRecordset(
            "SELECT * FROM Voucher_Prenotazione WHERE NumeroHotel = 1 AND NVoucher = ? AND CodiceDitta = ? AND TipoDitta = ?",
            db::RecordsetType::Snapshot, {db::Value(nVoucher), db::Value(codice), db::Value(tipo)});
        // No such voucher gives an empty vector, which differs from any expected set of four
        // texts.
        if (rs.eof()) return {};
        return {rs.value("Totale").toText(), rs.value("DaPagare").toText(), rs.value("Pagato").toText(),
                rs.value("DataPagamento").toText()};
    }

    // Asks the print framework for the path, so the tests read the same file that a print writes.
    static std::filesystem::path reportFile() {
        return framework::print::reportFilePath(framework::print::ReportName::Text);
    }
};

} // namespace voucheraudit::testing
