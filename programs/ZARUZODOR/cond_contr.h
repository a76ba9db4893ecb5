#pragma once
// CondContr: the money terms of the contract on the desk, the monthly amount and the deposit,
// and the invoice item under which the month's invoicing charges the amount.
#include "framework/loaded_record.h"
#include "platform/text/currency.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zaruzodor {

class ContrDT;

struct Condizioni {
    text::Currency ImportoMensile;
    text::Currency Cauzione;
    long CodiceVoce = 0;
};

// The terms of the first contract row of this number (the number alone finds it; Null reads
// 0); none when there is no row. `caricate` gets them as read, for the save.
std::optional<Condizioni> leggiCondizioni(long numero, const std::filesystem::path& folder = {},
                                          framework::LoadedRecord* caricate = nullptr);
// Writes the terms on that row; false, with nothing written, when there is none. Terms loaded
// (`caricate`) that another workstation changed since are framework::ChangedElsewhere.
bool registraCondizioni(long numero, const Condizioni& c, const std::filesystem::path& folder = {},
                        const framework::LoadedRecord& caricate = {});

// The entries of the item list: the "ARR" items with a code above 0, in code order, each the
// code right-aligned in 5, a blank and the description.
std::vector<std::string> vociOfferte(const std::filesystem::path& folder = {});
// An item of this code exists, of whatever department.
bool voceEsiste(long codice, const std::filesystem::path& folder = {});

// An amount box read in the Italian form ("1.234,50", "1234,5", "1234.50" as its normalised
// text shows it); an empty box is 0; none when it holds anything but one number.
std::optional<text::Currency> importoCasella(std::string_view box);
// An item-code box: digits only; an empty box is 0; none otherwise.
std::optional<long> codiceCasella(std::string_view box);

class CondContr : public ui::Form {
public:
    // `ContrattoCorrente`: the desk's contract, 0 when none.
    explicit CondContr(long ContrattoCorrente, std::filesystem::path folder = {}, QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;
    ui::ControlArray<QPushButton> T;
    QComboBox& Combo1() { return *combo_; }
    QGroupBox& frame() { return *frame_; }

    // The handlers, as the events call them; tests call them too.
    void Form_Activate();
    void Combo1_Click(int index);
    void enterIn(int i);
    void T_Click(int index);

private:
    void registra();
    // Box i read by `leggi`; on a box of no number the clerk is told so (`errore`) and the focus goes there.
    template <class V, class R>
    std::optional<V> casella(int i, R leggi, const char* errore);

    long contratto_;
    framework::LoadedRecord caricate_;
    std::filesystem::path folder_;
    QGroupBox* frame_ = nullptr;
    QComboBox* combo_ = nullptr;
};

// The desk's "C&ondizioni": the form on the desk's contract, modal.
void apriCondizioni(ContrDT& desk);

} // namespace zaruzodor
