/*
 * Exercises the selection form and the voucher list as a clerk would, with typed keys, clicks and
 * scripted answers to the dialogs. One fixture opens the selection form, the other opens the list
 * directly on company 7, and both use the archives of the Vouchers fixture. Results are read from
 * the controls, from the stored vouchers and from the report file. Only one test goes from the
 * first form into the second, and it has to act from inside the modal loop.
 */
#include "programs/VoucherAudit/dt_vaud.h"
#include "programs/VoucherAudit/vaud_storico.h"
#include "programs/VoucherAudit/tests/fixture.h"

#include "platform/files/files.h"
#include "platform/ui/text.h"
#include "testing/ui/keys.h"
#include "testing/ui/scripted_dialogs.h"
#include "testing/ui/screenshot.h"

#include <QApplication>
#include <QImage>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace voucheraudit::testing {
namespace {

using ui::Answer;

// The form keeps a reference to `state`, so `state` is declared before `desk` and outlives it.
class Selection : public Vouchers {
protected:
    void SetUp() override {
        // The archives must be in place before the form opens, so the base runs first.
        Vouchers::SetUp();
        desk = std::make_unique<DTVAud>(state, [this] { ++menus; }, [] { return oggi(); });
        testing_ui::showActive(*desk);
    }
    void TearDown() override { desk.reset(); }

    // Types into field `i` as the clerk does, then Enter.
    void enter(int i, const std::string& typed) { testing_ui::enter(*desk, desk->Text1(i), typed); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    framework::ProgramState state;
    std::unique_ptr<DTVAud> desk;
    int menus = 0;
};

TEST_F(Selection, AsLoaded) {
    EXPECT_EQ(desk->caption(), "Controllo Voucher");
    EXPECT_EQ(ui::cp(desk->Frame1->title()), "Selezione dati ");
    EXPECT_EQ(ui::text(desk->Opt(0)), "Ditta");
    EXPECT_EQ(ui::text(desk->Opt(1)), "Agenzia");
    EXPECT_TRUE(desk->Opt.value(0));
    const std::vector<std::pair<std::string, int>> campi = {
        {"Nome ditta .:", 100}, {"Dalla data ..:", 10}, {"Alla data .....:", 10}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ui::text(desk->Label1(i)), campi[static_cast<size_t>(i)].first);
        EXPECT_EQ(desk->Text1(i).maxLength(), campi[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(ui::text(desk->T(0)), "&Conferma");
    EXPECT_EQ(ui::text(desk->T(1)), "&Esci");
    EXPECT_EQ(state.NumeroHotel, 1);
    EXPECT_EQ(state.GiorniMese[2], 28);
    EXPECT_EQ(desk->emittente().codice, 0);
}

TEST_F(Selection, TheFrontOfficesAccentIsFoundByAnApostrophe) {
    testing_ui::ScriptedDialogs dialogs;
    // Answers are used up in order: No to the first candidate, Yes to the second.
    dialogs.answer(Answer::No).answer(Answer::Yes);
    // Typed in lower case with a plain apostrophe, while the archive holds capitals and the accent
    // character \xB4. Both differences must be bridged for the names to be found.
    enter(0, "d'ang");
    // Hotel 2's and DANTE SPA are not offered; the candidates come in name order.
    ASSERT_EQ(dialogs.asked().size(), 2u);
    EXPECT_EQ(dialogs.asked()[0].text, "D\xB4" "ANGELI E FIGLI\r\nPIAZZA DUOMO 3\r\n20122 MILANO\r\nE' la ditta cercata?");
    EXPECT_EQ(dialogs.asked()[1].text, "D\xB4" "ANGELO SRL\r\nVIA ROMA 1\r\n20121 MILANO\r\nE' la ditta cercata?");
    for (const auto& a : dialogs.asked()) {
        EXPECT_EQ(a.title, "Ricerca");
        EXPECT_EQ(a.buttons, ui::Buttons::YesNo);
        EXPECT_EQ(a.icon, ui::Icon::Question);
    }
    EXPECT_EQ(desk->emittente().codice, 7);
    EXPECT_EQ(desk->emittente().nome, "D\xB4" "ANGELO SRL");
    EXPECT_EQ(desk->Text1(0).value(), "D\xB4" "ANGELO SRL");
    EXPECT_EQ(focus(), &desk->Text1(1));

    // Switching the option keeps the chosen code, for the vouchers of the other kind.
    desk->Opt(1).click();
    EXPECT_EQ(focus(), &desk->Text1(0));
    // The click changes only the kind. The code 7 found among the companies now selects the
    // vouchers of agency 7.
    EXPECT_EQ(desk->selezione().emittente.codice, 7);
    EXPECT_EQ(desk->selezione().tipo, Tipo::Agenzia);

    // No to every candidate: code 0 under the typed text, normalised.
    dialogs.answer(Answer::No);
    enter(0, " delta");
    // Only one agency begins with DELTA, so one more box makes three in all.
    EXPECT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(desk->emittente().codice, 0);
    EXPECT_EQ(desk->emittente().nome, "DELTA");
    EXPECT_EQ(desk->Text1(0).value(), "DELTA");
    // Nothing found: no box at all.
    enter(0, "zeta");
    EXPECT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(desk->emittente().nome, "ZETA");
    EXPECT_EQ(focus(), &desk->Text1(1));
}

TEST_F(Selection, TheDatesOnEnter) {
    // One entry: the field, the keys typed, the text left in the field and the field that then has
    // the focus.
    struct Passo {
        int campo;
        std::string battuto, dopo;
        int focus;  // 3: "&Conferma"
    };
    // The steps run in order on one form. Day 32 and the bare "99" are no dates, so the box is
    // emptied and keeps the focus. 30 November is a valid date and stays in its box, but it lies
    // before 1 December, so the focus returns to the first day. Six or eight digits are both
    // accepted.
    const std::vector<Passo> passi = {
        {1, "321224", "", 1},
        {1, "011224", "01/12/2024", 2},
        {2, "99", "", 2},
        {2, "301124", "30/11/2024", 1},  // before the first: back to it
        {2, "31012025", "31/01/2025", 3},
    };
    for (const Passo& p : passi) {
        enter(p.campo, p.battuto);
        EXPECT_EQ(desk->Text1(p.campo).value(), p.dopo) << p.battuto;
        QWidget* atteso = p.focus == 3 ? static_cast<QWidget*>(&desk->T(0)) : &desk->Text1(p.focus);
        EXPECT_EQ(focus(), atteso) << p.battuto;
    }
    // The selection turns the dates round to year, month, day, the form in which the archives
    // store them.
    EXPECT_EQ(desk->selezione().dal(), "20241201");
    EXPECT_EQ(desk->selezione().al(), "20250131");
}

TEST_F(Selection, ConfermaShowsTheListOverTheSelection) {
    testing_ui::ScriptedDialogs dialogs;
    dialogs.answer(Answer::Yes);
    // The longer beginning leaves a single candidate, so the one Yes queued above is enough.
    enter(0, "D'ANGELO");
    desk->Text1(1).setValue("01/12/2024");
    desk->Text1(2).setValue("31/01/2025");
    std::string caption, heading;
    int lines = 0;
    // Must be set before the click below, which returns only when the list has closed. The timer
    // fires inside the list's own event loop, copies what is to be checked and presses "&Esci";
    // without that press the test would hang.
    QTimer::singleShot(0, [&] {
        auto* list = dynamic_cast<VAudStorico*>(QApplication::activeModalWidget());
        ASSERT_NE(list, nullptr);
        caption = list->caption();
        heading = ui::text(*list->Label1);
        lines = list->List1->count();
        list->T(2).click();
    });
    desk->T(0).click();
    EXPECT_EQ(caption, "Dettaglio stato voucher");
    EXPECT_EQ(heading, " D\xB4" "ANGELO SRL dal 01/12/2024 al 31/01/2025");
    // Five vouchers and four further lines: two above them and two below, the last one holding the
    // totals.
    EXPECT_EQ(lines, 9);
    EXPECT_TRUE(desk->isVisible());
}

class List : public Vouchers {
protected:
    void SetUp() override {
        Vouchers::SetUp();
        // The menu callback reads the report at the moment it is called, which shows that the file
        // was complete before the menu appeared.
        list = std::make_unique<VAudStorico>(ditta7(), [this] {
            ++menus;
            reportAtMenu = files::readFile(reportFile());
        }, [] { return oggi(); });
        testing_ui::showActive(*list);
    }
    void TearDown() override { list.reset(); }

    // The blank added to the number stops it from matching a longer one with the same beginning.
    // An unknown voucher gives -1.
    int line(const std::string& voucher) const {
        for (int i = 0; i < list->List1->count(); ++i)
            if (list->List1->item(i).starts_with(voucher + " ")) return i;
        return -1;
    }

    std::unique_ptr<VAudStorico> list;
    int menus = 0;
    std::string reportAtMenu;
};

TEST_F(List, AsLoaded) {
    EXPECT_EQ(list->caption(), "Dettaglio stato voucher");
    EXPECT_EQ(ui::text(*list->Label1), " D\xB4" "ANGELO SRL dal 01/12/2024 al 31/01/2025");
    EXPECT_EQ(ui::text(list->T(0)), "&Stampa");
    EXPECT_EQ(ui::text(list->T(1)), "&Pagato");
    EXPECT_EQ(ui::text(list->T(2)), "&Esci");
    ASSERT_EQ(list->List1->count(), 9);
    EXPECT_EQ(list->List1->item(0), kTitoliColonne);
    // The amounts start after 69 characters. To pay: 300 + 0 + 1000 + 80 + 50 = 1430. Paid: 0 +
    // 450 + 0 + 0 + 234,50 = 684,50.
    EXPECT_EQ(list->List1->item(8), std::string(69, ' ') + "   2114,50    1430,00     684,50 ");
    EXPECT_EQ(list->List1->lines().selectionMode(), QAbstractItemView::MultiSelection);
}

TEST_F(List, PagatoSwitchesTheSelectedVouchersAndRebuilds) {
    // One voucher still to pay and one already paid, so a single press must switch them in
    // opposite directions.
    list->List1->setSelected(line("V-ROSSI"), true);
    list->List1->setSelected(line("V-BIANCHI"), true);
    list->T(1).click();
    // The whole 300 moves from to pay to paid, dated with the fixture's day. The paid voucher goes
    // the other way and its payment date becomes a blank again.
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "0", "300", "20250203"}));
    EXPECT_EQ(stato("V-BIANCHI"), (std::vector<std::string>{"450", "450", "0", " "}));
    // The rebuild drops the selection, so lines have to be selected again before the next press.
    EXPECT_EQ(list->List1->selectedCount(), 0);
    EXPECT_EQ(list->List1->item(line("V-ROSSI")).substr(69), "    300,00       0,00     300,00 Fat  101 08/12/2024 03/02/2025 ");
    // To pay: 1430 - 300 + 450 = 1580. Paid: 684,50 + 300 - 450 = 534,50. The total itself does
    // not move.
    EXPECT_EQ(list->List1->item(8), std::string(69, ' ') + "   2114,50    1580,00     534,50 ");

    // A second press restores the unpaid state.
    list->List1->setSelected(line("V-ROSSI"), true);
    list->T(1).click();
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "300", "0", " "}));
}

TEST_F(List, SelectingOnlyTheHeadingAndTheTotalsChangesNothingAndRebuilds) {
    // Changed behind the list's back, so the rebuild shows.
    {
        // The inner block closes the database before the list reads the archive again.
        db::Database d = archives.open(archives::file::VoucherPrenotazione);
        d.execute("UPDATE Voucher_Prenotazione SET DaPagare = 0 WHERE NVoucher = 'V-NERI'");
    }
    list->List1->setSelected(0, true);
    list->List1->setSelected(1, true);
    list->List1->setSelected(7, true);
    list->List1->setSelected(8, true);
    list->T(1).click();
    EXPECT_EQ(stato("V-ROSSI"), (std::vector<std::string>{"300", "300", "0", " "}));
    EXPECT_EQ(stato("V-IGNOTO"), (std::vector<std::string>{"50", "50", "0", " "}));
    // Each amount takes 11 characters from position 69, so the second one, to pay, starts at 80.
    // It shows 0,00 only if the list was read again.
    EXPECT_EQ(list->List1->item(line("V-NERI")).substr(80, 11), "      0,00 ");
    EXPECT_EQ(list->List1->count(), 9);
}

TEST_F(List, StampaWritesTheListAndShowsTheMenu) {
    list->T(0).click();
    ASSERT_EQ(menus, 1);
    // The report is the heading between two blank lines, then the list line by line, titles and
    // totals included.
    std::string atteso = "\r\n D\xB4" "ANGELO SRL dal 01/12/2024 al 31/01/2025\r\n\r\n";
    for (int i = 0; i < list->List1->count(); ++i) atteso += list->List1->item(i) + "\r\n";
    EXPECT_EQ(reportAtMenu, atteso);
}

TEST_F(List, AMissingArchiveIsToldAndTheListStaysEmpty) {
    testing_ui::ScriptedDialogs dialogs;
    // The list was already filled in SetUp, so a count of 0 after the failed reading shows that
    // the old lines were cleared too.
    std::filesystem::remove(folder.path() / archives::file::SchedaStoricoClienti);
    list->AggiornaLista();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.starts_with("Lista non letta:\r\n")) << dialogs.asked()[0].text;
    EXPECT_EQ(dialogs.asked()[0].icon, ui::Icon::Critical);
    EXPECT_EQ(list->List1->count(), 0);
}

TEST_F(List, Screenshots) {
    list->List1->setSelected(line("V-ROSSI"), true);
    auto png = testing_ui::saveScreenshot(*list, "VoucherAudit_VAudStorico");
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());

    framework::ProgramState state;
    // The print menu is left empty and no clock is given, as no button is pressed here. The boxes
    // are filled directly, without a search.
    DTVAud desk(state, {});
    desk.Text1(0).setValue("D\xB4" "ANGELO SRL");
    desk.Text1(1).setValue("01/12/2024");
    desk.Text1(2).setValue("31/01/2025");
    png = testing_ui::saveScreenshot(desk, "VoucherAudit_DTVAud");
    // A picture that loads again proves only that a valid image was written; its content is not
    // compared.
    EXPECT_FALSE(QImage(QString::fromStdString(png.string())).isNull());
}

} // namespace
} // namespace voucheraudit::testing
