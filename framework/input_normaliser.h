#pragma once
// The input normaliser `Sistema`: every typed text, code and amount passes through it before
// it is shown back, searched for or stored. The programs carry different forms of it; each
// form is a set of options of this one routine.
#include <optional>
#include <string>
#include <string_view>

namespace framework {

struct SistemaForm {
    enum class Apostrophe {
        Acute,  // "'" becomes "´" (code 180), so it can never end a quoted value
        Drop,   // "'" is dropped
        Blank,  // "'" and "´" become one blank
    };
    enum class Null {
        Blank,        // a Null text becomes one blank (written back) and is normalised as such
        EmptyResult,  // a Null text gives an empty result at once
    };
    // How mode 2 filters and formats an amount.
    enum class Amount {
        Decimal,       // digits, "-", ","; a "." third from the end becomes ","; "##,###,##0.00"
        AllCommas,     // digits, "-"; every "," and "." becomes ","; the last one is the decimal
                       // comma, earlier ones group thousands; "##,###,##0.00"
        WholeNumber,   // digits, "-", ","; "." dropped; "#,###,###,##0"
        TwoDecimals,   // digits, "-", ","; "." dropped; "#,###,###,##0.00"
    };

    bool trim = true;
    Apostrophe apostrophe = Apostrophe::Acute;
    Null null = Null::Blank;
    int highestMode = 4;          // modes above it keep nothing
    bool mode1KeepsPoint = true;  // mode 1 keeps "." besides digits, "," and "-"
    Amount amount = Amount::Decimal;

    // The current form: trims, Null to one blank, apostrophe to "´", modes 0 to 4.
    static SistemaForm current() { return {}; }
    // Modes 0-3 (with Null handling, so a Null never stops the program).
    static SistemaForm modesToThree() { return {.highestMode = 3}; }
    // Modes 0-3; a Null text gives an empty result at once.
    static SistemaForm nullGivesEmpty() { return {.null = Null::EmptyResult, .highestMode = 3}; }
    // Modes 0-3; mode 0 turns "'" and "´" into a blank.
    static SistemaForm apostropheToBlank() { return {.apostrophe = Apostrophe::Blank, .highestMode = 3}; }
    // Modes 0-3, or 0-2; mode 2 turns every "," and "." into ",".
    static SistemaForm allCommas(int highestMode = 3) { return {.highestMode = highestMode, .amount = Amount::AllCommas}; }
    // Modes 0-2; modes 1 and 2 drop "."; mode 2 gives a whole number with grouping, or
    // `amount` TwoDecimals; mode 0 turns apostrophes to acute accents or drops them.
    static SistemaForm wholeNumber(bool trim, Amount amount = Amount::WholeNumber,
                                   Apostrophe apostrophe = Apostrophe::Acute) {
        return {.trim = trim, .apostrophe = apostrophe, .highestMode = 2, .mode1KeepsPoint = false, .amount = amount};
    }
    // Modes 0-1, no trimming.
    static SistemaForm textAndNumber() { return {.trim = false, .highestMode = 1}; }
    // Modes 0-1, no trimming, mode 0 drops each apostrophe, mode 1 drops ".".
    static SistemaForm oldest() {
        return {.trim = false, .apostrophe = Apostrophe::Drop, .highestMode = 1, .mode1KeepsPoint = false};
    }
};

// Normalises `Testo` by `Tipo`:
//   0 text: upper case, apostrophes by the form; an empty result is one blank;
//   1 digits and signs ("0"-"9", ",", "-", "."); an empty result is "0";
//   2 an amount with a decimal comma, formatted "##,###,##0.00" (by the form);
//   3 digits and signs, read with every "." grouping thousands, formatted "##,###,##0.00";
//   4 an amount with a decimal point and no grouping, for arithmetic ("1.234,50" -> "1234.50");
//   any other Tipo keeps nothing, so the result is "0".
// The trimmed text (or one blank for Null) is written back into `Testo`, as the callers
// expect; an rvalue or a view is only read. Never fails: unwanted characters are dropped.
std::string Sistema(std::string& Testo, int Tipo, const SistemaForm& form = SistemaForm::current());
std::string Sistema(std::optional<std::string>& Testo, int Tipo, const SistemaForm& form = SistemaForm::current());
std::string Sistema(std::string_view Testo, int Tipo, const SistemaForm& form = SistemaForm::current());

} // namespace framework
