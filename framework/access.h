#pragma once
// Management access: the password file `Security.pwd` that the front office writes, its
// scrambler and check number, and the decision whether the prompt asks at all. Nothing here
// logs or shows a password.
#include "framework/input_normaliser.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace framework {

// The scrambler's offset and the check number's factor and addend. They must equal those
// of the program that writes Security.pwd, so they are site settings; these defaults keep
// every upper-case letter, digit and accented capital clear of the comma and of the
// lower-case letters once scrambled.
struct AccessKeys {
    int offset = 127;
    int32_t factor = 7;
    int32_t addend = 3;
};

// Tipo 1 scrambles, 0 unscrambles (each code moved by the offset, modulo 256), any other
// Tipo gives "". `Testo` is upper-cased first and written back.
std::string CodificaPassword(std::string& Testo, int Tipo, const AccessKeys& keys);
std::string CodificaPassword(std::string_view Testo, int Tipo, const AccessKeys& keys);

// The sum over the characters of (code x factor + addend), as a 32-bit integer (wrapping),
// in decimal without blanks; "0" for an empty text.
std::string NumeroControllo(std::string_view Testo, const AccessKeys& keys);

// What the password file holds, unscrambled. Empty password and check 0 when none is stored.
struct StoredPassword {
    std::string PasswordDirezione;
    int32_t ControlloDirezione = 0;
    // The file is there but cannot be read: a password counts as stored that nothing matches.
    bool unreadable = false;
    bool empty() const { return PasswordDirezione.empty() && !unreadable; }
};

// The first line of Security.pwd: the scrambled part before the first comma, the check number
// after it (later commas dropped unless they follow another comma, then `Sistema` mode 1,
// read as a 32-bit integer; an empty, unreadable or out-of-range number gives 0).
StoredPassword parseSecurityLine(std::string_view line, const AccessKeys& keys);

// Security.pwd of `folder` (name matched without regard to case); nothing stored when the
// file is missing; `unreadable` when it is there but cannot be read.
StoredPassword readSecurityFile(const std::filesystem::path& folder, const AccessKeys& keys);

// Whether the prompt asks, from the option letters (case-sensitive) and the stored password:
// "^" asks only when a password is stored, "P" without "^" always asks, neither never asks.
bool promptAsks(std::string_view CodiceAssistenza, const StoredPassword& stored);

// Enter in the prompt: normalises `typed` with mode 0 of the program's form (written back,
// so the masked box shows it) and returns "S" when it equals the stored password and its
// check number equals the stored one, else "N".
std::string checkPassword(std::string& typed, const StoredPassword& stored, const AccessKeys& keys,
                          const SistemaForm& form = SistemaForm::current());

} // namespace framework
