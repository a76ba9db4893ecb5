/*
 * Small rules shared by the code that works on the archives: field lengths, card numbers, day
 * ranges, credit note signs, item prices and archive folders. Most are pure functions of their
 * arguments; the price rules ask the PriceTables they are given, and the folder rules read the
 * environment and the disk. Dates are compared as text, which follows the calendar only while both
 * sides are yyyymmdd.
 */
#include "archives/rules.h"

#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/text/casefold.h"

#include <limits>

namespace archives {

// Empty text counts as blank; a tab does not, since only spaces are skipped.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

int textCapacity(const db::FieldDef& field) {
    constexpr int kTestoSenzaMisura = 255;
    if (field.type != db::FieldType::Text) return 0;
    return field.size > 0 ? field.size : kTestoSenzaMisura;
}

bool cutToField(std::string& text, const db::FieldDef& field) {
    const int n = textCapacity(field);
    // A capacity of 0 means the field is not text, so the value is left whole. True is returned
    // only when something was cut.
    if (n <= 0 || text.size() <= static_cast<size_t>(n)) return false;
    text.resize(static_cast<size_t>(n));
    return true;
}

// The pointer leads into `table.fields`, so it must not outlive the table or a change to that
// vector.
const db::FieldDef* fieldOf(const db::TableDef& table, std::string_view name) {
    for (const db::FieldDef& f : table.fields)
        if (text::equalsNoCase(f.name, name)) return &f;
    return nullptr;
}

int arrivalYear(std::string_view dataArrivo) {
    // Val of Mid$(d, 3, 2): leading blanks skipped, digits up to the first other character.
    std::string_view yy = dataArrivo.size() > 2 ? dataArrivo.substr(2, 2) : std::string_view{};
    // "20240315" gives 24, and a text of two characters or fewer gives 0.
    size_t i = 0;
    while (i < yy.size() && yy[i] == ' ') ++i;
    int value = 0;
    for (; i < yy.size() && yy[i] >= '0' && yy[i] <= '9'; ++i) value = value * 10 + (yy[i] - '0');
    return value;
}

namespace {

// Callers do the sum in 64 bits and narrow it here, so a result out of range throws instead of
// wrapping.
std::int32_t toLong(std::int64_t v) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("Numero di scheda storica fuori dai limiti");
    return static_cast<std::int32_t>(v);
}

constexpr std::int64_t kHistoryStep = 1000000;

} // namespace

// The arrival year is added in millions: card 57 arriving "20240315" becomes 24000057.
// inHouseNumber() takes the same amount off, so it needs the same arrival date to give 57 back.
std::int32_t historyNumber(std::int32_t inHouseNumber, std::string_view dataArrivo) {
    return toLong(std::int64_t{inHouseNumber} + kHistoryStep * arrivalYear(dataArrivo));
}

std::int32_t inHouseNumber(std::int32_t historyNumber, std::string_view dataArrivo) {
    return toLong(std::int64_t{historyNumber} - kHistoryStep * arrivalYear(dataArrivo));
}

std::optional<std::string> advanceCode(char kind, std::int64_t number) {
    // The upper bound also keeps the zero count below from going negative. Kind '2' with number
    // 123 gives "200123".
    if (kind < '0' || kind > '9' || number < 0 || number > 99999) return std::nullopt;
    std::string digits = std::to_string(number);
    return std::string(1, kind) + std::string(5 - digits.size(), '0') + digits;
}

std::optional<std::string> guestAdvanceCode(std::int64_t cardNumber) {
    return advanceCode('2', cardNumber);
}

// The end day is excluded, so equal `from` and `to` cover no day.
bool coversDay(std::string_view from, std::string_view to, std::string_view day) {
    return from <= day && day < to;
}

bool outOfOrderOn(std::string_view dataInizio, std::string_view dataFine, std::string_view day) {
    return dataInizio <= day && dataFine >= day;
}

// The last day out of order counts, the departure day does not. For a room out from the 10th to
// the 12th, a stay arriving on the 12th and leaving on the 13th meets it; one leaving on the 10th
// does not.
bool stayMeetsOutOfOrder(std::string_view dataInizio, std::string_view dataFine,
                         std::string_view arrival, std::string_view departure) {
    return dataInizio < departure && dataFine >= arrival;
}

bool isCreditNote(std::string_view riepAcc) {
    // Jet compares without case; the field may carry trailing blanks.
    while (!riepAcc.empty() && riepAcc.back() == ' ') riepAcc.remove_suffix(1);
    return riepAcc == "N" || riepAcc == "n";
}

text::Currency signedAmount(std::string_view riepAcc, text::Currency amount) {
    return isCreditNote(riepAcc) ? -amount : amount;
}

std::optional<text::Currency> listedPriceOfItem(PriceTables& tables, int hotel, std::string_view calendario,
                                                std::string_view tariffario, int item, std::string_view day) {
    std::string list(tariffario);
    // The calendar's list for the day wins over `tariffario`, which stands when the calendar is
    // blank or names no list that day.
    if (!isBlank(calendario))
        if (auto fromCalendar = tables.rateListOn(hotel, calendario, day)) list = *fromCalendar;
    if (isBlank(list)) return std::nullopt;
    return tables.listPrice(hotel, list, item);
}

text::Currency priceOfItem(PriceTables& tables, int hotel, std::string_view calendario,
                           std::string_view tariffario, int item, std::string_view day,
                           text::Currency ownAmount) {
    // `ownAmount` steps in only when no price comes back; a returned price of zero is kept.
    return listedPriceOfItem(tables, hotel, calendario, tariffario, item, day).value_or(ownAmount);
}

std::filesystem::path dirovFolder() {
    // Windows matches DIROV, DirOV and DirOv alike.
    const std::string value = files::env("DIROV");
    if (isBlank(value))
        throw FolderError(
            "La variabile DIROV è vuota: non so in quale cartella si trovano gli archivi "
            "storici e statistici.");
    const std::string problem = "La cartella indicata da DIROV (" + value + ") non esiste";
    // A path that cannot be interpreted raises files::Error, turned below into the same
    // FolderError as a folder that does not exist.
    try {
        const files::WindowsPath where = files::windowsPath(value);
        if (where.kind != files::PathKind::File || !files::isFolder(where.path))
            throw FolderError(problem + ": impossibile aprire gli archivi storici e statistici.");
        return where.path;
    } catch (const files::Error&) {
        throw FolderError(problem + ": impossibile aprire gli archivi storici e statistici.");
    }
}

std::filesystem::path archiveLocation(std::string_view fileName, bool inDirov) {
    // DIROV is looked up only when `inDirov` is set, so a blank one does not stop the other
    // archives.
    return files::resolve(inDirov ? dirovFolder() : files::archivesFolder(), fileName);
}

} // namespace archives
