/*
 * Decides whether a typed management password matches the one kept in Security.pwd.
 * readSecurityFile hands the first line of the file to parseSecurityLine, which unscrambles the
 * password and reads the check number into a StoredPassword. That value is what promptAsks and
 * checkPassword work from, and checkPassword recomputes the check number with NumeroControllo. The
 * same AccessKeys must serve the whole path, since offset, factor and addend all enter the result.
 */
#include "framework/access.h"

#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace framework {

std::string CodificaPassword(std::string& Testo, int Tipo, const AccessKeys& keys) {
    Testo = text::upper(Testo);
    if (Tipo != 0 && Tipo != 1) return "";
    // Adding 256 before the second modulo keeps the shift within 0 to 255 for a negative offset.
    // With offset 127, scrambling shifts by 127 and unscrambling by 129, so code 65 becomes 192
    // and then 321 % 256 = 65 again.
    const int shift = ((Tipo == 1 ? keys.offset : -keys.offset) % 256 + 256) % 256;
    std::string out(Testo);
    for (char& c : out) c = static_cast<char>((static_cast<unsigned char>(c) + shift) % 256);
    return out;
}

std::string CodificaPassword(std::string_view Testo, int Tipo, const AccessKeys& keys) {
    std::string copy(Testo);
    return CodificaPassword(copy, Tipo, keys);
}

std::string NumeroControllo(std::string_view Testo, const AccessKeys& keys) {
    // Unsigned, so that a long text wraps instead of overflowing. With factor 7 and addend 3, "AB"
    // gives 458 + 465 = 923.
    uint32_t sum = 0;
    for (char c : Testo)
        sum += static_cast<uint32_t>(static_cast<unsigned char>(c)) * static_cast<uint32_t>(keys.factor) +
               static_cast<uint32_t>(keys.addend);
    return std::to_string(static_cast<int32_t>(sum));
}

StoredPassword parseSecurityLine(std::string_view line, const AccessKeys& keys) {
    StoredPassword out;
    const size_t comma = line.find(',');
    out.PasswordDirezione = CodificaPassword(line.substr(0, comma), 0, keys);
    if (comma == std::string_view::npos) return out;
    std::string number;
    const std::string_view rest = line.substr(comma + 1);
    // "1,,2" becomes "1,2": the first comma is dropped, the second stays because a comma stands
    // before it.
    for (size_t i = 0; i < rest.size(); ++i)
        if (rest[i] != ',' || (i > 0 && rest[i - 1] == ',')) number += rest[i];
    if (text::Trim(number).empty()) return out;
    try {
        out.ControlloDirezione = text::CLng(Sistema(std::string_view(number), 1));
    } catch (const std::exception&) {
        out.ControlloDirezione = 0;  // no check number that a typed text could match
    }
    return out;
}

StoredPassword readSecurityFile(const std::filesystem::path& folder, const AccessKeys& keys) {
    std::filesystem::path path;
    try {
        path = files::resolve(folder, "Security.pwd");
        if (!files::exists(path)) return {};
        const std::string bytes = files::readFile(path);
        return parseSecurityLine(std::string_view(bytes).substr(0, bytes.find_first_of("\r\n")), keys);
    } catch (const std::exception&) {
        StoredPassword locked;
        locked.unreadable = true;
        return locked;
    }
}

bool promptAsks(std::string_view CodiceAssistenza, const StoredPassword& stored) {
    if (CodiceAssistenza.find('^') != std::string_view::npos) return !stored.empty();
    return CodiceAssistenza.find('P') != std::string_view::npos;
}

std::string checkPassword(std::string& typed, const StoredPassword& stored, const AccessKeys& keys,
                          const SistemaForm& form) {
    typed = Sistema(typed, 0, form);
    // The flag needs its own test: readSecurityFile leaves the password empty and the check at 0
    // when it sets it, and an empty typed text would match both.
    if (stored.unreadable || typed != stored.PasswordDirezione) return "N";
    const int64_t check = std::stoll(NumeroControllo(typed, keys));
    return check == stored.ControlloDirezione ? "S" : "N";
}

} // namespace framework
