// ComingsGoings: the day's arrivals and departures sheet.
#include "programs/ComingsGoings/desk_spec.h"

#include "framework/program_state.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    framework::ProgramState state;
    listdesk::Desk desk(comingsgoings::deskSpec(listdesk::PrintMenu{}), state);
    desk.exec();
    return 0;
}
