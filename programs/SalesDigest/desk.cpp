/*
 * Builds the sales digest's window, leads the clerk through its fields and runs the digest on what
 * they hold. Enter in a field normalises and checks it, then moves the focus on or back. Printing
 * trusts none of that: it checks the period and the last code again, because a box can be changed
 * without Enter. It then passes the values to ElaboraVendite, whose callback shows the progress in
 * the two labels below. The program state is shared with the framework, which does the date checks
 * and the start-up.
 */
#include "programs/SalesDigest/desk.h"

#include "programs/SalesDigest/vendite.h"
#include "programs/digest_common/digest_desk.h"

#include "framework/date_helpers.h"
#include "framework/period.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFrame>
#include <QGridLayout>

#include <exception>
#include <optional>

namespace salesdigest {

namespace {

// Also the title of each message box shown here.
constexpr char kCaption[] = "Rapporto sulle Vendite";

// A whole number with an optional sign, blanks around it allowed, that fits 16 bits.
std::optional<int16_t> codice16(const std::string& testo) {
    const std::string s = text::Trim(testo);
    size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    // A lone sign is refused as well as an empty text. Six characters are enough for "-32768" and
    // keep n below a million, so the sum cannot overflow a long.
    if (i == s.size() || s.size() > 6) return std::nullopt;
    long n = 0;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
        n = n * 10 + (s[k] - '0');
    }
    if (s[0] == '-') n = -n;
    // "40000" passes the length check and is stopped here, before the cast would change its value.
    if (n < -32768 || n > 32767) return std::nullopt;
    return static_cast<int16_t>(n);
}

} // namespace

SDDeskTop::SDDeskTop(framework::ProgramState& state, const std::filesystem::path& folder,
                     framework::StartupOptions startup)
    : Desk(digest::layout("SDDeskTop", kCaption, {4200, 3828}, [this] { stampa(); }), state), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // This alters the shared state, not just this window.
    state_.forms.sistema = framework::SistemaForm::oldest();

    QGridLayout& g = frameLayout();
    const char* const caselle[] = {"Fatturato", "Produzione", "Giornaliero", "Mensile"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox& c = Chk.add(i, new QCheckBox(&SSFrame1()));
        c.setObjectName(QString("Chk_%1").arg(i));
        ui::setText(c, caselle[i]);
        // Boxes 0 and 2 start ticked, so each pair begins with exactly one tick, as chkClicked
        // needs.
        c.setChecked(i % 2 == 0);
        // clicked is not emitted by setChecked, so changing the partner in chkClicked does not
        // call the handler again.
        connect(&c, &QCheckBox::clicked, this, [this, i](bool) { chkClicked(i); });
        g.addWidget(&c, i / 2, (i % 2) * 2, 1, 2);
    }
    const char* const campi[] = {"Dalla data", "Alla data", "Dalla voce", "Alla voce"};
    // Dates go on the left, item codes on the right: i = 3 gives row 3, column 2.
    for (int i = 0; i < 4; ++i)
        digest::campo(SSFrame1(), g, Label1, Text1, i, campi[i], i < 2 ? 10 : 4, 2 + i % 2, (i / 2) * 2,
                      [this](int index) { enterPressed(index); });

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("SSFrame2");
    frame2_->setTitle(ui::qs("Elaborazione "));
    auto* progresso = new QVBoxLayout(frame2_);
    for (int i = 0; i < 2; ++i) {
        QLabel& l = Label2.add(i, new QLabel(frame2_));
        l.setObjectName(QString("Label2_%1").arg(i));
        l.setFrameStyle(QFrame::Box | QFrame::Plain);
        l.setMinimumWidth(l.fontMetrics().horizontalAdvance(QString(40, 'X')));
        progresso->addWidget(&l);
    }
    belowFrame().addWidget(frame2_);
    fitSize();

    QWidget* ordine[] = {&Chk(0), &Chk(1), &Chk(2), &Chk(3), &Text1(0), &Text1(1), &Text1(2), &Text1(3), &T(0), &T(1)};
    // setTabOrder links two widgets at a time, so the chain must be built in sequence.
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    Text1(0).setFocus(Qt::OtherFocusReason);  // the clerk starts with the first date

    // The start-up runs no set-up of its own and leaves the hotel at 0, as the program starts:
    // every selection names hotel 1 itself.
    if (startup.folder.empty()) startup.folder = folder_;
    startup.hotel = 0;
    framework::installStartup(*this, state, std::move(startup));
}

void SDDeskTop::chkClicked(int index) {
    // index ^ 1 gives the partner: 0 and 1, 2 and 3. Clearing box 0 therefore ticks box 1, and a
    // pair is never left empty.
    Chk(index ^ 1).setChecked(!Chk(index).isChecked());
    Text1(0).setFocus();
}

void SDDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    auto normalizza = [&](int modo) { t.setValue(state_.Sistema(t.value(), modo)); };
    auto data = [&](ui::TextBox& box) {
        // A local copy, so the check cannot alter what the box shows.
        std::string v = box.value();
        return state_.ControllaData(v) == 1;
    };
    auto svuota = [](ui::TextBox& box) {
        box.setValue("");
        box.setFocus();
    };
    switch (index) {
    case 0:
    case 1:
        // The text must become a full date before it is checked: "010324" turns into 01/03/2024.
        normalizza(0);
        t.setValue(framework::SistemaData(t.value()));
        if (!data(t)) {
            svuota(t);
        } else if (index == 0) {
            Text1(1).setFocus();
        } else if (!data(Text1(0))) {
            // The first date may have been changed without Enter, so it is checked again before
            // the two are compared.
            svuota(Text1(0));
        } else {
            std::string dal = Text1(0).value(), al = Text1(1).value();
            // A pair out of order goes back to the first date, both kept.
            if (framework::ControllaDate(dal, al) == 1) Text1(2).setFocus();
            else Text1(0).setFocus();
        }
        break;
    case 2: digest::primoCodice(state_, Text1(2), Text1(3), "0"); break;
    case 3: digest::ultimoCodice(state_, Text1(2), Text1(3), T(0)); break;
    default: break;
    }
}

void SDDeskTop::stampa() {
    // The boxes as they stand: a date never confirmed with Enter, or a last code that is no
    // 16-bit whole number, starts nothing.
    if (auto errore = framework::checkPeriod(Text1(0).value(), Text1(1).value(), state_)) {
        ui::dialogs().message(errore->message, kCaption, ui::Icon::Warning);
        // The error carries the index of the box at fault.
        Text1(errore->box).setFocus();
        return;
    }
    // Just the last code is parsed; the first goes on as typed.
    const std::optional<int16_t> allaVoce = codice16(Text1(3).value());
    if (!allaVoce) {
        ui::dialogs().message("Alla voce non valida: scrivere un codice intero da -32768 a 32767.", kCaption,
                              ui::Icon::Warning);
        Text1(3).setFocus();
        return;
    }
    // Boxes 1 and 3 need no reading, being the opposites of 0 and 2.
    const Argomenti a{Chk(0).isChecked(), Chk(2).isChecked(), Text1(0).value(), Text1(1).value(), Text1(2).value(),
                      *allaVoce};
    // Held in an optional so that the handlers can end it before their message opens.
    std::optional<ui::Hourglass> attesa(std::in_place);
    try {
        ElaboraVendite(folder_, a, [this](const std::string& gruppo, const std::string& passo) {
            ui::setText(Label2(0), gruppo);
            ui::setText(Label2(1), passo);
            // The digest runs inside this call and the event loop waits, so the labels must be
            // painted at once.
            Label2(0).repaint();
            Label2(1).repaint();
        });
    } catch (const shell::Error& e) {
        // Here the digest is already written and only the printing program failed to start, so the
        // message says where the report is.
        attesa.reset();
        ui::dialogs().message(std::string("Il rapporto è pronto in ") + kArchivio +
                                  ", ma il programma di stampa non si avvia:\r\n" + e.what(),
                              kCaption, ui::Icon::Critical);
    } catch (const std::exception& e) {
        attesa.reset();
        ui::dialogs().message(std::string("Rapporto non preparato:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace salesdigest
