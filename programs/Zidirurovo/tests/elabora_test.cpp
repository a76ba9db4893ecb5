/*
 * Runs ElaboraT on single call lines against real files in a temporary folder and checks the
 * result, the messages and the bytes on disk. One accepted line serves as the model, and other
 * cases change its text, a setting or the files around it until it is refused or fails. The last
 * test feeds random bytes to show that whatever is written stays in whole records.
 */
#include "programs/Zidirurovo/elabora.h"
#include "programs/Zidirurovo/tests/centralino.h"

#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace zidirurovo {
namespace {

using namespace telefonia;
using testing_support::InTempFolder;

using prova::orologio;
constexpr const char* kRiga = prova::kChiamata;

class Elabora : public InTempFolder {
protected:
    Percorsi p = percorsi(files::fromPath(folder.path()));
    Impostazioni s = demo::impostazioniCentralino();
};

TEST_F(Elabora, ALineBecomesTheNextRecordOfTheFileTelesemNames) {
    EsitoRiga e = ElaboraT(kRiga, s, p, orologio);
    ASSERT_EQ(e.tipo, EsitoRiga::Tipo::Scritta) << e.descrizione;
    // 6 bytes of extension, 6 of date, 4 each of units, time and duration, 18 of number, 25 of
    // amount and 13 of tail make 80.
    const std::string record = "201   261207" "0012" "0930" "0215" "0612345678        " " 1,20                    "
                               "123------567 ";
    EXPECT_EQ(e.record, record);
    EXPECT_EQ(e.file, p.str1.testo);
    EXPECT_EQ(e.numeroRecord, 1u);
    EXPECT_EQ(folder.read("STR1.DAT"), record);
    EXPECT_EQ(folder.read("TELESEM"), "A \r\n");
    ASSERT_EQ(e.messaggi.size(), 3u);
    EXPECT_EQ(e.messaggi[0].testo, "Interno 201    chiama lo  0612345678         ( Durata: 02:15 ,0012 scatti)");
    EXPECT_TRUE(e.messaggi[0].registrato);
    EXPECT_EQ(e.messaggi[1].testo, record);
    EXPECT_FALSE(e.messaggi[1].registrato);
    EXPECT_EQ(e.messaggi[2].testo, "Creazione file TELESEM....");
    EXPECT_EQ(folder.read("ZIDIRUROVO.LOG"),
              "\"261207093100 Interno 201    chiama lo  0612345678         ( Durata: 02:15 ,0012 scatti)\"\r\n"
              "\"261207093100 Creazione file TELESEM....\"\r\n");

    // A file of 160 bytes takes the next record as bytes 161-240, one of 100 bytes as 81-160.
    folder.write("STR1.DAT", std::string(160, '.'));
    EXPECT_EQ(ElaboraT(kRiga, s, p, orologio).numeroRecord, 3u);
    EXPECT_EQ(folder.read("STR1.DAT"), std::string(160, '.') + record);
    folder.write("STR1.DAT", std::string(100, '.'));
    // 100 / 80 leaves one whole record, so this is number 2, and it replaces the 20 bytes of the
    // broken one.
    EXPECT_EQ(ElaboraT(kRiga, s, p, orologio).numeroRecord, 2u);
    EXPECT_EQ(folder.read("STR1.DAT"), std::string(80, '.') + record);

    folder.write("TELESEM", "B\r\n");
    e = ElaboraT(kRiga, s, p, orologio);
    EXPECT_EQ(e.file, p.str2.testo);
    EXPECT_EQ(folder.read("STR2.DAT"), record);
}

// The tests that refuse a line: the identifying text (case counts), the length, the date.
TEST_F(Elabora, RefusedLinesWriteNothing) {
    struct Caso {
        const char* riga;
        bool lunghezza, data;
    };
    // Of the length and date tests, each case turns on only the one that must refuse it, and the
    // first needs neither. The second line has 45 bytes against a length of 46, the third is dated
    // 31 February and the fourth has 75 where the minutes of the duration stand.
    for (Caso c : {Caso{"t,201   261207093002150012 0612345678     1,20", false, false},
                   Caso{"T,201   261207093002150012 0612345678     1,2", true, false},
                   Caso{"T,201   260231093002150012 0612345678     1,20", false, true},
                   Caso{"T,201   261207093075150012 0612345678     1,20", false, true}}) {
        Impostazioni t = s;
        t.is_linea = c.lunghezza;
        t.lunghezza = 46;
        t.controllaData = c.data;
        EsitoRiga e = ElaboraT(c.riga, t, p, orologio);
        EXPECT_EQ(e.tipo, EsitoRiga::Tipo::Scartata) << c.riga;
        ASSERT_EQ(e.messaggi.size(), 1u);
        EXPECT_EQ(e.messaggi[0].testo, std::string("Scartata: ") + c.riga);
        EXPECT_FALSE(e.messaggi[0].registrato);
    }
    // Refusal comes before the log or TELESEM is touched, so not even the switch file is created.
    EXPECT_FALSE(files::exists(folder.path() / "ZIDIRUROVO.LOG"));
    EXPECT_FALSE(files::exists(folder.path() / "TELESEM"));
    EXPECT_FALSE(files::exists(folder.path() / "STR1.DAT"));
}

// A switch that begins with neither A nor B (a lower-case a too), a transfer file that cannot
// be opened, a start below 1: an error naming the file, and no record.
TEST_F(Elabora, FailuresNameTheFileAndWriteNoRecord) {
    folder.write("TELESEM", "a \r\n");
    EsitoRiga e = ElaboraT(kRiga, s, p, orologio);
    EXPECT_EQ(e.tipo, EsitoRiga::Tipo::Errore);
    EXPECT_EQ(e.errore, 52);
    EXPECT_EQ(e.ultimoFile, p.telesem.testo);
    EXPECT_EQ(testoErrore(e, ""), "Errore 52  (" + e.descrizione + ") sul file : " + p.telesem.testo);
    EXPECT_FALSE(files::exists(folder.path() / "STR1.DAT"));

    folder.write("TELESEM", "A \r\n");
    // A directory under the file's name cannot be opened for writing, so the error now names
    // STR1.DAT and no longer TELESEM.
    files::fs::create_directory(folder.path() / "STR1.DAT");
    e = ElaboraT(kRiga, s, p, orologio);
    EXPECT_EQ(e.tipo, EsitoRiga::Tipo::Errore);
    EXPECT_EQ(e.ultimoFile, p.str1.testo);
    EXPECT_NE(e.errore, 0);

    Impostazioni t = s;
    // The fields are cut before any file is reached, so ultimoFile stays empty and testoErrore
    // takes the name passed in.
    t.campi[Ora].inizio = 0;
    e = ElaboraT(kRiga, t, p, orologio);
    EXPECT_EQ(e.tipo, EsitoRiga::Tipo::Errore);
    EXPECT_EQ(e.errore, 5);
    EXPECT_EQ(testoErrore(e, "C:\\HOTEL\\STR1.DAT"),
              "Errore 5  (Chiamata di routine o argomento non validi) sul file : C:\\HOTEL\\STR1.DAT");
}

// No line of bytes breaks it: NUL, 255, no marks, too short, long; every record written is 80 bytes.
TEST_F(Elabora, AnyBytesAreHandledWithoutHarm) {
    // A fixed seed repeats the same lines on each run.
    std::mt19937 g(102);
    Impostazioni t = s;
    t.is_stringa = false;
    t.controllaData = false;
    for (int i = 0; i < 400; ++i) {
        std::string riga(g() % 120, '\0');
        for (char& c : riga) c = static_cast<char>(g() % 256);
        // Start and length fall between -20 and 179; t lives outside the loop, so the changed
        // fields pile up from line to line.
        if (i % 3 == 0) t.campi[g() % kCampi] = {static_cast<int>(g() % 200) - 20, static_cast<int>(g() % 200) - 20};
        t.controllaData = i % 2;
        EsitoRiga e = ElaboraT(riga, t, p, orologio);
        if (e.tipo == EsitoRiga::Tipo::Scritta) {
            EXPECT_EQ(e.record.size(), kLunghezzaRecord);
        }
    }
    EXPECT_EQ(files::length(folder.path() / "STR1.DAT") % kLunghezzaRecord, 0u);
}

} // namespace
} // namespace zidirurovo
