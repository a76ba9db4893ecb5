#pragma once
// Finding a regular company, agency or client by the beginning of its name: the rows whose
// name begins with the typed text, offered to the clerk one at a time in a question box
// until one is taken. The typed text only ever reaches the query as a bound value, so a
// name such as "D'ANGELO" is found and nothing typed can change the query.
#include "platform/db/value.h"
#include "platform/ui/dialogs.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// How "begins with" is asked of the archive.
enum class NamePrefix {
    Like,      // Campo Like '<typed>*', the typed * ? # [ standing for themselves
    Range255,  // Campo between the typed text and the typed text followed by Chr(255)
};

enum class NameOrder {
    ByName,  // ordered by the name field
    Table,   // the table's own order
};

struct NameSearch {
    std::string file;                    // "DitteAbituali.mdb"
    std::string table;                   // "DitteAbituali"
    std::string field = "RagioneSociale";
    NamePrefix prefix = NamePrefix::Like;
    NameOrder order = NameOrder::ByName;
    std::optional<int> hotel = 1;        // only the rows of this NumeroHotel; none: every row
    size_t maxRows = 0;                  // the first rows only; 0: every row
};

// One row found: its fields by name, without regard to case.
class Candidate {
public:
    Candidate(std::vector<std::string> names, std::vector<db::Value> values);
    // Null for a field the row does not have.
    const db::Value& value(std::string_view field) const;
    // The value as text ("" for Null), numbers with the regional decimal comma.
    std::string text(std::string_view field) const { return value(field).toText(); }

private:
    std::vector<std::string> names_;
    std::vector<db::Value> values_;
};

// The rows of `search` whose name begins with `typed`, taken as it stands (not trimmed, not
// normalised), read from the archive in `folder` (empty: the archives folder), which is
// closed again before returning. A missing archive or table is a db::Error.
std::vector<Candidate> nameCandidates(const NameSearch& search, std::string_view typed,
                                      const std::filesystem::path& folder = {});

// The box each candidate is offered in.
struct NameQuestion {
    std::string title;                                  // "Ricerca Ditta/Agenzia"
    ui::Buttons buttons = ui::Buttons::YesNoCancel;     // or YesNo: only the end stops the walk
    std::function<std::string(const Candidate&)> text;  // the box's text for one candidate
};

// Offers the candidates in order through ui::dialogs() with the question icon: Yes takes the
// candidate, No moves on to the next, Cancel stops. Nothing when none was taken.
std::optional<Candidate> chooseCandidate(const std::vector<Candidate>& candidates, const NameQuestion& question);

} // namespace framework
