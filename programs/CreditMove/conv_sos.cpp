/*
 * Builds the form that converts the credits of a period and a range of companies, and runs the
 * conversion. Opening the form already prepares the new archive; the user then goes from the dates
 * to the first company, the last company and the button, each step passing the focus on. The base
 * desk owns the dates and buttons, this class the company boxes, place labels and progress lines,
 * and `Text1` and `Label1` join both under one numbering. Errors are shown as messages, so the
 * form stays usable after a failed step.
 */
#include "programs/CreditMove/conv_sos.h"

#include "archives/definitions.h"
#include "framework/date_pair.h"
#include "framework/name_search.h"
#include "framework/period.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QVBoxLayout>

namespace creditmove {

namespace {

// Runs while the base class is still being constructed, so `self` may be stored in the handler
// here but not used yet.
framework::desk::DeskLayout disegno(ConvSos* self) {
    using namespace framework::desk;
    DeskLayout l;
    l.formName = "ConvSos";
    l.caption = kDidascalia;
    l.size = {5400, 5200};
    l.frame = ui::Form::Frame::FixedNoClose;
    l.frameCaption = "Selezione Sospesi ";
    l.datePair = DatePairLayout{"Dalla data ........:", "Alla data ...........:", framework::DatePairForm::Base};
    l.buttonArray = "Tasto";
    l.buttonCaptions = {"&Converti", "&Esci"};
    l.buttonSize = {1455, 495};
    l.exitBold = true;
    l.onButton = [self](int index) {
        // Index 1, "&Esci", has no action in this handler.
        if (index == 0) self->converti();
    };
    return l;
}

QLabel* riga(QWidget* padre, int index) {
    auto* l = new QLabel(padre);
    l->setObjectName(QString("Label1_%1").arg(index));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Keeps an empty line as tall as one with text, so the frame does not change height when the
    // progress appears.
    l->setMinimumHeight(l->fontMetrics().height() + 4);
    return l;
}

} // namespace

ConvSos::ConvSos(framework::ProgramState& state, const std::filesystem::path& folder)
    : Desk(disegno(this), state), state_(state), folder_(folder) {
    QGridLayout& g = frameLayout();
    const char* didascalie[] = {"Dalla Ditta .........:", "Alla Ditta ............:"};
    for (int i = 2; i <= 3; ++i) {
        QLabel& l = etichette_.add(i, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1_%1").arg(i));
        ui::setText(l, didascalie[i - 2]);
        ui::TextBox& t = ditte_.add(i, new ui::TextBox(&SSFrame1()));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(30);
        // M is among the widest letters, so half the width of thirty of them is taken as the
        // minimum for a name.
        t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(30, 'M')) / 2);
        // `i` is captured by value because the handler runs long after the loop has ended.
        t.setOnEnter([this, i](ui::TextBox&) {
            cercaDitta(i);
            return false;
        });
        QLabel& luogo = etichette_.add(i + 2, riga(&SSFrame1(), i + 2));
        // Box 2 goes on row 2 and box 3 on row 4, each with its place label, number 4 or 5, on the
        // row below.
        const int r = 2 + (i - 2) * 2;
        g.addWidget(&l, r, 0);
        g.addWidget(&t, r, 1, 1, 2);
        g.addWidget(&luogo, r + 1, 1, 1, 2);
    }
    // A good pair of dates goes on to the first company, not to the button.
    framework::installDateDalAl(Desk::Text1(0), Desk::Text1(1), Text1(2), state_, framework::DatePairForm::Base);

    frame2_ = new QGroupBox(this);
    frame2_->setObjectName("SSFrame2");
    ui::setText(*frame2_, "Dati in elaborazione ");
    auto* v = new QVBoxLayout(frame2_);
    for (int i = 6; i <= 9; ++i) v->addWidget(&etichette_.add(i, riga(frame2_, i)));
    belowFrame().addWidget(frame2_);
    fitSize();

    try {
        // The turn is taken first and handed straight to the creation. A failure is reported and
        // goes no further; otherwise the exception would leave the constructor and there would be
        // no form.
        CreaNuoviSospesi(prendiTurno(folder_));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kDidascalia, ui::Icon::Warning);
    }
}

// Hides the base's method of the same name, so the `Desk::` prefix is needed: without it the call
// for 0 and 1 would recurse without end.
ui::TextBox& ConvSos::Text1(int index) { return index < 2 ? Desk::Text1(index) : ditte_(index); }

QLabel& ConvSos::Label1(int index) { return index < 2 ? Desk::Label1(index) : etichette_(index); }

void ConvSos::cercaDitta(int box) {
    ui::TextBox& t = Text1(box);
    t.setValue(state_.Sistema(std::string_view(t.value()), 0));
    framework::NameSearch cerca{archives::file::DitteAbituali, "DitteAbituali", "RagioneSociale",
                                framework::NamePrefix::Range255, framework::NameOrder::ByName, 1};
    // Stays empty when no company is chosen and also when the search throws. Both cases then go on
    // below with the typed text, so a missing archive does not hold the user in this box.
    std::optional<framework::Candidate> scelta;
    try {
        scelta = framework::chooseCandidate(
            framework::nameCandidates(cerca, t.value(), folder_),
            {"Ditte Abituali", ui::Buttons::YesNoCancel, [](const framework::Candidate& c) {
                 // The escape is the single byte for an accented a in Windows-1252, so this text
                 // is not UTF-8.
                 return c.text("RagioneSociale") + "\r\nlocalit\xe0 : " + c.text("Localita") + "\r\nE' la Ditta cercata?";
             }});
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Ditte abituali non disponibili:\r\n") + e.what(), kDidascalia,
                              ui::Icon::Warning);
    }
    // The first box also fills the second, so the range starts as one company: after choosing
    // ROSSI it runs from ROSSI to ROSSI until the second box is changed. Without a choice the
    // typed text is copied in the same way.
    if (box == 2) {
        if (scelta) {
            Text1(2).setValue(scelta->text("RagioneSociale"));
            ui::setText(Label1(4), scelta->text("Localita"));
            ui::setText(Label1(5), scelta->text("Localita"));
        } else {
            ui::setText(Label1(5), ui::cp(Label1(4).text()));
        }
        Text1(3).setValue(Text1(2).value());
        Text1(3).setFocus(Qt::OtherFocusReason);
        return;
    }
    // With no choice the typed name stands as the end of the range, and the focus goes to
    // "&Converti" either way.
    if (scelta) {
        Text1(3).setValue(scelta->text("RagioneSociale"));
        ui::setText(Label1(5), scelta->text("Localita"));
    }
    Tasto(0).setFocus(Qt::OtherFocusReason);
}

void ConvSos::converti() {
    // A value here means the period was refused: it has the message and the box to return to, and
    // nothing has been converted yet.
    if (const auto torto = framework::checkPeriod(Text1(0).value(), Text1(1).value(), state_)) {
        ui::dialogs().message(torto->message, kDidascalia, ui::Icon::Warning);
        Text1(torto->box).setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        ConvertiSospesi(folder_, Text1(0).value(), Text1(1).value(), Text1(2).value(), Text1(3).value(),
                        [this](const std::array<std::string, 4>& righe) {
                            for (int i = 0; i < 4; ++i) {
                                ui::setText(Label1(6 + i), righe[static_cast<size_t>(i)]);
                                // The conversion runs inside the button's handler, so the event
                                // loop does not turn meanwhile. `setText` alone would leave the
                                // new text unpainted until the end; `repaint` draws it at once.
                                Label1(6 + i).repaint();
                            }
                        });
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Conversione non eseguita:\r\n") + e.what(), kDidascalia,
                              ui::Icon::Warning);
    }
}

} // namespace creditmove
