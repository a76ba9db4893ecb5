#pragma once
// `ParteNome`: a guest's name written surname first, or a place name, split at its last
// two blanks.
#include <string>
#include <string_view>

namespace framework {

struct ParteNomeForm {
    bool commasToDashes = true;   // commas in the last word become "-" ("MARIO,LUIGI" -> "MARIO-LUIGI")
    bool noBlankWhole = false;    // a name without a blank comes back whole, untrimmed, for every part

    static ParteNomeForm current() { return {}; }
    static ParteNomeForm withoutCommaStep() { return {false, false}; }
    static ParteNomeForm wholeWithoutBlank() { return {false, true}; }
};

// Part 0: the last word; 1: what precedes it; 2: the word before the last; 3: what precedes
// that. Each comes back trimmed; a missing part (too few words, a Parte outside 0-3) is empty.
std::string ParteNome(std::string_view Nome, int Parte, const ParteNomeForm& form = ParteNomeForm::current());

} // namespace framework
