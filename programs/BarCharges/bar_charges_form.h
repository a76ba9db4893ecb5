#pragma once
// BarChargesForm, "POSTAZIONE ADDEBITI": the bar till. The bar keeper chooses the account by
// room (or box, or member card), picks items from the lists or by code, and registers them
// into the open bar account, typing on the keyboard or on the on-screen keypad.
#include "programs/BarCharges/camera_form.h"
#include "programs/BarCharges/conto.h"
#include "programs/BarCharges/postazione.h"
#include "programs/BarCharges/sconto_form.h"
#include "programs/BarCharges/voci.h"

#include "framework/program_state.h"
#include "platform/text/dates.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace barcharges {

class ControlloForm;
class ImpostaForm;

// The member card field: each character shown as "*"; unlike the other fields it keeps the
// cursor where it is when it gets the focus.
class TesseraBox : public QLineEdit {
public:
    explicit TesseraBox(QWidget* parent = nullptr);
    std::function<void()> onEnter;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class BarChargesForm : public ui::Form {
public:
    using Orologio = std::function<text::Date()>;

    // Load: creates the working databases when missing, empties the open bar account, checks
    // the archives folder; the settings are read at the first activation. `orologio` is the
    // clock of registrations and of the hourly discount (default: the system's).
    explicit BarChargesForm(Luoghi luoghi, Orologio orologio = {}, QWidget* parent = nullptr);
    ~BarChargesForm() override;

    // ------------------------------------------------------------ controls
    QGroupBox* Frame1 = nullptr;                 // "Scheda Addebiti "
    QGroupBox* Frame2 = nullptr;                 // "Elenco Voci "
    QLabel* TesseraLb = nullptr;
    TesseraBox* TesseraTxt = nullptr;
    ui::TextBox* CameraTxt = nullptr;
    QLabel* NomeLabel = nullptr;
    ui::TextBox* CodiceTxt = nullptr;
    ui::TextBox* DescrizioneTxt = nullptr;
    ui::TextBox* QuantTxt = nullptr;
    ui::TextBox* ImportoTxt = nullptr;
    ui::ListBox* GruppiList = nullptr;           // header: Label3
    ui::ListBox* VociList1 = nullptr;            // header: Label5
    ui::ListBox* ContoList = nullptr;            // header: Label4
    ui::ControlArray<QLabel> Label1;             // Label1(0): the charge list's totals
    ui::ControlArray<QPushButton> T;             // the keypad: "1".."9", "0", "Invio", "Canc", ","
    QPushButton* InserisciBt = nullptr;          // "&Registra"
    QPushButton* CancellaBt = nullptr;           // "&Cancella"
    QPushButton* StampaBt = nullptr;             // "&Stampa"
    QPushButton* AzzeraBt = nullptr;             // "A&zzera Conto"
    QPushButton* Command2 = nullptr;             // "&Esci"
    ui::MenuArray MenuImposta, MenuAddebiti, MenuReparto, menuOrario;
    QLabel& Label3() { return GruppiList->header(); }
    QLabel& Label5() { return VociList1->header(); }
    QLabel& Label4() { return ContoList->header(); }
    CameraForm& cameraForm() { return *cameraForm_; }
    ScontoOrario& scontoOrario() { return *scontoOrario_; }
    ControlloForm& controlloForm() { return *controlloForm_; }
    ImpostaForm& impostaForm() { return *impostaForm_; }

    // ------------------------------------------------------------ state
    Luoghi luoghi;
    Conto conto;                 // CodiceCliente, ContoExtra, Intest, Sconto of the open account
    Impostazioni impostazioni;   // Tariffario, NCopie, FileTemp, Stampante, Tessere
    Listino listino;             // RSTar
    std::string DirArc;
    std::string Reparto;
    bool priatt = true;          // the next activation reads the settings
    int IndiceL = 1;             // the keypad's field: 0 card, 1 room, 2 code, 3 quantity, 4 amount
    framework::ProgramState state;

    // Closing the account, the settings form and the holding table's check; the station's
    // own by default. An entry given none is disabled.
    void setChiusura(std::function<void()> stampa, std::function<void()> impostazioniForm,
                     std::function<void()> controlloForm);

    // ------------------------------------------------------------ the handlers, as the events call them
    void attiva();
    void invioTessera();
    void invioCamera();
    void invioCodice();
    void invioDescrizione();
    void invioQuantita();
    void invioImporto();
    void esc();
    void tasto(int index);
    void registra();
    void cancellaRiga();
    void stampa();         // "&Stampa": closes the account
    void azzeraConto();    // "A&zzera Conto"
    void Azzera();         // empties the account and resets the desk
    void aggiornaConto();  // the charge-list refresh
    void elencaGruppi(bool perCodice);
    void clickGruppo();
    void clickVoce(int index);
    void menuImpostazioni();
    void menuAddebiti();
    void menuReparto();
    void menuSconto();
    void cambioDescrizione(const std::string& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void costruisci();
    void leggiImpostazioniDesk();
    // The account of a room number typed (Enter in the room field, or a member card).
    void scegliConto();
    // Runs a handler; a failure the bar keeper can read is shown, and the desk stays as it is.
    void protetto(const std::function<void()>& f);
    QLineEdit* campo(int indice) const;

    Orologio orologio_;
    std::unique_ptr<CameraForm> cameraForm_;
    std::unique_ptr<ScontoOrario> scontoOrario_;
    std::unique_ptr<ControlloForm> controlloForm_;
    std::unique_ptr<ImpostaForm> impostaForm_;
    std::vector<Voce> gruppi_;
    std::vector<Voce> voci_;
    std::vector<RigaConto> righe_;
    std::function<void()> stampa_, apriImpostazioni_, apriControllo_;
};

// The message of a room change refused while the account has lines.
std::string cambioCameraRifiutato(std::string_view camera);

} // namespace barcharges
