/*
 * Builds three housekeeping forms on EditoreFR3: tidy-up minutes per room type, headings of eight
 * columns, and recurring room services. For each, a SchedaEditore describes the boxes, while the
 * constructor lays them out and wires list clicks to handlers. Enter runs invio, which normalises
 * or checks a box and moves the focus. Loading through caricaRiga also sets caricata_, the copy
 * Registra compares with the stored row, so it has to follow the key on screen. Saving depends on
 * accetta passing before scriviCampi, which converts the number boxes without testing them again.
 * ArchControlli is the exception: Enter stores at once and a list click deletes.
 */
#include "programs/FloorRota/editori_tabelle.h"

#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/definitions.h"
#include "framework/period.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontMetrics>

#include <cctype>
#include <limits>

namespace floorrota {

long long numeroIniziale(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const bool meno = i < s.size() && s[i] == '-';
    if (meno) ++i;
    long long n = 0;
    // Once the value exceeds the int range, further digits are read but no longer added, so a long
    // run of digits cannot overflow: "99999999999" stops growing at 9999999999. A blank after the
    // minus ends the number, so "- 5" reads 0.
    for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i)
        n = n > std::numeric_limits<int>::max() ? n : n * 10 + (s[i] - '0');  // far past any field
    return meno ? -n : n;
}

// The strict counterpart of numeroIniziale, used where a value is stored or matched. "2,5" reads 2
// there, enough for Enter to move on, but gives nothing here, so accetta can refuse it.
std::optional<int> interoCampo(std::string_view s) {
    const std::optional<int16_t> n = text::WholeInteger(s);
    return n ? std::optional<int>(*n) : std::nullopt;
}

namespace {

// A looked-up field as a box shows it.
std::string testo(const db::Value& v) { return v.isNull() ? "" : v.toText(); }
std::string testo(const db::Field& f) { return testo(f.value()); }

void avvisa(const std::string& messaggio, const char* caption) {
    ui::dialogs().message(messaggio, caption, ui::Icon::Warning);
}

} // namespace

// ------------------------------------------------------------------ ArchTempiR
namespace {

// Box 1 has no field because it only shows the description found for the type. Only the type is
// listed as required; the minutes are checked in ArchTempiR::accetta, where they can get their own
// message.
SchedaEditore schedaTempi() {
    return {.formName = "ArchTempiR",
            .caption = "Assegnazione tempi di lavoro",
            .database = kCameriere,
            .tabella = "TempiRiassetto",
            .caselle = {{"Tipo Camera", 6, "TipoCamera"},
                        {"", 40, nullptr},
                        {"Tempi di riassetto fermate (minuti)", 40, "MinutiF", 1},
                        {"Tempi di riassetto partenze (minuti)", 40, "MinutiP", 1}},
            .chiave = {0},
            .richieste = {0},
            .nomeStampa = "TempiRiassetto",
            .titoloCancella = "Cancella Tempi Riassetto"};
}

} // namespace

ArchTempiR::ArchTempiR(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : EditoreFR3(schedaTempi(), state, folder, parent) {
    constexpr int etichetta = 250, minuti = 70;
    for (int i = 0; i < 4; ++i) {
        const int y = kMargine + kRiga * i;
        Label1(i).setGeometry(kMargine, y + 3, etichetta, 18);
        Text1(i).setGeometry(kMargine + etichetta, y, i >= 2 ? minuti : Text1(i).width(), 22);
        if (i >= 2) Text1(i).setAlignment(Qt::AlignRight);
    }
    // Filled only by invio(0) from the room type archive, so the clerk cannot type in it.
    Text1(1).setEnabled(false);
    const int y = kMargine + kRiga * 4 + 6, righe = 12;
    const int tipi = larghezzaCaratteri(48), tempi = larghezzaCaratteri(21);
    List1 = &nuovaLista(Label2, kMargine, y, tipi, righe);
    List1->setObjectName("List1");
    List2 = &nuovaLista(Label3, 2 * kMargine + tipi, y, tempi, righe);
    List2->setObjectName("List2");
    const int larghezza = 3 * kMargine + tipi + tempi, fine = y + 20 + righe * kAltezzaRiga + 6;
    disponiTasti(fine + 10, larghezza);
    setFixedSize(larghezza, fine + 54);
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List1Click(List1->lines().row(it)); });
    QObject::connect(&List2->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List2Click(List2->lines().row(it)); });
    // Every activation reads both lists again, which also puts List2 back in type order after a
    // save or deletion has refilled it as stored. The focus is set outside the try, so the clerk
    // lands on the type box even when reading fails.
    setOnActivate([this] {
        try {
            riempiTipi();
            riempiTempi(true);
        } catch (const std::exception& e) {
            ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
        }
        Text1(0).setFocus();
    });
}

// Lists only types whose Tipologia is kCamera. Enter on a typed code is wider and accepts any type
// of the hotel.
void ArchTempiR::riempiTipi() {
    framework::Colonne c;
    framework::impostaColonne(c, {{"Sigla", "Sigla", 7}, {"Descriz.", "Descrizione", 41}});
    riempi(*List1, *Label2, c, archives::file::TipiCamere, "SELECT * FROM TipiCamere ORDER BY Sigla",
           criterioHotel() + " And Tipologia = '" + archives::TipiCamere::kCamera + "'");
}

void ArchTempiR::riempiTempi(bool ordinate) {
    framework::Colonne c;
    framework::impostaColonne(c, {{"Tipo", "TipoCamera", 7}, {"Ferm.", "MinutiF", 7}, {"Part.", "MinutiP", 7}});
    riempi(*List2, *Label3, c, kCameriere, ordinate ? "SELECT * FROM TempiRiassetto ORDER BY TipoCamera" : "TempiRiassetto",
           criterioHotel());
}

// The type is the first column and its box takes at most six characters, so the first six
// characters of the line are the whole code. Going through invio(0) then loads the minutes as if
// the code had been typed.
void ArchTempiR::List2Click(int riga) {
    if (riga < 0 || riga >= List2->count()) return;
    Text1(0).setValue(text::Trim(text::Left(List2->item(riga), 6)));
    invio(0);
}

bool ArchTempiR::invio(int index) {
    try {
        if (index == 0) {
            normalizza(0);
            if (vuota(0)) return false;
            const db::Value hotel(static_cast<int>(state_.NumeroHotel)), tipo(cercato(0));
            std::optional<std::string> descrizione;
            framework::readArchive(folder_, archives::file::TipiCamere, [&](db::Database& d) {
                // Whatever its Tipologia: a type left out of the list is still found here.
                db::Recordset rs = d.openRecordset("SELECT Descrizione FROM TipiCamere WHERE NumeroHotel = ? AND Sigla = ?",
                                                   db::RecordsetType::Snapshot, {hotel, tipo});
                // A type found with a null description gives an empty string, while a type not
                // found leaves the optional empty. The test below depends on that difference: only
                // an unknown type skips loading the minutes.
                if (!rs.eof()) descrizione = testo(rs.field(0));
            });
            Text1(1).setValue(descrizione.value_or(""));
            if (descrizione) {
                // A known type without stored times starts at "0" in both boxes. Enter does not
                // accept 0, so the clerk has to type real minutes to move on.
                std::string fermate = "0", partenze = "0";
                // Besides supplying the two values, this call records the row as loaded, and
                // Registra later checks that row for changes by another station.
                if (const framework::LoadedRecord& r = caricaRiga(); !r.rows().empty()) {
                    fermate = testo(r.value("MinutiF"));
                    partenze = testo(r.value("MinutiP"));
                }
                Text1(2).setValue(fermate);
                Text1(3).setValue(partenze);
            }
            Text1(2).setFocus();
        } else if (index >= 2) {
            // Enter only needs a positive leading number, so "2,5" passes here as 2 and is stopped
            // later by accetta. Text without one, such as "0" or "abc", clears the box and keeps
            // the focus there.
            if (numeroIniziale(normalizza(index)) > 0) {
                if (index == 2) Text1(3).setFocus();
                else T(0).setFocus();
            } else {
                Text1(index).setValue("");
                Text1(index).setFocus();
            }
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
    return false;
}

// Runs before scriviCampi and guarantees that both minutes boxes convert. Only the stay-on minutes
// must be above zero: "20" with "0" for departures is accepted, while "20" with "2,5" is refused.
// Cancella skips these checks because chiave deals with a bad number itself.
bool ArchTempiR::accetta(int tasto) {
    if (tasto != 0) return true;
    if (numeroIniziale(Text1(2).value()) <= 0) return false;  // silently, as an empty code
    // Both fields are whole numbers: "2,5" or a lone "-" is refused, not cut.
    for (int i : {2, 3})
        if (!interoCampo(Text1(i).value())) {
            avvisa("Scrivere i minuti come numero intero.", scheda_.caption);
            Text1(i).setFocus();
            return false;
        }
    return true;
}

// Loading and Registra find the row by type alone, so changed minutes rewrite the same row.
// Cancella also needs the stay-on minutes to agree: if 20 is stored and the box holds 25, no row
// matches and nothing is deleted.
std::vector<EditoreFR3::Campo> ArchTempiR::chiave(bool cancella) {
    std::vector<Campo> c{{"TipoCamera", db::Value(cercato(0))}};
    if (cancella) {
        // Only the row whose stays minutes the box holds; a box that holds no whole number
        // matches none.
        const std::optional<int> fermate = interoCampo(normalizza(2));
        c.push_back({"MinutiF", fermate ? db::Value(*fermate) : db::Value()});
    }
    return c;
}

// The dereferences rely on accetta having passed with these same box values; an empty optional
// here would be undefined behaviour.
void ArchTempiR::scriviCampi(db::Recordset& rs) {
    rs.field("TipoCamera") = db::Value(Text1(0).value());
    rs.field("MinutiF") = db::Value(*interoCampo(Text1(2).value()));
    rs.field("MinutiP") = db::Value(*interoCampo(Text1(3).value()));
}

// The refill is in stored order, so a new type need not appear at its sorted place until the next
// activation. The departure minutes stay in their box until Enter on a known type replaces them.
void ArchTempiR::dopoRegistra() {
    riempiTempi(false);
    for (int i = 0; i < 3; ++i) Text1(i).setValue("");
    Text1(0).setFocus();
}

void ArchTempiR::dopoCancella(bool si) {
    if (si) riempiTempi(false);
    Text1(0).setFocus();
}

// ------------------------------------------------------------------ ArchControlli
namespace {

// No key or required boxes are listed because the key is the column chosen in Combo1, supplied by
// the chiave override. With nothing required, an empty heading can be stored too.
SchedaEditore schedaControlli() {
    return {.formName = "ArchControlli",
            .caption = "Impostazione titoli per guasti e controlli",
            .database = kColonneGC,
            .tabella = "ColonneGC",
            .caselle = {{"Intestazione :", 5, "Intestazione"}},
            .chiave = {},
            .richieste = {},
            .nomeStampa = "ColonneGC",
            .titoloCancella = "",
            .tasti = false};
}

} // namespace

ArchControlli::ArchControlli(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : EditoreFR3(schedaControlli(), state, folder, parent) {
    // Index 0 already belongs to the label of the only text box, so the label of the combo box
    // takes index 1.
    QLabel& etichetta = Label1.add(1, new QLabel(this));
    etichetta.setObjectName("Label1_1");
    ui::setText(etichetta, "N. Colonna :");
    etichetta.setGeometry(kMargine, kMargine + 3, kEtichetta, 18);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setGeometry(kMargine + kEtichetta, kMargine, 60, 22);
    for (int i = 1; i <= 8; ++i) Combo1->addItem(QString::number(i));
    Label1(0).move(kMargine, kMargine + kRiga + 3);
    Text1(0).move(kMargine + kEtichetta, kMargine + kRiga);

    const int y = kMargine + kRiga * 2 + 6, righe = 8, larghezza = larghezzaCaratteri(44);
    // The list box sorts its own lines by text, which is why riempiTitoli can read the table
    // without an ORDER BY. The column numbers have one digit, so text order is also number order.
    List1 = &nuovaLista(Label2, kMargine, y, larghezza, righe, true);
    List1->setObjectName("List1_0");
    const int fine = y + 20 + righe * kAltezzaRiga + 6;
    const char* didascalie[] = {"&Stampa", "&Esci"};
    for (int i = 0; i < 2; ++i) {
        QPushButton& b = Tasto.add(i, new QPushButton(this));
        b.setObjectName(QString("Tasto_%1").arg(i));
        ui::setText(b, didascalie[i]);
        b.setAutoDefault(false);
        b.setGeometry(i == 0 ? kMargine : larghezza + kMargine - 110, fine + 10, 110, 34);
        if (i == 1) b.setFont(grassetto(b.font()));
    }
    Tasto.on(&QPushButton::clicked, [this](int i) { Tasto_Click(i); });
    setFixedSize(larghezza + 2 * kMargine, fine + 54);

    Combo1->setCurrentIndex(0);
    // Called by hand before the signal is connected, so column 1 is loaded exactly once during
    // construction. List1 has to exist by now, because Combo1Click refills it.
    Combo1Click();
    QObject::connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1Click(); });
    // List1Click is not virtual. The lambda reaches this class's deleting version because `this`
    // is an ArchControlli; a call through an EditoreFR3 reference would run the base version,
    // which fills the key box instead.
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List1Click(List1->lines().row(it)); });
    setOnActivate([this] { Combo1->setFocus(); });
}

// The number comes from the position, not the text: index 0 is column 1 and index 7 is column 8.
// The items must therefore stay in order from 1 without gaps.
int16_t ArchControlli::colonna() const { return static_cast<int16_t>(Combo1->currentIndex() + 1); }

void ArchControlli::riempiTitoli() {
    framework::Colonne c;
    framework::impostaColonne(c, {{"NC", "NumeroColonna", 3, "S", "R"}, {"Descrizione", "Intestazione", 40}});
    riempi(*List1, *Label2, c, kColonneGC, "ColonneGC", criterioHotel());
}

// Each change of column reloads the row, so that caricata_ belongs to the column Enter will store.
// Without it, Registra would compare the new column with the row of the previous one.
void ArchControlli::Combo1Click() {
    try {
        Text1(0).setValue(testo(caricaRiga().value("Intestazione")));
        riempiTitoli();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
}

// Enter stores directly because this form has no Registra button, so dopoRegistra is called here.
// When registra returns false, the list and the focus stay as they are.
bool ArchControlli::invio(int) {
    try {
        if (registra()) dopoRegistra();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
    return false;
}

std::vector<EditoreFR3::Campo> ArchControlli::chiave(bool) {
    return {{"NumeroColonna", db::Value(static_cast<int>(colonna()))}};
}

void ArchControlli::scriviCampi(db::Recordset& rs) {
    rs.field("NumeroColonna") = db::Value(static_cast<int>(colonna()));
    rs.field("Intestazione") = db::Value(Text1(0).value());
}

void ArchControlli::dopoRegistra() {
    riempiTitoli();
    Text1(0).setFocus();
}

void ArchControlli::dopoCancella(bool) {}

void ArchControlli::List1Click(int riga) {
    if (riga < 0 || riga >= List1->count()) return;
    const std::string voce = List1->item(riga);
    if (voce.empty() || voce == " ") return;
    // The number right-aligned in front; the heading after it is not read.
    const long long n = numeroIniziale(text::Left(voce, 6));
    try {
        db::Database d = db::Database::open(kColonneGC, folder_);
        db::Recordset rs = d.openRecordset("SELECT * FROM ColonneGC WHERE NumeroHotel = ? AND NumeroColonna = ?",
                                           db::RecordsetType::Dynaset,
                                           {db::Value(static_cast<int>(state_.NumeroHotel)), db::Value(static_cast<int>(n))});
        if (!rs.eof()) rs.remove();
        // Both are closed before riempiTitoli, which reads the same table again to show the list
        // without the deleted line.
        rs.close();
        d.close();
        riempiTitoli();
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
}

// Translates the two buttons here into the numbering of the four common ones: 0 becomes 1, Stampa,
// and 1 becomes 3, Esci.
void ArchControlli::Tasto_Click(int index) { T_Click(index == 0 ? 1 : 3); }

// ------------------------------------------------------------------ ServiziCamere
namespace {

// The interval is not part of the key, and the weekdays are not boxes at all. Changing either
// rewrites the same service, while changing a date, the description or the room points to a
// different one.
SchedaEditore schedaServizi() {
    return {.formName = "ServiziCamere",
            .caption = "Inserimento/Modifica servizi nelle camere",
            .centrato = false,
            .database = kServiziCamere,
            .tabella = "ServiziCamere",
            .caselle = {{"Data Inizio", 10, "DataInizio"},
                        {"Data Fine", 10, "DataFine"},
                        {"Ogni quanti giorni", 2, "Ogni", 1},
                        {"Descrizione", 50, "Descrizione"},
                        {"N.Camera", 6, "NumeroCamera"}},
            .chiave = {0, 1, 3, 4},
            .richieste = {0, 1, 3, 4},
            .nomeStampa = "ServiziCamere",
            .titoloCancella = "Cancella Servizi"};
}

// dd/mm/yyyy as the archive keeps it, by position.
std::string aaaammgg(const std::string& data) { return text::Mid(data, 7, 4) + text::Mid(data, 4, 2) + text::Mid(data, 1, 2); }

// The constructor measures this text to place the check boxes, so its spacing decides where they
// stand. It must keep seven letters, or the search for the next one runs off the end.
constexpr char kGiorni[] = "L     M   M    G   V    S    D";

} // namespace

ServiziCamere::ServiziCamere(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : EditoreFR3(schedaServizi(), state, folder, parent) {
    Text1(2).setAlignment(Qt::AlignRight);
    Text1(2).resize(30, Text1(2).height());
    // The weekdays take the row after the interval, their letters above them.
    const int xGiorni = kMargine + kEtichetta, yGiorni = kMargine + kRiga * 3;
    auto* lettere = new QLabel(this);
    lettere->setObjectName("Label1_5");
    ui::setText(*lettere, kGiorni);
    lettere->setGeometry(xGiorni, yGiorni - 4, 260, 16);
    const QFontMetrics fm(lettere->font());
    const std::string giorni = kGiorni;
    for (int i = 0, at = 0; i < 7; ++i, ++at) {
        // Jumps over the blanks to the next letter: the first is at index 0, the second at 6, the
        // third at 10. The loop's own step moves past the letter just used, so the two M are not
        // taken as one.
        at = static_cast<int>(giorni.find_first_not_of(' ', static_cast<size_t>(at)));
        QCheckBox& c = Chk.add(i, new QCheckBox(this));
        c.setObjectName(QString("Chk_%1").arg(i));
        const int centro = xGiorni + fm.horizontalAdvance(QString::fromLatin1(giorni.substr(0, static_cast<size_t>(at)))) +
                           fm.horizontalAdvance(QChar(giorni[static_cast<size_t>(at)])) / 2;
        c.setGeometry(centro - 7, yGiorni + 12, 18, 18);
    }
    for (int i = 3; i < 5; ++i) {
        // Moves the last two boxes down by one row and 8 pixels to clear the weekdays. With the
        // present constants the check boxes end at 124 and the description starts at 130.
        const int y = kMargine + kRiga * (i + 1) + 8;
        Label1(i).move(kMargine, y + 3);
        Text1(i).move(kMargine + kEtichetta, y);
    }
    const int y = kMargine + kRiga * 6 + 14, righe = 12, larghezza = larghezzaCaratteri(98);
    List1 = &nuovaLista(Label2, kMargine, y, larghezza, righe);
    List1->setObjectName("List1");
    const int fine = y + 20 + righe * kAltezzaRiga + 6;
    disponiTasti(fine + 10, larghezza + 2 * kMargine);
    setFixedSize(larghezza + 2 * kMargine, fine + 54);
    move(Form::twips(600), Form::twips(900));
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* it) { List1Click(List1->lines().row(it)); });
    // Once, at load: a list line clicked keeps its place while services are entered.
    try {
        riempiServizi(true);
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
}

// The column widths are also the layout that List1Click cuts apart by position, so a change here
// must be matched there.
void ServiziCamere::riempiServizi(bool tutti) {
    framework::Colonne c;
    framework::impostaColonne(c, {{"Dal", "DataInizio", 11},
                                  {"al", "DataFine", 11},
                                  {"Ogni", "Ogni", 5},
                                  {"LMMGVSD", "GiorniSettimana", 8},
                                  {"Descrizione", "Descrizione", 51},
                                  {"Camera", "NumeroCamera", 7}});
    riempi(*List1, *Label2, c, kServiziCamere, "ServiziCamere", tutti ? "DataInizio <> ''" : criterioHotel());
}

// The expanded text goes back into the box before the check, whatever the result. On false the
// callers leave the focus alone, so the clerk can correct the date.
bool ServiziCamere::dataValida(int index) {
    std::string t = normalizza(index);
    framework::SistemaData(t);
    Text1(index).setValue(t);  // an invalid date stays in its box as typed
    return state_.ControllaData(t) == 1;
}

bool ServiziCamere::invio(int index) {
    switch (index) {
    case 0:
        if (dataValida(0)) Text1(1).setFocus();
        break;
    case 1:
        if (dataValida(1)) {
            std::string inizio = Text1(0).value(), fine = Text1(1).value();
            // The start is checked again because the clerk can reach the end box without pressing
            // Enter in the first one. The order is compared only when the start is a date;
            // otherwise, or when the order is wrong, the focus returns to the start.
            const bool inOrdine = state_.ControllaData(inizio) == 1 && framework::ControllaDate(inizio, fine) == 1;
            (inOrdine ? Text1(2) : Text1(0)).setFocus();
        }
        break;
    case 2:
        normalizza(2);
        Chk(0).setFocus();
        break;
    case 3:
        normalizza(3);
        Text1(4).setFocus();
        break;
    default:
        normalizza(4);
        T(0).setFocus();
    }
    return false;
}

void ServiziCamere::List1Click(int riga) {
    if (riga < 0 || riga >= List1->count()) return;
    const std::string voce = List1->item(riga);
    if (voce.empty() || voce == " ") return;
    // Positions count from 1, and each column starts one character after the width of the one
    // before: 1, then 1 + 11 + 1 = 13, then 25, 31, 40 and 92. The widths come from riempiServizi.
    auto pezzo = [&](int da, int quanti) { return text::Trim(text::Mid(voce, da, quanti)); };
    Text1(0).setValue(pezzo(1, 10));
    Text1(1).setValue(pezzo(13, 10));
    Text1(2).setValue(pezzo(25, 4));
    std::string giorni;
    for (int i = 0; i < 7; ++i) {
        Chk(i).setChecked(text::Mid(voce, 31 + i, 1) == "S");
        giorni += Chk(i).isChecked() ? 'S' : 'N';
    }
    Text1(3).setValue(pezzo(40, 50));
    Text1(4).setValue(pezzo(92, 6));
    // The service as the list showed it: Registra refuses once another station has changed or
    // deleted it since. A line of no stored service of this hotel is a new one's model.
    try {
        // The list can show services of other hotels, so this read first tells whether the line is
        // a stored service of the current one. If not, the empty result stays loaded and Registra
        // can add a new row.
        if (!caricaRiga().rows().empty()) {
            const std::optional<int> ogni = interoCampo(Text1(2).value());
            // Replaces the values just read with those on the clicked line, which may be older, so
            // a change made since the list was filled is noticed. Their order must match the
            // SELECT in queryRiga: weekdays first, then interval.
            caricata_ = framework::LoadedRecord({{db::Value(giorni), ogni ? db::Value(*ogni) : db::Value()}}, queryRiga());
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), scheda_.caption, ui::Icon::Critical);
    }
}

framework::RecordQuery ServiziCamere::queryRiga() {
    framework::RecordQuery q = EditoreFR3::queryRiga();
    // Overwrites the first eight characters, so it relies on the base query starting with exactly
    // "SELECT *". The weekdays and the interval are enough to compare, as the other fields written
    // are the key that found the row.
    q.sql.replace(0, std::string_view("SELECT *").size(), "SELECT GiorniSettimana, Ogni");
    return q;
}

bool ServiziCamere::accetta(int tasto) {
    // The boxes are checked by Enter only: a date typed and never entered, or an end before
    // the start, would be stored cut by position.
    if (const auto errore = framework::checkPeriod(Text1(0).value(), Text1(1).value(), state_,
                                                   framework::PeriodOrder::FirstNotAfterLast)) {
        avvisa(errore->message, scheda_.caption);
        // The box number in the error serves directly as an index of Text1, which works because
        // the two dates are boxes 0 and 1.
        Text1(errore->box).setFocus();
        return false;
    }
    // Asked only for Registra, which stores the interval; Cancella finds the row without it.
    if (tasto == 0 && !interoCampo(Text1(2).value())) {
        avvisa("Scrivere ogni quanti giorni come numero intero.", scheda_.caption);
        Text1(2).setFocus();
        return false;
    }
    return true;
}

// The dates are turned into the stored form before comparing: "05/03/2024" becomes "20240305". The
// same four fields serve loading, Registra and Cancella, so the parameter is not needed.
std::vector<EditoreFR3::Campo> ServiziCamere::chiave(bool) {
    return {{"DataInizio", db::Value(aaaammgg(cercato(0)))},
            {"DataFine", db::Value(aaaammgg(cercato(1)))},
            {"Descrizione", db::Value(cercato(3))},
            {"NumeroCamera", db::Value(cercato(4))}};
}

void ServiziCamere::scriviCampi(db::Recordset& rs) {
    std::string giorni;
    // One letter per day from Monday, so Monday and Thursday give "SNNSNNN". The length is always
    // seven, and List1Click reads the days back in the same order.
    for (int i = 0; i < 7; ++i) giorni += Chk(i).isChecked() ? 'S' : 'N';
    rs.field("DataInizio") = db::Value(aaaammgg(cercato(0)));
    rs.field("DataFine") = db::Value(aaaammgg(cercato(1)));
    rs.field("GiorniSettimana") = db::Value(giorni);
    rs.field("Ogni") = db::Value(*interoCampo(Text1(2).value()));
    rs.field("Descrizione") = db::Value(Text1(3).value());
    rs.field("NumeroCamera") = db::Value(Text1(4).value());
}

// From the first save on, the list holds only the current hotel's services, unlike the wider one
// shown at load. The boxes keep their contents, so a similar service can be entered by changing
// only what differs.
void ServiziCamere::dopoRegistra() {
    riempiServizi(false);
    Text1(0).setFocus();
}

void ServiziCamere::dopoCancella(bool si) {
    if (si) riempiServizi(false);
    Text1(0).setFocus();
}

} // namespace floorrota
