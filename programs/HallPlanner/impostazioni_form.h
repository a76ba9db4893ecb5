#pragma once
// ImpostazioniForm: the meeting rooms and the equipment stock, each an editable grid with
// its fields below. Every insert and delete writes at once; a grid row is saved when left.
#include "programs/HallPlanner/avvio.h"
#include "programs/HallPlanner/elenco_voci.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/form.h"
#include "platform/ui/record_grid.h"

#include <QPushButton>

#include <memory>
#include <optional>

namespace hallplanner {

inline constexpr const char kTitoloImpostazioni[] = "IMPOSTAZIONE SALE E DISPONIBILITA' SERVIZI";

class ImpostazioniForm : public ui::Form {
public:
    explicit ImpostazioniForm(const Avvio& avvio, QWidget* parent = nullptr);
    ~ImpostazioniForm() override;

    void Form_Load();
    void AggiornaSale();
    void AggiornaRisorse();
    void BtInsSala_Click();
    void BtDelSala_Click();
    void BtInsRes_Click();
    void BtDelRes_Click();
    // Enter in CodiceTxt.
    void CodiceTxt_Enter();

    ui::RecordGrid& SaleGrid() { return *saleGrid_; }
    ui::RecordGrid& ResGrid() { return *resGrid_; }
    ElencoVoci& VociList() { return *voci_; }
    ui::TextBox& SalaTxt() { return *sala_; }
    ui::TextBox& PostiTxt() { return *posti_; }
    ui::TextBox& SalaRifTxt() { return *salaRif_; }
    ui::TextBox& DescrizioneTxt() { return *descr_; }
    ui::TextBox& CodiceTxt() { return *codice_; }
    ui::TextBox& NumeroTxt() { return *numero_; }
    ui::TextBox& NoteTxt() { return *noteRes_; }
    ui::TextBox& RicercaTxt() { return *ricerca_; }
    QPushButton& EsciBt() { return *esci_; }

private:
    void riempiDaVoce();
    void ripristinaRiga(ui::RecordGrid& g, db::Recordset& rs, int riga);
    const Avvio& avvio_;
    std::optional<db::Database> db_;
    std::unique_ptr<db::Recordset> sale_, risorse_;
    framework::LoadedRecord salaCaricata_, risorsaCaricata_;  // the rows shown in the fields
    ui::RecordGrid *saleGrid_{}, *resGrid_{};
    ElencoVoci* voci_{};
    ui::TextBox *sala_{}, *posti_{}, *salaRif_{}, *descr_{}, *codice_{}, *numero_{}, *noteRes_{}, *ricerca_{};
    QPushButton *insSala_{}, *delSala_{}, *insRes_{}, *delRes_{}, *esci_{};
};

// Shows the settings modally over `parent`, as the board's settings menu does.
void ApriImpostazioni(const Avvio& avvio, QWidget* parent = nullptr);

} // namespace hallplanner
