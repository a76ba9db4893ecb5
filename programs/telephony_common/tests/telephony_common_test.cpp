/*
 * Exercises the telephony helpers from the settings file through the record to the folder's files,
 * the password and the port errors. Tests that touch the disk use the Telefonia fixture and write
 * only what they need into its folder; the others call functions on values in memory. Expected
 * files and records are compared byte for byte, because position and width carry the meaning
 * there. Several tests build on their own earlier steps, so the order of the statements inside
 * them matters.
 */
#include "programs/telephony_common/chiamata.h"
#include "programs/telephony_common/file_telefonia.h"
#include "programs/telephony_common/impostazioni.h"
#include "programs/telephony_common/porta.h"

#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/shell/settings.h"
#include "platform/text/errors.h"
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <random>

namespace telefonia {
namespace {

using testing_support::InTempFolder;
using testing_support::ScopedEnv;

class Telefonia : public InTempFolder {};

// A settings file as the setup writes it: 71 items, captions among them.
const std::string kFileSetup =
    "\"COM2\"\r\n"
    "1\r\n"
    "\"9600\"\r\n"
    "6\r\n"
    "\"None\"\r\n"
    "2\r\n"
    "\"8\"\r\n"
    "4\r\n"
    "\"1\"\r\n"
    "0\r\n"
    "\"Nessuno\"\r\n"
    "0\r\n"
    "\"Presenza stringa\"\r\n"
    "1\r\n"
    "\"T,\"\r\n"
    "\"alla posizione\"\r\n"
    "1\r\n"
    "\"Lunghezza linea:\"\r\n"
    "0\r\n"
    "44\r\n"
    "\"Numero Interno\"\r\n"
    "1\r\n"
    "3\r\n"
    "\"Data giorno\"\r\n"
    "5\r\n"
    "3\r\n"
    "\"Data mese\"\r\n"
    "9\r\n"
    "3\r\n"
    "\"Data anno\"\r\n"
    "13\r\n"
    "3\r\n"
    "\"Data Ora\"\r\n"
    "17\r\n"
    "3\r\n"
    "\"Data Minuti\"\r\n"
    "21\r\n"
    "3\r\n"
    "\"Durata Minuti\"\r\n"
    "25\r\n"
    "3\r\n"
    "\"Durata Secondi\"\r\n"
    "29\r\n"
    "3\r\n"
    "\"Numero Scatti\"\r\n"
    "33\r\n"
    "3\r\n"
    "\"Numero Chiamato\"\r\n"
    "37\r\n"
    "3\r\n"
    "\"Importo Telefonata\"\r\n"
    "41\r\n"
    "3\r\n"
    "\"Righe dati:\"\r\n"
    "1\r\n"
    "\"Caratteri:\"\r\n"
    "1\r\n"
    "\"13 10\"\r\n"
    "\"Timeout (ms):\"\r\n"
    "1\r\n"
    "1500\r\n"
    "\"Dimensione Buffer:\"\r\n"
    "1024\r\n"
    "\"Telefonate\"\r\n"
    "0\r\n"
    "\"Connessioni/Disconnessioni\"\r\n"
    "1\r\n"
    "\"Interruzioni di linea\"\r\n"
    "0\r\n"
    "\"Controlla correttezza data\"\r\n"
    "1\r\n";

// The items read back into their settings, and written again byte for byte.
TEST_F(Telefonia, TheSettingsFileRoundTripsItemForItem) {
    folder.write("ZIDIRUROVO.INI", kFileSetup);
    const Impostazioni r = leggiImpostazioni(folder.path() / "ZIDIRUROVO.INI");
    EXPECT_EQ(r.porta, "COM2");
    EXPECT_EQ(r.indicePorta, 1);
    EXPECT_TRUE(r.is_stringa);
    EXPECT_EQ(r.stringa, "T,");
    EXPECT_FALSE(r.is_linea);
    EXPECT_EQ(r.lunghezza, 44);
    EXPECT_EQ(r.campi[Interno].inizio, 1);
    EXPECT_EQ(r.campi[Importo].inizio, 41);
    EXPECT_EQ(r.campi[Importo].lunghezza, 3);
    EXPECT_EQ(r.righeDati, "1");
    EXPECT_EQ(r.c_fineriga, "13 10");
    EXPECT_EQ(r.s_timeout, 1500);
    EXPECT_EQ(r.bufferRicezione, 1024);
    EXPECT_TRUE(r.connessioni);
    EXPECT_FALSE(r.interruzioni);
    EXPECT_TRUE(r.controllaData);
    EXPECT_EQ(impostazioniPorta(r), "9600,N,8,1");
    EXPECT_EQ(riepilogoPorta(r), "COM2 a 9600\r parità None\r8 bit di dati e 1 di stop handshake Nessuno");
    // A second file name keeps the source intact; comparing bytes also covers the captions, which
    // the reader skips, and the quotes and line ends.
    scriviImpostazioni(folder.path() / "COPIA.INI", r);
    EXPECT_EQ(folder.read("COPIA.INI"), kFileSetup);
}

// A missing or short file leaves empty or 0 settings; a number item that is not one reads as 0.
TEST_F(Telefonia, AMissingOrShortSettingsFileGivesEmptySettings) {
    // Impostazioni has no equality operator, so the two are compared through the lines they would
    // write.
    EXPECT_EQ(righeImpostazioni(leggiImpostazioni(folder.path() / "NONCE.INI")), righeImpostazioni({}));
    folder.write("ZIDIRUROVO.INI", "\"COM3\"\r\nabc\r\n\"9600\"\r\n");
    const Impostazioni s = leggiImpostazioni(folder.path() / "ZIDIRUROVO.INI");
    EXPECT_EQ(s.porta, "COM3");
    EXPECT_EQ(s.indicePorta, 0);
    EXPECT_EQ(s.velocita, "9600");
    EXPECT_EQ(s.bitDati, "");
    EXPECT_FALSE(s.controllaData);
    EXPECT_EQ(impostazioniPorta(s), "9600,E,,") << "a parity index not read is 0, the letter E";
}

// Random bytes never crash the reader.
TEST_F(Telefonia, TheSettingsReaderTakesAnyBytes) {
    // A fixed seed makes a failing run repeatable.
    std::mt19937 g(102);
    for (int i = 0; i < 300; ++i) {
        std::string bytes(g() % 400, '\0');
        // About three bytes in four come from quotes, line ends, commas, blanks and digits, to
        // resemble real items; the rest may have any value.
        for (char& c : bytes) c = static_cast<char>(g() % 4 ? "\"\r\n, 0123456789"[g() % 15] : g() % 256);
        folder.write("ZIDIRUROVO.INI", bytes);
        EXPECT_NO_THROW(leggiImpostazioni(folder.path() / "ZIDIRUROVO.INI"));
    }
}

TEST(FineRiga, CodesSeparatedByBlanks) {
    EXPECT_EQ(fineRiga("13 10"), "\r\n");
    // The second blank closes an empty code, which is character 0; the explicit length keeps the
    // literal from ending at that byte.
    EXPECT_EQ(fineRiga("13  10"), std::string("\r\0\n", 3));
    // An empty text still closes one code at its end, hence one character and not none.
    EXPECT_EQ(fineRiga(""), std::string(1, '\0'));
    EXPECT_EQ(fineRiga(" 13"), std::string("\0\r", 2));
    EXPECT_EQ(fineRiga("13 "), std::string("\r\0", 2));
    EXPECT_EQ(fineRiga("3"), "\x03");
    // 300 is above 255, so the valid 13 before it is lost as well.
    EXPECT_THROW(fineRiga("13 300"), files::Error);
}

TEST(Parita, LettersOfTheIndex) {
    EXPECT_EQ(letteraParita(0), "E");
    EXPECT_EQ(letteraParita(2), "N");
    EXPECT_EQ(letteraParita(4), "S");
    EXPECT_EQ(letteraParita(5), "");
    EXPECT_EQ(letteraParita(-1), "");
}

// Widths, alignment and the fixed tail of the record: units of one digit get three blanks
// before them, five digits keep their first four, an extension of seven its first six, an
// amount of 30 its first 25 and an empty amount 25 blanks.
TEST(Record, FieldsBroughtToWidth) {
    Campi t;
    t[Interno] = "1234567";
    t[Giorno] = "31";
    t[Mese] = "12";
    t[Anno] = "26";
    t[Ora] = "9";
    t[Minuti] = "05";
    t[DurataMinuti] = "01";
    t[DurataSecondi] = "30";
    t[Scatti] = "7";
    t[Chiamato] = "0612345678";
    t[Importo] = std::string(30, 'x');
    Campi c = aLarghezza(t);
    std::string r = recordTrasferimento(c);
    ASSERT_EQ(r.size(), kLunghezzaRecord);
    // Year comes before month and day, and units before the hour: the literals follow the record,
    // not the order of Campo.
    EXPECT_EQ(r, "123456" "26" "12" "31" "   7" "9 " "05" "01" "30" "0612345678        " + std::string(25, 'x') +
                     "123------567 ");
    t[Scatti] = "12345";
    t[Importo] = "";
    c = aLarghezza(t);
    // Right alignment pads on the left, yet an overlong value is still cut on the right.
    EXPECT_EQ(c[Scatti], "1234");
    EXPECT_EQ(c[Importo], std::string(25, ' '));
    EXPECT_EQ(recordTrasferimento(c).size(), kLunghezzaRecord);
}

TEST(Record, FieldsCutFromTheLine) {
    Impostazioni s;
    for (auto& p : s.campi) p = {3, 4};
    s.campi[Importo] = {50, 5};
    s.campi[Chiamato] = {5, 10};
    Campi c = tagliaCampi("ab1234567", s);
    EXPECT_EQ(c[Interno], "1234");
    EXPECT_EQ(c[Importo], "") << "a start past the end";
    EXPECT_EQ(c[Chiamato], "34567") << "a length past the end";
    // The start is checked before it is compared with the line, so the 0 throws even though "ab"
    // is too short for the other fields.
    s.campi[Ora] = {0, 2};
    EXPECT_THROW(tagliaCampi("ab", s), text::InvalidCallError);
}

TEST(Record, DateTest) {
    Campi t;
    // Arguments go day, month, year, hour, minute, duration minutes, duration seconds. The helper
    // brings them to width first, as dataValida expects, so an empty text arrives as two blanks.
    auto con = [&](const char* g, const char* m, const char* a, const char* h, const char* mi, const char* dm,
                   const char* ds) {
        t[Giorno] = g, t[Mese] = m, t[Anno] = a, t[Ora] = h, t[Minuti] = mi, t[DurataMinuti] = dm,
        t[DurataSecondi] = ds;
        return dataValida(aLarghezza(t));
    };
    EXPECT_TRUE(con("28", "02", "26", "23", "59", "59", "59"));
    EXPECT_TRUE(con("29", "02", "24", "00", "00", "00", "00"));
    // 24 means 2024, a leap year, and 26 means 2026, which is not one.
    EXPECT_FALSE(con("29", "02", "26", "00", "00", "00", "00"));
    EXPECT_FALSE(con("31", "02", "26", "10", "00", "01", "00"));
    EXPECT_FALSE(con("01", "13", "26", "10", "00", "01", "00"));
    EXPECT_FALSE(con("01", "01", "26", "24", "00", "01", "00"));
    EXPECT_FALSE(con("01", "01", "26", "10", "60", "01", "00"));
    EXPECT_FALSE(con("01", "01", "26", "10", "00", "75", "00"));
    EXPECT_FALSE(con("01", "01", "26", "10", "00", "01", "60"));
    EXPECT_FALSE(con("0a", "01", "26", "10", "00", "01", "00"));
    // The blank field has no digit at all, which intero refuses rather than reading it as 0.
    EXPECT_FALSE(con("", "01", "26", "10", "00", "01", "00"));
}

TEST(Record, PresenceAndLengthTests) {
    Impostazioni s;
    EXPECT_TRUE(lineaAccettata("anything", s));
    s.is_stringa = true;
    s.stringa = "T,";
    s.posizione = 3;
    EXPECT_TRUE(lineaAccettata("abT,x", s));
    EXPECT_FALSE(lineaAccettata("abt,x", s)) << "case counts";
    // Only "T" is left from position 3, and the shorter piece differs from the two characters
    // wanted.
    EXPECT_FALSE(lineaAccettata("abT", s));
    s.is_linea = true;
    s.lunghezza = 5;
    EXPECT_TRUE(lineaAccettata("abT,x", s));
    EXPECT_FALSE(lineaAccettata("abT,xy", s));
    // The position is checked ahead of the length, so a line of the right length throws too.
    s.posizione = 0;
    EXPECT_THROW(lineaAccettata("abT,x", s), text::InvalidCallError);
}

// TELESEM: created with "A " when empty; A and B pick the transfer file; a lower-case a or
// anything else is an Error naming it.
TEST_F(Telefonia, TheSwitchFile) {
    const Percorsi p = percorsi(files::fromPath(folder.path()));
    EXPECT_EQ(p.telesem.testo, files::fromPath(folder.path()) + "\\TELESEM");
    EXPECT_TRUE(preparaTelesem(p.telesem));
    EXPECT_EQ(folder.read("TELESEM"), "A \r\n");
    // A second call finds content and adds nothing, so TELESEM is not given a second line.
    EXPECT_FALSE(preparaTelesem(p.telesem));
    EXPECT_EQ(folder.read("TELESEM"), "A \r\n");
    // Addresses are compared because fileScelto returns a reference into p, not a copy.
    EXPECT_EQ(&fileScelto(p), &p.str1);
    folder.write("TELESEM", "B");
    EXPECT_EQ(&fileScelto(p), &p.str2);
    // The last case has its A on the second line, which must not be considered.
    for (const char* altro : {"a \r\n", "C\r\n", "\r\nA"}) {
        folder.write("TELESEM", altro);
        EXPECT_THROW(fileScelto(p), files::Error) << altro;
    }
}

TEST_F(Telefonia, StateFileAndLog) {
    scriviStato(folder.path() / "ZIDIRUROVO.CHK", true);
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "ON\r\n");
    EXPECT_EQ(leggiStato(folder.path() / "ZIDIRUROVO.CHK"), "ON");
    // Writing replaces the earlier ON instead of adding a line, and the quotes around OFF are gone
    // once it is read.
    scriviStato(folder.path() / "ZIDIRUROVO.CHK", false);
    EXPECT_EQ(folder.read("ZIDIRUROVO.CHK"), "\"OFF\"\r\n");
    EXPECT_EQ(leggiStato(folder.path() / "ZIDIRUROVO.CHK"), "OFF");
    EXPECT_EQ(leggiStato(folder.path() / "NONCE.CHK"), "");

    EXPECT_EQ(timbro({2026, 12, 7, 9, 5, 3}), "261207090503");
    // The comma in the message must stay inside the one quoted item when the log is read back.
    scriviRegistro(folder.path() / "ZIDIRUROVO.LOG", {2026, 12, 7, 9, 5, 3}, "Fine sessione, ora");
    EXPECT_EQ(folder.read("ZIDIRUROVO.LOG"), "\"261207090503 Fine sessione, ora\"\r\n");
    EXPECT_EQ(files::readItems(folder.path() / "ZIDIRUROVO.LOG"),
              std::vector<std::string>{"261207090503 Fine sessione, ora"});
    // The cleaning holds the lock: an entry waits for it rather than cut into the rewrite.
    files::NamedLock pulizia(folder.path(), kLockRegistro);
    ASSERT_TRUE(pulizia.tryLock());
    // The name is in the other case on purpose: it must still be the same lock.
    files::NamedLock altro(folder.path(), "zidirurovo.log");
    EXPECT_FALSE(altro.tryLock());
}

// The password: the file's first line unscrambled by the site's offset, else the site's
// default; either setting missing is named, never an empty password.
TEST_F(Telefonia, ThePasswordComesFromTheSite) {
    // Settings and drive C are redirected into the test folder, so c:\windows\mail.txt becomes
    // dischi/c/windows/mail.txt there, and the first call finds neither file nor setting.
    ScopedEnv impostazioni("SUITE_SETTINGS_DIR", files::fromPath(folder.path()).c_str());
    ScopedEnv dischi("SUITE_DRIVE_ROOT", files::fromPath(folder.path() / "dischi").c_str());
    PasswordAttesa a = passwordAttesa();
    EXPECT_FALSE(a.password);
    EXPECT_EQ(a.impostazioneMancante, "OSTRIVO.ini [ZIDIRUROVO] PASSWORD");
    shell::saveSetting("OSTRIVO", "ZIDIRUROVO", "PASSWORD", "centralino");
    EXPECT_EQ(passwordAttesa().password.value_or("-"), "centralino");

    files::fs::create_directories(folder.path() / "dischi" / "c" / "windows");
    files::writeFile(folder.path() / "dischi" / "c" / "windows" / "mail.txt", cifraPassword("Segreto", 7) + "\r\n");
    // The file now outranks the PASSWORD setting saved above: without an offset the call names the
    // missing setting and does not fall back to "centralino".
    a = passwordAttesa();
    EXPECT_FALSE(a.password);
    EXPECT_EQ(a.impostazioneMancante, "OSTRIVO.ini [ZIDIRUROVO] SCOSTAMENTO_PASSWORD");
    shell::saveSetting("OSTRIVO", "ZIDIRUROVO", "SCOSTAMENTO_PASSWORD", "7");
    EXPECT_EQ(passwordAttesa().password.value_or("-"), "Segreto");
    // Offset 200 tries the wrap: 255 becomes 199 and returns through -1, while 1 becomes 201 and
    // comes back without wrapping.
    EXPECT_EQ(sbloccaPassword(cifraPassword(std::string("\xff\x01", 2), 200), 200), std::string("\xff\x01", 2));
}

TEST(ErroriPorta, TableAndMapping) {
    EXPECT_EQ(testoErrorePorta(8002), "Numero della porta non valido.");
    EXPECT_EQ(testoErrorePorta(8020), "Errore di lettura della periferica di comunicazione.");
    EXPECT_EQ(testoErrorePorta(8017), "");
    EXPECT_EQ(testoErrorePorta(5), "");
    EXPECT_EQ(erroreDaPorta(QSerialPort::DeviceNotFoundError), 8002);
    EXPECT_EQ(erroreDaPorta(QSerialPort::PermissionError), 8010);
    EXPECT_EQ(erroreDaPorta(QSerialPort::NoError), 0);
    // Walking the whole range pins 8017 as the single gap in the table.
    for (int n = 8000; n <= 8020; ++n) EXPECT_EQ(testoErrorePorta(n).empty(), n == 8017) << n;
}

} // namespace
} // namespace telefonia
