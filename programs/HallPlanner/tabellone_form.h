#pragma once
// TabelloneForm: the planner's board of rooms by days, its main window; closing it ends the
// program. The whole board is drawn once per refresh on a hidden canvas; the viewport shows
// parts of it by copying only.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/tabellone_dati.h"
#include "programs/HallPlanner/tabellone_geometria.h"

#include "platform/db/database.h"
#include "platform/ui/board.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/pickers.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallplanner {

inline constexpr const char kTitoloTabellone[] = "Gestione Sale Congressi";
inline constexpr const char kTroppoGrande[] =
    "Il tabellone diventerebbe troppo grande da mostrare: resta com'era. Ridurre il periodo, i giorni ingranditi "
    "o l'altezza delle fasce.";
inline constexpr const char kDomandaAltezza[] = "Altezza delle fasce che rappresentano le prenotazioni (>20)";
inline constexpr const char kTitoloAltezza[] = "IMPOSTAZIONE";

// This workstation's number for the selection marks: PCLocal as a number, 1 when it is missing,
// no number, 0 or beyond 16 bits.
std::int16_t NumeroPostazioneLocale();

class TabelloneForm : public ui::Form {
public:
    explicit TabelloneForm(Avvio& avvio, QWidget* parent = nullptr);
    ~TabelloneForm() override;

    // The board's state.
    text::Date DataDal, DataAl;        // first and last day of the window
    std::int32_t NumeroGiorni = 0;     // days of the window
    std::int16_t GiorniVisibili = 3;   // zoom: days across the viewport
    float LarghezzaGiorno = 0;         // a day's width on the canvas
    float EtichetteOre = 0;            // hour labels a day holds, at most 24
    std::int16_t NumeroSale = 0;
    std::int16_t MargineSale = kMargineSale;
    float AltezzaFascia = 20;          // a room band's height
    std::int32_t ColoreSfondo = ui::ButtonFace;
    std::int16_t NumeroPostazione = 1;
    std::int16_t SceltaMenu = 0;       // the right-click menu's choice: 0 none, 1 info, 2 delete, 3 change, 4 bill

    // The refresh and its steps. RefreshBoard gives false when it drew nothing (a date field
    // not a date, the start after the end, or a board too large: then the last one stays).
    bool RefreshBoard();
    bool refresh() { return RefreshBoard(); }
    void CaricaNomi();
    void DisegnaRighello();
    void DisegnaPreno();
    void Bar(int sala, text::Date da, text::Date a, std::string_view testo, std::int32_t colore, int stile = 0);
    void Visualizza(int verticale, int orizzontale, int modo);
    // Activate: refresh, both scroll bars to 0, the viewport repainted.
    void Form_Activate();

    // The clerk's commands of the navigation, the zoom and the menus.
    bool DaTxt_Enter();
    bool ATxt_Enter();
    void BtAdd_Click(int indice);
    void BtSubtr_Click(int indice);
    void BtNext_Click();
    void BtPrev_Click();
    void BtZoomIn_Click();
    void BtZoomOut_Click();
    void AFMenu_Click();
    void CMenu_Click();
    void MenuSR_Click();
    void mnuStampante_Click();
    // The right-click menu at `globalPos` (a global screen point): SceltaMenu goes to 0, then
    // takes the chosen entry's value, which is returned.
    int ApriMenuSelezione(const QPoint& globalPos);

    // The controls.
    ui::BoardView& Pic() { return *pic_; }
    const ui::Canvas& Picture1() const { return canvas_; }
    QScrollBar& HScroll1() { return *hScroll_; }
    QScrollBar& VScroll1() { return *vScroll_; }
    ui::TextBox& DaTxt() { return *daTxt_; }
    ui::TextBox& ATxt() { return *aTxt_; }
    QLabel& DataLb() { return *dataLb_; }
    QPushButton& BtAdd(int i) { return BtAdd_(i); }
    QPushButton& BtSubtr(int i) { return BtSubtr_(i); }
    QPushButton& BtPrev() { return *btPrev_; }
    QPushButton& BtNext() { return *btNext_; }
    QPushButton& BtZoomIn() { return *btZoomIn_; }
    QPushButton& BtZoomOut() { return *btZoomOut_; }
    // The command buttons along the bottom; only "&ESCI" is connected here (it closes the board).
    QPushButton& BtPrenota() { return *btPrenota_; }
    QPushButton& BtModificaP() { return *btModifica_; }
    QPushButton& BtCancellaP() { return *btCancella_; }
    QPushButton& BtFattura() { return *btFattura_; }
    QPushButton& BtElenco() { return *btElenco_; }
    QPushButton& Command3() { return *command3_; }
    QAction& mnuPerFatt() { return *mnuPerFatt_; }
    QAction& mFOra() { return *mFOra_; }
    QAction& mOre() { return *mOre_; }
    QAction& mFSale() { return *mFSale_; }
    QMenu& mnuProperty() { return *mnuProperty_; }

    // What the board drew: the window's periods as the last refresh read them (PrenoData).
    const std::vector<RigaTabellone>& PrenoData() const { return righe_; }
    // The board's own connection to HallPlanner.mdb, open while the form lives.
    db::Database& Connessione() { return db_; }
    Avvio& avvio() { return avvio_; }
    // The room of band i, "" outside 1..NumeroSale.
    std::string SalaDellaBanda(int banda) const;
    // The date-time at a canvas x: DataDal + (x - MargineSale) / LarghezzaGiorno days.
    text::Date IstanteA(double canvasX) const;
    // The canvas point shown at viewport point p below the ruler (the scroll positions added).
    QPointF PuntoCanvas(QPointF p) const;

    // Picking, dragging and the commands (tabellone_selezione.cpp).
    bool Trascinamento = false;  // a left press found a period and the button is still down
    // The room whose band lies at canvas height `y`, "" on the ruler and below the last band.
    std::string GetSala(double y) const;
    // DataDal and DataAl from the date fields; false, with the focus on the wrong one, when a
    // field holds no date.
    bool DateOk();
    bool Pic_MouseDown(const ui::BoardMouse& m);
    void Pic_MouseMove(const ui::BoardMouse& m, bool trascinando);
    void Pic_MouseUp(const ui::BoardMouse& m);
    void BtPrenota_Click();
    void BtModificaP_Click();
    void BtCancellaP_Click();
    void BtElenco_Click();
    void BtFattura_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Form_Load();
    void costruisci();
    void collegaSelezione();
    bool CalcolaGrandezze();
    void mostraDate();
    void opzione(QAction& voce, const char* chiave);
    bool dataValida(ui::TextBox& campo, std::optional<text::Date>* data = nullptr) const;

    Avvio& avvio_;
    db::Database db_;
    ui::Canvas canvas_;
    std::vector<RigaTabellone> righe_;
    QFont fontSans_, fontPiccolo_;
    // The state of the last board that fitted, given back when a change would not fit.
    struct Stato {
        text::Date DataDal, DataAl;
        std::int16_t GiorniVisibili;
        float AltezzaFascia;
    };
    std::optional<Stato> ultimoStato_;
    bool troppoGrande_ = false;  // the last refresh was refused as too large
    bool richiamo_ = false;  // a date field is taking the focus back

    ui::BoardView* pic_{};
    QScrollBar *hScroll_{}, *vScroll_{};
    ui::TextBox *daTxt_{}, *aTxt_{};
    QLabel* dataLb_{};
    ui::ControlArray<QPushButton> BtAdd_, BtSubtr_;
    QPushButton *btPrev_{}, *btNext_{}, *btZoomIn_{}, *btZoomOut_{};
    QPushButton *btPrenota_{}, *btModifica_{}, *btCancella_{}, *btFattura_{}, *btElenco_{}, *command3_{};
    QAction *mnuPerFatt_{}, *mFOra_{}, *mOre_{}, *mFSale_{};
    QMenu* mnuProperty_{};
};

} // namespace hallplanner
