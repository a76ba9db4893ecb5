/*
 * Shows one issuer's vouchers in a fixed-size window and lets the user switch payments or print
 * the list. AggiornaLista reads the lines into righe_ and copies their text to List1 in the same
 * order, so a line's index in the list also finds its key. A button press goes through
 * buttonClicked to pagato, which hands the selected keys to cambiaPagato and then rebuilds the
 * list, or to stampa, which writes the displayed lines as a report. A std::exception from any of
 * these three paths ends in avvisa's message box.
 */
#include "programs/VoucherAudit/vaud_storico.h"

#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

namespace voucheraudit {

namespace {

constexpr const char kCaption[] = "Dettaglio stato voucher";

void avvisa(const char* cosa, const std::exception& e) {
    ui::dialogs().message(std::string(cosa) + ":\r\n" + e.what(), kCaption, ui::Icon::Critical);
}

} // namespace

VAudStorico::VAudStorico(Selezione selezione, framework::print::PrintMenu menu, std::function<text::Date()> today,
                         QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), selezione_(std::move(selezione)), menu_(std::move(menu)),
      today_(std::move(today)) {
    setObjectName("VAudStorico");
    setCaption(kCaption);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(ui::fixedPitchFont());
    List1 = new ui::ListBox(this, ui::ListBox::Selection::Multi);
    List1->setObjectName("List1");
    List1->setHeader("");
    // Room for a whole line beside the scroll bar, so no column is ever hidden.
    const QFontMetrics metrics(ui::fixedPitchFont());
    QListWidget& righe = List1->lines();
    righe.setTextElideMode(Qt::ElideNone);
    // The width is measured in the fixed-pitch font: a line of rigaVoucher has 122 characters of
    // cells and 11 separating blanks, 133 in all, so 134 leaves one spare.
    righe.setMinimumSize(metrics.horizontalAdvance(QString(134, '0')) + style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                             4 * righe.frameWidth() + 16,
                         metrics.height() * 24);

    auto* fila = new QHBoxLayout;
    fila->addStretch();
    ui::addCommandButtons(T, "T", {"&Stampa", "&Pagato", "&Esci"}, *this, *fila, QSize(twips(1215), twips(495)));
    fila->addStretch();
    T.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    auto* colonna = new QVBoxLayout(this);
    colonna->addWidget(Label1);
    colonna->addWidget(List1, 1);
    colonna->addLayout(fila);
    setFixedSize(sizeHint());

    // Comes last because it writes to Label1 and List1, which must exist by then.
    AggiornaLista();
}

void VAudStorico::AggiornaLista() {
    ui::setText(*Label1, intestazione(selezione_));
    List1->clear();
    // Emptied together with List1 before the reading starts, so a failed read leaves no old key
    // behind an empty list.
    righe_.clear();
    try {
        ui::Hourglass busy;
        righe_ = righeLista(selezione_);
    } catch (const std::exception& e) {
        // The list stays empty; nothing was changed.
        avvisa("Lista non letta", e);
        return;
    }
    for (const RigaLista& r : righe_) List1->addItem(r.testo);
}

void VAudStorico::buttonClicked(int index) {
    switch (index) {
    case 0: stampa(); return;
    case 1: pagato(); return;
    case 2: done(0); return;
    default: return;
    }
}

void VAudStorico::pagato() {
    std::vector<ChiaveVoucher> chiavi;
    // The heading, blank and totals lines carry no key, so selecting them has no effect.
    for (int i = 0; i < List1->count() && static_cast<size_t>(i) < righe_.size(); ++i)
        if (List1->selected(i) && righe_[static_cast<size_t>(i)].chiave) chiavi.push_back(*righe_[static_cast<size_t>(i)].chiave);
    try {
        // The day is asked for at each press, so a form left open past midnight records the new
        // date.
        cambiaPagato(selezione_, chiavi, today_ ? today_() : text::Date::now());
    } catch (const std::exception& e) {
        // One transaction: no voucher of this press was switched.
        avvisa("Pagamento non registrato", e);
    }
    // Runs after a failure as well, so the lines again show what the archive holds.
    AggiornaLista();
}

void VAudStorico::stampa() {
    std::vector<std::string> lista;
    // The text comes from the screen, not from a new read, so the report matches what the user
    // sees even if the archive has changed since.
    for (int i = 0; i < List1->count(); ++i) lista.push_back(List1->item(i));
    try {
        StampaLista(ui::text(*Label1), lista);
    } catch (const std::exception& e) {
        // The previous report file is still whole.
        avvisa("Stampa non eseguita", e);
        return;
    }
    if (menu_) menu_();
}

} // namespace voucheraudit
