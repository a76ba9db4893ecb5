#include "platform/files/line_file.h"

#include "platform/files/tests/fixture.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using Lines = files_test::Folder;
using V = std::vector<std::string>;

TEST(SplitLines, AcceptsEveryLineEnd) {
    struct Case {
        std::string bytes;
        V lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}}, // a last line without end is kept
        {"a\r\n\r\n", {"a", ""}},
        {"\n", {""}},
        {"a\rb\r\n", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}}, // a CR after the LF that ends a line, and a lone CR
        {"ab\r\rc\r", {"ab", "", "c"}},
        {"\x0C\r\n\xE8\xB3\r\n", {"\x0C", "\xE8\xB3"}}, // form feed and single-byte text as they are
        {std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) EXPECT_EQ(files::splitLines(c.bytes), c.lines) << c.bytes;
}

TEST_F(Lines, ReaderAgreesWithSplitAcrossChunkBorders) {
    // A CR at the end of a 64 KiB chunk and its LF at the start of the next.
    std::string bytes(65535, 'x');
    bytes += "\r\nsecond\nthird\r";
    bytes += std::string(70000, 'y');
    put("big", bytes);
    files::LineReader reader(at("big"));
    V lines;
    std::string line;
    while (reader.next(line)) lines.push_back(line);
    EXPECT_EQ(lines, files::splitLines(bytes));
    EXPECT_TRUE(reader.atEnd());
    EXPECT_THROW(files::LineReader(at("manca")), files::Error);
}

TEST_F(Lines, WrittenWithCrLfAndAppended) {
    files::writeLines(at("fd1"), {"Località", "", "fine"});
    EXPECT_EQ(get("fd1"), "Località\r\n\r\nfine\r\n");
    files::appendLine(at("fd1"), "altro");
    files::appendBytes(at("fd1"), "\x0C");
    EXPECT_EQ(get("fd1"), "Località\r\n\r\nfine\r\naltro\r\n\x0C");
    files::appendLine(at("nuovo.log"), "uno");
    EXPECT_EQ(files::readLines(at("nuovo.log")), V{"uno"});
    {
        files::AppendFile raw(at("raw.txt"));
        raw.write("ab");
        raw.write("c\r");
    }
    EXPECT_EQ(get("raw.txt"), "abc\r");
}

TEST_F(Lines, AtomicFileKeepsTheOrderAcrossItsBufferBorders) {
    // Short pieces filling the buffer past its 64 KiB, then one piece larger than the buffer.
    std::string expected;
    files::AtomicFile out(at("Lista.txt"));
    for (int i = 0; i < 9000; ++i) {
        const std::string line = "riga " + std::to_string(i);
        out.writeLine(line);
        out.write("|");
        expected += line + "\r\n|";
    }
    const std::string big(200000, 'z');
    out.write(big);
    out.writeLine("fine");
    expected += big + "fine\r\n";
    out.commit();
    EXPECT_EQ(get("Lista.txt"), expected);
}

TEST_F(Lines, AtomicReplaceLeavesTheOldFileOnFailure) {
    put("Tipora.pss", "vecchio\r\n");
    {
        files::AtomicFile out(at("Tipora.pss"));
        out.writeLine("nuovo a metà");
        // Dropped without commit(), as when a write step throws.
    }
    EXPECT_EQ(get("Tipora.pss"), "vecchio\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1); // no swap file left

    // A writer that dies half-way.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        files::AtomicFile out(at("Tipora.pss"));
        out.write("nuovo a me");
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(get("Tipora.pss"), "vecchio\r\n");

    files::AtomicFile out(at("Tipora.pss"));
    out.writeLine("nuovo");
    EXPECT_EQ(get("Tipora.pss"), "vecchio\r\n"); // nothing shows before commit
    out.commit();
    EXPECT_EQ(get("Tipora.pss"), "nuovo\r\n");
}

TEST(Items, ReadAsTheOldInputStatement) {
    struct Case {
        std::string line;
        V items;
    } cases[] = {
        {"\"COM2\"", {"COM2"}},
        {"3", {"3"}},
        {"\"a,b\",12,\"c\"", {"a,b", "12", "c"}},
        {"  7 , 8", {"7", "8"}},
        {"\"ab\"cd,ef", {"ab", "ef"}}, // after the closing quote, up to the comma, is dropped
        {"\"senza fine", {"senza fine"}},
        {"\"dice \"ciao\"\"", {"dice "}}, // a quote inside is not escaped, as before
        {"", {""}},
        {"a,", {"a", ""}},
        {"\"\"", {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(files::splitItems(c.line), c.items) << c.line;
}

TEST_F(Lines, ItemsWrittenAndReadBack) {
    files::writeLines(at("ZIDIRUROVO.INI"), {files::quoted("COM2"), "1", files::quoted("Presenza stringa"),
                                             files::itemLine({files::quoted("a, b"), "1.5"})});
    EXPECT_EQ(get("ZIDIRUROVO.INI"), "\"COM2\"\r\n1\r\n\"Presenza stringa\"\r\n\"a, b\",1.5\r\n");
    EXPECT_EQ(files::readItems(files::resolve(folder.path(), "zidirurovo.ini")),
              (V{"COM2", "1", "Presenza stringa", "a, b", "1.5"}));
}

TEST(Fields, SplitOnTheDelimiterOnly) {
    struct Case {
        std::string line;
        char delimiter;
        V fields;
    } cases[] = {
        {"a;b;;c", ';', {"a", "b", "", "c"}},
        {"a\tb", '\t', {"a", "b"}},
        {"1|2|", '|', {"1", "2", ""}},
        {"\"x,y\",z", ',', {"\"x", "y\"", "z"}},
        {"", ';', {""}},
    };
    for (const auto& c : cases) EXPECT_EQ(files::splitFields(c.line, c.delimiter), c.fields) << c.line;
}

TEST_F(Lines, FixedRecordsWithoutLineEnd) {
    const size_t len = 80;
    std::string first(80, 'a'), second(80, 'b');
    EXPECT_EQ(files::appendRecord(at("STR1.DAT"), len, first), 1u);
    EXPECT_EQ(files::appendRecord(files::resolve(folder.path(), "str1.dat"), len, second), 2u);
    EXPECT_EQ(get("STR1.DAT"), first + second);
    EXPECT_EQ(files::recordCount(at("STR1.DAT"), len), 2u);
    EXPECT_EQ(files::readRecord(at("STR1.DAT"), len, 2), second);

    // A short tail is not a record: the next one goes at floor(size / len) + 1 over it.
    files::appendBytes(at("STR1.DAT"), "zzz");
    EXPECT_EQ(files::appendRecord(at("STR1.DAT"), len, "corto"), 3u);
    EXPECT_EQ(files::readRecord(at("STR1.DAT"), len, 3), "corto" + std::string(75, ' '));
    EXPECT_EQ(files::length(at("STR1.DAT")), 240u);

    files::writeRecord(at("STR1.DAT"), len, 1, "primo");
    EXPECT_EQ(files::readRecord(at("STR1.DAT"), len, 1).substr(0, 6), "primo ");

    for (size_t n : {0u, 4u}) {
        try {
            files::readRecord(at("STR1.DAT"), len, n);
            ADD_FAILURE();
        } catch (const files::Error& e) {
            EXPECT_EQ(e.number(), 62);
        }
    }
    EXPECT_THROW(files::appendRecord(at("STR1.DAT"), len, std::string(81, 'x')), files::Error);
    EXPECT_EQ(files::length(at("STR1.DAT")), 240u); // a refused record writes nothing
}

} // namespace
