/*
 * Drives the occupancy window through its own controls, over small archives written to a temporary
 * folder, and checks its lists, chart, cursor, messages and printed report. The stored figures are
 * simple remainders of the day number, so an expected chart value can be worked out by hand. A
 * test opens the window with desk(), fills in start and days and presses button 3 through
 * aggiorna(), then reads the public controls back. Cursor moves and printing work on the series
 * left by the last update, so they need one first. Clock, password answer and print menu are
 * passed in as functions, which keeps a run independent of the real date and of waiting prompts.
 */
#include "programs/Veviruvizar/occ_desk_top.h"

#include "archives/definitions.h"
#include "platform/ui/text.h"
#include "testing/archives/archive_folder.h"
#include "testing/ui/keys.h"
#include "testing/ui/screenshot.h"
#include "testing/ui/scripted_dialogs.h"

#include <QApplication>
#include <QChart>
#include <QValueAxis>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace A = archives;
using veviruvizar::OccDeskTop;

// The fixed clock. The default start, the replacement for a wrong date and the date at the head of
// the report are all compared with this day.
const text::Date kOggi = *text::Date::fromParts(2025, 3, 20, 18, 45);

class Desk : public testing_support::InArchivesFolder {
protected:
    // Hotel 1 with 6 beds in two counted types; hotel 2's store lies under DIROV and its
    // report lines are short.
    void SetUp() override {
        // Built here and dropped in TearDown, so it is gone while the folder it points to still
        // exists.
        settings.emplace("SUITE_SETTINGS_DIR", folder.path().c_str());
        // The third row has Numero 0 and must not reach the hotel list. The "W&" of the second
        // comes back later as hotel().lettere.
        archives.add(A::file::AnagraficaHotels, "AnagraficaHotels",
                     {"Numero", "NumeroHotel", "RagioneSociale", "CodiceAssistenza"},
                     {{1, 1, "Hotel Uno", " "}, {2, 2, "Hotel Due", "W&"}, {0, 0, "Nessuno", " "}});
        archives.add(A::file::TipiCamere, "TipiCamere", {"NumeroHotel", "Sigla", "Tipologia"},
                     {{1, "DOP", "C"}, {1, "SIN", "C"}, {2, "DOP", "C"}});
        // The capacity is the sum of the beds: 2 + 2 + 1 + 1 = 6 for hotel 1 and 2 for hotel 2,
        // the figures expected in Text2(1).
        archives.add(A::file::NumeriCamere, "NumeriCamere",
                     {"NumeroHotel", "NumeroCamera", "TipoCamera", "PostiLetto", "Agibile"},
                     {{1, "101", "DOP", 2, "A"}, {1, "102", "DOP", 2, "A"}, {1, "201", "SIN", 1, "A"},
                      {1, "202", "SIN", 1, "A"}, {2, "101", "DOP", 2, "A"}});
        testing_support::Rows righe;
        // Every expected figure follows from the day. Day 5 stores 5 % 6 = 5 for Generale, 1 for
        // Singoli, 5 % 3 = 2 for DOP and 5 % 2 = 1 for SIN.
        for (int d = 1; d <= 12; ++d) {
            const std::string giorno = "202503" + std::string(d < 10 ? "0" : "") + std::to_string(d);
            righe.push_back({1, "Presenze", "Generale", giorno, d % 6});
            righe.push_back({1, "Presenze", "Singoli", giorno, 1});
            righe.push_back({1, "PresenzeNC", "DOP", giorno, d % 3});
            righe.push_back({1, "PresenzeNC", "SIN", giorno, d % 2});
        }
        archives.add(A::file::Dettaglio, "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                     righe);
        // The main Dettaglio has lines for hotel 1 only, so any figure shown for hotel 2 must have
        // come from this second store.
        testing_support::ArchivesFolder(dirov.path())
            .add(A::file::Dettaglio, "Dettaglio", {"NumeroHotel", "Tipo", "Dettaglio", "DataInserimento", "Valore"},
                 {{2, "Presenze", "Generale", "20250301", 2}});
    }
    void TearDown() override { settings.reset(); }
    // Replaces the password prompt by writing the answer straight into the program state. The
    // closure keeps only the pointer, so `access` must outlive it, as the string literals passed
    // here do.
    framework::StartupOptions answer(const char* access) {
        framework::StartupOptions o;
        o.prompt = [access](framework::ProgramState& s) { s.AccessoDirezione = access; };
        return o;
    }
    // The window is shown and its pending events are run before it is returned, so a test sees it
    // after its load, whether it stayed open or closed itself. `menus` counts the calls of the
    // print menu.
    std::unique_ptr<OccDeskTop> desk(const char* access = "S") {
        auto d = std::make_unique<OccDeskTop>(state, [this] { ++menus; }, folder.path(), answer(access),
                                              [] { return kOggi; });
        testing_ui::showActive(*d);
        testing_ui::settle();
        return d;
    }
    // setValue goes round the checks made on Enter, so a value such as "32/03/2025" reaches the
    // update itself.
    void aggiorna(OccDeskTop& d, const std::string& data, const std::string& giorni) {
        d.Text1(0).setValue(data);
        d.Text1(1).setValue(giorni);
        d.buttonClicked(3);
    }
    // Without a vertical value axis the result is -1 to -1, which no expected scale equals, so the
    // comparison fails instead of reading through a null pointer.
    static std::pair<double, double> scala(OccDeskTop& d) {
        const auto assi = d.Grafico->chart()->axes(Qt::Vertical);
        auto* y = assi.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(assi.first());
        return y ? std::pair{y->min(), y->max()} : std::pair{-1.0, -1.0};
    }

    std::optional<testing_support::ScopedEnv> settings;
    testing_support::ScopedEnv workstation{"PCLocal", "1"};
    testing_support::TempFolder dirov;
    // Must stay below `dirov`: members are initialised in order of declaration and this one reads
    // its path.
    testing_support::ScopedEnv dirovEnv{"DIROV", dirov.path().c_str()};
    testing_ui::ScriptedDialogs dialogs;
    framework::ProgramState state;
    int menus = 0;
};

TEST_F(Desk, LoadFillsTheListsAndTheWindow) {
    auto d = desk();
    ASSERT_TRUE(d->isVisible());
    EXPECT_EQ(d->objectName(), "OccDeskTop");
    EXPECT_EQ(d->caption(), "Riepilogo Veviruvizar");
    EXPECT_EQ(d->Combo1(0).count(), 2) << "Numero > 0";
    // The hotel number is right-aligned in four places, hence the three leading blanks.
    EXPECT_EQ(ui::cp(d->Combo1(0).itemText(0)), "   1 - Hotel Uno");
    ASSERT_EQ(d->Combo1(1).count(), 10);
    EXPECT_EQ(ui::cp(d->Combo1(1).itemText(9)), "Pensione Completa");
    EXPECT_EQ(ui::cp(d->Combo1(1).currentText()), "Generale");
    EXPECT_EQ(d->hotel().numero, 1);
    EXPECT_EQ(d->hotel().nome, "Hotel Uno");
    EXPECT_EQ(d->Text1(0).value(), "20/03/2025");
    EXPECT_EQ(d->Text1(1).value(), "30");
    EXPECT_EQ(d->Text1(0).maxLength(), 10);
    EXPECT_EQ(d->Text1(1).maxLength(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(d->Text2(i).isEnabled()) << i;
    // The position is the button's index. The null entry stands for index 1, which has no button
    // and is checked separately below.
    const char* tasti[] = {"&Stampa", nullptr, "&Esci", "&Aggiorna", "<10", "<5", "<1", "1>", "5>", "10>"};
    for (int i = 0; i < 10; ++i)
        if (tasti[i]) {
            EXPECT_EQ(ui::cp(d->Tasto(i).text()), tasti[i]) << i;
        }
    EXPECT_FALSE(d->Tasto.has(1));
    EXPECT_EQ(ui::cp(d->Chk->text()), "Camere");
    EXPECT_FALSE(d->serie());
    d->buttonClicked(2);
    EXPECT_FALSE(d->isVisible());
}

TEST_F(Desk, ARefusedPasswordOrAnEmptyHotelListEndsTheProgram) {
    // This window is a temporary, destroyed at the end of the statement, so the archive can be
    // replaced before the second one opens.
    EXPECT_FALSE(desk("N")->isVisible());
    std::filesystem::remove(folder.path() / A::file::AnagraficaHotels);
    // The only row left has Numero 0, which the list leaves out, so the window finds no hotel at
    // all.
    archives.add(A::file::AnagraficaHotels, "AnagraficaHotels", {"Numero", "CodiceAssistenza"}, {{0, " "}});
    EXPECT_FALSE(desk()->isVisible());
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, EnterChecksTheStartAndTheDays) {
    auto d = desk();
    testing_ui::enter(*d, d->Text1(0), "010325");
    EXPECT_EQ(d->Text1(0).value(), "01/03/2025");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    // 31 February is no date. The box falls back to the fixed day and keeps the focus, while the
    // valid entry above passed it on to the days.
    testing_ui::enter(*d, d->Text1(0), "310225");
    EXPECT_EQ(d->Text1(0).value(), "20/03/2025") << "a wrong date becomes today's";
    EXPECT_TRUE(d->Text1(0).hasFocus());
    // One day is too few and holds the focus. In the next entry the letter is dropped, and the 9
    // that remains is enough to move on to "&Aggiorna".
    testing_ui::enter(*d, d->Text1(1), "1");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    testing_ui::enter(*d, d->Text1(1), "x9");
    EXPECT_EQ(d->Text1(1).value(), "9");
    EXPECT_TRUE(d->Tasto(3).hasFocus());
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheUpdateDrawsTheWindowAndTheCursorMovesThroughIt) {
    auto d = desk();
    d->buttonClicked(9);  // before any update: nothing to move
    EXPECT_EQ(d->cursore(), 1);
    aggiorna(*d, "01/03/2025", "12");
    ASSERT_TRUE(d->serie());
    EXPECT_EQ(d->caption(), "Riepilogo Veviruvizar");
    EXPECT_EQ(d->Text2(1).value(), "6");
    // The cursor starts on day 1, whose figure is 1 % 6 = 1.
    EXPECT_EQ(d->Text2(0).value(), "1");
    EXPECT_EQ(d->vista(), occupancy::Vista::Presenze);
    ASSERT_EQ(d->Grafico->seriesCount(), 1);
    ASSERT_EQ(d->Grafico->pointCount(), 12);
    EXPECT_EQ(d->Grafico->value(1, 5), 5.0);
    EXPECT_EQ(d->Grafico->label(12), "12");
    EXPECT_EQ(d->Grafico->pointColour(1), 2);
    // The end in the title is the start plus 12 days, so 13 March, one day after the last point
    // drawn. The date between the stars is the cursor's day.
    EXPECT_EQ(d->Grafico->title(), "Riepilogo Veviruvizar dal 01/03/2025 al 13/03/2025 *****(01/03/2025)*****");
    EXPECT_EQ(scala(*d), (std::pair{0.0, 6.0})) << "both limits hold the capacity: 0 to capacity";
    EXPECT_EQ(d->Grafico->chart()->axes().size(), 2) << "one axis each way, whatever was drawn before";

    d->Text1(0).setValue("15/07/2025");  // what the box holds now does not move the cursor's day
    d->buttonClicked(9);
    // 1 + 10 = 11, and day 11 holds 11 % 6 = 5.
    EXPECT_EQ(d->cursore(), 11);
    EXPECT_EQ(d->Text2(0).value(), "5");
    EXPECT_EQ(d->Grafico->title(), "Riepilogo Veviruvizar dal 01/03/2025 al 13/03/2025 *****(11/03/2025)*****");
    d->buttonClicked(9);
    d->buttonClicked(7);
    // Day 12 is the last of the window, and a further step forward leaves the cursor there.
    EXPECT_EQ(d->cursore(), 12);
    d->buttonClicked(7);
    EXPECT_EQ(d->cursore(), 12);
    d->buttonClicked(4);
    // 12 - 10 = 2. The next press would lead to -8, so it is refused and the cursor stays on 2
    // instead of stopping at day 1.
    EXPECT_EQ(d->cursore(), 2);
    d->buttonClicked(4);
    EXPECT_EQ(d->cursore(), 2);

    // Another kind clears the chart only: the figures, the window and TOT stay.
    d->Combo1(1).setCurrentIndex(1);
    EXPECT_EQ(d->Grafico->value(1, 5), 0.0);
    EXPECT_EQ(d->Text2(0).value(), "2");
    ASSERT_TRUE(d->serie());
    // The series counts its days from 0 and the chart from 1, so index 4 here is the same day as
    // value(1, 5).
    EXPECT_EQ(d->serie()->presenze[4], text::Currency::fromUnits(5));
    aggiorna(*d, "01/03/2025", "12");
    EXPECT_EQ(d->Grafico->value(1, 5), 1.0) << "Singoli";
    EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(Desk, TheRoomTypeView) {
    auto d = desk();
    d->Chk->setChecked(true);
    aggiorna(*d, "01/03/2025", "12");
    EXPECT_EQ(d->vista(), occupancy::Vista::Camere);
    ASSERT_EQ(d->Grafico->seriesCount(), 2);
    // Each room type is a series of its own, in the order DOP, SIN: 2 % 3 = 2 for the first on day
    // 2, and 3 % 2 = 1 for the second on day 3.
    EXPECT_EQ(d->Grafico->value(1, 2), 2.0) << "DOP";
    EXPECT_EQ(d->Grafico->value(2, 3), 1.0) << "SIN";
    EXPECT_EQ(d->Grafico->pointColour(1), 1);
    EXPECT_EQ(d->Grafico->title(), "Veviruvizar Camere dal 01/03/2025 al 13/03/2025 *****(01/03/2025)*****");
    EXPECT_EQ(scala(*d), (std::pair{0.0, 6.0}));
    // 1 + 5 = 6, so the cursor's day becomes 6 March.
    d->buttonClicked(8);
    EXPECT_EQ(d->Grafico->title(), "Riepilogo Veviruvizar dal 01/03/2025 al 13/03/2025 *****(06/03/2025)*****")
        << "a cursor move titles both views alike";
}

TEST_F(Desk, AnUpdateOrAPrintThatCannotRunSaysSo) {
    auto d = desk();
    // With no series yet, printing ends in a message, and no report file is created.
    d->buttonClicked(0);
    EXPECT_EQ(dialogs.texts(), (std::vector<std::string>{"Nessun periodo da stampare: premere prima Aggiorna."}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "fd1"));
    aggiorna(*d, "01/03/2025", "1");
    EXPECT_TRUE(d->Text1(1).hasFocus());
    EXPECT_EQ(dialogs.asked().size(), 1u) << "too few days only send the focus back";
    // The dialogs asked so far stay in the list, so each further failure is checked by the count
    // going up by one.
    aggiorna(*d, "32/03/2025", "12");
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[1].text, "Data inizio non valida: scrivere la data come gg/mm/aaaa.");
    EXPECT_TRUE(d->Text1(0).hasFocus());
    EXPECT_FALSE(d->serie());
    // Removed only after the window has loaded, so it is the update that meets the missing
    // archive. It must name the file and leave no series behind.
    std::filesystem::remove(folder.path() / A::file::Dettaglio);
    aggiorna(*d, "01/03/2025", "12");
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_NE(dialogs.asked()[2].text.find("Aggiornamento non eseguito:"), std::string::npos);
    EXPECT_NE(dialogs.asked()[2].text.find("Dettaglio.mdb"), std::string::npos);
    EXPECT_FALSE(d->serie());
    EXPECT_EQ(d->caption(), "Riepilogo Veviruvizar");
    EXPECT_EQ(menus, 0);
}

TEST_F(Desk, StampaPrintsTheLastUpdateForTheCurrentHotel) {
    auto d = desk();
    aggiorna(*d, "01/03/2025", "12");
    d->buttonClicked(0);
    EXPECT_EQ(menus, 1);
    std::string fd = folder.read("fd1");
    EXPECT_TRUE(fd.starts_with("Hotel : Hotel Uno\r\n20/03/2025"));
    EXPECT_NE(fd.find("Previsione Clienti dal 01/03/2025 al 13/03/2025"), std::string::npos);
    // The literal is split because a hex escape takes in every hex digit that follows, so "\xB312"
    // would be read as one character code.
    EXPECT_NE(fd.find("\xB3" "12/03\xB3"), std::string::npos);
    EXPECT_EQ(fd.find("\xB3" "13/03\xB3"), std::string::npos) << "no row for the end date";

    // Hotel 2: "&" reads its store under DIROV, "W" shortens the lines.
    d->Combo1(0).setCurrentIndex(1);
    EXPECT_EQ(d->hotel().lettere, "W&");
    aggiorna(*d, "01/03/2025", "2");
    // One DOP room with two beds, and two guests on 1 March: both boxes show 2.
    EXPECT_EQ(d->Text2(0).value(), "2");
    EXPECT_EQ(d->Text2(1).value(), "2");
    d->buttonClicked(0);
    fd = folder.read("fd1");
    EXPECT_TRUE(fd.starts_with("Hotel : Hotel Due\r\n"));
    EXPECT_NE(fd.find("\r\n" "\xB3" "01/03\xB3    2\xB3"), std::string::npos);
    // The start of the second line, just past the first line break. Its length up to the next
    // break must be 107 - 26 = 81 characters.
    const size_t riga = fd.find("\r\n") + 2;
    EXPECT_EQ(fd.find("\r\n", riga) - riga, 107u - 26u);
    EXPECT_EQ(menus, 2);
}

TEST_F(Desk, Screenshots) {
    auto d = desk();
    aggiorna(*d, "01/03/2025", "12");
    // Moves the cursor to day 6, so the picture shows it away from the start.
    d->buttonClicked(8);
    // The chart drops its old axes by deferred deletion, which a test loop never reaches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testing_ui::saveScreenshot(*d, "Veviruvizar_OccDeskTop_presenze");
    d->Chk->setChecked(true);
    aggiorna(*d, "01/03/2025", "12");
    // The chart drops its old axes by deferred deletion, which a test loop never reaches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    testing_ui::saveScreenshot(*d, "Veviruvizar_OccDeskTop_camere");
}

} // namespace
