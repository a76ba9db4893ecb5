#pragma once
// The desk MDeskTop of LedgerFeed and of its older build DAZUZA: the period, "&Conferma" that
// runs one export and ends the program, "&Esci", the menus of the settings and of the
// mapping editor. The settings reach DazuzaSetup.txt when the desk closes.
#include "framework/desk/desk.h"
#include "programs/ledger_common/esporta.h"
#include "programs/ledger_common/impostazioni.h"

#include <QAction>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace ledger {

enum class Build {
    LedgerFeed,  // copies the period into its work databases first
    Dazuza,      // exports straight from the archives
};

class MDeskTop : public framework::desk::Desk {
public:
    // `folder`: the archives folder ("" the current one).
    MDeskTop(Build build, framework::ProgramState& state, std::filesystem::path folder = {});

    QPushButton& Tasto(int index) { return T(index); }
    QAction& menu2(int index) { return menu2_(index); }
    QAction& menu3(int index) { return menu3_(index); }
    ui::TextBox& Text2() { return *text2_; }
    const Impostazioni& impostazioni() const { return s_; }
    // Opens the mapping editor of a kind; tests put their own in place of the modal form.
    void setApriEditor(std::function<void(int tipo)> f) { apriEditor_ = std::move(f); }

    // The handlers, as the events call them; tests call them too.
    void conferma();
    void cartella();
    void parametro(int index);

    void done(int r) override;

private:
    Build build_;
    framework::ProgramState& state_;
    std::filesystem::path folder_;
    Impostazioni s_;
    std::optional<Impostazioni> lette_;  // as read at the start
    ui::ControlArray<QAction> menu2_, menu3_;
    ui::TextBox* text2_ = nullptr;
    std::function<void(int)> apriEditor_;
    bool scritte_ = false;
};

} // namespace ledger
