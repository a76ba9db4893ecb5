#pragma once
// The channel feed's windows: the desk BOLDeskTop with its folder menu, the room types BolTC,
// the rates BolTar, the availability BolDispo and the price-list rules BolRL. The forms collect
// what the clerk types; bol.h does the work.
#include "programs/ChannelFeed/bol.h"

#include "framework/lists.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menus.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <map>

namespace channelfeed {

inline constexpr char kCaption[] = "Interfaccia Book On Line";
inline constexpr char kTitoloCartella[] = "DIRECTORY";
inline constexpr char kDomandaCartella[] = "Inserire la cartella per i dati in uscita\r\n(es. c:\\BOL\\ )";

// What every dialog of the program shares: its folders and clock, the database opened for each
// step, Enter on a list.
class BolForm : public ui::Form {
public:
    BolForm(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent);

    QGroupBox* Frame1 = nullptr;

protected:
    // Runs `f` on the database opened for it; a failure is shown and the dialog stays open.
    bool conArchivio(const std::function<void(db::Database&)>& f);
    // Enter in `combo` runs `f`.
    void allInvio(QComboBox& combo, std::function<void()> f);
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPushButton& bottone(ui::ControlArray<QPushButton>& a, int i, const char* testo);
    ui::TextBox& casella(int i, int caratteri);
    void preparaLista(ui::ListBox& l, int caratteri);
    void invia(Tipo tipo, const std::function<std::string(db::Database&)>& testo);
    // The code of a list line, its first six characters trimmed, into Text1(0); false for no line.
    bool codiceDaRiga(const ui::ListBox& l, int riga);
    // The list filled from the table's rows of hotel 1, at most 100.
    void riempiDa(ui::ListBox& l, const char* tabella, const framework::Colonne& colonne);

    fs::path archivi_;
    std::string cartella_;
    Orologio orologio_;
    std::map<QObject*, std::function<void()>> invio_;
    framework::LoadedRecord caricata_;  // the code's rows as loaded, or last saved, here

public:
    ui::ControlArray<ui::TextBox> Text1;
};

class BolTC : public BolForm {
public:
    BolTC(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent = nullptr);
    QComboBox* Combo1 = nullptr;
    ui::ControlArray<QPushButton> T;  // 0 "&Invia", 1 "&Esci", 2 "Ok", 3 "&Cancella"
    ui::ListBox* List1 = nullptr;

    void Codice();
    void T_Click(int i);
    void List1_Click(int riga);
    void riempi();
};

class BolTar : public BolForm {
public:
    BolTar(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent = nullptr);
    ui::ControlArray<QComboBox> Combo1;  // 0 board, 1 room type, 2 per room or person, 3 operation
    ui::ControlArray<QPushButton> T;     // 0 "&Invia", 1 "&Cancella", 2 "&Esci", 3 "Ok"
    ui::ListBox* List1 = nullptr;

    void Codice();
    void T_Click(int i);
    void List1_Click(int riga);
    void riempi();
    void liste();

private:
    bool data(int i);
};

class BolDispo : public BolForm {
public:
    BolDispo(const fs::path& archivi, std::string cartella, Orologio orologio, QWidget* parent = nullptr);
    ui::ControlArray<QComboBox> Combo1;  // 0 room type, 1 operation
    ui::ControlArray<QPushButton> T;     // 0 "&Invia", 1 "&Esci", 2 "&Registra", 3 "&Cancella"
    ui::ListBox* List1 = nullptr;

    void T_Click(int i);
    void List1_Click(int riga);
    void liste();

private:
    bool data(int i);
};

class BolRL : public ui::Form {
public:
    explicit BolRL(QWidget* parent = nullptr);
    QPushButton* T = nullptr;  // "&Esci"
};

class BOLDeskTop : public ui::Form {
public:
    // `archivi` empty: the archives folder; `orologio` empty: the clock. Reads the output folder,
    // asking for it when BOLSetup.txt is missing, and makes the database when missing.
    explicit BOLDeskTop(const fs::path& archivi = {}, Orologio orologio = {});

    ui::ControlArray<QPushButton> T1;  // 0 "&Tipi Camere", 1 "&Disponibilità", 2 "T&ariffe", 3 "&Regole Listino"
    QPushButton* T = nullptr;          // "&Esci"
    ui::MenuArray menu;                // 1 "Directory"

    void T1_Click(int i);
    void Directory();
    const std::string& cartella() const { return cartella_; }

private:
    fs::path archivi_;
    Orologio orologio_;
    std::string cartella_;
};

} // namespace channelfeed
