/*
 * Runs the desk that collects a hotel, a tableau, a range of rooms and a date, and prints the
 * monthly chart from them. Control runs down a chain: activation fills the hotels, the chosen
 * hotel fills the tableaux, the chosen tableau proposes the first and last room. The hotel is kept
 * in the shared program state and the tableau in the desk, and printing reads both. The archives
 * behind the lists are opened once, in the constructor, for the later queries. tastoClick checks
 * rooms and date again, since a field can be edited without pressing Enter.
 */
#include "programs/MonthChart/mc1_desk.h"

#include "programs/MonthChart/quadro.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/command_buttons.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace monthchart {

namespace {

constexpr const char kCaption[] = "Booking Mensile";

// The entry of a list: the number right-aligned in 3, a blank and the name.
std::string voce(const db::Value& numero, const db::Value& nome) {
    return text::fitRight(std::to_string(numero.toLong()), 3) + " " + nome.toText();
}

// Reads back the number that voce put in the first three places, so the list text is itself the
// key: " 12 Nord" gives 12. A change of width in one needs the same change in the other.
int16_t numeroDi(const std::string& voce) { return static_cast<int16_t>(text::Val(text::Left(voce, 3))); }

void archiviNonDisponibili(const std::exception& e) {
    ui::dialogs().message(std::string("Archivi non disponibili:\r\n") + e.what(), kCaption, ui::Icon::Critical);
}

// Fills a list with the number and name of each row; false when it stays empty.
bool riempi(QComboBox& lista, db::Database& d, const char* sql, const char* numero, const char* nome,
            const std::vector<db::Value>& params = {}) {
    lista.clear();
    try {
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) lista.addItem(ui::qs(voce(rs.value(numero), rs.value(nome))));
    } catch (const std::exception& e) {
        // After a failure the rows already added stay, and the result still depends on whether the
        // list has an entry.
        archiviNonDisponibili(e);
    }
    if (lista.count() == 0) return false;
    lista.setCurrentIndex(0);
    return true;
}

} // namespace

MC1Desk::MC1Desk(framework::ProgramState& state, framework::print::PrintMenu menu, std::function<text::Date()> adesso,
                 std::filesystem::path folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), state_(state), menu_(std::move(menu)),
      adesso_(std::move(adesso)), folder_(std::move(folder)) {
    setWindowFlag(Qt::Tool, true);  // no taskbar entry
    setObjectName("MC1Desk");
    setCaption(kCaption);
    state_.forms.sistema = framework::SistemaForm::oldest();

    SSFrame1 = new QGroupBox(this);
    SSFrame1->setObjectName("SSFrame1");
    auto* grid = new QGridLayout(SSFrame1);
    const char* etichette[] = {"N. Hotel .........:", "N. Tableau ...:", "Dalla Camera:", "Alla Camera .:",
                               "Data riferim. ..:"};
    for (int i = 0; i < 5; ++i) {
        QLabel& l = Label1.add(i, new QLabel(SSFrame1));
        l.setObjectName(QString("Label1(%1)").arg(i));
        ui::setText(l, etichette[i]);
        grid->addWidget(&l, i, 0);
    }
    for (int i = 0; i < 2; ++i) {
        QComboBox& c = Combo1.add(i, new QComboBox(SSFrame1));
        c.setObjectName(QString("Combo1(%1)").arg(i));
        c.setMinimumWidth(c.fontMetrics().horizontalAdvance(QString(36, 'M')));
        grid->addWidget(&c, i, 1, 1, 2);
    }
    const int lunghezze[] = {6, 6, 10};
    for (int i = 0; i < 3; ++i) {
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1(%1)").arg(i));
        t.setMaxChars(lunghezze[i]);
        t.setFixedWidth(t.fontMetrics().horizontalAdvance(QString(lunghezze[i] + 2, '0')) + 10);
        t.setOnEnter([this, i](ui::TextBox&) {
            enter(i);
            return false;  // each field sends the focus on itself
        });
        grid->addWidget(&t, i + 2, 1, Qt::AlignLeft);
    }
    grid->setColumnStretch(2, 1);

    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    ui::addCommandButtons(Tasto, "Tasto", {"&Stampa", "&Esci"}, *this, *bottoni,
                          QSize(ui::Form::twips(1215), ui::Form::twips(495)));
    Tasto.on(&QPushButton::clicked, [this](int i) { tastoClick(i); });
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(SSFrame1);
    outer->addLayout(bottoni);
    setFixedSize(sizeHint());

    // `activated` fires on the user's choice, not on setCurrentIndex, so the code that fills a
    // list has to call the matching handler itself.
    QObject::connect(&Combo1(0), &QComboBox::activated, this, [this] { hotelScelto(); });
    QObject::connect(&Combo1(1), &QComboBox::activated, this, [this] { tableauScelto(); });

    // Load.
    state_.GiorniMese.fill();
    try {
        namespace F = archives::file;
        hotels_.emplace(db::Database::open(F::AnagraficaHotels, folder_, true));
        tableaux_.emplace(db::Database::open(F::Tableau, folder_, true));
        camere_.emplace(db::Database::open(F::NumeriCamere, folder_, true));
    } catch (const std::exception& e) {
        // loaded() looks at hotels_ alone; without the reset, a failure on the second or third
        // archive would leave the desk counted as loaded.
        hotels_.reset();
        archiviNonDisponibili(e);
    }
    setOnActivate([this] { onActivate(); });
}

std::string MC1Desk::oggi() const { return text::toDdmmyyyy(adesso_ ? adesso_() : text::Date::now()); }

// Runs when the desk is activated, again after a chart, so it rebuilds lists, date and room range
// from scratch. It closes the desk if the archives did not open or no hotel is listed.
void MC1Desk::onActivate() {
    Combo1(0).clear();
    Combo1(1).clear();
    Text1(2).setValue(oggi());
    if (!loaded()) {
        done(0);
        return;
    }
    if (!riempi(Combo1(0), *hotels_, "SELECT Numero, RagioneSociale FROM AnagraficaHotels WHERE Numero > 0", "Numero",
                "RagioneSociale")) {
        done(0);
        return;
    }
    hotelScelto();
    // hotelScelto closes the desk when it finds no tableau; otherwise the focus goes to the first
    // room, overriding the button focus that tableauScelto has set.
    if (Combo1(1).count() > 0) Text1(0).setFocus();
}

void MC1Desk::hotelScelto() {
    state_.NumeroHotel = numeroDi(ui::text(Combo1(0)));
    if (!riempi(Combo1(1), *tableaux_, "SELECT Codice, Descrizione FROM Tableau WHERE NumeroHotel = ? AND Codice > 0",
                "Codice", "Descrizione", {db::Value(static_cast<int>(state_.NumeroHotel))})) {
        done(0);
        return;
    }
    tableauScelto();
}

void MC1Desk::tableauScelto() {
    tableau_ = numeroDi(ui::text(Combo1(1)));
    // Start values beyond both ends, so the first room read replaces both. Rooms compare as text,
    // character by character: of 101, 102 and 20, the first is 101 and the last is 20.
    std::string minima = "\xFF", massima;
    try {
        db::Recordset rs = camere_->openRecordset(
            "SELECT NumeroCamera FROM NumeriCamere WHERE NumeroHotel = ? AND NumeroTableau = ?",
            db::RecordsetType::Snapshot,
            {db::Value(static_cast<int>(state_.NumeroHotel)), db::Value(static_cast<int>(tableau_))});
        for (; !rs.eof(); rs.moveNext()) {
            const std::string c = rs.value("NumeroCamera").toText();
            if (c < minima) minima = c;
            if (c > massima) massima = c;
        }
    } catch (const std::exception& e) {
        archiviNonDisponibili(e);
    }
    Text1(0).setValue(minima);
    Text1(1).setValue(massima);
    Tasto(0).setFocus();
}

void MC1Desk::messaggioCamere() {
    ui::dialogs().message("Controllare l'intervallo di camere richiesto!", "Camere errate!", ui::Icon::Warning);
}

void MC1Desk::messaggioData() {
    ui::dialogs().message("La data deve essere inserita \r\nnel formato gg/mm/aaaa", "Data errata!", ui::Icon::Warning);
}

void MC1Desk::enter(int index) {
    std::string v = Text1(index).value();
    Text1(index).setValue(state_.Sistema(v, 0));
    switch (index) {
    case 0: Text1(1).setFocus(); break;
    case 1:
        if (!(Text1(1).value() > Text1(0).value())) {
            messaggioCamere();
            Text1(1).setFocus();
        } else {
            Text1(2).setFocus();
        }
        break;
    // The date field. A 1 from ControllaData means an accepted date; with anything else the field
    // gets today's date and the focus is not moved on.
    default: {
        std::string data = Text1(2).value();
        framework::SistemaData(data);
        Text1(2).setValue(data);
        if (state_.ControllaData(data) == 1) {
            Text1(2).setValue(data);
            Tasto(0).setFocus();
        } else {
            messaggioData();
            Text1(2).setValue(oggi());
        }
        break;
    }
    }
}

void MC1Desk::tastoClick(int index) {
    if (index == 1) {
        done(0);
        return;
    }
    // Equal rooms pass, so a chart of a single room can be printed.
    if (Text1(1).value() < Text1(0).value()) {
        messaggioCamere();
        Text1(0).setFocus();
        return;
    }
    std::string data = Text1(2).value();
    if (state_.ControllaData(data) != 1) {
        messaggioData();
        Text1(2).setValue(oggi());
        Text1(2).setFocus();
        return;
    }
    try {
        // Destroyed at the end of the try block, also on an exception, so it is gone before the
        // error message opens.
        ui::Hourglass busy;
        StampaQuadroMensile(state_.NumeroHotel, tableau_, Text1(0).value(), Text1(1).value(), data, folder_, adesso_);
    } catch (const std::exception& e) {
        // Nothing was written: the clerk can mend the archives and try again.
        ui::dialogs().message(std::string("Quadro non stampato:\r\n") + e.what(), kCaption, ui::Icon::Critical);
        return;
    }
    // A failed print has already returned above, so the menu opens just for a finished chart and
    // the clerk's entries survive a failure.
    if (menu_) menu_();
    activate();  // the desk stands at its defaults again after every print
}

} // namespace monthchart
