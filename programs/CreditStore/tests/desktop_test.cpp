/*
 * Drives the CreditStore form through its widgets, on archives each test creates in its own
 * folder. The first test walks the two date fields with the Enter key and checks where the focus
 * lands; the second fills archives with one credit and its payment, runs the extraction twice over
 * different months and reads the gauges, the dialogs asked and the resulting DBS.mdb. The scripted
 * dialogs record what would have been shown, so an empty record is itself a check.
 */
#include "programs/CreditStore/desktop.h"

#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace creditstore;

class Desktop : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // The three source archives exist but hold no rows; DBS.mdb is not among them, which the
        // form test relies on.
        for (const char* a : {"Sospesi.mdb", "DitteAbituali.mdb", "Fatture.mdb"}) archives.create(a);
    }
    framework::ProgramState state;
    testing_ui::ScriptedDialogs dialogs;
};

TEST_F(Desktop, TheFormAndItsEnterRules) {
    CreditStoreDesktop f(state, folder.path());
    EXPECT_EQ(f.objectName(), "CreditStoreDesktop");
    EXPECT_EQ(f.caption(), "Crea database Sospesi");
    EXPECT_EQ(f.SSFrame1().title(), "Selezione dati ");
    EXPECT_EQ(f.SSFrame2().title(), "Progressione lavoro ");
    EXPECT_EQ(f.T(0).text(), "E&strai");
    EXPECT_TRUE(f.T(1).font().bold());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kDBS)) << "made by the first extraction";
    testing_ui::showActive(f);
    testing_ui::enter(f, f.Text1(0), "310226");
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(0)) << "an invalid date keeps the focus";
    EXPECT_EQ(f.Text1(0).value(), "31/02/2026");
    testing_ui::enter(f, f.Text1(1), "310326");
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(1)) << "the start is still no date";
    testing_ui::enter(f, f.Text1(0), "010326");
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(1));
    // 28 February is a valid date, so only its order against the start of 1 March can hold the
    // focus here.
    f.Text1(1).setValue("280226");
    testing_ui::press(f, Qt::Key_Return);
    testing_ui::settle();
    EXPECT_EQ(QApplication::focusWidget(), &f.Text1(1)) << "an end before the start";
    f.Text1(1).setValue("310326");
    testing_ui::press(f, Qt::Key_Return);
    testing_ui::settle();
    EXPECT_NE(QApplication::focusWidget(), &f.Text1(1));
    // All the refusals above were silent: they hold the focus and ask nothing.
    EXPECT_TRUE(dialogs.asked().empty());
    auto png = testing_ui::saveScreenshot(f, "CreditStore_CreditStoreDesktop");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

TEST_F(Desktop, EstraiFillsTheGaugesAndSaysWhenNothingWasFound) {
    archives.add("Sospesi.mdb", "Sospesi",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "CodiceDitta"},
                 {{1, "20260305", "Fattura n.", 45, 0, 0}});
    archives.add("Sospesi.mdb", "Pagamenti",
                 {"NumeroHotel", "DataEmissione", "TipoDocumento", "NDocumento", "Contatore", "ImportoPagamento"},
                 {{1, "20260305", "Fattura n.", 45, 0, 10}});
    CreditStoreDesktop f(state, folder.path());
    f.Text1(0).setValue("01/03/2026");
    f.Text1(1).setValue("31/03/2026");
    f.estrai();
    EXPECT_EQ(f.Gauge1(0).value(), 100);
    EXPECT_EQ(f.Gauge1(1).value(), 100);
    EXPECT_TRUE(dialogs.asked().empty()) << "no closing message";
    // April holds no credit. The run still rebuilds DBS.mdb, so the March credit of the first run
    // must be gone from it, as the last check reads.
    f.Text1(0).setValue("01/04/2026");
    f.Text1(1).setValue("30/04/2026");
    f.estrai();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_NE(dialogs.asked()[0].text.find("Nessun sospeso"), std::string::npos);
    EXPECT_EQ(archives.rowsAsText(kDBS, "SELECT * FROM Sospesi", {"NDocumento"}).size(), 0u);
}

} // namespace
