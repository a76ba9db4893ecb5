#pragma once
// The frame every import runs in: the old file read line by line from the archives folder,
// rows appended to the target archives in one transaction over all of them (attached to one
// another), so that a run is stored whole or not at all, and an account of what was read,
// stored and left out. No window: the desk shows the progress through Avanzamento.
#include "programs/ArchiveMigrate/conversions.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace archivemigrate {

namespace fs = std::filesystem;

// A value that a field would not take: the import stops, naming the field.
class ErroreCampo : public std::runtime_error {
public:
    ErroreCampo(std::string campo, const std::string& causa) : std::runtime_error(causa), campo_(std::move(campo)) {}
    const std::string& campo() const { return campo_; }

private:
    std::string campo_;
};

// A table an import appends to, and the row it is building.
class Tabella {
public:
    // Told of each text that `set` cut to its field, by the field's name.
    using Taglio = std::function<void(const std::string& campo)>;
    Tabella(std::string nome, db::Recordset rs, Taglio taglio = {});
    const std::string& nome() const { return nome_; }
    // The index of a field (without regard to case); std::invalid_argument when missing.
    int campo(std::string_view nome) const;
    // Begins a row. Fields left unset are stored with the archives' empty values, one blank
    // or 0, and NumeroHotel 1.
    void nuova();
    // A text longer than its field is cut to it, as the suite stores what it is handed.
    void set(int campo, const db::Value& v);
    void set(std::string_view nome, const db::Value& v) { set(campo(nome), v); }
    // The value the row being built holds (Null until set).
    const db::Value& valore(int campo) const { return campi_.at(static_cast<size_t>(campo)).value(); }
    void registra();
    long registrate() const { return registrate_; }

private:
    std::string nome_;
    db::Recordset rs_;
    std::vector<db::Field> campi_;
    std::vector<db::Value> vuoti_;
    std::vector<char> impostati_;
    long registrate_ = 0;
    Taglio taglio_;
};

// How an old field becomes an archive value (see conversions.h).
enum class Conv { Text, Number, Room, DateYmd, DateDmy, Digits, DocumentKind, Series, TimesTen };
db::Value converti(Conv conv, const Riga& r, int p, int w, const Impostazioni& s);

// One line of a layout: the archive field and the old positions it is read from.
struct Campo {
    const char* campo;
    Conv conv;
    int p;
    int w = 0;
};

// The field's value read from the record; a failure names the field (ErroreCampo).
db::Value valore(const Campo& c, const Riga& r, const Impostazioni& s);

// A layout resolved against its table once, then applied to every record.
class Mappa {
public:
    Mappa(Tabella& t, std::span<const Campo> campi);
    void applica(const Riga& r, const Impostazioni& s) const;

private:
    struct Voce {
        int indice;
        Campo campo;
    };
    Tabella* tabella_;
    std::vector<Voce> voci_;
};

// Lines left out of the stored rows for one reason.
struct Scarti {
    long righe = 0;
    std::vector<long> prime;  // the first few line numbers
};

struct Esito {
    enum class Stato {
        Completata,  // every line read, the rows committed
        Mancante,    // an old file or an archive is missing: nothing was read
        Interrotta,  // stopped by an error: nothing of the run is stored
    };
    Stato stato = Stato::Completata;
    std::string titolo;                                    // the import, as its button says
    std::vector<std::string> file;                         // old files read
    long righeLette = 0;
    std::vector<std::pair<std::string, long>> registrate;  // rows per table, in order
    std::map<std::string, Scarti> scartate;                // by reason
    std::map<std::string, Scarti> nonNumerici;             // number fields that held other characters
    std::map<std::string, Scarti> avvisi;                  // lines stored, but not whole, by reason
    std::map<std::string, Scarti> caratteri;               // per old file, lines with characters the code page lacked
    long caratteriSostituiti = 0;                          // such characters, stored as "?"
    std::string errore;                                    // Mancante, Interrotta: what and where
    std::vector<std::string> nonCancellati;                // consumed files that could not be deleted
    long registrateIn(std::string_view tabella) const;
    // Nothing to say beyond the count in the window.
    bool pulita() const;
};

// The clerk's account of a run, in Italian.
std::string messaggio(const Esito& e);

// What an import's routine has while it runs.
class Contesto {
public:
    Tabella& tabella(std::string_view nome);
    // An archive the import only reads, opened by the frame.
    db::Database& letto(std::string_view file);
    const Impostazioni& impostazioni() const { return impostazioni_; }
    // The text the window shows for the record just stored.
    void mostra(std::string testo) { mostra_ = std::move(testo); }
    // The current line stores nothing, for this reason.
    void scarta(const std::string& motivo);
    // The current line is stored without a part of it, for this reason.
    void avvisa(const std::string& motivo);

private:
    friend class Esecuzione;
    explicit Contesto(const Impostazioni& s) : impostazioni_(s) {}
    Impostazioni impostazioni_;
    std::vector<std::unique_ptr<Tabella>> tabelle_;
    std::vector<std::pair<std::string, db::Database>> letti_;
    std::string mostra_;
    std::string prefisso_;
    Esito* esito_ = nullptr;
    long riga_ = 0;
};

// An import's own rules: what it does with each record.
class Lavoro {
public:
    virtual ~Lavoro() = default;
    // Once, before the first line: resolve layouts, load what is looked up.
    virtual void inizia(Contesto&) {}
    // Before the first line of each old file.
    virtual void file(Contesto&, std::string_view /*nome*/) {}
    virtual void riga(Contesto& c, const Riga& r) = 0;
};

struct Archivio {
    std::string file;
    std::vector<std::string> tabelle;
};

struct Importazione {
    std::string titolo;                // as on its button, without "&"
    std::string fileVecchio;           // a name, or with `consuma` a pattern ("vfhpro??.dat")
    bool consuma = false;              // every matching file, each deleted once its rows are committed
    std::vector<Archivio> scrive;      // the first is opened, the others attached to it
    std::vector<std::string> legge;    // archives only read
    bool creaMancanti = false;         // an archive of `scrive` that is missing is first created empty
    std::function<std::unique_ptr<Lavoro>()> lavoro;
};

// What the window shows while an import runs. Whatever it throws stops the run like an error.
class Avanzamento {
public:
    virtual ~Avanzamento() = default;
    virtual void riga(long /*lette*/, const std::string& /*mostra*/) {}
};

// The folder's lock of a conversion, and what a workstation is told while another holds it.
inline constexpr char kBloccoConversione[] = "ArchiveMigrate";
inline constexpr char kConversioneInCorso[] =
    "un'altra postazione sta convertendo gli archivi di questa cartella: nulla è stato convertito. "
    "Riprovare quando avrà finito.";

// Runs the import on the old files and archives of `cartella`.
Esito esegui(const Importazione& imp, const fs::path& cartella, const Impostazioni& s, Avanzamento* avanzamento = nullptr);

} // namespace archivemigrate
