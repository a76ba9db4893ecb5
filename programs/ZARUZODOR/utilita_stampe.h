#pragma once
// UtilitaStampe1: the site's own list of extra prints and programs (OVUtils<n>.txt), each
// start named in the operations log after the operator has been identified (Operatore).
#include "platform/db/database.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {
class ProgramState;
}

namespace zaruzodor {

class ContrDT;

inline constexpr const char kPasswordDisabilitata[] = "Password disabilitata";

// ---------------------------------------------------------------- the list file
struct VoceElenco {
    std::string didascalia;  // before the first comma, as written
    std::string comando;     // after it, trimmed; empty when the line holds no comma
};

std::string nomeElenco(int numero);  // "OVUtils7.txt"
// The list's lines in order; nothing when the file is missing.
std::optional<std::vector<VoceElenco>> leggiElenco(const std::filesystem::path& folder, int numero);
// The command of the first line whose trimmed caption is `didascalia` trimmed; empty: none.
std::string comandoDi(const std::filesystem::path& folder, int numero, std::string_view didascalia);

enum class Genere { Stampa, Programma, Modello, File };
// From the command's last three letters, in any case.
Genere genereDi(std::string_view comando);
// The log's text for a start from the list.
std::string testoOperazione(Genere g, const std::string& comando);
// The free call's name as started: ".exe" added unless it ends in ".exe" or ".EXE".
std::string completaNome(const std::string& nome);

// ---------------------------------------------------------------- the operations log
// Storico.mdb, open from the desk's start to its end; one row a start, appended before it.
class RegistroOperazioni {
public:
    explicit RegistroOperazioni(std::filesystem::path folder = {});
    // A db::Error when the log cannot take the row (then nothing is started).
    void scrivi(int hotel, const std::string& operatore, const std::string& operazione);

private:
    std::filesystem::path folder_;
    std::optional<db::Database> db_;
};

// ---------------------------------------------------------------- the operator
// The `Descrizione` of the first operator code (CodiciVari, Tipo 7) of the hotel whose `Sigla`
// equals `digitato` without regard to case; empty when none. Names the operator in the log
// only: it is no access control.
std::string cercaOperatore(const std::filesystem::path& folder, int hotel, const std::string& digitato);

class Operatore : public ui::Form {
public:
    Operatore(framework::ProgramState& state, std::filesystem::path folder, QWidget* parent = nullptr);
    ui::TextBox Text1;
    std::string OperatoreCorrente;
    void invio();
    void esc();

private:
    framework::ProgramState& state_;
    std::filesystem::path folder_;
};

// The operator for the next start: asks with Operatore when the option letters want it
// ("P" without "^"), else "Password disabilitata". Empty: start nothing.
std::string identificaOperatore(framework::ProgramState& state, const std::filesystem::path& folder, ui::Form& owner);

// ---------------------------------------------------------------- the launcher
class UtilitaStampe1 : public ui::Form {
public:
    UtilitaStampe1(framework::ProgramState& state, RegistroOperazioni& log, int NumeroElenco,
                   std::filesystem::path folder = {}, QWidget* parent = nullptr);

    ui::TextGrid Grid1;
    ui::ControlArray<QPushButton> Tasto;  // 0 "&Altro", 1 "&Esci"

    void Tasto_Click(int index);
    void Grid1_Pick(int row);
    void Form_Activate();

private:
    void carica();
    bool identifica();
    framework::ProgramState& state_;
    RegistroOperazioni& log_;
    int numero_;
    std::filesystem::path folder_;
    std::string OperatoreCorrente;
};

// The desk's "&Stampe Gen.": list 7, Param1 already the contract.
void apriStampeGen(ContrDT& desk, RegistroOperazioni& log);

} // namespace zaruzodor
