/*
 * Checks the conversion of the codes 179 to 218 at two levels. The first and last tests call the
 * converting functions directly on bytes; the middle one sends a line through printOnPort and
 * compares what the port would receive. Both table-driven tests share kRows, but the print path
 * expects something else from it: there a raw byte counts as a letter, and only the text::drawn
 * pieces become "|" and "-".
 */
#include "framework/print/conversion.h"
#include "framework/print/print_paths.h"
#include "platform/text/box_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace framework::print;

namespace {

// One code with its expected result in three forms: 192 gives "à" in the first two and "-" in the
// third.
struct Row {
    int code;
    const char* riga;   // ConvertiRiga
    const char* acuto;  // its acute-accent form
    const char* bordi;  // ConvertiBordi
};

// "=" : the byte stays as it is.
const std::vector<Row> kRows = {
    {179, "|", "|", "|"}, {180, "|", "'", "|"}, {181, "=", "=", "="}, {182, "=", "=", "="},
    {183, "|", "|", "|"}, {184, "=", "=", "="}, {185, "=", "=", "="}, {186, "|", "|", "|"},
    {187, "-", "-", "-"}, {188, "-", "-", "-"}, {189, "=", "=", "="}, {190, "=", "=", "="},
    {191, "-", "-", "-"}, {192, "à", "à", "-"}, {193, "-", "-", "-"}, {194, "-", "-", "-"},
    {195, "|", "|", "|"}, {196, "-", "-", "-"}, {197, "-", "-", "-"}, {198, "=", "=", "="},
    {199, "=", "=", "="}, {200, "è", "è", "-"}, {201, "é", "é", "-"}, {202, "-", "-", "-"},
    {203, "-", "-", "-"}, {204, "ì", "ì", "|"}, {205, "=", "=", "="}, {206, "-", "-", "-"},
    {207, "=", "=", "="}, {208, "=", "=", "="}, {209, "=", "=", "="}, {210, "ò", "ò", "="},
    {211, "=", "=", "="}, {212, "=", "=", "="}, {213, "=", "=", "="}, {214, "=", "=", "="},
    {215, "=", "=", "="}, {216, "=", "=", "="}, {217, "ù", "ù", "-"}, {218, "-", "-", "-"},
};

// Turns a table entry into the expected string: "=" with 181 gives the single byte 181, while "|"
// with 179 gives "|".
std::string expect(const char* e, int code) {
    return std::string(e) == "=" ? std::string(1, static_cast<char>(code)) : std::string(e);
}

// The bytes a port receives for one report line, with or without the option letter K.
std::string printed(const std::string& line, Conversione form, bool k) {
    PrintJob job;
    job.conversion = form;
    job.convert = !k;
    // No control bytes and a page length of 0, so that the output compared holds just the line,
    // its CR LF and the form feed.
    job.controlBytes.clear();
    job.pageLength = 0;
    std::string out;
    bool given = false;
    LineSource src = [&](std::string& l) {
        // Hands out the line once and then reports the end. The flag lives outside the lambda and
        // is captured by reference, so a copy of the source would share it.
        if (given) return false;
        l = line;
        given = true;
        return true;
    };
    // The port is replaced by a function that collects the bytes in `out`.
    printOnPort([&](std::string_view b) { out.append(b); }, job, &src);
    return out;
}

} // namespace

TEST(Conversion, EveryBoxCodeInEachForm) {
    // 218 - 179 + 1 = 40 rows; the test stops here if the table loses or gains one.
    ASSERT_EQ(kRows.size(), 40u);
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.code);
        const std::string in(1, static_cast<char>(r.code));
        // Three copies, because each function changes its argument in place and would spoil the
        // input of the next.
        std::string a = in, b = in, c = in;
        EXPECT_EQ(ConvertiRiga(a), expect(r.riga, r.code));
        EXPECT_EQ(ConvertiRigaAcuto(b), expect(r.acuto, r.code));
        EXPECT_EQ(ConvertiBordi(c), expect(r.bordi, r.code));
    }
}

// On the print path a byte the report did not draw is the letter it is whatever its code; every
// form prints the normaliser's "´" as "'".
// The pieces it drew print as "|" and "-", and with K as their code page 437 bytes.
TEST(Conversion, PrintConvertsWithoutKAndKeepsEveryByteWithK) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.code);
        const std::string in(1, static_cast<char>(r.code));
        // 180 is the one code whose letter changes on the way to the port, and it does so in each
        // of the three forms.
        const std::string letter = r.code == 180 ? "'" : in;
        EXPECT_EQ(printed(in, Conversione::Riga, false), letter + "\r\n\x0C");
        EXPECT_EQ(printed(in, Conversione::RigaAcuto, false), letter + "\r\n\x0C");
        EXPECT_EQ(printed(in, Conversione::Bordi, false), letter + "\r\n\x0C");
        // With K even 180 goes out unchanged.
        EXPECT_EQ(printed(in, Conversione::Riga, true), in + "\r\n\x0C");
        EXPECT_EQ(printed(in, Conversione::Bordi, true), in + "\r\n\x0C");
    }
    namespace D = text::drawn;
    struct Piece { char drawn; const char* printed; const char* box; };
    // The upright and the two side pieces print as "|"; corners, tees up and down, the cross and
    // the horizontal print as "-".
    for (const Piece& p : {Piece{D::V, "|", "\xB3"}, Piece{D::Left, "|", "\xB4"}, Piece{D::Right, "|", "\xC3"},
                           Piece{D::H, "-", "\xC4"}, Piece{D::TopLeft, "-", "\xDA"}, Piece{D::TopRight, "-", "\xBF"},
                           Piece{D::BottomLeft, "-", "\xC0"}, Piece{D::BottomRight, "-", "\xD9"}, Piece{D::Down, "-", "\xC2"},
                           Piece{D::Up, "-", "\xC1"}, Piece{D::Cross, "-", "\xC5"}}) {
        SCOPED_TRACE(p.box);
        const std::string in(1, p.drawn);
        for (Conversione f : {Conversione::Riga, Conversione::RigaAcuto, Conversione::Bordi}) {
            EXPECT_EQ(printed(in, f, false), std::string(p.printed) + "\r\n\x0C");
            // With K the form makes no difference: the piece goes out as its box code.
            EXPECT_EQ(printed(in, f, true), std::string(p.box) + "\r\n\x0C");
        }
    }
}

TEST(Conversion, InPlaceWholeLineAndOtherBytesKept) {
    std::string line = "\xDA\xC4\xBF Totale \xB3 1.234,50 \xC0\xC4\xD9 \x80";
    std::string& r = ConvertiRiga(line);
    // The result must be the caller's own string, not a copy.
    EXPECT_EQ(&r, &line);
    // The last group shows the ambiguity of the direct functions: C0 C4 D9, a bottom frame edge,
    // comes out as "à-ù" here, and as "---" from ConvertiBordi below.
    EXPECT_EQ(line, "--- Totale | 1.234,50 à-ù \x80");
    std::string b = "\xC0\xC4\xD9";
    EXPECT_EQ(ConvertiBordi(b), "---");
    // The other 216 byte values must come back unchanged. The loop counts in int because an
    // unsigned char would wrap at 255 and never end it.
    for (int code = 0; code < 256; ++code) {
        if (code >= 179 && code <= 218) continue;
        EXPECT_EQ(convertedByte(static_cast<unsigned char>(code), Conversione::Riga), static_cast<char>(code));
        EXPECT_EQ(convertedByte(static_cast<unsigned char>(code), Conversione::Bordi), static_cast<char>(code));
    }
}
