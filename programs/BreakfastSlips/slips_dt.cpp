/*
 * Turns the desk's events into work on three controls. Activation resets the date and refills the
 * room types, choosing a type fills the list with its rooms, and printing hands the whole list
 * with its selection marks to StampaBuoniColazione. The list box is the state the steps share:
 * tipoScelto fills it, selezionaTutti marks it and stampa reads it back. Errors from reading the
 * archives or starting Notepad end in a message here, while those raised in stampa pass on to its
 * caller.
 */
#include "programs/BreakfastSlips/slips_dt.h"

#include "programs/BreakfastSlips/buoni.h"

#include "platform/print/printer.h"
#include "platform/shell/shell.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"
#include "platform/ui/pickers.h"
#include "platform/ui/text.h"

#include <exception>

namespace breakfastslips {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Stampa buoni per colazione";
constexpr const char kComandoTesto[] = "notepad breakfastslips.txt";

// Runs while the base class is still waiting to be built, so `self` is only captured here and must
// not be used before the print callback fires.
desk::DeskLayout layoutFor(SlipsDT* self, std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = "SlipsDT";
    s.caption = kCaption;
    s.size = {5400, 6300};
    s.frameCaption = "Selezione Clienti ";
    s.dateLabel = "Data riferimento";
    // Activate, not Load, puts today's date in the box.
    s.startWithToday = false;
    s.onFocus = desk::OnFocus::SelectAll;
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1692, 516};
    s.exitBold = true;
    s.print = [self](const std::string&) { self->stampa(); };
    s.today = std::move(today);
    return s;
}

void avvisa(const std::string& cosa, const std::exception& e) {
    ui::dialogs().message(cosa + "\r\n" + e.what(), kCaption, ui::Icon::Critical);
}

} // namespace

SlipsDT::SlipsDT(framework::ProgramState& state, std::filesystem::path folder, std::function<text::Date()> today)
    : Desk(layoutFor(this, std::move(today)), state), folder_(std::move(folder)) {
    // The base's own label becomes element 0 of the pair that Label1(index) serves.
    Desk::Label1().setObjectName("Label1(0)");
    QGridLayout& g = frameLayout();
    QWidget* frame = &SSFrame1();

    label1_1_ = new QLabel(frame);
    label1_1_->setObjectName("Label1(1)");
    ui::setText(*label1_1_, "Tipo camera");
    combo1_ = new QComboBox(frame);
    combo1_->setObjectName("Combo1");
    combo1_->setEditable(false);
    // It is filled at Activate, after its first show: it takes the frame's width, not its contents'.
    combo1_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    list1_ = new ui::ListBox(frame, ui::ListBox::Selection::Extended, true);
    list1_->setObjectName("List1");
    command1_ = new QPushButton(frame);
    command1_->setObjectName("Command1");
    ui::setText(*command1_, "Se&leziona tutti");
    command1_->setAutoDefault(false);

    g.addWidget(label1_1_, 1, 0);
    g.addWidget(combo1_, 1, 1);
    g.addWidget(list1_, 2, 0, 1, 2);
    g.addWidget(command1_, 3, 0, 1, 2, Qt::AlignRight);
    g.setRowStretch(2, 1);
    g.setColumnStretch(1, 1);

    setTabOrder(&Text1(), combo1_);
    setTabOrder(combo1_, list1_);
    setTabOrder(list1_, command1_);
    setTabOrder(command1_, &T(0));
    setTabOrder(&T(0), &T(1));
    setFocusAfterDate(combo1_);

    QMenuBar& bar = ui::addMenuBar(*this);
    menu_.add(1, &ui::addEntry(bar, "&Testo", [this] { apriTesto(); }));

    // `activated` fires on the user's choice only, so clearing and refilling the box in onActivate
    // does not list any rooms.
    QObject::connect(combo1_, &QComboBox::activated, this, [this](int i) { tipoScelto(i); });
    QObject::connect(command1_, &QPushButton::clicked, this, [this] { selezionaTutti(); });
    setOnActivate([this] { onActivate(); });

    // The frame's own controls and the menu bar came after the desk took its size.
    setFixedSize(size().expandedTo(sizeHint()));
}

QLabel& SlipsDT::Label1(int index) { return index == 0 ? Desk::Label1() : *label1_1_; }

void SlipsDT::onActivate() {
    Text1().setValue(today());
    combo1_->clear();
    std::vector<std::string> voci;
    try {
        voci = vociTipi(folder_);
    } catch (const std::exception& e) {
        // Without the types the clerk can still list every room.
        voci = {kTutti};
        avvisa("Impossibile leggere i tipi camera:", e);
    }
    for (const auto& v : voci) combo1_->addItem(ui::qs(v));
    // Qt makes the first entry added to an empty box current; -1 undoes that, so the clerk has to
    // choose a type.
    combo1_->setCurrentIndex(-1);
    Text1().setFocus(Qt::OtherFocusReason);
}

void SlipsDT::tipoScelto(int index) {
    if (index < 0) return;
    // The entry "DUS    Doppia uso singola" gives the code "DUS".
    const std::string codice = codiceTipo(ui::cp(combo1_->itemText(index)));
    // Emptied before the read, so a failed read cannot leave the rooms of the former type under
    // the new one.
    list1_->clear();
    try {
        for (const auto& v : vociCamere(codice, folder_)) list1_->addItem(v);
    } catch (const std::exception& e) {
        list1_->clear();
        avvisa("Impossibile leggere le camere occupate:", e);
    }
}

void SlipsDT::selezionaTutti() {
    for (int i = 0; i < list1_->count(); ++i) list1_->setSelected(i, true);
}

// `items` and `selected` run in step by index. Rooms left out are passed too, because the page-end
// test in the print counts them as items.
void SlipsDT::stampa() {
    std::vector<std::string> items;
    std::vector<bool> selected;
    for (int i = 0; i < list1_->count(); ++i) {
        items.push_back(list1_->item(i));
        selected.push_back(list1_->selected(i));
    }
    // Read at each print, so a text saved between two prints shows on the second without reopening
    // the desk.
    const TestiBuono testi = leggiTesti(folder_);
    print::Printers& stampanti = print::printers();
    // An empty list asks for no printer, yet the print call below still runs.
    if (!items.empty()) {
        // The printer confirmed in the dialog is the one printed on, and stays for the next time.
        const std::optional<std::string> scelta = ui::pickers().printDialog(stampanti.current().deviceName());
        // No value means the dialog was cancelled; an empty name means confirmed with the current
        // printer kept.
        if (!scelta) return;
        if (!scelta->empty() && *scelta != stampanti.current().deviceName()) stampanti.makeCurrent(*scelta);
    }
    ui::Hourglass hourglass;
    StampaBuoniColazione(items, selected, testi, folder_, stampanti.current());
}

void SlipsDT::apriTesto() {
    try {
        shell::startCommandLine(kComandoTesto, shell::WindowStyle::Normal);
    } catch (const std::exception& e) {
        avvisa("Impossibile aprire il testo dei buoni:", e);
    }
}

} // namespace breakfastslips
