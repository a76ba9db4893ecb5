#pragma once
// TrovaCont: finds saved contracts by number, tenant, company or start date, and hands the
// chosen one back to the desk.
#include "framework/lists.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zaruzodor {

class ContrDT;

inline constexpr int kRigheRicerca = 300;

// The four boxes of the search as they stand: number, tenant, company, start date.
using CaselleRicerca = std::array<std::string, 4>;

// The whole number of the number box, filtered as Enter filters it.
long long numeroRicerca(std::string_view box);
// The criterion: hotel 1 and the number alone when it is above 0, else the beginnings of the
// tenant's and the company's names and the start date of the boxes that are not blank. Box
// texts are literal values: a quote, "*", "?", "#" or "[" matches only itself.
std::string criterioRicerca(const CaselleRicerca& caselle);

// The list's columns: number, start date, tenant, company.
void colonneRicerca(framework::Colonne& Colonne);

// The list of the matching contracts, at most 300 in table order, and the contract number
// behind each line (a line shows at most five digits of it).
struct Trovati {
    framework::ListaRiempita lista;
    std::vector<long> numeri;
};
Trovati cercaContratti(std::string_view criterio, const framework::Colonne& Colonne, std::string_view CodiceAssistenza,
                       const std::filesystem::path& folder = {});

class TrovaCont : public ui::Form {
public:
    // The chosen number goes to `ContrattoDaCaricare` (0: none).
    TrovaCont(long& ContrattoDaCaricare, std::string CodiceAssistenza, std::filesystem::path folder = {},
              QWidget* parent = nullptr);

    ui::ControlArray<ui::TextBox> Text1;
    ui::ControlArray<QLabel> Label1;  // 0-3 the boxes' labels, 4 the list's header
    ui::ControlArray<QPushButton> T;
    ui::ListBox& List1() { return *list_; }
    QGroupBox& frame() { return *frame_; }
    // The contract number of each line of the list.
    const std::vector<long>& numeri() const { return numeri_; }

    // The handlers, as the events call them; tests call them too.
    void T_Click(int index);
    void List1_Click(int row);
    void enterIn(int i);
    void escapeIn(int i);

private:
    void ricerca();
    void conferma();

    long& ContrattoDaCaricare_;
    std::string CodiceAssistenza_;
    std::filesystem::path folder_;
    framework::Colonne Colonne_;
    std::vector<long> numeri_;
    ui::ListBox* list_ = nullptr;
    QGroupBox* frame_ = nullptr;
};

// The desk's "&Trova": the search, modal, handing its choice to the desk's ContrattoDaCaricare.
void apriRicerca(ContrDT& desk);

} // namespace zaruzodor
