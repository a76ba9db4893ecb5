#pragma once
// The charges of the outside restaurant program's input file, posted on the guests in house
// (their extras account) or on the open outside customers of each room. The file is taken
// over by a rename, its lines are posted in one transaction that also records it as done,
// and it is deleted after the commit: every line is posted once whatever the moment of a crash.
#include "programs/dining_common/addebito.h"

#include "platform/db/database.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diningexchange {

namespace fs = std::filesystem;

// One line of the input file as the transfer reads it.
struct Riga {
    std::string data;         // dd/mm/yyyy, from positions 8-15 (yyyymmdd)
    std::string camera;       // positions 22-25, trimmed and normalised
    std::string descrizione;  // positions 76-100, normalised
    text::Currency importo;   // positions 101-105 times 106-115
    std::string errore;       // why the line cannot be posted; empty when it can
};
Riga leggiRiga(std::string_view linea);

// The open archives of a transfer: the writing one (Conto_Cliente.mdb and ContoEsterni.mdb
// attached to it, in the caller's transaction), the cards and the generic item.
struct Archivi {
    db::Database& scrittura;
    db::Database schede;
    db::Database esterni;  // not open when ClientiEsterni.mdb or ContoEsterni.mdb is missing
    std::optional<dining::VoceAddebito> voce;
    std::int16_t codice = 0;
    static Archivi apri(db::Database& scrittura, const fs::path& folder, std::int16_t codiceGenerico);
};

// Posts one charge: `Data` dd/mm/yyyy. Returns why it was not posted, empty when it was.
std::string AddebitaRiga(Archivi& a, const std::string& Camera, text::Currency Importo, const std::string& Data,
                         const std::string& Descrizione);

// What a transfer did.
struct Esito {
    int righe = 0;       // lines of the file
    int addebitate = 0;  // of which posted
    std::vector<std::string> errori;
};

// A taken-over input file still waits to be finished (a transfer that stopped).
bool presaInSospeso(const fs::path& folder, const std::string& fileInput);

// Finishes a taken-over file first, else takes over the input file, if any: its lines are
// posted, the lines that cannot be are appended to the rejects file beside the input and
// their error lines become the report file, on which `errori` then runs (the question to the
// clerk). A failure while posting leaves the taken-over file whole for the next transfer.
Esito TrasferisciAddebiti(const fs::path& folder, const std::string& fileInput, std::int16_t codiceGenerico,
                          const std::function<void()>& errori);

} // namespace diningexchange
