/*
 * Looks up environment variables by name and turns their values into Windows-1252 text. The lookup
 * hands back a pointer into the process environment, which is tested for presence or copied out at
 * once, so the strings returned do not depend on later changes. The workstation number is built on
 * the same path, with its digits checked before it is parsed.
 */
#include "platform/files/environment.h"

#include "platform/files/files.h"
#include "platform/files/internal.h"
#include "platform/text/cp1252.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

extern char** environ;

namespace files {

namespace {

const char* lookup(std::string_view name, NameCase match) {
    // Entries have the form NAME=value, so such names cannot exist; a NUL would cut the name short
    // in getenv and find another variable.
    if (name.empty() || name.find('=') != std::string_view::npos || name.find('\0') != std::string_view::npos)
        return nullptr;
    std::string exact = text::cp1252ToUtf8(name);
    if (const char* v = std::getenv(exact.c_str())) return v;
    if (match == NameCase::Exact) return nullptr;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        if (eq &&
            detail::sameNameIgnoringCase(text::utf8ToCp1252(std::string_view(*e, static_cast<size_t>(eq - *e))), name))
            return eq + 1;
    }
    return nullptr;
}

// Well-formed UTF-8, as a value set in a UTF-8 locale is.
bool wellFormedUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // n counts the continuation bytes and 9 marks a byte that cannot lead. A sequence cut at
        // the end fails: for E2 82, i + n is 2, the size.
        size_t n = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 9;
        if (n == 9 || (n == 1 && c < 0xC2) || i + n >= s.size()) return false;
        for (size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
        i += n + 1;
    }
    return true;
}

} // namespace

std::string env(std::string_view name, NameCase match) {
    const char* v = lookup(name, match);
    if (!v) return {};
    // A value that is not UTF-8 was set in a single-byte locale: its bytes are the text.
    return wellFormedUtf8(v) ? text::utf8ToCp1252(v) : std::string(v);
}

bool envSet(std::string_view name, NameCase match) { return lookup(name, match) != nullptr; }

std::string workstation() {
    std::string value = env("PCLocal");
    if (value.empty()) return "1";
    // Nine digits give at most 999999999, which fits an int, so stoi in workstationNumber cannot
    // overflow.
    bool digits = value.size() <= 9;
    for (char c : value) digits = digits && c >= '0' && c <= '9';
    if (!digits)
        throw Error(5,
                    "La variabile d'ambiente PCLocal deve contenere il numero della postazione (solo cifre), "
                    "invece vale \"" +
                        value.substr(0, 40) + "\"");
    return value;
}

int workstationNumber() { return std::stoi(workstation()); }

} // namespace files
