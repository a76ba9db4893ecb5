// ExchangeSetup: the settings of the call logger, the test of its line and the cleaning of its log.
#include "programs/ExchangeSetup/setup_form.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "ExchangeSetup");
    exchange_setup::SetupZidirurovo form;
    form.avvia();
    form.show();
    return app.exec();
}
