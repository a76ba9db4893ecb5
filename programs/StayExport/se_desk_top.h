#pragma once
// The desk SEDeskTop: the date pair, "&Conferma" that runs one export and ends the program,
// "&Esci", and the menu entry that sets the working folder kept in pathsi.txt.
#include "framework/desk/desk.h"

#include <QAction>

#include <filesystem>
#include <string>

namespace stayexport {

class SEDeskTop : public framework::desk::Desk {
public:
    // `folder`: the archives folder, which also holds pathsi.txt ("" the current one).
    explicit SEDeskTop(framework::ProgramState& state, std::filesystem::path folder = {});

    QPushButton& Tasto(int index) { return T(index); }
    QAction& menu(int index) { return menu_(index); }
    const std::string& directoryDiLavoro() const { return directory_; }

    // The handlers, as the events call them; tests call them too.
    void conferma();
    void directory();

private:
    std::filesystem::path folder_;
    std::string directory_;
    ui::ControlArray<QAction> menu_;
};

} // namespace stayexport
