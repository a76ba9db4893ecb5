#pragma once
// A small hotel for the export: two VAT codes, three items of three departments, the settings
// that map them, and the documents of 05/03/2025 (see esempio()).
#include "programs/LedgerFeedE/parametri.h"

#include "testing/archives/archive_folder.h"

#include <filesystem>

namespace esa_test {

inline esa::Parametri parametri(const std::filesystem::path& destinazione) {
    esa::Parametri p;
    p.Text1[0] = destinazione.string();
    p.Text1[1] = "testata.txt";
    p.Text1[2] = "righe.txt";
    p.Text1[3] = "iva.txt";
    p.Text1[4] = "FV";
    p.Text1[5] = "CO";
    p.Text1[6] = "NC";
    p.Text1[7] = "C9999";
    p.Text1[8] = "1";
    const char* const reparti[][2] = {{"ARR", "R0401"}, {"BAR", "R0402"}, {"VAR", "R0403"}};
    for (int r = 0; r < 3; ++r) {
        p.Text1[esa::casellaReparto(r)] = reparti[r][0];
        p.Text1[esa::casellaConto(r)] = reparti[r][1];
    }
    const char* const forme[][3] = {{"CAR", "B1702", "CC"}, {"CON", "C1601", "RD"}};
    for (int r = 0; r < 2; ++r) {
        p.Text1[esa::casellaPagamento(r)] = forme[r][0];
        p.Text1[esa::casellaPrimo(r)] = forme[r][1];
        p.Text1[esa::casellaSecondo(r)] = forme[r][2];
    }
    return p;
}

inline void archivi(const testing_support::ArchivesFolder& a) {
    for (const char* f : {"Fatture.mdb", "VociFattura.mdb", "CodiciIva.mdb"}) a.create(f);
    a.add("CodiciIva.mdb", "CodiciIva", {"Codice", "Descrizione", "Valore"}, {{10, "IVA 10%", 10}, {22, "IVA 22%", 22}});
    a.add("VociFattura.mdb", "VociFattura", {"Codice", "Descrizione", "Reparto"},
          {{1, "Pernottamento", "ARR"}, {10, "Bar", "BAR"}, {13, "Telefono", "VAR"}});
}

// Invoice 7: 110 at 10 % (rooms) and 22 at 22 % (bar 12.20, telephone 9.80), paid 100 in cash
// and 32 by card; receipt 3 of 50 at 22 %, paid in cash; an invoice credit note in one
// spelling and a receipt credit note in the other. Left out: a cancelled invoice, one whose
// RiepAcc is "A", an unpaid receipt, a walk-in bill and an invoice of April.
inline void esempio(const testing_support::ArchivesFolder& a) {
    a.add("Fatture.mdb", "DatiFattura",
          {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "RiepAcc", "Annullato", "CorrPagato", "Totale"},
          {{"20250305", "Fattura n.", 7, 1, " ", " ", 132, 132},
           {"20250305", "Ricevuta n.", 3, 1, " ", " ", 50, 50},
           {"20250305", "Fat. Accr. n.", 1, 1, "N", " ", 0, 11},
           {"20250305", "Ric.Accr.n.", 2, 1, "N", " ", 0, 5.5},
           {"20250305", "Fattura n.", 8, 1, " ", "S", 0, 20},
           {"20250305", "Fattura n.", 9, 1, "A", " ", 0, 30},
           {"20250305", "Ricevuta n.", 4, 1, " ", " ", 0, 40},
           {"20250305", "Conto", 5, 1, " ", " ", 60, 60},
           {"20250406", "Fattura n.", 10, 1, " ", " ", 70, 70}});
    a.add("Fatture.mdb", "DettaglioFattura",
          {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceVoce", "Importo", "Iva"},
          {{"20250305", "Fattura n.", 7, 1, 1, 110, 10},
           {"20250305", "Fattura n.", 7, 1, 10, 12.2, 22},
           {"20250305", "Fattura n.", 7, 1, 13, 9.8, 22},
           {"20250305", "Ricevuta n.", 3, 1, 10, 50, 22},
           {"20250305", "Fat. Accr. n.", 1, 1, 1, 11, 10},
           {"20250305", "Ric.Accr.n.", 2, 1, 10, 5.5, 22},
           {"20250305", "Fattura n.", 8, 1, 1, 20, 10},
           {"20250305", "Fattura n.", 9, 1, 1, 30, 10},
           {"20250305", "Ricevuta n.", 4, 1, 10, 40, 22},
           {"20250305", "Conto", 5, 1, 10, 60, 22},
           {"20250406", "Fattura n.", 10, 1, 1, 70, 10}});
    a.add("Fatture.mdb", "Incassi", {"DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "Sigla", "Importo"},
          {{"20250305", "Fattura n.", 7, 1, "CON", 100},
           {"20250305", "Fattura n.", 7, 1, "CAR", 32},
           {"20250305", "Ricevuta n.", 3, 1, "CON", 50},
           {"20250305", "Fattura n.", 8, 1, "CON", 20},
           {"20250305", "Fattura n.", 9, 1, "CON", 30},
           {"20250305", "Conto", 5, 1, "CON", 60}});
}

} // namespace esa_test
