#pragma once
// The takings that close the accounting summary: the period's documents by type, with their
// numbering ranges and VAT split; the takings by VAT code; and, when the clerk asks for them,
// the takings by department (the description of an invoice line) of invoices, receipts and all
// documents.
#include "programs/TillLedger/riepilogo.h"

#include "framework/print/report_file.h"
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tillledger {

// A VAT code's share of a document type.
struct SlotIva {
    int codice = 0;
    text::Currency imponibile, imposta, totale;
};

struct TotaliTipo {
    std::int32_t dal = 0, al = 0;  // the first and last number met; 0: none
    std::vector<SlotIva> slot;     // in order of first appearance, at most nine
};

// A department: one description at one VAT code.
struct Reparto {
    std::string descrizione;  // trimmed, as the line that opened it holds it
    int codice = 0;           // the lines' VAT code
    int codiceStampato = 0;   // Codice of its CodiciIva row, or the code itself
    text::Currency lordo, imponibile, imposta;
    long quantita = 0;
};

struct TotaliReparto {
    std::vector<Reparto> reparti;  // in order of first appearance, at most 99
    text::Currency imponibile, imposta, lordo;
};

struct Aliquota {
    int codice = 0;
    std::string descrizione;  // from CodiciIva, or "CODICE IVA NON ESISTENTE!"
    text::Currency imponibile, imposta, totale;
};

struct TotaliAliquota {
    std::vector<Aliquota> slot;                 // in order of first appearance, at most nine
    text::Currency imponibile, imposta, totale; // every department, also those no slot took
};

struct TotaliCorrispettivi {
    // "Fatture", "Ricevute", "Note Credito su F", "Note Credito su R".
    std::array<TotaliTipo, 4> tipi;
    text::Currency imponibile, imposta, totale;  // of the four types; credit notes lower it
    // Invoices and their credit notes, receipts and theirs, all documents.
    std::array<TotaliReparto, 3> reparti;
    TotaliAliquota aliquote;  // from the departments of all documents
};

// Reads the period's documents of hotel 1 from Fatture.mdb and the VAT codes from
// CodiciIva.mdb in `folder` (empty: the archives folder), read-only, and totals them. The
// option letter "R" in `lettere` counts the receipts left partly unpaid. A missing archive,
// table or field is an error naming the archive.
TotaliCorrispettivi leggiCorrispettivi(const std::filesystem::path& folder, const Periodo& periodo,
                                       const std::string& lettere);

// An empty line, the takings by document type (74 columns), two empty lines, the takings by
// VAT code (74 columns) and two empty lines.
std::vector<std::string> righeCorrispettivi(const TotaliCorrispettivi& t);
// The three department tables (81 columns), each under its title and followed by two empty lines.
std::vector<std::string> righeReparti(const TotaliCorrispettivi& t);

// The takings on the open report: everything read first, so a failure leaves the report
// unwritten; then the two tables, the question "Completo la stampa?" (default No) and on Yes
// the department tables.
void StampaCorrispettivi(framework::print::ReportWriter& fd, const std::filesystem::path& folder,
                         const Periodo& periodo, const std::string& lettere);

} // namespace tillledger
