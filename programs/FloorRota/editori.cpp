/*
 * Runs the housekeeping editors: boxes for one row, lists to pick from and four buttons, all
 * driven by a SchedaEditore. Enter in a box goes to invio, which cleans the text and looks it up;
 * a button goes to T_Click, which records, prints, deletes or closes. Recording and deleting find
 * their row through sqlChiave, built from the key boxes, and write in one transaction. The loaded
 * row stays in caricata_, so that registra can check it again before overwriting. ArchOp and
 * ArchCamAss supply the form description, the lookups and what happens after a write.
 */
#include "programs/FloorRota/editori.h"

#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/definitions.h"
#include "framework/filtered/stampa_form.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/db/transaction.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontMetrics>

namespace floorrota {

namespace {


// The chambermaids' columns, in ArchOp and ArchCamAss alike.
framework::Colonne colonneCameriere() {
    framework::Colonne c;
    // Widths are one more than the field lengths, 6 + 1 and 40 + 1. Together they take 7 + 41 + 41
    // = 89 characters, within the 92 that listaCameriere allows. Sigla has to stay first, because
    // List1Click cuts the code from the start of the line.
    framework::impostaColonne(c, {{"Sigla", "Sigla", 7}, {"Descriz.", "Descrizione", 41}, {"Note", "NotePersonali", 41}});
    return c;
}

// A text bound into a quoted criterion: it has passed Sistema, which drops apostrophes, and
// any left by a foreign edit are dropped here too.
std::string quotato(const std::string& s) {
    // An apostrophe inside the value would end the literal early: D'A comes out as 'DA'. This is
    // for the criterion text given to RiempiLista; sqlChiave and the lookups in invio bind their
    // values to question marks instead.
    std::string out;
    for (char c : s)
        if (c != '\'') out += c;
    return "'" + out + "'";
}

// Opens `database` for writing for the length of `write`, run in one transaction: the row
// looked for and the one added or changed are under one lock, so two stations registering
// one key at once never store it twice.
void scriviArchivio(const std::filesystem::path& folder, const char* database,
                    const std::function<void(db::Database&)>& write) {
    db::Database d = db::Database::open(database, folder);
    db::inTransaction(d, [&] { write(d); });
    d.close();
}

} // namespace

// The body reads scheda_, never the parameter, which has been moved from by then. Box n is entry n
// of caselle, and the numbers in chiave and richieste are those same positions, so reordering
// caselle means renumbering both. The lists are not made here: a derived constructor has to call
// listaCameriere before riempiCameriere can use List1 and Label2.
EditoreFR3::EditoreFR3(SchedaEditore scheda, framework::ProgramState& state, const std::filesystem::path& folder,
                       QWidget* parent)
    : ui::Form(parent, Frame::FixedNoClose), scheda_(std::move(scheda)), state_(state),
      folder_(folder.empty() ? files::archivesFolder() : folder) {
    setObjectName(scheda_.formName);
    setCaption(scheda_.caption);
    setCentred(scheda_.centrato);
    for (size_t i = 0; i < scheda_.caselle.size(); ++i) {
        const Casella& c = scheda_.caselle[i];
        const int n = static_cast<int>(i);
        QLabel& l = Label1.add(n, new QLabel(this));
        l.setObjectName(QString("Label1_%1").arg(n));
        ui::setText(l, c.etichetta);
        l.setGeometry(kMargine, kMargine + kRiga * n + 3, kEtichetta, 18);
        ui::TextBox& t = Text1.add(n, new ui::TextBox(this));
        t.setObjectName(QString("Text1_%1").arg(n));
        t.setMaxChars(c.massimo);
        // Seven pixels a character plus 12: a 6-character box is 54 wide, a 40-character one 292.
        t.setGeometry(kMargine + kEtichetta, kMargine + kRiga * n, 7 * c.massimo + 12, 22);
        t.setOnEnter([this, n](ui::TextBox&) { return invio(n); });
    }
    const char* didascalie[] = {"&Registra", "&Stampa", "&Cancella", "&Esci"};
    for (int i = 0; i < (scheda_.tasti ? 4 : 0); ++i) {
        QPushButton& b = T.add(i, new QPushButton(this));
        b.setObjectName(QString("T_%1").arg(i));
        ui::setText(b, didascalie[i]);
        // In a Qt dialog an auto-default button can be pressed by Enter, and here Enter belongs to
        // the boxes, which use it to look up and move on.
        b.setAutoDefault(false);
        if (i == 3) b.setFont(grassetto(b.font()));
    }
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
}

// Trims a copy for lookups and leaves the box as it is, unlike normalizza.
std::string EditoreFR3::cercato(int index) const { return text::Trim(Text1(index).value()); }

// The cleaned text goes back into the box, so the clerk sees what will be stored and later reads
// of the box get the same text. The cleaning mode comes from the box's own entry in caselle.
std::string EditoreFR3::normalizza(int index) {
    std::string t = Text1(index).value();
    t = state_.Sistema(t, scheda_.caselle[static_cast<size_t>(index)].modo);
    Text1(index).setValue(t);
    return t;
}

// A single blank counts as empty too; the text is compared untrimmed.
bool EditoreFR3::vuota(int index) const {
    const std::string t = Text1(index).value();
    return t.empty() || t == " ";
}

std::string EditoreFR3::criterioHotel() const { return "NumeroHotel = " + std::to_string(state_.NumeroHotel); }

// The header label belongs to the list and is handed back through testata, because riempi needs it
// for the titles. The fixed-pitch font matters: columns line up by character count, and the click
// handlers cut a line by character position.
ui::ListBox& EditoreFR3::nuovaLista(QLabel*& testata, int x, int y, int larghezza, int righe, bool ordinata) {
    auto* l = new ui::ListBox(this, ui::ListBox::Selection::Single, ordinata);
    testata = &l->header();
    const QFont fisso = ui::fixedPitchFont();
    testata->setFont(fisso);
    l->lines().setFont(fisso);
    l->setHeader(" ");  // shown from the start; the filler writes the titles
    l->setGeometry(x, y, larghezza, 20 + righe * kAltezzaRiga + 6);
    return *l;
}

// The SQL chooses the table and its order, while the hotel filter travels separately in criterio
// and is left to RiempiLista. A caller that forgets criterioHotel would not restrict the list to
// the current hotel. Read errors are not caught here.
void EditoreFR3::riempi(ui::ListBox& lista, QLabel& testata, const framework::Colonne& colonne, const char* database,
                        const std::string& tabellaOSql, const std::string& criterio) {
    framework::readArchive(folder_, database, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(tabellaOSql, db::RecordsetType::Snapshot);
        framework::RiempiLista(rs, criterio, lista, testata, colonne, kRigheLista, state_.CodiceAssistenza);
    });
}

// Sorted by Sigla when the form is activated; after a write the table is read by its bare name,
// with no order requested.
void EditoreFR3::riempiCameriere(bool ordinate) {
    riempi(*List1, *Label2, colonneCameriere(), kCameriere, ordinate ? "SELECT * FROM Cameriere ORDER BY Sigla" : "Cameriere",
           criterioHotel());
}

void EditoreFR3::List1Click(int riga) {
    if (riga < 0 || riga >= List1->count()) return;
    // A line starting with ANNA and padded to the column gives six characters, trimmed back to
    // ANNA. Calling invio(0) next loads the row just as Enter in the box would.
    Text1(0).setValue(text::Trim(text::Left(List1->item(riga), 6)));
    invio(0);
}

// Pairs the key columns with the trimmed box texts. A box listed in chiave must have a campo,
// since a null pointer cannot become a column name. The flag says whether the key is for a
// deletion; this version makes no difference between the two.
std::vector<EditoreFR3::Campo> EditoreFR3::chiave(bool) {
    std::vector<Campo> c;
    for (int i : scheda_.chiave) c.push_back({scheda_.caselle[static_cast<size_t>(i)].campo, db::Value(cercato(i))});
    return c;
}

void EditoreFR3::scriviCampi(db::Recordset& rs) {
    // A box without a campo is for display and is skipped, like the operator's name in ArchCamAss.
    // NumeroHotel has no box, so registra sets it.
    for (size_t i = 0; i < scheda_.caselle.size(); ++i)
        if (const char* campo = scheda_.caselle[i].campo) rs.field(campo) = db::Value(Text1(static_cast<int>(i)).value());
}

// Accepts everything by default. The argument is the button's index: registra passes 0, cancella
// passes 2.
bool EditoreFR3::accetta(int) { return true; }

// Text and values grow together, so the question marks and valori stay in the same order. For
// ArchCamAss the condition is NumeroHotel = ? AND CodiceOp = ? AND NumeroCamera = ?, with three
// values. Whatever valori held before is replaced.
std::string EditoreFR3::sqlChiave(std::vector<db::Value>& valori, bool cancella) {
    std::string sql = std::string("SELECT * FROM ") + scheda_.tabella + " WHERE NumeroHotel = ?";
    valori = {db::Value(static_cast<int>(state_.NumeroHotel))};
    for (Campo& c : chiave(cancella)) {
        sql += " AND " + c.nome + " = ?";
        valori.push_back(std::move(c.valore));
    }
    return sql;
}

framework::RecordQuery EditoreFR3::queryRiga() {
    framework::RecordQuery q;
    q.sql = sqlChiave(q.params, false);
    return q;
}

// Remembers the result in caricata_ even when no row matches, so callers must test rows(). The
// reference points at that member and shows the new content after the next load, save or deletion.
const framework::LoadedRecord& EditoreFR3::caricaRiga() {
    framework::readArchive(folder_, scheda_.database,
                           [&](db::Database& d) { caricata_ = framework::LoadedRecord(d, queryRiga()); });
    return caricata_;
}

// Returns false, with nothing written and no message, when a required box is empty or accetta
// refuses. The boxes are cleaned first because both the checks and the key are read from them.
bool EditoreFR3::registra() {
    for (size_t i = 0; i < scheda_.caselle.size(); ++i)
        if (scheda_.caselle[i].campo) normalizza(static_cast<int>(i));
    for (int i : scheda_.richieste)
        if (vuota(i)) return false;
    if (!accetta(0)) return false;
    const framework::RecordQuery riga = queryRiga();
    framework::LoadedRecord scritta;
    scriviArchivio(folder_, scheda_.database, [&](db::Database& d) {
        // The row the boxes were loaded from, read again under the write's lock.
        if (caricata_.isFor(riga)) caricata_.require(d, std::string("la riga di \"") + scheda_.caption + "\"");
        std::vector<db::Value> valori;
        const std::string sql = sqlChiave(valori, false);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Dynaset, valori);
        if (rs.eof()) rs.addNew();
        else rs.edit();
        rs.field("NumeroHotel") = db::Value(static_cast<int>(state_.NumeroHotel));
        scriviCampi(rs);
        rs.update();
        // Read back inside the same transaction, so a second save of this key is compared with
        // what was just written. It waits in a local until scriviArchivio has returned; if the
        // write throws, caricata_ keeps its former content.
        scritta = framework::LoadedRecord(d, queryRiga());
    });
    caricata_ = std::move(scritta);
    return true;
}

// Cleans and checks the key boxes alone, so an empty description does not stop a deletion. The
// question comes last, once the key is complete and accetta has agreed, and its default answer is
// No.
EditoreFR3::Cancellazione EditoreFR3::cancella() {
    for (int i : scheda_.chiave) normalizza(i);
    for (int i : scheda_.chiave)
        if (vuota(i)) return Cancellazione::ChiaveVuota;
    if (!accetta(2)) return Cancellazione::Rifiutata;
    if (!ui::dialogs().askYesNoDefaultNo("Sei sicuro?", scheda_.titoloCancella)) return Cancellazione::No;
    scriviArchivio(folder_, scheda_.database, [&](db::Database& d) {
        std::vector<db::Value> valori;
        const std::string sql = sqlChiave(valori, true);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Dynaset, valori);
        // Removes the first match. If another station has already deleted the row, nothing is
        // removed and the result is still Si.
        if (!rs.eof()) rs.remove();
    });
    // Forgotten so that a later save under the same key is not compared with a row that no longer
    // exists.
    caricata_ = {};
    return Cancellazione::Si;
}

void EditoreFR3::T_Click(int index) {
    // Qt does not support exceptions leaving a slot, so whatever a write or a list refill throws
    // is shown here and the form stays open.
    try {
        switch (index) {
        case 0:
            if (registra()) dopoRegistra();
            break;
        case 1: {
            // Set before the print form is built, because the form is given state_.
            state_.NomeStampa = scheda_.nomeStampa;
            framework::filtered::Stampa form(state_, folder_, this);
            showModal(form);
            break;
        }
        case 2:
            // A key box left empty does nothing: no question, the focus stays.
            if (const Cancellazione c = cancella(); c == Cancellazione::No || c == Cancellazione::Si)
                dopoCancella(c == Cancellazione::Si);
            break;
        default: accept();
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
}

// ------------------------------------------------------------------ ArchOp
namespace {

// The lengths 6, 40 and 40 match the text fields of tabellaCameriere, so change them together.
// Boxes 0 and 1 must be filled; the notes may stay empty.
SchedaEditore schedaOperatori() {
    return {.formName = "ArchOp",
            .caption = "Codici Operatori",
            .database = kCameriere,
            .tabella = "Cameriere",
            .caselle = {{"Sigla", 6, "Sigla"}, {"Descrizione", 40, "Descrizione"}, {"Note personali", 40, "NotePersonali"}},
            .chiave = {0},
            .richieste = {0, 1},
            .nomeStampa = "Cameriere",
            .titoloCancella = "Cancella Operatori"};
}

} // namespace

QFont EditoreFR3::grassetto(QFont f) {
    f.setBold(true);
    return f;
}

int EditoreFR3::larghezzaCaratteri(int n) {
    return QFontMetrics(ui::fixedPitchFont()).horizontalAdvance(QString(n, 'X')) + 30;
}

// The step is chosen so that the last button ends at the right margin, apart from integer
// rounding. With a margin of 10 and a width of 700 it would be (700 - 20 - 110) / 3 = 190: the
// buttons start at 10, 200, 390 and 580, and the last ends at 690.
void EditoreFR3::disponiTasti(int y, int larghezza) {
    const int w = 110, passo = (larghezza - 2 * kMargine - w) / 3;
    for (int i = 0; i < 4; ++i) T(i).setGeometry(kMargine + passo * i, y, w, 34);
}

// Completes the form from the list downwards and fixes its size, so a constructor calls it after
// placing what stands above. The buttons start 10 below the list and are 34 high, which leaves 10
// of the 54 added to fine as the bottom margin.
void EditoreFR3::listaCameriere(int y, int righe) {
    List1 = &nuovaLista(Label2, kMargine, y, larghezzaCaratteri(92), righe);
    List1->setObjectName("List1");
    const int fine = y + 20 + righe * kAltezzaRiga + 6;
    disponiTasti(fine + 10, larghezzaCaratteri(92) + 2 * kMargine);
    setFixedSize(larghezzaCaratteri(92) + 2 * kMargine, fine + 54);
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List1Click(List1->lines().row(it)); });
    // On opening and again when the print window closes.
    setOnActivate([this] {
        // This handler runs outside T_Click, so it needs its own catch. The focus goes to the
        // first box even when the list could not be read.
        try {
            riempiCameriere(true);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
        }
        Text1(0).setFocus();
    });
}

ArchOp::ArchOp(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : EditoreFR3(schedaOperatori(), state, folder, parent) {
    listaCameriere(kMargine + kRiga * 3 + 6, 14);
}

// Enter leads from the code to the description, then the notes, then the Registra button. At the
// code it also loads the row through caricaRiga, which is what lets registra compare it later.
bool ArchOp::invio(int index) {
    normalizza(index);
    switch (index) {
    case 0: {
        if (vuota(0)) return false;
        std::optional<std::pair<std::string, std::string>> trovata;
        try {
            const framework::LoadedRecord& r = caricaRiga();
            // NULL fields are shown as empty text.
            auto testo = [&r](const char* campo) {
                const db::Value v = r.value(campo);
                return v.isNull() ? std::string() : v.toText();
            };
            if (!r.rows().empty()) trovata.emplace(testo("Descrizione"), testo("NotePersonali"));
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
        }
        // For a new code, and equally after a read error, the old description and notes are
        // cleared, so they cannot be recorded under the code just typed.
        Text1(1).setValue(trovata ? trovata->first : "");
        Text1(2).setValue(trovata ? trovata->second : "");
        Text1(1).setFocus();
        return false;
    }
    case 1:
        if (!vuota(1)) Text1(2).setFocus();
        return false;
    default: T(0).setFocus(); return false;
    }
}

void ArchOp::dopoRegistra() {
    riempiCameriere(false);
    for (int i = 0; i < 3; ++i) Text1(i).setValue("");
    Text1(0).setFocus();
}

// The boxes keep their text even after a deletion; the list is read again only if the clerk said
// yes.
void ArchOp::dopoCancella(bool si) {
    if (si) riempiCameriere(false);
    Text1(0).setFocus();
}

// ------------------------------------------------------------------ ArchCamAss
namespace {

// The key is operator plus room, so one operator can have several rows. As these are the sole
// stored boxes, recording an existing pair edits that row to the same values and adds no second
// one. Box 1 has no column and is never written.
SchedaEditore schedaCamereAssegnate() {
    return {.formName = "ArchCamAss",
            .caption = "Assegnazione camere di competenza",
            .database = kCameriere,
            .tabella = "CamereAssegnate",
            .caselle = {{"Sigla", 6, "CodiceOp"}, {"Nome Operatore", 40, nullptr}, {"Camera Assegnata", 40, "NumeroCamera"}},
            .chiave = {0, 2},
            .richieste = {0, 2},
            .nomeStampa = "CamereAssegnate",
            .titoloCancella = "Cancella Camere Assegnate"};
}

framework::Colonne colonneCamere() {
    framework::Colonne c;
    framework::impostaColonne(c, {{"N.Camera", "NumeroCamera", 9}});
    return c;
}

} // namespace

ArchCamAss::ArchCamAss(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : EditoreFR3(schedaCamereAssegnate(), state, folder, parent) {
    Text1(1).setEnabled(false);
    // The widest box is 7 * 40 + 12 = 292 pixels and this adds 320, so the room list starts 28
    // pixels to its right.
    const int xCamere = kMargine + kEtichetta + 7 * 40 + 40;
    List2 = &nuovaLista(Label3, xCamere, kMargine, larghezzaCaratteri(12), 4);
    List2->setObjectName("List2");
    List2->setHeader("N.Camera");
    QObject::connect(&List2->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List2Click(List2->lines().row(it)); });
    listaCameriere(kMargine + kRiga * 3 + 40, 12);
}

// For hotel 1 and code MR the criterion reads NumeroHotel = 1 And CodiceOp = 'MR'. The code is
// taken from box 0 at the time of the call, so that box must still hold the operator.
void ArchCamAss::riempiCamere(bool ordinate) {
    riempi(*List2, *Label3, colonneCamere(), kCameriere,
           ordinate ? "SELECT * FROM CamereAssegnate ORDER BY NumeroCamera" : "CamereAssegnate",
           criterioHotel() + " And CodiceOp = " + quotato(cercato(0)));
}

bool ArchCamAss::invio(int index) {
    try {
        if (index == 0) {
            normalizza(0);
            if (vuota(0)) return false;
            std::optional<std::string> nome;
            framework::readArchive(folder_, kCameriere, [&](db::Database& d) {
                db::Recordset rs = d.openRecordset("SELECT Descrizione FROM Cameriere WHERE NumeroHotel = ? AND Sigla = ?",
                                                   db::RecordsetType::Snapshot,
                                                   {db::Value(static_cast<int>(state_.NumeroHotel)), db::Value(cercato(0))});
                // An operator whose description is NULL gives an empty text rather than no value,
                // so the code still counts as found and its rooms are listed.
                if (!rs.eof()) nome = rs.field(0).value().isNull() ? "" : rs.field(0).value().toText();
            });
            // An unknown code empties the name and leaves the list as it was.
            Text1(1).setValue(nome.value_or(""));
            if (nome) riempiCamere(true);
            Text1(2).setFocus();
        } else if (index == 2) {
            const std::string camera = normalizza(2);
            bool trovata = false;
            framework::readArchive(folder_, archives::file::NumeriCamere, [&](db::Database& d) {
                db::Recordset rs = d.openRecordset("SELECT NumeroCamera FROM NumeriCamere WHERE NumeroHotel = ? AND "
                                                   "NumeroCamera = ?",
                                                   db::RecordsetType::Snapshot,
                                                   {db::Value(static_cast<int>(state_.NumeroHotel)), db::Value(camera)});
                trovata = !rs.eof();
            });
            // A room that the hotel does not have is wiped and the focus stays for another try. A
            // read error skips this step and leaves the typed number in place.
            if (trovata) {
                T(0).setFocus();
            } else {
                Text1(2).setValue("");
                Text1(2).setFocus();
            }
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
    return false;
}

// Copies the number into the box without running invio, so nothing is looked up and the focus is
// not moved on to Registra.
void ArchCamAss::List2Click(int riga) {
    if (riga < 0 || riga >= List2->count()) return;
    Text1(2).setValue(text::Trim(text::Left(List2->item(riga), 6)));
}

// Box 0 keeps the operator, which riempiCamere needs, and several rooms can be assigned in a row
// without typing the code again.
void ArchCamAss::dopoRegistra() {
    riempiCamere(false);
    Text1(2).setValue("");
    Text1(2).setFocus();
}

void ArchCamAss::dopoCancella(bool si) {
    if (si) riempiCamere(false);
    Text1(2).setFocus();
}

} // namespace floorrota
