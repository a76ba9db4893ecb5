/*
 * Works the desk as a clerk would, with typed text, Enter and clicks, over the same archives as
 * the statement tests. Answers to the question boxes are queued before the step that opens them,
 * since the box is answered while that step is still running. The print menu is replaced by a
 * function that counts its calls and reads the report at that moment. Focus, field texts and
 * report are then compared.
 */
#include "programs/AgencyCommission/desk_top.h"
#include "programs/AgencyCommission/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace agencycommission::testing {
namespace {

using ui::Answer;

// Gives each test a new desk on a new program state. The desk keeps a reference to `state`, which
// is therefore declared before it and outlives it.
class Desk : public Statement {
protected:
    void SetUp() override {
        Statement::SetUp();
        desk = std::make_unique<ACDeskTop>(state, [this] {
            ++menus;
            // Read inside the menu call to show that the report is already complete when the menu
            // opens.
            reportAtMenu = files::readFile(reportFile());
        }, [] { return oggi(); });
        // The window has to be active: otherwise no widget holds the focus, and the Activate
        // handler has not run.
        testing_ui::showActive(*desk);
    }
    void TearDown() override { desk.reset(); }

    // Types into field `i` as the clerk does, then Enter.
    void enter(int i, const std::string& typed) { testing_ui::enter(*desk, desk->Text1(i), typed); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    framework::ProgramState state;
    std::unique_ptr<ACDeskTop> desk;
    int menus = 0;
    std::string reportAtMenu;
};

// The texts and first values the clerk finds, before anything is typed.
TEST_F(Desk, AsLoaded) {
    EXPECT_EQ(desk->caption(), "Estratto Conto per Ditta/Agenzia con commissione");
    EXPECT_EQ(ui::cp(desk->SSFrame1->title()), "Selezione Dati ");
    EXPECT_TRUE(desk->Opt.value(0));
    EXPECT_FALSE(desk->Opt.value(1));
    EXPECT_EQ(ui::text(desk->Opt(0)), "Ditta");
    EXPECT_EQ(ui::text(desk->Opt(1)), "Agenzia");
    // Stops the test on a wrong count, since the item checks below read positions 0 to 2.
    ASSERT_EQ(desk->Combo1->count(), 3);
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(0)), "<Tutti>");
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(1)), "Fatture");
    EXPECT_EQ(ui::cp(desk->Combo1->itemText(2)), "Ricevute");
    EXPECT_EQ(ui::text(*desk->Combo1), "<Tutti>");
    EXPECT_FALSE(desk->Combo1->isEditable());
    const std::vector<std::pair<std::string, int>> fields = {{"", 10}, {"", 10}, {"", 40}, {"1", 4},
                                                             {"9999", 4}, {"", 2},  {"", 2},  {"20", 2}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(desk->Text1(i).value(), fields[static_cast<size_t>(i)].first) << i;
        EXPECT_EQ(desk->Text1(i).maxLength(), fields[static_cast<size_t>(i)].second) << i;
        // Masked because the alignment also holds a vertical part.
        EXPECT_EQ(desk->Text1(i).alignment() & Qt::AlignRight, i >= 3 ? Qt::AlignRight : 0) << i;
    }
    // Labels 3 and 4 are left out: they have no caption and stay empty until a record is chosen.
    const std::vector<std::pair<int, std::string>> labels = {
        {0, "Dal "}, {1, "Al"}, {2, "Ditta ...:"}, {5, "T.Doc."}, {6, "Dal cod."}, {7, "Al cod."},
        {8, "% Comm"}, {9, "I / L .........:"}, {10, "IVA appl"}};
    for (const auto& [i, caption] : labels) EXPECT_EQ(ui::text(desk->Label1(i)), caption);
    EXPECT_EQ(ui::text(desk->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_EQ(desk->codice(), 0);
    // Set by the Activate handler when the desk was shown.
    EXPECT_EQ(state.NumeroHotel, 1);
}

TEST_F(Desk, TheSearchForAnApostropheWalksTheCandidatesInNameOrder) {
    testing_ui::ScriptedDialogs dialogs;
    // No moves on to the next candidate and Cancel ends the search, so two boxes are expected for
    // the two companies that match.
    dialogs.answer(Answer::No).answer(Answer::Cancel);
    enter(2, "D'A");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "D'AMICO SNC\r\nPIAZZA DUOMO 3\r\n20122 MILANO (MI) I\r\nE' la ditta cercata?");
    // The first 23 characters are the name of 22 and the carriage return after it, which shows
    // that the name ends there.
    EXPECT_EQ(dialogs.asked()[1].text.substr(0, 23), "D'ANGELO FORNITURE SRL\r");
    for (const auto& a : dialogs.asked()) {
        EXPECT_EQ(a.title, "Ricerca Ditta/Agenzia");
        EXPECT_EQ(a.buttons, ui::Buttons::YesNoCancel);
        EXPECT_EQ(a.icon, ui::Icon::Question);
    }
    // Cancel: code 0, the typed name kept, the commission fields reset.
    EXPECT_EQ(desk->codice(), 0);
    EXPECT_EQ(desk->Text1(2).value(), "D'A");
    EXPECT_EQ(desk->Text1(5).value(), "0");
    EXPECT_EQ(desk->Text1(6).value(), "");
    EXPECT_EQ(desk->Text1(7).value(), "0");
    // The focus moves on even though nothing was chosen.
    EXPECT_EQ(focus(), &desk->Text1(3));

    // The statement then lists the documents of code 0, addressed by the typed name.
    desk->Text1(0).setValue("01/12/2024");
    // Set directly, without Enter, so no date check runs and the focus does not matter.
    desk->Text1(1).setValue("31/12/2024");
    desk->T(0).click();
    ASSERT_EQ(menus, 1);
    const std::vector<std::string> lines = report();
    EXPECT_EQ(lines[11], std::string(40, ' ') + "D'A");
    EXPECT_NE(reportAtMenu.find("FERRARI GIULIA"), std::string::npos);
    EXPECT_NE(reportAtMenu.find("PRIVATO"), std::string::npos);
    EXPECT_EQ(reportAtMenu.find("ROSSI MARIO"), std::string::npos);
    EXPECT_EQ(reportAtMenu.find("Imponibile"), std::string::npos) << "no base letter, no commission";
}

// Three searches in a row on one desk, so each also shows what it takes over from the one before.
TEST_F(Desk, YesFillsTheDeskFromTheRecord) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(Answer::No).answer(Answer::Yes);
    enter(2, "d'a");
    EXPECT_EQ(desk->codice(), 7);
    EXPECT_EQ(desk->Text1(2).value(), "D'ANGELO FORNITURE SRL");
    EXPECT_EQ(ui::text(desk->Label1(3)), "VIA ROMA 1");
    EXPECT_EQ(ui::text(desk->Label1(4)), "20121 MILANO (MI) I");
    EXPECT_EQ(desk->Text1(5).value(), "10");
    EXPECT_EQ(desk->Text1(6).value(), "I");
    EXPECT_EQ(desk->Text1(7).value(), "20");

    // The agency: always "I" and "20"; its 12,5 % stays whole in a field of two characters.
    desk->Opt(1).click();
    // One answer is enough, as a single agency matches.
    dialogs.answer(Answer::Yes);
    enter(2, "D'");
    EXPECT_EQ(desk->codice(), 3);
    EXPECT_EQ(desk->Text1(5).value(), "12,5");
    EXPECT_EQ(desk->Text1(6).value(), "I");
    EXPECT_EQ(desk->Text1(7).value(), "20");

    // No to every candidate: no choice, the address labels stay as they were.
    dialogs.answer(Answer::No);
    enter(2, "D'ARCO");
    EXPECT_EQ(desk->codice(), 0);
    // Still the address of the agency chosen just before, although the code is already 0.
    EXPECT_EQ(ui::text(desk->Label1(3)), "CORSO COMO 5");
    EXPECT_EQ(desk->Text1(2).value(), "D'ARCO");
    // No answer is left over, so no search showed fewer boxes than planned.
    EXPECT_EQ(dialogs.pending(), 0u);
}

// One table for the rules of all fields except the name, which has its own tests.
TEST_F(Desk, TheFieldsOnEnter) {
    struct Step {
        int field;
        std::string typed;
        std::string after;  // the field's text afterwards
        int focus;          // the field that has the focus afterwards; 8 "&Stampa"
    };
    // The rows depend on their order, as the desk is not reset between them. 30/11/2024 is refused
    // because the second row left 01/12/2024 in the first field, and code 5 is refused because the
    // row before it left 12. In "311324" the month would be 13.
    const std::vector<Step> steps = {
        {0, "311324", "", 0},              // not a date: cleared, stays
        {0, "011224", "01/12/2024", 1},
        {1, "32/12/2024", "", 1},
        {1, "301124", "30/11/2024", 0},    // before the first date: back to it, both kept
        {1, "31/12/2024", "31/12/2024", 2},
        {3, "0", "1", 3},
        {3, "x", "1", 3},
        {3, " 12a", "12", 4},
        {4, "5", "9999", 4},              // below the first code
        {4, "12", "12", 5},
        {5, "5%", "5", 6},
        {6, "x", "", 6},
        {6, "", "", 6},
        {6, " l", "L", 7},
        {7, "22 ", "22", 8},
    };
    for (const Step& s : steps) {
        enter(s.field, s.typed);
        EXPECT_EQ(desk->Text1(s.field).value(), s.after) << s.field << " \"" << s.typed << "\"";
        // The cast gives both branches one type; a button and a text box have no common pointer
        // type of their own.
        QWidget* expected = s.focus == 8 ? static_cast<QWidget*>(&desk->T(0)) : &desk->Text1(s.focus);
        EXPECT_EQ(focus(), expected) << s.field << " \"" << s.typed << "\"";
    }
    EXPECT_EQ(desk->Text1(0).value(), "01/12/2024");

    // A first date gone bad is cleared when the second is entered.
    desk->Text1(0).setValue("99/99/2024");
    enter(1, "31/12/2024");
    EXPECT_EQ(desk->Text1(0).value(), "");
    EXPECT_EQ(focus(), &desk->Text1(0));

    // The statement takes the desk as it stands, checking nothing.
    const DatiConto d = desk->dati();
    EXPECT_EQ(d.dal, "");
    // These values are what the last accepted rows of the table left on the desk.
    EXPECT_EQ(d.percentuale, "5");
    EXPECT_EQ(d.base, "L");
    EXPECT_EQ(d.iva, "22");
    desk->Combo1->setCurrentIndex(2);
    EXPECT_EQ(desk->dati().tipo, TipoDocumenti::Ricevute);
}

// The desk must lead to the same report as the direct call in the statement tests, so both compare
// with golden().
TEST_F(Desk, TheStatementOfTheChosenCompanyAndTheMenu) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Yes);
    enter(2, "D'ANGELO");
    desk->Text1(0).setValue("01/12/2024");
    desk->Text1(1).setValue("02/01/2025");
    // The option changed after the search keeps the code.
    desk->Opt(1).click();
    // The option is back on "Ditta" before printing; it decides in which archive code 7 is looked
    // up.
    desk->Opt(0).click();
    EXPECT_EQ(desk->codice(), 7);
    desk->T(0).click();
    ASSERT_EQ(menus, 1);
    EXPECT_EQ(report(), golden());

    // After the print menu Activate fills the month table again.
    state.GiorniMese[2] = 29;
    QDialog menu(desk.get());
    // Set up before showModal, which does not return until the dialog is closed; the timer fires
    // once the dialog's own event loop runs.
    QTimer::singleShot(0, &menu, [&menu] { menu.reject(); });
    desk->showModal(menu);
    EXPECT_EQ(state.GiorniMese[2], 28);
}

// Covers both error boxes: first a print without the invoices, then a search without the
// companies.
TEST_F(Desk, AMissingArchiveIsToldAndTheOldReportStays) {
    testing_ui::ScriptedDialogs dialogs;
    folder.write("fd1", "VECCHIO\r\n");
    std::filesystem::remove(folder.path() / archives::file::Fatture);
    desk->T(0).click();
    EXPECT_EQ(menus, 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    // Only the two ends are compared, because the path between them is that of the temporary
    // folder.
    EXPECT_TRUE(dialogs.asked()[0].text.starts_with("Stampa non eseguita:\r\nImpossibile trovare il file '"));
    EXPECT_TRUE(dialogs.asked()[0].text.ends_with("Fatture.mdb'")) << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(files::readFile(reportFile()), "VECCHIO\r\n");

    std::filesystem::remove(folder.path() / archives::file::DitteAbituali);
    enter(2, "D'A");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_TRUE(dialogs.asked()[1].text.starts_with("Ricerca non eseguita:\r\nImpossibile trovare il file '"));
    EXPECT_TRUE(dialogs.asked()[1].text.ends_with("DitteAbituali.mdb'")) << dialogs.asked()[1].text;
    EXPECT_EQ(desk->Text1(2).value(), "D'A");
    // Still the first value of the field. A search that ended without a choice would have put "0"
    // here, so this shows that a failed search changes nothing.
    EXPECT_EQ(desk->Text1(7).value(), "20");
}

TEST_F(Desk, Screenshot) {
    testing_ui::ScriptedDialogs dialogs;
    // Takes the second company, so that the picture shows a filled address and commission.
    dialogs.answer(Answer::No).answer(Answer::Yes);
    enter(2, "D'A");
    desk->Text1(0).setValue("01/12/2024");
    desk->Text1(1).setValue("31/12/2024");
    auto png = testing_ui::saveScreenshot(*desk, "AgencyCommission_ACDeskTop");
    // Checks only that a readable image was saved, not what it shows.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
} // namespace agencycommission::testing
