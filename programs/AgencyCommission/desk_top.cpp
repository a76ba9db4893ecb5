/*
 * Lays out the desk and leads the clerk through its fields. Enter in a field normalises or checks
 * its text and moves the focus on, or keeps it there when the value is refused. Enter in the name
 * field runs the search, which sets the code and the commission figures for the statement.
 * "&Stampa" checks nothing again: it takes the desk as it stands through dati(), writes the report
 * and then opens the print menu. Failures of the search and of the statement end in a message box,
 * and the desk stays open.
 */
#include "programs/AgencyCommission/desk_top.h"

#include "framework/date_pair.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace agencycommission {

namespace {

// Also the title of the two error boxes, so they read as coming from this desk.
constexpr const char kCaption[] = "Estratto Conto per Ditta/Agenzia con commissione";

// One row for each Text1 box. The label goes into `colonna` and the box into the column after it,
// so a row with three fields uses columns 0 to 5.
struct Campo {
    int index;
    const char* etichetta;
    int lunghezza;
    const char* iniziale;
    int riga, colonna, larghezza;  // in the frame's grid; larghezza: columns the box spans
};

// The fields of the frame with their labels, lengths and first values.
const Campo kCampi[] = {
    {0, "Dal ", 10, "", 1, 0, 1},
    {1, "Al", 10, "", 1, 2, 1},
    {2, "Ditta ...:", 40, "", 2, 0, 5},
    {3, "Dal cod.", 4, "1", 5, 2, 1},
    {4, "Al cod.", 4, "9999", 5, 4, 1},
    {5, "% Comm", 2, "", 6, 0, 1},
    {6, "I / L .........:", 2, "", 6, 2, 1},
    {7, "IVA appl", 2, "20", 6, 4, 1},
};

// Label indexes of the field captions, after the two address labels 3 and 4.
int etichettaDi(int campo) { return campo < 3 ? campo : campo + 3; }

} // namespace

ACDeskTop::ACDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu,
                     std::function<text::Date()> today, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)), today_(std::move(today)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("ACDeskTop");
    setCaption(kCaption);
    state_.forms.sistema = sistemaForm();

    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName("SSFrame1");
    ui::setText(*SSFrame1, "Selezione Dati ");
    auto* grid = new QGridLayout(SSFrame1);

    const char* opzioni[] = {"Ditta", "Agenzia"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(SSFrame1));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, opzioni[i]);
        grid->addWidget(&o, 0, i * 2, 1, 2);
    }
    Opt.setValue(0, true);

    for (const Campo& c : kCampi) {
        // Labels 3, 4 and 5 are taken by the address and "T.Doc.", so fields from 3 up shift by
        // three: field 2 has label 2, field 3 has label 6, field 7 has label 10.
        QLabel& l = Label1.add(etichettaDi(c.index), new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(etichettaDi(c.index)));
        ui::setText(l, c.etichetta);
        ui::TextBox& t = Text1.add(c.index, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(c.index));
        t.setMaxChars(c.lunghezza);
        t.setValue(c.iniziale);
        if (c.index >= 3) t.setAlignment(Qt::AlignRight);
        // Room for a little more than the longest text: a field of 2 gets the width of 4 digits, a
        // date of 10 that of 11.
        const int cifre = c.lunghezza + (c.lunghezza < 10 ? 2 : 1);
        if (c.larghezza == 1) t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(cifre, '0')) + 8);
        else t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(cifre, 'M')) / 2);
        // The index is copied into the handler, because `c` is gone by the time Enter is pressed.
        t.setOnEnter([this, i = c.index](ui::TextBox&) {
            enterPressed(i);
            return false;  // each field sends the focus on itself
        });
        grid->addWidget(&l, c.riga, c.colonna);
        grid->addWidget(&t, c.riga, c.colonna + 1, 1, c.larghezza);
    }
    for (int i : {3, 4}) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        l.setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Without text a label would be lower than a text box, so the height comes from the name
        // box, which the loop above must already have made.
        l.setMinimumHeight(Text1(2).sizeHint().height());
        grid->addWidget(&l, i, 1, 1, 5);
    }
    QLabel& tipo = Label1.add(5, new QLabel(SSFrame1));
    tipo.setObjectName("Label1(5)");
    ui::setText(tipo, "T.Doc.");
    Combo1 = new QComboBox(SSFrame1);
    Combo1->setObjectName("Combo1");
    // The order is fixed: dati() reads the kind of document from the position, not from the text.
    for (const char* t : {"<Tutti>", "Fatture", "Ricevute"}) Combo1->addItem(ui::qs(t));
    Combo1->setCurrentIndex(0);
    grid->addWidget(&tipo, 5, 0);
    grid->addWidget(Combo1, 5, 1);

    auto* colonna = new QVBoxLayout;
    // The position gives the index that buttonClicked tests: 0 prints, 1 closes.
    ui::addCommandButtons(T, "T", {"&Stampa", "&Esci"}, *this, *colonna, QSize(twips(1215), twips(615)));
    colonna->addStretch();
    T.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    auto* outer = new QHBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(colonna);

    // The combo box is made after the text boxes, so without this chain Tab would reach it late
    // instead of between the name and the codes.
    QWidget* ordine[] = {&Opt(0), &Opt(1), &Text1(0), &Text1(1), &Text1(2), Combo1, &Text1(3), &Text1(4),
                         &Text1(5), &Text1(6), &Text1(7), &T(0), &T(1)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    setFixedSize(sizeHint());

    // Activate, each time the desk becomes active again (also after the print menu).
    setOnActivate([this] {
        // Brings February back to 28 days in the state this desk shares with the framework,
        // whatever was left there meanwhile.
        state_.GiorniMese.fill();
        state_.NumeroHotel = 1;
    });
}

// The code is the one left by the last search. Typing another name or switching the option
// afterwards does not change it.
DatiConto ACDeskTop::dati() const {
    DatiConto d;
    d.anagrafica = Opt.value(1) ? Anagrafica::Agenzia : Anagrafica::Ditta;
    d.codice = codice_;
    d.dal = Text1(0).value();
    d.al = Text1(1).value();
    d.nome = Text1(2).value();
    // Any other position, also no selection at all, counts as all documents.
    d.tipo = Combo1->currentIndex() == 1   ? TipoDocumenti::Fatture
             : Combo1->currentIndex() == 2 ? TipoDocumenti::Ricevute
                                           : TipoDocumenti::Tutti;
    d.percentuale = Text1(5).value();
    d.base = Text1(6).value();
    d.iva = Text1(7).value();
    return d;
}

void ACDeskTop::enterPressed(int index) {
    ui::TextBox& t = Text1(index);
    // Writes the normalised text back before it is judged, so the clerk sees the value that was
    // tested: " 12a" becomes "12" in mode 1, " l" becomes "L" in mode 0.
    auto normalise = [&](int mode) {
        std::string v = t.value();
        const std::string r = state_.Sistema(v, mode);
        t.setValue(r);
        return r;
    };
    // An accepted value sends the focus on; a refused one puts `refused` in the field, which keeps it.
    auto onward = [&](bool accepted, QWidget& next, const char* refused) {
        if (accepted) {
            next.setFocus();
            return;
        }
        t.setValue(refused);
        t.setFocus();
    };
    switch (index) {
    case 0:
    case 1: enterDate(index); return;
    case 2: ricerca(); return;
    // Text without a number has the value 0 and is refused like a typed 0; the field then shows
    // "1".
    case 3: onward(text::Val(normalise(1)) > 0, Text1(4), "1"); return;
    // Equal codes pass. With 12 in the first field, 12 is accepted and 5 is refused and replaced
    // by "9999".
    case 4: onward(!(text::Val(Text1(3).value()) > text::Val(normalise(1))), Text1(5), "9999"); return;
    case 5:
        normalise(1);
        Text1(6).setFocus();
        return;
    case 6: {
        const std::string base = normalise(0);
        // An empty field is refused too, so Enter alone does not get past this field without a
        // base letter.
        onward(base == "I" || base == "L", Text1(7), "");
        return;
    }
    case 7:
        normalise(1);
        T(0).setFocus();
        return;
    default: return;
    }
}

// Both dates go in and both come back, because entering one can change the other: a first date
// that has gone bad is cleared when the second is entered.
void ACDeskTop::enterDate(int index) {
    const framework::DatePair r =
        framework::DateDalAl(index, {Text1(0).value(), Text1(1).value()}, state_, framework::DatePairForm::RecheckClear);
    Text1(0).setValue(r.first);
    Text1(1).setValue(r.second);
    switch (r.focus) {
    case framework::DateFocus::First: Text1(0).setFocus(); break;
    case framework::DateFocus::Second: Text1(1).setFocus(); break;
    // Both dates are accepted; on this desk the name field follows them, not a button.
    case framework::DateFocus::Button: Text1(2).setFocus(); break;
    case framework::DateFocus::Stay: Text1(index).setFocus(); break;
    }
}

void ACDeskTop::ricerca() {
    const Anagrafica a = Opt.value(0) ? Anagrafica::Ditta : Anagrafica::Agenzia;
    std::vector<framework::Candidate> trovati;
    try {
        trovati = candidati(a, Text1(2).value());
    } catch (const std::exception& e) {
        // Nothing on the desk changes; the clerk learns which archive is missing.
        ui::dialogs().message(std::string("Ricerca non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
        Text1(2).setFocus();
        return;
    }
    // With nothing chosen the result still counts: it carries code 0, so an earlier choice is
    // dropped.
    const EsitoRicerca e = esitoRicerca(a, framework::chooseCandidate(trovati, domandaRicerca()));
    codice_ = e.codice;
    if (e.nome) Text1(2).setValue(*e.nome);
    if (e.indirizzo) ui::setText(Label1(3), *e.indirizzo);
    if (e.localita) ui::setText(Label1(4), *e.localita);
    // Set even when nothing was chosen, so no percentage of an earlier record remains. The length
    // limit of the field holds for typing only: an agency's "12,5" stays whole in a field of two
    // characters.
    Text1(5).setValue(e.percentuale);
    Text1(6).setValue(e.base);
    Text1(7).setValue(e.iva);
    Text1(3).setFocus();
}

void ACDeskTop::buttonClicked(int index) {
    if (index == 1) {
        done(0);
        return;
    }
    if (index == 0) stampa();
}

void ACDeskTop::stampa() {
    try {
        // Lives only inside the try block, so the pointer is normal again before the error box or
        // the print menu appears.
        ui::Hourglass busy;
        StampaContoVoucher(dati(), today_ ? today_() : text::Date::now());
    } catch (const std::exception& e) {
        // The previous report file is still whole; the desk stays ready for another try.
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
        return;
    }
    // Reached only after a written report, and outside the try block, so a failure in the menu is
    // not announced as a failed print.
    if (menu_) menu_();
}

} // namespace agencycommission
