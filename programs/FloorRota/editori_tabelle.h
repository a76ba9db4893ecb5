#pragma once
// The remaining housekeeping tables, on the editors' common behaviour: the tidy-up minutes of
// each room type, the headings of the eight fault and check columns, and the recurring room
// services the floor lists print on the days they fall.
#include "programs/FloorRota/editori.h"

#include <QCheckBox>
#include <QComboBox>

#include <optional>
#include <string>
#include <string_view>

namespace floorrota {

// The number at the start of `s` after its blanks: an optional minus, then digits up to the
// first other character ("2,5" reads 2, "-" and "," read 0).
long long numeroIniziale(std::string_view s);
// `s` as a whole number a 16-bit field holds ("-3", "20"); nothing for "", "-", "2,5" or a
// number out of range.
std::optional<int> interoCampo(std::string_view s);

// "Assegnazione tempi di lavoro": the minutes a room type takes for a stay-on and after a
// departure.
class ArchTempiR : public EditoreFR3 {
public:
    explicit ArchTempiR(framework::ProgramState& state, const std::filesystem::path& folder = {},
                        QWidget* parent = nullptr);
    bool invio(int index) override;
    ui::ListBox* List2 = nullptr;  // the stored times, headed by Label3
    QLabel* Label3 = nullptr;
    void List2Click(int riga);

private:
    bool accetta(int tasto) override;
    std::vector<Campo> chiave(bool cancella) override;
    void scriviCampi(db::Recordset& rs) override;
    void dopoRegistra() override;
    void dopoCancella(bool si) override;
    // `ordinate`: in type order, else as stored.
    void riempiTempi(bool ordinate);
    void riempiTipi();
};

// "Impostazione titoli per guasti e controlli": one heading per column 1 to 8. Enter stores
// the heading of the chosen column; a click on a line deletes it; no Registra, no Cancella.
class ArchControlli : public EditoreFR3 {
public:
    explicit ArchControlli(framework::ProgramState& state, const std::filesystem::path& folder = {},
                           QWidget* parent = nullptr);
    QComboBox* Combo1 = nullptr;          // "1" .. "8"
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Stampa", 1 "&Esci"

    bool invio(int index) override;
    void Combo1Click();
    // A click on line `riga` of the list: that column's heading goes at once.
    void List1Click(int riga);
    void Tasto_Click(int index);

private:
    int16_t colonna() const;
    std::vector<Campo> chiave(bool cancella) override;
    void scriviCampi(db::Recordset& rs) override;
    void dopoRegistra() override;
    void dopoCancella(bool si) override;
    void riempiTitoli();
};

// "Inserimento/Modifica servizi nelle camere": a service's period, interval, weekdays, text
// and room. Its list is filled once, when it loads.
class ServiziCamere : public EditoreFR3 {
public:
    explicit ServiziCamere(framework::ProgramState& state, const std::filesystem::path& folder = {},
                           QWidget* parent = nullptr);
    ui::ControlArray<QCheckBox> Chk;  // Monday .. Sunday

    bool invio(int index) override;
    // A click on line `riga`: the service read back into the boxes by position.
    void List1Click(int riga);

private:
    framework::RecordQuery queryRiga() override;
    // Enter in a date box: expanded, then true when it is a date.
    bool dataValida(int index);
    bool accetta(int tasto) override;
    std::vector<Campo> chiave(bool cancella) override;
    void scriviCampi(db::Recordset& rs) override;
    void dopoRegistra() override;
    void dopoCancella(bool si) override;
    // `tutti`: every hotel's services that have a start, else the current hotel's.
    void riempiServizi(bool tutti);
};

} // namespace floorrota
