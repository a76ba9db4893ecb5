/*
 * Turns rows of field, operator and value into the condition text of a Jet query, and keeps such
 * rows in a small text file. Both ways share one operator table, which gives the SQL operator for
 * the query and the symbol for the file. Reading a file is lenient: what is wrong becomes a
 * warning and the rest is still used. Saving and building the condition are strict and throw when
 * a row cannot be expressed. `buildCriteria` also writes the normalised values back into the
 * caller's rows.
 */
#include "framework/filtered/criteria.h"

#include "framework/date_helpers.h"
#include "framework/program_state.h"
#include "platform/db/jet/translate.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <cmath>

namespace framework::filtered {
namespace {

// `infoOf` indexes this table by the enum value, so the rows must stay in the order of
// `Operatore`. The empty strings belong to the two text searches, which `condition` writes with
// InStr instead of an operator. The symbols are stored in saved filters, so changing one makes
// existing files unreadable in that place.
constexpr std::array<OperatorInfo, 8> kOperatori{{
    {Operatore::Uguale, " uguale a ", "=", "="},
    {Operatore::Inferiore, " inferiore a ", "<", "<"},
    {Operatore::Superiore, " superiore a ", ">", ">"},
    {Operatore::FinoA, " fino a ", "<=", "<="},
    {Operatore::Da, " da ", ">=", ">="},
    {Operatore::Diverso, " diverso da ", "<>", "<>"},
    {Operatore::Include, " include ", "", "In"},
    {Operatore::NonInclude, " non include ", "", "Non"},
}};

// The parser counts on the lengths of these prefixes: 12 characters here, so the flag is character
// 13, and 13 in the next one, so the field name starts at 14.
const char kCompresso[] = "Compresso = ";
const char kOrdine[] = "In Ordine di ";

bool textSearch(Operatore op) { return op == Operatore::Include || op == Operatore::NonInclude; }

bool hasField(const std::vector<std::string>& fields, std::string_view name) {
    for (const auto& f : fields)
        if (text::equalsNoCase(f, name)) return true;
    return false;
}

// The result points into `fields` and lasts only as long as that vector is unchanged; null when no
// name matches, upper and lower case being equal.
const FieldInfo* findField(const std::vector<FieldInfo>& fields, std::string_view name) {
    for (const auto& f : fields)
        if (text::equalsNoCase(f.name, name)) return &f;
    return nullptr;
}

// A field name as the SQL names it: bracketed, never able to close the bracket.
std::string bracketed(std::string_view name) {
    if (name.empty() || name.find_first_of("[]") != std::string_view::npos)
        throw CriteriaError("Nome di campo non ammesso: " + std::string(name));
    return "[" + std::string(name) + "]";
}

// dd/mm/yyyy as the archives store a date in text: yyyymmdd.
std::string storedDate(const std::string& d) { return text::Mid(d, 7, 4) + text::Mid(d, 4, 2) + text::Mid(d, 1, 2); }

bool isNumberType(db::FieldType t) { return t != db::FieldType::Text && t != db::FieldType::Memo; }

// Text that does not convert and a result that is infinite or not a number end in the same error,
// so no such value gets into the SQL.
double numberOf(const std::string& value, const FieldInfo& field) {
    double d = 0;
    try {
        d = text::CDbl(value);
    } catch (const std::exception&) {
        throw CriteriaError("Il valore \"" + value + "\" del campo " + field.name + " non è un numero!");
    }
    if (!std::isfinite(d)) throw CriteriaError("Il valore \"" + value + "\" del campo " + field.name + " non è un numero!");
    return d;
}

std::string condition(const CriteriaRow& row, const FieldInfo& field, const std::string& value) {
    const OperatorInfo& info = infoOf(row.op);
    // Comes before any look at the field type, so a search on a number or date field uses InStr
    // too. InStr gives the position from 1, and 0 when the text is absent.
    if (textSearch(row.op))
        return "InStr(" + bracketed(field.name) + ", " + db::jet::quote(value) + ")" +
               (row.op == Operatore::Include ? " > 0" : " = 0");
    const bool date = isDateField(field.name);
    if (!isNumberType(field.type))
        return db::jet::Criteria().compare(field.name, info.sql, date ? storedDate(value) : value).text();
    // A Jet date literal has the month first: 05/03/2024 with `Da` on DataArrivo gives
    // [DataArrivo] >= #03/05/2024#.
    if (date && field.type == db::FieldType::Date)
        return bracketed(field.name) + " " + info.sql + " #" + text::Mid(value, 4, 2) + "/" + text::Mid(value, 1, 2) +
               "/" + text::Mid(value, 7, 4) + "#";
    // A date kept in a numeric field is compared as its yyyymmdd number, so 05/03/2024 becomes
    // 20240305.
    const double d = numberOf(date ? storedDate(value) : value, field);
    // Whole numbers are passed on as integers; the limit keeps the cast well inside the range of
    // long long.
    if (std::trunc(d) == d && std::fabs(d) < 1e15)
        return db::jet::Criteria().compare(field.name, info.sql, static_cast<long long>(d)).text();
    return db::jet::Criteria().compare(field.name, info.sql, d).text();
}

} // namespace

const std::array<OperatorInfo, 8>& operatori() { return kOperatori; }

const OperatorInfo& infoOf(Operatore op) { return kOperatori[static_cast<size_t>(op)]; }

std::optional<Operatore> operatorOfSymbol(std::string_view symbol) {
    for (const auto& o : kOperatori)
        if (symbol == o.symbol) return o.op;
    return std::nullopt;
}

// Only the first four letters count, in either case, so any field whose name starts with them is
// treated as a date, whatever its type.
bool isDateField(std::string_view name) { return text::UCase(text::Left(name, 4)) == "DATA"; }

// ------------------------------------------------------------------ saved filter
SavedFilter parseSavedFilter(std::string_view bytes, std::string_view file, const std::vector<std::string>* fields) {
    const std::vector<std::string> lines = files::splitLines(bytes);
    SavedFilter f;
    // Line numbers in warnings start at 1; 0 stands for the file as a whole.
    auto warn = [&](int line, const std::string& what) { f.warnings.push_back(fileMessage(file, line, what)); };
    // Without a field list no name is questioned.
    auto unknownField = [&](const std::string& name) { return fields && !hasField(*fields, name); };
    if (lines.empty()) {
        warn(0, "il file è vuoto");
        return f;
    }
    // One character decides, and anything but a capital S means not compressed. The whole line is
    // compared only for the warning, so "Compresso = Sx" is read as compressed and still reported.
    f.Compresso = text::Mid(lines[0], 13, 1) == "S";
    if (lines[0] != std::string(kCompresso) + "S" && lines[0] != std::string(kCompresso) + "N")
        warn(1, std::string("attesa \"Compresso = S\" o \"Compresso = N\": letta come ") +
                    (f.Compresso ? "\"Compresso\"" : "\"Non Compresso\""));
    if (lines.size() < 2) {
        warn(2, "manca la riga \"In Ordine di\"");
        return f;
    }
    f.Ordine = text::Trim(text::Mid(lines[1], 14));
    if (lines[1].rfind(kOrdine, 0) != 0) warn(2, "attesa \"In Ordine di\" seguita da un campo");
    if (f.Ordine.empty())
        warn(2, "manca il campo d'ordine: l'ordine resta com'era");
    else if (unknownField(f.Ordine))
        warn(2, "il campo \"" + f.Ordine + "\" non esiste nella tabella: l'ordine resta com'era");
    // Two heading lines come before the criteria; whatever follows the last permitted row is
    // ignored with a single warning.
    const size_t last = std::min<size_t>(lines.size(), 2 + kCriteriaRows);
    for (size_t i = 2; i < last; ++i) {
        const int n = static_cast<int>(i) + 1;
        const std::string& l = lines[i];
        // Only the first two blanks separate, so the value may contain blanks itself: "Cognome =
        // De Rossi" gives Cognome, = and De Rossi.
        const size_t b1 = l.find(' ');
        const size_t b2 = b1 == std::string::npos ? std::string::npos : l.find(' ', b1 + 1);
        if (b2 == std::string::npos) {
            warn(n, "attesi campo, operatore e valore separati da spazi: il criterio resta com'era");
            continue;
        }
        SavedRow r;
        r.line = n;
        r.Campo = text::Trim(l.substr(0, b1));
        const std::string symbol = text::Trim(l.substr(b1 + 1, b2 - b1 - 1));
        r.Valore = text::Trim(l.substr(b2 + 1));
        r.op = operatorOfSymbol(symbol);
        if (r.Campo.empty())
            warn(n, "manca il campo: il campo del criterio resta com'era");
        else if (unknownField(r.Campo))
            warn(n, "il campo \"" + r.Campo + "\" non esiste nella tabella: il campo del criterio resta com'era");
        if (!r.op) warn(n, "operatore \"" + symbol + "\" sconosciuto: l'operatore del criterio resta com'era");
        if (r.Valore.empty()) warn(n, "manca il valore");
        // A row is kept even when its field, operator or value was warned about; `line` tells the
        // caller where it came from.
        f.rows.push_back(std::move(r));
    }
    if (lines.size() > last)
        warn(static_cast<int>(last) + 1, "più di " + std::to_string(kCriteriaRows) + " criteri: le righe in più sono ignorate");
    return f;
}

SavedFilter readSavedFilter(const std::filesystem::path& path, const std::vector<std::string>* fields) {
    return parseSavedFilter(readWholeFile(path), files::fromPath(path.filename()), fields);
}

std::vector<std::string> savedFilterLines(const SavedFilter& filter, std::string_view file) {
    std::vector<std::string> out{std::string(kCompresso) + (filter.Compresso ? "S" : "N"), kOrdine + filter.Ordine};
    for (size_t i = 0; i < filter.rows.size(); ++i) {
        const SavedRow& r = filter.rows[i];
        // Rows without a value or an operator are left out of the file, which also makes the later
        // `*r.op` valid.
        if (text::Trim(r.Valore).empty() || !r.op) continue;
        // Its line would begin with a blank, read back as no field at all.
        if (text::Trim(r.Campo).empty())
            throw FileError(file, static_cast<int>(out.size()) + 1,
                            "il criterio " + std::to_string(i + 1) + " ha il valore \"" + r.Valore +
                                "\" ma nessun campo: scegliere il campo o cancellare il valore");
        // The parser ends the field at the first blank, so such a name would come back cut short.
        if (r.Campo.find(' ') != std::string::npos)
            throw FileError(file, static_cast<int>(out.size()) + 1,
                            "il campo \"" + r.Campo + "\" contiene uno spazio e non si può salvare");
        out.push_back(r.Campo + " " + infoOf(*r.op).symbol + " " + r.Valore);
    }
    return out;
}

void writeSavedFilter(const std::filesystem::path& path, const SavedFilter& filter) {
    // The lines are complete before writing starts, so a row that cannot be saved throws while the
    // file on disk is still untouched.
    files::writeLines(path, savedFilterLines(filter, files::fromPath(path.filename())));
}

std::string substituteParam(const std::string& value, const ProgramState& state) {
    // Only Param1 to Param8 in exactly this spelling are replaced: Param3 gives `state.Param(3)`,
    // while param3, Param9 and Param10 stay as typed. The length test comes first so that index 5
    // exists.
    if (value.size() == 6 && value.rfind("Param", 0) == 0 && value[5] >= '1' && value[5] <= '8')
        return state.Param(value[5] - '0');
    return value;
}

// ------------------------------------------------------------------ criteria text
CriteriaHelpers CriteriaHelpers::of(ProgramState& state) {
    // The first two helpers hold a reference to `state`, which must outlive them.
    return {
        [&state](std::string& s) { return state.Sistema(s, 0); },
        [&state](std::string& s) { return state.ControllaData(s); },
        [](std::string& s) { return SistemaData(s); },
    };
}

std::string buildCriteria(std::vector<CriteriaRow>& rows, const std::vector<FieldInfo>& fields,
                          const CriteriaHelpers& helpers) {
    std::string out;
    for (auto& row : rows) {
        const bool date = isDateField(row.Campo);
        // Text searches skip this step because their value may be just a part of a date, which the
        // check would refuse.
        if (date && !textSearch(row.op)) {
            std::string normal = helpers.sistemaTesto(row.Valore);
            row.Valore = helpers.sistemaData(normal);
            // An invalid date is emptied, so its row drops out below without an error and the
            // caller's row shows it blank.
            if (!helpers.controllaData(row.Valore)) row.Valore.clear();
        }
        // Tested before the field is looked up, so an unused row with an unknown field does no
        // harm.
        if (text::Trim(row.Valore).empty()) continue;
        // For a search in a date field, a value of 0503 is then turned into 0305, which occurs in
        // the stored 20240305.
        row.Valore = helpers.sistemaTesto(row.Valore);
        // Day and month typed as four digits search the stored yyyymmdd as month and day;
        // the box keeps what was typed.
        const std::string value =
            date && textSearch(row.op) ? text::Mid(row.Valore, 3, 2) + text::Mid(row.Valore, 1, 2) : row.Valore;
        const FieldInfo* field = findField(fields, row.Campo);
        if (!field) throw CriteriaError("Il campo " + row.Campo + " non esiste nella tabella!");
        if (!out.empty()) out += " and ";
        out += condition(row, *field, value);
    }
    return out;
}

} // namespace framework::filtered
