/*
 * Builds the window that selects companies, dates, a minimum amount, order and province, and runs
 * the turnover and stays report on them. The constructor lays out the fields and ties Enter, the
 * check box and the buttons to their methods. enterPressed tidies one field and moves the focus on
 * or back, but stampa does not rely on it: it checks the dates again and copies the other fields
 * as they stand into a Selezione. From there it either prints the detail or calculates with
 * progress shown and then asks which totals are wanted.
 */
#include "programs/TurnoverStays/desk.h"

#include "programs/TurnoverStays/fatturato.h"

#include "framework/date_helpers.h"
#include "framework/desk/date_box.h"
#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/text/casefold.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <optional>

namespace turnoverstays {

namespace {

constexpr char kCaption[] = "Stampa Fatturato / Presenze";
// The position is the value: stampa casts the index to Ordine, so the names must stay in the order
// of that enum. Index 0 is also what dettaglioCliccato selects as name order.
const char* const kOrdini[] = {"Ragione Sociale", "Fatturato", "Presenze"};

// Called while the base class is being constructed, before any member of TSDeskTop exists. It may
// therefore only store self for the later click and must not use it here.
framework::desk::DeskLayout disegno(TSDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "TSDeskTop";
    l.caption = kCaption;
    l.size = {4188, 4392};
    l.frameCaption = "Selezione dati ";
    l.dateField = false;
    l.buttonArray = "Tasto";
    l.buttonPlace = framework::desk::ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    l.exitBold = true;
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

// An empty folder stands for the usual archives folder. The menu callback may be empty too, so it
// is tested before each call.
TSDeskTop::TSDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    // Mode 1 keeps digits, commas and minus signs; mode 2 makes a whole number with grouping.
    state_.forms.sistema = framework::SistemaForm::wholeNumber(true);

    QGridLayout& g = frameLayout();
    // The index names the box everywhere: in Text1, in the object name and in enterPressed. The
    // parent given here owns the widget.
    auto casella = [&](int i, int lunghezza, QWidget* parent) -> ui::TextBox& {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(parent));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(lunghezza);
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
        return t;
    };
    auto etichetta = [&](int i, const char* testo) -> QLabel& {
        QLabel& l = Label1.add(i, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1_%1").arg(i));
        ui::setText(l, testo);
        return l;
    };
    // Room for that many zeros in the widget's own font, plus 12 pixels for border and margins.
    // Dates of 10 characters get 11.
    auto larghezza = [](QWidget& w, int caratteri) {
        w.setFixedWidth(w.fontMetrics().horizontalAdvance(QString(caratteri, '0')) + 12);
    };
    const char* etichette[] = {"Dalla Ditta .....:", "Alla Ditta ........:", "Dalla Data ....:", "Alla Data .......:",
                               "Importo Min. .:"};
    const int lunghezze[] = {20, 20, 10, 10, 10};
    // The index is also the grid row. The two company fields fill the three columns, and the
    // others keep a fixed width at the left.
    for (int i = 0; i < 5; ++i) {
        g.addWidget(&etichetta(i, etichette[i]), i, 0);
        ui::TextBox& t = casella(i, lunghezze[i], &SSFrame1());
        if (i >= 2) larghezza(t, 11);
        g.addWidget(&t, i, 1, 1, 3, i >= 2 ? Qt::AlignLeft : Qt::Alignment());
    }
    Combo1 = new QComboBox(&SSFrame1());
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    for (const char* o : kOrdini) Combo1->addItem(ui::qs(o));
    g.addWidget(&etichetta(5, "Ordinato per .:"), 5, 0);
    g.addWidget(Combo1, 5, 1, 1, 3);
    Chk = new QCheckBox(&SSFrame1());
    Chk->setObjectName("Chk");
    ui::setText(*Chk, "Dettaglio");
    // clicked is sent for the user's clicks and not for setChecked, so clearing the box further
    // down does not run the handler.
    connect(Chk, &QCheckBox::clicked, this, [this](bool spuntato) { dettaglioCliccato(spuntato); });
    g.addWidget(Chk, 6, 1);
    g.addWidget(&etichetta(7, "Provincia"), 6, 2, Qt::AlignRight);
    ui::TextBox& provincia = casella(7, 2, &SSFrame1());
    larghezza(provincia, 3);
    g.addWidget(&provincia, 6, 3, Qt::AlignLeft);
    // Boxes 5 and 6 show the progress of the calculation below the frame. They take no focus and
    // are left out of the tab order; label 5, by contrast, belongs to the combo box.
    for (int i : {5, 6}) {
        ui::TextBox& t = casella(i, 40, this);
        t.setReadOnly(true);
        t.setFocusPolicy(Qt::NoFocus);
        belowFrame().addWidget(&t);
    }
    fitSize();

    QWidget* ordine[] = {&Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text1(4),
                         Combo1,    Chk,       &Text1(7), &Tasto(0), &Tasto(1)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    // Load: "Fatturato" shown, the province empty, the detail clear; no password is asked.
    Combo1->setCurrentIndex(1);
    Text1(7).setValue("");
    Chk->setChecked(false);
    state_.NumeroHotel = 1;
    Text1(0).setFocus(Qt::OtherFocusReason);
}

// Ticking forces name order and locks the combo box. Clearing the tick unlocks it but leaves it on
// name order; the earlier choice does not come back.
void TSDeskTop::dettaglioCliccato(bool spuntato) {
    // The detail is always in name order.
    if (spuntato) Combo1->setCurrentIndex(0);
    Combo1->setEnabled(!spuntato);
}

void TSDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    auto focus = [](QWidget& w) { w.setFocus(Qt::OtherFocusReason); };
    auto normalizza = [&](int modo) { t.setValue(state_.Sistema(t.value(), modo)); };
    // A date: normalised, expanded and checked; one that is none empties the field.
    auto data = [&] {
        const framework::desk::EnterOutcome o = framework::desk::enterDate(
            t.value(), {true, framework::desk::OnBadDate::Clear}, state_, text::Date::now());
        t.setValue(o.text);
        return o.valid;
    };
    switch (index) {
    case 0:
        normalizza(0);
        focus(Text1(1));
        break;
    case 1:
        normalizza(0);
        // A last company that sorts before the first, such as BIANCHI after ROSSI, sends the focus
        // back to the first field. Both texts stay, and equal names pass.
        focus(text::collate(Text1(1).value(), Text1(0).value()) < 0 ? Text1(0) : Text1(2));
        break;
    case 2:
    case 3: {
        if (!data()) {
            focus(t);
            break;
        }
        if (index == 2) {
            focus(Text1(3));
            break;
        }
        // Copies, so that nothing ControllaDate does to its arguments reaches the fields.
        std::string dal = Text1(2).value(), al = Text1(3).value();
        focus(framework::ControllaDate(dal, al) == 1 ? Text1(4) : Text1(2));
        break;
    }
    case 4:
        normalizza(2);
        focus(Tasto(0));
        break;
    default: break;  // the province and the progress boxes
    }
}

void TSDeskTop::stampa() {
    // The dates as the fields hold them, whether or not Enter confirmed them.
    if (!framework::desk::periodAccepted(kCaption, Text1(2), Text1(3), state_, framework::PeriodOrder::FirstNotAfterLast))
        return;
    Selezione s;
    s.dallaDitta = Text1(0).value();
    s.allaDitta = Text1(1).value();
    s.dal = Text1(2).value();
    s.al = Text1(3).value();
    s.minimo = Text1(4).value();
    s.provincia = Text1(7).value();
    // With no entry selected currentIndex is -1; max turns that into 0, name order, instead of
    // casting a value outside the list.
    s.ordine = static_cast<Ordine>(std::max(0, Combo1->currentIndex()));

    if (Chk->isChecked()) {
        bool scritto = false;
        // Two results are kept apart: a failed run ends here, while a finished run that leaves
        // scritto false found no data and gets its own message. runReport is given no menu,
        // because the menu may follow only when something was written.
        if (!framework::desk::runReport(kCaption, [&] { scritto = StampaDettaglio(folder_, s); }, {})) return;
        if (!scritto) {
            ui::dialogs().message(kNessunDato, kCaption, ui::Icon::Information);
            return;
        }
        if (menu_) menu_();
        return;
    }

    Avanzamento a;
    a.conta = [this](long n, long totale) {
        setCaption(std::string(kCaption) + " (" + std::to_string(n) + " di " + std::to_string(totale) + ")");
    };
    a.nuovaDitta = [this](const std::string& cliente, const std::string& documento) {
        Text1(5).setValue(cliente);
        Text1(6).setValue(documento);
        // The calculation runs inside this click, so the event loop cannot paint the boxes
        // meanwhile; repaint draws them at once.
        Text1(5).repaint();
        Text1(6).repaint();
    };
    // Stays empty after a run without failure when the selection finds no data.
    std::optional<Calcolo> c;
    if (!framework::desk::runReport(kCaption, [&] { c = ElaboraFatturato(folder_, s, a); }, {})) return;
    if (!c) {
        ui::dialogs().message(kNessunDato, kCaption, ui::Icon::Information);
        return;
    }
    if (ui::dialogs().ask("Totali per Ditta (Si) o per Voce (No)?", "Fatturato", ui::Buttons::YesNo) ==
        ui::Answer::Yes) {
        if (menu_) menu_();
        return;
    }
    // This print runs outside runReport, so its exceptions are caught here; otherwise they would
    // leave through the button's click handler.
    try {
        StampaPerVoce(folder_, s, c->voci);
    } catch (const std::exception& e) {
        framework::desk::showRunFailure(kCaption, e);
    }
}

} // namespace turnoverstays
