/*
 * Writes the archives a card test works on and reads the card rows back for checking. A test calls
 * registry() and cards() before anything opens those archives; rows() then opens the card archive
 * anew at each call, so it shows what has been stored and not what a window still holds.
 */
#pragma once
// A card archive of a few rows, the registry of two hotels and their payment forms.
#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/currency.h"
#include "testing/archives/archive_folder.h"

#include <string>
#include <vector>

namespace cardsettle::testing {

using text::Currency;

// The parse result is used without a check, so the text must be a valid amount.
inline Currency euro(const char* s) { return *Currency::parse(s); }

// One row as the checks read it back.
struct Riga {
    std::string TipoDocumento;
    long NDocumento;
    std::string Sigla;
    Currency Importo;
    std::string Pagato;
    Currency ImportoPagato;
    std::string DataPagamento;
};

class CardFolder : public testing_support::InArchivesFolder {
protected:
    // Rows: hotel, letter, number, issue date, card, Importo, Pagato, ImportoPagato, DataPagamento.
    void cards(const testing_support::Rows& rows) {
        // Values are matched to these names by position, so each row must give them in this order.
        archives.add(archives::file::CarteCredito, "Carte_Credito",
                     {"NumeroHotel", "TipoDocumento", "NDocumento", "DataEmissione", "Sigla", "Importo", "Pagato",
                      "ImportoPagato", "DataPagamento"},
                     rows);
    }
    void registry() {
        archives.add(archives::file::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{1, 1, "HOTEL BELVEDERE", " "}, {2, 2, "HOTEL DEL LAGO", "L"}});
        // A card is a row of Tipo 4 with Nazione "CARTA". CON and ASS miss on Nazione and FAT on
        // Tipo, which leaves CAR and BAN for hotel 1 and AMEX for hotel 2.
        archives.add(archives::file::CodiciVari, "CodiciVari", {"NumeroHotel", "Tipo", "Sigla", "Nazione"},
                     {{1, 4, "CON", "CONTA"}, {1, 4, "CAR", "CARTA"}, {1, 4, "BAN", "CARTA"}, {1, 5, "FAT", "CARTA"},
                      {2, 4, "AMEX", "CARTA"}, {1, 4, "ASS", "ASSEG"}});
    }
    // Every row in record order.
    std::vector<Riga> rows() const {
        // The database and the recordset live only for this call, so no connection stays open
        // between checks.
        db::Database d = archives.open(archives::file::CarteCredito);
        db::Recordset rs = d.openRecordset("Carte_Credito");
        std::vector<Riga> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back({rs.value("TipoDocumento").toText(), rs.value("NDocumento").toLong(), rs.value("Sigla").toText(),
                           rs.value("Importo").toCurrency(), rs.value("Pagato").toText(),
                           rs.value("ImportoPagato").toCurrency(), rs.value("DataPagamento").toText()});
        return out;
    }
};

} // namespace cardsettle::testing
