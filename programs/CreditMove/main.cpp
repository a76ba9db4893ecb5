// CreditMove: a period's open pending credits copied, with their company's data, for the
// accounting office.
#include "programs/CreditMove/conv_sos.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "CreditMove",
                                    framework::desk::MakeDesk([](framework::ProgramState& state, auto) {
                                        return std::make_unique<creditmove::ConvSos>(state);
                                    }));
}
