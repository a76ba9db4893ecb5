/*
 * Runs the dialog in which the clerk sets the criteria of a filtered print, in one of two shapes:
 * the full form, which prints, previews and saves filters, and the selection-only form, which
 * hands the criteria to its caller. The controls are built by the constructor, but the layout and
 * the source archive are read on activation, which fills the field lists and then restores the
 * saved filter. From there a button press gathers the rows, turns them into one condition and
 * passes it on to the engine or to the caller's callback. `selezione_` decides the shape
 * throughout, and `fields_`, taken from the source table, serves both the lists and the building
 * of the condition.
 */
#include "framework/filtered/stampa_form.h"

#include "framework/filtered/engine.h"
#include "framework/print/anteprima.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QRadioButton>
#include <QVBoxLayout>

namespace framework::filtered {
namespace {

namespace fs = std::filesystem;

// One hook for the whole program, not one per form: the static is created on the first call, and
// setting it affects forms that are already open.
Stampa::PreviewHook& previewHook() {
    static Stampa::PreviewHook hook;
    return hook;
}

// The background that marks the controls whose content came from the saved filter.
const char kPainted[] = "background-color: rgb(255, 255, 128);";
const char kNoCriteria[] = "E' necessario definire un criterio di stampa!";
const char kMissingData[] = "Mancano dati!";

// Selects the item equal to `text` (letters in any case); false when there is none.
bool selectItem(QComboBox& combo, const std::string& text) {
    // The first match wins; without one the current selection is left alone, so the caller can
    // tell a restored control from an untouched one by the result.
    for (int i = 0; i < combo.count(); ++i)
        if (text::equalsNoCase(ui::cp(combo.itemText(i)), text)) {
            combo.setCurrentIndex(i);
            return true;
        }
    return false;
}

// One message line each.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += (s.empty() ? "" : "\r\n") + l;
    return s;
}

} // namespace

// An empty hook brings back the built-in preview window, since Tasto_Click tests the hook before
// calling it.
void Stampa::setPreviewHook(PreviewHook hook) { previewHook() = std::move(hook); }

Stampa::Stampa(ProgramState& state, const fs::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), state_(state), folder_(folder.empty() ? files::archivesFolder() : folder) {
    build();
}

// `selezione_` is filled in the initialiser list because build() already branches on it; set any
// later, the form would get the full set of buttons and lists.
Stampa::Stampa(ProgramState& state, SoloSelezione selezione, const fs::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose),
      state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder),
      selezione_(std::move(selezione)) {
    build();
}

// Control numbers are fixed here and used by the rest of the class: Combo1 holds the criteria
// fields from 0, the order field at 8 and the printer at 9. In the selection-only form 8 and 9 are
// never created, nor is any Opt button, so code touching them must test `selezione_` first.
void Stampa::build() {
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);

    auto* selection = new QGroupBox(this);
    ui::setText(*selection, "Selezione Dati ");
    auto* grid = new QGridLayout(selection);
    for (int i = 0; i < kCriteriaRows; ++i) {
        auto& field = Combo1.add(i, new QComboBox(selection));
        auto& op = Combo2.add(i, new QComboBox(selection));
        auto& value = Text1.add(i, new ui::TextBox(selection));
        field.setMinimumWidth(160);
        op.setMinimumWidth(110);
        value.setMinimumWidth(180);
        grid->addWidget(&field, i, 0);
        grid->addWidget(&op, i, 1);
        grid->addWidget(&value, i, 2);
        value.setOnEnter([this, i](ui::TextBox&) { return onEnter(i); });
    }
    main->addWidget(selection);
    // The button row, and the form's load.
    auto finish = [this, main](std::vector<const char*> captions) {
        auto* buttons = new QHBoxLayout;
        for (int i = 0; i < static_cast<int>(captions.size()); ++i) {
            auto& b = Tasto.add(i, new QPushButton(this));
            ui::setText(b, captions[static_cast<size_t>(i)]);
            b.setAutoDefault(false);
            buttons->addWidget(&b);
        }
        Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
        main->addLayout(buttons);
        setOnActivate([this] { onActivate(); });
        load();
    };
    // The button numbers differ between the two shapes: 0 is Esci here but Stampa in the full
    // form. Tasto_Click depends on this order, so captions cannot be moved without changing it
    // too.
    if (selezione_) {
        finish({"&Esci", "&Stampa"});
        return;
    }

    auto* lower = new QHBoxLayout;
    auto* type = new QGroupBox(this);
    ui::setText(*type, "Tipo Stampa ");
    auto* typeBox = new QVBoxLayout(type);
    for (int i = 0; i < 2; ++i) {
        auto& b = Opt.add(i, new QRadioButton(type));
        ui::setText(b, i == 0 ? "Compresso" : "Non Compresso");
        typeBox->addWidget(&b);
    }
    lower->addWidget(type);
    auto* order = new QGroupBox(this);
    ui::setText(*order, "In Ordine di ... ");
    (new QVBoxLayout(order))->addWidget(&Combo1.add(8, new QComboBox(order)));
    lower->addWidget(order);
    auto* printer = new QGroupBox(this);
    ui::setText(*printer, "Stampante ");
    (new QVBoxLayout(printer))->addWidget(&Combo1.add(9, new QComboBox(printer)));
    Combo1(9).setMinimumWidth(160);
    lower->addWidget(printer);
    main->addLayout(lower);

    finish({"&Stampa", "&Esci", "&Anteprima", "Salva &Filtro"});
}

void Stampa::setFormOptions(const FormOptions& o) {
    setCentred(o.centred);
    saveFilter_ = o.saveFilter;
    // The selection-only form has two buttons, so number 3 may not exist.
    if (Tasto.has(3)) Tasto(3).setVisible(o.saveFilter);
    for (int i = 0; i < kCriteriaRows; ++i) Text1(i).setSelectOnFocus(o.selectOnFocus);
}

// Operators are added in the order of operatori(), and the list position is later cast straight to
// Operatore and back. The table's order must therefore match the enum's values, or a row would be
// built with a different operator from the one shown.
void Stampa::load() {
    for (int i = 0; i < kCriteriaRows; ++i) {
        for (const auto& o : operatori()) Combo2(i).addItem(ui::qs(o.item));
        Combo2(i).setCurrentIndex(0);
        Text1(i).setValue("");
    }
    if (!selezione_) Opt.setValue(0, true);
}

// With NomeStampa "arrivi", ".stp" gives the layout "arrivi.stp" and ".fil" the saved filter
// "arrivi.fil", both resolved against the form's folder.
fs::path Stampa::file(const char* extension) const { return files::resolve(folder_, state_.NomeStampa + extension); }

// The closing is queued, so it takes place once control is back in the event loop and not in the
// middle of the activation that found the fault. Having the form as its context, the queued call
// is dropped if the form is destroyed first.
void Stampa::close(const std::string& text, const std::string& title) {
    refused_ = true;
    ui::dialogs().message(text, title, ui::Icon::Critical);
    QMetaObject::invokeMethod(this, [this] { done(QDialog::Rejected); }, Qt::QueuedConnection);
}

void Stampa::onActivate() {
    // Parts of this are guarded against a second activation: the archive is opened and `fields_`
    // filled while `source_` is closed, the field lists are filled while the first is empty, and
    // the printer list is cleared before refilling.
    const fs::path layoutPath = file(".stp");
    if (!files::exists(layoutPath)) {
        close(state_.NomeStampa + ".stp - Inesistente!", "File Mancante");
        return;
    }
    Layout layout;
    try {
        layout = readLayout(layoutPath);
        if (!source_.isOpen()) {
            source_ = db::Database::open(layout.header.Database, folder_, true);
            if (!source_.hasTable(layout.header.Tabella))
                throw FileError(layout.file, 1, "la tabella \"" + layout.header.Tabella + "\" non esiste in " + source_.name());
            for (const auto& f : source_.tableDef(layout.header.Tabella).fields) fields_.push_back({f.name, f.type});
        }
    } catch (const std::exception& e) {
        close(e.what(), "File Errato");
        return;
    }
    setCaption(selezione_ ? selezione_->caption : "Stampa - " + state_.NomeStampa);

    if (!selezione_) {
        Combo1(9).clear();
        try {
            for (const auto& d : numberedDestinations(folder_)) Combo1(9).addItem(ui::qs(d.Destinazione));
        } catch (const std::exception&) {
            // no printer tables: the list stays empty and printing says so
        }
        if (Combo1(9).count() > 0) Combo1(9).setCurrentIndex(0);
    }

    // The full form runs one step further to fill the order list too. That works because the order
    // list's number, 8, comes right after the last criteria row; changing kCriteriaRows means
    // renumbering it.
    if (Combo1(0).count() == 0)
        for (int i = 0; i < (selezione_ ? kCriteriaRows : kCriteriaRows + 1); ++i) {
            for (const auto& f : fields_) Combo1(i).addItem(ui::qs(f.name));
            Combo1(i).setCurrentIndex(0);
        }
    restoreFilter();
}

void Stampa::restoreFilter() {
    const fs::path path = file(".fil");
    // Having no saved filter is an ordinary case and passes without a message.
    if (!files::exists(path)) return;
    std::vector<std::string> names;
    for (const auto& f : fields_) names.push_back(f.name);
    SavedFilter saved;
    try {
        saved = readSavedFilter(path, &names);
    } catch (const FileError& e) {
        ui::dialogs().message(std::string(e.what()) + "\r\nIl filtro salvato non è stato ripristinato.", "Salva Filtro",
                              ui::Icon::Warning);
        return;
    }
    if (!selezione_) {
        Opt.setValue(saved.Compresso ? 0 : 1, true);
        if (selectItem(Combo1(8), saved.Ordine)) Combo1(8).setStyleSheet(kPainted);
    }
    // What a line leaves out stays as it was, unpainted.
    for (const SavedRow& r : saved.rows) {
        const int i = r.row();
        if (selectItem(Combo1(i), r.Campo)) Combo1(i).setStyleSheet(kPainted);
        if (r.op) {
            Combo2(i).setCurrentIndex(static_cast<int>(*r.op));
            Combo2(i).setStyleSheet(kPainted);
        }
        Text1(i).setValue(substituteParam(r.Valore, state_));
        // The test is on the value as saved, before substitution, so the box is painted whenever
        // the file gave it something, whatever the substitution yields.
        if (!r.Valore.empty()) Text1(i).setStyleSheet(kPainted);
    }
    if (!saved.warnings.empty())
        ui::dialogs().message(joinLines(saved.warnings) + "\r\nIl resto del filtro salvato è stato ripristinato.",
                              "Salva Filtro", ui::Icon::Warning);
}

// Normalises a date once Enter is pressed, then moves to the next row or, from the last, to the
// first button. The field name must begin with "Data" in exactly that case; Include rows keep
// their text as typed.
bool Stampa::onEnter(int row) {
    if (ui::cp(Combo1(row).currentText()).rfind("Data", 0) == 0 &&
        Combo2(row).currentIndex() != static_cast<int>(Operatore::Include)) {
        std::string v = Text1(row).value();
        std::string normal = state_.Sistema(v, 0);
        Text1(row).setValue(SistemaData(normal));
    }
    if (row + 1 < kCriteriaRows) Text1(row + 1).setFocus();
    else Tasto(0).setFocus();
    return false;
}

std::vector<CriteriaRow> Stampa::rows() const {
    std::vector<CriteriaRow> out;
    // A list without a selection reports -1, which is raised to 0 so that the cast gives the first
    // operator.
    for (int i = 0; i < kCriteriaRows; ++i)
        out.push_back({ui::cp(Combo1(i).currentText()), static_cast<Operatore>(std::max(0, Combo2(i).currentIndex())),
                       Text1(i).value()});
    return out;
}

// Gives the condition, or nothing once the clerk has been told why, so callers just stop without a
// message of their own.
std::optional<std::string> Stampa::criteria(const std::string& noCriteria) {
    std::vector<CriteriaRow> r = rows();
    std::string text;
    try {
        text = buildCriteria(r, fields_, CriteriaHelpers::of(state_));
    } catch (const CriteriaError& e) {
        ui::dialogs().message(e.what(), "Dati errati", ui::Icon::Warning);
        return std::nullopt;
    }
    // The values are shown as buildCriteria left them in `r`; after a CriteriaError this is not
    // reached and the boxes keep what was typed.
    for (int i = 0; i < kCriteriaRows; ++i) Text1(i).setValue(r[static_cast<size_t>(i)].Valore);
    if (text::Trim(text).empty()) {
        ui::dialogs().message(noCriteria, kMissingData);
        return std::nullopt;
    }
    return text;
}

// True means StampaReport returned normally, with or without warnings; the preview relies on this
// to open only after a report has been written.
bool Stampa::print(const std::string& destination) {
    std::optional<std::string> found = criteria(kNoCriteria);
    if (!found) return false;
    const std::string& criteria = *found;
    if (destination.empty()) {
        ui::dialogs().message("Non è stata scelta alcuna stampante!", kMissingData);
        return false;
    }
    std::vector<std::string> warnings;
    try {
        // Lives inside the try block, so it is destroyed before either handler puts up its
        // message.
        ui::Hourglass wait;
        ReportContext ctx = ReportContext::of(state_, folder_);
        // The engine writes the file this form's preview reads.
        ctx.previewName = anteprima.naming;
        ctx.engine = engine;
        warnings = StampaReport(state_.NomeStampa + ".stp", destination, criteria, ui::cp(Combo1(8).currentText()),
                                Opt.value(0), ctx);
    } catch (const ReportError& e) {
        ui::dialogs().message(e.what(), "Stampa", ui::Icon::Critical);
        return false;
    } catch (const std::exception& e) {
        // Anything the layers below raise (a value out of range, a lost archive) ends the print, not the program.
        ui::dialogs().message(e.what(), "Stampa", ui::Icon::Critical);
        return false;
    }
    // The report went out; what the layout spoilt is told after it.
    if (!warnings.empty()) ui::dialogs().message(joinLines(warnings), "Stampa", ui::Icon::Warning);
    return true;
}

void Stampa::saveFilter() {
    if (!ui::dialogs().askYesNoDefaultNo("Sicuro?", "Salva Filtro")) return;
    SavedFilter f;
    f.Compresso = Opt.value(0);
    f.Ordine = ui::cp(Combo1(8).currentText());
    // Rows are stored as they stand on the form, without passing through criteria(), so a filter
    // that could not yet be printed can still be saved.
    for (const auto& r : rows()) f.rows.push_back({r.Campo, r.op, r.Valore, 0});
    try {
        writeSavedFilter(file(".fil"), f);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Salva Filtro", ui::Icon::Critical);
    }
}

void Stampa::Tasto_Click(int index) {
    if (selezione_) {
        if (index == 0) {
            done(QDialog::Accepted);
        } else if (std::optional<std::string> c = criteria(selezione_->noCriteria)) {
            // The form stays open after this unless the callback, which receives it, closes it.
            selezione_->run(*c, *this);
        }
        return;
    }
    if (index == 3 && !saveFilter_) return;
    switch (index) {
    case 0:
        print(ui::cp(Combo1(9).currentText()));
        break;
    case 1:
        done(QDialog::Accepted);
        break;
    case 2:
        // "---" matches no destination, so the engine writes the workstation report file, which
        // the preview then reads.
        if (!print("---")) break;
        if (previewHook()) {
            previewHook()(*this);
        } else {
            print::Anteprima preview(anteprima, conversione, folder_, this);
            showModal(preview);
        }
        break;
    case 3:
        saveFilter();
        break;
    default:
        break;
    }
}

} // namespace framework::filtered
