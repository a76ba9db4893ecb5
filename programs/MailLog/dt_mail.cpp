/*
 * Runs the mail desk: fields, a result list, the mail's text and buttons, whose events become
 * calls to the archive functions. The first activation prepares the archive and takes in the start
 * file. A search fills the list and chiavi_ together, so that a row's index finds its key;
 * choosing a row loads that mail into the fields and into caricata_, which the next save hands
 * back as proof of what the clerk saw. Saving validates the fields, then their characters, and
 * only then writes. Errors while searching, opening, saving or deleting end in a message and leave
 * the desk open.
 */
#include "programs/MailLog/dt_mail.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "platform/text/cp1252.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace maillog {

namespace {

constexpr const char kTitolo[] = "Archivio Mail";
constexpr const char kTitoloImpostazioni[] = "Impostazioni";

// Designed sizes, in twips. The layout rules measure the form from outside, title bar and
// borders included; Qt gives its inside, so they are added back.
constexpr int kLarghezza = 12000, kAltezza = 9000;
constexpr int kBordoX = 120, kBordoY = 405;
constexpr int kFrameX = 60, kFrameY = 60;
constexpr int kTastoL = 1935, kTastoH = 435, kTasto0X = 60;
constexpr int kListaX = 100, kListaY = 1560, kListaH = 2655;
constexpr int kTestoX = 75, kTestoY = 4320;
// Tops of the three rows of fields inside the frame, picked by Campo::riga.
constexpr int kRighe[] = {300, 720, 1140};
constexpr int kCampoH = 315, kEtichettaH = 285;

// The position in kCampi is the index in Text1, while `etichetta` is the index in Label1, and the
// two differ: Text1(1) has Label1(2). `massimo` counts characters, `riga` is an index into kRighe,
// and the X and L members are twips.
struct Campo {
    int etichetta;
    const char* didascalia;
    int massimo;
    int riga, etichettaX, etichettaL, campoX, campoL;
};

// Text1(0) .. Text1(7) with their labels.
constexpr Campo kCampi[] = {
    {0, "Ditta/Agen.", 20, 0, 120, 1080, 1260, 2400},
    {2, "N.Prenotazione ", 5, 0, 3780, 1400, 5200, 900},
    {1, "Referente", 100, 0, 6240, 900, 7200, 4500},
    {3, "N.Mail       ", 3, 1, 120, 1080, 1260, 600},
    {4, "Data Mail           ", 10, 1, 2000, 1400, 3400, 1200},
    {6, "Arrivo", 10, 1, 5200, 700, 5900, 1200},
    {7, "Partenza", 10, 1, 7260, 900, 8160, 1200},
    {8, "Oggetto", 100, 2, 120, 1080, 1260, 10440},
};
constexpr int kPuntoX = 4640, kPuntoL = 315;  // "?" right of the mail date

// Turns twips into pixels. Sizes are kept to at least 1 because disponi subtracts fixed margins
// from the window's size and can go below zero in a very small window.
QRect rettangolo(int x, int y, int w, int h) {
    return QRect(ui::Form::twips(x), ui::Form::twips(y), std::max(1, ui::Form::twips(w)), std::max(1, ui::Form::twips(h)));
}

// The text colour is set along with the background: with a dark system theme, light text on these
// light fields could not be read.
void sfondo(QWidget& w, QColor colore) {
    QPalette p = w.palette();
    p.setColor(QPalette::Base, colore);
    p.setColor(QPalette::Text, Qt::black);
    w.setPalette(p);
}

const QColor kGialloChiaro(255, 255, 192);

// The 1-based line of the first character Windows-1252 has no byte for, 0 when none.
int rigaNonArchiviabile(const QString& s) {
    int riga = 1;
    // Works on whole code points, so a character outside the basic plane, such as an emoji, is
    // tested once and not as two surrogates. A Greek omega on the second line returns 2.
    for (char32_t c : s.toUcs4()) {
        if (c == U'\n') ++riga;
        else if (text::unicodeToCp1252(c) < 0) return riga;
    }
    return 0;
}

// Some captions end in blanks, as "N.Mail       " does, which would show in the middle of a
// message.
std::string tolto(const std::string& didascalia) { return text::Trim(didascalia); }

// "Mail registrata." and the fields whose text was cut, by their labels, with their sizes.
std::string avvisoTagli(const std::vector<std::string>& campi) {
    // Pairs each archive field that can be cut with its position in kCampi, where the label the
    // clerk knows is found. A field missing here would be cut without being named, so the table
    // must cover whatever mailDaCampi puts in `tagliati`.
    const std::pair<const char*, int> desk[] = {{archives::MailLog::NPratica, 0},
                                                {archives::MailLog::NomeCliente, 2},
                                                {archives::MailLog::Oggetto, 7}};
    std::string elenco;
    for (const std::string& c : campi)
        for (const auto& [campo, i] : desk)
            if (c == campo)
                elenco += (elenco.empty() ? "" : ", ") + tolto(kCampi[i].didascalia) + " (" +
                          std::to_string(archives::textCapacity(*archives::fieldOf(archives::MailLog::def(), campo))) +
                          " caratteri)";
    return "Mail registrata.\r\n" + std::string(archives::kTestiTagliati) + elenco + ".";
}

} // namespace

DTMail::DTMail(framework::ProgramState& state, const std::filesystem::path& folder, QWidget* parent)
    : ui::Form(parent, Frame::Sizable), state_(state), folder_(folder) {
    setObjectName("DTMail");
    setCaption("Archiviazione Mail");

    SSFrame1 = new QGroupBox(this);
    ui::setText(*SSFrame1, "Dati Mail ");
    // `i` is at once the position in kCampi and the index in Text1; the Enter handler captures it,
    // so invio knows which field it came from.
    for (int i = 0; i < 8; ++i) {
        const Campo& c = kCampi[i];
        QLabel& l = Label1.add(c.etichetta, new QLabel(SSFrame1));
        ui::setText(l, c.didascalia);
        // 15 twips are one pixel: the label sits that much lower than its box.
        l.setGeometry(rettangolo(c.etichettaX, kRighe[c.riga] + 15, c.etichettaL, kEtichettaH));
        ui::TextBox& t = Text1.add(i, new ui::TextBox(SSFrame1));
        t.setObjectName(QString("Text1_%1").arg(i));
        t.setMaxChars(c.massimo);
        t.setGeometry(rettangolo(c.campoX, kRighe[c.riga], c.campoL, kCampoH));
        sfondo(t, Qt::white);
        t.setOnEnter([this, i](ui::TextBox&) { return invio(i); });
    }
    // The header of the list: RiempiLista writes it, nobody sees it.
    QLabel& testata = Label1.add(5, new QLabel(SSFrame1));
    testata.hide();

    List1 = new ui::ListBox(SSFrame1);
    List1->setObjectName("List1_0");
    List1->setHeader("");
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::TypeWriter);
    courier.setFixedPitch(true);
    courier.setPointSizeF(7.8);
    List1->lines().setFont(courier);
    sfondo(List1->lines(), kGialloChiaro);

    Text2 = new QPlainTextEdit(SSFrame1);
    Text2->setObjectName("Text2");
    QFont lucida(QStringLiteral("Lucida Console"));
    lucida.setStyleHint(QFont::TypeWriter);
    lucida.setPointSizeF(10.2);
    Text2->setFont(lucida);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of entering a tab character, so the tab order set below
    // also works from inside the text.
    Text2->setTabChangesFocus(true);
    sfondo(*Text2, kGialloChiaro);

    struct Tasto {
        int indice;
        const char* didascalia;
        QWidget* dove;
    };
    // The first number is the button's index in T, on which the click handler switches. The order
    // of the rows has no bearing on the layout: disponi places the six buttons of the form, and
    // "?" sits in the frame beside the date.
    const Tasto tasti[] = {{0, "&Registra", this},           {5, "&Cancella", this},
                           {2, "Outlook Express", this},     {3, "Microsoft Outlook", this},
                           {6, "&Stampa", this},             {1, "&Esci", this},
                           {4, "?", SSFrame1}};
    for (const Tasto& d : tasti) {
        QPushButton& b = T.add(d.indice, new QPushButton(d.dove));
        b.setObjectName(QString("T_%1").arg(d.indice));
        ui::setText(b, d.didascalia);
        // In a Qt dialog an auto-default button can be pressed by Enter typed in a field; here
        // Enter must search and must not also register or delete.
        b.setAutoDefault(false);
    }
    T(4).setGeometry(rettangolo(kPuntoX, kRighe[1], kPuntoL, kCampoH));
    QFont grassetto = T(1).font();
    grassetto.setBold(true);
    T(1).setFont(grassetto);
    // "&Stampa" and "?" carry no action: nothing on this desk prints or asks for help.
    T.on(&QPushButton::clicked, [this](int i) {
        switch (i) {
        case 0: registra(); break;
        case 1: accept(); break;
        case 2: programmaMail(1); break;
        case 3: programmaMail(2); break;
        case 5: cancella(); break;
        default: break;
        }
    });
    QObject::connect(&List1->lines(), &QListWidget::itemClicked, this,
                     [this](QListWidgetItem* item) { apri(List1->lines().row(item)); });
    // Activation covers the keyboard. Where a double click raises both signals, apri loads the
    // same row again.
    QObject::connect(&List1->lines(), &QListWidget::itemActivated, this,
                     [this](QListWidgetItem* item) { apri(List1->lines().row(item)); });

    QWidget* ordine[] = {&Text1(0), &Text1(1), &Text1(2), &Text1(3), &Text1(4), &T(4),
                         &Text1(5), &Text1(6), &Text1(7), &List1->lines(), Text2, &T(0),
                         &T(5),     &T(2),     &T(3),     &T(6),     &T(1)};
    // setTabOrder links two widgets at a time, so the chain is built pair by pair, in the array's
    // order.
    for (size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    // Load.
    state_.GiorniMese.fill();
    state_.NumeroHotel = 1;
    setMaximised(kLarghezza, kAltezza, [this](int w, int h) { disponi(w, h); });
    disponi(twips(kLarghezza - kBordoX), twips(kAltezza - kBordoY));
    setOnActivate([this] { attiva(); });
}

// Takes the inner size in pixels and places what depends on it: the six lower buttons, the frame,
// the list and the text. The fields keep the places the constructor gave them.
void DTMail::disponi(int width, int height) {
    // Back to outer twips: at the designed size the inside is 11880 twips or 792 pixels wide, and
    // 792 * 15 + 120 gives 12000 again.
    const int W = width * 15 + kBordoX, H = height * 15 + kBordoY;
    // The tops of the buttons: for a height of 9000 this is 9000 - 870 - 50 = 8080.
    const int top = H - 2 * kTastoH - 50;
    int x = kTasto0X;
    // Three buttons go from the left edge rightwards, a step of 2085 twips apart: 60, 2145 and so
    // on.
    for (int i : {0, 5, 2}) {
        T(i).setGeometry(rettangolo(x, top, kTastoL, kTastoH));
        x += kTastoL + 150;
    }
    // The other three start at the right edge and go leftwards, so Esci stays in the corner at any
    // width.
    x = W - kTastoL - 150;
    for (int i : {1, 6, 3}) {
        T(i).setGeometry(rettangolo(x, top, kTastoL, kTastoH));
        x -= kTastoL + 150;
    }
    const int frameH = top - 50 - kFrameY;
    SSFrame1->setGeometry(rettangolo(kFrameX, kFrameY, W - 250, frameH));
    // The list keeps its height and the text takes what is left: with `top` at 8080 the frame is
    // 7970 high and the text 7970 - 100 - 4320 = 3550.
    Text2->setGeometry(rettangolo(kTestoX, kTestoY, W - 400, frameH - 100 - kTestoY));
    List1->setGeometry(rettangolo(kListaX, kListaY, W - 350 - kListaX, kListaH));
}

void DTMail::attiva() {
    // A window can be activated many times, for instance on coming back from another program;
    // running again would wipe the text being typed.
    if (attivato_) return;
    attivato_ = true;
    Text2->clear();
    disponi(width(), height());
    try {
        // Must precede any search or save. A failure is reported but does not close the desk, and
        // the start file is still read.
        CreaArchivioMail(folder_);
    } catch (const std::exception& e) {
        ui::dialogs().message("Impossibile preparare l'archivio " + std::string(kArchivio) + ": " + e.what() +
                                  "\r\nNessuna mail potrà essere registrata.",
                              kTitolo, ui::Icon::Critical);
    }
    // Only fills the fields: no search is started and nothing is saved. The number 1 and today's
    // date are proposals the clerk can change.
    if (const auto avvio = leggiFileAvvio(folder_)) {
        Text1(0).setValue(avvio->Ditta);
        mostra(1, avvio->Prenotazione);
        Text1(2).setValue(avvio->Referente);
        Text1(5).setValue(avvio->Arrivo);
        Text1(6).setValue(avvio->Partenza);
        Text1(3).setValue("1");
        Text1(4).setValue(text::toDdmmyyyy(text::Date::now()));
    }
    Text1(0).setFocus();
}

void DTMail::mostra(int index, const std::string& valore) {
    ui::TextBox& t = Text1(index);
    // Raises the limit when the value is longer, so that a stored number is not cut on display:
    // the reservation field takes 5 characters, but 1234567 raises it to 7. A later short value
    // brings the limit back to 5.
    t.setMaxLength(std::max(kCampi[index].massimo, static_cast<int>(valore.size())));
    t.setValue(valore);
}

// Enter normalises the field, searches by it where a search exists and moves the focus on. The
// mail number has no search of its own, since it identifies a mail only together with company and
// date.
bool DTMail::invio(int index) {
    if (index > 4) return false;  // Enter in the dates of the stay and the subject does nothing
    std::string testo = Text1(index).value();
    if (index == 4) {
        std::string data = framework::SistemaData(state_.Sistema(testo, 0));
        if (state_.ControllaData(data) != 1) {
            // A wrong date is cleared and the focus stays where it is; the list keeps its earlier
            // result.
            Text1(4).setValue("");
            return false;
        }
        Text1(4).setValue(data);
        // The field shows dd/mm/yyyy but the archive stores yyyymmdd, and the search compares the
        // text for equality.
        cerca(Ricerca::Data, text::ddmmyyyyToYyyymmdd(data));
        Text1(0).setFocus();
        return false;
    }
    // Mode 1 for the two number fields, 0 for the texts.
    const int modo = index == 1 || index == 3 ? 1 : 0;
    testo = state_.Sistema(testo, modo);
    mostra(index, testo);
    if (index == 0) cerca(Ricerca::Ditta, testo);
    if (index == 1) cerca(Ricerca::Prenotazione, testo);
    if (index == 2) cerca(Ricerca::Nome, testo);
    // `index` is at most 3 here, so the next field is at most the mail date.
    Text1(index + 1).setFocus();
    return false;
}

void DTMail::cerca(Ricerca per, const std::string& valore) {
    try {
        // The search finishes before anything on the desk changes, so when it fails the old lines
        // and their keys remain and still match.
        const Elenco e = cercaMail(per, valore, folder_);
        ui::setText(Label1(5), e.intestazione);
        List1->clear();
        for (const std::string& riga : e.righe) List1->addItem(riga);
        // Replaced together with the lines: apri uses the row number as an index into chiavi_, and
        // old keys beside new lines would open the wrong mail.
        chiavi_ = e.chiavi;
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Ricerca non riuscita: ") + e.what(), kTitolo, ui::Icon::Critical);
    }
}

void DTMail::apri(int riga) {
    // QListWidget::row gives -1 for an item that is not in the list.
    if (riga < 0 || riga >= static_cast<int>(chiavi_.size())) return;
    try {
        // caricata_ is replaced only when the mail is found. If it was deleted since the search,
        // the fields and the loaded record both stay as they were.
        if (const auto m = apriMail(chiavi_[static_cast<size_t>(riga)], folder_, &caricata_)) {
            Text1(0).setValue(m->chiave.NPratica);
            // Through mostra, as a reservation number can have more digits than the field normally
            // accepts.
            mostra(1, std::to_string(m->NPrenotazione));
            Text1(2).setValue(m->NomeCliente);
            mostra(3, std::to_string(m->chiave.NMail));
            Text1(4).setValue(text::yyyymmddToDdmmyyyy(m->chiave.DataMail));
            Text1(5).setValue(dataPerCampo(m->DataArrivo));
            Text1(6).setValue(dataPerCampo(m->DataPartenza));
            Text1(7).setValue(text::Trim(m->Oggetto).empty() ? std::string(" ") : m->Oggetto);
            Text2->setPlainText(ui::qs(m->Testo));
        }
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Impossibile aprire la mail: ") + e.what(), kTitolo, ui::Icon::Critical);
    }
    Text1(0).setFocus();
}

// registra and cancella both start from these values and get the key through chiaveDaCampi, so one
// set of fields always names the same mail for either.
CampiMail DTMail::campi() const {
    CampiMail c;
    c.Ditta = Text1(0).value();
    c.Prenotazione = Text1(1).value();
    c.Referente = Text1(2).value();
    c.NumeroMail = Text1(3).value();
    c.DataMail = Text1(4).value();
    c.Arrivo = Text1(5).value();
    c.Partenza = Text1(6).value();
    c.Oggetto = Text1(7).value();
    c.Testo = ui::cp(Text2->toPlainText());
    return c;
}

// Looks at the Unicode text of the widgets and stops at the first field with a character outside
// Windows-1252, which gets the focus. For the mail's text the message gives the line, as it can be
// long.
bool DTMail::archiviabile() {
    const std::string coda = " che l'archivio non può conservare: sostituirli prima di registrare.";
    for (int i = 0; i < 8; ++i) {
        if (rigaNonArchiviabile(Text1(i).text()) == 0) continue;
        ui::dialogs().message("Il campo " + tolto(kCampi[i].didascalia) + " contiene caratteri" + coda, kTitolo,
                              ui::Icon::Warning);
        Text1(i).setFocus();
        return false;
    }
    if (const int riga = rigaNonArchiviabile(Text2->toPlainText())) {
        ui::dialogs().message("Il testo della mail contiene alla riga " + std::to_string(riga) + " caratteri" + coda,
                              kTitolo, ui::Icon::Warning);
        Text2->setFocus();
        return false;
    }
    return true;
}

void DTMail::registra() {
    const MailDaCampi m = mailDaCampi(campi(), state_.GiorniMese);
    switch (m.esito) {
    case Controllo::Incompleta:
        ui::dialogs().message("Dati Incompleti!", kTitolo, ui::Icon::Warning);
        return;
    case Controllo::DataMailErrata:
    case Controllo::ArrivoErrato:
    case Controllo::PartenzaErrata: {
        // These are indexes into both kCampi and Text1, so the same number gives the label for the
        // message and the field to focus.
        const int campo = m.esito == Controllo::DataMailErrata ? 4 : m.esito == Controllo::ArrivoErrato ? 5 : 6;
        ui::dialogs().message(tolto(kCampi[campo].didascalia) + ": data errata!", kTitolo, ui::Icon::Warning);
        Text1(campo).setFocus();
        return;
    }
    case Controllo::PrenotazioneErrata:
        ui::dialogs().message("Numero di prenotazione errato!", kTitolo, ui::Icon::Warning);
        Text1(1).setFocus();
        return;
    case Controllo::Valida: break;
    }
    // After the validation, so that a missing field or a wrong date is reported first, and before
    // the write, so that nothing is stored with characters lost.
    if (!archiviabile()) return;
    try {
        EsitoMail e = registraMail(m.mail, caricata_, folder_);
        if (e.esito == Registrata::Altrui) {
            // Another reservation's mail under the same key: replaced only when the clerk says so.
            if (!ui::dialogs().askYesNoDefaultNo(mailAltrui(e.altrui) + "\r\nSostituirla?", kTitolo,
                                                 ui::Icon::Question))
                return;
            // Passing the mail just shown as the loaded one carries the clerk's consent for that
            // mail only: if another workstation changes it while the question is open, the save is
            // refused and the error is shown below.
            e = registraMail(m.mail, e.letta, folder_);
        }
        // Keeps the mail as now stored, so pressing Registra again after a correction updates it
        // without a question. Without this, the comparison would be made with the state before the
        // save.
        caricata_ = std::move(e.letta);
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Mail non registrata: ") + e.what(), kTitolo, ui::Icon::Critical);
        return;
    }
    // A save is not confirmed, but a text stored shorter than the desk shows it is said.
    if (!m.tagliati.empty()) ui::dialogs().message(avvisoTagli(m.tagliati), kTitolo, ui::Icon::Information);
}

void DTMail::cancella() {
    // The key comes from the fields, not from the selected row: after the number is edited, it is
    // the mail with the new number that is deleted. The text and the contact must be filled in
    // too, as chiaveDaCampi requires them.
    const auto chiave = chiaveDaCampi(campi());
    if (!chiave) {
        ui::dialogs().message("Dati Incompleti!", kTitolo, ui::Icon::Warning);
        return;
    }
    if (!ui::dialogs().askYesNoDefaultNo("Sei sicuro?", "Cancellazione Mail", ui::Icon::Question)) return;
    try {
        cancellaMail(*chiave, folder_);
        // The fields stay filled, so the clerk may register the mail again. A loaded record of the
        // deleted row would make that save compare with a mail no longer there; cleared, it goes
        // in as new.
        if (caricata_.isFor(queryMail(*chiave))) caricata_ = {};
    } catch (const std::exception& e) {
        ui::dialogs().message(std::string("Mail non cancellata: ") + e.what(), kTitolo, ui::Icon::Critical);
    }
}

// `riga` is the line of the settings file, counted from 1: button 2 passes 1 and button 3 passes
// 2.
void DTMail::programmaMail(int riga) {
    try {
        switch (avviaProgrammaMail(riga, folder_)) {
        case AvvioMail::Avviato: break;
        case AvvioMail::FileMancante:
            ui::dialogs().message("Non trovato il file MailSetup.txt!", kTitoloImpostazioni, ui::Icon::Warning);
            break;
        case AvvioMail::RigaMancante:
            ui::dialogs().message("Manca la riga " + std::to_string(riga) + " del file MailSetup.txt!",
                                  kTitoloImpostazioni, ui::Icon::Warning);
            break;
        }
    } catch (const std::exception& e) {
        // Shown without a prefix, as the error's own text names the program that did not start.
        ui::dialogs().message(e.what(), kTitoloImpostazioni, ui::Icon::Warning);
    }
}

} // namespace maillog
