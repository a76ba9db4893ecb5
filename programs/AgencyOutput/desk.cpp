/*
 * Shows the form that takes a range of agency names, item codes and dates, and starts the
 * production print from it. The constructor builds six label and field pairs on the frame laid out
 * by disegno; Enter in a field leads to enterPressed, which tidies the text, checks it and moves
 * the focus on or back. The first button leads to stampa, which makes its own checks, asks for the
 * kind of print and passes the values to StampaProduzione through runReport.
 */
#include "programs/AgencyOutput/desk.h"

#include "programs/AgencyOutput/produzione.h"

#include "framework/date_helpers.h"
#include "framework/desk/period_desk.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <optional>

namespace agencyoutput {

namespace {

constexpr char kCaption[] = "Stampa produzione per Agenzia";

// Called while the base class is being constructed, when the fields do not exist yet. `self` may
// therefore only be stored for the later click, not used here.
framework::desk::DeskLayout disegno(AgencyOutputDT* self) {
    framework::desk::DeskLayout l;
    l.formName = "AgencyOutputDT";
    l.caption = kCaption;
    l.size = {5295, 3735};
    l.frameCaption = "Selezione dati ";
    l.dateField = false;
    l.buttonPlace = framework::desk::ButtonPlace::Below;
    l.buttonSize = {1455, 495};
    l.buttonFont = "Book Antiqua";
    l.buttonPoints = 10.2;
    l.exitBold = true;
    l.onButton = [self](int index) {
        if (index == 0) self->stampa();
    };
    return l;
}

} // namespace

AgencyOutputDT::AgencyOutputDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                               const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    static const char* const kEtichette[] = {"Dall'Agenzia :",    "All'Agenzia ...:",  "Dal Codice ...:",
                                             "Al Codice ......:", "Dalla Data .....:", "Alla Data .......:"};
    // Characters each field accepts, by the same index as the labels and Text1: names 30, item
    // codes 4, dates 10 for dd/mm/yyyy.
    static const int kLunghezze[] = {30, 30, 4, 4, 10, 10};
    QFont arial("Arial");
    arial.setPointSizeF(7.8);
    QGridLayout& g = frameLayout();
    for (int i = 0; i < 6; ++i) {
        QLabel& l = Label1.add(i, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1_%1").arg(i));
        ui::setText(l, kEtichette[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(&SSFrame1()));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(kLunghezze[i]);
        t.setFont(arial);
        // `i` is captured by value because the loop is long over when Enter is pressed.
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
        // Wide enough for what the field takes, in capitals.
        t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(kLunghezze[i] < 30 ? kLunghezze[i] + 3 : 26, 'N')));
        g.addWidget(&l, i, 0);
        g.addWidget(&t, i, 1, Qt::AlignLeft);
    }
    fitSize();
    for (int i = 1; i < 6; ++i) setTabOrder(&Text1(i - 1), &Text1(i));
    setTabOrder(&Text1(5), &T(0));
    setTabOrder(&T(0), &T(1));
    Text1(0).setFocus();  // the form opens on the first field

    // The start-up folder must be filled in before `startup` is moved away; a folder given by the
    // caller is kept.
    if (startup.folder.empty()) startup.folder = folder_;
    framework::installStartup(*this, state, std::move(startup));
}

void AgencyOutputDT::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    {
        std::string v = t.value();
        // The tidied text goes back into the field first, because the checks below read the
        // fields, not `v`.
        t.setValue(state_.Sistema(v, index == 2 || index == 3 ? 1 : 0));
    }
    // Checks a copy of the text, so whatever ControllaData does to it, the field stays as it is.
    auto data = [&](ui::TextBox& campo) {
        std::string v = campo.value();
        return state_.ControllaData(v) == 1;
    };
    switch (index) {
    case 0: Text1(1).setFocus(); break;
    case 1:
        // Equal names pass, which selects a single name. A reversed pair sends the focus back to
        // the first name with both texts kept.
        if (text::collate(Text1(0).value(), Text1(1).value()) <= 0) Text1(2).setFocus();
        else Text1(0).setFocus();
        break;
    case 2: Text1(3).setFocus(); break;
    case 3:
        // Compared as numbers: 9 to 10 passes, though as text "9" would sort after "10".
        if (text::Val(Text1(2).value()) <= text::Val(Text1(3).value())) Text1(4).setFocus();
        else Text1(2).setFocus();
        break;
    case 4:
    case 5: {
        // The date is normalised before it is checked; one that still fails is cleared and the
        // focus stays on its field.
        t.setValue(framework::SistemaData(t.value()));
        if (!data(t)) {
            t.setValue("");
            t.setFocus();
        } else if (index == 4) {
            Text1(5).setFocus();
        } else {
            std::string dal = Text1(4).value(), al = t.value();
            // The first date is checked again because the user can reach this field without
            // pressing Enter in the other.
            if (data(Text1(4)) && framework::ControllaDate(dal, al) == 1) T(0).setFocus();
            else Text1(4).setFocus();
        }
        break;
    }
    default: break;
    }
}

void AgencyOutputDT::stampa() {
    // The fields as they stand, whether or not Enter confirmed them; the period and the last
    // code must still make sense.
    if (!framework::desk::periodAccepted(kCaption, Text1(4), Text1(5), state_,
                                         framework::PeriodOrder::FirstNotAfterLast))
        return;
    // The last code must be a whole number that fits 16 bits. The first code stays text and is
    // read later with Val.
    const std::optional<int16_t> alCodice = text::WholeInteger(Text1(3).value());
    if (!alCodice) {
        ui::dialogs().message("Il codice finale deve essere un numero intero.", kCaption, ui::Icon::Warning);
        Text1(3).setFocus();
        return;
    }
    const bool riepilogata =
        ui::dialogs().ask("Stampa riepilogata?", "Tipo Stampa", ui::Buttons::YesNo, ui::Icon::Question) ==
        ui::Answer::Yes;
    DatiProduzione d;
    d.dallAgenzia = Text1(0).value();
    d.allAgenzia = Text1(1).value();
    d.dalCodice = Text1(2).value();
    d.alCodice = *alCodice;
    d.dal = Text1(4).value();
    d.al = Text1(5).value();
    // The lambda refers to `d` and `riepilogata` by reference, so it must run before stampa
    // returns.
    framework::desk::runReport(
        kCaption,
        [&] { StampaProduzione(folder_, riepilogata ? Variante::Riepilogata : Variante::Dettagliata, d); }, menu_);
    Text1(0).setFocus();
}

} // namespace agencyoutput
