// CardSettle: what the card companies still owe the hotel, credited row by row or by transfer.
#include "programs/CardSettle/cst_desk_top.h"

#include "framework/program_state.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "CardSettle");
    framework::ProgramState state;
    cardsettle::CStDeskTop desk(state);
    desk.exec();
    return 0;
}
