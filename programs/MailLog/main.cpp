// MailLog: the archive of the mails about reservations.
#include "programs/MailLog/dt_mail.h"

#include "framework/program_state.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    ui::Application app(argc, argv, "MailLog");
    framework::ProgramState state;
    maillog::DTMail desk(state);
    desk.exec();
    return 0;
}
