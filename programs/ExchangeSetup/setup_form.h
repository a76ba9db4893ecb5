#pragma once
// The setup of the call logger: the form that edits and saves ZIDIRUROVO.INI and tests the
// line with the exchange, and the cleaning of the call log.
#include "platform/shell/serial.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "programs/ExchangeSetup/setup_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>

#include <array>
#include <string>

namespace exchange_setup {

class Pulizia : public ui::Form {
public:
    explicit Pulizia(fs::path log, telefonia::Orologio orologio = telefonia::adesso, QWidget* parent = nullptr);
    // The activation: false when the log is empty (the form then stays hidden).
    bool attiva();
    void Mostra();
    void Elimina();
    void EliminaStorico();

    std::array<ui::TextBox, 4> tx;
    ui::ListBox List1;
    std::array<QLabel, 6> Label1;  // 4 the size, 5 the range
    std::array<QPushButton, 4> Command1;

private:
    // The box's text in short form, or a beep with the box keeping the focus.
    bool valida(int i);
    std::string da();
    std::string a();

    fs::path log_;
    telefonia::Orologio orologio_;
};

class SetupZidirurovo : public ui::Form {
public:
    explicit SetupZidirurovo(telefonia::Orologio orologio = telefonia::adesso, QWidget* parent = nullptr);
    ~SetupZidirurovo() override;

    // The load: the folder, the settings file or the defaults.
    void avvia();
    void ValoriDefault();
    // False when a file could not be written (named in a message).
    bool SalvaSetup();
    void messaggio(const std::string& msg);
    void Connessione();
    void Disconnetti();
    void ConnettiClick();
    void PulisciClick();

    Valori valori() const;
    void mostra(const Valori& v);
    const telefonia::Percorsi& percorsi() const { return p_; }
    bool collegato() const { return aperto_; }

    std::array<QComboBox, kCaselle> caselle;  // ComboCOM, ComboBaud, ComboParita, ComboDati, ComboStop, ComboHandshake
    QPushButton Connetti;
    QCheckBox PresStringa, LunghLinea;
    std::array<ui::TextBox, 3> Text1;
    QLabel Label18;
    ui::ListBox Stringhe, List2, List3;
    ui::TextBox Iniz, Fine;
    ui::TextBox text3;
    std::array<QCheckBox, 2> Option1;
    std::array<ui::TextBox, 2> text2;
    ui::TextBox text4;
    std::array<QCheckBox, 3> Check1;
    QCheckBox ControllaData;
    ui::ListBox List1;
    ui::TextBox NMess;
    QPushButton OkButton;
    shell::SerialLine MSComm1;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void CheckEnv();
    void campo(int i);
    void monitor(int evento);

    telefonia::Orologio orologio_;
    telefonia::Percorsi p_;
    int numeroPorta_ = 2;
    int handshake_ = 1;
    bool aperto_ = false;
    bool apertura_ = false;
    bool interrotto_ = false;
    QSerialPort::SerialPortError errore_ = QSerialPort::NoError;
};

} // namespace exchange_setup
