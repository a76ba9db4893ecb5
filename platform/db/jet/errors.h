#pragma once
// The errors of the dialect, each quoting the statement it refuses.
#include "platform/db/error.h"

#include <string>
#include <string_view>

namespace db::jet {

[[noreturn]] inline void syntaxError(std::string_view sql, const std::string& detail) {
    throw Error(err::kSyntaxError, "Errore di sintassi (" + detail + ") nell'istruzione SQL: " + std::string(sql));
}

[[noreturn]] inline void unknownFunction(std::string_view sql, const std::string& name) {
    throw Error(err::kUnknownFunction,
                "Funzione '" + name + "' non definita nell'espressione: " + std::string(sql));
}

} // namespace db::jet
