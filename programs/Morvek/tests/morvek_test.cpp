/*
 * Tests the record functions alone, the whole build against files on the test's drive C, and the
 * window with scripted dialogs. The fixture writes the text files, and its rows() reads the
 * resulting tables back as text, so the tests compare what was really stored. The date is fixed,
 * which makes the default for an empty event date predictable.
 */
#include "programs/Morvek/mv_desk.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "testing/temp_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <random>

using namespace morvek;
namespace fs = std::filesystem;

namespace {

const text::Date kOggi = *text::parseDdmmyyyy("15/03/2024");

// A contact record: the eleven fields, each followed by ";;", enclosed in quotes.
std::string contatto(std::vector<std::string> f) {
    // Eleven fields give exactly 22 ";", so each such line is already a complete record for
    // unisciRecord.
    f.resize(11);
    std::string s = "\"";
    for (const std::string& v : f) s += v + ";;";
    return s + "\"";
}

class Morvek : public testing_support::InTempFolder {
protected:
    fs::path c(const char* name) { return files::driveFolder('c') / name; }
    void write(const char* name, const std::vector<std::string>& lines) { files::writeLines(c(name), lines); }
    // Reads a whole table in stored order, each value as text; a Null date shows up as an empty
    // string.
    std::vector<std::vector<std::string>> rows(const char* file, const char* table) {
        db::Database d = db::Database::open(file, files::driveFolder('c'), true);
        std::vector<std::vector<std::string>> out;
        db::Recordset rs = d.openRecordset(table, db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<std::string> r;
            for (int i = 0; i < rs.fieldCount(); ++i) r.push_back(rs.field(i).value().toText());
            out.push_back(r);
        }
        return out;
    }
    // Removes whatever a test or the build left on drive C, so the next test does not find it. Not
    // every test makes all five files.
    void TearDown() override {
        for (const char* f : {"anagrafica.txt", "cont.txt", "cont1.txt", "Anagrafica.mdb", "Contatti.mdb"})
            files::removeIfPresent(c(f));
    }
};

TEST(MorvekRecords, FieldsOfALine) {
    EXPECT_EQ(campi("\"ROSSI;;VIA ROMA 1;;00100;;\""), (std::vector<std::string>{"ROSSI", "VIA ROMA 1", "00100"}));
    EXPECT_EQ(campi("ab"), std::vector<std::string>{""});          // shorter than 4: the empty record
    EXPECT_EQ(campi("\"A;;B;;coda\""), (std::vector<std::string>{"A", "B"}));  // after the last pair: not a field
    EXPECT_EQ(campi("\"A;B;;\""), std::vector<std::string>{"A;B"});
}

// The splitter and the join on damaged input: never a failure, never a character lost.
TEST(MorvekRecords, DamagedInput) {
    // The fixed seed gives the same sequence on every run, so a failing round can be reproduced.
    std::mt19937 rng(11);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::string> lines(1 + rng() % 8);
        std::string all;
        for (std::string& l : lines) {
            const size_t n = rng() % 40;
            // Index 6 is the literal's closing zero byte, so lines also contain NULs; ";" is
            // listed twice to make pairs more frequent.
            for (size_t k = 0; k < n; ++k) l += ";;\"a\xE8 "[rng() % 7];
            all += l;
            EXPECT_NO_THROW(campi(l));
        }
        int incompleti = 0;
        std::vector<std::string> joined = unisciRecord(lines, &incompleti);
        std::string again;
        for (const std::string& l : joined) again += l;
        // The joined lines put end to end must equal the input put end to end, which shows that
        // nothing is dropped, added or reordered.
        EXPECT_EQ(again, all) << round;
        EXPECT_LE(incompleti, 1);
    }
}

TEST_F(Morvek, TheBuild) {
    // After the header come one good address, one line shorter than 4 characters and one record
    // with an empty name; only the first is to be stored.
    write("anagrafica.txt", {"\"RagioneSociale;;Indirizzo;;CAP;;Citta;;Lingua;;Note;;\"",
                             "\"Hotel dell'Orso;;via roma 1;;00100;;Roma;;IT;;cliente storico;;\"", "x",
                             "\";;senza nome;;;;;;;;;;\""});
    const std::string lungo(25, 'T');
    // The BIANCHI record reaches 6, 14 and then 22 ";" over its three lines. VERDI has no date,
    // NERI has an impossible date and a 120 character note, and ULTIMO ends the file incomplete.
    write("cont.txt", {contatto({"RagioneSociale", "Indirizzo", "Tipologia", "Contatto", "DataEvento", "Descrizione",
                                 "TipoEvento", "NoteEvento", "FattoEvento", "Note", "Categoria"}),
                       "\"BIANCHI SPA;;VIA PO 3;;DITTA;;", "MARIO BIANCHI;;01/02/2024;;VISITA;;" + lungo + ";;",
                       "NOTA;;S;;;;A;;\"", contatto({"VERDI", "", "", "", "", "CHIAMATA"}),
                       contatto({"NERI", "", "", "", "31/02/2024", "", "", "", "", std::string(120, 'n')}),
                       "\"ULTIMO;;VIA X;;"});
    Esito e = creaDatabase(kOggi);
    // The record broken over three lines is one line of the contact file now.
    const std::vector<std::string> cont = files::readLines(c("cont.txt"));
    // The header and four records, from seven lines written.
    ASSERT_EQ(cont.size(), 5u);
    EXPECT_EQ(cont[1], "\"BIANCHI SPA;;VIA PO 3;;DITTA;;MARIO BIANCHI;;01/02/2024;;VISITA;;" + lungo + ";;NOTA;;S;;;;A;;\"");
    EXPECT_EQ(files::readLines(c("cont1.txt")), cont);

    auto a = rows("Anagrafica.mdb", "Anagrafica");
    ASSERT_EQ(a.size(), 1u);  // the empty record and the nameless one are not stored
    // Stored values are normalised: capitals, and the apostrophe replaced by the character B4.
    EXPECT_EQ(a[0], (std::vector<std::string>{"HOTEL DELL\xB4ORSO", "VIA ROMA 1", "00100", "ROMA", "IT", "CLIENTE STORICO"}));
    auto k = rows("Contatti.mdb", "Contatti");
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0][0], "BIANCHI SPA");
    EXPECT_EQ(k[0][4], "01/02/2024");
    EXPECT_EQ(k[0][6], std::string(20, 'T'));
    EXPECT_EQ(k[1][4], "15/03/2024");  // an empty date is today's
    EXPECT_EQ(k[2][4], "");            // no date: Null
    EXPECT_EQ(k[2][9], std::string(100, 'N'));
    EXPECT_EQ(k[3][0], "ULTIMO");
    // A field the incomplete record never had is padded as empty and stored as a single space.
    EXPECT_EQ(k[3][2], " ");
    EXPECT_EQ(e.dateNonValide, 1);
    // Only the note of NERI counts. The 25 letter event type is cut as well, but that field is
    // left out of the count.
    EXPECT_EQ(e.testiTagliati, 1);
    EXPECT_EQ(e.recordIncompleti, 1);
    EXPECT_EQ(messaggioFinale(e),
              "Creazione database completata!\r\nL'ultimo contatto di c:\\cont.txt era incompleto: registrato con i "
              "campi mancanti vuoti.\r\nDate dell'evento non valide, lasciate vuote: 1.\r\nTesti più lunghi del loro "
              "campo, tagliati: 1.");
    // A second build starts from empty databases.
    creaDatabase(kOggi);
    // Four rows again and not eight; this run also reads the cont.txt that the first one rewrote.
    EXPECT_EQ(rows("Contatti.mdb", "Contatti").size(), 4u);
}

// The first contact line serves as the header, so one row is expected. The address import is
// missing, yet the contact import must still go through.
TEST_F(Morvek, WithoutTheAddressFile) {
    write("cont.txt", {contatto({"x"}), contatto({"ROSSI"})});
    testing_ui::ScriptedDialogs dialogs;
    MvDeskTop desk([] { return kOggi; });
    testing_ui::showActive(desk);
    testing_ui::saveScreenshot(desk, "Morvek_MvDeskTop");
    // The click returns only after the build and all its boxes are over, so the results can be
    // checked at once.
    desk.T(0).click();
    EXPECT_FALSE(desk.isVisible());
    // The missing file, the finished contact import and the closing message, in that order.
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[0].text, "File Anagrafica.txt non esiste!");
    EXPECT_EQ(dialogs.asked()[0].title, "File inesistente");
    EXPECT_EQ(dialogs.asked()[1].text, "Caricamento completato!");
    EXPECT_EQ(dialogs.asked()[2].title, "Fine lavoro");
    EXPECT_EQ(dialogs.asked()[2].text.find("completata!"), std::string::npos);
    EXPECT_NE(dialogs.asked()[2].text.find("manca c:\\anagrafica.txt"), std::string::npos);
    EXPECT_EQ(rows("Contatti.mdb", "Contatti").size(), 1u);
    // The address database was created all the same, with its table and no rows.
    EXPECT_TRUE(rows("Anagrafica.mdb", "Anagrafica").empty());
}

} // namespace
