#pragma once
// What the guest statements read of the archives: the guest's card, the room's guests, the
// invoice holder, the board in force, advances, deposits, translations and departments. Every
// value reaches SQL as a bound parameter.
#include "programs/billsheet_common/statement_lines.h"
#include "platform/db/database.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace billsheet {

// A statement that cannot be printed; the text is the clerk's, in Italian. Nothing was written.
class StatementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A required archive, read-only; StatementError when it is missing.
db::Database apriArchivio(std::string_view file, const std::filesystem::path& folder);

// A history archive (the departed guests' cards, charge lines, invoice holders and board
// lines), read-only: in the folder DIROV names when the option letters hold "&", else in
// `folder` (empty: the archives folder). StatementError naming it, or DIROV, when it cannot
// be found.
db::Database apriStorico(std::string_view file, std::string_view letters, const std::filesystem::path& folder);

struct Scheda {
    int32_t NumeroProgressivo = 0;
    std::string NumeroCamera, NomeCliente, Indirizzo, CAP, Residenza, Provincia, Commento, DataArrivo, DataPartenza,
        Lingua, NVoucher, CapoFamiglia, CapoGruppo;
    Recapito recapito() const;
};
// The card "NumeroHotel = hotel and NumeroProgressivo = code" of an open Scheda_Cliente archive.
std::optional<Scheda> leggiScheda(db::Database& schede, int16_t hotel, int32_t codice);

// The first guest of each other room of the family the card heads or, for a group leader,
// of the group: the cards of the hotel with NumeroComponente 1 naming it, in table order.
std::vector<int32_t> componenti(db::Database& schede, const Scheda& s, int16_t hotel);

// The guests of the room: the cards of the hotel with that room whose guest has not left; at
// least 1.
long ospitiCamera(db::Database& schede, int16_t hotel, std::string_view camera);

// The first invoice holder of the guest, whatever its account.
std::optional<Recapito> leggiIntestatario(db::Database& ditte, int16_t hotel, int32_t codice);

// The board of account 1 in force today (DataInizio <= today and DataFine >= today): the first
// row's Arrangiamento and the sum of ImportoTotale. A reservation's board rows (room "*...")
// carry a reservation number, not a guest code, and never count.
struct Pensione {
    std::string arrangiamento;
    text::Currency totale;
};
std::optional<Pensione> pensioneInCorso(db::Database& arrangiamenti, int16_t hotel, int32_t codice,
                                        std::string_view oggi);

// The guest's advances of the register, in table order; none for a code of more than five digits.
struct Acconto {
    std::string TipoDocumento;
    int32_t NDocumento = 0;
    std::string DataEmissione;
    text::Currency Restante;
};
std::vector<Acconto> acconti(db::Database& registro, int16_t hotel, int32_t codice);

// The reservation deposits received for the guest: on `conto`, or on every account when none.
// A closed (missing) archive has none.
text::Currency caparreRicevute(db::Database& caparre, int16_t hotel, int32_t codice, std::optional<int16_t> conto);

// The deposit paid by voucher: NVoucher "V:" followed by the amount (regional decimals, single
// precision). Nothing for any other NVoucher, or when the rest is no number.
std::optional<text::Currency> caparraVoucher(std::string_view nvoucher);

// Item code -> its VociFattura description in the hotel, the first row of each code.
std::map<int, std::string> descrizioniVoci(db::Database& vociFattura, int16_t hotel);

// Item code -> description in the language, the first row of each code. Empty for a closed
// archive.
std::map<int, std::string> traduzioni(db::Database& traduzioni, int16_t hotel, std::string_view lingua);

// The departments of the statements: the rows of hotel 1, in table order, each with the item
// codes whose VociFattura row (of any hotel) names it.
struct Reparto {
    std::string Sigla, Descrizione;
    std::set<int> voci;
};
std::vector<Reparto> reparti(db::Database& reparti, db::Database& vociFattura);

} // namespace billsheet
