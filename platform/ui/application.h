#pragma once
// The program's Qt application. A failure no routine traps ends the program as the old
// runtime did: a box with the error's text, titled with the program's name, then the end.
// Without it an exception leaving an event handler would end the program with no word.
#include <QApplication>

#include <functional>
#include <string>

namespace ui {

class Application : public QApplication {
public:
    // `programName` (Windows-1252) titles the windows' boxes and the final error.
    Application(int& argc, char** argv, const std::string& programName);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the untrapped failure and ends the process with exit code 1; replaceable in tests.
    static void setFatalHandler(void (*handler)(const std::string& text));
    static void fatal(const std::string& text);
};

// Qt's own dialogs (print, page set-up, files, colours), buttons and context menus in Italian,
// from the translations Qt ships; false when they are not installed (they stay in English).
// Application runs it at every program's start.
bool installItalianTranslations(QCoreApplication& app);

// Runs `deliver`; a failure it raises goes to Application::fatal instead of leaving.
bool trapped(const std::function<bool()>& deliver);

} // namespace ui
