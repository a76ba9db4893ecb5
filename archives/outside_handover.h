#pragma once
// Handing a month's charges of an apartment or a hall to the outside-customer accounts: the
// counter file esterni.txt, the open outside card, its charge lines and its note, then the
// outside billing program. The contracts' invoicing and the meeting-room billing both hand
// over this way.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace archives {

namespace file {
inline constexpr const char Esterni[] = "esterni.txt";  // line 2: the last outside number
inline constexpr const char NoteEsterni[] = "NoteEsterni.mdb";
} // namespace file

// NoteEsterni of NoteEsterni.mdb: a note for the billing program on an outside account
// (NumeroHotel, NumeroProgressivo, NumeroCamera, Nota, NumeroConto).
const db::TableDef& noteEsterniTable();
inline constexpr const char kProgrammaEsterni[] = "Corvano.exe";

// A hand-over that could not be done, or done only in part; the text is for the clerk.
class HandOverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line for Conto_Cliente of ContoEsterni.mdb; the card's number, room and account are
// the hand-over's own.
struct OutsideCharge {
    std::string DataAddebito;  // yyyymmdd
    std::int16_t Voce = 0;     // VoceFattura and VoceAddebito
    std::string Descrizione;   // " " when the item is unknown
    text::Currency Importo, Unitario;
    std::int16_t Quantità = 1;
};

struct OutsideHandOver {
    std::string room;           // the apartment or hall, without the leading "-"
    std::string NomeCliente;
    std::string DataArrivo;     // yyyymmdd
    std::vector<OutsideCharge> charges;
    std::optional<std::string> note;  // NoteEsterni's Nota; none writes no note
};

struct HandOverResult {
    enum class Kind {
        Opened,       // a new card under `number`, its lines and note
        AlreadyOpen,  // the room has an open card: nothing written
        NumberOnly,   // nothing to hand over: the counter advanced to `number`
        Added,        // lines added to the existing card `number` of the same client
    } kind = Kind::NumberOnly;
    long number = 0;
    std::string room;  // the room of the card found open, for AlreadyOpen of a numbered hand-over
    // A numbered hand-over's texts cut to the outside archives' fields: each field with its size,
    // "Descrizione (30 caratteri)".
    std::vector<std::string> tagliati;
    // A numbered hand-over's billing program that could not be started, after everything was
    // written or nothing was (AlreadyOpen): why, for the clerk; empty when it started.
    std::string notStarted;
};

// The outside card's room text: "-" and the room.
std::string outsideRoom(std::string_view room);

// Line 2 of esterni.txt of `folder` (empty: the archives folder) read as a whole number;
// a HandOverError when the file is missing.
long lastOutsideNumber(const std::filesystem::path& folder = {});

// Hands `h` over for `hotel`, or with none only advances the counter; then starts the billing
// program from the folder, without waiting. Under the folder's "esterni" lock: a room with an
// open card (Partito "N") gets nothing and the counter stays. Otherwise the number is taken
// first (esterni.txt keeps every other line byte for byte), then the card, the lines and the
// note are written in one transaction: a failure there writes none of them and says so, and
// the number stays spent, never given again. Missing esterni.txt or archives, or a room too long for the cards, write nothing.
// A billing program that cannot start is a shell::Error after everything is written.
HandOverResult handOverToOutsideAccounts(const std::optional<OutsideHandOver>& h,
                                         const std::filesystem::path& folder = {}, int hotel = 1);

// --- A hand-over numbered by the caller (the meeting-room billing: the booking's number).

// Ditta_Intestataria of DittaEsterni.mdb: whom the card is invoiced to.
struct OutsideHolder {
    std::int32_t CodiceDittaAbituale = 0;
    std::string RagioneSociale;  // as it stands
    std::string Indirizzo, CAP, Località, Provincia, PartitaIVA, CodiceFiscale;  // empty: " "
};

// A charge line with the room it was charged under.
struct RoomCharge {
    std::string NumeroCamera;
    OutsideCharge charge;
};

struct NumberedHandOver {
    std::int32_t number = 0;  // asked for: the card's NumeroProgressivo, the lines' and holder's CodiceCliente
    std::string room;         // NumeroCamera of the card and the holder, as it stands
    std::string NomeCliente;
    std::string DataArrivo;   // yyyymmdd
    std::vector<RoomCharge> charges;
    OutsideHolder holder;
    // Where the caller keeps the number the card got: the archive attached (a full path or a
    // name of the folder) and the write, run in the hand-over's own transaction so that the
    // card and its record go in together or not at all. None: nothing recorded.
    std::filesystem::path recordArchive;
    std::function<void(db::Database&, std::int32_t number)> record;
};

// Hands `h` over under the folder's "esterni" lock, then starts CORVANO.exe of `programFolder`
// with that folder as its working folder. An open card (Partito not "S") of the room, or the
// number's own card open under another room: AlreadyOpen, nothing written, the program started.
// A card of the number held by another client (another NomeCliente) leaves that number to it:
// the card takes the next free number of esterni.txt, as every other outside client does
// (a missing counter is a HandOverError, nothing written). Card, lines, holder and the caller's
// record go in one transaction over the attached archives: the number's departed card is
// reopened under the room (Added) and keeps its one holder, brought up to date; else a new card
// (Opened). A room or a date too long for the card, a line or the holder is found before
// anything is written; any other refusal undoes all of it (a number taken from the counter
// stays spent). Either way the HandOverError names what was refused. The client's name, a
// line's description and the holder's texts are cut to their fields. The result carries the
// number used and names the texts cut.
HandOverResult handOverNumbered(const NumberedHandOver& h, const std::filesystem::path& folder,
                                const std::filesystem::path& programFolder, int hotel = 1);

// CORVANO.exe of `programFolder` (any case), started there without waiting.
void startOutsideBilling(const std::filesystem::path& programFolder);

// Taking back a numbered hand-over that the billing program has not invoiced.
struct NumberedWithdrawal {
    std::int32_t number = 0;  // the card's NumeroProgressivo
    std::string room;         // the card's NumeroCamera, as the hand-over wrote it
    // The caller's archive (attached as NumberedHandOver's) with how many lines its hand-over
    // wrote and its own undoing, both run in the withdrawal's transaction.
    std::filesystem::path recordArchive;
    std::function<long(db::Database&)> handed;
    std::function<void(db::Database&)> record;
};

enum class Withdrawal {
    Done,      // the card's open lines are gone, then the card and its holder, or the card is departed again
    NotOpen,   // no open card of the number under the room: nothing changed
    Invoiced,  // fewer open lines than the hand-over wrote (the program invoiced some): nothing changed
};

// Under the folder's "esterni" lock and in one transaction: the open card `number` of the room
// loses its open lines; with no line left the card and its holder go, else (a card billed
// before and reopened) it is departed again and keeps its holder.
Withdrawal withdrawNumbered(const NumberedWithdrawal& w, const std::filesystem::path& folder, int hotel = 1);

} // namespace archives
