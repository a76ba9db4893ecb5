/*
 * Looks up names by the beginning that was typed and lets the clerk pick one through question
 * boxes. `nameCandidates` builds and runs the query a `NameSearch` describes and copies the rows
 * into `Candidate` objects; `chooseCandidate` offers them one at a time in the order given. Table
 * and field names stand in the SQL text, while the typed text and the hotel number travel as
 * parameters.
 */
#include "framework/name_search.h"

#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"

#include <stdexcept>

namespace framework {

namespace {

// Names come from the program, never from the clerk; brackets keep them names all the same.
std::string bracketed(std::string_view name) {
    if (name.empty() || name.find_first_of("[]") != std::string_view::npos)
        throw std::invalid_argument("nome non ammesso: " + std::string(name));
    return "[" + std::string(name) + "]";
}

} // namespace

Candidate::Candidate(std::vector<std::string> names, std::vector<db::Value> values)
    : names_(std::move(names)), values_(std::move(values)) {}

const db::Value& Candidate::value(std::string_view field) const {
    // Static because it is returned by reference and has to outlive the call; a field that is not
    // there looks the same as one holding Null.
    static const db::Value null;
    for (size_t i = 0; i < names_.size() && i < values_.size(); ++i)
        if (text::equalsNoCase(names_[i], field)) return values_[i];
    return null;
}

std::vector<Candidate> nameCandidates(const NameSearch& search, std::string_view typed,
                                      const std::filesystem::path& folder) {
    const std::string field = bracketed(search.field);
    std::string sql = "SELECT * FROM " + bracketed(search.table) + " WHERE ";
    std::vector<db::Value> params;
    if (search.hotel) {
        sql += "[NumeroHotel] = ? AND ";
        // Parameters are matched to the "?" marks by position, so the hotel goes in before the
        // name, as in the SQL.
        params.emplace_back(*search.hotel);
    }
    switch (search.prefix) {
    case NamePrefix::Like:
        sql += field + " Like ?";
        params.emplace_back(db::jet::likeLiteral(typed) + "*");
        break;
    case NamePrefix::Range255:
        sql += field + " >= ? AND " + field + " <= ?";
        params.emplace_back(typed);
        // Typed "ROS" gives the range from "ROS" to "ROS" followed by character 255, meant to take
        // in longer names such as "ROSSI" that sort between the two.
        params.emplace_back(std::string(typed) + '\xFF');
        break;
    }
    if (search.order == NameOrder::ByName) sql += " ORDER BY " + field;

    db::Database d = db::Database::open(search.file, folder, true);
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    const std::vector<std::string> names = rs.fieldNames();
    std::vector<Candidate> out;
    // A `maxRows` of 0 means no limit.
    for (; !rs.eof() && (search.maxRows == 0 || out.size() < search.maxRows); rs.moveNext()) {
        std::vector<db::Value> values;
        values.reserve(names.size());
        for (int i = 0; i < rs.fieldCount(); ++i) values.push_back(rs.field(i).value());
        out.emplace_back(names, std::move(values));
    }
    return out;
}

std::optional<Candidate> chooseCandidate(const std::vector<Candidate>& candidates, const NameQuestion& question) {
    for (const Candidate& c : candidates) {
        const std::string text = question.text ? question.text(c) : std::string();
        switch (ui::dialogs().ask(text, question.title, question.buttons, ui::Icon::Question)) {
        case ui::Answer::Yes: return c;
        case ui::Answer::No: continue;
        // An answer other than Yes or No ends the questions at once; the caller gets the same
        // empty result as after a No to the last candidate.
        default: return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace framework
