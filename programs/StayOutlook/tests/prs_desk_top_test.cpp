/*
 * Exercises the PrsDeskTop window against the archive of a small hotel, pressing buttons by index
 * and reading back boxes, captions, chart titles and printed files. The Desk fixture supplies a
 * fixed clock, a log of scripted dialogs and a counter raised by the menu callback. Answers are
 * queued before the action that asks the question, and the dialog log only grows during a test, so
 * later checks compare against a remembered size. Most tests press "&Aggiorna" first, because
 * figures, chart and print depend on a computed forecast.
 */
#include "programs/StayOutlook/prs_desk_top.h"
#include "programs/StayOutlook/tests/fixture.h"

#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stayoutlook::PrsDeskTop;

// The window gets this as its clock, so the start date it proposes on load is 20/03/2025 whatever
// day the tests run.
const text::Date kOggi = *text::Date::fromParts(2025, 3, 20, 18, 45);

// The window keeps a callback into this fixture and works on its state. Tests therefore hold the
// window in a local variable, which is destroyed before TearDown runs and before the members go.
class Desk : public testing_support::InArchivesFolder {
protected:
    void SetUp() override {
        // Held in an optional so that the setting begins here and ends in TearDown, ahead of the
        // destruction of the folder it points to.
        settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str());
        stayoutlook_tests::hotelPiccolo(archives);
    }
    void TearDown() override { settings.reset(); }
    std::unique_ptr<PrsDeskTop> desk() {
        // The startup options go with the load test's expectation that no password dialog appears.
        auto d = std::make_unique<PrsDeskTop>(state, [this] { ++menus; }, folder.path(),
                                              framework::StartupOptions::withoutAccess(true), [] { return kOggi; });
        testing_ui::showActive(*d);
        testing_ui::settle();
        return d;
    }
    // "&Aggiorna" on the window, "Produzione distribuita?" answered No.
    void aggiorna(PrsDeskTop& d, const std::string& data, const std::string& giorni) {
        d.Text1(0).setValue(data);
        d.Text1(1).setValue(giorni);
        // The click below asks its question at once, so the answer has to be waiting already.
        // Button 3 is "&Aggiorna".
        dialogs.answer(ui::Answer::No);
        d.buttonClicked(3);
    }
    std::string titolo(PrsDeskTop& d) { return ui::cp(d.Grafico->chart()->title()); }
    std::vector<std::string> figure(PrsDeskTop& d) {
        std::vector<std::string> v;
        // Box 4 is skipped because it is the company name typed by the user, not a computed
        // figure. The five read here are the ones the load test expects disabled.
        for (int i : {0, 1, 2, 3, 5}) v.push_back(d.Text2(i).value());
        return v;
    }

    std::optional<testing_support::ScopedEnv> settings;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    // Raised each time the window calls its menu callback; only the print test reads it.
    int menus = 0;
};

TEST_F(Desk, LoadWithoutPasswordFillsTheDesk) {
    auto d = desk();
    ASSERT_TRUE(d->isVisible());
    EXPECT_TRUE(dialogs.asked().empty()) << "no password";
    EXPECT_EQ(d->objectName(), "PrsDeskTop");
    EXPECT_EQ(d->caption(), "Previsione Presenze");
    ASSERT_EQ(d->Combo1->count(), 2);
    EXPECT_EQ(ui::cp(d->Combo1->itemText(1)), "   2 - Hotel Due");
    EXPECT_EQ(d->hotel().numero, 1);
    EXPECT_EQ(d->Text1(0).value(), "20/03/2025");
    EXPECT_EQ(d->Text1(1).value(), "30");
    EXPECT_EQ(d->Text1(0).maxLength(), 10);
    EXPECT_EQ(d->Text1(1).maxLength(), 3);
    EXPECT_EQ(d->Text2(4).maxLength(), 40);
    EXPECT_EQ(d->Text2(6).maxLength(), 6);
    for (int i : {0, 1, 2, 3, 5}) EXPECT_FALSE(d->Text2(i).isEnabled()) << i;
    // The position in this list is the index passed to buttonClicked throughout: 0 prints, 2
    // closes, 3 updates, 7 moves one day ahead. A reordered button breaks the other tests too.
    const char* tasti[] = {"&Stampa", "&Dettaglio", "&Esci", "&Aggiorna", "<10", "<5", "<1", "1>", "5>", "10>"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ui::cp(d->Tasto(i).text()), tasti[i]) << i;
    EXPECT_EQ(ui::cp(d->Opt(0).text()), "D");
    EXPECT_EQ(ui::cp(d->Opt(1).text()), "A");
    EXPECT_TRUE(d->Opt(0).isChecked());
    EXPECT_EQ(ui::cp(d->Chk(0).text()), "C");
    EXPECT_EQ(ui::cp(d->Chk(1).text()), "O");
    EXPECT_TRUE(d->Chk(0).isChecked());
    EXPECT_FALSE(d->Chk(1).isChecked());
    d->buttonClicked(2);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Desk, TheUpdateCaptionsTheChartTitlesAndTheCursor) {
    auto d = desk();
    std::vector<std::string> didascalie;
    // Connected before the update because the progress captions are replaced while it runs;
    // afterwards only the final caption could be read from the window.
    QObject::connect(d.get(), &QWidget::windowTitleChanged,
                     [&](const QString& t) { didascalie.push_back(ui::cp(t)); });
    aggiorna(*d, "10/03/2025", "5");
    ASSERT_TRUE(d->previsione());
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Produzione distribuita?");
    EXPECT_EQ(dialogs.asked()[0].title, "Previsione");
    EXPECT_EQ(dialogs.asked()[0].buttons, ui::Buttons::YesNo);
    const std::string busy = "Previsione Presenze - Elaborazione in corso, attendere...";
    // Consecutive captions of the same phase collapse into one entry, so the number of progress
    // steps is free but the order is fixed. A phase that came back after another had started would
    // be added again and fail the comparison.
    std::vector<std::string> forme;
    for (const std::string& c : didascalie)
        for (const char* f : {" (Alloggiati : ", " (Prenotazioni : ", " (Storico : "})
            if (c.starts_with(busy + f) && c.ends_with(")") && (forme.empty() || forme.back() != f)) forme.push_back(f);
    EXPECT_EQ(forme, (std::vector<std::string>{" (Alloggiati : ", " (Prenotazioni : ", " (Storico : "}));
    EXPECT_EQ(didascalie.front(), busy);
    EXPECT_EQ(didascalie.back(), "Previsione Presenze");

    // Five days from the 10th give a title ending on the 15th, the start plus five.
    EXPECT_EQ(titolo(*d), "Presenze Generali dal 10/03/2025 al 15/03/2025 *****(10/03/2025)*****");
    EXPECT_EQ(d->Grafico->seriesCount(), 1);
    // Days count from 1 here: day 2 is the 11th, and its 3 matches the first figure shown once the
    // cursor reaches that day.
    EXPECT_EQ(d->Grafico->value(1, 2), 3);
    EXPECT_EQ(figure(*d), (std::vector<std::string>{"2", "1", "0", "1", "0"}));
    d->buttonClicked(7);
    EXPECT_EQ(titolo(*d), "Presenze Generali dal 10/03/2025 al 15/03/2025 *****(11/03/2025)*****");
    EXPECT_EQ(figure(*d), (std::vector<std::string>{"3", "0", "2", "1", "0"}));

    d->buttonClicked(1);
    EXPECT_EQ(ui::cp(d->Tasto(1).text()), "&Generale");
    EXPECT_EQ(d->Grafico->seriesCount(), 4) << "CC, MP, PC, AI";
    EXPECT_EQ(d->Grafico->value(2, 2), 2) << "MP on the 11th";
    EXPECT_EQ(titolo(*d), "Presenze per Arrangiamento dal 10/03/2025 al 15/03/2025 *****(11/03/2025)*****");
    d->buttonClicked(7);
    EXPECT_EQ(titolo(*d), "Presenze per Arrangiamento dal 10/03/2025 al 15/03/2025 *****(12/03/2025)*****");
    d->buttonClicked(9);
    // The cursor also counts from 1, so 3 is the 12th. Ten days more would leave the window, and
    // the cursor stays put instead of jumping to the last day, as the last title confirms.
    EXPECT_EQ(d->cursore(), 3) << "10> stays inside the window";
    EXPECT_EQ(didascalie.back(), "Previsione Presenze");
    d->buttonClicked(1);
    EXPECT_EQ(ui::cp(d->Tasto(1).text()), "&Dettaglio");
    EXPECT_EQ(d->Grafico->seriesCount(), 1);
    EXPECT_EQ(titolo(*d), "Presenze Generali dal 10/03/2025 al 15/03/2025 *****(12/03/2025)*****");
}

TEST_F(Desk, ABadWindowIsRefusedAndTheLastFiguresStay) {
    auto d = desk();
    aggiorna(*d, "10/03/2025", "5");
    ASSERT_TRUE(d->previsione());
    const std::vector<std::string> prima = figure(*d);
    struct Caso {
        const char* data;
        const char* giorni;
        const char* messaggio;
    } casi[] = {{"10/03/2025", "1", "N.Giorni non valido: scrivere un numero di giorni da 2 a 366."},
                {"10/03/2025", "367", "N.Giorni non valido: scrivere un numero di giorni da 2 a 366."},
                {"31/02/2025", "10", "Data inizio non valida: scrivere la data come gg/mm/aaaa."},
                {"", "10", "Data inizio non valida: scrivere la data come gg/mm/aaaa."}};
    for (const Caso& c : casi) {
        // One dialog more than this means the refusal came alone, without the "Produzione
        // distribuita?" question.
        const size_t base = dialogs.asked().size();
        d->Text1(0).setValue(c.data);
        d->Text1(1).setValue(c.giorni);
        d->buttonClicked(3);
        ASSERT_EQ(dialogs.asked().size(), base + 1) << c.giorni << " " << c.data;
        EXPECT_EQ(dialogs.asked()[base].text, c.messaggio);
        EXPECT_EQ(d->previsione()->finestra.giorni, 5);
        EXPECT_EQ(figure(*d), prima);
    }
    // The upper limit itself is accepted, with one entry per day.
    aggiorna(*d, "10/03/2025", "366");
    EXPECT_EQ(d->previsione()->giorni.size(), 366u) << "a year of days";
}

TEST_F(Desk, TheCompanyIsLookedUpAmongTheHotelsOwn) {
    auto d = desk();
    d->Text2(4).setValue("ACME");
    // No passes over the first match and Yes takes the second, which is why code 6 is bound below.
    dialogs.answer(ui::Answer::No).answer(ui::Answer::Yes);
    d->dittaEntered();
    ASSERT_EQ(dialogs.asked().size(), 2u) << "hotel 2's ACME is not offered";
    EXPECT_EQ(dialogs.asked()[0].title, "Ditte/Agenzie Abituali");
    EXPECT_EQ(dialogs.asked()[0].text, "ACME SPA\r\nMILANO\r\nè la ditta cercata?");
    EXPECT_EQ(dialogs.asked()[1].text, "ACME TRASPORTI\r\nROMA\r\nè la ditta cercata?");
    ASSERT_TRUE(d->ditta());
    EXPECT_EQ(d->ditta()->codice, 6);
    EXPECT_FALSE(d->ditta()->agenzia);
    EXPECT_EQ(d->Text2(4).value(), "ACME TRASPORTI");

    // An agency, then a name with a quote: bound, found nowhere, so no update.
    d->Opt(1).setChecked(true);
    d->Text2(4).setValue("VIAGGI");
    dialogs.answer(ui::Answer::Yes);
    d->dittaEntered();
    ASSERT_TRUE(d->ditta());
    EXPECT_TRUE(d->ditta()->agenzia);
    EXPECT_EQ(d->ditta()->codice, 9);
    aggiorna(*d, "10/03/2025", "5");
    ASSERT_TRUE(d->previsione());
    EXPECT_EQ(d->previsione()->giorni[0].presenze[0], text::Currency::fromUnits(1)) << "the agency's guest alone";

    const size_t base = dialogs.asked().size();
    d->Text2(4).setValue("D'A");
    d->dittaEntered();
    EXPECT_FALSE(d->ditta());
    // A day count different from the computed 5 makes the last check meaningful: an update that
    // went through would leave 7 in the window.
    d->Text1(1).setValue("7");
    d->buttonClicked(3);
    ASSERT_EQ(dialogs.asked().size(), base + 1);
    EXPECT_EQ(dialogs.asked()[base].text,
              "Nessuna ditta o agenzia scelta: cancellare N.Ditta o sceglierne una dall'elenco.");
    EXPECT_EQ(d->previsione()->finestra.giorni, 5) << "the last figures stay";
}

TEST_F(Desk, PrintWritesBothFilesThenTheMenu) {
    auto d = desk();
    d->buttonClicked(0);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "Nessun periodo da stampare: premere prima Aggiorna.");
    EXPECT_EQ(menus, 0);
    // The hotel is chosen before the update, and the printed heading must carry its name.
    d->Combo1->setCurrentIndex(1);  // hotel 2, "W"
    aggiorna(*d, "10/03/2025", "5");
    d->buttonClicked(0);
    EXPECT_EQ(menus, 1);
    const std::string fd = folder.read("fd1");
    EXPECT_TRUE(fd.starts_with("Hotel : Hotel Due\r\n"));
    EXPECT_NE(fd.find("Previsione Clienti dal 10/03/2025 al 15/03/2025"), std::string::npos);
    EXPECT_TRUE(folder.read(stayoutlook::kPreProXLS).starts_with("Data ;"));
}

} // namespace
