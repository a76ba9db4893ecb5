#pragma once
// The resident window of the call logger: the exchange's line read one character at a time,
// each call line handed to ElaboraT at its end marks or at the time-out, the message list,
// the workstation check files every 5 seconds, and the close behind the access password.
#include "framework/resident.h"
#include "platform/files/line_file.h"
#include "platform/shell/serial.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/Zidirurovo/elabora.h"

#include <QLabel>
#include <QPushButton>
#include <QSerialPort>

#include <memory>
#include <string>

namespace zidirurovo {

inline constexpr char kTitolo[] = "Zidirurovo Telefonico";
inline constexpr char kRiaccensione[] = " **** RIACCENSIONE (dopo chiusura non regolare) ****";

// The password form: one hidden entry, Enter takes it.
class ChiediPassword : public ui::Form {
public:
    explicit ChiediPassword(QWidget* parent = nullptr);
    ui::TextBox Text1;
    std::string digitata;
    void reject() override {}  // no control box: only Enter closes it
};

// The label under the list that opens the diagnostic box on a double-click.
class Etichetta : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onDoubleClick;

protected:
    void mouseDoubleClickEvent(QMouseEvent*) override {
        if (onDoubleClick) onDoubleClick();
    }
};

class Zidirurovo : public framework::ResidentForm {
public:
    explicit Zidirurovo(telefonia::Orologio orologio = telefonia::adesso, QWidget* parent = nullptr);
    ~Zidirurovo() override;

    // The start-up; false when the clerk chose to end the program at a port that cannot open.
    bool avvia();

    void display(const std::string& msg, bool wr);
    // Opens the link; false when it failed (finito() tells whether the clerk then ended it).
    bool Connetti();
    void Disconnetti();
    // The receive buffer handled as one call line.
    void ElaboraT();
    // "Ok" or "No".
    std::string ControllaPassword();
    // The diagnostic box's text, shown by a double-click on Inf.
    std::string testoDiagnostica() const;
    void diagnostica();
    // The check files, as each tick of Timer1 writes them.
    void scriviCheck();
    // One received character, as the reception handles it.
    void ricevi(char c);

    bool finito() const { return finito_; }
    const std::string& buffer() const { return buffer_; }
    const telefonia::Impostazioni& impostazioni() const { return s_; }
    const telefonia::Percorsi& percorsi() const { return p_; }
    const std::string& fineRiga() const { return fine_; }
    int nascosti() const { return nascosti_; }
    bool portaAperta() const { return MSComm1.isOpen(); }

    ui::ListBox mess;
    ui::TextBox NMess;
    QLabel Label1;
    QLabel Label3;
    Etichetta Inf;
    QPushButton Command2;
    ui::Timer TimeOut;
    shell::SerialLine MSComm1;

    void reject() override {}  // Esc: the window has no control box

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CheckEnv();
    void ricezione();
    void interruzione();
    void scaduto();
    void termina();
    int limite() const;

    telefonia::Orologio orologio_;
    telefonia::Impostazioni s_;
    telefonia::Percorsi p_;
    std::string parita_;
    std::string fine_;
    std::string buffer_;
    std::string ultimoFile_;
    std::unique_ptr<files::AppendFile> copia_;
    int nascosti_ = 0;
    int evento_ = 0;  // the port's last event: 2 received, 1001 line lost
    bool ricevendo_ = false;
    bool interrotto_ = false;
    bool chiudendo_ = false;
    bool finito_ = false;
    bool apertura_ = false;
    QSerialPort::SerialPortError erroreApertura_ = QSerialPort::NoError;  // the first failure while opening
};

} // namespace zidirurovo
