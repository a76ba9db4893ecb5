#pragma once
// The takings of a period as the two takings-column reports need them: the fiscal documents
// of each day with their lines, the advance-payments register, the outside takings with their
// item code, and the user's column table. Each archive is read once for the whole period;
// the reports then walk the days in memory.
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace takings {

using text::Currency;

// A document's whole key: the day, its type (upper-cased, as the engine compares text), its
// number and its numbering series.
using ChiaveDocumento = std::tuple<std::string, std::string, int32_t, int32_t>;

struct Documento {
    std::string DataEmissione, TipoDocumento, RiepAcc;
    int32_t NDocumento = 0;
    int32_t Contatore = 0;
    Currency CorrNonPagato, Totale;

    ChiaveDocumento chiave() const;
    bool notaCredito() const;  // RiepAcc "N"
    char tipo() const;         // the type's first letter, upper-cased; 0 for an empty type
};

struct RigaDocumento {
    int32_t CodiceVoce = 0;
    Currency Importo;
};

struct Esterno {
    double codice = 0;  // Val(Left(Nota, 4))
    Currency Importo;
};

// What a report wants read; the rest is left alone.
struct Letture {
    bool registro = false;  // the advance-payments register
    bool righe = false;     // the document lines
};

// The period `primo`..`ultimo` (yyyymmdd, both included) of `folder`'s Fatture.mdb (and
// Registro_Acconti.mdb). Cancelled documents (Annullato "S") are left out; every hotel's rows
// are read, as the reports select them. A framework::RunError names an archive that cannot be read.
class Periodo {
public:
    static Periodo leggi(const std::filesystem::path& folder, const std::string& primo, const std::string& ultimo,
                         Letture letture);

    // The day's documents that are not cancelled, in table order.
    const std::vector<Documento>& documenti(const std::string& giorno) const;
    // The day's outside takings ("ESTERNI"), in table order.
    const std::vector<Esterno>& esterni(const std::string& giorno) const;
    // The register's Totale of the first row naming the document (same day, the type's first
    // letter, number and series); none when the document is not registered.
    std::optional<Currency> acconto(const Documento& d) const;
    // The lines that carry the document's whole key, in table order.
    const std::vector<RigaDocumento>& righe(const Documento& d) const;

    // The outside takings of the day whose item code is one of `codici`, every row of a code added.
    Currency esterniDi(const std::string& giorno, const std::vector<int32_t>& codici) const;

private:
    std::map<std::string, std::vector<Documento>, std::less<>> documenti_;
    std::map<std::string, std::vector<Esterno>, std::less<>> esterni_;
    std::map<ChiaveDocumento, Currency> acconti_;
    std::map<ChiaveDocumento, std::vector<RigaDocumento>> righe_;
};

// One numbered column of a column table (ColonneHF, ColonneDR).
struct Colonna {
    std::optional<std::string> Intestazione;  // of the column's first row of hotel 1; none: no such row
    std::vector<int32_t> codici;              // CodiceVoce of its rows, whatever their hotel

    // The printed heading: the first 9 characters, trimmed, padded to 9; 9 blanks without a heading.
    std::string intestazione9() const;
};

// Columns 1 to `colonne` of `file`'s table `tabella` in `folder`, read once.
std::vector<Colonna> leggiColonne(const std::filesystem::path& folder, const std::string& file,
                                  const std::string& tabella, int colonne = 10);

} // namespace takings
