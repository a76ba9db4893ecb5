#include "platform/ui/application.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <cstdlib>
#include <exception>

namespace ui {
namespace {

void showAndEnd(const std::string& text) {
    dialogs().message(text, "", Icon::Critical);
    // Stack frames cannot be unwound through Qt's loop; open archives roll back what was
    // left between begin and commit when next opened.
    std::exit(1);
}

void (*fatalHandler)(const std::string&) = &showAndEnd;

} // namespace

Application::Application(int& argc, char** argv, const std::string& programName) : QApplication(argc, argv) {
    setApplicationName(qs(programName));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    return trapped([&] { return QApplication::notify(receiver, event); });
}

bool trapped(const std::function<bool()>& deliver) {
    try {
        return deliver();
    } catch (const std::exception& e) {
        Application::fatal(e.what());
    } catch (...) {
        Application::fatal("Errore imprevisto.");
    }
    return false;
}

void Application::setFatalHandler(void (*handler)(const std::string&)) { fatalHandler = handler ? handler : &showAndEnd; }

void Application::fatal(const std::string& text) { fatalHandler(text); }

} // namespace ui
