/*
 * Builds the turnover desk, leads the user from field to field on Enter and hands the choices to
 * the report. The constructor creates the controls, installs the start-up sequence and, once
 * access is granted, fills the hotel list. Picking a hotel sets state_.NumeroHotel, which both the
 * item look-ups and the report read. enterPressed rewrites a field and decides where the focus
 * goes next, with cercaVoce checking the two item codes. stampa reads the fields themselves, so a
 * value typed without Enter counts as it stands.
 */
#include "programs/FirmTurnover/desk.h"

#include "programs/FirmTurnover/fatturato.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/desk/period_desk.h"
#include "framework/period.h"
#include "framework/registry.h"
#include "platform/db/jet/translate.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFrame>

#include <algorithm>
#include <cmath>

namespace firmturnover {

namespace {

constexpr char kCaption[] = "Riepilogo Fatturato";

// Runs while the base class is still being constructed, so `self` may only be stored here, not
// used; the lambda uses it later, when a button is pressed.
framework::desk::DeskLayout disegno(FTDeskTop* self) {
    framework::desk::DeskLayout l;
    l.formName = "FTDeskTop";
    l.caption = kCaption;
    l.size = {5535, 4200};
    l.dateField = false;
    l.buttonArray = "Tasto";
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

QFont arial() {
    QFont f("Arial");
    f.setPointSizeF(7.8);
    return f;
}

// The number a field's text begins with, as the desk reads it.
double valore(const ui::TextBox& t) { return text::Val(t.value()); }

// Clamped before the conversion so that the result fits 16 bits: 40000 becomes 32767 and -40000
// becomes -32768.
int16_t voceFinale(double v) {
    return text::CInt(std::clamp(v, -32768.0, 32767.0));
}

} // namespace

FTDeskTop::FTDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     const std::filesystem::path& folder, framework::StartupOptions startup)
    : Desk(disegno(this), state), state_(state), menu_(std::move(menu)),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    state_.forms.sistema = framework::SistemaForm::oldest();

    QGridLayout& g = frameLayout();
    // Creates label i under the frame, which owns it as its Qt parent; the caller places it in the
    // grid. The index is the one Label1(i) uses later and need not follow the order on screen.
    auto etichetta = [&](int i, const char* testo) -> QLabel& {
        QLabel& l = Label1.add(i, new QLabel(&SSFrame1()));
        l.setObjectName(QString("Label1_%1").arg(i));
        ui::setText(l, testo);
        return l;
    };
    // Creates field i with its length limit. The index also selects the branch of enterPressed, so
    // renumbering a field means changing that switch, the tab order and stampa as well.
    auto casella = [&](int i, int lunghezza) -> ui::TextBox& {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(&SSFrame1()));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(lunghezza);
        t.setFont(arial());
        t.setStyleSheet("background: white;");
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
        return t;
    };
    // Gives a width of half of `caratteri` capital Ws plus 12 pixels: 6 characters get the width
    // of three Ws plus 12.
    auto larghezza = [](QWidget& w, int caratteri) {
        w.setFixedWidth(w.fontMetrics().horizontalAdvance(QString(caratteri, 'W')) / 2 + 12);
    };

    Combo1 = new QComboBox(&SSFrame1());
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setFont(arial());
    // `activated` fires when the user picks an entry, not when code changes the index, so
    // riempiHotel has to call hotelScelto itself.
    connect(Combo1, &QComboBox::activated, this, [this](int) { hotelScelto(); });
    g.addWidget(&etichetta(0, "Hotel ........:"), 0, 0);
    g.addWidget(Combo1, 0, 1, 1, 3);
    g.addWidget(&etichetta(1, "Dalla Ditta :"), 1, 0);
    g.addWidget(&casella(0, 40), 1, 1, 1, 3);
    g.addWidget(&etichetta(2, "Alla Ditta ..:"), 2, 0);
    g.addWidget(&casella(1, 40), 2, 1, 1, 3);
    g.addWidget(&etichetta(3, "Dalla Voce:"), 3, 0);
    g.addWidget(&casella(2, 4), 3, 1);
    g.addWidget(&etichetta(5, ""), 3, 2, 1, 2);
    g.addWidget(&etichetta(4, "Alla Voce .:"), 4, 0);
    g.addWidget(&casella(3, 4), 4, 1);
    g.addWidget(&etichetta(6, ""), 4, 2, 1, 2);
    for (int i : {5, 6}) {
        Label1(i).setFrameStyle(QFrame::Box | QFrame::Plain);
        Label1(i).setMinimumWidth(Label1(i).fontMetrics().horizontalAdvance(QString(30, 'X')));
    }
    g.addWidget(&etichetta(7, "Dalla Data:"), 5, 0);
    g.addWidget(&casella(4, 10), 5, 1);
    g.addWidget(&etichetta(8, "Alla Data :"), 5, 2);
    g.addWidget(&casella(5, 10), 5, 3);
    g.addWidget(&etichetta(9, "Provincia :"), 6, 0);
    g.addWidget(&casella(6, 2), 6, 1);
    g.addWidget(&etichetta(10, "Nazione   :"), 6, 2);
    g.addWidget(&casella(7, 6), 6, 3);
    for (int i : {2, 3, 4, 5}) larghezza(Text1(i), i < 4 ? 6 : 13);
    for (int i : {6, 7}) larghezza(Text1(i), 8);
    Chk = new QCheckBox(&SSFrame1());
    Chk->setObjectName("Chk");
    ui::setText(*Chk, "Agenzie");
    QFont sans("MS Sans Serif");
    sans.setPointSizeF(7.8);
    Chk->setFont(sans);
    g.addWidget(Chk, 7, 1);
    fitSize();

    QWidget* ordine[] = {Combo1,    &Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text1(4),
                         &Text1(5), &Text1(6), &Text1(7), Chk,       &Tasto(0), &Tasto(1)};
    // Chains the widgets pairwise, so the array order is the Tab order; a new field has to be
    // inserted here at its place.
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    // Load: the name and item fields empty; the items archive opened before the prompt and
    // kept for the look-ups; the hotel at 0, then the list.
    for (int i = 0; i < 4; ++i) Text1(i).setValue("");
    // A folder already given in `startup` wins; otherwise the start-up works on the same folder as
    // the desk.
    if (startup.folder.empty()) startup.folder = folder_;
    startup.hotel = 0;
    startup.beforePrompt = [this] {
        try {
            voci_ = db::Database::open(archives::file::VociFattura, folder_, true);
            rsVoci_ = voci_.openRecordset(archives::VociFattura::kTable, db::RecordsetType::Snapshot);
        } catch (const db::Error& e) {
            // A failure here does not stop the start-up: rsVoci_ stays closed, and cercaVoce then
            // treats each code as not found.
            ui::dialogs().message("Impossibile aprire l'archivio delle voci VociFattura.mdb: " + std::string(e.what()) +
                                      "\r\nLe voci non potranno essere cercate.",
                                  kCaption, ui::Icon::Warning);
        }
    };
    framework::installStartup(*this, state, std::move(startup));
    // Has to follow installStartup, which settles the access; without access the hotel list stays
    // empty.
    if (state_.accessGranted()) riempiHotel();
}

// Refills the list from the hotel archive. If that cannot be read, the user gets a message and the
// list stays empty.
void FTDeskTop::riempiHotel() {
    Combo1->clear();
    std::vector<framework::Hotel> hotels;
    try {
        hotels = framework::hotelsToPick(framework::HotelKey::Numero, folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message("Impossibile leggere l'anagrafica degli alberghi: " + std::string(e.what()), kCaption,
                              ui::Icon::Warning);
    }
    for (const framework::Hotel& h : hotels)
        Combo1->addItem(ui::qs(framework::hotelPickerLine(h, framework::HotelKey::Numero, " - ")));
    if (Combo1->count() == 0) return;  // the hotel stays 0 until the print menu makes it 1
    // The entry shown is the current hotel from the start, as a pick would make it.
    Combo1->setCurrentIndex(0);
    hotelScelto();
}

void FTDeskTop::hotelScelto() {
    // The number is taken from the first three characters of the entry, so the picker line must
    // begin with it: "7 - ..." is cut to "7 -" and gives 7. A list without entries gives 0.
    state_.NumeroHotel = static_cast<int16_t>(text::Val(ui::cp(Combo1->currentText()).substr(0, 3)));
}

// Looks up the code typed in field `index` and shows its description. An unknown code empties both
// the description and the field, so a caller that reads the field afterwards gets 0.
bool FTDeskTop::cercaVoce(int index, QLabel& descrizione) {
    bool trovata = false;
    if (rsVoci_.isOpen()) {
        db::jet::Criteria c;
        // With hotel 0 the hotel condition is left out, and the first item with this code matches,
        // whichever hotel it belongs to.
        if (state_.NumeroHotel != 0) c.equals("NumeroHotel", static_cast<int>(state_.NumeroHotel));
        c.equals("Codice", valore(Text1(index)));
        rsVoci_.findFirst(c.text());
        trovata = !rsVoci_.noMatch();
    }
    ui::setText(descrizione, trovata ? rsVoci_.value("Descrizione").toText() : std::string());
    if (!trovata) Text1(index).setValue("");
    return trovata;
}

// Handles Enter in field `index`: the text is rewritten first, then checked where a check exists,
// and last the focus moves. The order counts, because the checks and the next field work on the
// rewritten text.
void FTDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    auto normalizza = [&](int modo) {
        std::string v = t.value();
        t.setValue(state_.Sistema(v, modo));
    };
    // Rewrites the date and puts it back in the field before giving the verdict; a rejected date
    // is emptied by the caller.
    auto data = [&] {
        std::string v = t.value();
        framework::SistemaData(v);
        v = state_.Sistema(v, 0);
        const bool valida = state_.ControllaData(v) == 1;
        t.setValue(v);
        return valida;
    };
    switch (index) {
    case 0:
        normalizza(0);
        // Replaces whatever the upper name held with the lower name plus the character of code
        // 255, as a preset that the user can still change in field 1.
        Text1(1).setValue(t.value() + '\xFF');
        Text1(1).setFocus();
        break;
    case 1:
        normalizza(0);
        Text1(2).setFocus();
        break;
    case 2:
        normalizza(1);
        // An unknown first item keeps the focus here, with the field already emptied by cercaVoce.
        if (cercaVoce(2, Label1(5))) Text1(3).setFocus();
        else t.setFocus();
        break;
    case 3:
        normalizza(1);
        // The result is not needed: an unknown code has emptied the field, which then reads as 0.
        // With 10 as first item, 0 is less than 10 and the focus goes back to the first item.
        cercaVoce(3, Label1(6));
        if (valore(Text1(3)) < valore(Text1(2))) Text1(2).setFocus();
        else Text1(4).setFocus();
        break;
    case 4:
    case 5: {
        bool valida = data();
        // The order of the two dates can be checked only once the second is valid. The check gets
        // copies, so nothing it does to them reaches the fields.
        if (valida && index == 5) {
            std::string dal = Text1(4).value(), al = t.value();
            valida = framework::ControllaDate(dal, al) == 1;
        }
        if (valida) {
            Text1(index + 1).setFocus();
        } else {
            t.setValue("");
            t.setFocus();
        }
        break;
    }
    case 6:
        normalizza(0);
        Text1(7).setFocus();
        break;
    case 7:
        normalizza(0);
        Tasto(0).setFocus();
        break;
    default: break;
    }
}

void FTDeskTop::stampa() {
    // The dates as the fields hold them, whether or not Enter confirmed them.
    if (!framework::desk::periodAccepted(kCaption, Text1(4), Text1(5), state_, framework::PeriodOrder::FirstNotAfterLast))
        return;
    DatiFatturato d;
    d.dallaDitta = Text1(0).value();
    d.allaDitta = Text1(1).value();
    // The lower bound stays a double, so 10.5 would start the range at item 11; the upper bound is
    // brought to a 16-bit whole number.
    d.dallaVoce = valore(Text1(2));
    d.allaVoce = voceFinale(valore(Text1(3)));
    d.dal = Text1(4).value();
    d.al = Text1(5).value();
    d.provincia = Text1(6).value();
    d.nazione = Text1(7).value();
    const Elenco elenco = Chk->isChecked() ? Elenco::Agenzie : Elenco::Ditte;
    const int hotel = state_.NumeroHotel;
    // The lambda refers to local variables, so it must run before runReport returns and must not
    // be kept for later.
    framework::desk::runReport(kCaption, [&] { Fatturato(folder_, elenco, d, hotel); }, menu_);
}

} // namespace firmturnover
