/*
 * Builds the form on which the clerk picks a kind of issuer, finds one by the beginning of its
 * name and gives a period. Enter in the name box runs ricerca(), which stores the issuer in
 * emittente_ and passes the focus to the dates. "&Conferma" gathers option, issuer and dates
 * through selezione() and opens the voucher list over this form. The list is modal, so the form
 * and its selection are still there when it closes.
 */
#include "programs/VoucherAudit/dt_vaud.h"

#include "programs/VoucherAudit/vaud_storico.h"

#include "framework/date_pair.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

namespace voucheraudit {

namespace {

constexpr const char kCaption[] = "Controllo Voucher";

struct Campo {
    const char* etichetta;
    int lunghezza;
};
// In the order of Label1 and Text1, which are filled from it by index. Ten characters hold a date
// such as 01/12/2024.
const Campo kCampi[] = {{"Nome ditta .:", 100}, {"Dalla data ..:", 10}, {"Alla data .....:", 10}};

} // namespace

DTVAud::DTVAud(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> today,
               QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)),
      today_(std::move(today)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("DTVAud");
    setCaption(kCaption);
    state_.forms.sistema = framework::SistemaForm::modesToThree();

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    ui::setText(*Frame1, "Selezione dati ");
    auto* grid = new QGridLayout(Frame1);

    const char* opzioni[] = {"Ditta", "Agenzia"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(Frame1));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, opzioni[i]);
        grid->addWidget(&o, 0, i + 1);
    }
    // Chosen before the click handler is attached, as that handler uses Text1(0), which is created
    // only in the loop below.
    Opt.setValue(0, true);
    Opt.onClick([this](int) { Text1(0).setFocus(); });

    for (int i = 0; i < 3; ++i) {
        QLabel& l = Label1.add(i, new QLabel(Frame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, kCampi[i].etichetta);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(kCampi[i].lunghezza);
        // The name box may grow and spans three columns. The date boxes are fixed at twelve
        // digits' width plus 8 pixels.
        if (i == 0) t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(40, 'M')));
        else t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(12, '0')) + 8);
        grid->addWidget(&l, i + 1, 0);
        grid->addWidget(&t, i + 1, 1, 1, i == 0 ? 3 : 1);
    }
    Text1(0).setOnEnter([this](ui::TextBox&) {
        ricerca();
        return false;  // the search sends the focus on itself
    });

    auto* colonna = new QVBoxLayout;
    ui::addCommandButtons(T, "T", {"&Conferma", "&Esci"}, *this, *colonna, QSize(twips(1215), twips(615)));
    colonna->addStretch();
    T.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });
    // Needs both date boxes and the "&Conferma" button, so it comes after all three have been
    // created.
    framework::installDateDalAl(Text1(1), Text1(2), T(0), state_, framework::DatePairForm::RecheckKeep);

    auto* outer = new QHBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(colonna);

    QWidget* ordine[] = {&Opt(0), &Opt(1), &Text1(0), &Text1(1), &Text1(2), &T(0), &T(1)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    // Comes last because the size hint depends on the finished layouts.
    setFixedSize(sizeHint());

    // Load: the month table and hotel 1; no password.
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
}

// The issuer is the one the last search left, not the text now in the name box. The dates go out
// as they stand in their boxes, without a check here.
Selezione DTVAud::selezione() const {
    Selezione s;
    s.tipo = Opt.value(0) ? Tipo::Ditta : Tipo::Agenzia;
    s.emittente = emittente_;
    s.dalla = Text1(1).value();
    s.alla = Text1(2).value();
    return s;
}

// The typed text is normalised first and written back, so " delta" becomes "DELTA" in the box and
// in the search.
void DTVAud::ricerca() {
    const std::string typed = state_.Sistema(std::string_view(Text1(0).value()), 0);
    Text1(0).setValue(typed);
    const Tipo tipo = Opt.value(0) ? Tipo::Ditta : Tipo::Agenzia;
    std::vector<framework::Candidate> trovati;
    try {
        trovati = candidati(tipo, typed);
    } catch (const std::exception& e) {
        // The issuer stays as it was; the clerk learns which archive is missing.
        ui::dialogs().message(std::string("Ricerca non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
        Text1(0).setFocus();
        return;
    }
    const std::optional<framework::Candidate> scelta = framework::chooseCandidate(trovati, domandaRicerca());
    // Without a choice, whether nothing was found or every candidate was refused, this yields code
    // 0 under the typed text, and the box keeps that text.
    emittente_ = emittenteScelto(scelta, typed);
    if (scelta) Text1(0).setValue(emittente_.nome);
    Text1(1).setFocus();
}

void DTVAud::buttonClicked(int index) {
    if (index == 1) {
        done(0);
        return;
    }
    if (index != 0) return;
    // Menu and clock are passed on without being moved from, so "&Conferma" can be pressed again.
    // The list lives on the stack for as long as it is shown.
    VAudStorico lista(selezione(), menu_, today_, this);
    showModal(lista);
}

} // namespace voucheraudit
