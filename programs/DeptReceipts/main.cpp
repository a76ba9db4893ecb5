// DeptReceipts: the takings per department day by day, under the management password.
#include "programs/DeptReceipts/desk.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "DeptReceipts",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto menu) {
                                        return std::make_unique<deptreceipts::DeptReceiptsDT>(state, std::move(menu));
                                    }));
}
