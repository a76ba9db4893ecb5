/*
 * Runs one import from start to finish: it finds the old files and the archives, converts the
 * lines and commits the rows of all tables together, or rolls them back. The free function esegui
 * takes the folder's lock and hands over to Esecuzione, which opens the tables, then passes each
 * line to the import's Lavoro. The Lavoro reaches its tables through Contesto, and a Mappa turns
 * positions in the line into values that Tabella stores. Counts and notes gather in one shared
 * Esito, from which messaggio writes the clerk's text. Old files are deleted only after the
 * commit.
 */
#include "programs/ArchiveMigrate/frame.h"

#include "archives/create.h"
#include "archives/rules.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/casefold.h"
#include "platform/text/codepage.h"
#include "platform/text/dates.h"
#include "platform/text/errors.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace archivemigrate {

namespace {

constexpr size_t kPrimeRighe = 5;     // line numbers named per reason
constexpr char kFineFileDos = '\x1A'; // the DOS end-of-file mark: nothing after it is data

// Every call is counted, but only the first kPrimeRighe numbers are kept, so the list stays short
// however many lines share a reason.
void annota(Scarti& s, long riga) {
    ++s.righe;
    if (s.prime.size() < kPrimeRighe) s.prime.push_back(riga);
}

bool isText(db::FieldType t) { return t == db::FieldType::Text || t == db::FieldType::Memo; }

// A type not listed here, such as a date, gets no 0 from the Tabella constructor and stays Null
// unless a value is set.
bool isNumber(db::FieldType t) {
    switch (t) {
    case db::FieldType::Byte:
    case db::FieldType::Integer:
    case db::FieldType::Long:
    case db::FieldType::Currency:
    case db::FieldType::Single:
    case db::FieldType::Double: return true;
    default: return false;
    }
}

// With 3, 8, 9, 12, 20 kept out of 7 lines it gives "3, 8, 9, 12, 20, ...": the dots show that
// there are more than the numbers named.
std::string elenco(const std::vector<long>& righe, long tutte) {
    std::string s;
    for (long r : righe) s += (s.empty() ? "" : ", ") + std::to_string(r);
    if (tutte > static_cast<long>(righe.size())) s += ", ...";
    return s;
}

} // namespace

// ---------------------------------------------------------------- Tabella

Tabella::Tabella(std::string nome, db::Recordset rs, Taglio taglio)
    : nome_(std::move(nome)), rs_(std::move(rs)), taglio_(std::move(taglio)) {
    const int n = rs_.fieldCount();
    // A trial row, never stored: it lets each field show whether it accepts its empty value.
    // cancelUpdate() below discards it.
    rs_.addNew();
    for (int i = 0; i < n; ++i) {
        db::Field f = rs_.field(i);
        db::Value vuoto;  // Null for a field that takes no blank or 0 (a counter, a date)
        if (isText(f.type())) vuoto = db::Value(" ");
        else if (isNumber(f.type())) vuoto = db::Value(text::equalsNoCase(f.name(), "NumeroHotel") ? 1 : 0);
        if (!vuoto.isNull()) {
            try {
                f.setValue(vuoto);
            } catch (const db::Error&) {
                vuoto = db::Value();  // the engine numbers it, or it refuses a blank
            }
        }
        // campi_, vuoti_ and impostati_ share one index, the field's place in the recordset, which
        // is also what campo() returns. Add to the first two together, even when the empty value
        // is Null.
        campi_.push_back(f);
        vuoti_.push_back(vuoto);
    }
    rs_.cancelUpdate();
    impostati_.assign(campi_.size(), 0);
}

int Tabella::campo(std::string_view nome) const {
    for (size_t i = 0; i < campi_.size(); ++i)
        if (text::equalsNoCase(campi_[i].name(), nome)) return static_cast<int>(i);
    throw std::invalid_argument("la tabella " + nome_ + " non ha il campo " + std::string(nome));
}

// Without clearing the marks, registra() would take fields set for the former row as set for this
// one and not give them their empty values.
void Tabella::nuova() {
    rs_.addNew();
    std::fill(impostati_.begin(), impostati_.end(), 0);
}

void Tabella::set(int campo, const db::Value& v) {
    db::Field& f = campi_.at(static_cast<size_t>(campo));
    try {
        // Only texts can be cut. The listener is told after the field has taken the shortened
        // text, so a refused value is reported as an error and not as a cut.
        if (v.type() == db::ValueType::Text) {
            std::string t = v.toText();
            if (archives::cutToField(t, {f.name(), f.type(), f.size()})) {
                f.setValue(db::Value(t));
                if (taglio_) taglio_(f.name());
            } else {
                f.setValue(v);
            }
        } else {
            f.setValue(v);
        }
    } catch (const std::exception& e) {
        throw ErroreCampo(f.name(), e.what());
    }
    // Marked only once the field has taken the value; registra() leaves marked fields alone.
    impostati_[static_cast<size_t>(campo)] = 1;
}

void Tabella::registra() {
    // Fields neither set nor given an empty value are not touched, which leaves counters to the
    // engine.
    for (size_t i = 0; i < campi_.size(); ++i)
        if (!impostati_[i] && !vuoti_[i].isNull()) campi_[i].setValue(vuoti_[i]);
    rs_.update();
    ++registrate_;
}

// ---------------------------------------------------------------- layouts

db::Value converti(Conv conv, const Riga& r, int p, int w, const Impostazioni& s) {
    // Dates, the document kind and the series take only a position, so their `w` may stay 0 in a
    // layout. Only the two date conversions use the settings.
    switch (conv) {
    case Conv::Text: return asText(r, p, w);
    case Conv::Number: return asNumber(r, p, w);
    case Conv::Room: return asRoom(r, p, w);
    case Conv::DateYmd: return asDateYmd(r, p, s);
    case Conv::DateDmy: return asDateDmy(r, p, s);
    case Conv::Digits: return asDigits(r, p, w);
    case Conv::DocumentKind: return asDocumentKind(r, p);
    case Conv::Series: return asSeries(r, p);
    case Conv::TimesTen: return asTimesTen(r, p, w);
    }
    return {};
}

// Names are looked up here so that applica() works by index for every record; an unknown name
// throws std::invalid_argument. The table is kept by pointer and must outlive the Mappa.
Mappa::Mappa(Tabella& t, std::span<const Campo> campi) : tabella_(&t) {
    for (const Campo& c : campi) voci_.push_back({t.campo(c.campo), c});
}

db::Value valore(const Campo& c, const Riga& r, const Impostazioni& s) {
    const bool numero =
        c.conv == Conv::Number || c.conv == Conv::Room || c.conv == Conv::Series || c.conv == Conv::TimesTen;
    // A field with other characters is noted and then converted all the same; it does not stop the
    // run. A series has width 0 in its layout, so its one character is tested instead.
    // Conv::Digits is not checked.
    if (numero && !isPlainNumber(r.campo(c.p, c.conv == Conv::Series ? 1 : c.w))) r.segnalaNonNumerico(c.campo);
    try {
        return converti(c.conv, r, c.p, c.w, s);
    } catch (const std::exception& e) {
        throw ErroreCampo(c.campo, e.what());
    }
}

// Needs nuova() first. Fields the layout does not name keep their state, so the caller can set
// them before or after.
void Mappa::applica(const Riga& r, const Impostazioni& s) const {
    for (const Voce& v : voci_) tabella_->set(v.indice, valore(v.campo, r, s));
}

// ---------------------------------------------------------------- Esito

long Esito::registrateIn(std::string_view tabella) const {
    // A table that is not listed gives 0, and so does every table after an interrupted run, whose
    // list is emptied.
    for (const auto& [t, n] : registrate)
        if (text::equalsNoCase(t, tabella)) return n;
    return 0;
}

// One note of any sort is enough for false. The number of lines does not matter: a completed run
// over an empty file gives true.
bool Esito::pulita() const {
    return stato == Stato::Completata && scartate.empty() && avvisi.empty() && nonNumerici.empty() && caratteriSostituiti == 0 &&
           nonCancellati.empty() && giaConvertiti.empty();
}

std::string messaggio(const Esito& e) {
    std::string m = e.titolo + ": ";
    if (e.stato == Esito::Stato::Mancante) return m + e.errore;
    if (e.stato == Esito::Stato::Interrotta)
        return m + "conversione interrotta, nessuna riga registrata (gli archivi sono come prima).\r\n" + e.errore;
    m += std::to_string(e.righeLette) + (e.righeLette == 1 ? " riga letta" : " righe lette");
    std::string scritte;
    for (const auto& [t, n] : e.registrate) scritte += (scritte.empty() ? "" : ", ") + t + " " + std::to_string(n);
    m += scritte.empty() ? "." : "; registrate: " + scritte + ".";
    for (const auto& [motivo, s] : e.scartate)
        m += (s.righe == 1 ? "\r\nNon registrata 1 riga (" : "\r\nNon registrate " + std::to_string(s.righe) + " righe (") +
             motivo + "): " + elenco(s.prime, s.righe) + ".";
    for (const auto& [motivo, s] : e.avvisi)
        m += "\r\n" + std::string(s.righe == 1 ? "1 riga" : std::to_string(s.righe) + " righe") + " (" + motivo +
             "): " + elenco(s.prime, s.righe) + ".";
    for (const auto& [campo, s] : e.nonNumerici)
        m += "\r\nCampo " + campo + " non numerico, letto fin dove era un numero: " +
             (s.righe == 1 ? "riga " : "righe ") + elenco(s.prime, s.righe) + ".";
    if (e.caratteriSostituiti > 0) {
        m += "\r\n" + std::to_string(e.caratteriSostituiti) +
             " caratteri senza equivalente nel codice di pagina, registrati come \"?\":";
        // Each file's part ends in ";", and the last one is then turned into the closing full
        // stop: " a.dat righe 3, 7; b.dat righe 2."
        for (const auto& [f, s] : e.caratteri) m += " " + f + " righe " + elenco(s.prime, s.righe) + ";";
        m.back() = '.';
    }
    for (const std::string& f : e.giaConvertiti)
        m += "\r\nIl file " + f + " era già stato convertito: è stato cancellato senza aggiungerlo una seconda volta.";
    for (const std::string& f : e.nonCancellati)
        m += "\r\nIl file " + f + " è stato convertito ma non si è potuto cancellare: toglierlo dalla cartella "
             "(la prossima conversione lo cancellerà senza aggiungerlo una seconda volta).";
    return m;
}

// ---------------------------------------------------------------- the register

const db::TableDef& fileConvertitiDef() {
    // Built at the first call and then shared. An Impronta fits in 40: at most 20 digits of
    // length, a dash and 16 hexadecimal digits make 37.
    static const db::TableDef def{"FileConvertiti",
                                  {{"File", db::FieldType::Text, 255},
                                   {"Impronta", db::FieldType::Text, 40},
                                   {"DataConversione", db::FieldType::Text, 8}}};
    return def;
}

namespace {

// The file's length and an FNV-1a hash of its bytes: a file put back as it was is known again,
// another file of the same name is not.
std::string impronta(const fs::path& p) {
    const std::string bytes = files::readFile(p);
    std::uint64_t h = 14695981039346656037ull;
    // The bytes must be unsigned, or those above 127 would be sign-extended and change the result.
    // The fingerprints are kept in the register, so a change to this calculation or to the format
    // below would make files already converted look new.
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    char out[48];
    std::snprintf(out, sizeof out, "%zu-%016llx", bytes.size(), static_cast<unsigned long long>(h));
    return out;
}

const std::string kNelRegistro = "[FileConvertiti] IN '" + std::string(kFileConvertiti) + "'";

} // namespace

// ---------------------------------------------------------------- Contesto

Tabella& Contesto::tabella(std::string_view nome) {
    // Only tables listed in the import's `scrive` are here. The name alone is compared, so the
    // first match in that order is returned.
    for (auto& t : tabelle_)
        if (text::equalsNoCase(t->nome(), nome)) return *t;
    throw std::invalid_argument("tabella non aperta: " + std::string(nome));
}

db::Database& Contesto::letto(std::string_view file) {
    // The list is filled before the Lavoro starts and does not grow afterwards, so the reference
    // returned stays valid while lines are read.
    for (auto& [f, d] : letti_)
        if (text::equalsNoCase(f, file)) return d;
    throw std::invalid_argument("archivio non aperto: " + std::string(file));
}

// Only notes the reason: the Lavoro itself must return without calling registra() for the line.
void Contesto::scarta(const std::string& motivo) { annota(esito_->scartate[prefisso_ + motivo], riga_); }
void Contesto::avvisa(const std::string& motivo) { annota(esito_->avvisi[prefisso_ + motivo], riga_); }

// ---------------------------------------------------------------- the run

class Esecuzione {
public:
    // The Importazione is kept by reference and must outlive the run. The Contesto points to this
    // object's own esito_, so an Esecuzione must stay where it was built.
    Esecuzione(const Importazione& imp, const fs::path& cartella, const Impostazioni& s, Avanzamento* a)
        : imp_(imp), cartella_(cartella), contesto_(s), avanzamento_(a) {
        esito_.titolo = imp.titolo;
        contesto_.esito_ = &esito_;
    }

    Esito esegui() {
        if (!trovaFile() || !trovaArchivi()) {
            // trovaArchivi() sets Interrotta itself for an archive that cannot be read; every
            // other refusal becomes Mancante.
            if (esito_.stato != Esito::Stato::Interrotta) esito_.stato = Esito::Stato::Mancante;
            return esito_;
        }
        db::Database db;
        std::string fileCorrente;
        try {
            // All written archives hang on this one connection, which is what lets a single
            // transaction cover them. `scrive` must therefore name at least one.
            db = db::Database::open(imp_.scrive.front().file, cartella_);
            for (size_t i = 1; i < imp_.scrive.size(); ++i) db.attach(imp_.scrive[i].file);
            for (const std::string& f : imp_.legge) contesto_.letti_.emplace_back(f, db::Database::open(f, cartella_, true));
            std::vector<std::string> impronte;
            if (imp_.consuma) {
                db.attach(kFileConvertiti);
                // Taken before beginTrans(), so no transaction is held open while whole files are
                // read. impronte[i] belongs to vecchi_[i].
                for (const fs::path& p : vecchi_) impronte.push_back(impronta(p));
            }
            db.beginTrans();
            for (size_t i = 0; i < imp_.scrive.size(); ++i)
                for (const std::string& t : imp_.scrive[i].tabelle) {
                    // A table of the opened archive goes by its bare name; one of an attached
                    // archive needs its file named in the query.
                    const std::string sql = i == 0 ? t : "SELECT * FROM [" + t + "] IN '" + imp_.scrive[i].file + "'";
                    contesto_.tabelle_.push_back(std::make_unique<Tabella>(t, db.openRecordset(sql), [this, t](const std::string& campo) {
                        contesto_.avvisa(t + "." + campo + " più lungo del campo, tagliato");
                    }));
                }
            std::unique_ptr<Lavoro> lavoro = imp_.lavoro();
            lavoro->inizia(contesto_);
            for (size_t i = 0; i < vecchi_.size(); ++i) {
                fileCorrente = files::fromPath(vecchi_[i].filename());
                if (imp_.consuma) {
                    // Read again inside the transaction: another workstation may have stored it meanwhile.
                    const db::Value chiave[] = {db::Value(fileCorrente), db::Value(impronte[i])};
                    // Name and fingerprint must both match: a file with a known name but new
                    // contents is converted. One that is skipped stays in vecchi_, so it is still
                    // deleted after the commit.
                    if (!db.openRecordset("SELECT File FROM " + kNelRegistro + " WHERE File = ? AND Impronta = ?",
                                          db::RecordsetType::Snapshot, {chiave[0], chiave[1]})
                             .eof()) {
                        esito_.giaConvertiti.push_back(fileCorrente);
                        continue;
                    }
                    // Part of the same transaction as the rows: a rollback takes back the mark
                    // too, and the file can be converted again.
                    db.execute("INSERT INTO " + kNelRegistro + " (File, Impronta, DataConversione) VALUES (?, ?, ?)",
                               {chiave[0], chiave[1], db::Value(text::toYyyymmdd(text::Date::now()))});
                }
                esito_.file.push_back(fileCorrente);
                leggi(vecchi_[i], fileCorrente, *lavoro);
            }
            for (auto& t : contesto_.tabelle_) esito_.registrate.emplace_back(t->nome(), t->registrate());
            // Counts are taken first, since this destroys the tables and closes their recordsets
            // before the commit. The Lavoro still exists but its table pointers are now dead, so
            // its destructor must not use them.
            contesto_.tabelle_.clear();
            db.commitTrans();
        } catch (const std::exception& e) {
            contesto_.tabelle_.clear();
            // The depth is 0 when the failure came before beginTrans(), for instance on opening an
            // archive; there is then nothing to roll back.
            if (db.isOpen() && db.transactionDepth() > 0) {
                try {
                    db.rollback();
                } catch (...) {
                    // closing below rolls back what is left
                }
            }
            db.close();
            // The list may already be filled if the commit itself failed. The lines read and the
            // notes remain in the account.
            esito_.registrate.clear();
            esito_.stato = Esito::Stato::Interrotta;
            esito_.errore = dove(fileCorrente, e);
            return esito_;
        }
        db.close();
        // Deleted only now that the rows are committed. If the run is cut off between the two, the
        // register recognises the file next time. A failed deletion is only noted, as the rows are
        // already stored.
        if (imp_.consuma)
            for (const fs::path& p : vecchi_) {
                try {
                    files::kill(p);
                } catch (const std::exception&) {
                    esito_.nonCancellati.push_back(files::fromPath(p.filename()));
                }
            }
        return esito_;
    }

private:
    bool trovaFile() {
        if (imp_.consuma) {
            for (const files::DirEntry& e : files::list(cartella_, imp_.fileVecchio)) vecchi_.push_back(e.path);
        } else {
            // Without `consuma` the name is exact, and a folder of that name does not count as the
            // file.
            const fs::path p = files::resolve(cartella_, imp_.fileVecchio);
            if (files::exists(p) && !files::isFolder(p)) vecchi_.push_back(p);
        }
        if (!vecchi_.empty()) return true;
        esito_.errore = (imp_.consuma ? "non c'è alcun file " : "manca il file ") + imp_.fileVecchio +
                        " nella cartella degli archivi: nulla è stato convertito.";
        return false;
    }

    bool trovaArchivi() {
        // Written archives come first, then those only read, so in the loop below an index under
        // scrive.size() means a written one. Only those may be created when missing.
        std::vector<std::string> tutti;
        for (const Archivio& a : imp_.scrive) tutti.push_back(a.file);
        tutti.insert(tutti.end(), imp_.legge.begin(), imp_.legge.end());
        std::vector<std::string> daCreare;
        if (imp_.consuma && !files::exists(files::resolve(cartella_, kFileConvertiti))) daCreare.push_back(kFileConvertiti);
        for (size_t i = 0; i < tutti.size(); ++i) {
            const std::string& f = tutti[i];
            if (files::exists(files::resolve(cartella_, f))) continue;
            if (imp_.creaMancanti && i < imp_.scrive.size()) {
                daCreare.push_back(f);
                continue;
            }
            esito_.errore = "manca l'archivio " + f + " nella cartella degli archivi: nulla è stato convertito.";
            return false;
        }
        // Only once every archive is known to be there and readable, so that a refused run
        // creates nothing: a damaged or foreign one stops the run here.
        if (imp_.consuma) tutti.push_back(kFileConvertiti);
        for (const std::string& f : tutti) {
            if (!files::exists(files::resolve(cartella_, f))) continue;
            try {
                // Asking for the table names makes the engine read the archive's structure and not
                // merely open the file. The temporary connection closes at the end of the
                // statement.
                db::Database::open(f, cartella_, true).tableNames();
            } catch (const std::exception& e) {
                esito_.stato = Esito::Stato::Interrotta;
                esito_.errore = dove(std::string(), e);
                return false;
            }
        }
        for (const std::string& f : daCreare) {
            try {
                if (f == kFileConvertiti) creaRegistro();
                else archives::openOrCreate(archives::archive(f), cartella_).close();
            } catch (const std::exception& e) {
                esito_.errore = "non si è potuto creare l'archivio " + f + ": " + e.what() + ". Nulla è stato convertito.";
                return false;
            }
        }
        return true;
    }

    void creaRegistro() {
        try {
            archives::createWhole(kFileConvertiti, {&fileConvertitiDef()}, cartella_).close();
        } catch (const db::Error& e) {
            if (e.number() != db::err::kDatabaseExists) throw;  // another workstation made it meanwhile
        }
    }

    void leggi(const fs::path& p, const std::string& nome, Lavoro& lavoro) {
        // Restarts for each file, because the clerk is given line numbers within a file;
        // righeLette runs on over all files and is what the progress shows.
        rigaNelFile_ = 0;
        // Several files: a reason names the file its lines are in.
        contesto_.prefisso_ = imp_.consuma ? nome + ", " : std::string();
        lavoro.file(contesto_, nome);
        files::LineReader in(p);
        std::string grezza, riga;
        bool fine = false;
        while (!fine && in.next(grezza)) {
            // Text before the mark on the same line is still a record: "ABC", mark, "XYZ" gives a
            // last record "ABC". A line that starts with the mark is not counted.
            if (const size_t z = grezza.find(kFineFileDos); z != std::string::npos) {
                grezza.resize(z);
                fine = true;
                if (grezza.empty()) break;
            }
            const long numero = ++esito_.righeLette;
            contesto_.riga_ = ++rigaNelFile_;
            if (const long n = text::oemToCp1252(grezza, contesto_.impostazioni_.codicePagina, riga); n > 0) {
                esito_.caratteriSostituiti += n;
                annota(esito_.caratteri[nome], rigaNelFile_);
            }
            // Otherwise a record for which the Lavoro shows nothing would repeat the former
            // record's text.
            contesto_.mostra_.clear();
            lavoro.riga(contesto_, Riga(riga, rigaNelFile_, &Esecuzione::nonNumerico, this));
            if (avanzamento_) avanzamento_->riga(numero, contesto_.mostra_);
        }
    }

    // Riga calls back through a plain function and an untyped pointer, so this is static and `chi`
    // must be the Esecuzione passed in leggi().
    static void nonNumerico(void* chi, const char* campo) {
        auto* e = static_cast<Esecuzione*>(chi);
        annota(e->esito_.nonNumerici[e->contesto_.prefisso_ + campo], e->rigaNelFile_);
    }

    // Builds, for example, "vfhfat01.dat, riga 12, campo DataEmissione: " followed by the cause.
    // The line is left out while none has been read, and the field unless the error is an
    // ErroreCampo.
    std::string dove(const std::string& file, const std::exception& e) const {
        std::string s = file;
        if (rigaNelFile_ > 0) s += ", riga " + std::to_string(rigaNelFile_);
        if (const auto* c = dynamic_cast<const ErroreCampo*>(&e)) s += ", campo " + c->campo();
        return s + (s.empty() ? "" : ": ") + e.what();
    }

    const Importazione& imp_;
    fs::path cartella_;
    Contesto contesto_;
    Avanzamento* avanzamento_;
    Esito esito_;
    std::vector<fs::path> vecchi_;
    long rigaNelFile_ = 0;
};

Esito esegui(const Importazione& imp, const fs::path& cartella, const Impostazioni& s, Avanzamento* avanzamento) {
    // One conversion at a time on a folder: the old files are found, stored and deleted by one
    // workstation, and another finds them afterwards as they are then. A conversion may take
    // minutes, so a second one is told at once.
    files::NamedLock blocco(cartella.empty() ? files::archivesFolder() : cartella, kBloccoConversione);
    // Nothing has been opened or read at this point. Mancante makes messaggio() show just the
    // title and this reason.
    if (!blocco.tryLock()) {
        Esito e;
        e.titolo = imp.titolo;
        e.stato = Esito::Stato::Mancante;
        e.errore = kConversioneInCorso;
        return e;
    }
    // `blocco` stays in scope until this returns, so the deletion of the old files also happens
    // under the lock.
    return Esecuzione(imp, cartella, s, avanzamento).esegui();
}

} // namespace archivemigrate
