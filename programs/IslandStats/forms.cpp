/*
 * Builds the program's three windows and turns clicks and Enter keys into calls on the settings
 * file, the nation archive and the month's extraction. The main form hands its year and month to
 * EsportaMese as typed text; its menu opens the settings and nation dialogs modally on the same
 * folder_. Each dialog loads its data in the constructor, so it is filled before it is shown.
 * Failures of loading, storing and extracting are caught here and shown as message boxes. In the
 * nation dialog the row number ties a list line to its code in sigle_, so both must be filled and
 * cleared together.
 */
#include "programs/IslandStats/forms.h"

#include "programs/IslandStats/esporta.h"

#include "archives/definitions.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace islandstats {

namespace {

// Both divisions are exact: 81 wide, 25 high.
const QSize kTasto{1215 / 15, 375 / 15};

// The result can be shorter than what was typed: "ab1" becomes "AB1", but "c'h" becomes "CH".
// Check lengths after this call, not before.
std::string sistema(const std::string& testo) { return framework::Sistema(testo, 0, formaSistema()); }

// font() gives a copy, so the changed font has to be set back on the widget.
void grassetto(QWidget& w) {
    QFont f = w.font();
    f.setBold(true);
    w.setFont(f);
}

// The two buttons below a form's frame; the dialogs' "&Esci" is bold.
void tasti(ui::Form& form, QVBoxLayout& colonna, ui::ControlArray<QPushButton>& T,
           const std::vector<std::string>& captions, bool esciGrassetto) {
    // The stretches on both sides keep the buttons centred. The order of the captions fixes the
    // indexes: the click handlers take T(0) as the action and T(1) as "&Esci".
    auto* riga = new QHBoxLayout;
    riga->addStretch();
    ui::addCommandButtons(T, "T", captions, form, *riga, kTasto);
    riga->addStretch();
    if (esciGrassetto) grassetto(T(1));
    colonna.addLayout(riga);
}

// The index goes into the object name as well, so box 1 is found as "Text1(1)".
ui::TextBox& campo(ui::ControlArray<ui::TextBox>& Text1, int i, QWidget& parent) {
    auto& t = Text1.add(i, new ui::TextBox(&parent));
    t.setObjectName(QString("Text1(%1)").arg(i));
    return t;
}

// A list line: the description cut or padded to 40, one blank, the code in three.
std::string voce(const std::string& descrizione, const std::string& codice) {
    // substr cuts a long text and resize pads a short one, so a line has 40 + 1 + 3 = 44
    // characters. ISStati::scegli takes the line apart by these positions; change the widths in
    // both places. "GERMANIA" with "AB1" gives the name, 32 blanks of padding, the separating
    // blank and AB1.
    std::string d = descrizione.substr(0, 40);
    d.resize(40, ' ');
    std::string c = codice.substr(0, 3);
    c.resize(3, ' ');
    return d + " " + c;
}

} // namespace

// ---------------------------------------------------------------- ISSetup
ISSetup::ISSetup(fs::path folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedDialog), folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    setObjectName("ISSetup");
    setCaption("Impostazioni di base");
    auto* colonna = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* griglia = new QGridLayout(frame);
    const char* etichette[] = {"Percorso file generato", "Codice zona ", "Codice Hotel"};
    // The defaults go into the boxes first, so they remain there if reading the settings fails
    // below. testi points into this object's strings, which must therefore outlive the loop.
    const Impostazioni iniziali;
    const char* testi[] = {iniziali.percorso.c_str(), iniziali.zona.c_str(), iniziali.hotel.c_str()};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(frame);
        ui::setText(*l, etichette[i]);
        griglia->addWidget(l, i, 0);
        ui::TextBox& t = campo(Text1, i, *frame);
        t.setValue(testi[i]);
        // The zone and hotel codes are held to three characters; the path in box 0 gets no limit
        // here.
        if (i > 0) {
            t.setMaxChars(3);
            t.setAlignment(Qt::AlignCenter);
            t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(6, 'W')));
        } else {
            t.setMinimumWidth(t.fontMetrics().horizontalAdvance(QString(30, 'W')));
        }
        griglia->addWidget(&t, i, 1, Qt::AlignLeft);
    }
    colonna->addWidget(frame);
    tasti(*this, *colonna, T, {"&Registra", "&Esci"}, true);
    // Enter normalises the path and closes it with a backslash: "c:\dati" becomes "C:\DATI\",
    // while "C:\DATI\" gets no second one. The empty check must come first, because back() on an
    // empty string is undefined.
    Text1(0).setOnEnter([this](ui::TextBox& t) {
        std::string s = sistema(t.value());
        if (s.empty() || s.back() != '\\') s += '\\';
        t.setValue(s);
        Text1(1).setFocus(Qt::OtherFocusReason);
        return false;
    });
    Text1(1).setOnEnter([this](ui::TextBox& t) {
        t.setValue(sistema(t.value()));
        Text1(2).setFocus(Qt::OtherFocusReason);
        return false;
    });
    Text1(2).setOnEnter([this](ui::TextBox& t) {
        t.setValue(sistema(t.value()));
        T(0).setFocus(Qt::OtherFocusReason);
        return false;
    });
    T.on(&QPushButton::clicked, [this](int i) {
        if (i == 0)
            registra();
        else
            done(0);
    });
    // The boxes are set after the whole read has succeeded, so a failure leaves three defaults and
    // not a mixture. The dialog still opens after the message.
    try {
        const Impostazioni i = LeggiImpostazioni(folder_);
        Text1(0).setValue(i.percorso);
        Text1(1).setValue(i.zona);
        Text1(2).setValue(i.hotel);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Impostazioni di base", ui::Icon::Warning);
    }
    // The size is frozen last, when the layout knows all its widgets.
    setFixedSize(sizeHint());
}

// Stores the boxes as they stand, without the normalising that Enter does. The form stays open
// after success and failure alike, so a failed save loses none of the typed text.
void ISSetup::registra() {
    try {
        ScriviImpostazioni(folder_, {Text1(0).value(), Text1(1).value(), Text1(2).value()});
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impostazioni non registrate: ") + e.what(), "Impostazioni di base",
                              ui::Icon::Critical);
    }
}

// ---------------------------------------------------------------- ISStati
ISStati::ISStati(fs::path folder, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), folder_(folder.empty() ? files::archivesFolder() : std::move(folder)) {
    setObjectName("ISStati");
    setCaption("Codifica Stati Esteri");
    auto* colonna = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* griglia = new QGridLayout(frame);
    ui::TextBox& descrizione = campo(Text1, 0, *frame);
    // The description is for display; the clerk edits the code beside it.
    descrizione.setEnabled(false);
    descrizione.setFont(ui::fixedPitchFont());
    descrizione.setMinimumWidth(descrizione.fontMetrics().horizontalAdvance(QString(41, 'W')));
    ui::TextBox& codice = campo(Text1, 1, *frame);
    codice.setMaxChars(3);
    codice.setFont(ui::fixedPitchFont());
    codice.setFixedWidth(codice.fontMetrics().horizontalAdvance(QString(6, 'W')));
    griglia->addWidget(&descrizione, 0, 0);
    griglia->addWidget(&codice, 0, 1);
    List1 = new ui::ListBox(frame);
    List1->setObjectName("List1");
    List1->setMinimumHeight(List1->fontMetrics().height() * 16);
    griglia->addWidget(List1, 1, 0, 1, 2);
    colonna->addWidget(frame);
    tasti(*this, *colonna, T, {"&Registra", "&Esci"}, true);

    // The length is tested after normalising, so "a'b" counts as two characters and empties the
    // box. The button calls registra directly and does not pass through this test.
    codice.setOnEnter([this](ui::TextBox& t) {
        t.setValue(sistema(t.value()));
        if (t.value().size() == 3)
            registra();
        else
            t.setValue("");
        return false;
    });
    // Qt reports row -1 when the list loses its current line, as clearing it can do; that is no
    // choice of a nation.
    QObject::connect(&List1->lines(), &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) scegli(row);
    });
    T.on(&QPushButton::clicked, [this](int i) {
        if (i == 0)
            registra();
        else
            done(0);
    });
    // Filled at each activation, and once here so that the list is ready before the form is first
    // shown.
    setOnActivate([this] { carica(); });
    carica();
    setFixedSize(sizeHint());
}

// Rebuilds the list and sigle_ in one loop, so that line n and sigle_[n] belong to the same
// nation. Both are cleared first, otherwise a reload would append the nations again. An error
// midway leaves the rows read so far, possibly with one line more than codes; registra checks its
// index against sigle_ for that reason.
void ISStati::carica() {
    List1->clear();
    sigle_.clear();
    try {
        framework::readArchive(folder_, archives::file::Comuni, [&](db::Database& d) {
            db::Recordset rs = d.openRecordset("Select * From CodiciVari Where Tipo = 0 Order by Descrizione;");
            for (; !rs.eof(); rs.moveNext()) {
                List1->addItem(voce(rs.value("Descrizione").toText(), rs.value("CAP").toText()));
                sigle_.push_back(rs.value("Sigla").toText());
            }
        });
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Codifica Stati Esteri", ui::Icon::Critical);
    }
}

// Reached in two ways: from the list's signal, when the row is already current, and directly from
// registra, when it is not. In the second case the row is set with signals blocked, or the change
// would call this method again from within itself.
void ISStati::scegli(int index) {
    if (index < 0 || index >= List1->count()) return;
    if (List1->listIndex() != index) {
        const QSignalBlocker quiet(&List1->lines());
        List1->setListIndex(index);
    }
    const std::string v = List1->item(index);
    if (text::Trim(v).empty()) return;
    // Undoes voce: characters 0 to 39 are the description, the last three the code. A nation
    // without a code gives three blanks.
    Text1(0).setValue(v.substr(0, 40));
    Text1(1).setValue(v.size() >= 3 ? v.substr(v.size() - 3) : v);
    Text1(1).setFocus(Qt::OtherFocusReason);
    // The code is selected so that typing replaces it; the box is already full with three
    // characters, blanks included.
    Text1(1).selectAll();
}

// Stores the code for the chosen line, then moves on to the next nation. Without a chosen line the
// index is negative and nothing is stored.
void ISStati::registra() {
    const int i = List1->listIndex();
    if (i < 0 || static_cast<size_t>(i) >= sigle_.size()) return;
    // Normalised here too, because a click on the button skips the Enter handler.
    const std::string codice = sistema(Text1(1).value()).substr(0, 3);
    try {
        // The row is found by its own code, so any description finds its row.
        db::Database d = db::Database::open(archives::file::Comuni, folder_);
        // Tipo = 0 keeps the update to nation rows; a province may carry the same Sigla. The code
        // is stored unpadded, so "CH" goes in as two characters and voce pads it for the list.
        d.execute("UPDATE CodiciVari SET CAP = ? WHERE Tipo = 0 AND Sigla = ?", {db::Value(codice), db::Value(sigle_[i])});
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Codice non registrato: ") + e.what(), "Codifica Stati Esteri",
                              ui::Icon::Critical);
        // Leaving here keeps the old line on screen, in step with the archive, and the same nation
        // chosen for another try.
        return;
    }
    Text1(1).setValue(codice);
    List1->setItem(i, voce(sistema(Text1(0).value()), codice));
    // After the last line there is no next one: the choice stays, and the two calls below select
    // its code again.
    if (i + 1 < List1->count()) scegli(i + 1);
    Text1(1).setFocus(Qt::OtherFocusReason);
    Text1(1).selectAll();
}

// ---------------------------------------------------------------- IslandStats
IslandStats::IslandStats(fs::path folder, std::function<text::Date()> today)
    : ui::Form(nullptr, Frame::FixedNoClose),
      folder_(folder.empty() ? files::archivesFolder() : std::move(folder)),
      today_(today ? std::move(today) : [] { return text::Date::now(); }) {
    setObjectName("IslandStats");
    setCaption(kProgramma);
    auto* colonna = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* riga = new QHBoxLayout(frame);
    auto* etichetta = new QLabel(frame);
    etichetta->setObjectName("Label1");
    ui::setText(*etichetta, "Anno/Mese");
    riga->addWidget(etichetta);
    for (int i = 0; i < 2; ++i) {
        QComboBox& c = Combo1.add(i, new QComboBox(frame));
        c.setObjectName(QString("Combo1(%1)").arg(i));
        // Typing is allowed because the list of years is limited; 2024 is not in it and can still
        // be shown and extracted. NoInsert keeps typed texts out of the list.
        c.setEditable(true);
        c.setInsertPolicy(QComboBox::NoInsert);
        c.setFixedWidth(c.fontMetrics().horizontalAdvance(QString(i == 0 ? 8 : 6, '0')) + 30);
        riga->addWidget(&c);
    }
    colonna->addWidget(frame);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label2->setAlignment(Qt::AlignCenter);
    grassetto(*Label2);
    ui::setText(*Label2, "../../....");
    colonna->addWidget(Label2);
    tasti(*this, *colonna, T, {"E&strai", "&Esci"}, false);
    QMenuBar& bar = ui::addMenuBar(*this);
    // The menu counts from 1, unlike the buttons; the same numbers are passed to apri.
    menu.add(1, &ui::addEntry(bar, "&Impostazioni", [this] { apri(1); }));
    menu.add(2, &ui::addEntry(bar, "&Nazioni", [this] { apri(2); }));
    T.on(&QPushButton::clicked, [this](int i) {
        if (i == 0)
            estrai();
        else
            done(0);
    });
    setOnActivate([this] { attiva(); });
    attiva();
    setFixedSize(sizeHint());
}

// The current date is written after the lists are filled, because the first item added to an empty
// combo box becomes its text. A month typed earlier is replaced, also on return from a menu
// dialog. June shows as "06".
void IslandStats::attiva() {
    for (int i = 0; i < 2; ++i) Combo1(i).clear();
    for (int a = 2008; a <= 2020; ++a) Combo1(0).addItem(QString::number(a));
    for (int m = 1; m <= 12; ++m) Combo1(1).addItem(QString("%1").arg(m, 2, 10, QChar('0')));
    const text::Date oggi = today_();
    Combo1(0).setEditText(QString::number(oggi.year()));
    Combo1(1).setEditText(QString("%1").arg(oggi.month(), 2, 10, QChar('0')));
}

void IslandStats::estrai() {
    Esito esito;
    try {
        // Lives inside the try block, so it is gone before any of the messages below appears.
        ui::Hourglass clessidra;
        Opzioni o;
        // The click handler holds up the event loop until the extraction returns, so the label
        // must be repainted by hand to show each date.
        o.avanzamento = [this](const std::string& data) {
            ui::setText(*Label2, data);
            ui::repaintNow(*Label2);
        };
        esito = EsportaMese(folder_, ui::text(Combo1(0)), ui::text(Combo1(1)), o);
    } catch (const std::exception& e) {
        // Nothing was written: the clerk can mend the month or the settings and try again.
        ui::dialogs().message(e.what(), kProgramma, ui::Icon::Critical);
        return;
    }
    // A warning does not undo the extraction: the file is written, so the completion message
    // follows and the form closes.
    if (!esito.avviso.empty()) ui::dialogs().message(esito.avviso, kProgramma, ui::Icon::Warning);
    ui::dialogs().message("Esportazione completata!", kProgramma, ui::Icon::None);
    done(0);
}

void IslandStats::apri(int index) {
    // Each dialog is built anew and so reads its data afresh; as a local object it must stay alive
    // until showModal returns.
    if (index == 1) {
        ISSetup f(folder_, this);
        showModal(f);
    } else {
        ISStati f(folder_, this);
        showModal(f);
    }
}

} // namespace islandstats
