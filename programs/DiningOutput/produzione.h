#pragma once
// What the restaurant took and produced between two dates: takings by payment form, document
// lines and outside customers' charges by item, summed into the work table DiningOutput in
// eleven kinds, and the framed report of that table.
#include "framework/print/report_file.h"
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace diningoutput {

namespace fs = std::filesystem;

inline constexpr char kDiningOutput[] = "DiningOutput.mdb";

// The kinds (Tipo) of the rows.
enum Tipo : int16_t {
    kCassa = 0,
    kFatture = 1,
    kRicevute = 2,
    kAzzeramenti = 3,
    kClientiHotel = 4,
    kBanchetti = 5,
    kConvegni = 6,
    kPersonale = 7,
    kDirezione = 8,
    kDettaglioPasti = 9,
    kGenerale = 10,
};

inline constexpr char kSiglaVuota[] = " ";   // total rows and item rows
inline constexpr char kSiglaContanti[] = "CON";
inline constexpr char kSiglaGenerale[] = "TOT";  // the general item rows of kind 10

// Table DiningOutput of DiningOutput.mdb: no index, no key.
const db::TableDef& diningOutputDef();

struct Riga {
    int16_t NumeroHotel = 1;
    int16_t Tipo = 0;
    std::string Sigla;
    int16_t Codice = 0;
    std::string Descrizione;
    text::Currency Fatturato;
    int32_t Quantita = 0;
};

// The rows as the postings build them, in the order each was first posted.
class Produzione {
public:
    // Adds `importo` (and `quantita`, when the posting carries one) to the row of the kind, code
    // and item; the posting's description replaces the row's.
    void posta(int16_t tipo, std::string_view sigla, int16_t codice, std::string_view descrizione,
               text::Currency importo);
    void posta(int16_t tipo, std::string_view sigla, int16_t codice, std::string_view descrizione,
               text::Currency importo, int32_t quantita);
    const std::vector<Riga>& righe() const { return righe_; }

private:
    Riga& riga(int16_t tipo, std::string_view sigla, int16_t codice);
    std::vector<Riga> righe_;
    std::unordered_map<std::string, size_t> indice_;
};

// Where the figures come from: the archives folder, and the folder of ContoEsterniStorico.mdb.
struct Sorgenti {
    fs::path archivi;
    fs::path storico;
};

struct Calcolo {
    Produzione produzione;
    std::vector<std::string> righeConto;  // the "Conto n. " lines, in the order of the scan
};

// The folder of the history charge lines: with the option letter "&", the DIROV folder when it
// holds ContoEsterniStorico.mdb; otherwise, and when DIROV is empty or names no such folder,
// `folder` itself.
fs::path cartellaStorico(const fs::path& folder, std::string_view CodiceAssistenza);

// The documents of the restaurant and the outside customers' charge lines between the archive
// dates `dal` and `al` (yyyymmdd, both included; an empty one selects nothing), read-only.
// A missing archive, table or field is a framework::RunError naming it.
Calcolo calcola(const Sorgenti& s, std::string_view dal, std::string_view al);

// ---------------------------------------------------------------- the report
// The table lines RigheTabella: top border, heading, separator, blank row line, bottom border.
const std::array<std::string, 5>& RigheTabella();

// "Conto n. " with the document's number, date (yyyymmdd), client and total: 66 characters.
std::string rigaConto(int32_t NDocumento, std::string_view DataEmissione, std::string_view NomeCliente,
                      text::Currency Totale);

// The row line of one row of the table.
std::string rigaTabella(const Riga& r);

// The body of the table from its rows in Tipo, Sigla, Codice order (rows of other hotels are
// left out): a separator at every change of kind, then the row lines, then the bottom border.
std::vector<std::string> StampaTabella(const std::vector<Riga>& ordinate);

// The rows of DiningOutput.mdb in `folder`, in the print's order.
std::vector<Riga> leggiTabella(const fs::path& folder);

// The whole run of "&Stampa": the work database rebuilt in `folder` (empty: the archives
// folder) under the run lock, then the report file with its title (the two date texts as they
// stand), document lines and table, then `menu`. Any failure is a framework::RunError with the
// clerk's message: the previous report stays and no menu is shown.
void CalcolaRistorante(const fs::path& folder, const std::string& dal, const std::string& al,
                       std::string_view CodiceAssistenza, const framework::print::PrintMenu& menu);

} // namespace diningoutput
