#include "platform/ui/application.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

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
    installItalianTranslations(*this);
}

bool installItalianTranslations(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    // "qt" gathers the catalogues of every Qt module installed (qtbase among them).
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return app.installTranslator(translator);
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
