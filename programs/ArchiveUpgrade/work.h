#pragma once
// What the work routines of ArchiveUpgrade share: their failure, their progress and what a
// copy counts. The routines need no window: the desk passes them a folder and a Progress.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace archiveupgrade {

namespace fs = std::filesystem;

// The archives folder's fixed names.
inline constexpr const char kDescrizione[] = "OVMYSQL.DBT";
inline constexpr const char kNuovi[] = "Nuovi";
inline constexpr const char kImpostazioniOdbc[] = "OVMYSQL.DBS";

// A routine that failed: the text (Windows-1252) names what failed, for the clerk; `numero`
// is the underlying error's number where there is one.
class Errore : public std::runtime_error {
public:
    explicit Errore(const std::string& testo, int numero = 0) : std::runtime_error(testo), numero_(numero) {}
    int numero() const { return numero_; }

private:
    int numero_;
};

// What the desk shows while a routine works table by table.
class Progress {
public:
    virtual ~Progress() = default;
    // A database the unattended upgrade rebuilds (List1).
    virtual void database(const std::string& nome) { (void)nome; }
    virtual void tabella(const std::string& nome) { (void)nome; }
    virtual void avanzamento(int percento) { (void)percento; }
};

// The percentage of a table done, told only when it changes: the whole part of 100 divided
// by the table's rows times the rows done.
class Avanzamento {
public:
    Avanzamento(Progress& p, long righe);
    void riga();

private:
    Progress& p_;
    long righe_, fatte_ = 0;
    int ultimo_ = 0;
};

// The rows of one table a copy carried over, and those it left out because their NumeroHotel
// is 0 or empty.
struct Conteggio {
    std::string file, tabella;
    long copiate = 0, escluse = 0;
};

// The lines of a closing message that tell the rows left out, table by table ("" when none).
std::string righeEscluse(const std::vector<Conteggio>& conteggi);

} // namespace archiveupgrade
