// ConsentCheck: the arrivals whose privacy consent must be signed again.
#include "programs/ConsentCheck/desk_layout.h"

#include "framework/desk/desk_program.h"

int main(int argc, char** argv) {
    return framework::desk::runDesk(argc, argv, "ConsentCheck", framework::desk::MakeLayout([](auto menu) {
                                        return consentcheck::deskLayout(std::move(menu));
                                    }));
}
