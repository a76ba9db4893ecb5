#include "programs/IslandStats/esporta.h"

#include "programs/IslandStats/tests/fixture.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/ui/shell_recorder.h"

#include <gtest/gtest.h>

using namespace islandstats;
using namespace islandstats_test;

namespace {

const std::string kIntestazione = "ERRORI RISCONTRATI\r\n" + std::string(37, '-') + "\r\n\r\n";

class Esporta : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        nazioni(archives);
        // Both card archives exist, even when a test gives one of them no rows.
        archives.create(F::SchedaCliente);
        archives.create(F::SchedaStoricoClienti);
    }
    void inCasa(const testing_support::Rows& rows) const { archives.add(F::SchedaCliente, "Scheda_Cliente", kColonne, rows); }
    void storico(const testing_support::Rows& rows) const {
        archives.add(F::SchedaStoricoClienti, "Scheda_Cliente", kColonne, rows);
    }
    Esito esporta(const std::string& anno = "2024", const std::string& mese = "6") {
        return EsportaMese(folder.path(), anno, mese);
    }
    std::string uscita(const std::string& nome = "06400006.txt") const {
        return files::readFile(drive.islandstats() / nome);
    }
    std::string errori() const { return folder.read(kErrori); }

    testing_support::ScopedEnv senzaDirov{"DIROV", nullptr};
    Drive drive{folder.path()};
    testing_ui::ShellRecorder shell;
};

TEST_F(Esporta, AnItalianArrivalAndAForeignDeparture) {
    inCasa({{1, 1, "ROSSI MARIO", "20240605", "20240610", " ", "N", "AB", "I"}});
    storico({{2, 1, "MEIER HANS", "20240520", "20240603", "20240603", "S", "ZH", "CH"}});
    const Esito e = esporta("2024", "06");
    EXPECT_EQ(e.file, drive.islandstats() / "06400006.txt");
    EXPECT_EQ(e.righe, 2);
    EXPECT_EQ(uscita(), "20240603XYZ  P\r\n"
                        "20240605ITAABA\r\n");
    // The error list is opened also with only its heading.
    EXPECT_EQ(errori(), kIntestazione);
    EXPECT_EQ(shell.lines(), std::vector<std::string>{"start notepad ISErrori.txt"});
}

TEST_F(Esporta, WhichCardsGiveWhichLines) {
    inCasa({
        // Arrived the month before and still here: no line.
        {10, 1, "PRIMA ADA", "20240520", "20240620", " ", "N", "MI", "I"},
        // Departed, real departure in the month: that date.
        {11, 1, "BIANCHI UGO", "20240610", "20240615", "20240612", "S", "TO", "I"},
        // Departed, real departure outside the month: the planned date, also outside it.
        {12, 1, "VERDI PIA", "20240628", "20240702", "20240705", "S", "RM", "I"},
        // Another hotel's card gives nothing.
        {13, 2, "ALTRO HOTEL", "20240610", "20240611", "20240611", "S", "RM", "I"},
        // Not yet coded: its CAP as stored, as three blanks.
        {14, 1, "MULLER KARL", "20240620", "20240625", " ", "N", " ", "D"},
        // A code that is no nation, on two lines.
        {15, 1, "NESSUNO", "20240611", "20240612", "20240612", "S", " ", "ZZ"},
        // A province code of three characters is cut to two and the card listed.
        {16, 1, "NERI ELSA", "20240622", "20240630", " ", "N", "ABC", "I"},
    });
    storico({
        // Came and went within the month.
        {20, 1, "GIALLI LEA", "20240602", "20240604", "20240604", "S", "CO", "I"},
        // Arrived before, left within the month: the departure only.
        {21, 1, "ROSA LIA", "20240525", "20240601", "20240601", "S", "CO", "I"},
        // Left the month before: not selected.
        {22, 1, "VECCHIO", "20240501", "20240531", "20240531", "S", "CO", "I"},
    });
    esporta();
    EXPECT_EQ(uscita(), "20240601ITACOP\r\n"
                        "20240602ITACOA\r\n"
                        "20240604ITACOP\r\n"
                        "20240610ITATOA\r\n"
                        "20240611***  A\r\n"
                        "20240612ITATOP\r\n"
                        "20240612***  P\r\n"
                        "20240620     A\r\n"
                        "20240622ITAABA\r\n"
                        "20240628ITARMA\r\n"
                        "20240702ITARMP\r\n");
    EXPECT_EQ(errori(), kIntestazione +
                            "Provincia troppo lunga : ABC nella scheda 16 (NERI ELSA), scritta AB\r\n"
                            "Codice non trovato : ZZ\r\n"
                            "Codice non trovato : ZZ\r\n");

    // The private database holds the month's rows, with one blank for the other date.
    db::Database d = db::Database::open(kClienti, folder.path());
    db::Recordset rs = d.openRecordset("Select * From ISClienti Where Stato = 'ZZ' Order by DataRif");
    EXPECT_EQ(rs.fieldNames(),
              (std::vector<std::string>{"NumeroHotel", "DataRif", "DataArrivo", "DataPartenza", "Provincia", "Stato"}));
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.value("DataArrivo").toText(), "20240611");
    EXPECT_EQ(rs.value("DataPartenza").toText(), " ");
    rs.moveNext();
    EXPECT_EQ(rs.value("DataArrivo").toText(), " ");
    EXPECT_EQ(rs.value("DataPartenza").toText(), "20240612");

    // The same month again gives the same file, and the database holds it once.
    const std::string prima = uscita();
    esporta();
    EXPECT_EQ(uscita(), prima);
    EXPECT_EQ(d.openRecordset("ISClienti").recordCount(), 11);
}

TEST_F(Esporta, ThirtyOneClosesEveryMonth) {
    // February too: its last day is in, and so would a text date past it be.
    inCasa({{1, 1, "A", "20240229", "20240305", " ", "N", "MI", "I"},
            {2, 1, "B", "20240231", "20240305", " ", "N", "MI", "I"},
            {3, 1, "C", "20240301", "20240305", " ", "N", "MI", "I"}});
    esporta("2024", "2");
    EXPECT_EQ(uscita("06400002.txt"), "20240229ITAMIA\r\n20240231ITAMIA\r\n");
}

TEST_F(Esporta, AnEmptyMonth) {
    const Esito e = esporta();
    EXPECT_EQ(e.righe, 0);
    EXPECT_EQ(uscita(), "");
    EXPECT_EQ(errori(), kIntestazione);
    EXPECT_EQ(shell.lines().size(), 1u);
}

TEST_F(Esporta, TheHistoryUnderDirov) {
    const std::filesystem::path storia = folder.path() / "storia";
    std::filesystem::create_directories(storia);
    testing_support::ArchivesFolder(storia).add(F::SchedaStoricoClienti, "Scheda_Cliente", kColonne,
                                                {{5, 1, "LONTANO", "20240603", "20240604", "20240604", "S", "PA", "I"}});
    storico({{6, 1, "VICINO", "20240603", "20240604", "20240604", "S", "CT", "I"}});
    {
        testing_support::ScopedEnv dirov("DirOV", storia.string().c_str());
        esporta();
        EXPECT_EQ(uscita(), "20240603ITAPAA\r\n20240604ITAPAP\r\n");
    }
    esporta();
    EXPECT_EQ(uscita(), "20240603ITACTA\r\n20240604ITACTP\r\n");
}

TEST_F(Esporta, TheSettingsNameTheFile) {
    std::filesystem::create_directories(drive.islandstats().parent_path() / "dati");
    // A file of fewer lines keeps the defaults of the missing ones.
    folder.write(kSetup, "C:\\DATI\\\r\n");
    inCasa({{1, 1, "ROSSI MARIO", "20240605", "20240610", " ", "N", "AB", "I"}});
    EXPECT_EQ(EsportaMese(folder.path(), "2024", "12").file, drive.islandstats().parent_path() / "dati" / "06400012.txt");
    folder.write(kSetup, "C:\\dati\\\r\n123\r\n456\r\nextra\r\n");
    EXPECT_EQ(EsportaMese(folder.path(), "2024", "12").file, drive.islandstats().parent_path() / "dati" / "12345612.txt");
    const Impostazioni i = LeggiImpostazioni(folder.path());
    EXPECT_EQ(i.zona, "123");
    EXPECT_EQ(i.hotel, "456");
}

TEST_F(Esporta, FailuresChangeNoFile) {
    inCasa({{1, 1, "ROSSI MARIO", "20240605", "20240610", " ", "N", "AB", "I"}});
    esporta();
    const std::string prima = uscita(), listaPrima = errori();
    struct Caso {
        const char* anno;
        const char* mese;
        const char* setup;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"20x4", "6", nullptr, "L'anno \"20x4\" non \xE8 valido"},
        {"", "6", nullptr, "L'anno \"\" non \xE8 valido"},
        {"24", "6", nullptr, "L'anno \"24\" non \xE8 valido"},
        {"2024", "giu", nullptr, "Il mese \"giu\" non \xE8 valido"},
        {"2024", "13", nullptr, "Il mese \"13\" non \xE8 valido"},
        {"2024", "6", "C:\\manca\\\r\n", "La cartella \"C:\\manca\\\" non esiste"},
    };
    for (const Caso& c : casi) {
        if (c.setup) folder.write(kSetup, c.setup);
        try {
            esporta(c.anno, c.mese);
            ADD_FAILURE() << c.anno << "/" << c.mese << " was extracted";
        } catch (const framework::RunError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messaggio), std::string::npos) << e.what();
        }
    }
    EXPECT_FALSE(files::exists(drive.islandstats().parent_path() / "manca"));
    // The private database still holds the last extraction's month.
    EXPECT_EQ(db::Database::open(kClienti, folder.path()).openRecordset("ISClienti").recordCount(), 1);
    EXPECT_EQ(uscita(), prima);
    EXPECT_EQ(errori(), listaPrima);
    EXPECT_EQ(shell.lines().size(), 1u);  // only the run that succeeded opened the list
}

TEST_F(Esporta, OneExtractionAtATime) {
    const framework::RunLock altra(kProgramma, "occupato", folder.path());
    EXPECT_THROW(EsportaMese(folder.path(), "2024", "6", {}), framework::RunBusy);
    EXPECT_FALSE(files::exists(folder.path() / kErrori));
}

} // namespace
