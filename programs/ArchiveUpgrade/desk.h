#pragma once
// DeskTop, "Stampa/Conversione Archivi": the chosen database of the archives folder printed as
// a structure, exported as text, copied into its prepared copy in Nuovi or into the ODBC data
// source; the unattended upgrade when the structure description lies in the folder.
#include "programs/ArchiveUpgrade/work.h"

#include "platform/ui/choosers.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

namespace archiveupgrade {

class DeskTop : public ui::Form, public Progress {
public:
    explicit DeskTop(const fs::path& cartella = {});

    ui::DriveList* Drive1 = nullptr;
    ui::FolderList* Dir1 = nullptr;
    ui::FileList* File1 = nullptr;
    ui::ListBox* List1 = nullptr;
    QLabel* Label1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::TextBox* Text2 = nullptr;
    ui::TextBox* Text3 = nullptr;
    ui::Gauge* Gauge1 = nullptr;
    ui::ControlArray<QPushButton> Tasto;

    // The click handler of the whole array.
    void tasto(int index);
    // Choosing a database in File1.
    void sceltaFile();

    // Progress, shown in Text3, Text2, the gauge and List1.
    void database(const std::string& nome) override;
    void tabella(const std::string& nome) override;
    void avanzamento(int percento) override;

private:
    void avvioAutomatico();
    void stampa();
    void convertiAscii();
    void aggiornaMdb();
    void trasportaMySql();
    void aggiornaTutto();
    // The unattended upgrade; the window then closes.
    void aggiornamento();
    std::string scelto() const;

    fs::path cartella_;
};

} // namespace archiveupgrade
