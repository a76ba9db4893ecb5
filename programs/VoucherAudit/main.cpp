// VoucherAudit: the reservation vouchers of a regular company or travel agency, paid or not.
#include "programs/VoucherAudit/dt_vaud.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(
        argc, argv, "VoucherAudit",
        framework::desk::MakeDesk([](framework::ProgramState& state, framework::print::PrintMenu menu) {
            return std::make_unique<voucheraudit::DTVAud>(state, std::move(menu));
        }));
}
