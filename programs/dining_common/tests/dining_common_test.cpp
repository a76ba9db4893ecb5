// What the restaurant links share, without a link around it.
#include "programs/dining_common/addebito.h"
#include "programs/dining_common/camere.h"
#include "programs/dining_common/desk.h"
#include "programs/dining_common/impostazioni.h"
#include "programs/dining_common/pasto.h"
#include "programs/dining_common/segnali.h"

#include "archives/definitions.h"
#include "framework/loaded_record.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace dining {
namespace {

using testing_support::InArchivesFolder;
using text::Currency;

// One file name and one code, so the tests go through both kinds of entry in leggi, scrivi and
// chiedi.
const Voce kVoci[] = {
    {"File Input", ".\\Hotel-Out.dat", false, kDomandaNomeFile, kTitoloNomeFile},
    {"Codice Generico", "0", true, "Inserire il codice della voce di addebito\r\nprevista per l'addebito generico",
     kTitoloCodice},
};

Impostazioni prova(const fs::path& folder) { return Impostazioni("Prova.txt", {kVoci[0], kVoci[1]}, folder); }

// Sets the lenient reading of a line beside the strict check of a typed code: "12abc" and "1.5"
// read as 12 and 2 but are refused when typed. The values around 32767 and -32768 fix both ends of
// the range.
TEST(Codes, ALineOrATypedCode) {
    struct Case {
        const char* text;
        std::int16_t line;  // read from the settings file
        bool typed;         // accepted in the dialog
    } cases[] = {
        {"12", 12, true},      {"  12  ", 12, true},   {"-3", -3, true},     {"0", 0, false},
        {"", 0, false},        {"abc", 0, false},      {"12abc", 12, false}, {"1.5", 2, false},
        {"32767", 32767, true}, {"32768", 0, false},   {"-32768", -32768, true}, {"-32769", 0, false},
        {"99999999999", 0, false}, {"+7", 7, true},    {"-", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(codiceDi(c.text), c.line) << c.text;
        EXPECT_EQ(codiceAccettato(c.text), c.typed) << c.text;
    }
}

using Settings = InArchivesFolder;

// Follows one settings file through creation, reading and two dialogs, then through a dialog that
// has to create it again.
TEST_F(Settings, MadeWithTheDefaultsThenEachEntryAskedUntilAcceptable) {
    Impostazioni s = prova(folder.path());
    s.creaSeManca();
    EXPECT_EQ(folder.read("Prova.txt"), ".\\Hotel-Out.dat\r\n0\r\n");
    // "  x7" does not start with a number, so the code reads as 0 although a digit follows.
    folder.write("Prova.txt", "altro.dat\r\n  x7\r\n");
    s.leggi();
    EXPECT_EQ(s.testo(0), "altro.dat");
    EXPECT_EQ(s.codice(1), 0);  // no number reads as 0

    testing_ui::ScriptedDialogs d;
    // Cancel and blanks are refused and asked again; the third answer is accepted and stored
    // without its blanks.
    d.cancelInput().type("   ").type(" nuovo.dat ");
    s.chiedi(0);
    // Four refusals before 44: zero, letters, a number above the range, and a comma, which is not
    // a digit.
    d.type("0").type("abc").type("70000").type("1,5").type("44");
    s.chiedi(1);
    EXPECT_EQ(d.pending(), 0u);
    // Three questions for the file name and five for the code, so every refused answer led to
    // exactly one more question.
    ASSERT_EQ(d.asked().size(), 8u);
    EXPECT_EQ(d.asked()[0].title, kTitoloNomeFile);
    EXPECT_EQ(d.asked()[0].text, kDomandaNomeFile);
    EXPECT_EQ(d.asked()[0].defaultText, "altro.dat");
    // Index 3 is the first question of the second dialog, after the three of the first.
    EXPECT_EQ(d.asked()[3].title, kTitoloCodice);
    // The box shows the normalised code, not the raw "  x7" that was in the file.
    EXPECT_EQ(d.asked()[3].defaultText, "0");
    EXPECT_EQ(folder.read("Prova.txt"), "nuovo.dat\r\n44\r\n");

    // A dialog on a missing file makes it first and reads it again.
    fs::remove(folder.path() / "Prova.txt");
    // The expected first line is the default name again, not "nuovo.dat": the values come from the
    // recreated file, not from what the object still held.
    d.type("9");
    s.chiedi(1);
    EXPECT_EQ(d.asked().back().defaultText, "0");
    EXPECT_EQ(folder.read("Prova.txt"), ".\\Hotel-Out.dat\r\n9\r\n");
}

// A value typed while another workstation changed the file: a line the box did not show is
// kept, the line it showed is not written over.
TEST_F(Settings, AnEntryIsWrittenAloneAndOnlyOverTheValueItShowed) {
    Impostazioni s = prova(folder.path());
    s.creaSeManca();
    testing_ui::ScriptedDialogs d;
    // The callback changes the file between the question and the write, standing in for another
    // workstation.
    d.type("mio.dat", [&] { folder.write("Prova.txt", ".\\Hotel-Out.dat\r\n12\r\n"); });
    s.chiedi(0);
    // The 12 survives because the file is read again before writing; this object last read a 0
    // there.
    EXPECT_EQ(folder.read("Prova.txt"), "mio.dat\r\n12\r\n");
    // The box showed 12 and the file now holds 13, so the typed 15 must be refused.
    d.type("15", [&] { folder.write("Prova.txt", "mio.dat\r\n13\r\n"); });
    try {
        s.chiedi(1);
        ADD_FAILURE() << "written over another workstation's code";
    } catch (const framework::ChangedElsewhere& e) {
        EXPECT_STREQ(e.what(), "Un'altra postazione ha cambiato l'impostazione \"Codice Generico\" di Prova.txt nel "
                               "frattempo: nulla è stato registrato.");
    }
    EXPECT_EQ(folder.read("Prova.txt"), "mio.dat\r\n13\r\n");
    // The object has taken over the value found in the file, so its next dialog would offer 13.
    EXPECT_EQ(s.codice(1), 13);
}

using Signals = InArchivesFolder;

// Covers a full pass over one kind of signal, then a pass that fails on the other kind.
TEST_F(Signals, EachFileUsedByNameThenDeleted) {
    folder.write("CKI105", "contenuto mai letto");
    // A lower-case prefix and an empty file still count as a signal.
    folder.write("cki7", "");
    // The same room with the other kind: it must survive the check-in pass.
    folder.write("CKO105", "");
    std::vector<std::string> rooms;
    EXPECT_EQ(usaSegnali(archives::room_signals::Kind::CheckIn, [&](const std::string& r) { rooms.push_back(r); },
                         folder.path()),
              2);
    EXPECT_EQ(rooms, (std::vector<std::string>{"105", "7"}));
    EXPECT_FALSE(fs::exists(folder.path() / "CKI105"));
    EXPECT_FALSE(fs::exists(folder.path() / "cki7"));
    EXPECT_TRUE(fs::exists(folder.path() / "CKO105"));

    // A failure keeps the file for the next pass.
    EXPECT_THROW(usaSegnali(archives::room_signals::Kind::CheckOut, [](const std::string&) { throw std::runtime_error("x"); },
                            folder.path()),
                 std::runtime_error);
    // The exception left usaSegnali before the deletion, so the signal can still be found below.
    EXPECT_TRUE(fs::exists(folder.path() / "CKO105"));
    auto first = primoSegnale(archives::room_signals::Kind::CheckOut, folder.path());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->room, "105");
    // An empty result, not an error, when no file of the kind is left.
    EXPECT_FALSE(primoSegnale(archives::room_signals::Kind::CheckIn, folder.path()));
}

using Rooms = InArchivesFolder;

// Checks both room lists, each row of the sample data standing for one reason to keep or drop a
// room.
TEST_F(Rooms, CountedRoomsAndRoomsWithAFirstGuest) {
    archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Tipologia"}, {{"DB", "C"}, {"SU", "C"}, {"SAL", "F"}});
    // SALA has a type that is not counted, the blank number is left out, and type XX of room 101
    // has no row in TipiCamere.
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                 {{"2", "DB"}, {"10", "SU"}, {"SALA", "SAL"}, {" ", "DB"}, {"101", "XX"}});
    EXPECT_EQ(camereContate(folder.path()), (std::vector<std::string>{"10", "2"}));  // rooms compare as text

    // Room 102 has only a second component and 103 a departed guest; 104 has a null Partito and
    // still counts as occupied.
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente", {"NumeroProgressivo", "NumeroCamera", "NumeroComponente", "Partito"},
                 {{1, "101", 1, "N"}, {2, "102", 2, "N"}, {3, "103", 1, "S"}, {4, "104", 1, db::Value()}});
    db::Database s = archives.open("Scheda_Cliente.mdb");
    EXPECT_EQ(camereConOspite(s), (std::set<std::string>{"101", "104"}));
}

using OpenLine = InArchivesFolder;

// Posts charges that differ from the first in one respect at a time, to show which differences
// open a new line under each key.
TEST_F(OpenLine, AChargeAddsIntoTheOpenLineOfTheDay) {
    archives.create("Conto_Cliente.mdb");
    // Already invoiced, with the same client, day and item as the outside charge posted later, so
    // only Fatturato keeps the two apart.
    archives.add("ContoEsterni.mdb", "Conto_Cliente", {"CodiceCliente", "DataAddebito", "NumeroConto", "VoceAddebito",
                                                       "Descrizione", "Importo", "Unitario", "Quantità", "Fatturato"},
                 {{7, "19980503", 1, 5, "PASTO", Currency::fromUnits(100), Currency::fromUnits(100), 1, "S"}});
    db::Database d = archives.open("Conto_Cliente.mdb");
    d.attach("ContoEsterni.mdb");
    // The fields go by position: account 2, invoice group 40, item code 41.
    const Addebito a{12, "101", "19980503", 2, 40, 41, "PRANZO", Currency::fromUnits(9000)};
    // The default key is the item code together with the account number.
    addebitaRigaAperta(d, "", a, {});
    Addebito b = a;
    b.importo = Currency::fromUnits(4500);
    addebitaRigaAperta(d, "", b, {});
    Addebito altroConto = a;
    altroConto.NumeroConto = 3;
    // The account is part of the key here, so account 3 gets its own line.
    addebitaRigaAperta(d, "", altroConto, {});
    Addebito altraDescrizione = a;
    altraDescrizione.Descrizione = "CENA";
    // Third charge on the line: 9000 + 4500 + 9000 = 22500. The line also takes over the
    // description "CENA".
    addebitaRigaAperta(d, "", altraDescrizione, {});  // by item: the same line
    Addebito dolce = a;
    dolce.Descrizione = "DOLCE";
    // The open line of item 41 now reads "CENA", so a search for "DOLCE" finds nothing and adds a
    // line.
    addebitaRigaAperta(d, "", dolce, {.perDescrizione = true});  // by description: a line of its own
    // Outside customers: the invoiced line stays, the account number is not part of the key.
    Addebito esterno{7, "E01", "19980503", 1, 4, 5, "PASTO", Currency::fromUnits(50)};
    // The only line of client 7 is invoiced, so this adds a second one with 50.
    addebitaRigaAperta(d, "ContoEsterni.mdb", esterno, {.perConto = false});
    esterno.NumeroConto = 4;
    // Finds the line just added in spite of the new account: it grows to 100, counts 2 and moves
    // to account 4.
    addebitaRigaAperta(d, "ContoEsterni.mdb", esterno, {.perConto = false});

    // Puts each row into one string; the brackets around DataFattura make its blank visible.
    auto righe = [&](const char* sql) {
        std::vector<std::string> out;
        for (db::Recordset rs = d.openRecordset(sql); !rs.eof(); rs.moveNext())
            out.push_back(rs.value("NumeroConto").toText() + " " + rs.value("Descrizione").toText() + " " +
                          rs.value("Importo").toCurrency().toPlainString() + " " +
                          rs.value("Unitario").toCurrency().toPlainString() + " " + rs.value("Quantità").toText() + " " +
                          rs.value("Fatturato").toText() + "[" + rs.value("DataFattura").toText() + "]");
        return out;
    };
    // Five charges end in three lines: three merged by item, one kept apart by account and one by
    // description.
    EXPECT_EQ(righe("SELECT * FROM Conto_Cliente"), (std::vector<std::string>{"2 CENA 22500 9000 3 N[ ]", "3 PRANZO 9000 9000 1 N[ ]",
                                                                             "2 DOLCE 9000 9000 1 N[ ]"}));
    // The invoiced line keeps its 100 and its "S", and the new line stands beside it.
    EXPECT_EQ(righe("SELECT * FROM Conto_Cliente IN 'ContoEsterni.mdb'"),
              (std::vector<std::string>{"1 PASTO 100 100 1 S[ ]", "4 PASTO 100 50 2 N[ ]"}));
}

TEST(MealChoice, TheChoicesAndTheirConditions) {
    EXPECT_EQ(pastoDi(" Pranzo "), Pasto::Pranzo);
    EXPECT_EQ(pastoDi(""), Pasto::Nessuno);
    // Trimming is the only tolerance: a different case is no choice.
    EXPECT_EQ(pastoDi("pranzo"), Pasto::Nessuno);
    EXPECT_EQ(condizionePasto(Pasto::Pranzo), " and Left$(Str$(Ora),5) <= '17.00'");
    EXPECT_EQ(condizionePasto(Pasto::Cena), " and Left$(Str$(Ora),5) > '17.00'");
    EXPECT_EQ(condizionePasto(Pasto::Completo), "");
    // Three different codes, so a result taken from the wrong parameter would show.
    EXPECT_EQ(codiceDelPasto(Pasto::Pranzo, 1, 2, 3), 1);
    EXPECT_EQ(codiceDelPasto(Pasto::Cena, 1, 2, 3), 2);
    EXPECT_EQ(codiceDelPasto(Pasto::Completo, 1, 2, 3), 3);
}

// With no meal chosen "&Trasferisci" says so at every press and transfers nothing; "&Esci"
// is refused.
TEST(Desk, AnEmptyChoiceIsSaidAtEveryPressAndEsciIsRefused) {
    testing_ui::ScriptedDialogs d;
    DiningDesk desk({"File Input", "Codice Generico"});
    int transfers = 0;
    // Also checks that the default choice reaches the program as Completo.
    desk.onTrasferisci = [&](Pasto p) {
        ++transfers;
        EXPECT_EQ(p, Pasto::Completo);
    };
    desk.riempiScelta();
    desk.show();
    QApplication::processEvents();
    EXPECT_EQ(desk.caption(), kCaption);
    ASSERT_EQ(desk.Combo1->count(), 4);
    EXPECT_EQ(desk.Combo1->currentText(), "Completo");
    // The captions count from 1, so the second one passed in is menu2(2).
    EXPECT_EQ(ui::caption(desk.menu2(2)), "Codice Generico");
    desk.Tasto(0).click();
    EXPECT_EQ(transfers, 1);
    // Selects the empty item, which pasto() turns into Nessuno.
    desk.Combo1->setCurrentIndex(0);
    desk.Tasto(0).click();
    // Called directly, without the button, as a cycle's transfer would: the message must appear
    // here as well.
    desk.Trasferisci();
    EXPECT_EQ(transfers, 1);
    // One message for the press and one for the direct call; the first press, with a meal chosen,
    // gave none.
    EXPECT_EQ(d.texts(), (std::vector<std::string>{kSceltaMancante, kSceltaMancante}));
    EXPECT_EQ(d.asked()[0].title, kTitoloScelta);
    EXPECT_EQ(d.asked()[0].icon, ui::Icon::Warning);
    // close() is called but refused, so the window stays and the refusal is the last message
    // shown.
    desk.Tasto(1).click();
    EXPECT_TRUE(desk.isVisible());
    EXPECT_EQ(d.texts().back(), framework::kNonChiudibile);
    // Minimising is the way to put the window aside, since it cannot be closed.
    desk.menu1(3).trigger();
    EXPECT_TRUE(desk.isMinimized());
}

} // namespace
} // namespace dining
