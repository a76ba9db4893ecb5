/*
 * Lets the bar keeper pick one card from a list and hands back a card rebuilt from the chosen
 * line's text. prepara has to run before the form is shown: it stores the cards, and every
 * activation refills the list from them. The button and a double click both go through conferma,
 * which reads the line by the columns riga wrote. Esc acts as the Esci button and closes the form
 * with no choice set.
 */
#include "programs/BarCharges/camera_form.h"

#include "archives/rules.h"
#include "platform/text/vb.h"
#include "platform/ui/text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace barcharges {

CameraForm::CameraForm(QWidget* parent) : ui::Form(parent, ui::Form::Frame::FixedDialog) {
    setObjectName("CameraForm");
    Label1 = new QLabel(this);
    ui::setText(*Label1, "Elenco Clienti Alloggiati");
    List1 = new ui::ListBox(this);
    List1->setObjectName("List1");
    List1->setHeader("");
    List1->setMinimumSize(QFontMetrics(List1->lines().font()).horizontalAdvance(QString(44, '0')) + 30, 180);
    ConfermaBt = new QPushButton(this);
    ui::setText(*ConfermaBt, "&Conferma");
    Esci = new QPushButton(this);
    ui::setText(*Esci, "&Esci");
    for (QPushButton* b : {ConfermaBt, Esci}) b->setMinimumSize(110, 40);
    setDefaultButton(ConfermaBt);
    connect(ConfermaBt, &QPushButton::clicked, this, [this] { conferma(); });
    connect(Esci, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(&List1->lines(), &QListWidget::itemDoubleClicked, this, [this] { conferma(); });
    setOnEscape([this] { Esci->click(); });
    setOnActivate([this] { elenca(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ConfermaBt);
    buttons->addWidget(Esci);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Label1);
    outer->addWidget(List1, 1);
    outer->addLayout(buttons);
}

void CameraForm::prepara(const std::string& caption, std::vector<archives::RoomCard> schede) {
    setCaption(caption);
    schede_ = std::move(schede);
    // The form outlives each use, so without this reset leaving by Esci would still return the
    // card chosen the time before.
    scelta_.reset();
}

std::string CameraForm::riga(const archives::RoomCard& s) {
    const std::string numero = std::to_string(s.NumeroProgressivo);
    // Number 42 becomes four blanks and "42" in columns 1-6; the name fills 8-37 and the account
    // starts at 39. conferma cuts at these same positions, so change both together.
    return std::string(numero.size() < 6 ? 6 - numero.size() : 0, ' ') + numero + " " +
           text::Left(s.NomeCliente + std::string(30, ' '), 30) + " " + std::to_string(s.ContoExtra);
}

void CameraForm::elenca() {
    List1->clear();
    for (const auto& s : schede_)
        if (!archives::isBlank(s.NomeCliente)) List1->addItem(riga(s));
    List1->lines().setFocus();
}

void CameraForm::conferma() {
    if (List1->listIndex() < 0) return;
    const std::string line = List1->text();
    const auto numero = static_cast<std::int32_t>(text::Val(text::Mid(line, 1, 6)));
    // A number matching no prepared card leaves the form open, with no choice made.
    if (std::none_of(schede_.begin(), schede_.end(),
                     [&](const archives::RoomCard& s) { return s.NumeroProgressivo == numero; }))
        return;
    archives::RoomCard c;
    c.NumeroProgressivo = numero;
    c.NomeCliente = text::Trim(text::Mid(line, 8, 30));
    c.ContoExtra = static_cast<std::int16_t>(text::Val(text::Mid(line, 39)));
    scelta_ = c;
    done(QDialog::Accepted);
}

} // namespace barcharges
