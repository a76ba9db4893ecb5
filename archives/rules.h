#pragma once
// The rules that tie the shared archives together, as every reader applies them.
#include "platform/db/field_type.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace archives {

// ---------------------------------------------------------------- empty values
// An empty text field holds one blank; a Null or "" reads the same.
bool isBlank(std::string_view text);

// ---------------------------------------------------------------- texts and their fields
// The characters a text field holds: its size, or the engine's 255 when it names none; 0 for a
// field that is no text.
int textCapacity(const db::FieldDef& field);
// A text that another program or a file hands over is cut to the text field it goes into, as
// a clerk's text box takes no more; true when it was cut. A field that is no text is left to
// the engine.
bool cutToField(std::string& text, const db::FieldDef& field);
// How a closing message says that texts were cut, before their count or their fields.
inline constexpr char kTestiTagliati[] = "Testi più lunghi del loro campo, tagliati: ";
// The field of `table` by name (case-blind), or nullptr.
const db::FieldDef* fieldOf(const db::TableDef& table, std::string_view name);

// ---------------------------------------------------------------- history card numbers
// The two-digit year of an arrival date: characters 3-4 read as a number (0 when none).
int arrivalYear(std::string_view dataArrivo);
// A departed guest's history number: the in-house number plus 1,000,000 times the
// two-digit arrival year. Throws std::overflow_error when it leaves the Long range.
std::int32_t historyNumber(std::int32_t inHouseNumber, std::string_view dataArrivo);
// Back from a history card to the number its lines may still carry in house.
std::int32_t inHouseNumber(std::int32_t historyNumber, std::string_view dataArrivo);

// ---------------------------------------------------------------- advance-payments register
// A holder's register code: the kind digit and the number in five digits with leading
// zeros ("2" and 123 give "200123"). None when the number is negative or has more than
// five digits, or the kind is not a digit.
std::optional<std::string> advanceCode(char kind, std::int64_t number);
// The code of an in-house guest card's advances.
std::optional<std::string> guestAdvanceCode(std::int64_t cardNumber);

// ---------------------------------------------------------------- day ranges (yyyymmdd text)
// A reservation line or a board line covers the days d with from <= d < to.
bool coversDay(std::string_view from, std::string_view to, std::string_view day);
// A room is out of order from its first to its last day, both included.
bool outOfOrderOn(std::string_view dataInizio, std::string_view dataFine, std::string_view day);
// A stay from arrival to departure meets an out-of-order period when the period begins
// before the departure and ends on or after the arrival.
bool stayMeetsOutOfOrder(std::string_view dataInizio, std::string_view dataFine,
                         std::string_view arrival, std::string_view departure);

// ---------------------------------------------------------------- documents
// RiepAcc "N": a credit note, which readers that total documents count negative.
bool isCreditNote(std::string_view riepAcc);
text::Currency signedAmount(std::string_view riepAcc, text::Currency amount);

// ---------------------------------------------------------------- price of an item on a day
// What the price rule needs of the calendars and rate lists.
class PriceTables {
public:
    virtual ~PriceTables() = default;
    // SiglaTariffario of the calendar's row for the day, if there is one.
    virtual std::optional<std::string> rateListOn(int hotel, std::string_view calendar,
                                                  std::string_view day) = 0;
    // Importo of the rate list's row for the item, if there is one.
    virtual std::optional<text::Currency> listPrice(int hotel, std::string_view rateList,
                                                    int item) = 0;
};

// The item's price in the rate list named by the line (a calendar's row for the day replaces
// it); nothing without a rate list or without the item in it.
std::optional<text::Currency> listedPriceOfItem(PriceTables& tables, int hotel, std::string_view calendario,
                                                std::string_view tariffario, int item, std::string_view day);

// The listed price or, where there is none, the line's own amount.
text::Currency priceOfItem(PriceTables& tables, int hotel, std::string_view calendario,
                           std::string_view tariffario, int item, std::string_view day,
                           text::Currency ownAmount);

// ---------------------------------------------------------------- the DIROV folder
// A folder that cannot serve as the history and statistics folder. The message is
// the clerk's, in Italian.
class FolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder named by the environment variable DIROV (a path text; backslashes separate
// folders; relative to the archives folder unless absolute). Never the drive root by
// accident: an empty or unset DIROV, or one that names no folder, throws FolderError.
std::filesystem::path dirovFolder();
// Where a history or statistics archive lies: in the DIROV folder when `inDirov`
// (the option letter '&' and a reader that follows it), else in the archives folder.
std::filesystem::path archiveLocation(std::string_view fileName, bool inDirov);

} // namespace archives
