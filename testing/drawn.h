#pragma once
// Tests write the frames of a report as its file holds them, in code page 437 bytes; the
// report programs build them of drawn pieces (text::drawn). These turn the one into the other.
#include "platform/text/box_codes.h"

#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// `fileLine` with every box byte of the pieces the reports draw as that drawn piece: a line
// as a report builds it when all its box bytes are frame.
inline std::string drawn(std::string_view fileLine) {
    std::string s(fileLine);
    for (char& c : s)
        for (char d = 1; d < 32; ++d)
            if (text::isDrawn(d) && text::boxByte(d) == c) c = d;
    return s;
}

// Lines as the report file holds them.
inline std::vector<std::string> filed(std::vector<std::string> lines) {
    for (auto& l : lines) text::toFileForm(l);
    return lines;
}

// Lines read from a report file with every box byte of the pieces as drawn: for comparing
// with lines built of the pieces.
inline std::vector<std::string> drawnLines(std::vector<std::string> lines) {
    for (auto& l : lines) l = drawn(l);
    return lines;
}

} // namespace testing_support
