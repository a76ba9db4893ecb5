// Davurivadu: the allotment desk.
#include "platform/ui/application.h"
#include "programs/Davurivadu/adesktop.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "Davurivadu");
    // The application object precedes any window; stato is declared before desk and outlives it.
    davurivadu::StatoDavurivadu stato;
    davurivadu::ADeskTop desk(stato);
    desk.exec();
    return 0;
}
