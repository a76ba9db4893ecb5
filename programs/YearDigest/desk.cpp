/*
 * Lets the clerk choose a year and a range of item codes and runs the yearly production report on
 * them. Enter in a box checks or completes that field and moves the focus on. Printing reads the
 * boxes again and checks them itself, so it doesn't depend on Enter having been pressed. The
 * report runs through the shared desk routine with the print menu, and its progress text comes
 * back into the fourth label.
 */
#include "programs/YearDigest/desk.h"

#include "programs/YearDigest/riepilogo.h"
#include "programs/digest_common/digest_desk.h"

#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFrame>
#include <QGridLayout>

#include <optional>

namespace yeardigest {

namespace {

constexpr char kCaption[] = "Riepilogo Annuale Produzione";

// A year of four digits from 1900 on, as the box holds it.
std::optional<int> anno(const std::string& testo) {
    const std::string s = text::Trim(testo);
    // Length and digits are checked before stoi, which therefore can neither throw nor overflow. "
    // 2024 " gives 2024, while "24", "+202" and "1899" give no year.
    if (s.size() != 4) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    const int a = std::stoi(s);
    return a >= 1900 ? std::optional<int>(a) : std::nullopt;
}

} // namespace

// The print callback is handed to the base before this class's members exist, so it may run only
// after construction, when the button is pressed.
YDDeskTop::YDDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup,
                     framework::print::Clock clock)
    : Desk(digest::layout("YDDeskTop", kCaption, {4536, 2700}, [this] { stampa(); }), state), state_(state),
      menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder), clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    state_.forms.sistema = framework::SistemaForm::oldest();

    QGridLayout& g = frameLayout();
    const char* const etichette[] = {"Anno di riferimento .......:", "Dal Codice ...................:",
                                     "Al Codice .....................:"};
    // The year starts empty and must be typed; the codes start at the range 1 to 9999.
    const char* const iniziali[] = {"", "1", "9999"};
    for (int i = 0; i < 3; ++i)
        digest::campo(SSFrame1(), g, Label1, Text1, i, etichette[i], 4, i, 0, [this](int index) { enterPressed(index); })
            .setValue(iniziali[i]);
    QLabel& progresso = Label1.add(3, new QLabel(&SSFrame1()));
    progresso.setObjectName("Label1_3");
    progresso.setFrameStyle(QFrame::Box | QFrame::Plain);
    progresso.setMinimumWidth(progresso.fontMetrics().horizontalAdvance(QString(40, 'X')));
    g.addWidget(&progresso, 3, 0, 1, 2);
    fitSize();
    for (int i = 0; i < 2; ++i) setTabOrder(&Text1(i), &Text1(i + 1));
    setTabOrder(&Text1(2), &T(0));
    setTabOrder(&T(0), &T(1));
    Text1(0).setFocus(Qt::OtherFocusReason);  // the clerk starts with the year

    // As the sales digest: the password, no set-up of its own, the hotel left at 0; the
    // selections name hotel 1 themselves, and the print menu makes it 1.
    if (startup.folder.empty()) startup.folder = folder_;
    startup.hotel = 0;
    framework::installStartup(*this, state, std::move(startup));
}

void YDDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    switch (index) {
    case 0:
        // The normalised text goes back into the box first, so the check here and the later one in
        // stampa see the same value.
        t.setValue(state_.Sistema(t.value(), 1));
        if (anno(t.value())) {
            Text1(1).setFocus();
        } else {
            // A refused year is wiped and the focus stays, so Enter can't carry it further.
            t.setValue("");
            t.setFocus();
        }
        break;
    case 1: digest::primoCodice(state_, Text1(1), Text1(2), "1"); break;
    case 2: digest::ultimoCodice(state_, Text1(1), Text1(2), T(0)); break;
    default: break;
    }
}

void YDDeskTop::stampa() {
    // The boxes as they stand, whether or not Enter confirmed them.
    const std::optional<int> a = anno(Text1(0).value());
    if (!a) {
        ui::dialogs().message("Anno di riferimento non valido: scrivere l'anno con quattro cifre.", kCaption,
                              ui::Icon::Warning);
        Text1(0).setFocus();
        return;
    }
    // Val reads a leading number and gives 0 for text without one, so an empty last code against a
    // first code of 1 is refused below.
    const long da = static_cast<long>(text::Val(Text1(1).value())), al = static_cast<long>(text::Val(Text1(2).value()));
    // Equal codes pass: 25 to 25 reports a single item code.
    if (da > al) {
        ui::dialogs().message("Il primo codice è maggiore dell'ultimo.", kCaption, ui::Icon::Warning);
        Text1(1).setFocus();
        return;
    }
    // The work holds a, da and al by reference, so it has to end before stampa returns.
    framework::desk::runReport(kCaption, [&] {
        StampaRiepilogo(folder_, *a, da, al, clock_, [this](const std::string& riga) {
            ui::setText(Label1(3), riga);
            // setText only schedules a paint, and the event loop doesn't turn while the report
            // works; repaint draws the line at once.
            Label1(3).repaint();
        });
    }, menu_);
}

} // namespace yeardigest
