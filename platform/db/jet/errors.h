#pragma once
// The errors of the dialect, each quoting the statement it refuses.
#include "platform/db/error.h"

#include <string>
#include <string_view>

namespace db::jet {

[[noreturn]] inline void syntaxError(std::string_view sql, const std::string& detail) {
    throw Error(err::kSyntaxError, "Errore di sintassi (" + detail + ") nell'istruzione SQL: " + std::string(sql));
}

// Nesting past what the parser, the translator or SQLite can follow. The statement may be
// long: only its beginning is quoted.
[[noreturn]] inline void tooComplex(std::string_view sql, const std::string& detail) {
    std::string shown(sql.substr(0, 200));
    if (sql.size() > shown.size()) shown += "...";
    throw Error(err::kTooComplex, "Query troppo complessa (" + detail + ") nell'istruzione SQL: " + shown);
}

[[noreturn]] inline void unknownFunction(std::string_view sql, const std::string& name) {
    throw Error(err::kUnknownFunction,
                "Funzione '" + name + "' non definita nell'espressione: " + std::string(sql));
}

} // namespace db::jet
