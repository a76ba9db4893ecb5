#pragma once
// What every report program reads besides its own data: the hotel registry
// (AnagraficaHotels.mdb), the print destinations and printer types (Stampanti.mdb), and the
// counters (Contatori.mdb), the only one of the three the suite writes.
//
// Every archive is opened by its bare name in `folder` (empty: the archives folder) for the
// call and closed again; nothing is cached. A failing open or read is a db::Error unless a
// function says otherwise.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace framework {

// ------------------------------------------------------------------ hotel registry
struct Hotel {
    int16_t Numero = 0;
    int16_t NumeroHotel = 0;
    std::string RagioneSociale, CodiceAssistenza, Indirizzo, CAP, Localita, Provincia, Nazione, Telefono1, Fax,
        Modem, Riferimento, Categoria;
};

// The field a program finds and orders the hotels by; both hold the same number.
enum class HotelKey { Numero, NumeroHotel };

// The row "Numero = n" (or "NumeroHotel = n"); nothing when there is none.
std::optional<Hotel> findHotel(int number, HotelKey key = HotelKey::Numero, const std::filesystem::path& folder = {});

// The rows a hotel picker lists: "Numero > 0" in table order, or "NumeroHotel > 0" ordered
// by NumeroHotel.
std::vector<Hotel> hotelsToPick(HotelKey key = HotelKey::Numero, const std::filesystem::path& folder = {});

// A picker line: the number right-aligned in 3 characters, then " " and the name
// (HotelKey::Numero) or " - " and the name (HotelKey::NumeroHotel); `separator`, when given,
// stands between them instead.
std::string hotelPickerLine(const Hotel& h, HotelKey key = HotelKey::Numero, std::string_view separator = {});

// The option letters as the start-up reads them: CodiceAssistenza of the first row in table
// order; nothing when the table has no row. Raises db::Error when the registry cannot be read.
std::optional<std::string> startupOptionLetters(const std::filesystem::path& folder = {});

// The option letters as the print menu and the previews read them: the row of hotel 1;
// empty when there is no such row or the registry cannot be read.
std::string optionLettersOfHotel1(const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ printer tables
struct Destination {
    int16_t NumeroHotel = 0;
    int16_t Numero = 0;
    std::string Destinazione;
    std::string Linea;       // already replaced by a non-empty environment variable of the same name
    int TipoStampa = 0;      // the numeric value of the field, whether it holds a number or a text
};

// The Destinazione values of "NumeroHotel = hotel", in table order; empty when the table
// cannot be read.
std::vector<std::string> destinationNames(int hotel = 1, const std::filesystem::path& folder = {});

// Every row "Numero > 0" of every hotel, in table order (the filtered print's list).
std::vector<Destination> numberedDestinations(const std::filesystem::path& folder = {});

// The row "Destinazione = '<name>'"; nothing when there is none.
std::optional<Destination> findDestination(std::string_view name, const std::filesystem::path& folder = {});

using PrinterCodeSet = std::array<int, 12>;  // codes 1..12 at indexes 0..11

// Twelve three-character groups, each read as a number (blanks skipped, 0 when missing).
PrinterCodeSet decodePrinterCodes(std::string_view field);

struct PrinterType {
    bool found = false;  // a SetStampa row exists for the type
    PrinterCodeSet Compresso{}, Grassetto{}, Corsivo{}, Sottolineato{};

    // Code i (1-based) of a field.
    static int code(const PrinterCodeSet& set, int i) { return set.at(static_cast<size_t>(i - 1)); }
    // Compresso code 6 = 1: a Windows printer named by Linea; else a port or file.
    bool windowsPrinter() const { return code(Compresso, 6) == 1; }
    // Lines holding one blank that open every page.
    int topMargin() const { return code(Grassetto, 6); }
    // Grassetto code 7 (compressed) or 8 (normal); 66 without a SetStampa row.
    int physicalPageLength(bool compressed) const { return found ? code(Grassetto, compressed ? 7 : 8) : 66; }
};

// The SetStampa row "TipoStampa = tipo"; all codes 0 (found false) when there is none.
PrinterType findPrinterType(int tipo, const std::filesystem::path& folder = {});

// ------------------------------------------------------------------ counters
// Lines after which a print routine ends a page: LungPagComp or LungPagNoComp of the hotel's
// row; 60 when the hotel has no row or the counters cannot be read.
int pageLength(bool compressed, int hotel, const std::filesystem::path& folder = {});

// Finds the hotel's counters row, adding it when it is missing (NumeroHotel, both page
// lengths 60, VarBook 1, every other counter 0). Call it holding the archive for writing
// (a transaction), so that two workstations never both add a row. `file`: Contatori.mdb
// attached to `contatori` under that name; empty: `contatori` is Contatori.mdb itself.
void ensureCountersRow(db::Database& contatori, int hotel, std::string_view file = {});

// Hands out the next running number of `counter` (a Long field of Contatori, such as
// "Clienti" or "PrenotazioniHotel") for `hotel`: the row is held from the reading to the
// writing, so no number is ever handed out twice; a missing row is added first, under the
// same hold. Raises db::Error (3260 when another workstation holds the row past the wait).
int32_t nextCounter(std::string_view counter, int hotel, const std::filesystem::path& folder = {});
// The same inside a transaction the caller holds on `d` (Contatori.mdb itself, or with it
// attached as `file`): the number stands or falls with the caller's other writes.
int32_t nextCounter(db::Database& d, std::string_view counter, int hotel, std::string_view file = {});

} // namespace framework
