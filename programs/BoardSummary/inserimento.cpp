/*
 * Runs the entry form for one day's figures: a date box, six value boxes and four buttons. Enter
 * on the date looks the day up and fills the boxes, and Enter on a value tidies it and moves on to
 * the next control. The record read at lookup is kept in caricato_ and handed back when saving, so
 * the save can be checked against what was loaded. Archive errors are caught here and shown as
 * messages, which leaves the form open.
 */
#include "programs/BoardSummary/inserimento.h"

#include "programs/BoardSummary/presenze.h"

#include "framework/date_helpers.h"
#include "framework/desk/period_desk.h"
#include "framework/filtered/stampa_form.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "platform/files/files.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>

namespace boardsummary {

namespace {

constexpr const char kDidascalia[] = "Inserimento Dati Personali";

// The older build of the filtered print this program carries.
void formaStampa(framework::filtered::Stampa& form) {
    framework::filtered::EngineOptions o;
    o.sortedWalk = o.currencyAsStored = o.plainByLeadingNumber = true;
    o.euroDivided = o.plainTotals = o.noTopMargin = true;
    form.engine = o;
    form.anteprima.naming = framework::print::ReportName::Text;
}

} // namespace

// An empty folder means the standard archives folder. It is resolved once here, so lookup, save,
// delete and print work on the same place.
InserimentoDati::InserimentoDati(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName("InserimentoDati");
    setCaption(kDidascalia);
    auto* g = new QGridLayout(this);
    auto etichetta = [&](const char* t, int r, int c) {
        auto* l = new QLabel(this);
        ui::setText(*l, t);
        g->addWidget(l, r, c);
    };
    auto casella = [&](int i, int r, int c) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(this));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(10);
        t.setOnEnter([this, i](ui::TextBox&) {
            invio(i);
            return false;
        });
        g->addWidget(&t, r, c);
    };
    etichetta("Data ................:", 0, 0);
    casella(0, 0, 1);
    etichetta("PRESENZE", 1, 1);
    etichetta("PRODUZIONE", 1, 2);
    const char* righe[] = {"Ospiti Casa ..:", "Personale .....:", "Direzione ......:"};
    for (int r = 0; r < 3; ++r) {
        etichetta(righe[r], 2 + r, 0);
        // Row r gets boxes 1 + 2r and 2 + 2r, so odd indexes are presences and even ones
        // production. Row 1 holds boxes 3 and 4. invio relies on this parity, and the order
        // matches kCampiPersonale.
        casella(1 + 2 * r, 2 + r, 1);
        casella(2 + 2 * r, 2 + r, 2);
    }
    const char* tasti[] = {"&Registra", "&Stampa", "&Cancella", "&Esci"};
    for (int i = 0; i < 4; ++i) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        b.setObjectName(QString("Tasto(%1)").arg(i));
        ui::setText(b, tasti[i]);
        b.setAutoDefault(false);
        g->addWidget(&b, 5, i < 3 ? i : 3);
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
}

// Writes the yyyymmdd form to giorno only when the date is accepted; otherwise giorno is left
// untouched.
bool InserimentoDati::dataValida(std::string& giorno) {
    std::string d = Text1(0).value();
    if (state_.ControllaData(d) != 1) return false;
    giorno = text::ddmmyyyyToYyyymmdd(d);
    return true;
}

// Box 0 starts a lookup, while boxes 1 to 6 are only reformatted. A date that is refused is
// cleared and keeps the focus, so no value can be reached by Enter without a valid day.
void InserimentoDati::invio(int index) {
    ui::TextBox& t = Text1(index);
    if (index == 0) {
        const std::string d = framework::SistemaData(state_.Sistema(t.value(), 0));
        t.setValue(d);
        std::string giorno;
        if (!dataValida(giorno)) {
            t.setValue("");
            t.setFocus(Qt::OtherFocusReason);
            return;
        }
        try {
            // A day without a row keeps what the boxes hold, so saving stores it for that day.
            if (const std::optional<DatiPersonali> p = cercaGiorno(folder_, giorno, &caricato_))
                for (int k = 0; k < 6; ++k)
                    Text1(1 + k).setValue(framework::print::amountText(p->valori[static_cast<size_t>(k)]));
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), kDidascalia, ui::Icon::Critical);
            return;
        }
        Text1(1).setFocus(Qt::OtherFocusReason);
        return;
    }
    // Odd boxes hold presences and even ones production, and the two kinds are formatted with
    // different modes.
    t.setValue(state_.Sistema(t.value(), index % 2 == 1 ? 1 : 2));
    if (index < 6) Text1(index + 1).setFocus(Qt::OtherFocusReason);
    else Tasto(0).setFocus(Qt::OtherFocusReason);
}

// The six values are converted before the archive is touched, so one bad number stores nothing and
// puts the focus on its box.
void InserimentoDati::registra() {
    std::string giorno;
    if (!dataValida(giorno)) return;
    DatiPersonali dati;
    for (int k = 0; k < 6; ++k) {
        const std::string v = state_.Sistema(Text1(1 + k).value(), 1);
        try {
            dati.valori[static_cast<size_t>(k)] = text::CCur(v);
        } catch (const std::exception&) {
            ui::dialogs().message("Il valore \"" + v + "\" non \xE8 un numero: correggerlo prima di registrare.",
                                  kDidascalia, ui::Icon::Warning);
            Text1(1 + k).setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    try {
        registraGiorno(folder_, giorno, dati, caricato_);
        // The stored row now differs from the one loaded earlier, so the old copy is dropped; a
        // second save of the same day would otherwise be compared with outdated values.
        caricato_ = {};
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), kDidascalia, ui::Icon::Critical);
        return;
    }
    // Only the values are cleared, and only after a successful save. The date stays.
    for (int k = 1; k <= 6; ++k) Text1(k).setValue("");
}

void InserimentoDati::Tasto_Click(int index) {
    switch (index) {
    case 0: registra(); break;
    case 1: {
        // The print form receives this state, so the name of the print is set before the form is
        // built.
        state_.NomeStampa = "Personale";
        framework::filtered::Stampa form(state_, folder_, this);
        formaStampa(form);
        showModal(form);
        break;
    }
    case 2: {
        std::string giorno;
        if (!dataValida(giorno)) return;
        try {
            cancellaGiorno(folder_, giorno);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), kDidascalia, ui::Icon::Critical);
        }
        break;
    }
    default: accept();
    }
}

} // namespace boardsummary
