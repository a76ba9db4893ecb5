#pragma once
// PrenotaForm: a meeting-room booking entered or changed. The upper half holds the client
// company, completed from the usual companies as the clerk types; the lower half the booking's
// periods. Every command writes at once; the close buttons only close.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/prenotazione.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace hallplanner {

inline constexpr const char kTitoloPrenotazione[] = "PRENOTAZIONE";
inline constexpr const char kTitoloErrorePrenotazioni[] = "PRENOTAZIONI";
inline constexpr const char kChiediAbituali[] = "Inserisco la ditta negli abituali ?";
inline constexpr const char kTitoloRichiesta[] = "RICHIESTA";
inline constexpr const char kChiediAggiorna[] = "Aggiorno i dati anagrafici della prenotazione ?";
inline constexpr const char kTitoloRichiestaConferma[] = "RICHIESTA CONFERMA";
inline constexpr const char kChiediSostituisci[] =
    "Nell'archivio è già presente una ditta con questo codice. Si desidera sostituirla ?";
inline constexpr const char kTitoloAttenzione[] = "ATTENZIONE !";
inline constexpr const char kPrimaRegistrare[] = "Prima registrare la prenotazione.";
inline constexpr const char kScegliereSala[] = "Scegliere la sala da prenotare";
inline constexpr const char kChiediAggiornaPeriodo[] =
    "Aggiorno i dati del periodo selezionato ?\r\nNO inserisce una nuova prenotazione.";
inline constexpr const char kSalaNonDisponibile[] = "La sala non è disponibile nel periodo specificato.";
inline constexpr const char kTitoloAltraSala[] = "SCEGLIERE UN'ALTRA SALA";
inline constexpr const char kChiediEliminaPeriodo[] = "Confermi la cancellazione del periodo ?";

class SaleDispForm;

class PrenotaForm : public ui::Form {
public:
    explicit PrenotaForm(Avvio& avvio, QWidget* parent = nullptr);
    ~PrenotaForm() override;

    // Set by the opener: the booking ProgrCorrente is stored; its period is being changed.
    bool PrenotazioneRegistrata = false;
    bool ModificaPeriodo = false;
    // The name text of the last type-ahead search, which the picker lists.
    std::string TestoRicerca;

    // Loads the booking ProgrCorrente and shows the form modally until a bottom button closes
    // it. False when the clerk answered a loading error with Abort: the program then ends.
    bool mostra();

    // The client half.
    ui::TextBox& DenomTxt() { return *denom_; }
    ui::TextBox& CodditTxt() { return *coddit_; }
    ui::TextBox& PivaTxt() { return *piva_; }
    ui::TextBox& IndirizzoTxt() { return *indirizzo_; }
    ui::TextBox& CapTxt() { return *cap_; }
    ui::TextBox& ProvinciaTxt() { return *provincia_; }
    ui::TextBox& NazioneTxt() { return *nazione_; }
    ui::TextBox& LocalTxt() { return *local_; }
    ui::TextBox& RifTxt() { return *rif_; }
    ui::TextBox& NotePrenoTxt() { return *note_; }
    ui::TextBox& NPLabel() { return *npLabel_; }
    QPushButton& BtAbituali() { return *btAbituali_; }
    QPushButton& BtRegistra() { return *btRegistra_; }
    // The period half: one period in the fields, the booking's periods in the grid.
    QGroupBox& FramePrenotazione() { return *framePeriodi_; }
    ui::TextBox& DaTxt() { return *da_; }
    ui::TextBox& ATxt() { return *a_; }
    ui::TextBox& PersoneTxt() { return *persone_; }
    QLabel& SalaTxt() { return *sala_; }
    ui::TextBox& NoteSalaTxt() { return *noteSala_; }
    ui::TextBox& PeriodoLabel() { return *periodoLabel_; }
    ui::RecordGrid& PeriodiGrid() { return *grid_; }
    QPushButton& BtSale() { return *btSale_; }
    QPushButton& BtIns() { return *btIns_; }
    QPushButton& BtDel() { return *btDel_; }
    QPushButton& BtServizi() { return *btServizi_; }
    QLabel& TotaleLb() { return *totale_; }
    // The bottom row.
    QPushButton& BtStampa() { return *btStampa_; }
    QPushButton& BtEsci() { return *btEsci_; }
    QPushButton& EsciBt() { return *esciBt_; }

    // The handlers, as the events call them; tests call them too.
    bool Form_Load();
    void Form_Activate();
    void BtRegistra_Click();
    void BtAbituali_Click();
    void BtStampa_Click();
    std::int32_t NPrenotazione();
    // The picker's Registra: the company written into the client fields.
    void prendiDitta(const DittaAbituale& d);
    // The period half.
    void BtIns_Click();
    void BtDel_Click();
    void BtSale_Click();
    void BtServizi_Click();
    // A click in the grid: that period is shown, to be changed.
    void PeriodiGrid_Click();
    void SbiancaPeriodo();
    void MostraSaleDisponibili();
    // The open periods again.
    void AggiornaGrid();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void costruisci();
    void collega();
    void DenomTxt_Change();
    bool DenomTxt_Enter();
    void DenomTxt_Backspace();
    // The open periods of the booking, where the period half reads them.
    void aggiornaPeriodi();
    // The periods of `condizione` (on Progr) bound to the grid, `np` current (else the first).
    void leggiPeriodi(const char* condizione, std::optional<std::int16_t> np = std::nullopt);
    // The current row's period into the fields.
    void mostraPeriodo();
    // The start and end fields as date-times; nothing, with the focus on the first that is no
    // date-time.
    std::optional<std::pair<text::Date, text::Date>> spanDigitato();
    DatiDitta dati() const;
    // The text field of a client field, numbered as the length checks number them.
    ui::TextBox* campoDati(int n) const;
    // The fields filled with the type-ahead held off, so they keep exactly what is written.
    void scriviSenzaRicerca(const std::function<void()>& scrivi);
    void segnalaErrore(const std::exception& e);
    void mostraNumero();

    Avvio& avvio_;
    bool DatiModificati = false;
    bool InCompletamento = false;
    std::string TestoDigitato;
    bool InInserimento = false;
    // A load that stopped half-way: nothing of the booking may be written back.
    bool caricamentoIncompleto_ = false;

    std::optional<db::Database> DbDitte;
    std::unique_ptr<db::Recordset> RsDitte;
    std::optional<db::Database> dbPeriodi_;
    framework::LoadedRecord caricata_;         // the booking row as loaded or last saved here
    framework::LoadedRecord periodoCaricato_;  // the period shown, as read
    std::unique_ptr<db::Recordset> periodi_;  // the data source of the period half
    const char* condizione_ = "";              // its periods, as leggiPeriodi last read them
    std::unique_ptr<SaleDispForm> saleDisp_;  // one dialog, so its SalaScelta outlives each show

    ui::TextBox *denom_{}, *coddit_{}, *piva_{}, *indirizzo_{}, *cap_{}, *provincia_{}, *nazione_{}, *local_{},
        *rif_{}, *note_{}, *npLabel_{}, *da_{}, *a_{}, *persone_{}, *noteSala_{}, *periodoLabel_{};
    QPushButton *btAbituali_{}, *btRegistra_{}, *btServizi_{}, *btStampa_{}, *btEsci_{}, *esciBt_{}, *btSale_{},
        *btIns_{}, *btDel_{};
    QGroupBox* framePeriodi_{};
    QLabel *totale_{}, *sala_{};
    ui::RecordGrid* grid_{};
};

} // namespace hallplanner
