/*
 * Drives the card desk through its own controls and checks the outcome in two places: the rows the
 * desk lists and the rows stored in the archive. SetUp writes the archives before a test starts
 * the desk, so a test that changes the folder first, by removing a file or adding a layout, does
 * so before start(). Today is fixed by a clock handed to the desk, and messages are collected by
 * the scripted dialogs, so an unexpected one shows up in their record. The row numbers quoted in
 * the tests are the document numbers of the rows written in SetUp.
 */
#include "programs/CardSettle/cst_desk_top.h"
#include "programs/CardSettle/tests/fixture.h"

#include "framework/filtered/stampa_form.h"
#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal_clerk.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace cardsettle {
namespace {

using testing::euro;

class Desk : public testing::CardFolder {
protected:
    void SetUp() override {
        registry();
        // Importo is what is still open and ImportoPagato what was paid, so document 3 is the
        // settled one. Hotel 1 has 40 + 50 + 30 = 120 open, all on CAR, and hotel 2 has only
        // document 5.
        cards({{1, "F", 1, "20250105", "CAR", euro("40"), "N", euro("0"), " "},
               {1, "F", 2, "20250106", "CAR", euro("50"), "N", euro("0"), " "},
               {1, "R", 3, "20250107", "BAN", euro("0"), "S", euro("25"), "20250110"},
               {1, "F", 4, "20250108", "CAR", euro("30"), "N", euro("0"), " "},
               {2, "F", 5, "20250108", "AMEX", euro("60"), "N", euro("0"), " "}});
    }
    CStDeskTop& start() {
        // The fixed clock makes every payment made through the desk carry 20250315.
        desk = std::make_unique<CStDeskTop>(state, folder.path(), [] { return *text::Date::fromParts(2025, 3, 15); });
        testing_ui::showActive(*desk);
        return *desk;
    }
    // The index is set and the click handler then called by hand. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void chooseCard(const char* sigla) {
        const int i = desk->Combo1->findText(ui::qs(sigla));
        ASSERT_GE(i, 0) << sigla;
        desk->Combo1->setCurrentIndex(i);
        desk->Combo1_Click();
    }
    // The key is sent to the desk window rather than to the field, so the field takes the focus
    // first.
    void enter(int i, const std::string& typed) {
        desk->Text1(i).setFocus();
        desk->Text1(i).setValue(typed);
        testing_ui::press(*desk, Qt::Key_Return);
    }
    std::string field(int i) const { return desk->Text1(i).value(); }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Document numbers in list order. A position in this vector is also the index List1_Click
    // expects.
    std::vector<long> listed() const {
        std::vector<long> n;
        for (const auto& r : desk->righe()) n.push_back(r.chiave.NDocumento);
        return n;
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
    // Declared last so that it is destroyed first, while the state and the dialogs still exist.
    std::unique_ptr<CStDeskTop> desk;
};

TEST_F(Desk, OpensOnTheFirstHotelWithItsCardsAndAnEmptyList) {
    start();
    EXPECT_EQ(desk->caption(), "Gestione Carte di Credito");
    ASSERT_EQ(desk->Combo2->count(), 2);
    EXPECT_EQ(ui::cp(desk->Combo2->itemText(0)), "   1 HOTEL BELVEDERE");
    EXPECT_EQ(ui::cp(desk->Combo2->itemText(1)), "   2 HOTEL DEL LAGO");
    // "<Tutti>" plus the two payment forms of hotel 1 that are cards; the other registry rows must
    // not appear.
    ASSERT_EQ(desk->Combo1->count(), 3);
    EXPECT_EQ(ui::cp(desk->Combo1->currentText()), "<Tutti>");
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(1)), "CAR");
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(2)), "BAN");
    EXPECT_TRUE(desk->Opt.value(1));
    // Option 1 is already on, yet nothing is listed until a card, an option or a date range asks
    // for it.
    EXPECT_EQ(desk->List1->count(), 0);
    EXPECT_EQ(focused(), desk->Combo1);
    EXPECT_EQ(state.CodiceAssistenza, " ");
    EXPECT_TRUE(dialogs.asked().empty());

    // The second hotel: its letters and cards; the first hotel's rows leave the list.
    chooseCard("CAR");
    EXPECT_EQ(listed(), (std::vector<long>{1, 2, 4}));
    desk->Combo2->setCurrentIndex(1);
    desk->Combo2_Click(1);
    EXPECT_EQ(state.NumeroHotel, 2);
    EXPECT_EQ(state.CodiceAssistenza, "L");
    // "<Tutti>" and AMEX: the card list is rebuilt for the hotel, not added to.
    EXPECT_EQ(desk->Combo1->count(), 2);
    EXPECT_EQ(desk->List1->count(), 0);
    desk->Opt_Click(2);
    EXPECT_EQ(listed(), (std::vector<long>{5}));
}

TEST_F(Desk, WithoutTheCardArchiveTheProgramSaysSoAndEnds) {
    std::filesystem::remove(folder.path() / "Carte_Credito.mdb");
    start();
    // Pending events run before the check, so a close queued during the start has taken effect.
    QApplication::processEvents();
    EXPECT_FALSE(desk->isVisible());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // A position of 0 means the message begins with this text; what follows it is left open.
    EXPECT_EQ(dialogs.asked()[0].text.rfind("L'archivio Carte_Credito.mdb non si può aprire: ", 0), 0u)
        << dialogs.asked()[0].text;
}

TEST_F(Desk, ScreenshotOfTheListedRows) {
    start();
    desk->Opt(2).click();
    // Option 2 lists paid and open rows together, so document 3 is among them.
    EXPECT_EQ(listed(), (std::vector<long>{1, 2, 3, 4}));
    EXPECT_EQ(ui::cp(desk->Label1(0).text()).substr(0, 9), "T   Num. ");
    // The total of the open amounts: 40 + 50 + 0 + 30. The 25 already paid on document 3 is not in
    // it.
    EXPECT_NE(ui::cp(desk->Label1(2).text()).find("120,00"), std::string::npos);
    testing_ui::saveScreenshot(*desk, "cardsettle_cstdesktop");
}

TEST_F(Desk, ClickingAPaidRowReopensItAndShowsTheOpenRows) {
    start();
    desk->Opt(0).click();
    // Option 0 lists the paid rows only.
    ASSERT_EQ(listed(), (std::vector<long>{3}));
    desk->List1_Click(0);
    EXPECT_TRUE(desk->Opt.value(1));
    EXPECT_FALSE(desk->Opt.value(0));
    // The desk has moved to option 1 by itself, and document 3 is now open like the others.
    EXPECT_EQ(listed(), (std::vector<long>{1, 2, 3, 4}));
    // Index 2 is document 3, as rows() follows the record order. Reopening moves the 25 from
    // ImportoPagato back to Importo and blanks the payment date.
    const auto r = rows()[2];
    EXPECT_EQ(r.Pagato, "N");
    EXPECT_EQ(r.Importo, euro("25"));
    EXPECT_EQ(r.DataPagamento, " ");
    // Clicking it again credits it today.
    desk->List1_Click(2);
    EXPECT_EQ(rows()[2].DataPagamento, "20250315");
    EXPECT_EQ(listed(), (std::vector<long>{1, 2, 4}));
}

// Another desk credited the row after this one listed it: the click tells so, leaves the row
// as the other desk left it and lists the open rows as they are now.
TEST_F(Desk, ClickingARowAnotherDeskChangedSinceTellsSoAndChangesNothing) {
    start();
    desk->Opt(1).click();
    ASSERT_EQ(listed(), (std::vector<long>{1, 2, 4}));
    {
        // The block closes this second connection before the desk is clicked.
        db::Database d = archives.open(archives::file::CarteCredito);
        // Leaves document 1 as a full payment would: the 40 moves from Importo to ImportoPagato.
        // The date is the day before the desk's clock, so a second crediting by the desk would
        // show as 20250315.
        d.execute("UPDATE Carte_Credito SET Pagato = 'S', ImportoPagato = 40, Importo = 0, DataPagamento = '20250314' "
                  "WHERE NDocumento = 1");
    }
    // Index 0 still stands for document 1, because the desk has not read the archive again.
    desk->List1_Click(0);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{kGiaCambiata}));
    const auto r = rows()[0];
    EXPECT_EQ(r.Pagato, "S");
    EXPECT_EQ(r.ImportoPagato, euro("40"));
    EXPECT_EQ(r.DataPagamento, "20250314");
    EXPECT_EQ(listed(), (std::vector<long>{2, 4}));
}

TEST_F(Desk, SaldoSpreadsTheAmountEmptiesTheFieldsAndTellsWhatIsLeftOver) {
    start();
    chooseCard("CAR");
    // "S&aldo" takes the range as typed: an empty upper bound would select nothing.
    enter(0, "01/01/2025");
    enter(1, "31/01/2025");
    EXPECT_EQ(focused(), &desk->Text1(2));
    enter(2, "100");
    // Leaving the field with Return rewrites the amount with two decimals.
    EXPECT_EQ(field(2), "100,00");
    EXPECT_EQ(focused(), &desk->Tasto(1));
    desk->Tasto(1).click();
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
    const auto r = rows();
    // The 100 goes through the CAR rows in order: 40 closes document 1 and leaves 60, 50 closes
    // document 2 and leaves 10, and document 4 takes that 10 of its 30.
    EXPECT_EQ(r[0].Pagato, "S");
    EXPECT_EQ(r[1].Pagato, "S");
    EXPECT_EQ(r[3].Pagato, "N");
    EXPECT_EQ(r[3].Importo, euro("20"));
    EXPECT_EQ(r[3].ImportoPagato, euro("10"));
    // A part payment is dated too, although the row stays open with 20 left.
    EXPECT_EQ(r[3].DataPagamento, "20250315");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(field(i), "") << i;
    EXPECT_EQ(listed(), (std::vector<long>{4}));
    EXPECT_EQ(focused(), &desk->Text1(0));

    // More than is open: the clerk is told what no row took.
    desk->Text1(0).setValue("01/01/2025");
    desk->Text1(1).setValue("31/01/2025");
    // Only 20 is still open on CAR, so 50 closes document 4 and leaves 30 over, the figure the
    // message must show.
    enter(2, "50");
    desk->Tasto(1).click();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].title, "Saldo");
    EXPECT_NE(dialogs.asked()[0].text.find("30,00"), std::string::npos) << dialogs.asked()[0].text;
    EXPECT_EQ(rows()[3].Pagato, "S");
    EXPECT_TRUE(listed().empty());
}

TEST_F(Desk, SaldoRefusesWhatItCannotUse) {
    start();
    desk->Text1(0).setValue("01/01/2025");
    desk->Text1(1).setValue("31/01/2025");
    desk->Text1(2).setValue("100");
    // Every card: nothing at all, the fields keep their text.
    desk->Tasto(1).click();
    EXPECT_TRUE(dialogs.asked().empty());
    EXPECT_EQ(field(0), "01/01/2025");
    EXPECT_EQ(field(2), "100");
    // No amount: refused with a message, nothing changed, the text kept.
    chooseCard("CAR");
    // Empty text and text that is no number are refused alike, one message each, which makes the
    // two dialogs counted below.
    for (const char* typed : {"", "abc"}) {
        desk->Text1(2).setValue(typed);
        desk->Tasto(1).click();
        EXPECT_EQ(field(2), typed);
        EXPECT_EQ(field(0), "01/01/2025");
    }
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "Inserire l'importo da saldare!");
    // The 100 typed earlier would have covered this row's 40, so "N" also shows that pressing with
    // every card chosen paid nothing.
    EXPECT_EQ(rows()[0].Pagato, "N");
}

TEST_F(Desk, TheDatesKeepWhatIsWrongAndRefreshOnAnOrderedRange) {
    start();
    enter(0, "32/01/2025");
    EXPECT_EQ(field(0), "32/01/2025");
    EXPECT_EQ(focused(), &desk->Text1(0));
    // Six digits are read as day, month and two-digit year, then written out in full.
    enter(0, "060125");
    EXPECT_EQ(field(0), "06/01/2025");
    EXPECT_EQ(focused(), &desk->Text1(1));
    enter(1, "xx");
    // Text that is no date stays in the field, but in capitals.
    EXPECT_EQ(field(1), "XX");
    EXPECT_EQ(focused(), &desk->Text1(1));
    // Out of order: back to "Dalla data", no refresh.
    enter(1, "01/01/2025");
    EXPECT_EQ(focused(), &desk->Text1(0));
    EXPECT_EQ(desk->List1->count(), 0);
    // In order: the open rows of the range, and on to the amount.
    enter(1, "07/01/2025");
    // From 6 to 7 January: document 2 falls on the first day, which counts; document 3 falls on
    // the last but is paid, and option 1 leaves it out.
    EXPECT_EQ(listed(), (std::vector<long>{2}));
    EXPECT_EQ(focused(), &desk->Text1(2));
}

TEST_F(Desk, StampaWithoutTheLayoutSaysSo) {
    start();
    desk->Tasto(2).click();
    // The print name is set even though the layout file is then not found.
    EXPECT_EQ(state.NomeStampa, "Carte_Credito");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Carte_Credito.stp - Inesistente!");
    EXPECT_EQ(dialogs.asked()[0].title, "File Mancante");
}

TEST_F(Desk, StampaPreviewsTheShippedLayoutInTheFileNamedByPCLocalAsItStands) {
    // The station value ends up in the report's file name unchanged: "01" gives fd01, with its
    // leading zero, and not FD1.
    testing_support::ScopedEnv station("PCLocal", "01");
    folder.write("Carte_Credito.stp",
                 files::readFile(testing_support::sourceDir() / "programs/CardSettle/install/Carte_Credito.stp"));
    start();
    bool previewed = false;
    framework::filtered::Stampa::setPreviewHook([&](ui::Form&) { previewed = true; });
    // The clerk's part, once the filtered print is up: a criterion, the preview, "&Esci".
    testing_ui::ModalClerk<framework::filtered::Stampa> clerk([&](framework::filtered::Stampa& f) {
        framework::filtered::Stampa* form = &f;
        EXPECT_EQ(form->caption(), "Stampa - Carte_Credito");
        form->Combo1(0).setCurrentIndex(form->Combo1(0).findText("Sigla"));
        form->Text1(0).setValue("CAR");
        form->Tasto_Click(2);
        form->Tasto_Click(1);
    });
    // The click opens the print form and comes back once the clerk has left it, so the hook and
    // the clerk must be in place beforehand.
    desk->Tasto(2).click();
    // The hook refers to the local flag `previewed`, so it is removed before that variable goes
    // out of scope.
    framework::filtered::Stampa::setPreviewHook(nullptr);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(dialogs.asked().empty()) << dialogs.texts().front();
    ASSERT_TRUE(files::exists(folder.path() / "fd01"));
    EXPECT_FALSE(files::exists(folder.path() / "FD1"));
    const std::string report = folder.read("fd01");
    EXPECT_NE(report.find("CARTE DI CREDITO"), std::string::npos);
    EXPECT_NE(report.find("         40,00|N |"), std::string::npos) << report;
    // The total of the three CAR rows, 40 + 50 + 30.
    EXPECT_NE(report.find("|           120|"), std::string::npos) << report;
    // BAN belongs to the same hotel, so its absence shows that the criterion was applied.
    EXPECT_EQ(report.find("BAN"), std::string::npos) << report;
}

} // namespace
} // namespace cardsettle
