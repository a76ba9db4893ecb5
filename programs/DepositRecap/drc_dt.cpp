/*
 * Builds the selection form and drives the printing from it. Enter moves from box to box, checking
 * the two dates on the way; the print button checks them again, gathers the fields into a
 * Selezione and passes it to StampaCaparre with the clock's time and the folder. The print menu is
 * shown from a callback that first ends the wait pointer, and a failure ends in a message with the
 * form still open.
 */
#include "programs/DepositRecap/drc_dt.h"

#include "framework/desk/print_dates.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/vb.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

namespace depositrecap {

namespace {

constexpr const char kCaption[] = "Riepilogo Caparre";

struct Campo {
    const char* etichetta;
    int lunghezza;
    int riga, colonna;  // in the frame's grid
};
// The position in this table is the index of both label and box, which selezione and enterPressed
// rely on; changing the order here means changing them too.
const Campo kCampi[] = {{"Dall'Hotel :", 2, 0, 0},     {"All'Hotel ...:", 2, 0, 2}, {"Dalla data:", 10, 1, 0},
                        {"Alla data ..:", 10, 1, 2},   {"Tipo pr. ....:", 6, 2, 0}, {"Nome Cli. :", 40, 3, 0}};

// `vuoto` is what an empty box stands for, which differs between the first and the last hotel. The
// clamp works on the double, before the cast, since a double outside the integer's range has no
// defined conversion.
std::int32_t hotel(const std::string& t, std::int32_t vuoto) {
    const std::string s = text::Trim(t);
    if (s.empty()) return vuoto;
    // Hotel numbers are 16-bit: a longer figure selects as the widest one.
    return static_cast<std::int32_t>(std::clamp(text::Val(s), -32768.0, 32767.0));
}

} // namespace

DRcDT::DRcDT(framework::ProgramState& state, framework::print::PrintMenu menu, const std::filesystem::path& folder,
             std::function<text::Date()> clock, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)), folder_(folder),
      clock_(std::move(clock)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("DRcDT");
    setCaption(kCaption);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName("Frame1");
    ui::setText(*Frame1, "Selezione dati ");
    auto* grid = new QGridLayout(Frame1);
    QFont arial("Arial");
    arial.setPointSizeF(7.8);
    for (int i = 0; i < 6; ++i) {
        const Campo& c = kCampi[i];
        QLabel& l = Label1.add(i, new QLabel(Frame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, c.etichetta);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(c.lunghezza);
        t.setFont(arial);
        t.setStyleSheet("background: white;");
        // Short boxes are as wide as their length plus three zeros, so a date of 10 gets 13. The
        // width is measured after setFont because it depends on the box's font. The name box has
        // no fixed width and spans three grid columns.
        const int cifre = c.lunghezza == 40 ? 0 : c.lunghezza + 3;
        if (cifre) t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(cifre, '0')));
        grid->addWidget(&l, c.riga, c.colonna);
        grid->addWidget(&t, c.riga, c.colonna + 1, 1, c.lunghezza == 40 ? 3 : 1);
        t.setOnEnter([this, i](ui::TextBox&) {
            enterPressed(i);
            return false;
        });
    }
    const char* liste[] = {"Caparre in scadenza", "Caparre ricevute", "Partenze"};
    for (int i = 0; i < 3; ++i) {
        QRadioButton& o = Opt.add(i, new QRadioButton(Frame1));
        o.setObjectName(QString("Opt(%1)").arg(i));
        ui::setText(o, liste[i]);
        grid->addWidget(&o, i < 2 ? 4 : 5, i == 1 ? 2 : 0, 1, 2);
    }
    Opt.setValue(0, true);

    auto* bottoni = new QHBoxLayout;
    ui::addCommandButtons(T, "T", {"&Stampa", "&Esci"}, *this, *bottoni, QSize(twips(1695), twips(495)));
    for (int i = 0; i < 2; ++i) {
        QFont f("Book Antiqua");
        f.setPointSizeF(10.2);
        f.setBold(i == 1);
        T(i).setFont(f);
    }
    T.on(&QPushButton::clicked, [this](int i) { buttonClicked(i); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(bottoni);

    // setTabOrder links two widgets at a time, so the loop chains each one to its predecessor in
    // this array.
    QWidget* ordine[] = {&Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text1(4), &Text1(5),
                         &Opt(0),   &Opt(1),   &Opt(2),   &T(0),     &T(1)};
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);
    // The layout is activated before sizeHint is read; the form then takes the larger of its
    // nominal size and what the fonts need.
    layout()->activate();
    setFixedSize(std::max(twips(4368 - 90), sizeHint().width()), std::max(twips(3468 - 390), sizeHint().height()));

    // Load: the month table and hotel 1, which the date helpers and the header need.
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
}

Selezione DRcDT::selezione() const {
    Selezione s;
    s.lista = Opt.value(1) ? Lista::Ricevute : Opt.value(2) ? Lista::Partenze : Lista::InScadenza;
    s.H1 = hotel(Text1(0).value(), 0);
    s.H2 = hotel(Text1(1).value(), std::numeric_limits<std::int16_t>::max());
    s.DataDal = text::Trim(Text1(2).value());
    s.DataAl = text::Trim(Text1(3).value());
    // Box 4 is the comment and box 5 the name, the reverse of their order in Selezione.
    s.commento = text::Trim(Text1(4).value());
    s.nome = text::Trim(Text1(5).value());
    return s;
}

void DRcDT::enterPressed(int index) {
    // A refused date returns before the focus moves, so the clerk stays in that box. From the last
    // box Enter goes straight to "&Stampa", passing over the options.
    if ((index == 2 || index == 3) && !framework::desk::enterDateWithMessage(state_, Text1(index))) return;
    if (index < 5) Text1(index + 1).setFocus(Qt::OtherFocusReason);
    else T(0).setFocus(Qt::OtherFocusReason);
}

void DRcDT::buttonClicked(int index) {
    if (index == 1) {
        done(0);
        return;
    }
    // The dates are checked again because the button can be clicked without Enter having been
    // pressed in their boxes.
    if (index != 0 || !framework::desk::datesHoldDays(state_, {&Text1(2), &Text1(3)})) return;
    try {
        // The normal pointer is back before the print menu shows.
        std::optional<ui::Hourglass> wait(std::in_place);
        // If this throws, `wait` is destroyed on leaving the try block, before the handler shows
        // its message.
        StampaCaparre(selezione(), clock_ ? clock_() : text::Date::now(), [&] {
            wait.reset();
            if (menu_) menu_();
        }, folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), kCaption, ui::Icon::Critical);
    }
}

} // namespace depositrecap
