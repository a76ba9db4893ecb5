#pragma once
// The closing of a hotel's walk-in guests: the count of the walk-in cards with their charge
// lines (Temporaneo.mdb) and of the hotel's "Conto" documents (Fatture.mdb), and, once the
// clerk confirms, the deletion of exactly the rows that were counted.
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuva {

namespace fs = std::filesystem;

// A counted row as the deletion finds it again: its row of the archive file and the key
// fields it had when counted, so a row put in its place meanwhile is never taken for it.
struct Scheda {
    std::int64_t riga = 0;
    std::int32_t NumeroProgressivo = 0;
};

struct Addebito {
    std::int64_t riga = 0;
    std::int32_t CodiceCliente = 0;
    std::optional<text::Currency> Importo;  // none: the line had no amount
};

// A "Conto" document: its DatiFattura row and the key its lines in Incassi, DettaglioFattura
// and ScorporoFattura carry.
struct Documento {
    std::int64_t riga = 0;
    std::string DataEmissione;
    std::string TipoDocumento;
    std::int32_t NDocumento = 0;
    std::optional<std::int16_t> Contatore;
};

struct Conteggio {
    std::int16_t NumeroHotel = 0;
    std::int64_t Persone = 0;
    std::int64_t Presenze = 0;  // person-nights
    text::Currency Totale;
    std::vector<Scheda> schede;
    std::vector<Addebito> addebiti;
    std::vector<Documento> documenti;
    // The cards and documents whose dates are blank or no real day: their persons are
    // counted, no presences. One text each, for the clerk.
    std::vector<std::string> dateNonValide;
};

// Counts hotel `hotel` in the archives of `folder` (empty: the archives folder). A missing
// Temporaneo.mdb counts no cards; a missing Fatture.mdb is a db::Error, as any other failure.
Conteggio contaPassanti(int hotel, const fs::path& folder = {});

// Named points of the deletion, after each step; tests stop it there.
using Checkpoint = std::function<void(std::string_view where)>;

// Deletes the counted cards, charge lines and documents (with their lines in Incassi,
// DettaglioFattura and ScorporoFattura) in one transaction over both archives: a failure
// leaves every row and raises. Rows the count did not see stay for the next closing.
void azzeraPassanti(const Conteggio& conteggio, const fs::path& folder = {}, const Checkpoint& checkpoint = {});

} // namespace vuva
