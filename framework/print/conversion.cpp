#include "framework/print/conversion.h"

#include "platform/text/box_codes.h"

#include <array>

namespace framework::print {

namespace {

using Table = std::array<char, 256>;

Table identity() {
    Table t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = static_cast<char>(i);
    return t;
}

void set(Table& t, std::initializer_list<int> codes, char to) {
    for (int c : codes) t[static_cast<size_t>(c)] = to;
}

Table bordi() {
    Table t = identity();
    set(t, {179, 180, 183, 186, 195, 204}, '|');
    set(t, {187, 188, 191, 192, 193, 194, 196, 197, 200, 201, 202, 203, 206, 217, 218}, '-');
    return t;
}

// The accented capitals, to lower case.
void lowerCapitals(Table& t) {
    set(t, {192}, '\xE0');  // À -> à
    set(t, {200}, '\xE8');  // È -> è
    set(t, {201}, '\xE9');  // É -> é
    set(t, {204}, '\xEC');  // Ì -> ì
    set(t, {217}, '\xF9');  // Ù -> ù
    set(t, {210}, '\xF2');  // Ò -> ò
}

// The accented capitals are tested before the box rules, so they never become "|" or "-".
Table riga(bool acute) {
    Table t = identity();
    set(t, {179, 180, 183, 186, 195}, '|');
    set(t, {187, 188, 191, 193, 194, 196, 197, 202, 203, 206, 218}, '-');
    lowerCapitals(t);
    if (acute) set(t, {180}, '\'');
    return t;
}

// A letter of the text: the apostrophe the normaliser stored as "´" prints as one.
Table letters(bool lower) {
    Table t = identity();
    if (lower) lowerCapitals(t);
    set(t, {180}, '\'');
    return t;
}

struct Form {
    Table rules, letter;
};

const Form& of(Conversione form) {
    static const Form r{riga(false), letters(true)};
    static const Form a{riga(true), letters(true)};
    static const Form b{bordi(), letters(false)};
    switch (form) {
    case Conversione::Riga: return r;
    case Conversione::RigaAcuto: return a;
    case Conversione::Bordi: return b;
    }
    return r;
}

std::string& byRules(std::string& Riga, const Table& t) {
    for (char& c : Riga) c = t[static_cast<unsigned char>(c)];
    return Riga;
}

} // namespace

char convertedByte(unsigned char code, Conversione form) { return of(form).rules[code]; }

std::string& converti(std::string& Riga, Conversione form) {
    const Table& letter = of(form).letter;
    for (char& c : Riga) {
        if (text::isDrawn(c)) c = text::isVerticalPiece(c) ? '|' : '-';
        else c = letter[static_cast<unsigned char>(c)];
    }
    return Riga;
}

std::string printedText(std::string_view text) {
    std::string s(text);
    return converti(s, Conversione::Bordi);  // no lower-casing: the letters stay as written
}

std::string& ConvertiRiga(std::string& Riga) { return byRules(Riga, of(Conversione::Riga).rules); }
std::string& ConvertiRigaAcuto(std::string& Riga) { return byRules(Riga, of(Conversione::RigaAcuto).rules); }
std::string& ConvertiBordi(std::string& Riga) { return byRules(Riga, of(Conversione::Bordi).rules); }

} // namespace framework::print
