/*
 * Runs the windows of the channel feed: a desk with four buttons opens one modal form at a time,
 * and the forms for room types, rates and availability collect typed values and send the output
 * files. Work on the database goes through conArchivio, which opens it for a single action and
 * turns an exception into a message. Looking up a code fills the boxes and keeps the rows as read
 * in caricata_; saving hands them back, so a change made at another desk is noticed. Availability
 * lines live in the list box alone until they are sent. Enter carries the focus from field to
 * field, through setOnEnter for boxes and allInvio for combos.
 */
#include "programs/ChannelFeed/bol_forms.h"

#include "programs/links_common/cartella.h"

#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QAbstractItemView>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace channelfeed {

namespace {

// The style hint makes Qt pick another typewriter face where Courier New is not installed. The
// lists are laid out in character columns, so a proportional face would put them out of line.
QFont courier() {
    QFont f("Courier New");
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(7.8);
    return f;
}

// Plain text keeps Qt from reading a caption as rich text. With `testata` the label takes the
// fixed-pitch font, which sottoLaTestata later measures to place the fields.
QLabel* etichetta(QWidget* parent, const std::string& testo, bool testata = false) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    ui::setText(*l, testo);
    if (testata) {
        l->setFont(courier());
        l->setAutoFillBackground(true);
        l->setStyleSheet("background-color: #808080; color: yellow;");
    }
    return l;
}

// Each field of a row stands under its heading of `testata`: from the heading's first letter to
// the next heading's (the last one as wide as it needs).
void sottoLaTestata(const QLabel& testata, QHBoxLayout& riga,
                    const std::vector<std::pair<QWidget*, const char*>>& colonne) {
    const QString t = testata.text();
    const QFontMetrics fm(testata.font());
    // A QLabel's indent is -1 until somebody sets it, so the negative value is taken as no indent.
    const int margine = testata.contentsMargins().left() + std::max(0, testata.indent());
    std::vector<int> x;
    // Each search starts where the previous heading was found, so `colonne` must follow the order
    // of the heading text. In BolTC "Sigla" is found at 0 and "Descrizione" at 7, and the pixel
    // position is the width of the 7 characters before it. A heading that is not found gives -1,
    // which counts as 0.
    for (int da = 0; const auto& c : colonne) {
        da = std::max(0, static_cast<int>(t.indexOf(ui::qs(c.second), da)));
        x.push_back(margine + fm.horizontalAdvance(t.left(da)));
    }
    // With the layout's own spacing and margins gone, the gaps added below are the sole distance
    // between fields, and the computed positions hold.
    riga.setSpacing(0);
    riga.setContentsMargins(0, 0, 0, 0);
    int fatto = 0;  // where the row has come to
    for (size_t i = 0; i < colonne.size(); ++i) {
        QWidget& campo = *colonne[i].first;
        // A field never starts before the end of the one on its left, even when two headings fall
        // on the same spot.
        const int da = std::max(x[i], fatto);
        if (da > fatto) riga.addSpacing(da - fatto);
        if (i + 1 == x.size()) {
            // The last one as wide as its heading, or as its entries need.
            campo.setMinimumWidth(std::max(0, margine + fm.horizontalAdvance(t) - da));
            riga.addWidget(&campo);
            break;
        }
        // Three pixels stay free before the next heading. With headings at 0 and 49 the first
        // field is 46 wide, `fatto` becomes 46, and the next turn adds a gap of 3 to reach 49.
        const int largo = std::max(1, x[i + 1] - da - 3);
        campo.setFixedWidth(largo);
        riga.addWidget(&campo);
        fatto = da + largo;
    }
    // The stretch takes up the spare width of the row; without it the layout would spread that
    // width among the fields and move them off their headings.
    riga.addStretch(1);
}

// Refilling drops the earlier choice and goes back to the first entry, or to no choice (-1) when
// `voci` is empty.
void riempiCombo(QComboBox& c, const std::vector<std::string>& voci) {
    c.clear();
    for (const std::string& v : voci) c.addItem(ui::qs(v));
    c.setCurrentIndex(c.count() > 0 ? 0 : -1);
    // The box shows the code; its open list shows each entry whole.
    c.view()->setMinimumWidth(c.view()->sizeHintForColumn(0) + 24);
}

// Sets the list to the entry whose first `n` characters, trimmed, are `codice`.
void scegli(QComboBox& c, std::string_view codice, long n) {
    // `codice` is compared as it comes, so the caller trims it. The first match wins, and with no
    // match the choice stays as it was. With n = 3 the entry "  3 - Doppia 2 letti" is cut to "
    // 3", trimmed to "3", and matches the code "3".
    for (int i = 0; i < c.count(); ++i)
        if (text::Trim(text::Left(ui::cp(c.itemText(i)), n)) == codice) {
            c.setCurrentIndex(i);
            return;
        }
}

// Gives an empty text when the combo has no choice, as after filling it from an empty list.
std::string testoDi(const QComboBox& c) { return ui::cp(c.currentText()); }

// A typed date normalised and expanded; empty when it is not a date.
std::string dataDigitata(const std::string& digitato) {
    // SistemaData rewrites `s` in place, so the text given back is the expanded date and not what
    // was typed. Callers test the result for empty instead of catching an error.
    std::string s = framework::Sistema(digitato, 0);
    framework::SistemaData(s);
    return framework::ControllaData(s) == 1 ? s : std::string();
}

} // namespace

// Frame1 is made here because the derived constructors lay it out and casella makes its boxes
// children of it.
BolForm::BolForm(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), archivi_(archivi), cartella_(std::move(cartella)), orologio_(std::move(orologio)) {
    Frame1 = new QGroupBox(this);
}

// Opens the database, runs `f` and gives true when nothing was thrown; callers refresh the list or
// move the focus on that answer. The database object is local to the try block, so it is already
// destroyed when a message waits for the user. The narrower exceptions come before std::exception
// so that each gets its own wording and icon.
bool BolForm::conArchivio(const std::function<void(db::Database&)>& f) {
    try {
        db::Database d = apri(archivi_);
        f(d);
        return true;
    } catch (const framework::ChangedElsewhere& e) {
        ui::dialogs().message(e.what(), caption(), ui::Icon::Warning);
    } catch (const db::Error& e) {
        ui::dialogs().message(std::string("L'archivio ") + kArchivio + " non si può usare: " + e.description(), caption(),
                              ui::Icon::Critical);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Operazione non eseguita: ") + e.what(), caption(), ui::Icon::Critical);
    }
    return false;
}

// The action is stored under the combo's address, which eventFilter looks up. A second call for
// the same combo replaces its action.
void BolForm::allInvio(QComboBox& combo, std::function<void()> f) {
    invio_[&combo] = std::move(f);
    combo.installEventFilter(this);
}

// Both Enter keys count, the main one and the keypad's. Giving true ends the event here, so
// neither the combo nor the dialog acts on the key as well. Other keys, and objects with no action
// in invio_, go on to the base class.
bool BolForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            if (auto it = invio_.find(watched); it != invio_.end()) {
                it->second();
                return true;
            }
    }
    return ui::Form::eventFilter(watched, event);
}

// The index `i` is what the form's T_Click receives, so it picks the action, while the place on
// screen comes from the order in which the caller adds the buttons.
QPushButton& BolForm::bottone(ui::ControlArray<QPushButton>& a, int i, const char* testo) {
    QPushButton& b = a.add(i, new QPushButton(this));
    b.setObjectName(QString("T_%1").arg(i));
    ui::setText(b, testo);
    // Push buttons in a Qt dialog are auto-default unless told otherwise, and Enter in a field
    // could then click one. Here Enter has to step through the fields.
    b.setAutoDefault(false);
    b.setMinimumWidth(90);
    return b;
}

ui::TextBox& BolForm::casella(int i, int caratteri) {
    ui::TextBox& t = Text1.add(i, new ui::TextBox(Frame1));
    t.setObjectName(QString("Text1_%1").arg(i));
    t.setMaxChars(caratteri);
    const QFontMetrics fm(t.font());
    // Room for one character more than the limit, and never for fewer than four, at three quarters
    // of the width of an M, plus 12 pixels. For 10 characters and an M of 8 pixels that is 11 * 8
    // = 88, then 66, then 78. In BolTC sottoLaTestata replaces this width with that of the
    // heading.
    t.setFixedWidth(fm.horizontalAdvance(QString(std::max(caratteri, 3) + 1, QChar('M'))) / 1 * 3 / 4 + 12);
    return t;
}

// Lines and header get the same font so that the columns of one stand over those of the other.
// `caratteri` is the length of line that must fit without scrolling sideways; 14 lines fit in
// height.
void BolForm::preparaLista(ui::ListBox& l, int caratteri) {
    l.lines().setFont(courier());
    l.header().show();
    const QFontMetrics fm(courier());
    l.lines().setMinimumWidth(fm.horizontalAdvance(QString(caratteri, QChar('0'))) + 30);
    l.lines().setMinimumHeight(fm.height() * 14);
    l.header().setFont(courier());
    l.header().setAutoFillBackground(true);
    l.header().setStyleSheet("background-color: #808080; color: yellow;");
}

// The cut of 6 is the width of the Sigla column that both riempi methods give to their lists, so
// the two must change together. A row outside the list, such as -1, gives false and leaves the box
// alone. The caller then runs Codice to load the rest.
bool BolForm::codiceDaRiga(const ui::ListBox& l, int riga) {
    if (riga < 0 || riga >= l.count()) return false;
    Text1(0).setValue(text::Trim(text::Left(l.item(riga), 6)));
    return true;
}

// Shows the rows of hotel 1, the same hotel whose rows righeTipi and righeTariffe put in the
// files. If the database does not open, the list keeps the lines it had.
void BolForm::riempiDa(ui::ListBox& l, const char* tabella, const framework::Colonne& colonne) {
    conArchivio([&](db::Database& d) {
        db::Recordset rs = d.openRecordset(tabella);
        framework::RiempiLista(rs, "NumeroHotel = 1", l, l.header(), colonne, 100, "");
    });
}

// The whole text is built before the file function is called, so an error while reading the rows
// leaves no new file behind. The free function needs its namespace here because this method has
// the same name and hides it. A failure in writing is also shown by conArchivio.
void BolForm::invia(Tipo tipo, const std::function<std::string(db::Database&)>& testo) {
    conArchivio([&](db::Database& d) { channelfeed::invia(archivi_, cartella_, tipo, testo(d), orologio_); });
}

// --- Room types.

BolTC::BolTC(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent)
    : BolForm(archivi, std::move(cartella), std::move(orologio), parent) {
    setObjectName("BolTC");
    setCaption("Inserimento/Modifica Tipi Camere");
    auto* main = new QVBoxLayout(this);
    // The window takes the size its contents ask for and the user cannot resize it, so widening a
    // list or a box widens the form.
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QVBoxLayout(Frame1);
    QLabel* testata = etichetta(Frame1, "Sigla  Descrizione                  Max  Pax  GG.Min. Tipo Camera", true);
    frame->addWidget(testata);
    auto* campi = new QHBoxLayout;
    const int caratteri[] = {5, 30, 3, 3, 2};
    const char* titoli[] = {"Sigla", "Descrizione", "Max", "Pax", "GG.Min.", "Tipo Camera"};
    std::vector<std::pair<QWidget*, const char*>> sotto;
    for (int i = 0; i < 5; ++i) {
        ui::TextBox& t = casella(i, caratteri[i]);
        // Enter in the code box loads the code. In the others it normalises the text, with mode 0
        // for the description and 1 for the numbers, and moves one field to the right, ending at
        // the combo.
        t.setOnEnter([this, i](ui::TextBox& box) {
            if (i == 0) {
                Codice();
                return false;
            }
            box.setValue(framework::Sistema(box.value(), i == 1 ? 0 : 1));
            if (i < 4) Text1(i + 1).setFocus();
            else Combo1->setFocus();
            return false;
        });
        sotto.push_back({&t, titoli[i]});
    }
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName("Combo1");
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sotto.push_back({Combo1, titoli[5]});
    sottoLaTestata(*testata, *campi, sotto);
    frame->addLayout(campi);
    List1 = new ui::ListBox(Frame1);
    List1->setObjectName("List1");
    preparaLista(*List1, 72);
    frame->addWidget(List1);
    main->addWidget(Frame1);

    auto* tasti = new QHBoxLayout;
    tasti->addStretch(1);
    // The numbers are the cases of T_Click, not the order on screen. BolTar numbers its buttons
    // differently, so the pairs cannot be copied from one form to the other.
    for (const auto& [i, testo] : {std::pair{2, "Ok"}, {3, "&Cancella"}, {0, "&Invia"}, {1, "&Esci"}})
        tasti->addWidget(&bottone(T, i, testo));
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    main->addLayout(tasti);

    allInvio(*Combo1, [this] { T(2).setFocus(); });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(List1->lines().row(item)); });
    riempi();
    setOnActivate([this] {
        riempiCombo(*Combo1, tipologie());
        Text1(0).setFocus();
    });
}

// Loads the code in the first box. When the lookup fails the other boxes stay untouched; when the
// code is unknown they are blanked, ready for a new row.
void BolTC::Codice() {
    const std::string sigla = framework::Sistema(Text1(0).value(), 0);
    Text1(0).setValue(sigla);
    std::optional<CampiTipo> c;
    // caricata_ receives the rows as they were read, for Ok to compare with at saving time.
    if (!conArchivio([&](db::Database& d) { c = cercaTipo(d, sigla, &caricata_); })) return;
    Text1(1).setValue(c ? c->descrizione : " ");
    Text1(2).setValue(c ? c->camere : " ");
    Text1(3).setValue(c ? c->persone : " ");
    Text1(4).setValue(c ? c->giorni : " ");
    // The stored kind arrives as the list's own text, so its first three characters, trimmed, are
    // enough: "  3 - Doppia 2 letti" gives "3", the key scegli cuts from each entry.
    if (c) scegli(*Combo1, text::Trim(text::Left(c->tipologia, 3)), 3);
    else Combo1->setCurrentIndex(0);
    Text1(1).setFocus();
}

void BolTC::T_Click(int i) {
    switch (i) {
    // The file is made from the stored rows, so values typed but not yet confirmed with Ok are not
    // in it.
    case 0: invia(Tipo::Camere, [](db::Database& d) { return testoTipi(righeTipi(d)); }); break;
    case 1: done(QDialog::Accepted); break;
    case 2: {
        // The values are matched by position to the members of CampiTipo. They are all strings, so
        // two in the wrong order would still compile.
        const CampiTipo c{Text1(0).value(), Text1(1).value(), Text1(2).value(), Text1(3).value(), Text1(4).value(),
                          testoDi(*Combo1)};
        // The rows as just written replace the ones read, so a second Ok on the same code is not
        // taken for somebody else's change. If the save throws, the assignment does not happen and
        // caricata_ keeps the old rows.
        if (conArchivio([&](db::Database& d) { caricata_ = salvaTipo(d, c, caricata_); })) {
            riempi();
            Text1(0).setFocus();
        }
        break;
    }
    case 3:
        if (conArchivio([&](db::Database& d) { cancellaTipo(d, Text1(0).value()); })) {
            // The boxes keep their text after the deletion. With the old rows still here, an Ok
            // straight afterwards would be refused as a row deleted by another desk; emptied, it
            // adds the type again.
            caricata_ = {};
            riempi();
        }
        break;
    default: break;
    }
}

// A click on a line does the same as typing its code and pressing Enter.
void BolTC::List1_Click(int riga) {
    if (codiceDaRiga(*List1, riga)) Codice();
}

void BolTC::riempi() {
    framework::Colonne col;
    // The widths add up to 62 characters, within the 72 for which preparaLista sized the list;
    // wider columns need a larger figure there.
    framework::impostaColonne(col, {{"Sigla", "Sigla", 6},
                                    {"Descrizione", "Descrizione", 30},
                                    {"MaxC", "MaxCam", 5, "S", "R"},
                                    {"MaxP", "MaxPax", 5, "S", "R"},
                                    {"Cap.", "Caparra", 6, "S", "R"},
                                    {"GG.Min", "GiorniMinimi", 6, "S", "R"},
                                    {"Tipo", "Tipologia", 4, "S", "R"}});
    riempiDa(*List1, "TipiCamere", col);
}

// --- Rates.

BolTar::BolTar(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent)
    : BolForm(archivi, std::move(cartella), std::move(orologio), parent) {
    setObjectName("BolTar");
    setCaption("Inserimento/Modifica Tariffe");
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(etichetta(
        Frame1, "Cod.   Descrizione             Tratt.   Inizio    Fine      T.Cam.   Prezzo    C/P   Stato", true));
    auto* campi = new QHBoxLayout;
    // Adds the combo to the row at once, so the order of the calls below is the order on screen.
    // Boxes and combos are numbered separately: boxes 0 to 4 are code, description, start, end and
    // price; combos 0 to 3 are treatment, room type, price type and operation.
    auto combo = [&](int i) {
        QComboBox& c = Combo1.add(i, new QComboBox(Frame1));
        c.setObjectName(QString("Combo1_%1").arg(i));
        campi->addWidget(&c);
        return &c;
    };
    campi->addWidget(&casella(0, 10));
    campi->addWidget(&casella(1, 25));
    combo(0);
    campi->addWidget(&casella(2, 10));
    campi->addWidget(&casella(3, 10));
    combo(1);
    campi->addWidget(&casella(4, 10));
    combo(2);
    combo(3);
    frame->addLayout(campi);
    List1 = new ui::ListBox(Frame1);
    List1->setObjectName("List1");
    preparaLista(*List1, 84);
    frame->addWidget(List1);
    main->addWidget(Frame1);

    // Together with the allInvio calls further down, these handlers make a single path: code,
    // description, treatment, start, end, room type, price, price type, operation, Ok. A field put
    // in or taken out has to be relinked on both sides.
    Text1(0).setOnEnter([this](ui::TextBox&) {
        Codice();
        return false;
    });
    Text1(1).setOnEnter([this](ui::TextBox& b) {
        b.setValue(framework::Sistema(b.value(), 0));
        Combo1(0).setFocus();
        return false;
    });
    Text1(2).setOnEnter([this](ui::TextBox&) { return data(2); });
    Text1(3).setOnEnter([this](ui::TextBox&) { return data(3); });
    Text1(4).setOnEnter([this](ui::TextBox& b) {
        b.setValue(framework::Sistema(b.value(), 2));
        Combo1(2).setFocus();
        return false;
    });

    auto* tasti = new QHBoxLayout;
    tasti->addStretch(1);
    // In this form Ok is 3, Cancella 1, Invia 0 and Esci 2, as T_Click expects.
    for (const auto& [i, testo] : {std::pair{3, "Ok"}, {1, "&Cancella"}, {0, "&Invia"}, {2, "&Esci"}})
        tasti->addWidget(&bottone(T, i, testo));
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    main->addLayout(tasti);

    allInvio(Combo1(0), [this] { Text1(2).setFocus(); });
    allInvio(Combo1(1), [this] { Text1(4).setFocus(); });
    allInvio(Combo1(2), [this] { Combo1(3).setFocus(); });
    allInvio(Combo1(3), [this] { T(3).setFocus(); });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(List1->lines().row(item)); });
    riempi();
    setOnActivate([this] {
        liste();
        Text1(0).setFocus();
    });
}

// Fills the four combos, the room types from the database and the others from fixed lists. If the
// database cannot be read, `sigle` stays empty and the room type combo is left with no choice.
// Empty codes are included here, while BolDispo leaves them out.
void BolTar::liste() {
    riempiCombo(Combo1(0), trattamenti());
    std::vector<std::string> sigle;
    conArchivio([&](db::Database& d) { sigle = sigleTipi(d, false); });
    riempiCombo(Combo1(1), sigle);
    riempiCombo(Combo1(2), tipiPrezzo());
    riempiCombo(Combo1(3), operazioni());
}

// Checks the start (2) or end (3) date after Enter. The box is rewritten with the expanded date,
// or emptied when the text is not a date. The start just passes on to the end; the pair is
// compared when the end is entered.
bool BolTar::data(int i) {
    const std::string d = dataDigitata(Text1(i).value());
    Text1(i).setValue(d);
    if (d.empty()) return false;  // emptied, the focus stays
    if (i == 2) {
        Text1(3).setFocus();
        return false;
    }
    // The start is read again because it may have been changed, or never confirmed with Enter,
    // since its own check. When it is no date, or the pair is not accepted, the focus goes back to
    // it.
    std::string primo = dataDigitata(Text1(2).value()), ultimo = d;
    if (primo.empty()) {
        Text1(2).setValue("");
        Text1(2).setFocus();
    } else if (framework::ControllaDate(primo, ultimo) != 1) {
        Text1(2).setFocus();
    } else {
        Combo1(1).setFocus();
    }
    return false;
}

void BolTar::Codice() {
    const std::string sigla = framework::Sistema(Text1(0).value(), 0);
    Text1(0).setValue(sigla);
    std::optional<CampiTariffa> c;
    // On failure the form stays as it was, apart from the normalised code.
    if (!conArchivio([&](db::Database& d) { c = cercaTariffa(d, sigla, &caricata_); })) return;
    if (c) {
        Text1(1).setValue(c->descrizione);
        Text1(2).setValue(c->inizio);
        Text1(3).setValue(c->fine);
        Text1(4).setValue(c->prezzo);
        scegli(Combo1(0), text::Left(c->trattamento, 2), 2);
        // The room type entries are bare codes with no description after them, so the comparison
        // takes up to 5 characters instead of the one or two leading ones used for the other
        // lists.
        scegli(Combo1(1), text::Trim(c->tipoCamera), 5);
        scegli(Combo1(2), text::Left(c->tipoPrezzo, 1), 1);
        scegli(Combo1(3), text::Left(c->tipoOp, 1), 1);
    } else {
        for (int i = 1; i <= 4; ++i) Text1(i).setValue(" ");
        // The room type combo may have no entries at all, hence -1 as the alternative to the first
        // one.
        for (int i = 0; i < 4; ++i) Combo1(i).setCurrentIndex(Combo1(i).count() > 0 ? 0 : -1);
    }
    Text1(1).setFocus();
}

void BolTar::T_Click(int i) {
    switch (i) {
    case 0: invia(Tipo::Tariffe, [](db::Database& d) { return testoTariffe(righeTariffe(d)); }); break;
    case 1:
        // The cancel mark is this desk's own change of the rate.
        if (conArchivio([&](db::Database& d) {
                // The second lookup is made for caricata_ alone and its fields are dropped.
                // Without it the next Ok would find a row that differs from the one loaded and
                // refuse it as changed elsewhere. An unknown code marks nothing and leaves
                // caricata_ as it is.
                if (annullaTariffa(d, Text1(0).value())) cercaTariffa(d, Text1(0).value(), &caricata_);
            }))
            riempi();
        break;
    case 2: done(QDialog::Accepted); break;
    case 3: {
        // Boxes and combos alternate because the values follow the order of CampiTariffa: code,
        // description, treatment, start, end, room type, price, price type, operation.
        const CampiTariffa c{Text1(0).value(), Text1(1).value(),   testoDi(Combo1(0)), Text1(2).value(),
                             Text1(3).value(), testoDi(Combo1(1)), Text1(4).value(),   testoDi(Combo1(2)),
                             testoDi(Combo1(3))};
        // The dates are checked again here because Ok can be clicked without ever pressing Enter
        // in the date boxes. A refusal leaves the typed values and caricata_ as they are.
        std::string primo = dataDigitata(c.inizio), ultimo = dataDigitata(c.fine);
        if (primo.empty() || ultimo.empty() || framework::ControllaDate(primo, ultimo) != 1) {
            ui::dialogs().message("Date della tariffa non valide!", caption(), ui::Icon::Warning);
            Text1(2).setFocus();
            return;
        }
        if (conArchivio([&](db::Database& d) { caricata_ = salvaTariffa(d, c, caricata_); })) {
            riempi();
            Text1(0).setFocus();
        }
        break;
    }
    default: break;
    }
}

void BolTar::List1_Click(int riga) {
    if (codiceDaRiga(*List1, riga)) Codice();
}

void BolTar::riempi() {
    framework::Colonne col;
    // The widths add up to 75 characters, against the 84 given to preparaLista.
    framework::impostaColonne(col, {{"Sigla", "Sigla", 6},
                                    {"Descrizione", "Descrizione", 25},
                                    {"Tr", "Trattamento", 2},
                                    {"Data I", "DataInizio", 10},
                                    {"Data F", "DataFine", 10},
                                    {"Cam.", "TipoCamera", 5},
                                    {"Pax", "NumPax", 3},
                                    {"Prezzo", "Prezzo", 10, "N"},
                                    {"TP", "TipoPrezzo", 2},
                                    {"TO", "TipoOp", 2}});
    riempiDa(*List1, "Tariffe", col);
}

// --- Availability.

BolDispo::BolDispo(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent)
    : BolForm(archivi, std::move(cartella), std::move(orologio), parent) {
    setObjectName("BolDispo");
    setCaption("Inserimento/Modifica Disponibilità Camere");
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* riga = new QHBoxLayout(Frame1);
    auto* campi = new QGridLayout;
    // The combos take grid rows 0 and 6 and the five boxes rows 1 to 5, box `i` on row i + 1. The
    // stretch on row 7 keeps them together at the top beside the taller list.
    auto combo = [&](int i, int r, const char* testo) {
        QComboBox& c = Combo1.add(i, new QComboBox(Frame1));
        c.setObjectName(QString("Combo1_%1").arg(i));
        c.setMinimumWidth(150);
        campi->addWidget(etichetta(Frame1, testo), r, 0);
        campi->addWidget(&c, r, 1, Qt::AlignLeft);
    };
    combo(0, 0, "Tipo Camera :");
    const char* didascalie[] = {"Dalla data .....:", "Alla data ........:", "Qnt. Dispon. ..:", "Qnt. Usate .....:",
                                "GG. Release :"};
    for (int i = 0; i < 5; ++i) {
        campi->addWidget(etichetta(Frame1, didascalie[i]), i + 1, 0);
        campi->addWidget(&casella(i, i < 2 ? 10 : 3), i + 1, 1, Qt::AlignLeft);
    }
    combo(1, 6, "Tipo Operaz. :");
    campi->setRowStretch(7, 1);
    riga->addLayout(campi);
    List1 = new ui::ListBox(Frame1);
    List1->setObjectName("List1");
    preparaLista(*List1, 44);
    // This list is not filled from a table, so its heading is set by hand and has to match the
    // columns that rigaDisponibilita writes.
    List1->setHeader(kTestataDisponibilita);
    riga->addWidget(List1);
    main->addWidget(Frame1);

    Text1(0).setOnEnter([this](ui::TextBox&) { return data(0); });
    Text1(1).setOnEnter([this](ui::TextBox&) { return data(1); });
    for (int i = 2; i <= 4; ++i)
        Text1(i).setOnEnter([this, i](ui::TextBox& b) {
            b.setValue(framework::Sistema(b.value(), 1));
            if (i < 4) Text1(i + 1).setFocus();
            else Combo1(1).setFocus();
            return false;
        });

    auto* tasti = new QHBoxLayout;
    tasti->addStretch(1);
    for (const auto& [i, testo] : {std::pair{2, "&Registra"}, {3, "&Cancella"}, {0, "&Invia"}, {1, "&Esci"}})
        tasti->addWidget(&bottone(T, i, testo));
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    main->addLayout(tasti);

    allInvio(Combo1(0), [this] { Text1(0).setFocus(); });
    allInvio(Combo1(1), [this] { T(2).setFocus(); });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { List1_Click(List1->lines().row(item)); });
    // There are no stored lines to load: the list starts empty, and lines not sent are gone when
    // the form closes.
    setOnActivate([this] {
        liste();
        Combo1(0).setFocus();
    });
}

void BolDispo::liste() {
    std::vector<std::string> sigle;
    conArchivio([&](db::Database& d) { sigle = sigleTipi(d, true); });
    riempiCombo(Combo1(0), sigle);
    riempiCombo(Combo1(1), operazioni());
}

// The same check as in BolTar, with the start in box 0 and the end in box 1; an accepted pair
// leads on to the available quantity.
bool BolDispo::data(int i) {
    const std::string d = dataDigitata(Text1(i).value());
    Text1(i).setValue(d);
    if (d.empty()) return false;
    if (i == 0) {
        Text1(1).setFocus();
        return false;
    }
    std::string primo = dataDigitata(Text1(0).value()), ultimo = d;
    if (primo.empty() || framework::ControllaDate(primo, ultimo) != 1) {
        if (primo.empty()) Text1(0).setValue("");
        Text1(0).setFocus();
    } else {
        Text1(2).setFocus();
    }
    return false;
}

void BolDispo::T_Click(int i) {
    switch (i) {
    case 0: {
        // With no lines there is nothing to send, and no file is written.
        if (List1->count() == 0) return;
        std::vector<std::string> righe;
        for (int r = 0; r < List1->count(); ++r) righe.push_back(List1->item(r));
        // The lines come from the screen and not from the database, so the errors are caught here
        // instead of through conArchivio. The text is complete before the file is written: one
        // line with unreadable dates stops the whole sending. The list is not emptied afterwards,
        // so another press sends the same lines again.
        try {
            const std::string testo = testoDisponibilita(righe);
            channelfeed::invia(archivi_, cartella_, Tipo::Disponibilita, testo, orologio_);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), caption(), ui::Icon::Warning);
        }
        break;
    }
    case 1: done(QDialog::Accepted); break;
    case 2:
        // Appends a new line even when the boxes were filled by clicking an existing one; to
        // correct a line, the old one has to be removed with Cancella. The dates go in as they
        // stand in the boxes and are checked when the file is made. The operation is the first
        // letter of the list entry.
        List1->addItem(rigaDisponibilita({text::Trim(testoDi(Combo1(0))), Text1(0).value(), Text1(1).value(),
                                          Text1(2).value(), Text1(3).value(), Text1(4).value(),
                                          text::Left(testoDi(Combo1(1)), 1)}));
        // The boxes are emptied for the next line, while the combos keep their room type and
        // operation.
        for (int t = 0; t < 5; ++t) Text1(t).setValue("");
        Combo1(0).setFocus();
        break;
    case 3: {
        const int r = List1->listIndex();
        // Nothing happens with no line selected, and a blank line is left where it is.
        if (r >= 0 && !text::Trim(List1->item(r)).empty()) List1->removeItem(r);
        break;
    }
    default: break;
    }
}

// Copies the line back into the fields as a starting point for another one; the line itself does
// not change. The room type is taken from the first 5 characters, the width of the "T.Cam"
// heading.
void BolDispo::List1_Click(int riga) {
    if (riga < 0 || riga >= List1->count()) return;
    const std::string linea = List1->item(riga);
    const Disponibilita d = leggiRiga(linea);
    scegli(Combo1(0), text::Trim(text::Left(linea, 5)), 5);
    Text1(0).setValue(d.dal);
    Text1(1).setValue(d.al);
    Text1(2).setValue(d.disponibili);
    Text1(3).setValue(d.usate);
    Text1(4).setValue(d.release);
    scegli(Combo1(1), d.operazione, 1);
}

// --- Price-list rules: nothing to enter yet.

BolRL::BolRL(QWidget* parent) : ui::Form(parent, Frame::FixedNoClose) {
    setObjectName("BolRL");
    setCaption("Inserimento/Modifica Regole Listino");
    auto* main = new QVBoxLayout(this);
    T = new QPushButton(this);
    ui::setText(*T, "&Esci");
    T->setAutoDefault(false);
    main->addWidget(T, 0, Qt::AlignRight);
    QObject::connect(T, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    // The layout of this form does not fix the size, so it is given here. A twip is 1/1440 of an
    // inch: at 96 dots per inch the height of 1500 twips is 100 pixels.
    resize(twips(4000), twips(1500));
}

// --- The desk.

BOLDeskTop::BOLDeskTop(const fs::path& archivi, Orologio orologio)
    : ui::Form(nullptr, Frame::FixedNoClose), archivi_(archivi), orologio_(std::move(orologio)) {
    setObjectName("BOLDeskTop");
    setCaption(kCaption);
    setWindowFlag(Qt::Tool, false);
    auto* main = new QVBoxLayout(this);
    main->setSizeConstraint(QLayout::SetFixedSize);
    QMenuBar& bar = ui::addMenuBar(*this);
    menu.add(1, &ui::addEntry(bar, "Directory", [this] { Directory(); }));
    // The position in this array is the case in T1_Click, so a new button needs its case at the
    // same number.
    const char* testi[] = {"&Tipi Camere", "&Disponibilità", "T&ariffe", "&Regole Listino"};
    for (int i = 0; i < 4; ++i) {
        QPushButton& b = T1.add(i, new QPushButton(this));
        b.setObjectName(QString("T1_%1").arg(i));
        ui::setText(b, testi[i]);
        b.setAutoDefault(false);
        b.setMinimumSize(300, 34);
        main->addWidget(&b);
    }
    T1.on(&QPushButton::clicked, [this](int i) { T1_Click(i); });
    T = new QPushButton(this);
    T->setObjectName("T");
    ui::setText(*T, "&Esci");
    T->setAutoDefault(false);
    T->setMinimumSize(300, 34);
    main->addWidget(T);
    QObject::connect(T, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // The folder is settled before a form can open, because each form receives it when it is made.
    // When none is registered, the question is asked from within this constructor.
    if (links::cartellaImpostata(archivi_, kImpostazioni)) cartella_ = links::leggiCartella(archivi_, kImpostazioni);
    else Directory();
    // Creating the database comes before the user can reach a button. A failure is reported but
    // the desk still opens; a form then reports through conArchivio if it cannot open the
    // database.
    try {
        creaSeManca(archivi_);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("L'archivio ") + kArchivio + " non si può creare: " + e.what(), kCaption,
                              ui::Icon::Critical);
    }
}

// Each press makes a new form that lasts until it is closed. It gets the folder as it is at that
// moment, so a change made through Directory counts from the next form opened.
void BOLDeskTop::T1_Click(int i) {
    switch (i) {
    case 0: {
        BolTC f(archivi_, cartella_, orologio_, this);
        showModal(f);
        break;
    }
    case 1: {
        BolDispo f(archivi_, cartella_, orologio_, this);
        showModal(f);
        break;
    }
    case 2: {
        BolTar f(archivi_, cartella_, orologio_, this);
        showModal(f);
        break;
    }
    case 3: {
        BolRL f(this);
        showModal(f);
        break;
    }
    default: break;
    }
}

void BOLDeskTop::Directory() {
    // The folder as read now goes back to cambiaCartella together with the answer, which is how a
    // change made by another desk while the question was open comes to light.
    const std::string letta = links::leggiCartella(archivi_, kImpostazioni);
    std::string iniziale = letta;
    for (;;) {
        const std::string risposta = ui::dialogs().input(kDomandaCartella, kTitoloCartella, iniziale);
        if (!text::Trim(risposta).empty()) {
            try {
                links::cambiaCartella(archivi_, kImpostazioni, letta, risposta);
            } catch (const framework::ChangedElsewhere& e) {
                ui::dialogs().message(e.what(), kCaption, ui::Icon::Warning);
                // The other desk's folder wins: it is read again and used, and the typed one is
                // dropped.
                cartella_ = links::leggiCartella(archivi_, kImpostazioni);
                return;
            } catch (const std::exception& e) {
                ui::dialogs().message(std::string("La cartella non è stata registrata: ") + e.what(), kCaption,
                                      ui::Icon::Warning);
            }
            // Also reached after the warning that the folder could not be stored: the typed folder
            // is then used by this desk for as long as it runs.
            cartella_ = risposta;
            return;
        }
        // A blank answer is not accepted. The question comes back with the starting folder
        // proposed, and the loop ends only with a non-blank answer.
        iniziale = links::kCartellaIniziale;
    }
}

} // namespace channelfeed
