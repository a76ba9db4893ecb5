/*
 * Runs the print menu: the constructor lays out the window from a MenuForm, and the buttons lead
 * to printing, a preview, the Word copy or closing. Activation lists the destinations and passes
 * letters_ along, which Stampa() later hands to resolvePrint() with the chosen entry. Stampa()
 * then lays the form's settings over the resolved job and feeds it the report's lines. The menu
 * and its previews share folder_ and the form's conversion.
 */
#include "framework/print/menu_stampa.h"

#include "framework/print/anteprima.h"
#include "framework/print/anteprima1.h"
#include "framework/print/printing.h"
#include "framework/program_state.h"
#include "platform/files/line_file.h"
#include "platform/ui/text.h"

#include <vector>

namespace framework::print {

namespace {

const int kWidth = 4920, kLeft = 120, kInner = 4680, kButtonHeight = 435, kGap = 75;  // twips

} // namespace

// An empty folder is replaced once here, so the other methods use folder_ as it stands.
MenuStampa::MenuStampa(ProgramState& state, const MenuForm& form, const std::filesystem::path& folder,
                       const Clock& clock, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose),
      state_(state),
      form_(form),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setCaption("Stampe non modificabili");
    setCentred(form_.centred);

    Label1_1 = new QLabel(this);
    ui::setText(*Label1_1, "Stampante ......:");
    Label1_1->setGeometry(twips(kLeft), twips(165), twips(1500), twips(285));
    Combo1 = new QComboBox(this);
    Combo1->setEditable(false);
    Combo1->setGeometry(twips(1680), twips(120), twips(kLeft + kInner - 1680), twips(375));
    Chk = new QCheckBox(this);
    ui::setText(*Chk, "Stampa Compressa");
    Chk->setChecked(true);
    Chk->setGeometry(twips(kLeft), twips(600), twips(kInner), twips(315));
    Chk2 = new QCheckBox(this);
    ui::setText(*Chk2, "Stampa orizzontale");
    Chk2->setChecked(false);
    Chk2->setGeometry(twips(kLeft), twips(930), twips(kInner), twips(315));
    Chk2->setVisible(form_.landscapeBox);

    // The index is the action the click handler switches on, not the position: Esci is 2 whether
    // it stands last or third.
    struct B { int index; const char* caption; };
    std::vector<B> buttons;
    switch (form_.buttons) {
    case MenuForm::Buttons::Full:
        buttons = {{0, "&Stampa"}, {1, "&Anteprima (senza modifica)"}, {3, "&Anteprima (con modifica)"},
                   {4, "&Anteprima (Word)"}, {2, "&Esci"}};
        break;
    case MenuForm::Buttons::Four:
        buttons = {{0, "&Stampa"}, {1, "&Anteprima (senza modifica)"}, {2, "&Esci"}, {3, "&Anteprima (con modifica)"}};
        break;
    case MenuForm::Buttons::Single:
        buttons = {{0, "&Stampa"}, {1, "&Anteprima di stampa"}, {2, "&Esci"}};
        break;
    }
    // Without the landscape box the buttons move up by its 315 twips. The Full layout with the box
    // takes five steps of 510 from 1350, so y ends at 3900 and the window is 3945 high.
    int y = form_.landscapeBox ? 1350 : 1035;
    for (const B& b : buttons) {
        addButton(*this, Tasto, b.index, b.caption)
            .setGeometry(twips(kLeft), twips(y), twips(kInner), twips(kButtonHeight));
        y += kButtonHeight + kGap;
    }
    setFixedTwips(kWidth, y + 45);

    Tasto.on(&QPushButton::clicked, [this](int i) {
        switch (i) {
        case 0: Stampa(); break;
        case 1: AnteprimaSenzaModifica(); break;
        case 2: done(0); break;
        case 3: AnteprimaConModifica(); break;
        case 4: AnteprimaWord(); break;
        }
    });

    if (form_.loadStep && state_.NumeroHotel == 0) state_.NumeroHotel = 1;
    if (form_.hotelAlwaysOne) state_.NumeroHotel = 1;
    if (form_.loadStep && form_.wordCopy) copy_ = makeWordCopy(folder_, clock);
    setOnActivate([this] { onActivate(); });
}

// Listing here and not in the constructor renews the destinations at each activation; a false
// result closes the menu.
void MenuStampa::onActivate() {
    if (!listDestinations(*Combo1, letters_, folder_)) done(0);
}

void MenuStampa::Stampa() {
    std::optional<ResolvedPrint> print;
    std::filesystem::path report;
    try {
        // A landscape box the form hides counts as unticked.
        PrintChoice choice{ui::text(*Combo1), Chk->isChecked(), form_.landscapeBox && Chk2->isChecked()};
        print = resolvePrint(choice, state_.NumeroHotel, letters_, form_.conversion, folder_);
        // With no job resolved the print ends quietly, without a message.
        if (!print) return;
        PrintJob& j = print->job;
        if (!form_.topMargin) j.topMargin = 0;
        j.jobPerPage = form_.jobPerPage;
        // The leading :: is needed: inside framework::print a bare print would mean this namespace
        // or the local variable.
        const auto chosen = choice.landscape ? ::print::Orientation::Landscape : ::print::Orientation::Portrait;
        switch (form_.orientation) {
        case MenuForm::Orientation::EachPage:
        case MenuForm::Orientation::Once:
            j.orientation = chosen;
            j.orientationEachPage = form_.orientation == MenuForm::Orientation::EachPage;
            // Portrait is put back only after a landscape print.
            j.portraitAtEnd = choice.landscape;
            break;
        case MenuForm::Orientation::Portrait:
            j.orientation = ::print::Orientation::Portrait;
            break;
        case MenuForm::Orientation::AlwaysLandscape:
            j.orientation = ::print::Orientation::Landscape;
            j.portraitAtEnd = true;
            break;
        }
        report = reportFilePath(form_.naming, folder_);
    } catch (const std::exception& e) {
        tellFailure("Stampa non eseguita", e);
        return;
    }
    // A missing report, or a folder of that name, does not stop the job: it goes on with a null
    // source, for which printOnPort() writes the control bytes alone.
    if (!files::exists(report) || files::isFolder(report)) {
        printTo(*print, nullptr);
        return;
    }
    std::unique_ptr<files::LineReader> reader;
    try {
        reader = std::make_unique<files::LineReader>(report);
    } catch (const files::Error& e) {
        tellFailure("Stampa non eseguita", e);
        return;
    }
    // src reads through *reader, so reader is declared outside the try and lives until printTo()
    // returns.
    LineSource src = linesOf(*reader);
    printTo(*print, &src);
}

void MenuStampa::AnteprimaSenzaModifica() {
    // The Single layout has one preview button, index 1, for either preview. Any singlePreview but
    // ReadOnly, None included, opens the editable one.
    if (form_.buttons == MenuForm::Buttons::Single && form_.singlePreview != MenuForm::Preview::ReadOnly) {
        AnteprimaConModifica();
        return;
    }
    Anteprima a(form_.anteprima, form_.conversion, folder_, this);
    showModal(a);
}

void MenuStampa::AnteprimaConModifica() {
    Anteprima1 a(state_, form_.anteprima1, form_.conversion, folder_, this);
    showModal(a);
}

// Button 4 exists only in the Full layout. The forms menuFormOf() gives with that layout keep
// loadStep and wordCopy on, so the constructor has already made copy_.
void MenuStampa::AnteprimaWord() { openWordCopy(copy_, folder_); }

void showMenuStampa(ProgramState& state, const MenuForm& form, QWidget* parent) {
    MenuStampa menu(state, form, {}, systemClock(), parent);
    // Shown by the desk that printed, its Activate runs again when the menu closes.
    if (auto* owner = dynamic_cast<ui::Form*>(parent)) owner->showModal(menu);
    else menu.exec();
}

} // namespace framework::print
