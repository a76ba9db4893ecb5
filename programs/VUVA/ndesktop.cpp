/*
 * Runs the closing window: the clerk picks a hotel, a folder and a summary file name, then closes
 * or prints. A closing takes the lock, counts, appends a line to the summary file, asks, and only
 * then deletes the rows it counted. The print reads that same file and opens the print menu.
 * `hotels_` and the combo box share one index, so they must be filled together. The hotel list is
 * filled on activation, not in the constructor.
 */
#include "programs/VUVA/ndesktop.h"

#include "programs/VUVA/riepilogo.h"

#include "framework/print/menu_stampa.h"
#include "framework/work_database.h"
#include "platform/files/named_lock.h"
#include "platform/files/windows_path.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <exception>

namespace vuva {

namespace {

namespace desk = framework::desk;

constexpr const char kCaption[] = "Riepilogo Passanti";
// Beyond this many, the cards and documents with bad dates are summed up in one line.
constexpr size_t kDateMostrate = 15;

// Called while the base class is still being built, so `self` may only be stored in the handler
// here, not used.
desk::DeskLayout layoutOf(NDeskTop* self, std::function<text::Date()> today) {
    desk::DeskLayout s;
    s.formName = "NDeskTop";
    s.caption = kCaption;
    s.size = {4212, 3060};
    s.place = desk::Twips{2628, 1512};
    s.dateField = false;
    s.buttonArray = "Tasto";
    s.buttonCaptions = {"&Chiusura", "&Stampa", "&Esci"};
    s.buttonPlace = desk::ButtonPlace::Below;
    s.buttonSize = {1335, 435};
    s.buttonFont = "Book Antiqua";
    s.buttonPoints = 10.2;
    s.exitBold = true;
    // Index 2, "&Esci", matches neither branch, so this handler does nothing for it.
    s.onButton = [self](int i) {
        if (i == 0) self->Chiusura();
        else if (i == 1) self->Stampa();
    };
    s.today = std::move(today);
    return s;
}

void avviso(const std::string& testo, ui::Icon icona = ui::Icon::Warning) {
    ui::dialogs().message(testo, kCaption, icona);
}

// With 17 texts the first 15 are listed and the last line reads "... e altri 2".
std::string elencoDate(const std::vector<std::string>& date) {
    std::string t = "Schede e conti con date mancanti o non valide: contate le persone, non le presenze.\r\n";
    for (size_t i = 0; i < date.size() && i < kDateMostrate; ++i) t += "\r\n" + date[i];
    if (date.size() > kDateMostrate) t += "\r\n... e altri " + std::to_string(date.size() - kDateMostrate);
    return t;
}

// Expects at least one line number. {4, 5, 7} gives "Le righe 4, 5, 7 del file non contengono",
// and a single number takes the singular wording.
std::string elencoRighe(const std::vector<size_t>& righe) {
    std::string t;
    for (size_t n : righe) t += (t.empty() ? "" : ", ") + std::to_string(n);
    return (righe.size() == 1 ? "La riga " + t + " del file non contiene" : "Le righe " + t + " del file non contengono") +
           " cifre leggibili: stampate come sono, contate 0 nei totali.";
}

} // namespace

NDeskTop::NDeskTop(framework::ProgramState& state, framework::print::PrintMenu menu, Checkpoint checkpoint,
                   std::function<text::Date()> today)
    : Desk(layoutOf(this, std::move(today)), state), state_(state), menu_(std::move(menu)),
      checkpoint_(std::move(checkpoint)) {
    // Only an empty `menu` gets the real print menu, so a test's own function is never replaced.
    if (!menu_)
        menu_ = [this] { framework::print::showMenuStampa(state_, framework::print::menuFormOf("VUVA"), this); };
    // The controls must exist before activation, because `riempiHotel` writes into the combo box.
    placeOwnControls();
    fitSize();
    setOnActivate([this] { riempiHotel(); });
}

void NDeskTop::placeOwnControls() {
    QWidget* frame = &SSFrame1();
    QGridLayout& grid = frameLayout();
    // Names each label "Label1(i)" after its index and hands the control array's entry back as a
    // pointer, the form the grid takes.
    auto label = [&](int i, const char* caption) {
        auto* l = new QLabel(frame);
        l->setObjectName(ui::qs("Label1(" + std::to_string(i) + ")"));
        ui::setText(*l, caption);
        return &labels_.add(i, l);
    };
    text1_ = new ui::TextBox(frame);
    text1_->setObjectName("Text1");
    drive1_ = new ui::DriveList(frame);
    drive1_->setObjectName("Drive1");
    dir1_ = new ui::FolderList(frame);
    dir1_->setObjectName("Dir1");
    file1_ = new ui::FileList(frame);
    file1_->setObjectName("File1");
    file1_->setPattern("");
    combo1_ = new QComboBox(frame);
    combo1_->setObjectName("Combo1");

    grid.addWidget(label(0, "Nome File (*.pas)"), 0, 0);
    grid.addWidget(text1_, 0, 1);
    grid.addWidget(drive1_, 1, 0);
    // Spans rows 1 and 2, so the file list stands beside both the drive and the folder list.
    grid.addWidget(file1_, 1, 1, 2, 1);
    grid.addWidget(dir1_, 2, 0);
    // The hotel's whole name across the desk: it says whose walk-ins a closing deletes.
    grid.addWidget(label(1, "Hotel di riferimento"), 3, 0, 1, 2);
    grid.addWidget(combo1_, 4, 0, 1, 2);
    // Two columns of one width; the lists a few lines high.
    for (QWidget* w : std::initializer_list<QWidget*>{text1_, drive1_, dir1_, file1_})
        w->setFixedWidth(Form::twips(2100));
    dir1_->setFixedHeight(Form::twips(1200));
    file1_->setMinimumHeight(Form::twips(1200));
    file1_->setMaximumHeight(Form::twips(1700));

    // The lists open on the archives folder, on the drive that holds it.
    const std::string cartella = files::fromPath(files::archivesFolder());
    const std::string c = files::fromPath(files::driveFolder('c'));
    // The drive is set before its handler is attached, so this first choice cannot move the folder
    // list to the drive's root.
    drive1_->setDrive(cartella.starts_with(c) ? "c:" : "/");
    drive1_->setOnChange([this] { dir1_->setPath(drive1_->root()); });
    dir1_->setOnChange([this] { file1_->setPath(dir1_->path()); });
    dir1_->setPath(cartella);
    // The click only fills in the name; `nomeFile` still joins it to the folder chosen at the time
    // of the button.
    file1_->setOnClick([this] { text1_->setValue(file1_->fileName()); });
}

// Returns 0 when nothing is selected, where Qt gives index -1, and when the index lies outside
// `hotels_`.
int NDeskTop::hotel() const {
    const int i = combo1_->currentIndex();
    return i >= 0 && static_cast<size_t>(i) < hotels_.size() ? hotels_[static_cast<size_t>(i)].Numero : 0;
}

void NDeskTop::riempiHotel() {
    // The hotel the clerk chose stays chosen when the list is filled again.
    const int scelto = hotel();
    // `scelto` had to be read before this, since clearing the combo box and `hotels_` loses the
    // selection.
    combo1_->clear();
    hotels_.clear();
    try {
        hotels_ = framework::hotelsToPick(framework::HotelKey::Numero);
    } catch (const std::exception& e) {
        avviso(std::string("Archivio degli alberghi non leggibile:\r\n") + e.what(), ui::Icon::Critical);
    }
    // Reached with an empty list both after a failed read, already reported above, and when there
    // are no hotels at all.
    if (hotels_.empty()) {
        done(0);
        return;
    }
    // Stays 0, the first hotel, when nothing was chosen before or the earlier choice is no longer
    // listed.
    int indice = 0;
    for (size_t i = 0; i < hotels_.size(); ++i) {
        combo1_->addItem(ui::qs(framework::hotelPickerLine(hotels_[i], framework::HotelKey::Numero, " - ")));
        if (hotels_[i].Numero == scelto) indice = static_cast<int>(i);
    }
    combo1_->setCurrentIndex(indice);
    state_.NumeroHotel = static_cast<int16_t>(hotel());
}

// Turns only a refused name into a warning, with the focus back on the text box; the empty result
// tells the caller to stop.
std::optional<fs::path> NDeskTop::nomeFile() {
    try {
        return fileRiepilogo(files::toPath(dir1_->path()), text1_->value());
    } catch (const files::Error& e) {
        avviso(std::string(e.what()) + "\r\nIndicare solo il nome del file, nella cartella scelta.");
        text1_->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
}

void NDeskTop::Chiusura() {
    if (text::Trim(text1_->value()).empty()) {
        ui::dialogs().message("Non è stato specificato dove salvare i dati!", "Incompleto");
        text1_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::optional<fs::path> file = nomeFile();
    if (!file) return;
    // Read once, so the shared state and the count work on the same hotel.
    const int numero = hotel();
    state_.NumeroHotel = static_cast<int16_t>(numero);

    const std::string nonEseguita = "Chiusura non eseguita: nulla è stato scritto né cancellato.\r\n";
    // Lives until the function returns, so the lock also covers the time the question stays open:
    // no other station can count these rows in between.
    files::NamedLock blocco(files::archivesFolder(), kBloccoChiusura);
    try {
        if (!framework::takeShortLock(blocco)) {
            avviso("Un'altra postazione sta eseguendo la chiusura dei passanti.\r\nRiprovare al termine.");
            return;
        }
    } catch (const std::exception& e) {
        // A folder that takes no lock (read-only, full) fails the closing, not a print.
        avviso(nonEseguita + e.what(), ui::Icon::Critical);
        return;
    }
    Conteggio conteggio;
    try {
        ui::Hourglass wait;
        conteggio = contaPassanti(numero);
        // `rigaChiusura` runs before the file is touched, so a figure too wide for its column
        // leaves no line. The line is written before the question: after a No it stays, and a
        // repeated closing adds another.
        registraChiusura(*file, rigaChiusura(oggi(), conteggio));
    } catch (const std::exception& e) {
        avviso(nonEseguita + e.what(), ui::Icon::Critical);
        return;
    }
    // Shown before the question, so the clerk answers knowing which presences are not in the
    // count.
    if (!conteggio.dateNonValide.empty()) avviso(elencoDate(conteggio.dateNonValide));
    if (!ui::dialogs().askYesNoDefaultNo("Procedo con l'azzeramento?", "Chiusura")) return;
    try {
        ui::Hourglass wait;
        // The empty folder selects the same archives the count read; the row numbers in
        // `conteggio` mean nothing in others.
        azzeraPassanti(conteggio, {}, checkpoint_);
    } catch (const std::exception& e) {
        avviso(std::string("Azzeramento non eseguito: nessun dato è stato cancellato.\r\n") + e.what(),
               ui::Icon::Critical);
    }
}

// A blank name or a file that does not exist ends the print silently; a refused name is reported
// by `nomeFile`.
void NDeskTop::Stampa() {
    if (text::Trim(text1_->value()).empty()) return;
    const std::optional<fs::path> file = nomeFile();
    if (!file || !files::exists(*file)) return;
    // Inside the class the bare name `Stampa` finds this method, so the result type needs its
    // namespace.
    const vuva::Stampa s = StampaRiepilogo(*file);
    if (!s.righeNonLette.empty()) avviso(elencoRighe(s.righeNonLette));
    menu_();
}

} // namespace vuva
