/*
 * Runs a modal-style desk whose fields feed one another from the top down: the hotel decides the
 * sections, the section decides the proposed room range, and the print button turns the result
 * into a Richiesta for the chosen list. The constructor builds the controls first and then loads,
 * because loading writes into them. Each step of the load calls the next one directly, and a
 * user's pick enters the same chain further down. The hotel number and option letters live in the
 * shared ProgramState, where the editors opened from the menus find them. When there is nothing to
 * work on, finito_ is set and the form closes at its activation.
 */
#include "programs/floorrota_common/fr3_desk.h"

#include "archives/definitions.h"
#include "framework/desk/date_box.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontInfo>
#include <QPalette>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace floorrota {

namespace {

namespace F = archives::file;

constexpr const char kCamereErrate[] = "Controllare l'intervallo di camere richiesto!";
constexpr const char kCamereErrateTitolo[] = "Camere errate!";
constexpr const char kDoppiaRiga[] = "Doppia riga per le note?";

void messaggioCamere() { ui::dialogs().message(kCamereErrate, kCamereErrateTitolo, ui::Icon::Warning); }
void messaggioData() {
    ui::dialogs().message(framework::desk::kDateMessageText, framework::desk::kDateMessageTitle, ui::Icon::Warning);
}

QFont carattere(const char* famiglia, double punti, bool grassetto = false) {
    QFont f(QString::fromLatin1(famiglia));
    f.setPointSizeF(punti);
    f.setBold(grassetto);
    return f;
}

// The labels' font. Where Small Fonts, a screen font drawn for its small size, is missing, its
// stand-in at that size is too small to read: a narrow face at the fields' size takes its place.
QFont carattereEtichette() {
    QFont f = carattere("Small Fonts", 6.6);
    if (QFontInfo(f).family().compare(QStringLiteral("Small Fonts"), Qt::CaseInsensitive) == 0) return f;
    f.setFamilies({QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
                   QStringLiteral("DejaVu Sans Condensed")});
    f.setPointSizeF(7.8);
    return f;
}

// A field's light grey ground in its palette: a style sheet would take its sunken frame away,
// and a flat grey field reads as disabled.
void sfondoGrigio(QWidget& w) {
    QPalette p = w.palette();
    p.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    // The text colour is fixed together with the ground: under a dark theme the inherited light
    // text would be hard to read on light grey.
    p.setColor(QPalette::Text, Qt::black);
    w.setPalette(p);
}

void colloca(QWidget& w, const Posto& p) {
    w.setGeometry(ui::Form::twips(p.x), ui::Form::twips(p.y), ui::Form::twips(p.w), ui::Form::twips(p.h));
}

} // namespace

// Reads back the number that sezioni puts in front of an item: with " 12" as the first three
// characters the result is 12, whatever follows. The number must therefore stay within that width
// in each list. Text without a leading number gives 0, and the range test keeps the cast to
// int16_t defined.
int16_t numeroVoce(const std::string& voce) {
    const double v = text::Val(text::Left(voce, 3));
    return std::isfinite(v) && std::fabs(v) < 32768 ? static_cast<int16_t>(v) : 0;
}

// Load runs inside the constructor, before the form can be seen, so a load that finds nothing
// cannot close it there. It leaves finito_ set and the activation handler, installed last, does
// the closing. The layout is moved into layout_, so the body must read the member and not the
// parameter.
FR3Desk::FR3Desk(FloorDesk layout, framework::ProgramState& state, framework::print::PrintMenu menu,
                 const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), layout_(std::move(layout)), state_(state),
      menu_(std::move(menu)), folder_(folder.empty() ? files::archivesFolder() : folder) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName(ui::qs(layout_.formName));
    setCaption(layout_.caption);
    state_.forms.sistema = framework::SistemaForm::oldest();
    placeControls();
    setCentred(false);
    move(twips(layout_.place.x), twips(layout_.place.y));
    carica();
    setOnActivate([this] {
        // The first activation skips the reload, since the constructor has just done it. Later
        // ones put back today and rebuild the lists, where the layout asks for that.
        if (!finito_ && layout_.riparteAdOgniAttivazione) {
            if (!primaAttivazione_) {
                Text1(2).setValue(oggi());
                riempiHotel();
            }
            // finito_ is tested again because riempiHotel may just have set it. Setting the focus
            // here also takes it back from the print button when tableauScelto has moved it there.
            if (!finito_) Text1(0).setFocus();  // the first showing too
        }
        primaAttivazione_ = false;
        if (finito_) done(0);
    });
}

// The order of the blocks matters: combos and text boxes get their places before the labels, which
// are positioned from the geometry of the field they name, and the client area is measured when
// everything stands. No list is filled here; carica does that afterwards.
void FR3Desk::placeControls() {
    auto* client = new QWidget(this);
    client->setObjectName("client");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(client);
    if (layout_.menu) {
        QMenuBar& bar = ui::addMenuBar(*this);
        menu.add(1, &ui::addEntry(bar, "Impostazione &servizi", [this] { menuClick(1); }));
        QMenu& tabelle = ui::addMenu(bar, "&Tabelle");
        menu.add(2, tabelle.menuAction());
        const char* voci[] = {"Codici &operatori", "Camere &assegnate", "&Tempi di riassetto",
                              "Tabella &Guasti e Controlli"};
        for (int i = 1; i <= 4; ++i) menu1.add(i, &ui::addEntry(tabelle, voci[i - 1], [this, i] { menu1Click(i); }));
        // An entry without its editor in the layout stays visible but disabled. The cast is needed
        // because std::function converts to bool only explicitly.
        menu(1).setEnabled(static_cast<bool>(layout_.servizi));
        menu1(1).setEnabled(static_cast<bool>(layout_.operatori));
        menu1(2).setEnabled(static_cast<bool>(layout_.camereAssegnate));
        menu1(3).setEnabled(static_cast<bool>(layout_.tempiRiassetto));
        menu1(4).setEnabled(static_cast<bool>(layout_.controlli));
    }

    SSFrame1 = new QGroupBox(client);
    SSFrame1->setObjectName("SSFrame1");
    colloca(*SSFrame1, layout_.frame);
    const QFont etichette = carattereEtichette();
    const QFont campi = carattere("Arial", 7.8);

    for (int i = 0; i < 2; ++i) {
        QComboBox& c = Combo1.add(i, new QComboBox(SSFrame1));
        c.setObjectName(QString("Combo1(%1)").arg(i));
        c.setEditable(false);
        c.setFont(campi);
        c.setStyleSheet(QStringLiteral("QComboBox { background-color: #E0E0E0; }"));
        colloca(c, layout_.combo[static_cast<size_t>(i)]);
    }
    // Greatest number of characters for first room, last room, day and interval. Ten is just what
    // dd/mm/yyyy takes, and two keeps a plain typed interval at 99 or less.
    const int lunghezze[] = {6, 6, 10, 2};
    for (int i = 0; i < 4; ++i) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(lunghezze[i]);
        t.setFont(campi);
        sfondoGrigio(t);
        colloca(t, layout_.text[static_cast<size_t>(i)]);
        t.setOnEnter([this, i](ui::TextBox&) {
            enter(i);
            return false;  // each field sends the focus on itself
        });
    }
    Text1(3).setAlignment(Qt::AlignRight);
    Text1(3).setValue(layout_.intervallo);

    // The labels, each beside or above the field it names.
    const QWidget* campo[] = {&Combo1(1), &Text1(0), &Text1(1), &Text1(2), &Combo1(0), &Text1(3), &Text1(3)};
    // Labels 5 and 6 both name the interval field: 5 goes above it or at its left like the others,
    // 6 at its right, so that the two read as one phrase around the number.
    for (int i = 0; i < 7; ++i) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, layout_.etichette[static_cast<size_t>(i)]);
        l.setFont(etichette);
        l.adjustSize();
        const QRect r = campo[i]->geometry();
        // Where Small Fonts is missing its stand-in is wider: a label above a field keeps to its
        // width, down to a size still read at a glance.
        for (QFont f = etichette; layout_.etichetteSopra && i != 5 && i != 6 && l.width() > r.width() &&
                                  f.pointSizeF() > 6.8;) {
            // Starting from the 7.8 points of the replacement face, this takes about five steps to
            // reach the floor. With Small Fonts at 6.6 the loop condition is false from the start
            // and the label keeps its size.
            f.setPointSizeF(f.pointSizeF() - 0.2);
            l.setFont(f);
            l.adjustSize();
        }
        if (i == 6) {
            l.move(r.right() + 4, r.top() + (r.height() - l.height()) / 2);
        } else if (layout_.etichetteSopra) {
            l.move(r.left(), r.top() - l.height() - 1);
        } else {
            l.move(r.left() - l.width() - 4, r.top() + (r.height() - l.height()) / 2);
        }
    }

    for (size_t i = 0; i < layout_.layouts.size(); ++i) {
        const int k = static_cast<int>(i);
        QRadioButton& o = Opt.add(k, new QRadioButton(SSFrame1));
        o.setObjectName(QString("Opt(%1)").arg(k));
        ui::setText(o, layout_.layouts[i].caption);
        o.setFont(campi);
        colloca(o, layout_.layouts[i].posto);
        // The index counts from zero, so the default layoutIniziale of 1 checks the second button.
        // An index outside the list leaves every button unchecked, and stampa then falls back on
        // layout_.lista.
        o.setChecked(k == layout_.layoutIniziale);
    }

    const char* captions[] = {"&Stampa", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = Tasto.add(i, new QPushButton(client));
        b.setObjectName(QString("Tasto(%1)").arg(i));
        ui::setText(b, captions[i]);
        b.setFont(carattere("Book Antiqua", 10.2, i == 1));
        // In a Qt dialog an auto-default button can answer the Enter key, which on this desk moves
        // from field to field.
        b.setAutoDefault(false);
        colloca(b, layout_.tasto[static_cast<size_t>(i)]);
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { tastoClick(i); });
    // QComboBox::activated comes from the user's choice alone, not from setCurrentIndex. That is
    // why riempiHotel and hotelScelto call the next handler themselves, and why hotelScelto can
    // put the old hotel back without starting itself again.
    QObject::connect(&Combo1(0), &QComboBox::activated, this, [this] { hotelScelto(); });
    QObject::connect(&Combo1(1), &QComboBox::activated, this, [this] { tableauScelto(); });
    setTabOrder(&Text1(0), &Text1(1));
    setTabOrder(&Text1(1), &Text1(2));
    setTabOrder(&Text1(2), &Text1(3));
    setTabOrder(&Text1(3), &Tasto(0));

    // The designed client area, grown to hold every control where the fonts need it.
    int w = twips(layout_.size.x - 90), h = 0;
    for (const QObject* o : client->children())
        if (auto* c = qobject_cast<const QWidget*>(o)) {
            // Just the direct children of the client are measured, that is the frame and the two
            // buttons. What sits inside the frame does not enlarge the form, so a bigger field
            // needs a bigger frame in the layout.
            w = std::max(w, c->geometry().right() + twips(84));
            h = std::max(h, c->geometry().bottom() + twips(84));
        }
    client->setFixedSize(w, h);
    setFixedSize(sizeHint());
}

std::string FR3Desk::oggi() const { return text::toDdmmyyyy(layout_.today ? layout_.today() : text::Date::now()); }

// The layout's hook goes first because it may prepare databases that the later reads use. The
// result of riempiHotel is not needed here: finito_ keeps it until the form is activated.
void FR3Desk::carica() {
    if (layout_.primaDelCarico) layout_.primaDelCarico(folder_);
    state_.GiorniMese.fill();
    Combo1(0).clear();
    Combo1(1).clear();
    Text1(2).setValue(oggi());
    riempiHotel();
}

// Rebuilds the hotel list, selects its first item and runs the chain below it. False means that
// the desk has nothing to work on. A failed read is reported and then treated like an empty list,
// so it ends the desk too.
bool FR3Desk::riempiHotel() {
    Combo1(0).clear();
    Combo1(1).clear();
    // Minus one tells hotelScelto that there is no earlier choice to return to, so a first hotel
    // without sections ends the desk instead of raising the warning.
    hotelPrecedente_ = -1;
    std::vector<framework::Hotel> hotels;
    try {
        hotels = framework::hotelsToPick(framework::HotelKey::Numero, folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere l'archivio ") + F::AnagraficaHotels + ": " + e.what(),
                              layout_.caption, ui::Icon::Critical);
    }
    for (const framework::Hotel& h : hotels) Combo1(0).addItem(ui::qs(framework::hotelPickerLine(h)));
    if (Combo1(0).count() == 0) {
        finito_ = true;  // no hotel: the program ends, as it always has, without a word
        return false;
    }
    state_.NumeroHotel = numeroVoce(ui::cp(Combo1(0).itemText(0)));
    Combo1(0).setCurrentIndex(0);
    hotelScelto();
    return !finito_;
}

// Returns the sections of one hotel as list items, with the code in front for numeroVoce to read
// back. After a failure the message is shown and the rows read so far are returned; if the archive
// did not open, that is an empty list, which hotelScelto takes as a hotel without sections.
std::vector<std::string> FR3Desk::sezioni(int hotel) const {
    std::vector<std::string> voci;
    try {
        db::Database d = db::Database::open(F::Tableau, folder_, true);
        db::Recordset rs = d.openRecordset("SELECT Codice, Descrizione FROM Tableau WHERE NumeroHotel = ? AND Codice > 0",
                                           db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext())
            voci.push_back(text::fitRight(std::to_string(rs.value("Codice").toLong()), 3) + " " +
                           (rs.value("Descrizione").isNull() ? std::string() : rs.value("Descrizione").toText()));
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere l'archivio ") + F::Tableau + ": " + e.what(),
                              layout_.caption, ui::Icon::Critical);
    }
    return voci;
}

// The sections are read before anything is changed. A refused hotel thus leaves state_, the
// section list and the room range as they were, and only the combo has to be turned back.
void FR3Desk::hotelScelto() {
    const int indice = Combo1(0).currentIndex();
    const int16_t hotel = numeroVoce(ui::cp(Combo1(0).currentText()));
    const std::vector<std::string> voci = sezioni(hotel);
    if (voci.empty()) {
        if (hotelPrecedente_ < 0) {
            finito_ = true;  // the first hotel has no section: nothing to work on
            // During construction the form is not visible yet, so closing waits for the activation
            // handler; a visible form is closed at once.
            if (isVisible()) done(0);
            return;
        }
        // A hotel without sections cannot be worked on; the clerk keeps the one before.
        ui::dialogs().message("L'hotel scelto non ha sezioni del tableau: resta scelto l'hotel precedente.",
                              layout_.caption, ui::Icon::Warning);
        Combo1(0).setCurrentIndex(hotelPrecedente_);
        return;
    }
    // From here on the choice is accepted, and this index is the one a later refused choice
    // returns to.
    hotelPrecedente_ = indice;
    state_.NumeroHotel = hotel;
    std::optional<framework::Hotel> h;
    try {
        h = framework::findHotel(hotel, framework::HotelKey::Numero, folder_);
    } catch (const std::exception&) {
        // Read just now for the list: a failure here leaves the hotel without letters.
    }
    // The letters are replaced even when the hotel row cannot be read, so those of the hotel
    // chosen before never stay in force for this one.
    state_.CodiceAssistenza = h ? h->CodiceAssistenza : std::string(archives::kVuoto);
    Combo1(1).clear();
    for (const std::string& v : voci) Combo1(1).addItem(ui::qs(v));
    NumeroTableau_ = numeroVoce(voci.front());
    Combo1(1).setCurrentIndex(0);
    tableauScelto();
}

// Proposes the lowest and highest room of the section as the range to print. Rooms are compared as
// text: from "9", "12" and "101" it proposes "101" to "9". The proposal is only a starting point,
// since both fields can be overwritten.
void FR3Desk::tableauScelto() {
    NumeroTableau_ = numeroVoce(ui::cp(Combo1(1).currentText()));
    // The starting values of the search: above every room, and below every room.
    std::string minima = "\xFF", massima;
    try {
        db::Database camere = db::Database::open(F::NumeriCamere, folder_, true);
        std::string sql = "SELECT NumeroCamera FROM NumeriCamere WHERE NumeroHotel = ? AND NumeroTableau = ?";
        // The subquery reads a second archive file by name and keeps the rooms whose type has
        // Tipologia 'C'. It narrows the proposed range and is not passed on to the list.
        if (layout_.soloTipiContati)
            sql += " AND TipoCamera In (SELECT Sigla FROM TipiCamere In 'TipiCamere.mdb' WHERE Tipologia = 'C')";
        db::Recordset rs = camere.openRecordset(
            sql, db::RecordsetType::Snapshot,
            {db::Value(static_cast<int>(state_.NumeroHotel)), db::Value(static_cast<int>(NumeroTableau_))});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string c = rs.value("NumeroCamera").isNull() ? std::string() : rs.value("NumeroCamera").toText();
            // std::string compares bytes as unsigned values, which is what puts the starting
            // "\xFF" above ordinary room numbers; as a signed char it would come below them.
            if (c < minima) minima = c;
            if (c > massima) massima = c;
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile leggere l'archivio ") + F::NumeriCamere + ": " + e.what(),
                              layout_.caption, ui::Icon::Critical);
    }
    Text1(0).setValue(minima);
    Text1(1).setValue(massima);
    if (layout_.focusStampaDopoTableau) Tasto(0).setFocus();
}

// Enter normalises the field, checks it and moves on to the next one. On a refused value the
// handler returns before setFocus, so the focus is not sent on. A click elsewhere bypasses these
// checks, and stampa therefore makes its own.
void FR3Desk::enter(int index) {
    Text1(index).setValue(state_.Sistema(Text1(index).value(), 0));
    switch (index) {
    case 0: Text1(1).setFocus(); return;
    case 1:
        // The last room must be strictly above the first to pass here, while stampa refuses it
        // only when it is below: a range of one room goes through with the print button.
        if (!(Text1(1).value() > Text1(0).value())) {
            messaggioCamere();
            return;
        }
        Text1(2).setFocus();
        return;
    case 2: {
        std::string data = Text1(2).value();
        // The call works on the local copy through a reference, so the result has to be written
        // back to the field before it is checked.
        framework::SistemaData(data);
        Text1(2).setValue(data);
        if (state_.ControllaData(data) != 1) {
            messaggioData();
            Text1(2).setValue(oggi());
            return;
        }
        Text1(3).setFocus();
        return;
    }
    default:
        Text1(3).setValue(state_.Sistema(Text1(3).value(), 1));
        Tasto(0).setFocus();
        return;
    }
}

void FR3Desk::tastoClick(int index) {
    if (index == 1) {
        // This exit removes the file whatever waitcgAllaFine says; the flag decides only about the
        // other ways of closing, in done.
        framework::desk::removeWaitcg(folder_);
        done(0);
        return;
    }
    stampa();
}

// Checks come first, then the question about double lines, then the list itself, so a refused
// request never bothers the clerk with a question. The print menu opens only after the list has
// returned without an exception.
void FR3Desk::stampa() {
    // This is a text comparison too: with unpadded numbers a range from "9" to "101" is refused,
    // because "1" sorts before "9".
    if (Text1(1).value() < Text1(0).value()) {
        messaggioCamere();
        Text1(0).setFocus();
        return;
    }
    // The date as typed: a six- or eight-digit date never confirmed with Enter is refused.
    std::string data = Text1(2).value();
    if (state_.ControllaData(data) != 1) {
        messaggioData();
        Text1(2).setValue(oggi());
        Text1(2).setFocus();
        return;
    }
    // Without the question DoppiaRiga_ keeps its initial 7, and the request goes out with
    // doppiaRiga false.
    if (layout_.domandaDoppiaRiga) {
        const ui::Answer a =
            ui::dialogs().ask(kDoppiaRiga, layout_.caption, ui::Buttons::YesNo, ui::Icon::Question, 2);
        DoppiaRiga_ = a == ui::Answer::Yes ? 6 : 7;
    }
    Richiesta r;
    r.NumeroHotel = state_.NumeroHotel;
    r.NumeroTableau = NumeroTableau_;
    r.dallaCamera = Text1(0).value();
    r.allaCamera = Text1(1).value();
    r.dataRif = data;
    const double n = text::Val(state_.Sistema(Text1(3).value(), 1));
    // An interval that is empty or not a number becomes 0 and is passed on without a message.
    r.N = std::isfinite(n) && std::fabs(n) < 32768 ? static_cast<int>(n) : 0;
    r.CodiceAssistenza = state_.CodiceAssistenza;
    r.doppiaRiga = DoppiaRiga_ == 6;
    r.folder = folder_;

    // The single list is the default, and a checked layout button replaces it. Opt(i) and
    // layouts[i] share their index, so both must be built in the same order.
    const Lista* lista = &layout_.lista;
    std::string nome;
    for (size_t i = 0; i < layout_.layouts.size(); ++i)
        if (Opt(static_cast<int>(i)).isChecked()) {
            lista = &layout_.layouts[i].lista;
            nome = layout_.layouts[i].caption;
        }
    // A layout may be offered without a list behind it. Calling an empty std::function would
    // throw, so the clerk gets a plain message first.
    if (!*lista) {
        ui::dialogs().message("La stampa \"" + nome + "\" non è ancora disponibile.", layout_.caption,
                              ui::Icon::Information);
        return;
    }
    try {
        (*lista)(r);
    } catch (const std::exception& e) {
        // Nothing new was written: the previous report stays and no menu opens.
        ui::dialogs().message(std::string("Stampa non eseguita:\r\n") + e.what(), layout_.caption, ui::Icon::Critical);
        return;
    }
    if (menu_) menu_();
    if (layout_.riparteAdOgniAttivazione) activate();
}

void FR3Desk::menuClick(int index) {
    if (index == 1 && layout_.servizi) layout_.servizi(*this, state_);
}

void FR3Desk::menu1Click(int index) {
    const Editore* e = index == 1   ? &layout_.operatori
                       : index == 2 ? &layout_.camereAssegnate
                       : index == 3 ? &layout_.tempiRiassetto
                       : index == 4 ? &layout_.controlli
                                    : nullptr;
    // The pointer is null for an index outside 1 to 4, and the function is empty where the layout
    // gives no editor. Both are tested because the handler can be called directly, without passing
    // through a disabled entry.
    if (e && *e) (*e)(*this, state_);
}

void FR3Desk::done(int result) {
    // The front office's semaphore goes whenever the program ends, not only by "&Esci".
    if (layout_.waitcgAllaFine) framework::desk::removeWaitcg(folder_);
    ui::Form::done(result);
}

} // namespace floorrota
