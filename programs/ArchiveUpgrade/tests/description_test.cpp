/*
 * Checks the reader of the structure description from three sides: a good text read into
 * databases, tables and fields, a table of bad texts each refused for its own reason, and
 * thousands of randomly damaged texts. The reader works on a string, so no folder or archive is
 * needed. A refusal is an Errore whose message is searched for the line number and for a few
 * telling words. The damaged texts have no fixed expected result, only rules that hold for either
 * outcome.
 */
#include "programs/ArchiveUpgrade/description.h"

#include <gtest/gtest.h>

#include <random>
#include <regex>

using namespace archiveupgrade;

namespace {

TEST(Description, ReadsDatabasesTablesAndFieldsInOrder) {
    // The text mixes CR LF with a bare LF, puts blanks around names, numbers and a database
    // header, and leaves the last line without a line end. All of these must be accepted.
    const Descrizione d = leggiDescrizione(
        "[Fatture.mdb]\r\n"
        "DatiFattura,NumeroHotel,3,2,\r\n"
        "  DatiFattura , NomeDitta , 10 , 30 , anything after the fourth comma\r\n"
        "DatiFattura,Totale,5,8,\r\n"
        "Incassi,Importo,5,0,\n"
        "[Sospesi.mdb]  \r\n"
        "Sospesi,Nota,12,0,\r\n"
        "Sospesi,Pagato,1,1,");
    ASSERT_EQ(d.database.size(), 2u);
    const DatabaseDescritto& f = d.database[0];
    EXPECT_EQ(f.file, "Fatture.mdb");
    EXPECT_EQ(f.riga, 1);
    ASSERT_EQ(f.tabelle.size(), 2u);
    EXPECT_EQ(f.tabelle[0].nome, "DatiFattura");
    EXPECT_EQ(f.tabelle[0].riga, 2);
    const db::TableDef t = f.tabelle[0].def();
    ASSERT_EQ(t.fields.size(), 3u);
    EXPECT_EQ(t.fields[1].name, "NomeDitta");
    EXPECT_EQ(t.fields[1].type, db::FieldType::Text);
    EXPECT_EQ(t.fields[1].size, 30);
    EXPECT_EQ(t.fields[2].type, db::FieldType::Currency);
    EXPECT_EQ(t.fields[2].size, 0);  // a size is a Text field's only
    EXPECT_EQ(f.tabelle[1].nome, "Incassi");
    EXPECT_EQ(d.database[1].file, "Sospesi.mdb");
    EXPECT_EQ(d.database[1].riga, 6);
    ASSERT_EQ(d.database[1].tabelle[0].campi.size(), 2u);
    EXPECT_EQ(d.database[1].tabelle[0].campi[1].tipo, db::FieldType::Boolean);
    // The lookup ignores letter case and returns a pointer into the description itself, hence the
    // comparison of addresses.
    EXPECT_EQ(d.database[1].tabella("SOSPESI"), &d.database[1].tabelle[0]);
}

// Each bad description is refused naming its line and what is wrong.
TEST(Description, RefusesBadLinesNamingThem) {
    // One character above the longest name allowed, 64.
    const std::string longName(65, 'N');
    struct Case {
        std::string text;
        const char* where;  // "riga N"
        const char* words;
    };
    const Case cases[] = {
        {"", "", "è vuota"},
        {"[A.mdb]\r\nT,F,4,4,\r\n\r\nT,G,4,4,\r\n", "riga 3", "riga vuota"},
        {"[A.mdb]\r\nT,F,4,4,\r\n   \r\n", "riga 3", "riga vuota"},
        {"[A.mdb]\r\nT,F,4,4\r\n", "riga 2", "seguito da una virgola"},
        {"[A.mdb]\r\nT,F,4\r\n", "riga 2", "seguito da una virgola"},
        {"T,F,4,4,\r\n", "riga 1", "deve cominciare con un database"},
        {"[A.mdb]\r\n[B.mdb]\r\nT,F,4,4,\r\n", "riga 1", "non ha righe di campi"},
        {"[A.mdb]\r\nT,F,4,4,\r\n[B.mdb]\r\n", "riga 3", "non ha righe di campi"},
        {"[A.mdb]\r\nT,F,9,4,\r\n", "riga 2", "tipo 9 sconosciuto"},
        {"[A.mdb]\r\nT,F,13,4,\r\n", "riga 2", "tipo 13 sconosciuto"},
        {"[A.mdb]\r\nT,F,x,4,\r\n", "riga 2", "non è un numero intero"},
        {"[A.mdb]\r\nT,F,4,,\r\n", "riga 2", "dimensione"},
        {"[A.mdb]\r\nT,F,10,0,\r\n", "riga 2", "da 1 a 255"},
        {"[A.mdb]\r\nT,F,10,256,\r\n", "riga 2", "da 1 a 255"},
        {"[A.mdb]\r\nT.x,F,4,4,\r\n", "riga 2", "tabella: nome con il carattere '.'"},
        {"[A.mdb]\r\nT,[F],4,4,\r\n", "riga 2", "campo: nome con il carattere '['"},
        {"[A.mdb]\r\nT,F!,4,4,\r\n", "riga 2", "campo: nome con il carattere '!'"},
        {"[A.mdb]\r\n,F,4,4,\r\n", "riga 2", "tabella: nome vuoto"},
        {"[A.mdb]\r\nMSysOggetti,F,4,4,\r\n", "riga 2", "riservato"},
        {"[A.mdb]\r\nT," + longName + ",4,4,\r\n", "riga 2", "più di 64"},
        {"[A.mdb]\r\nT,F,4,4,\r\nT,f,4,4,\r\n", "riga 3", "campo f è già descritto alla riga 2"},
        {"[A.mdb]\r\nT,F,4,4,\r\nU,G,4,4,\r\nT,H,4,4,\r\n", "riga 4", "vanno tutte insieme"},
        {"[A.mdb]\r\nT,F,4,4,\r\n[a.MDB]\r\nT,F,4,4,\r\n", "riga 3", "già descritto alla riga 1"},
        {"[A.mdb\r\nT,F,4,4,\r\n", "riga 1", "parentesi quadra"},
        {"[..\\A.mdb]\r\nT,F,4,4,\r\n", "riga 1", "nome di database non valido"},
        {"[]\r\nT,F,4,4,\r\n", "riga 1", "parentesi quadra"},
    };
    for (const Case& c : cases) {
        try {
            leggiDescrizione(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const Errore& e) {
            const std::string m = e.what();
            // Only the empty text has no line to name. Its message needs just the file name, and
            // the search for an empty place below succeeds at position 0.
            EXPECT_NE(m.find(std::string("OVMYSQL.DBT") + (*c.where ? ", " : "")), std::string::npos) << m;
            EXPECT_NE(m.find(c.where), std::string::npos) << c.text << " -> " << m;
            EXPECT_NE(m.find(c.words), std::string::npos) << c.text << " -> " << m;
        }
    }
}

// Random damage to a good description: every outcome is a description whose every database has
// tables and every table fields, or a refusal naming a line that exists.
TEST(Description, FuzzedTextsAreReadOrRefusedNamingALine) {
    const std::string good =
        "[Fatture.mdb]\r\nDatiFattura,NumeroHotel,3,2,\r\nDatiFattura,NomeDitta,10,30,\r\nIncassi,Importo,5,8,\r\n"
        "[Sospesi.mdb]\r\nSospesi,Nota,12,0,\r\nSospesi,Pagato,1,1,\r\n";
    // Mostly characters with a meaning in the format, plus a zero byte and one outside ASCII. The
    // list has no terminator, so sizeof is exactly the number of choices.
    const char alphabet[] = {',', '[', ']', '\r', '\n', ' ', '0', '4', '9', 'x', '.', '\0', '\xE0', '1', '2'};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 rng(31);
    const std::regex riga("riga ([0-9]+)");
    int read = 0, refused = 0;
    for (int k = 0; k < 4000; ++k) {
        std::string t = good;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // One to four edits a text. An erase may have emptied it, and the remainder by its size
        // would then divide by zero.
        for (int e = 0; e < edits && !t.empty(); ++e) {
            const size_t at = rng() % t.size();
            switch (rng() % 3) {
            case 0: t[at] = alphabet[rng() % sizeof alphabet]; break;
            case 1: t.erase(at, 1 + rng() % 3); break;
            default: t.insert(at, 1, alphabet[rng() % sizeof alphabet]); break;
            }
        }
        try {
            const Descrizione d = leggiDescrizione(t);
            ++read;
            ASSERT_FALSE(d.database.empty());
            for (const DatabaseDescritto& db : d.database) {
                ASSERT_FALSE(db.tabelle.empty()) << t;
                for (const TabellaDescritta& tab : db.tabelle) {
                    ASSERT_FALSE(tab.campi.empty()) << t;
                    EXPECT_TRUE(nomeNonValido(tab.nome).empty()) << t;
                    for (const CampoDescritto& c : tab.campi) EXPECT_NE(nomeTipo(static_cast<int>(c.tipo)), nullptr);
                }
            }
        } catch (const Errore& e) {
            ++refused;
            std::smatch m;
            const std::string what = e.what();
            if (std::regex_search(what, m, riga)) {
                const int n = std::stoi(m[1]);
                EXPECT_GE(n, 1) << what;
                // CR and LF are counted separately, so the limit is loose on purpose: the
                // undamaged text has seven lines and a limit of 15. It holds whether or not a lone
                // CR or LF left by the damage ends a line.
                EXPECT_LE(n, static_cast<int>(std::count(t.begin(), t.end(), '\n') +
                                              std::count(t.begin(), t.end(), '\r') + 1))
                    << what;
            } else {
                EXPECT_NE(what.find("è vuota"), std::string::npos) << what;
            }
        }
    }
    // Without these floors the test would also pass if the reader refused everything, or accepted
    // everything.
    EXPECT_GT(read, 100);
    EXPECT_GT(refused, 100);
}

} // namespace
