// Zidirurovo: the resident link from the telephone exchange to the front office.
#include "programs/Zidirurovo/zidirurovo_form.h"

#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "Zidirurovo");
    zidirurovo::Zidirurovo form;
    if (!form.avvia()) return 0;
    form.show();
    return app.exec();
}
