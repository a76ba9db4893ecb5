#include "programs/StayExport/schedine.h"

#include "programs/StayExport/tests/schede.h"
#include "programs/guestwire_common/polizia.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/vb.h"
#include "testing/archives/archive_folder.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace stayexport;
namespace F = archives::file;

namespace {

const char kDal[] = "10/03/2024";
const char kAl[] = "12/03/2024";

// Field n (from 1) of a record, by the layout's positions.
std::string campo(const std::string& r, int n) {
    static const size_t larghezze[] = {8, 4, 40, 40, 8, 35, 5, 50, 30, 30, 30, 30, 8, 30, 1, 3, 15, 8, 30, 30};
    size_t da = 0;
    for (int i = 1; i < n; ++i) da += larghezze[i - 1];
    return r.substr(da, larghezze[n - 1]);
}

std::string pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

class Export : public testing_support::InArchivesFolder {
protected:
    void SetUp() override { stayexport_test::schede(archives); }
    std::vector<std::string> righe(const std::string& dal = kDal, const std::string& al = kAl) {
        EsportaSchedine(folder.path(), dal, al, "");
        return files::readLines(folder.path() / kFileSchedine);
    }
    std::string golden() {
        return files::readFile(testing_support::sourceDir() / "programs/StayExport/tests/golden" / kFileSchedine);
    }
};

TEST_F(Export, TheArrivalsThenTheDeparturesByteForByte) {
    const Esportazione e = EsportaSchedine(folder.path(), kDal, kAl, "");
    EXPECT_EQ(e.file, folder.path() / kFileSchedine);
    EXPECT_EQ(e.arrivi, 8);
    EXPECT_EQ(e.partenze, 2);
    const std::string bytes = folder.read(kFileSchedine);
    if (std::getenv("SUITE_WRITE_GOLDEN"))
        files::writeFile(testing_support::sourceDir() / "programs/StayExport/tests/golden" / kFileSchedine, bytes);
    EXPECT_EQ(bytes, golden());
    ASSERT_EQ(bytes.size(), 10u * (kLunghezzaRecord + 2));
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(bytes.substr(i * 437 + 435, 2), "\r\n") << "line " << i + 1;

    // Who is written, in which order: each head followed by its family or else its group;
    // the head with "*" and its member, another hotel's card and the members whose own date
    // or whose head lies outside the range are not.
    std::vector<std::string> chi;
    for (const std::string& r : files::readLines(folder.path() / kFileSchedine))
        chi.push_back(text::Trim(campo(r, 3)) + " " + text::Trim(campo(r, 4)));
    const std::vector<std::string> attesi = {
        "ROSSI MARIO", "DE LUCA ANNA MARIA", "ROSSI LUCA",  // family, members by card then key
        "MEIER HANS", " MEIER",                           // group; a one-word name is a first name
        "BIANCHI LUCA",                                   // came and went: here and below
        "VERDI PIERO", "VERDI ELSA",                      // both marks: the family only
        "BIANCHI LUCA", "NERI ADA"};                      // departures
    EXPECT_EQ(chi, attesi);
}

TEST_F(Export, TheFieldsOfTheGoldenCards) {
    const std::vector<std::string> r = righe();
    ASSERT_EQ(r.size(), 10u);
    // The head of the family, field by field.
    const std::vector<std::string> rossi = {
        "00000500", "0101", pad("ROSSI", 40), pad("MARIO", 40), "20240310", pad("VIA ROMA 1", 35), "22063",
        pad("CANTU'", 50), pad("CO", 30), pad("ITALIA", 30), pad("ITALIA", 30), pad("CANTU'", 30), "19700101",
        pad("CO", 30), "M", "CI ", pad("AB1234567", 15), "20200115", pad("COMUNE DI CANTU'", 30), pad("ITALIA", 30)};
    for (int n = 1; n <= 20; ++n) EXPECT_EQ(campo(r[0], n), rossi[static_cast<size_t>(n - 1)]) << "field " << n;
    // 1899 and a stored 30 February: no birth date; an empty residence: 50 blanks.
    EXPECT_EQ(campo(r[1], 3), pad("DE LUCA ANNA", 40));
    EXPECT_EQ(campo(r[1], 13), std::string(8, ' '));
    EXPECT_EQ(campo(r[1], 8), std::string(50, ' '));
    EXPECT_EQ(campo(r[1], 12), pad("SAN FERMO DELLA BATTAGLIA", 30));
    EXPECT_EQ(campo(r[2], 13), std::string(8, ' '));
    EXPECT_EQ(campo(r[2], 18), std::string(8, ' '));
    // The group's head: room 5, the residence's leading blank kept, a document type cut to 3.
    EXPECT_EQ(r[3].substr(0, 12), "000006000005");
    EXPECT_EQ(campo(r[3], 8), pad(" ZURIGO", 50));
    EXPECT_EQ(campo(r[3], 11), pad("SVIZZERA", 30));
    EXPECT_EQ(campo(r[3], 14), pad("ZH", 30));
    EXPECT_EQ(campo(r[3], 16), "PAS");
    // The member: codes found without regard to case, in any hotel's rows, cut to 30; a
    // one-word birth place has no province and no nation of birth.
    EXPECT_EQ(campo(r[4], 10), "REGNO UNITO DI GRAN BRETAGNA E");
    EXPECT_EQ(campo(r[4], 20), pad("SVIZZERA", 30));
    EXPECT_EQ(campo(r[4], 11), std::string(30, ' '));
    EXPECT_EQ(campo(r[4], 14), std::string(30, ' '));
    // A guest who came and went within the range: the same record twice.
    EXPECT_EQ(r[5], r[8]);
    EXPECT_EQ(campo(r[9], 5), "20240301");  // the departures carry the arrival date
}

// The dates reach the queries as values and are read by place: what follows the tenth
// character is never read, and a quote where the date is read selects nothing, as do empty
// dates; the file is then empty, replacing the earlier one.
TEST_F(Export, DatesAreValuesNeverSql) {
    EXPECT_EQ(righe("01/01/2024' or 'x", kAl), righe("01/01/2024", kAl));
    for (const auto& [dal, al] : std::vector<std::pair<std::string, std::string>>{
             {kDal, "' or ''='"}, {"' or ''='", "' or ''='"}, {"", ""}}) {
        folder.write(kFileSchedine, "vecchio");
        EXPECT_TRUE(righe(dal, al).empty()) << dal << " " << al;
        EXPECT_EQ(folder.read(kFileSchedine), "");
    }
}

// A card number that does not fit 8 digits or a room of more than 4 characters stops the
// export before anything is put in place, naming the card.
TEST_F(Export, ANumberThatDoesNotFitStopsTheExport) {
    struct Caso {
        db::Value schedina;
        const char* camera;
        const char* messaggio;
    } casi[] = {{123456789, "101", "La schedina n. 123456789 (ROSSI MARIO, camera 101) ha un numero che non sta in 8 cifre."},
                {-1, "101", "La schedina n. -1 (ROSSI MARIO, camera 101) ha un numero che non sta in 8 cifre."},
                {500, " 10101", "La schedina n. 500 (ROSSI MARIO, camera 10101) ha una camera di più di 4 caratteri."}};
    for (const Caso& c : casi) {
        db::Database d = archives.open(F::SchedaCliente);
        d.execute("UPDATE Scheda_Cliente SET NumeroSchedina = ?, NumeroCamera = ? WHERE NumeroProgressivo = 11",
                  {c.schedina, db::Value(std::string(c.camera))});
        d.close();
        folder.write(kFileSchedine, "vecchio");
        try {
            EsportaSchedine(folder.path(), kDal, kAl, "");
            ADD_FAILURE() << c.messaggio;
        } catch (const guestwire::Errore& e) {
            EXPECT_EQ(std::string(e.what()), c.messaggio);
        }
        EXPECT_EQ(folder.read(kFileSchedine), "vecchio");
    }
}

TEST_F(Export, TheWorkingFolderIsATextBeforeTheName) {
    testing_support::TempFolder drives;
    testing_support::ScopedEnv root("SUITE_DRIVE_ROOT", drives.path().c_str());
    // No separator is put in: "C:\DATI" writes DATISchedine.txt at the root of C.
    EXPECT_EQ(EsportaSchedine(folder.path(), kDal, kAl, "C:\\DATI").file, files::driveFolder('c') / "DATISchedine.txt");
    std::filesystem::create_directory(folder.path() / "uscita");
    EXPECT_EQ(EsportaSchedine(folder.path(), kDal, kAl, "uscita\\").file, folder.path() / "uscita" / kFileSchedine);
    EXPECT_EQ(files::readLines(folder.path() / "uscita" / kFileSchedine).size(), 10u);
    // A folder that does not exist, a share: a message and no file.
    for (const char* d : {"C:\\NESSUNA\\", "nessuna\\", "\\\\server\\dati\\"}) {
        try {
            EsportaSchedine(folder.path(), kDal, kAl, d);
            ADD_FAILURE() << d;
        } catch (const guestwire::Errore& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + d + "\""), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(files::exists(folder.path() / kFileSchedine));
    EXPECT_FALSE(files::exists(files::driveFolder('c') / "NESSUNA"));
}

TEST_F(Export, WithoutTheCodeTableNothingIsWritten) {
    std::filesystem::remove(files::resolve(folder.path(), F::Comuni));
    EXPECT_ANY_THROW(EsportaSchedine(folder.path(), kDal, kAl, ""));
    EXPECT_FALSE(files::exists(folder.path() / kFileSchedine));
}

TEST_F(Export, ThePathsiFile) {
    EXPECT_EQ(leggiDirectory(folder.path()), "");
    scriviDirectory(folder.path(), "C:\\DATI\\");
    EXPECT_EQ(folder.read(kFileDirectory), "C:\\DATI\\\r\n");
    EXPECT_EQ(leggiDirectory(folder.path()), "C:\\DATI\\");
    scriviDirectory(folder.path(), "");
    EXPECT_EQ(folder.read(kFileDirectory), "\r\n");
    EXPECT_EQ(leggiDirectory(folder.path()), "");
}

class Record : public ::testing::Test {
protected:
    TabellaCodici codici{{{0, "I", "ITALIA"}, {2, "CO", "COMO"}, {0, "CO", "COLOMBIA"}}};
    framework::MonthTable mesi;
    Schedina scheda() {
        Schedina s;
        s.NumeroSchedina = 7;
        s.NumeroCamera = "5";
        s.NomeCliente = "ROSSI MARIO";
        s.DataArrivo = "20240310";
        s.LuogoNascita = "SAN SIRO CO I";
        s.DataNascita = "20000229";
        s.Sesso = "M";
        return s;
    }
};

TEST_F(Record, TheFieldsByTheirPlace) {
    Schedina s = scheda();
    std::string r = recordSchedina(s, codici, mesi);
    EXPECT_EQ(r.substr(0, 12), "000000070005");
    EXPECT_EQ(campo(r, 11), pad("ITALIA", 30));
    EXPECT_EQ(campo(r, 12), pad("SAN SIRO", 30));
    EXPECT_EQ(campo(r, 13), "20000229");       // a leap day
    EXPECT_EQ(campo(r, 14), pad("CO", 30));    // the province row, not the nation of the same code
    struct Caso {
        const char* nascita;
        const char* campo13;
    } date[] = {{"20240230", "        "}, {"18991231", "        "}, {"19000101", "19000101"}, {" ", "        "},
                {"2024031", "        "}, {"202403101", "        "}, {"20231301", "        "}, {"20230229", "        "}};
    for (const Caso& c : date) {
        s.DataNascita = c.nascita;
        EXPECT_EQ(campo(recordSchedina(s, codici, mesi), 13), c.campo13) << c.nascita;
    }
    s = scheda();
    s.NomeCliente = "DE LUCA ANNA MARIA";
    s.LuogoNascita = "ROMA AB I";  // AB is no province
    r = recordSchedina(s, codici, mesi);
    EXPECT_EQ(campo(r, 3), pad("DE LUCA ANNA", 40));
    EXPECT_EQ(campo(r, 4), pad("MARIA", 40));
    EXPECT_EQ(campo(r, 14), std::string(30, ' '));
}

// However odd the card, the record is 435 characters.
TEST_F(Record, OddCardsStill435Characters) {
    const std::string texts[] = {"", " ", "X", "UNA PAROLA", "'''", std::string(300, 'A'), "A B C D E F G",
                                 std::string(60, ' ') + "Z"};
    for (const std::string& t : texts) {
        Schedina s;
        s.NumeroSchedina = 99999999;
        s.NumeroCamera = "1234";
        s.NomeCliente = s.DataArrivo = s.Indirizzo = s.CAP = s.Residenza = s.Provincia = s.Stato = s.LuogoNascita =
            s.DataNascita = s.Sesso = s.TipoDocumento = s.NumeroDocumento = s.DataRilascioDocumento =
                s.AutoritaRilascioDocumento = s.Nazione = t;
        EXPECT_EQ(recordSchedina(s, codici, mesi).size(), kLunghezzaRecord) << t;
    }
}

} // namespace
