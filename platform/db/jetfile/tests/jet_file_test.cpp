#include "platform/db/jetfile/jet_file.h"

#include "platform/files/files.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace {

namespace fs = std::filesystem;

// Every case reads the sample file, which the repository does not carry.
class JetFile : public ::testing::Test {
protected:
    void SetUp() override {
        if (sample.path.empty()) GTEST_SKIP() << sample.missing;
    }
    const fs::path& dateTest() const { return sample.path; }
    const testing_support::OutsideFile sample = testing_support::jetTestFile("DateTestDatabase.mdb");
};

TEST_F(JetFile, ReadsTablesFieldsAndRows) {
    jetfile::JetFile f = jetfile::JetFile::open(dateTest());
    EXPECT_EQ(f.name(), "DateTestDatabase.mdb");
    ASSERT_EQ(f.tableNames(), std::vector<std::string>{"DateTest"});
    db::TableDef d = f.tableDef("datetest");  // names without regard to case, as Jet's
    EXPECT_EQ(d.name, "DateTest");
    struct Expected {
        const char* name;
        int type, size;
    };
    const Expected fields[] = {{"IDCol", 4, 4},   {"DateTimeCol", 8, 8}, {"DateCol", 8, 8},
                               {"TimeCol", 8, 8}, {"LongTextCol", 12, 0}, {"ShortTextCol", 10, 255}};
    ASSERT_EQ(d.fields.size(), std::size(fields));
    for (size_t i = 0; i < d.fields.size(); ++i) {
        EXPECT_EQ(d.fields[i].name, fields[i].name);
        EXPECT_EQ(static_cast<int>(d.fields[i].type), fields[i].type) << fields[i].name;
        EXPECT_EQ(d.fields[i].size, fields[i].size) << fields[i].name;
    }
    EXPECT_EQ(f.rowCount("DateTest"), 6);

    std::vector<std::vector<db::Value>> rows;
    f.forEachRow("DateTest", [&](const std::vector<db::Value>& r) { rows.push_back(r); });
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], db::Value::longValue(static_cast<int32_t>(i + 1)));
        EXPECT_EQ(rows[i][1].type(), db::ValueType::Date);
        EXPECT_EQ(rows[i][4].type(), db::ValueType::Memo);
        EXPECT_EQ(rows[i][5].type(), db::ValueType::Text);
    }
    EXPECT_EQ(rows[0][1].toText(), "02/12/2021");
    EXPECT_EQ(rows[1][2].toText(), "01/01/9999");
    EXPECT_EQ(rows[2][1].toText(), "01/01/1898");  // before the engine's day 0
    EXPECT_EQ(rows[3][3].toText(), "01/01/0634");
    EXPECT_EQ(rows[1][5].textRef(), "Year 1999");
    EXPECT_EQ(rows[4][4].textRef(), "Escaped new line \\r\\n in field");
    EXPECT_EQ(rows[5][4].textRef(), "New line\r\nin field");
    EXPECT_EQ(rows[5][5].textRef(), "No new line");

    EXPECT_THROW(f.tableDef("Nessuna"), db::Error);
}

void expectRefused(const fs::path& p, int number, const std::string& words) {
    try {
        jetfile::JetFile::open(p);
        ADD_FAILURE() << "opened " << p;
    } catch (const db::Error& e) {
        EXPECT_EQ(e.number(), number) << e.what();
        EXPECT_NE(e.description().find(words), std::string::npos) << e.what();
        EXPECT_NE(e.description().find(files::fromPath(p.filename())), std::string::npos) << e.what();
    }
}

TEST_F(JetFile, RefusesWhatItCannotRead) {
    testing_support::TempFolder folder;
    const std::string bytes = files::readFile(dateTest());
    expectRefused(folder.path() / "Manca.mdb", db::err::kFileNotFoundDb, "Impossibile trovare");
    folder.write("Testo.mdb", "non sono un archivio");
    expectRefused(folder.path() / "Testo.mdb", db::err::kNotAnArchive, "non è un file Jet");
    folder.write("Tagliato.mdb", bytes.substr(0, 4096 * 2 + 100));
    expectRefused(folder.path() / "Tagliato.mdb", db::err::kNotAnArchive, "danneggiato");
    folder.write("Vuoto.mdb", bytes.substr(0, 4096) + std::string(bytes.size() - 4096, '\0'));
    expectRefused(folder.path() / "Vuoto.mdb", db::err::kNotAnArchive, "danneggiato");
    // A block of a table's property list claiming more than the list holds: libmdb would read on
    // past the list, into whatever the heap holds there.
    std::string lists = bytes;
    const std::string idBlock("\x9f\0\0\0\x01\0\x10\0\0\0\x0a\0I\0D\0", 16);
    ASSERT_NE(lists.find(idBlock), std::string::npos);
    for (size_t at = lists.find(idBlock); at != std::string::npos; at = lists.find(idBlock, at + 1)) lists[at + 1] = '\xc1';
    folder.write("Proprieta.mdb", lists);
    expectRefused(folder.path() / "Proprieta.mdb", db::err::kNotAnArchive, "proprietà");
}

// Pages overwritten at random: some files still read, the others are refused with the layer's
// error; none takes the reader down (libmdb left to itself crashes on some of these).
TEST_F(JetFile, DamagedPagesNeverTakeTheReaderDown) {
    testing_support::TempFolder folder;
    const std::string bytes = files::readFile(dateTest());
    // Left to itself, libmdb reads one of these on into memory never written, and goes round a
    // loop for ever or not depending on what the heap holds there.
    jetfile::setSilenceLimit(std::chrono::seconds(3));
    std::mt19937 rng(2);
    int refused = 0;
    for (int k = 0; k < 48; ++k) {
        std::string b = bytes;
        for (int i = 0; i < 20; ++i) b[4096 + rng() % (b.size() - 4096)] = static_cast<char>(rng());
        const std::string name = "Danno" + std::to_string(k) + ".mdb";
        folder.write(name, b);
        try {
            jetfile::JetFile f = jetfile::JetFile::open(folder.path() / name);
            for (const std::string& t : f.tableNames()) f.forEachRow(t, [](const std::vector<db::Value>&) {});
        } catch (const db::Error& e) {
            EXPECT_EQ(e.number(), db::err::kNotAnArchive) << k << ": " << e.what();
            ++refused;
        }
    }
    jetfile::setSilenceLimit(std::chrono::seconds(20));
    EXPECT_GT(refused, 0);
}

} // namespace
