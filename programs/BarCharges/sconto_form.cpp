/*
 * Lets the user edit the discount window, its percent and its weekdays, all held in one text file.
 * Activating the form loads the file into the boxes; Enter in a box then tidies what was typed and
 * moves the focus on, from start to end to percent to the save button. Saving writes the boxes
 * back and closes the form, while the other button closes it with nothing written.
 */
#include "programs/BarCharges/sconto_form.h"

#include "platform/text/vb.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace barcharges {

namespace {
// The same ends a FasciaOraria starts with: a rejected time falls back to the edge of the day, so
// that end excludes no minute.
constexpr char kDalle[] = "00:00";
constexpr char kAlle[] = "23:59";
} // namespace

ScontoOrario::ScontoOrario(std::filesystem::path file, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), file_(std::move(file)) {
    setObjectName("ScontoOrario");
    setCaption("Sconto per fascia oraria");
    Frame1 = new QGroupBox(this);
    ui::setText(*Frame1, "Scheda Sconto ");
    auto* grid = new QGridLayout(Frame1);
    const char* labels[] = {"Dalle ore ..:", "Alle ore .....:", "Sconto .......:"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(Frame1);
        ui::setText(*l, labels[i]);
        ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaximumWidth(90);
        grid->addWidget(l, i, 0);
        grid->addWidget(&t, i, 1);
    }
    auto* percento = new QLabel(Frame1);
    ui::setText(*percento, " %");
    grid->addWidget(percento, 2, 2);
    auto* giorni = new QHBoxLayout;
    // Sunday first, in the order of the flags in the file, so the two M are Tuesday and Wednesday.
    const char* days[] = {"D", "L", "M", "M", "G", "V", "S"};
    for (int i = 0; i < 7; ++i) {
        QCheckBox& c = Check1.add(i, new QCheckBox(Frame1));
        ui::setText(c, days[i]);
        giorni->addWidget(&c);
    }
    grid->addLayout(giorni, 3, 0, 1, 3);
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&Registra", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        ui::setText(b, captions[i]);
        // In a QDialog an auto-default button answers Enter, which here has to step from box to
        // box instead of saving.
        b.setAutoDefault(false);
        b.setMinimumSize(110, 40);
        buttons->addWidget(&b);
    }
    connect(&T(0), &QPushButton::clicked, this, [this] { registra(); });
    connect(&T(1), &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    Text1(0).setOnEnter([this](ui::TextBox&) { return invioDalle(); });
    Text1(1).setOnEnter([this](ui::TextBox&) { return invioAlle(); });
    Text1(2).setOnEnter([this](ui::TextBox&) { return invioSconto(); });
    setOnActivate([this] { carica(); });

    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame1);
    outer->addLayout(buttons);
}

void ScontoOrario::carica() {
    const FasciaOraria f = leggiFascia(file_);
    Text1(0).setValue(f.dalle);
    Text1(1).setValue(f.alle);
    // The percent as the plain text of the amount it holds; a text that is none as it stands.
    const auto p = text::Currency::parse(text::Trim(f.sconto));
    Text1(2).setValue(p ? text::CStr(*p) : f.sconto);
    for (int i = 0; i < 7; ++i) Check1(i).setChecked(f.giorni[static_cast<size_t>(i)]);
    Text1(0).setFocus();
}

// Tests the text as Sistema leaves it: "24:10" fails on the hour, so the box gets the default and
// the caller keeps the focus there.
bool ScontoOrario::controllaOrario(ui::TextBox& campo, const char* predefinito) {
    std::string t = campo.value();
    const std::string s = framework::Sistema(t, 0, sistema_);
    const bool valido = orarioValido(s);
    campo.setValue(valido ? s : predefinito);
    if (!valido) campo.selectAll();
    return valido;
}

bool ScontoOrario::invioDalle() {
    if (controllaOrario(Text1(0), kDalle)) Text1(1).setFocus();
    return false;
}

bool ScontoOrario::invioAlle() {
    if (!controllaOrario(Text1(1), kAlle)) return false;
    const std::string dalle = Text1(0).value(), alle = Text1(1).value();
    // The window cannot cross midnight: 18:00 to 02:00 compares "0200" with "1800" and resets both
    // ends. Equal ends pass and give a window of one minute. The start is tested first because
    // quattroCifre needs a valid time.
    if (orarioValido(dalle) && quattroCifre(alle) < quattroCifre(dalle)) {
        Text1(0).setValue(kDalle);
        Text1(1).setValue(kAlle);
        Text1(0).setFocus();
        return false;
    }
    Text1(2).setFocus();
    return false;
}

// No range is tested here; ControllaScontoOrario answers 0 for a percent outside 0-100.
bool ScontoOrario::invioSconto() {
    std::string t = Text1(2).value();
    Text1(2).setValue(framework::Sistema(t, 1, sistema_));
    T(0).setFocus();
    return false;
}

// The texts are stored as they stand in the boxes, and ControllaScontoOrario judges them again
// whenever it reads the file.
void ScontoOrario::registra() {
    FasciaOraria f;
    f.dalle = Text1(0).value();
    f.alle = Text1(1).value();
    f.sconto = Text1(2).value();
    for (int i = 0; i < 7; ++i) f.giorni[static_cast<size_t>(i)] = Check1(i).isChecked();
    scriviFascia(file_, f);
    done(QDialog::Accepted);
}

} // namespace barcharges
