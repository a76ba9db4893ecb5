/*
 * Translates between the control codes that stand for frame pieces and their code page 437 bytes.
 * A small list of pieces is spread at compile time into a table indexed by control code, and every
 * test and conversion here reads that table. Filing a line loses the difference between a piece
 * and a letter of the same byte; restoreDrawn regains it from the line as it was built.
 */
#include "platform/text/box_codes.h"

#include <array>

namespace text {

namespace {

struct Piece {
    char code;
    unsigned char box;
    bool vertical;
};

constexpr Piece kPieces[] = {
    {drawn::V, 179, true},           {drawn::H, 196, false},          {drawn::TopLeft, 218, false},
    {drawn::TopRight, 191, false},   {drawn::BottomLeft, 192, false}, {drawn::BottomRight, 217, false},
    {drawn::Down, 194, false},       {drawn::Up, 193, false},         {drawn::Right, 195, true},
    {drawn::Left, 180, true},        {drawn::Cross, 197, false},
};

struct Table {
    // 32 entries are enough because the highest piece code is 0x1E, that is 30.
    std::array<unsigned char, 32> box{};  // 0: not a piece
    std::array<bool, 32> vertical{};
};

constexpr Table table() {
    Table t;
    for (const Piece& p : kPieces) {
        t.box[static_cast<unsigned char>(p.code)] = p.box;
        t.vertical[static_cast<unsigned char>(p.code)] = p.vertical;
    }
    return t;
}

constexpr Table kTable = table();

} // namespace

bool isDrawn(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 && kTable.box[u] != 0;
}

char boxByte(char c) { return isDrawn(c) ? static_cast<char>(kTable.box[static_cast<unsigned char>(c)]) : c; }

bool isVerticalPiece(char c) { return isDrawn(c) && kTable.vertical[static_cast<unsigned char>(c)]; }

bool hasDrawn(std::string_view line) {
    for (char c : line)
        if (isDrawn(c)) return true;
    return false;
}

std::string& toFileForm(std::string& line) {
    for (char& c : line) c = boxByte(c);
    return line;
}

std::string fileForm(std::string_view line) {
    std::string s(line);
    return toFileForm(s);
}

bool restoreDrawn(std::string_view drawnLine, std::string& fileLine) {
    if (drawnLine.size() != fileLine.size()) return false;
    for (size_t i = 0; i < drawnLine.size(); ++i)
        if (boxByte(drawnLine[i]) != fileLine[i]) return false;
    // Writing starts only after the whole line has matched, so a mismatch leaves fileLine
    // untouched. A byte 196 becomes H again where drawnLine has H, and stays "Ä" where drawnLine
    // has the letter.
    for (size_t i = 0; i < drawnLine.size(); ++i)
        if (isDrawn(drawnLine[i])) fileLine[i] = drawnLine[i];
    return true;
}

} // namespace text
