#pragma once
// The criteria of the filtered print: the eight operators of a criteria row, the saved filter
// file `<report>.fil`, and the criteria text built from the rows. Typed values reach the text
// only as quoted literals or checked numbers, and field names only as names of the table.
#include "framework/filtered/layout.h"
#include "platform/db/field_type.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {
class ProgramState;
}

namespace framework::filtered {

enum class Operatore { Uguale, Inferiore, Superiore, FinoA, Da, Diverso, Include, NonInclude };

struct OperatorInfo {
    Operatore op;
    const char* item;    // the list item, one blank either side
    const char* sql;     // the comparison ("" for the text searches)
    const char* symbol;  // in the saved filter
};

// The eight, in list order.
const std::array<OperatorInfo, 8>& operatori();
const OperatorInfo& infoOf(Operatore op);
// The operator saved as `symbol` ("=", "<", ">", "<=", ">=", "<>", "In", "Non").
std::optional<Operatore> operatorOfSymbol(std::string_view symbol);

// ------------------------------------------------------------------ saved filter
struct SavedRow {
    std::string Campo;
    std::optional<Operatore> op;  // none: a symbol that is none of the eight
    std::string Valore;
    int line = 0;                 // line n fills criteria row n - 3
    int row() const { return line - 3; }
};

struct SavedFilter {
    bool Compresso = true;
    std::string Ordine;                // empty when the file has no line 2
    std::vector<SavedRow> rows;        // at most eight
    std::vector<std::string> warnings; // the lines not read whole, for the clerk
};

inline constexpr int kCriteriaRows = 8;

// Reads a saved filter as the form restores it: of line 1 only the 13th character ("S":
// compressed), of line 2 the text after its 13th character, then up to eight lines "<field>
// <symbol> <value>" cut at the first two blanks. Never refuses the file: a line that cannot
// be used leaves its row out, a symbol that is none of the eight leaves `op` empty, and
// `fields`, when given, are the table's, so a field they do not hold is warned of; the form
// then leaves that list as it was. Lines after the tenth are not read.
SavedFilter parseSavedFilter(std::string_view bytes, std::string_view file,
                             const std::vector<std::string>* fields = nullptr);
// The same from a file; an unreadable file is a FileError.
SavedFilter readSavedFilter(const std::filesystem::path& path, const std::vector<std::string>* fields = nullptr);

// The file's lines: only rows whose trimmed value is not empty, values as typed. A field
// name holding a blank could not be read back, so it is refused (FileError, line of the row).
std::vector<std::string> savedFilterLines(const SavedFilter& filter, std::string_view file);
void writeSavedFilter(const std::filesystem::path& path, const SavedFilter& filter);

// A restored value "Param1" .. "Param8" (exact letters) is the caller's parameter.
std::string substituteParam(const std::string& value, const ProgramState& state);

// ------------------------------------------------------------------ criteria text
// One criteria row as the form holds it; `Valore` is the value box, which the building
// normalises in place as the clerk then sees it.
struct CriteriaRow {
    std::string Campo;
    Operatore op = Operatore::Uguale;
    std::string Valore;
};

// A field of the source table, with the type the operand depends on.
struct FieldInfo {
    std::string name;
    db::FieldType type = db::FieldType::Text;
};

// What the building needs of the program: the normaliser and the date check in its forms.
struct CriteriaHelpers {
    std::function<std::string(std::string&)> sistemaTesto;   // Sistema mode 0, written back
    std::function<int(std::string&)> controllaData;          // 1 for a valid dd/mm/yyyy
    std::function<std::string(std::string&)> sistemaData;    // SistemaData, written back
    static CriteriaHelpers of(ProgramState& state);
};

// A row that cannot become a condition (a value that is not a number for a number field, a
// field the table does not hold); the text is for the clerk.
class CriteriaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The conditions of the rows joined by " and " ("" when no row has a value). Rows without a
// value are skipped; a date row with a comparison and no valid date is emptied and skipped.
// The text searches of a date row search the typed day and month as month and day, leaving
// the box as typed, so every run searches the same digits.
std::string buildCriteria(std::vector<CriteriaRow>& rows, const std::vector<FieldInfo>& fields,
                          const CriteriaHelpers& helpers);

// True when the field name begins with "Data" (letters in any case), as the date rows do.
bool isDateField(std::string_view name);

} // namespace framework::filtered
