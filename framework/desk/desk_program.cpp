/*
 * Runs a program's single desk from start to exit: the state is created, the caller builds the
 * desk around it, and `exec` holds control until the desk is unloaded. The layout overload merely
 * wraps its argument as a desk factory.
 */
#include "framework/desk/desk_program.h"

#include "framework/print/menu_stampa.h"
#include "platform/ui/application.h"

namespace framework::desk {

int runDesk(int argc, char** argv, const char* program, const MakeDesk& make) {
    ui::Application app(argc, argv, program);
    ProgramState state;
    // The menu callback captures this by reference because it is made before the desk exists; it
    // is null until `make` returns.
    QWidget* owner = nullptr;
    const print::MenuForm form = print::menuFormOf(program);
    std::unique_ptr<ui::Form> desk = make(state, [&state, &owner, form] { print::showMenuStampa(state, form, owner); });
    owner = desk.get();
    desk->exec();
    return 0;
}

int runDesk(int argc, char** argv, const char* program, const MakeLayout& layout) {
    return runDesk(argc, argv, program, MakeDesk([&layout](ProgramState& state, print::PrintMenu menu) {
                       return std::make_unique<Desk>(layout(std::move(menu)), state);
                   }));
}

} // namespace framework::desk
