#pragma once
// Fatture: the contracts in force on a day, the invoices already issued to a tenant, and the
// hand-over of one contract's month to the outside-customer accounts.
#include "archives/outside_handover.h"
#include "framework/print/report_file.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace framework {
class ProgramState;
}

namespace zaruzodor {

class ContrDT;

inline constexpr const char kExtraCodici[] = "CodContr.txt";
inline constexpr const char kExtraBox[] = "BoxContr.txt";
inline constexpr const char kExtraRiferimento[] = "RifContr.txt";

// What the list holds: contract lines with the contract number behind each, or invoice lines.
struct ElencoFatture {
    enum class Tipo { Contratti, Fatture } tipo = Tipo::Contratti;
    std::vector<std::string> righe;
    std::vector<long> numeri;  // the contract of each contract line
    size_t cifre = 4;          // the number column's width: four, or the longest number's digits
};

// The contracts of hotel 1 in force on `DataL` (dd/mm/yyyy): arrived on or before it, leaving
// after it, in apartment order.
ElencoFatture CercaFatture(const std::string& DataL, const std::filesystem::path& folder = {});

// The invoices issued to contract `Prog`'s tenant from its arrival on, cancelled ones left out.
struct FattureEmesse {
    int esito = 0;                   // 1: at least one invoice
    std::string TestoFattureEmesse;  // set when the contract exists
    ElencoFatture elenco{ElencoFatture::Tipo::Fatture, {}, {}, 4};
    bool contratto = false;          // the contract exists
};
FattureEmesse InfoFatture(long Prog, const std::filesystem::path& folder = {});

// The report of the list: the title with the date box, the headings over the data columns,
// then the list lines as they stand.
std::vector<std::string> rapportoFatture(const std::string& data, const ElencoFatture& elenco);

// The month of contract `P` for the outside accounts: the monthly line, then the lines of the
// three extra-charge files; none when no contract has that number. `riferimento` is the date
// box (dd/mm/yyyy), `oggi` yyyymmdd. A box that holds no valid day, or a bad extra-charge file
// (named with its line), is a HandOverError.
std::optional<archives::OutsideHandOver> meseContratto(long P, const std::string& riferimento, const std::string& oggi,
                                                       const std::filesystem::path& folder = {});

class Fatture : public ui::Form {
public:
    // `menu` shows the print menu once the report is written.
    Fatture(framework::print::PrintMenu menu, std::filesystem::path folder = {}, QWidget* parent = nullptr);

    ui::TextBox& Text1() { return *data_; }
    ui::ListBox& List1() { return *list_; }
    ui::ControlArray<QPushButton> T;
    ui::ControlArray<QLabel> Label1;
    const ElencoFatture& elenco() const { return elenco_; }
    const std::string& TestoFattureEmesse() const { return testo_; }

    // The handlers, as the events call them; tests call them too.
    void T_Click(int index);
    void enterInData();

private:
    void mostra(ElencoFatture e);
    void stampa();
    void info();
    void apriConto();
    // The contract of the chosen line (0 when none); none when the line is an invoice's, which
    // the clerk is told.
    std::optional<long> contrattoScelto();

    framework::print::PrintMenu menu_;
    std::filesystem::path folder_;
    ElencoFatture elenco_;
    std::string testo_;
    ui::TextBox* data_ = nullptr;
    ui::ListBox* list_ = nullptr;
};

// The desk's "&Fatture": the form, modal.
void apriFatture(ContrDT& desk);

} // namespace zaruzodor
