/*
 * Checks the path of an access password from a line of Security.pwd to the verdict "S" or "N". A
 * stored line holds the scrambled password, a comma and a check number; parsing it gives a
 * StoredPassword. promptAsks then decides from the letters whether a question is put at all, and
 * checkPassword judges the typed text. Writing and reading must use the same AccessKeys, which is
 * why nearly every test passes kKeys on both sides.
 */
#include "framework/access.h"

#include "platform/text/casefold.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace framework {
namespace {

const AccessKeys kKeys;

// The line the front office writes for `password`.
std::string securityLine(const std::string& password, const AccessKeys& keys = kKeys) {
    // The string_view cast picks the overload that cannot write back, since the password is const
    // here. Mode 1 scrambles and mode 0 reverses it.
    return CodificaPassword(std::string_view(password), 1, keys) + "," + NumeroControllo(password, keys);
}

TEST(CodificaPassword, RoundTripsEveryUpperCaseCharacter) {
    for (int c = 32; c < 256; ++c) {
        const unsigned char ch = static_cast<unsigned char>(c);
        // Scrambling upper-cases its input first, so a lower-case character could never come back
        // as itself and is left out.
        if (text::upperChar(ch) != ch) continue;
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c >= 0xC0 && c <= 0xDE);
        const std::string one(1, static_cast<char>(ch));
        const std::string scrambled = CodificaPassword(std::string_view(one), 1, kKeys);
        ASSERT_EQ(scrambled.size(), 1u);
        // Characters other than letters and digits are held only to keeping their length of one;
        // they need not survive the round trip.
        if (letterOrDigit) {
            EXPECT_EQ(CodificaPassword(std::string_view(scrambled), 0, kKeys), one) << c;
            // A scrambled comma would end the password too early when the line is parsed, and a
            // carriage return or line feed would end the line itself.
            EXPECT_TRUE(scrambled != "," && scrambled != "\r" && scrambled != "\n") << c;
        }
    }
}

TEST(CodificaPassword, UpperCasesAndWritesBack) {
    std::string t = "segreto";
    // A std::string argument is upper-cased in place as well as scrambled, so the caller sees the
    // text that was really used.
    const std::string scrambled = CodificaPassword(t, 1, kKeys);
    EXPECT_EQ(t, "SEGRETO");
    EXPECT_EQ(scrambled.size(), 7u);
    EXPECT_NE(scrambled, "SEGRETO");
    std::string u = "abc";
    // An unknown mode returns nothing, yet the argument is still upper-cased.
    EXPECT_EQ(CodificaPassword(u, 2, kKeys), "");
    EXPECT_EQ(u, "ABC");
    // The first key is the shift: A is 65, plus 5 gives 70, which is F. Mode 0 takes the 5 off
    // again.
    AccessKeys other{5, 7, 3};
    EXPECT_EQ(CodificaPassword(std::string_view("AB"), 1, other), "FG");
    EXPECT_EQ(CodificaPassword(std::string_view("FG"), 0, other), "AB");
}

TEST(NumeroControllo, SumsCodeTimesFactorPlusAddend) {
    EXPECT_EQ(NumeroControllo("", kKeys), "0");
    // The addend counts once per character: 458 for A and 465 for B make 923. The shift of 127
    // plays no part, because the sum runs over the plain codes.
    EXPECT_EQ(NumeroControllo("AB", AccessKeys{127, 7, 3}), std::to_string(65 * 7 + 3 + 66 * 7 + 3));
    EXPECT_EQ(NumeroControllo("A", AccessKeys{0, 1000, 1}), "65001");
}

TEST(SecurityLine, DamagedLinesAsTheFrontOfficeLeavesThem) {
    const std::string scrambled = CodificaPassword(std::string_view("SEGRETO"), 1, kKeys);
    struct Case { std::string line; const char* password; int32_t check; };
    const Case cases[] = {
        {securityLine("SEGRETO"), "SEGRETO", std::stoi(NumeroControllo("SEGRETO", kKeys))},
        {scrambled, "SEGRETO", 0},               // no comma: all password, no check number
        {scrambled + ",12a3", "SEGRETO", 123},    // letters in the number are dropped
        {scrambled + ",1,2", "SEGRETO", 12},      // a later comma is dropped...
        {scrambled + ",1,,2", "SEGRETO", 1},      // ...unless it follows another: 1,2 rounds to 1
        {scrambled + ",", "SEGRETO", 0},
        {scrambled + ",99999999999", "SEGRETO", 0},  // beyond 32 bits: no check number
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // In each case but the last the part before the first comma still decodes to SEGRETO, so
        // damage to the number costs the check number and not the password.
        const StoredPassword p = parseSecurityLine(c.line, kKeys);
        EXPECT_EQ(p.PasswordDirezione, c.password) << c.line;
        EXPECT_EQ(p.ControlloDirezione, c.check) << c.line;
    }
}

class SecurityFile : public testing_support::InTempFolder {};

TEST_F(SecurityFile, ReadsTheFirstLineWhateverTheNameCase) {
    // The name differs in case from the Security.pwd used below, and the second line would parse
    // as a password of its own if the reader went past the first.
    folder.write("security.PWD", securityLine("SEGRETO") + "\r\nignored,1\r\n");
    const StoredPassword p = readSecurityFile(folder.path(), kKeys);
    EXPECT_EQ(p.PasswordDirezione, "SEGRETO");
    EXPECT_EQ(std::to_string(p.ControlloDirezione), NumeroControllo("SEGRETO", kKeys));
}

TEST_F(SecurityFile, MissingOrEmptyStoresNothing) {
    EXPECT_TRUE(readSecurityFile(folder.path(), kKeys).empty());
    folder.write("Security.pwd", "");
    EXPECT_TRUE(readSecurityFile(folder.path(), kKeys).empty());
}

TEST_F(SecurityFile, UnreadableCountsAsAPasswordNothingMatches) {
    // A folder with the file's name makes the name exist while its content cannot be read as a
    // file.
    std::filesystem::create_directory(folder.path() / "Security.pwd");
    const StoredPassword p = readSecurityFile(folder.path(), kKeys);
    EXPECT_FALSE(p.empty());
    // Being non-empty matters here: with an empty StoredPassword the letter ^ would ask nothing
    // and let everyone in.
    EXPECT_TRUE(promptAsks("^", p));
    std::string typed = "";
    EXPECT_EQ(checkPassword(typed, p, kKeys), "N");
}

// The outcome of the whole access check: "S" without a question, else what Enter decides.
std::string outcome(const std::string& letters, const StoredPassword& stored, std::string typed) {
    // typed is taken by value because checkPassword writes the normalised text back into it.
    if (!promptAsks(letters, stored)) return "S (no question)";
    return checkPassword(typed, stored, kKeys);
}

// P asks whether or not a password is stored, while ^ asks only if there is one. When both are
// present ^ decides, so "P^" without a stored password puts no question.
TEST(AccessTable, LettersTimesStoredPasswordTimesTypedText) {
    const StoredPassword none;
    const StoredPassword stored = parseSecurityLine(securityLine("SEGRETO"), kKeys);
    // The password part is right and only the number after the comma is wrong, which shows that
    // both must match.
    const StoredPassword badCheck =
        parseSecurityLine(CodificaPassword(std::string_view("SEGRETO"), 1, kKeys) + ",999", kKeys);
    const StoredPassword noComma = parseSecurityLine(CodificaPassword(std::string_view("SEGRETO"), 1, kKeys), kKeys);
    struct Case { const char* letters; const StoredPassword* stored; const char* typed; const char* expected; };
    const Case cases[] = {
        {"", &none, "x", "S (no question)"},
        {"", &stored, "x", "S (no question)"},
        {"KU", &stored, "", "S (no question)"},
        {"p", &stored, "x", "S (no question)"},     // the letters are case-sensitive
        {"^", &none, "x", "S (no question)"},
        {"P^", &none, "x", "S (no question)"},       // P and ^ with an empty Security.pwd
        {"^", &stored, "segreto", "S"},              // lower case is accepted
        {"^", &stored, "  SEGRETO ", "S"},           // the current form trims
        {"^", &stored, "SBAGLIATA", "N"},
        {"P^", &stored, "SEGRETO", "S"},
        {"P^", &stored, "", "N"},
        {"P", &stored, "segreto", "S"},
        {"P", &stored, "SEGRET", "N"},
        {"P", &none, "", "N"},                        // P without Security.pwd refuses everyone
        {"P", &none, " ", "N"},
        {"P", &none, "SEGRETO", "N"},
        {"KPU", &badCheck, "SEGRETO", "N"},           // right password, wrong check number
        {"P", &noComma, "SEGRETO", "N"},              // no check number: nothing matches
        {"^", &noComma, "SEGRETO", "N"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(outcome(c.letters, *c.stored, c.typed), c.expected)
            << "letters \"" << c.letters << "\" typed \"" << c.typed << "\"";
}

TEST(AccessTable, TypedTextIsNormalisedByTheProgramsForm) {
    const StoredPassword stored = parseSecurityLine(securityLine("SEGRETO"), kKeys);
    std::string typed = " segreto";
    // The oldest form keeps the leading blank, so " SEGRETO" differs from the stored text, whereas
    // the default form would have trimmed it.
    EXPECT_EQ(checkPassword(typed, stored, kKeys, SistemaForm::oldest()), "N");  // no trimming
    EXPECT_EQ(typed, " SEGRETO");
    // Normalising turns a typed apostrophe into the character 0xB4, so a password with an
    // apostrophe has to be stored with 0xB4 to match.
    const StoredPassword withQuote = parseSecurityLine(securityLine("L\xB4" "ORO"), kKeys);
    std::string quoted = "l'oro";
    EXPECT_EQ(checkPassword(quoted, withQuote, kKeys), "S");
}

} // namespace
} // namespace framework
