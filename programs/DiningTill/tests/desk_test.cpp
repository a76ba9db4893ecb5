/*
 * Drives the real desk window with typed keys and button clicks and reads back its fields, its
 * focus and the boxes it shows. A test prepares settings and archives, opens the desk with apri(),
 * which fixes today's date, and then works through enter() as a cashier would. What the desk saves
 * is checked through the work database or through the next day's floats. The message boxes are
 * answered by scripted dialogs, so no test waits for a person.
 */
#include "programs/DiningTill/desk.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace diningtill;
using text::Currency;

Currency euro(const char* s) { return *Currency::parse(s); }
text::Date oggi() { return *text::Date::fromParts(2025, 6, 16); }

// Fixture around one desk. The settings and archives are written in SetUp because the desk reads
// its settings while it is being constructed; a test that wants other settings must rewrite them
// before apri().
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        files::writeFile(folder.path() / kImpostazioni, "900\r\n949\r\n950\r\n999\r\n");
        archives.create("Fatture.mdb");
        archives.add("CodiciVari.mdb", "CodiciVari", {"Tipo", "Sigla", "Nazione"},
                     {{4, "CON", "CONTA"}, {4, "BUO", "BUONO"}});
    }
    void apri() {
        desk = std::make_unique<DNDeskTop>(state, [this] {
            // onMenu is looked up when the menu opens, so a test may set it after apri().
            ++menus;
            if (onMenu) onMenu();
        }, folder.path(), oggi);
    }
    // Types into a field and presses Enter there, as the cashier does.
    void enter(int index, const std::string& typed) {
        testing_ui::showActive(*desk);
        desk->Text1(index).setFocus();
        // The focus change must be processed before typing, or the keys could land in the field
        // that had the focus before.
        QApplication::processEvents();
        // With the old text selected, what is typed replaces it instead of joining it.
        desk->Text1(index).selectAll();
        testing_ui::type(*desk, typed);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    std::string campo(int i) { return desk->Text1(i).value(); }
    QWidget* focus() { return QApplication::focusWidget(); }

    testing_ui::ScriptedDialogs dialogs;
    // The desk keeps a reference to this state. Members are destroyed in reverse order, so state
    // must stay declared before desk.
    framework::ProgramState state;
    int menus = 0;
    std::function<void()> onMenu;
    std::unique_ptr<DNDeskTop> desk;
};

TEST_F(Desk, LoadsWithEveryFieldZeroAndTodaysDate) {
    apri();
    EXPECT_TRUE(desk->caricato());
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(desk->caption(), "Cassa Ristorante");
    EXPECT_EQ(campo(kData), "16/06/2025");
    // At start the fields hold a bare "0"; the form "0,00" appears once a value has been computed
    // or entered.
    for (int i = 1; i < kCampi; ++i) EXPECT_EQ(campo(i), "0") << i;
    EXPECT_TRUE(files::exists(folder.path() / kArchivio));
    EXPECT_EQ(ui::text(desk->Tasto(0)), "&Registra");
    EXPECT_EQ(ui::text(desk->Tasto(1)), "&Esci");
    EXPECT_EQ(ui::text(desk->Tasto(2)), "&Stampa");
    EXPECT_EQ(ui::text(desk->Label1(kPrelievoCONR)), "Prelivo Contanti");
    // The mask drops the vertical part of the alignment, which would otherwise make the comparison
    // fail.
    EXPECT_EQ(desk->Text1(kData).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(desk->Text1(kTotale).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST_F(Desk, WithoutItsSettingsTheProgramEndsAtLoad) {
    for (const char* testo : {"", "900\r\n949\r\n950\r\n", "900\r\nnove\r\n950\r\n999\r\n"}) {
        files::writeFile(folder.path() / kImpostazioni, testo);
        // The empty text stands for the missing file: it is written and then removed, so this turn
        // tests absence, not an empty file.
        if (!*testo) files::kill(folder.path() / kImpostazioni);
        // A new script for each turn, so that asked() holds the boxes of this load alone.
        testing_ui::ScriptedDialogs boxes;
        apri();
        EXPECT_FALSE(desk->caricato()) << testo;
        ASSERT_EQ(boxes.asked().size(), 1u);
        EXPECT_EQ(boxes.asked()[0].text, kMancanoImpostazioni);
        EXPECT_EQ(boxes.asked()[0].title, kTitoloImpostazioni);
        EXPECT_EQ(boxes.asked()[0].icon, ui::Icon::Warning);
    }
    // The work database is made all the same.
    EXPECT_TRUE(files::exists(folder.path() / kArchivio));
}

TEST_F(Desk, EnterInTheDateComputesTheDayAndTheWithdrawalsMoveTheFloats) {
    Valori ieri{};
    ieri[kFondoOggiR] = euro("500");
    ieri[kFondoOggiB] = euro("200");
    registraGiorno(folder.path(), *text::Date::fromParts(2025, 6, 14), ieri);
    archives.add("Fatture.mdb", "DatiFattura",
                 {"DataEmissione", "Orario", "TipoDocumento", "NDocumento", "NCamera", "Totale", "NPersone",
                  "CorrPagato", "Annullato"},
                 {{"20250615", "1300", "Ricevuta n.", 12, "901", euro("80"), 2, euro("80"), "N"}});
    archives.add("Fatture.mdb", "Incassi", {"DataEmissione", "TipoDocumento", "NDocumento", "Sigla", "Orario", "Importo"},
                 {{"20250615", "Ricevuta n.", 12, "CON", "1310", euro("80")}});
    apri();
    // Six digits without separators are read as day, month and two-digit year. Enter then computes
    // the day and jumps over the computed fields to the first withdrawal.
    enter(kData, "150625");
    EXPECT_EQ(campo(kData), "15/06/2025");
    EXPECT_EQ(focus(), &desk->Text1(kPrelievoPOSR));
    EXPECT_EQ(campo(kRicevutaDa), "12");
    // A day without invoices shows an empty number, not "0", which could pass for a document
    // number.
    EXPECT_EQ(campo(kFatturaDa), "");
    EXPECT_EQ(campo(kLunch), "80,00");
    EXPECT_EQ(campo(kLunchPass), "2,00");
    EXPECT_EQ(campo(kFondoIeriR), "500,00");
    EXPECT_EQ(campo(kIncassoR), "80,00");
    // 500 from the 14th + 80 cash = 580; with the bar's 200 the total is 780.
    EXPECT_EQ(campo(kFondoOggiR), "580,00");
    EXPECT_EQ(campo(kTotale), "780,00");

    // 100 in "Prelievo POS" lowers today's float at once; the total follows field 26 only.
    enter(kPrelievoPOSR, "100");
    EXPECT_EQ(campo(kPrelievoPOSR), "100,00");
    EXPECT_EQ(campo(kFondoOggiR), "480,00");
    EXPECT_EQ(campo(kTotale), "780,00");
    EXPECT_EQ(focus(), &desk->Text1(kPrelievoCONR));
    // The typed dot is taken as the decimal sign, and the bar's float follows at once: 200 + 1,50
    // = 201,50.
    enter(kReparto1, "1.5");
    EXPECT_EQ(campo(kReparto1), "1,50");
    EXPECT_EQ(campo(kFondoOggiB), "201,50");
    EXPECT_EQ(focus(), &desk->Text1(kReparto2));
    // Enter in this field brings the total up to date: 480 + 201,50 = 681,50.
    enter(kFondoOggiB, "201,50");
    EXPECT_EQ(campo(kTotale), "681,50");
    EXPECT_EQ(focus(), &desk->Text1(kTotale));
    enter(kTotale, "681,50");
    EXPECT_EQ(focus(), &desk->Tasto(0));
    // Unreadable text becomes "0,00" without a message, and Enter still moves to the next field.
    enter(kLunchPass, "abc");
    EXPECT_EQ(campo(kLunchPass), "0,00");
    EXPECT_EQ(focus(), &desk->Text1(kLunchHotel));

    // Saved, and brought forward as the next day's floats.
    desk->Tasto(0).click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(focus(), &desk->Text1(kData));
    // Computing the 16th reads the row just saved for the 15th, so 480 and 201,50 come back as
    // yesterday's floats while the takings fall to zero.
    enter(kData, "16/06/2025");
    EXPECT_EQ(campo(kFondoIeriR), "480,00");
    EXPECT_EQ(campo(kFondoIeriB), "201,50");
    EXPECT_EQ(campo(kLunch), "0,00");
    EXPECT_EQ(campo(kRicevutaDa), "");
}

TEST_F(Desk, ADateThatIsNoDayIsRefusedWhenComputedOrSaved) {
    apri();
    desk->Text1(kPrelievoPOSR).setValue("55,00");
    // A 31 February, a word and a date without its year. The 55,00 must survive each refusal,
    // since a computation would have replaced it.
    for (const char* typed : {"31022025", "abc", "1/1"}) {
        enter(kData, typed);
        EXPECT_EQ(focus(), &desk->Text1(kData)) << typed;
        EXPECT_EQ(campo(kPrelievoPOSR), "55,00") << typed;
    }
    desk->Tasto(0).click();
    // Three refusals on Enter and one on the save, which checks the date field again by itself.
    ASSERT_EQ(dialogs.asked().size(), 4u);
    for (const auto& a : dialogs.asked()) EXPECT_EQ(a.title, "Data errata!");
    db::Database d = db::Database::open(kArchivio, folder.path());
    // The table exists from load but holds no row: the refused save wrote nothing.
    EXPECT_TRUE(d.openRecordset("DiningTill").eof());
}

TEST_F(Desk, AMissingArchiveIsToldAndTheDeskKeepsItsFigures) {
    // Removed before the desk opens: loading still succeeds, and the one box comes from the
    // computation on Enter.
    files::kill(folder.path() / "Fatture.mdb");
    apri();
    desk->Text1(kReparto1).setValue("12,00");
    enter(kData, "16062025");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Cassa Ristorante");
    EXPECT_NE(dialogs.asked()[0].text.find("Calcolo non eseguito"), std::string::npos);
    EXPECT_EQ(campo(kReparto1), "12,00");
}

TEST_F(Desk, ClosingThePrintMenuKeepsTheDeskAsItWas) {
    apri();
    desk->Text1(kReparto2).setValue("40,00");
    desk->Text1(kData).setValue("15/06/2025");
    // Brings the desk to the front again, as happens when the print menu closes. Resetting the
    // fields on activation would lose the 40,00 and the changed date.
    onMenu = [this] { desk->activate(); };
    desk->Tasto(2).click();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(campo(kReparto2), "40,00");
    EXPECT_EQ(campo(kData), "15/06/2025");
    const std::string report =
        files::readFile(framework::print::reportFilePath(framework::print::ReportName::Text, folder.path()));
    // The day was not saved, so the report can have its figures only from the fields on the desk.
    EXPECT_NE(report.find("Cassa Ristorante del 15/06/2025"), std::string::npos);
    EXPECT_NE(report.find("Reparto 2       L.        40,00"), std::string::npos);
}

TEST_F(Desk, TheFormAsTheCashierSeesIt) {
    apri();
    enter(kData, "16/06/2025");
    // The picture is there to be looked at; the test itself checks only that the file was made.
    const auto png = testing_ui::saveScreenshot(*desk, "DiningTill_DNDeskTop");
    EXPECT_TRUE(files::exists(png));
}

} // namespace
