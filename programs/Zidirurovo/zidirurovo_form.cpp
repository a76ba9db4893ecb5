/*
 * Turns the characters of a serial line into call lines and shows the outcome in a message list.
 * Port signals lead to ricezione, which feeds ricevi one character at a time; buffer_ grows until
 * the end marks or TimeOut hand it to ElaboraT. avvia has to run first, because it fills the
 * paths, the settings and the end marks that the rest reads. Message boxes let events run while
 * they are open, so flags such as ricevendo_ and chiudendo_ keep a handler from entering itself
 * again.
 */
#include "programs/Zidirurovo/zidirurovo_form.h"

#include "framework/postazioni.h"
#include "platform/files/environment.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "programs/telephony_common/porta.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QThread>
#include <QTimer>

#include <utility>

namespace zidirurovo {

using namespace telefonia;

namespace {

constexpr char kInterrotto[] =
    "ATTENZIONE: è stato interrotto il collegamento con il zidirurovo telefonico. Controllare che i cavi siano "
    "collegati e che il zidirurovo sia acceso";

std::string vero(bool b) { return b ? "Vero" : "Falso"; }

// Index 0, negative values and anything above 3 all mean no handshake, so an odd setting does not
// prevent the opening.
shell::Handshake handshake(int indice) {
    switch (indice) {
    case 1: return shell::Handshake::XonXoff;
    case 2: return shell::Handshake::RtsCts;
    case 3: return shell::Handshake::Both;
    default: return shell::Handshake::None;
    }
}

} // namespace

ChiediPassword::ChiediPassword(QWidget* parent) : ui::Form(parent, ui::Form::Frame::FixedNoClose), Text1(this) {
    setCaption("Password");
    setFixedSize(220, 50);
    Text1.setGeometry(10, 10, 200, 28);
    Text1.setFont(QFont("MS Sans Serif", 14));
    Text1.setPassword(true);
    // The text is copied out before accept(), so ControllaPassword finds it in digitata once the
    // modal call returns.
    Text1.setOnEnter([this](ui::TextBox& t) {
        digitata = t.value();
        accept();
        return false;
    });
}

// Builds the controls and wires the signals only: no file is read and no port opened until avvia.
Zidirurovo::Zidirurovo(Orologio orologio, QWidget* parent)
    : framework::ResidentForm(parent), mess(this), NMess(this), Label1(this), Label3(this), Inf(this),
      Command2(this), orologio_(std::move(orologio)) {
    setCaption(kTitolo);
    setFixedSize(620, 420);
    Label1.setText(ui::qs("&Registra                    messaggi:"));
    Label1.setGeometry(10, 8, 300, 22);
    Label1.setBuddy(&NMess);
    NMess.setValue("50");
    NMess.setGeometry(78, 8, 40, 22);
    // Enter applies a lower limit at once by dropping the oldest rows: with 50 rows and a limit of
    // 20, thirty go from the top. These are not added to nascosti_, which counts only what display
    // pushes out.
    NMess.setOnEnter([this](ui::TextBox&) {
        const int n = limite();
        while (mess.count() > std::max(n, 0)) mess.removeItem(0);
        return true;
    });
    Label3.setGeometry(320, 8, 290, 22);
    Label3.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mess.setGeometry(10, 36, 600, 290);
    QFont courier("Courier New");
    courier.setPointSizeF(7.8);
    courier.setStyleHint(QFont::TypeWriter);
    mess.lines().setFont(courier);
    Inf.setGeometry(10, 332, 480, 70);
    Inf.setAlignment(Qt::AlignCenter);
    Inf.onDoubleClick = [this] { diagnostica(); };
    Command2.setText(ui::qs("Sospendi"));
    Command2.setGeometry(500, 350, 110, 30);
    Command2.setEnabled(false);

    setCycle([this] { scriviCheck(); });
    // Stays off until ricevi gets a character; an idle line therefore never times out.
    TimeOut.setEnabled(false);
    TimeOut.setHandler([this] { scaduto(); });
    QObject::connect(&MSComm1.port(), &QSerialPort::readyRead, this, [this] { ricezione(); });
    QObject::connect(&MSComm1.port(), &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Only the first error of an opening is kept, so that a later one does not hide the cause
        // Connetti reports.
        if (apertura_ && erroreApertura_ == QSerialPort::NoError) erroreApertura_ = e;
        // The loss of the device is the line break: QSerialPort reports no break condition. A
        // pseudo-terminal whose master closed reports it as a read that fails for ever.
        if ((e == QSerialPort::ResourceError || e == QSerialPort::ReadError) && !interrotto_ && MSComm1.isOpen()) {
            // Set before the call is queued: a device that keeps failing raises many errors, and
            // only the first may start interruzione. Connetti clears it after a successful
            // opening.
            interrotto_ = true;
            // Left to the event loop, because interruzione closes the port and opens a box, and
            // should not do so inside the port's own error signal.
            QTimer::singleShot(0, this, [this] { interruzione(); });
        }
    });
}

Zidirurovo::~Zidirurovo() = default;

// Takes the folder from HOTEL, else asks the clerk, with the current folder as the proposed
// answer.
void Zidirurovo::CheckEnv() {
    const std::string cartella = files::env("HOTEL", files::NameCase::Exact);
    if (!cartella.empty()) {
        p_ = telefonia::percorsi(cartella);
        return;
    }
    p_ = telefonia::percorsi(ui::dialogs().input(
        "ATTENZIONE: non è stata trovata la variabile di ambiente HOTEL. Inserire la directory dove è stato "
        "installato il programma hotel (C:\\HOTEL) o premere INVIO per inerire la directory corrente.",
        "ZIDIRUROVO: Salvataggio INI", files::fromPath(files::fs::current_path())));
}

bool Zidirurovo::avvia() {
    CheckEnv();
    try {
        // The raw copy of the line is optional: if it cannot be opened, copia_ stays null and
        // reception goes on without it.
        if (!p_.txt.percorso.empty()) copia_ = std::make_unique<files::AppendFile>(p_.txt.percorso);
    } catch (const std::exception&) {
    }
    s_ = p_.ini.percorso.empty() ? Impostazioni{} : leggiImpostazioni(p_.ini.percorso);
    TimeOut.setInterval(s_.s_timeout);
    // Zero or less leaves Qt's own read buffer, which has no limit.
    if (s_.bufferRicezione > 0) MSComm1.port().setReadBufferSize(s_.bufferRicezione);
    Inf.setText(ui::qs(riepilogoPorta(s_)).replace('\r', '\n'));
    try {
        fine_ = telefonia::fineRiga(s_.c_fineriga);
    } catch (const std::exception&) {
        // End marks that cannot be decoded leave fine_ empty. ricevi then never finds a line end,
        // and only the time-out can close a line.
        fine_.clear();
    }
    // Has to be read before Connetti, which overwrites the state. Anything but OFF means the last
    // session did not go through a regular close.
    if (p_.chk.percorso.empty() || leggiStato(p_.chk.percorso) != "OFF") display(kRiaccensione, true);
    parita_ = letteraParita(s_.indiceParita);
    const std::string impostazioni = impostazioniPorta(s_);
    display("[" + impostazioni + "]", false);
    display("Inizio sessione : connessione COM" + std::to_string(s_.indicePorta + 1) + ":" + impostazioni +
                " handshake = " + std::to_string(s_.indiceHandshake),
            true);
    Command2.setText(ui::qs("Sospendi"));
    Timer1.setInterval(framework::kIntervalloCiclo);
    // The result is not used: after a failure the clerk may choose to go on without a port, and
    // only finito_ tells that the program was ended.
    Connetti();
    nascosti_ = 0;
    return !finito_;
}

// numero travels with the failure to the common end, where it selects the text for the clerk; at 0
// no specific cause is known. An already open port is not opened again, only its signals and state
// are set.
bool Zidirurovo::Connetti() {
    int numero = 0;
    std::string descrizione;
    try {
        if (!MSComm1.isOpen()) {
            shell::SerialSettings impostazioni;
            try {
                impostazioni = shell::parseSerialSettings(impostazioniPorta(s_));
            } catch (const std::exception&) {
                numero = 8009;
                throw;
            }
            erroreApertura_ = QSerialPort::NoError;
            // While this is on, the error handler records the port's error in erroreApertura_. The
            // guard below switches it off on every way out, a throw included.
            apertura_ = true;
            struct Fine {
                bool& b;
                ~Fine() { b = false; }
            } fine{apertura_};
            try {
                MSComm1.open("COM" + std::to_string(s_.indicePorta + 1), impostazioni, handshake(s_.indiceHandshake));
            } catch (const std::exception&) {
                // The exception itself does not carry the port's error code, so the number comes
                // from what the handler recorded during open().
                numero = erroreDaPorta(erroreApertura_);
                throw;
            }
            interrotto_ = false;
        }
        // A line without modem signals (a pseudo-terminal, some adapters) refuses these: no failure.
        MSComm1.setDtr(true);
        MSComm1.setRts(true);
        TimeOut.setEnabled(false);
        scriviStato(p_.chk.percorso, true);
        return true;
    } catch (const files::Error& e) {
        numero = e.number();
        descrizione = e.what();
    } catch (const std::exception& e) {
        descrizione = e.what();
    }
    // The specific cause gets a box of its own first, and is then repeated in the question below.
    if (const std::string testo = testoErrorePorta(numero); !testo.empty()) {
        ui::dialogs().message(testo, "ERRORE !");
        descrizione = testo + " " + descrizione;
    }
    // Yes keeps the window running with the failure unresolved, No ends the program; the function
    // returns false in both cases.
    const bool avanti = ui::dialogs().ask("ERRORE: CommEvent = " + std::to_string(evento_) + "\r\n\r\n" +
                                              descrizione + "\r\n\r\nLa porta " + s_.porta +
                                              " non è disponibile.\r\nModificare la porta di comunicazione dal "
                                              "setup.\r\n\r\nSi desidera continuare comunque ?",
                                          "ZIDIRUROVO:", ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes;
    if (!avanti) termina();
    return false;
}

// Closes the link but leaves the window alive. A state file that cannot be written is passed over,
// since the port is closed by then.
void Zidirurovo::Disconnetti() {
    MSComm1.close();
    TimeOut.setEnabled(false);
    try {
        scriviStato(p_.chk.percorso, false);
    } catch (const std::exception&) {
    }
}

void Zidirurovo::termina() {
    // Set first, so that a close event arriving during the shutdown asks nothing and avvia returns
    // false.
    finito_ = true;
    MSComm1.close();
    TimeOut.setEnabled(false);
    Timer1.setEnabled(false);
    copia_.reset();
    done(0);
    // Before the loop runs (a start-up ended at the port) exit() would only make the next loop
    // return at once.
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

// Skips leading blanks and stops at the first character that is not a digit: "  12x" gives 12, an
// empty box 0. Reading also stops once n reaches 100000, so 1234567 gives 123456 and n cannot
// overflow.
int Zidirurovo::limite() const {
    const std::string v = NMess.value();
    int n = 0;
    size_t i = 0;
    while (i < v.size() && v[i] == ' ') ++i;
    for (; i < v.size() && v[i] >= '0' && v[i] <= '9' && n < 100000; ++i) n = n * 10 + (v[i] - '0');
    return n;
}

// At the limit one old row leaves for each new one: with 50 of 50 rows the first goes and the
// count returns to 50. A limit of 0 still shows the latest message. With wr the text also goes to
// the log, and a failed write there does not disturb the list.
void Zidirurovo::display(const std::string& msg, bool wr) {
    const int n = limite();
    if (mess.count() >= n && mess.count() > 0) {
        mess.removeItem(0);
        ++nascosti_;
        Label3.setText(ui::qs("( " + std::to_string(nascosti_) + " messaggi non visibili )"));
    }
    mess.setListIndex(mess.addItem(msg));
    if (wr && !p_.log.percorso.empty()) {
        try {
            scriviRegistro(p_.log.percorso, orologio_(), msg);
        } catch (const std::exception&) {
        }
    }
}

void Zidirurovo::ElaboraT() {
    // Emptied before the line is handled: the error box below runs events, and characters received
    // meanwhile must begin a new line.
    const std::string riga = std::exchange(buffer_, std::string());
    EsitoRiga e = zidirurovo::ElaboraT(riga, s_, p_, orologio_);
    for (const Messaggio& m : e.messaggi) display(m.testo, false);
    // Kept across lines, so an error whose result names no file can still be reported with the
    // last one known.
    if (!e.ultimoFile.empty()) ultimoFile_ = e.ultimoFile;
    if (e.tipo == EsitoRiga::Tipo::Errore) ui::dialogs().message(testoErrore(e, ultimoFile_), "Errori");
}

void Zidirurovo::ricevi(char c) {
    buffer_.push_back(c);
    // The copy gets each character as received, end marks included, before any line is cut.
    if (copia_) {
        try {
            copia_->write(std::string_view(&c, 1));
        } catch (const std::exception&) {
        }
    }
    // Only the tail is compared, so marks of several characters are found when their last one
    // arrives. With marks CR LF, a buffer of 82 characters ending in them is handed on with 80.
    if (s_.is_fineriga && !fine_.empty() && buffer_.size() >= fine_.size() &&
        buffer_.compare(buffer_.size() - fine_.size(), fine_.size(), fine_) == 0) {
        buffer_.resize(buffer_.size() - fine_.size());
        ElaboraT();
    }
    // Each character starts the count again, so a line is ended only by a pause of the exchange.
    TimeOut.setEnabled(s_.is_timeout);
}

void Zidirurovo::ricezione() {
    if (ricevendo_) return;  // a box opened by a line: the characters wait for the outer loop
    ricevendo_ = true;
    struct Fine {
        bool& b;
        ~Fine() { b = false; }
    } fine{ricevendo_};
    evento_ = kEventoRicezione;
    QSerialPort& porta = MSComm1.port();
    // Handling a line may open a box during which the port gets closed, so the port is asked again
    // before each character. This also picks up what arrived while the box was open.
    char c;
    while (porta.isOpen() && porta.bytesAvailable() > 0 && porta.getChar(&c)) ricevi(c);
}

// With s_.interruzioni off, the link stays closed without a message or a new attempt. Otherwise
// Connetti runs only after the clerk has dismissed the warning, which leaves time to check the
// cables.
void Zidirurovo::interruzione() {
    evento_ = kEventoInterruzione;
    MSComm1.close();  // a lost device stays unusable until it is opened again
    if (!s_.interruzioni) return;
    display("****** Collegameto interrotto *******", true);
    QApplication::beep();
    ui::dialogs().message(kInterrotto, "ZIDIRUROVO", ui::Icon::Warning);
    display("E' stato interrotto accidentalmente il collegamento con il zidirurovo telefonico", false);
    Connetti();
}

void Zidirurovo::scaduto() {
    // One expiry for each pause: the next character switches it on again in ricevi.
    TimeOut.setEnabled(false);
    if (buffer_.empty()) return;  // the line was ended by its marks already
    display("Timeout scaduto: " + std::to_string(TimeOut.interval()) + " millisecondi. -> Elaborazione stringa:",
            false);
    ElaboraT();
}

// The number picks the file name, so 3 gives Check3.ini in the current folder.
void Zidirurovo::scriviCheck() {
    framework::scriviPerPostazione(
        files::fs::current_path(), [](int n) { return "Check" + std::to_string(n) + ".ini"; }, "A\r\n");
}

std::string Zidirurovo::testoDiagnostica() const {
    // Prints start and length, not a range: a field starting at 7 with 6 characters reads 7-6.
    auto sl = [&](int c) {
        return std::to_string(s_.campi[static_cast<size_t>(c)].inizio) + "-" +
               std::to_string(s_.campi[static_cast<size_t>(c)].lunghezza);
    };
    const std::string t = "\t", r = "\r\n";
    return "Interno: " + t + sl(Interno) + r + "Giorno: " + t + sl(Giorno) + t + "Mese: " + t + sl(Mese) + t +
           "Anno: " + t + sl(Anno) + r + "Ora: " + t + sl(Ora) + t + "Minuti: " + t + sl(Minuti) + r +
           "Durata minuti: " + t + sl(DurataMinuti) + t + "secondi: " + t + sl(DurataSecondi) + r + "Scatti: " + t +
           t + sl(Scatti) + r + "Numero telef.: " + t + sl(Chiamato) + r + "Righe dati: " + t + s_.righeDati + r +
           "is_stringa:" + t + t + vero(s_.is_stringa) + t + "stringa: [" + s_.stringa + "]" + r + "posizione:" + t +
           t + std::to_string(s_.posizione) + r + "is_linea:" + t + t + vero(s_.is_linea) + t + "lunghezza:" +
           std::to_string(s_.lunghezza) + r + "is_timeout: " + t + vero(s_.is_timeout) + t + "s_timeout: " +
           std::to_string(TimeOut.interval()) + r + "is_fineriga:" + t + vero(s_.is_fineriga) + t + "c_fineriga: [" +
           s_.c_fineriga + "]" + r + "wr telefonate " + t + vero(s_.telefonate) + r + "wr conn./disconn. " + t +
           vero(s_.connessioni) + r + "wr interruzioni " + t + vero(s_.interruzioni) + r + "Controlla data" + t +
           vero(s_.controllaData) + r + "Buffer di ricezione: " + t +
           std::to_string(s_.bufferRicezione);
}

void Zidirurovo::diagnostica() { ui::dialogs().message(testoDiagnostica(), "Lettura stringhe"); }

// Without a configured password the answer is No and nothing is asked, so the link cannot be
// closed by this way.
std::string Zidirurovo::ControllaPassword() {
    const PasswordAttesa attesa = passwordAttesa();
    if (!attesa.password) {
        ui::dialogs().message("Manca l'impostazione " + attesa.impostazioneMancante +
                                  ": il collegamento non può essere chiuso.",
                              "ZIDIRUROVO", ui::Icon::Warning);
        return "No";
    }
    ChiediPassword d(this);
    showModal(d);
    return d.digitata == *attesa.password ? "Ok" : "No";
}

// The event is always ignored, and the window goes away only through termina. chiudendo_ turns
// down a second close while the question or the password form is open.
void Zidirurovo::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (chiudendo_ || finito_) return;
    chiudendo_ = true;
    struct Fine {
        bool& b;
        ~Fine() { b = false; }
    } fine{chiudendo_};
    const ui::Answer a = ui::dialogs().ask(
        "Chiudere il collegamento con il zidirurovo ?\r\n\r\n"
        "Le telefonate non verranno addebitate in automatico \r\nfino a quando il collegamento non verrà ripristinato.",
        "ZIDIRUROVO: Chiudi collegamento", ui::Buttons::OkCancel, ui::Icon::Question);
    if (a != ui::Answer::Ok || ControllaPassword() != "Ok") return;
    MSComm1.close();
    display("Fine sessione", true);
    try {
        // Records the regular close that avvia looks for at the next start. A failed write does
        // not hold up the closing.
        scriviStato(p_.chk.percorso, false);
    } catch (const std::exception&) {
    }
    termina();
}

} // namespace zidirurovo
