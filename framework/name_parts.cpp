/*
 * Finds the last two blanks of the trimmed name and cuts the requested part out around them, after
 * replacing the commas of the last word where the form asks for it.
 */
#include "framework/name_parts.h"

#include "platform/text/vb.h"

namespace framework {

std::string ParteNome(std::string_view Nome, int Parte, const ParteNomeForm& form) {
    if (form.noBlankWhole && !Nome.empty() && Nome.find(' ') == std::string_view::npos) return std::string(Nome);
    std::string s = text::Trim(Nome);
    if (s.empty()) return "";
    const size_t b = s.rfind(' ');  // npos: the whole text is the last word
    if (form.commasToDashes) {
        for (size_t i = b == std::string::npos ? 0 : b + 1; i < s.size(); ++i)
            if (s[i] == ',') s[i] = '-';
    }
    if (b == std::string::npos) return Parte == 0 ? s : "";
    // In "ROSSI DE MARIO" b is 8, c is 5 and from is 6, so parts 0 to 3 are "MARIO", "ROSSI DE",
    // "DE" and "ROSSI".
    const size_t c = b == 0 ? std::string::npos : s.rfind(' ', b - 1);
    const size_t from = c == std::string::npos ? 0 : c + 1;
    switch (Parte) {
    case 0: return text::Trim(s.substr(b + 1));
    case 1: return text::Trim(s.substr(0, b));
    case 2: return text::Trim(s.substr(from, b - from));
    case 3: return c == std::string::npos ? "" : text::Trim(s.substr(0, c));
    default: return "";
    }
}

} // namespace framework
