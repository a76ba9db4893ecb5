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

// A letter of the text as written: only the apostrophe the normaliser stored as "´" prints
// as one.
Table letters() {
    Table t = identity();
    set(t, {180}, '\'');
    return t;
}

const Table& rulesOf(Conversione form) {
    static const Table r = riga(false), a = riga(true), b = bordi();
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

char convertedByte(unsigned char code, Conversione form) { return rulesOf(form)[code]; }

std::string& converti(std::string& Riga, Conversione) {
    static const Table letter = letters();
    for (char& c : Riga) {
        if (text::isDrawn(c)) c = text::isVerticalPiece(c) ? '|' : '-';
        else c = letter[static_cast<unsigned char>(c)];
    }
    return Riga;
}

std::string printedText(std::string_view text) {
    std::string s(text);
    return converti(s, Conversione::Bordi);
}

std::string& ConvertiRiga(std::string& Riga) { return byRules(Riga, rulesOf(Conversione::Riga)); }
std::string& ConvertiRigaAcuto(std::string& Riga) { return byRules(Riga, rulesOf(Conversione::RigaAcuto)); }
std::string& ConvertiBordi(std::string& Riga) { return byRules(Riga, rulesOf(Conversione::Bordi)); }

} // namespace framework::print
