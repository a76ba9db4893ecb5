/*
 * Checks what happens when Enter is pressed in one of two boxes holding a from date and a to date.
 * DateDalAl takes the box number and both texts, normalises and checks them, and returns the new
 * texts with the place the focus should go. DatePairForm selects how the first date is treated
 * when the second is entered. The table tries the rules as plain values, and the second test runs
 * them through real widgets.
 */
#include "framework/date_pair.h"

#include "platform/ui/form.h"
#include "testing/ui/keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

namespace framework {
namespace {

using F = DatePairForm;
using D = DateFocus;

struct Case {
    F form;
    int box;
    const char* first;
    const char* second;
    const char* firstAfter;
    const char* secondAfter;
    D focus;
};

TEST(DateDalAl, EveryFormOfTheDatePair) {
    // Box 0 is the first date and box 1 the second. With 01/04/2024 before 010324 the pair is
    // reversed: Base, RecheckClear, RecheckKeep and NoEmptying keep both texts and go back to the
    // first box, while RecheckClearOnFailure empties the first and stays. For an invalid first
    // date, RecheckClear empties it and RecheckKeep leaves it.
    const Case cases[] = {
        {F::Base, 0, "010324", "", "01/03/2024", "", D::Second},
        {F::Base, 0, "1/2/03", "", "01/02/2003", "", D::Second},
        {F::Base, 0, "310224", "x", "", "x", D::Stay},                  // invalid: emptied
        {F::Base, 1, "01/03/2024", "31032024", "01/03/2024", "31/03/2024", D::Button},
        {F::Base, 1, "01/03/2024", "290224", "01/03/2024", "29/02/2024", D::First},  // reversed: both kept
        {F::Base, 1, "01/03/2024", "320324", "01/03/2024", "", D::Stay},
        {F::Base, 7, " abc ", "", "ABC", "", D::Stay},                  // any other box: normalised only
        {F::RecheckClear, 1, "99/99/9999", "010324", "", "01/03/2024", D::First},
        {F::RecheckClear, 1, "01/04/2024", "010324", "01/04/2024", "01/03/2024", D::First},
        {F::RecheckClear, 1, "01/02/2024", "010324", "01/02/2024", "01/03/2024", D::Button},
        {F::RecheckKeep, 1, "99/99/9999", "010324", "99/99/9999", "01/03/2024", D::First},
        {F::RecheckKeep, 1, "01/02/2024", "010324", "01/02/2024", "01/03/2024", D::Button},
        {F::RecheckClearOnFailure, 1, "01/04/2024", "010324", "", "01/03/2024", D::Stay},
        {F::RecheckClearOnFailure, 1, "01/02/2024", "010324", "01/02/2024", "01/03/2024", D::Button},
        {F::NoEmptying, 0, "320324", "", "32/03/2024", "", D::Stay},
        {F::NoEmptying, 1, "01/02/2024", "abc", "01/02/2024", "ABC", D::Stay},
        {F::NoEmptying, 1, "01/04/2024", "010324", "01/04/2024", "01/03/2024", D::First},
    };
    for (const auto& c : cases) {
        ProgramState state;
        // The fixed day keeps the century of two-digit years the same on every run.
        const DatePair r = DateDalAl(c.box, {c.first, c.second}, state, c.form, *text::Date::fromParts(2025, 6, 15));
        EXPECT_EQ(r.first, c.firstAfter) << static_cast<int>(c.form) << " box " << c.box << " " << c.first << " " << c.second;
        EXPECT_EQ(r.second, c.secondAfter) << static_cast<int>(c.form) << " box " << c.box << " " << c.first;
        EXPECT_EQ(r.focus, c.focus) << static_cast<int>(c.form) << " box " << c.box << " " << c.first << " " << c.second;
    }
}

TEST(DateDalAl, MovesTheFocusOnTheDesk) {
    ui::Form desk;
    // The form is the Qt parent of these widgets and deletes them, so they are created with new
    // and never freed here.
    auto* first = new ui::TextBox(&desk);
    auto* second = new ui::TextBox(&desk);
    auto* button = new QPushButton("&Stampa", &desk);
    auto* layout = new QVBoxLayout(&desk);
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    ProgramState state;
    installDateDalAl(*first, *second, *button, state);
    // A widget reports focus only in an active window, so the form has to be shown before setFocus
    // and the checks below.
    testing_ui::showActive(desk);
    first->setFocus();
    testing_ui::type(desk, "1/3/24");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(first->value(), "01/03/2024");
    EXPECT_TRUE(second->hasFocus());
    // The keys go to the form and land in the box with the focus, so this text reaches the second
    // box only because Enter moved there.
    testing_ui::type(desk, "31032024");
    testing_ui::press(desk, Qt::Key_Return);
    EXPECT_EQ(second->value(), "31/03/2024");
    EXPECT_TRUE(button->hasFocus());
}

} // namespace
} // namespace framework
