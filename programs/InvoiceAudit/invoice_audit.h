#pragma once
// InvoiceAudit: the period, "&Controlla" and "&Esci".
#include "programs/InvoiceAudit/controllo.h"

#include "framework/desk/desk.h"
#include "framework/program_state.h"

#include <filesystem>

namespace invoiceaudit {

class InvoiceAudit : public framework::desk::Desk {
public:
    // Over the archives of `folder` (empty: the archives folder).
    explicit InvoiceAudit(framework::ProgramState& state, const std::filesystem::path& folder = {});

    QPushButton& Tasto(int index) { return T(index); }

    // "&Controlla", as the click calls it; tests call it too.
    void controlla();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
};

} // namespace invoiceaudit
