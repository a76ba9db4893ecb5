#include "programs/ExchangeSetup/setup_form.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/menus.h"
#include "platform/ui/text.h"
#include "programs/telephony_common/porta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

namespace exchange_setup {

using namespace telefonia;

namespace {

constexpr char kVuoto[] = "Lo storico delle telefonate è vuoto";

void beep() { QApplication::beep(); }

// Enter on a control that is not a text box runs `f` (the forms move on with Enter).
class Invio : public QObject {
public:
    Invio(QWidget& w, std::function<void()> f) : QObject(&w), f_(std::move(f)) { w.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
        f_();
        return true;
    }

private:
    std::function<void()> f_;
};
void suInvio(QWidget& w, std::function<void()> f) { new Invio(w, std::move(f)); }

std::string oggi(const Istante& t) {
    char s[40];
    std::snprintf(s, sizeof s, "%02d/%02d/%04d", t.giorno, t.mese, t.anno);
    return s;
}
std::string ora(const Istante& t) {
    char s[40];
    std::snprintf(s, sizeof s, "%02d:%02d:%02d", t.ora, t.minuti, t.secondi);
    return s;
}

std::string dimensione(unsigned long long n) { return "Dimensione storico: " + std::to_string(n) + " bytes."; }

shell::Handshake handshake(int i) {
    switch (i) {
    case 1: return shell::Handshake::XonXoff;
    case 2: return shell::Handshake::RtsCts;
    case 3: return shell::Handshake::Both;
    default: return shell::Handshake::None;
    }
}

// The settings as the open port reports them: "9600,N,8,1".
std::string riportate(QSerialPort& p) {
    char parita = 'N';
    switch (p.parity()) {
    case QSerialPort::EvenParity: parita = 'E'; break;
    case QSerialPort::MarkParity: parita = 'M'; break;
    case QSerialPort::OddParity: parita = 'O'; break;
    case QSerialPort::SpaceParity: parita = 'S'; break;
    default: break;
    }
    const char* stop = p.stopBits() == QSerialPort::OneAndHalfStop ? "1.5" : p.stopBits() == QSerialPort::TwoStop ? "2" : "1";
    return std::to_string(p.baudRate()) + "," + parita + "," + std::to_string(static_cast<int>(p.dataBits())) + "," +
           stop;
}

// The lines of the monitor for the events the port reports; others give none.
const char* rigaEvento(int evento) {
    switch (evento) {
    case 1: return "#SThreshold caratteri nel buffer di trasmissione";
    case 2: return "Ricevuti #RThreshold caratteri";
    case 3: return "Modifica della linea CTS";
    case 4: return "Modifica della linea DSR";
    case 5: return "Modifica della linea CD";
    case 6: return "Modifica indicatore segnale telefonico";
    case 1001: return "Ricevuto un segnale di interruzione";
    case 1002: return "Timeout Clear To Send";
    case 1003: return "Timeout Data Set Ready";
    case 1004: return "Errore di Frame";
    case 1006: return "Errore di sovrapposizione";
    case 1007: return "Timeout di rilevamento portante CD (RLSD)";
    case 1008: return "Overflow buffer di ricezione";
    case 1009: return "Errore di Parità";
    case 1010: return "Buffer Trasmissione Pieno";
    default: return nullptr;
    }
}

} // namespace

// ---------------------------------------------------------------- Pulizia

Pulizia::Pulizia(fs::path log, Orologio orologio, QWidget* parent)
    : ui::Form(parent), log_(std::move(log)), orologio_(std::move(orologio)) {
    setCaption("Pulizia Storico Telefonate");
    setFixedSize(560, 400);
    static const char* etichette[] = {"Mostra &dal giorno:", "alle ore:", "al giorno:", "alle ore:"};
    for (int i = 0; i < 4; ++i) {
        QLabel& l = Label1[static_cast<size_t>(i)];
        l.setParent(this);
        l.setText(ui::qs(etichette[i]));
        l.setGeometry(10 + (i % 2) * 260, 10 + (i / 2) * 32, 130, 24);
        ui::TextBox& t = tx[static_cast<size_t>(i)];
        t.setParent(this);
        l.setBuddy(&t);
        t.setGeometry(140 + (i % 2) * 260, 10 + (i / 2) * 32, 110, 24);
        t.setOnEnter([this, i](ui::TextBox&) {
            if (!valida(i)) return false;
            if (i == 3) Command1[2].setFocus();
            else tx[static_cast<size_t>(i + 1)].setFocus();
            return false;
        });
        QObject::connect(&t, &QLineEdit::textEdited, this, [this] { List1.clear(); });
    }
    List1.setParent(this);
    List1.setGeometry(10, 80, 540, 210);
    Label1[4].setParent(this);
    Label1[4].setGeometry(10, 296, 540, 20);
    Label1[5].setParent(this);
    Label1[5].setGeometry(10, 318, 540, 20);
    static const char* bottoni[] = {"E&limina", "&Esci", "&Mostra messaggi", "Elimina &Storico"};
    for (int i = 0; i < 4; ++i) {
        QPushButton& b = Command1[static_cast<size_t>(i)];
        b.setParent(this);
        b.setText(ui::qs(bottoni[i]));
        b.setAutoDefault(false);
        b.setGeometry(10 + i * 136, 350, 128, 32);
    }
    QObject::connect(&Command1[0], &QPushButton::clicked, this, [this] { Elimina(); });
    QObject::connect(&Command1[1], &QPushButton::clicked, this, [this] { hide(), done(0); });
    QObject::connect(&Command1[2], &QPushButton::clicked, this, [this] { Mostra(); });
    QObject::connect(&Command1[3], &QPushButton::clicked, this, [this] { EliminaStorico(); });
}

bool Pulizia::valida(int i) {
    ui::TextBox& t = tx[static_cast<size_t>(i)];
    const auto breve = i % 2 == 0 ? dataBreve(t.value()) : oraBreve(t.value());
    if (!breve) {
        beep();
        t.selectAll();
        t.setFocus();
        return false;
    }
    t.setValue(*breve);
    return true;
}

std::string Pulizia::da() { return momento(tx[0].value(), tx[1].value()); }
std::string Pulizia::a() { return momento(tx[2].value(), tx[3].value()); }

bool Pulizia::attiva() {
    Label1[4].clear();
    try {
        if (!files::exists(log_)) files::appendBytes(log_, "");
        const auto dim = files::length(log_);
        if (dim == 0) {
            beep();
            ui::dialogs().message(kVuoto, "Informazione");
            hide();
            return false;
        }
        const std::vector<Voce> voci = leggiRegistro(log_);
        ui::setText(Label1[4], dimensione(dim));
        ui::setText(Label1[5], "Lo storico contiene messaggi da " + dataOra(voci.front().testo) + " al " +
                                   dataOra(voci.back().testo));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Errore", ui::Icon::Warning);
        return false;
    }
    const Istante t = orologio_();
    tx[0].setValue(oggi(t)), tx[2].setValue(oggi(t));
    tx[1].setValue(ora(t)), tx[3].setValue(ora(t));
    return true;
}

void Pulizia::Mostra() {
    for (int i = 0; i < 4; ++i)
        if (!valida(i)) return;
    try {
        const std::string d = da(), f = a();
        for (const Voce& v : leggiRegistro(log_))
            if (selezionata(v, d, f)) List1.addItem(dataOra(v.testo) + (v.testo.size() > 12 ? v.testo.substr(12) : ""));
    } catch (const std::exception& e) {
        ui::dialogs().message(e.what(), "Errore", ui::Icon::Warning);
    }
    List1.lines().setFocus();
}

void Pulizia::Elimina() {
    for (int i = 0; i < 4; ++i)
        if (!valida(i)) return;
    beep();
    const std::string domanda = "Eliminare i dati da " + giornoSettimana(tx[0].value()) + " " + tx[0].value() +
                                " alle ore " + tx[1].value() + "\r\n                         a " +
                                giornoSettimana(tx[2].value()) + " " + tx[2].value() + " alle ore " + tx[3].value();
    if (ui::dialogs().ask(domanda, "Richiesta di conferma", ui::Buttons::OkCancel, ui::Icon::Question) != ui::Answer::Ok)
        return;
    EsitoPulizia e;
    try {
        e = pulisci(log_, da(), a());
    } catch (const std::exception& x) {
        ui::dialogs().message(std::string(x.what()) + "\r\nLo storico non è stato modificato.", "Errore",
                              ui::Icon::Warning);
        return;
    }
    ui::setText(Label1[4], dimensione(e.dimensione));
    beep();
    ui::dialogs().ask(std::to_string(e.liberati) + " Bytes liberati.", "Risultato della pulizia dello storico",
                      ui::Buttons::OkCancel, ui::Icon::None);
    if (e.dimensione > 0) List1.clear();
    else ui::dialogs().message(kVuoto, "Informazione");
}

void Pulizia::EliminaStorico() {
    if (ui::dialogs().ask("Eliminare tutto lo storico delle operazioni del zidirurovo ? ", "Richiesta di conferma",
                          ui::Buttons::OkCancel, ui::Icon::Question) != ui::Answer::Ok)
        return;
    try {
        const unsigned long long n = files::exists(log_) ? files::length(log_) : 0;
        ui::dialogs().message(std::to_string(n) + " bytes liberati", "File ZIDIRUROVO.LOG eliminato");
        eliminaRegistro(log_);
    } catch (const std::exception& x) {
        ui::dialogs().message(x.what(), "Errore", ui::Icon::Warning);
        return;
    }
    hide();
    done(0);
}

// ---------------------------------------------------------------- SetupZidirurovo

SetupZidirurovo::SetupZidirurovo(Orologio orologio, QWidget* parent)
    : ui::Form(parent), Connetti(this), PresStringa(this), LunghLinea(this), Label18(this), Stringhe(this),
      List2(this), List3(this), Iniz(this), Fine(this), text3(this), text4(this), ControllaData(this), List1(this),
      NMess(this), OkButton(this), orologio_(std::move(orologio)) {
    setCaption("Setup Zidirurovo Telefonico");
    setFixedSize(760, 560);
    QMenuBar& bar = ui::addMenuBar(*this);
    ui::addEntry(bar, "&Pulizia Storico", [this] { PulisciClick(); });
    ui::addEntry(bar, "Salva Set&up", [this] { SalvaSetup(); });
    ui::addEntry(bar, "&Chiudi Setup", [this] { close(); });

    auto etichetta = [this](const char* t, int x, int y, int w) {
        auto* l = new QLabel(ui::qs(t), this);
        l->setGeometry(x, y, w, 22);
        return l;
    };
    etichetta("Setup Seriale:", 10, 30, 200);
    static const char* nomi[] = {"Porta COM:", "Baud Rate:", "Parità:", "Bit di Dati", "Bit di Stop:", "Handshaking:"};
    for (int c = 0; c < kCaselle; ++c) {
        QComboBox& b = caselle[static_cast<size_t>(c)];
        b.setParent(this);
        etichetta(nomi[c], 10, 56 + c * 30, 100);
        b.setGeometry(110, 56 + c * 30, 110, 24);
        for (const std::string& s : scelte(c)) b.addItem(ui::qs(s));
        suInvio(b, [this, c] { (c + 1 < kCaselle ? static_cast<QWidget&>(caselle[static_cast<size_t>(c + 1)]) : Connetti).setFocus(); });
    }
    QObject::connect(&caselle[Porta], &QComboBox::currentIndexChanged, this, [this](int i) { numeroPorta_ = i + 1; });
    QObject::connect(&caselle[Handshake], &QComboBox::currentIndexChanged, this, [this](int i) { handshake_ = i; });
    Connetti.setText(ui::qs("Co&nnetti"));
    Connetti.setGeometry(110, 240, 110, 28);
    QObject::connect(&Connetti, &QPushButton::clicked, this, [this] { ConnettiClick(); });

    etichetta("Riconosci stringa telefonata da:", 240, 30, 260);
    PresStringa.setText(ui::qs("Presenza stringa"));
    PresStringa.setGeometry(240, 56, 140, 24);
    for (size_t i = 0; i < 3; ++i) Text1[i].setParent(this), Text1[i].setEnabled(false);
    Text1[0].setGeometry(380, 56, 120, 24);
    Label18.setText(ui::qs("alla posizione"));
    Label18.setGeometry(240, 84, 120, 22);
    Text1[1].setGeometry(380, 84, 60, 24);
    LunghLinea.setText(ui::qs("Lunghezza linea:"));
    LunghLinea.setGeometry(240, 112, 140, 24);
    Text1[2].setGeometry(380, 112, 60, 24);
    QObject::connect(&PresStringa, &QCheckBox::toggled, this, [this](bool on) {
        Text1[0].setEnabled(on), Text1[1].setEnabled(on);
    });
    QObject::connect(&LunghLinea, &QCheckBox::toggled, this, [this](bool on) { Text1[2].setEnabled(on); });
    suInvio(PresStringa, [this] { Text1[0].setFocus(); });
    suInvio(LunghLinea, [this] { Text1[2].setFocus(); });
    Text1[0].setOnEnter([this](ui::TextBox&) { return Text1[1].setFocus(), false; });
    Text1[1].setOnEnter([this](ui::TextBox&) { return LunghLinea.setFocus(), false; });
    Text1[2].setOnEnter([this](ui::TextBox&) { return Stringhe.lines().setFocus(), false; });

    etichetta("Setup stringhe:", 240, 146, 200);
    Stringhe.setGeometry(240, 170, 160, 200);
    for (const char* n : kNomiCampi) Stringhe.addItem(n);
    etichetta("Da:  Lungh.:", 410, 146, 100);
    List2.setGeometry(410, 170, 40, 200);
    List3.setGeometry(455, 170, 40, 200);
    List2.setEnabled(false), List3.setEnabled(false);
    for (int i = 0; i < kCampi; ++i) List2.addItem("0"), List3.addItem("0");
    etichetta("Posizione nella stringa:", 510, 170, 180);
    Iniz.setGeometry(510, 196, 50, 24);
    Fine.setGeometry(570, 196, 50, 24);
    QObject::connect(&Stringhe.lines(), &QListWidget::currentRowChanged, this, [this](int r) {
        if (r >= 0) campo(r);
    });
    QObject::connect(&Stringhe.lines(), &QListWidget::itemDoubleClicked, this, [this] { Iniz.setFocus(); });
    suInvio(Stringhe.lines(), [this] { campo(std::max(Stringhe.listIndex(), 0)), Iniz.setFocus(); });
    Iniz.setOnEnter([this](ui::TextBox& t) {
        const int r = Stringhe.listIndex();
        if (t.value().empty() || r < 0) return false;
        List2.setItem(r, std::to_string(valoreNumerico(t.value())));
        Fine.setValue(List3.item(r));
        Fine.setFocus();
        Fine.selectAll();
        return false;
    });
    Fine.setOnEnter([this](ui::TextBox& t) {
        const int r = Stringhe.listIndex();
        if (valoreNumerico(t.value()) == 0 || r < 0) {
            beep();
            t.selectAll();
            return false;
        }
        List3.setItem(r, std::to_string(valoreNumerico(t.value())));
        if (r + 1 >= kCampi) {
            Check1[0].setFocus();
        } else {
            Stringhe.setListIndex(r + 1);
            Iniz.setFocus();
            Iniz.selectAll();
        }
        return false;
    });

    etichetta("Righe dati:", 510, 240, 100);
    text3.setGeometry(620, 240, 60, 24);
    etichetta("Riconosci fine riga da:", 10, 290, 200);
    Option1[0].setParent(this), Option1[1].setParent(this);
    Option1[0].setText(ui::qs("Caratteri:"));
    Option1[0].setGeometry(10, 316, 120, 24);
    text2[1].setParent(this), text2[0].setParent(this);
    text2[1].setGeometry(130, 316, 90, 24);
    Option1[1].setText(ui::qs("Timeout (ms):"));
    Option1[1].setGeometry(10, 344, 120, 24);
    text2[0].setGeometry(130, 344, 90, 24);
    text2[0].setOnEnter([this](ui::TextBox& t) {
        const long v = valoreNumerico(t.value());
        if (v > 0 && v < 65535) Option1[0].setFocus();
        else beep();
        return false;
    });
    text2[1].setOnEnter([this](ui::TextBox&) { return text4.setFocus(), false; });
    etichetta("Dimensione Buffer:", 10, 380, 130);
    text4.setGeometry(130, 380, 90, 24);
    text4.setOnEnter([this](ui::TextBox&) { return Check1[0].setFocus(), false; });
    etichetta("Registra nello storico:", 240, 384, 200);
    static const char* registra[] = {"Telefonate", "Connessioni/Disconnessioni", "Interruzioni di linea"};
    for (size_t i = 0; i < 3; ++i) {
        Check1[i].setParent(this);
        Check1[i].setText(ui::qs(registra[i]));
        Check1[i].setGeometry(240, 408 + static_cast<int>(i) * 26, 220, 24);
    }
    ControllaData.setText(ui::qs("Controlla correttezza data"));
    ControllaData.setGeometry(10, 420, 220, 24);

    etichetta("Stato:", 520, 280, 60);
    auto* n = etichetta("&N.Messaggi:", 600, 280, 90);
    n->setBuddy(&NMess);
    NMess.setValue("20");
    NMess.setGeometry(700, 280, 40, 24);
    List1.setGeometry(520, 306, 230, 200);
    OkButton.setText(ui::qs("O&k"));
    OkButton.setGeometry(650, 516, 100, 30);
    OkButton.setAutoDefault(false);
    QObject::connect(&OkButton, &QPushButton::clicked, this, [this] { close(); });

    QObject::connect(&MSComm1.port(), &QSerialPort::readyRead, this, [this] { monitor(kEventoRicezione); });
    QObject::connect(&MSComm1.port(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        if (apertura_ && errore_ == QSerialPort::NoError) errore_ = e;
        // Qt reports no break condition: the device lost stands for it, once, and the test ends.
        if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && aperto_ && !interrotto_) {
            interrotto_ = true;
            QMetaObject::invokeMethod(this, [this] {
                monitor(kEventoInterruzione);
                if (aperto_) Disconnetti();
            }, Qt::QueuedConnection);
        }
    });
}

SetupZidirurovo::~SetupZidirurovo() = default;

void SetupZidirurovo::CheckEnv() {
    if (const auto c = cartellaDaAmbiente()) {
        p_ = telefonia::percorsi(*c);
        return;
    }
    p_ = telefonia::percorsi(ui::dialogs().input(
        "ATTENZIONE: non è stata trovata la variabile di ambiente HOTEL. Inserire la directory dove è stato "
        "installato il programma hotel (C:\\HOTEL) o premere INVIO per inerire la directory corrente.",
        "ZIDIRUROVO: Salvataggio INI", files::fromPath(fs::current_path())));
}

void SetupZidirurovo::avvia() {
    CheckEnv();
    Valori v;
    const int errore = carica(p_.ini.percorso, v);
    mostra(v);
    Stringhe.setListIndex(0);
    campo(0);
    if (errore != 0)
        ui::dialogs().message("Errore nella lettura di ZIDIRUROVO.INI\r\nProcedo con i valori di default",
                              "ERRORE numero " + std::to_string(errore), ui::Icon::Warning);
}

void SetupZidirurovo::ValoriDefault() {
    for (int c = 0; c < kCaselle; ++c) caselle[static_cast<size_t>(c)].setCurrentIndex(kPredefiniti[static_cast<size_t>(c)]);
    for (int i = 0; i < kCampi; ++i) List2.setItem(i, "0"), List3.setItem(i, "0");
}

void SetupZidirurovo::mostra(const Valori& v) {
    for (size_t c = 0; c < kCaselle; ++c) caselle[c].setCurrentIndex(v.indici[c]);
    numeroPorta_ = v.indici[Porta] + 1;
    handshake_ = v.indici[Handshake];
    PresStringa.setChecked(v.presStringa);
    Text1[0].setValue(v.stringa), Text1[1].setValue(v.posizione), Text1[2].setValue(v.lunghezza);
    Text1[0].setEnabled(v.presStringa), Text1[1].setEnabled(v.presStringa);
    LunghLinea.setChecked(v.lunghLinea);
    Text1[2].setEnabled(v.lunghLinea);
    for (int i = 0; i < kCampi; ++i)
        List2.setItem(i, v.inizi[static_cast<size_t>(i)]), List3.setItem(i, v.lunghezze[static_cast<size_t>(i)]);
    text3.setValue(v.righeDati);
    Option1[0].setChecked(v.fineRiga), text2[1].setValue(v.codiciFine);
    Option1[1].setChecked(v.timeout), text2[0].setValue(v.millisecondi);
    text4.setValue(v.buffer);
    for (size_t i = 0; i < 3; ++i) Check1[i].setChecked(v.registra[i]);
    ControllaData.setChecked(v.controllaData);
}

Valori SetupZidirurovo::valori() const {
    Valori v;
    for (size_t c = 0; c < kCaselle; ++c) v.indici[c] = std::max(caselle[c].currentIndex(), 0);
    v.presStringa = PresStringa.isChecked();
    v.stringa = Text1[0].value(), v.posizione = Text1[1].value(), v.lunghezza = Text1[2].value();
    v.lunghLinea = LunghLinea.isChecked();
    for (int i = 0; i < kCampi; ++i)
        v.inizi[static_cast<size_t>(i)] = List2.item(i), v.lunghezze[static_cast<size_t>(i)] = List3.item(i);
    v.righeDati = text3.value();
    v.fineRiga = Option1[0].isChecked(), v.codiciFine = text2[1].value();
    v.timeout = Option1[1].isChecked(), v.millisecondi = text2[0].value();
    v.buffer = text4.value();
    for (size_t i = 0; i < 3; ++i) v.registra[i] = Check1[i].isChecked();
    v.controllaData = ControllaData.isChecked();
    return v;
}

void SetupZidirurovo::campo(int i) {
    Iniz.setValue(List2.item(i));
    Fine.setValue(List3.item(i));
    Iniz.selectAll();
}

bool SetupZidirurovo::SalvaSetup() {
    if (aperto_) Disconnetti();
    const std::string errore = salva(p_, valori());
    if (errore.empty()) return true;
    ui::dialogs().message(errore, "Salva Setup", ui::Icon::Critical);
    return false;
}

void SetupZidirurovo::messaggio(const std::string& msg) {
    const long n = valoreNumerico(NMess.value());
    if (List1.count() > std::max(n, 0L)) List1.removeItem(0);
    List1.setListIndex(List1.addItem(msg));
}

void SetupZidirurovo::Connessione() {
    const std::string parita = letteraParita(caselle[Parita].currentIndex());
    const std::string impostazioni = ui::text(caselle[Velocita]) + "," + parita + "," + ui::text(caselle[BitDati]) +
                                     "," + ui::text(caselle[BitStop]);
    shell::SerialSettings s;
    try {
        s = shell::parseSerialSettings(impostazioni);
    } catch (const std::exception& e) {
        throw files::Error(8009, e.what());
    }
    errore_ = QSerialPort::NoError;
    apertura_ = true;
    try {
        MSComm1.open("COM" + std::to_string(numeroPorta_), s, handshake(handshake_));
    } catch (const std::exception& e) {
        apertura_ = false;
        throw files::Error(erroreDaPorta(errore_), e.what());
    }
    apertura_ = false;
    interrotto_ = false;
    messaggio("...Connessione COM" + std::to_string(numeroPorta_) + ":" + riportate(MSComm1.port()) + " " +
              ui::text(caselle[Handshake]));
    Connetti.setText(ui::qs("Disco&nnetti"));
    aperto_ = true;
    for (QComboBox& b : caselle) b.setEnabled(false);
}

void SetupZidirurovo::Disconnetti() {
    if (!MSComm1.isOpen() && !aperto_) throw files::Error(8012, testoErrorePorta(8012));
    MSComm1.close();
    Connetti.setText(ui::qs("Co&nnetti"));
    messaggio("...Disconnessione");
    aperto_ = MSComm1.isOpen();
    for (QComboBox& b : caselle) b.setEnabled(true);
}

void SetupZidirurovo::ConnettiClick() {
    try {
        if (aperto_) Disconnetti();
        else Connessione();
    } catch (const files::Error& e) {
        beep();
        if (e.number() == 8012) messaggio("Errore: la porta non è aperta");
        else if (e.number() == 8013) messaggio("Errore: la porta è già aperta");
        else messaggio(std::string(e.what()) + " (" + std::to_string(e.number()) + ")");
    } catch (const std::exception& e) {
        beep();
        messaggio(std::string(e.what()) + " (0)");
    }
}

void SetupZidirurovo::monitor(int evento) {
    if (evento == kEventoRicezione) {
        const std::string letto = MSComm1.isOpen() ? MSComm1.readAvailable() : std::string();
        if (!letto.empty()) {
            messaggio(letto);
            try {
                files::NamedLock lock(p_.log.percorso.parent_path(), kLockRegistro);
                if (!lock.lock(std::chrono::seconds(10))) throw files::Error(70, "occupato");
                files::appendLine(p_.log.percorso, files::quoted(letto));
            } catch (const std::exception& e) {
                messaggio("Errore: " + p_.log.testo + " (" + e.what() + ")");
            }
        }
    }
    if (const char* riga = rigaEvento(evento)) messaggio(riga);
}

void SetupZidirurovo::PulisciClick() {
    Pulizia p(p_.log.percorso, orologio_, this);
    if (p.attiva()) showModal(p);
}

void SetupZidirurovo::closeEvent(QCloseEvent* e) {
    const ui::Answer a = ui::dialogs().ask("Salvare il setup del zidirurovo prima di chiudere ?",
                                           "Uscita dal programma ZIDIRUROVO", ui::Buttons::YesNoCancel,
                                           ui::Icon::Question);
    if (a == ui::Answer::Cancel || (a == ui::Answer::Yes && !SalvaSetup())) {
        e->ignore();
        return;
    }
    if (aperto_) MSComm1.close(), aperto_ = false;
    e->accept();
    QDialog::closeEvent(e);
}

} // namespace exchange_setup
