#include "platform/db/jet/translate.h"

#include "platform/text/casefold.h"

// Placeholder until the dialect translator lands: SQL passes through unchanged.
namespace db::jet {

namespace {
std::string firstWord(std::string_view sql) {
    size_t i = 0;
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n')) ++i;
    size_t j = i;
    while (j < sql.size() && sql[j] != ' ' && sql[j] != '\t' && sql[j] != '\r' && sql[j] != '\n') ++j;
    return text::upper(sql.substr(i, j - i));
}
} // namespace

Statement translate(std::string_view jetSql, Resolver&) {
    Statement st;
    st.sql = std::string(jetSql);
    std::string w = firstWord(jetSql);
    if (w == "SELECT") st.kind = StatementKind::Select;
    else if (w == "INSERT") st.kind = StatementKind::Insert;
    else if (w == "UPDATE") st.kind = StatementKind::Update;
    else if (w == "DELETE") st.kind = StatementKind::Delete;
    else if (w == "DROP") st.kind = StatementKind::DropTable;
    for (char c : jetSql)
        if (c == '?') ++st.parameterCount;
    return st;
}

std::string translateExpression(std::string_view criteria, Resolver&) { return std::string(criteria); }

void registerFunctions(sqlite3*) {}

} // namespace db::jet
