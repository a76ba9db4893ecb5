// InvoiceAudit: the VAT split of a period's invoices checked against their totals and rebuilt
// from their lines where it does not add up.
#include "programs/InvoiceAudit/invoice_audit.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "InvoiceAudit",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<invoiceaudit::InvoiceAudit>(state);
                                    }));
}
