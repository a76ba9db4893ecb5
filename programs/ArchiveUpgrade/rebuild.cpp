/*
 * Rebuilds a folder of databases to the layout given by a description and puts the results over
 * the live ones. The work goes on in a folder Nuovi beside them: new empty databases are made
 * there, each source table is copied in by one SQL statement or row by row, and then the files are
 * swapped in. Marker files inside Nuovi record how far a run has come, so the next run can tell a
 * rebuild to throw away from a replacement to finish. The order in which those markers are written
 * and removed carries that logic, so keep it when changing the steps. A second entry point copies
 * one database into a Nuovi that already holds its new layout.
 */
#include "programs/ArchiveUpgrade/rebuild.h"

#include "archives/create.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/work_copy.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <cstdlib>

#include <unistd.h>

namespace archiveupgrade {

namespace {

// Inside Nuovi: the mark of a folder this program made, the list of the rebuilt databases
// once every one is complete (from then on they go in place, even after a kill), and the
// live databases as they were, kept until all are in place.
constexpr const char kNostra[] = ".ArchiveUpgrade";
constexpr const char kDaCopiare[] = ".copia";
constexpr const char kVecchi[] = ".vecchi";
constexpr const char kFieldNumeroHotel[] = "NumeroHotel";
constexpr const char kIdUser[] = "IdUser";
constexpr const char kErroriIncollamento[] = "Errori di incollamento";

// Quotes text for SQL by doubling each inner apostrophe: O'Brien becomes 'O''Brien'. Archive paths
// need this because they go into the IN clause of the statement.
std::string jetLiteral(std::string_view s) {
    std::string out = "'";
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out + "'";
}

std::string bracket(std::string_view name) { return "[" + std::string(name) + "]"; }

bool isTextType(db::FieldType t) { return t == db::FieldType::Text || t == db::FieldType::Memo; }

bool isBinaryType(db::FieldType t) { return t == db::FieldType::Binary || t == db::FieldType::LongBinary; }

// Binary fields have no blank, so they take Null in place of what vuoto gives.
db::Value vuotoPer(db::FieldType t) { return isBinaryType(t) ? db::Value() : vuoto(t); }

// The SQL counterpart of vuotoPer, used by soloSql; keep the two in step. The Null branch is
// reachable there, since a new binary field without an old one doesn't rule out the single
// statement.
std::string costanteVuota(db::FieldType t) {
    if (isBinaryType(t)) return "Null";
    return isTextType(t) ? "' '" : "0";
}

// Only builds the error; the caller throws it. The number stays 0 for a failure that has no
// database error behind it.
Errore nel(const std::string& file, const std::string& tabella, const std::string& cosa, int numero = 0) {
    return Errore(file + ", tabella " + tabella + ": " + cosa, numero);
}

// The copy of one table. The old table's field of exactly the new field's name gives its
// value; a new field without one takes a blank or 0.
class CopiaTabella {
public:
    // Fills origine_ in the order of the new fields. With old fields C, A and new fields A, B, C
    // it holds 1, -1, 0. The match is case-sensitive. Definitions, databases and rules are held by
    // reference, so they must outlive the object.
    CopiaTabella(const Source& src, const db::TableDef& vecchia, db::Database& dst, const db::TableDef& nuova,
                 const Regole& r)
        : src_(src), vecchia_(vecchia), dst_(dst), nuova_(nuova), regole_(r) {
        for (const db::FieldDef& f : nuova.fields) {
            int j = -1;
            for (size_t k = 0; k < vecchia.fields.size(); ++k)
                if (vecchia.fields[k].name == f.name) j = static_cast<int>(k);
            origine_.push_back(j);
        }
    }

    // Returns counts where copiate plus escluse equals the rows of the old table. An empty table
    // returns before the NumeroHotel check, which is why verificaDescrizione lets such a table
    // lack the field.
    Conteggio copia(Progress& progress) {
        Conteggio c{src_.fileName(), vecchia_.name, 0, 0};
        progress.tabella(vecchia_.name);
        progress.avanzamento(0);
        const long righe = src_.rowCount(vecchia_.name);
        if (righe == 0) return c;  // left empty
        const int albergo = fieldIndex(vecchia_, kFieldNumeroHotel);
        if (albergo < 0) throw nel(c.file, c.tabella, "manca il campo NumeroHotel");
        if (inUnaVolta()) {
            soloSql(c, righe);
            progress.avanzamento(100);
        } else {
            rigaPerRiga(c, albergo, righe, progress);
        }
        return c;
    }

private:
    bool idUser(size_t i) const { return regole_.idUserCorto && nuova_.fields[i].name == kIdUser; }

    // An archive whose kept fields keep their types is copied by one statement.
    bool inUnaVolta() const {
        // Without an archive path there is nothing for the IN clause to name, so rows are read
        // through the source.
        if (src_.archivePath().empty()) return false;
        for (size_t i = 0; i < origine_.size(); ++i) {
            if (origine_[i] < 0) continue;
            const db::FieldType prima = vecchia_.fields[static_cast<size_t>(origine_[i])].type;
            const db::FieldType dopo = nuova_.fields[i].type;
            if (prima != dopo || isBinaryType(dopo)) return false;
            // Left is applied to the stored value in SQL; a non-text IdUser goes row by row
            // instead, where it is turned into text before the cut.
            if (idUser(i) && !isTextType(dopo)) return false;
        }
        return true;
    }

    // Copies the whole table inside the database engine. Field list and value list are built in
    // the same loop, so position n of one always belongs to position n of the other.
    void soloSql(Conteggio& c, long righe) {
        const std::string da = bracket(vecchia_.name) + " IN " + jetLiteral(files::fromPath(src_.archivePath()));
        const std::string dove = " WHERE " + bracket(kFieldNumeroHotel) + " > 0";
        std::string campi, valori;
        for (size_t i = 0; i < origine_.size(); ++i) {
            const db::FieldDef& f = nuova_.fields[i];
            std::string e;
            if (origine_[i] < 0) {
                e = costanteVuota(f.type);
            } else {
                const std::string v = bracket(vecchia_.fields[static_cast<size_t>(origine_[i])].name);
                e = idUser(i) ? "Left(" + v + ", 6)" : v;
                // The Null test looks at the raw field and wraps the cut, so an empty IdUser gets
                // the blank constant and a filled one its first six characters.
                if (regole_.vuotiRiempiti) e = "IIf(" + v + " Is Null, " + costanteVuota(f.type) + ", " + e + ")";
            }
            campi += (campi.empty() ? "" : ", ") + bracket(f.name);
            valori += (valori.empty() ? "" : ", ") + e;
        }
        // Counted with the same source and condition as the insert, so that any difference between
        // the two numbers means refused rows. With 100 rows, 97 selected and 95 inserted, the copy
        // fails reporting 2; with 97 inserted, it records 97 copied and 3 excluded.
        db::Recordset n = dst_.openRecordset("SELECT Count(*) AS N FROM " + da + dove);
        const long scelte = n.value("N").toLong();
        n.close();
        const long copiate =
            dst_.execute("INSERT INTO " + bracket(nuova_.name) + " (" + campi + ") SELECT " + valori + " FROM " + da + dove);
        // The layer drops a row that a field refuses (a text too long), as Jet's append does.
        if (copiate != scelte)
            throw nel(c.file, c.tabella,
                      std::to_string(scelte - copiate) + " righe non entrano nei campi della tabella nuova "
                                                          "(un testo più lungo del campo o un valore non accettato)");
        c.copiate = copiate;
        c.escluse = righe - scelte;
    }

    // Used when a value needs converting, is binary, or comes from a source without an archive
    // path. Errors can name the row and field here, which the single statement can't do.
    void rigaPerRiga(Conteggio& c, int albergo, long righe, Progress& progress) {
        db::Recordset rs = dst_.openRecordset(nuova_.name, db::RecordsetType::Table);
        Avanzamento a(progress, righe);
        long numero = 0;
        src_.forEachRow(vecchia_.name, [&](const Riga& r) {
            // Counts excluded rows too, so the number in an error message is the row's position in
            // the old table, not in the new one.
            ++numero;
            if (!albergoValido(r[static_cast<size_t>(albergo)])) {
                ++c.escluse;
                return;
            }
            rs.addNew();
            for (size_t i = 0; i < origine_.size(); ++i) {
                const db::FieldDef& f = nuova_.fields[i];
                db::Value v = origine_[i] < 0 ? vuotoPer(f.type) : r[static_cast<size_t>(origine_[i])];
                // Applies to fields that exist in both tables; a new field was already filled by
                // the line above. A Null binary stays Null.
                if (origine_[i] >= 0 && regole_.vuotiRiempiti && v.isNull()) v = vuotoPer(f.type);
                // Cuts after the conversion to text: a numeric 12345678 is stored as the text
                // 123456. Null is left alone, since it has no text to cut.
                if (idUser(i) && !v.isNull()) v = db::Value::textValue(text::Left(v.toText(), 6));
                try {
                    // The recordset field is addressed by position, so nuova_ must list its fields
                    // in the order of the table opened above.
                    rs.field(static_cast<int>(i)).setValue(v);
                } catch (const db::Error& e) {
                    throw nel(c.file, c.tabella,
                              "riga " + std::to_string(numero) + ", campo " + f.name + ": " + e.description(),
                              e.number());
                }
            }
            try {
                rs.update();
            } catch (const db::Error& e) {
                throw nel(c.file, c.tabella, "riga " + std::to_string(numero) + ": " + e.description(), e.number());
            }
            ++c.copiate;
            a.riga();
        });
    }

    const Source& src_;
    const db::TableDef& vecchia_;
    db::Database& dst_;
    const db::TableDef& nuova_;
    const Regole& regole_;
    std::vector<int> origine_;  // per new field, the old field's index or -1
};

// Puts every rebuilt database over the live one. Each live database is first kept in Nuovi
// (a second name for the same file, else a copy); a failure puts them all back.
void mettiAlPosto(const fs::path& cartella, const fs::path& nuovi, const std::vector<std::string>& nomi) {
    // Runs both for a fresh rebuild and to finish an interrupted one, so every step must bear
    // being repeated.
    const fs::path vecchi = nuovi / kVecchi;
    files::makeFolder(vecchi);
    std::vector<fs::path> vivi;
    for (const std::string& nome : nomi) {
        const fs::path vivo = files::resolve(cartella, nome);
        const fs::path copia = vecchi / files::toPath(nome);
        vivi.push_back(vivo);
        // On a resumed run the live file may already be the rebuilt one; keeping it again would
        // overwrite the only old copy.
        if (files::exists(copia)) continue;  // kept by a run that was killed
        std::error_code ec;
        fs::create_hard_link(vivo, copia, ec);
        if (ec) files::copy(vivo, copia);
    }
    try {
        for (size_t i = 0; i < nomi.size(); ++i) files::copy(files::resolve(nuovi, nomi[i]), vivi[i]);
    } catch (const files::Error& e) {
        // Every one goes back, those a killed run had replaced before this one included.
        std::string rimesso;
        // A database not yet replaced may still share one file with its kept name. POSIX rename
        // then does nothing and reports success, so the loop needn't know how far the replacement
        // got.
        for (size_t i = 0; i < nomi.size(); ++i) {
            std::error_code ec;
            fs::rename(vecchi / files::toPath(nomi[i]), vivi[i], ec);  // over the rebuilt one, in one step
            if (ec) rimesso += "\r\n" + nomi[i] + ": " + ec.message();
        }
        // Without the list, a later run no longer takes Nuovi for a replacement to be finished.
        files::removeIfPresent(nuovi / kDaCopiare);
        throw Errore(std::string("Impossibile mettere al loro posto i database ricostruiti: ") + e.what() +
                         (rimesso.empty() ? std::string("\r\nGli archivi sono rimasti come erano.")
                                          : "\r\nNon è stato possibile rimettere:" + rimesso),
                     e.number());
    }
    files::removeDeadWorkCopies(cartella);
}

// Nuovi goes in one step (renamed to a hidden name, then emptied): a kill never leaves a Nuovi
// without its mark.
void togliNuovi(const fs::path& cartella, const fs::path& nuovi) {
    if (!files::exists(nuovi)) return;
    const fs::path via = files::workCopy(cartella, "Nuovi", "via");
    std::error_code ec;
    // Clears what an earlier kill may have left under the hidden name, because a folder can't be
    // renamed over one that has contents.
    fs::remove_all(via, ec);
    try {
        files::rename(nuovi, via);
    } catch (const files::Error&) {
        // If the rename is refused, the folder is emptied where it stands. Errors go into ec and
        // are dropped, so a caller that needs Nuovi gone must check for it afterwards.
        fs::remove_all(nuovi, ec);
        return;
    }
    fs::remove_all(via, ec);
}

// The order matters. A kill after the list is gone but before the description goes makes the next
// run rebuild from the new databases; a kill after both are gone leaves a marked Nuovi that the
// next run just removes.
void pulisci(const fs::path& cartella, const fs::path& nuovi) {
    files::kill(nuovi / kDaCopiare);  // from here the live databases are the new ones
    const fs::path descrizione = files::resolve(cartella, kDescrizione);
    if (files::exists(descrizione)) files::kill(descrizione);
    togliNuovi(cartella, nuovi);
}

// Nuovi made whole under a hidden name with the mark inside, then renamed: a kill never leaves
// a Nuovi that the next run would not know for its own.
void creaNuovi(const fs::path& cartella, const fs::path& nuovi) {
    const fs::path temp = files::workCopy(cartella, "Nuovi", "nuovo");
    std::error_code ec;
    fs::remove_all(temp, ec);
    try {
        files::createFolder(temp);
        files::writeFile(temp / kNostra, "ArchiveUpgrade\r\n");
        files::rename(temp, nuovi);
    } catch (const files::Error& e) {
        fs::remove_all(temp, ec);
        throw Errore(std::string("Impossibile creare la cartella di lavoro 'Nuovi': ") + e.what(), e.number());
    }
}

} // namespace

// Checks the description against the live databases before anything is created. It walks the
// tables of the source, so a source table missing from the description is an error, while a
// described table the source lacks passes and is later created empty.
void verificaDescrizione(const Descrizione& d, const fs::path& cartella) {
    for (const DatabaseDescritto& db : d.database) {
        auto errata = [&](int riga, const std::string& cosa) {
            throw Errore("Descrizione " + std::string(kDescrizione) + ", riga " + std::to_string(riga) + ": " + cosa);
        };
        std::unique_ptr<Source> src;
        try {
            src = openSource(cartella, db.file);
        } catch (const Errore& e) {
            errata(db.riga, e.what());
        }
        for (const std::string& tabella : src->tableNames()) {
            // The errata lambda always throws, so t is not null past the next line.
            const TabellaDescritta* t = db.tabella(tabella);
            if (!t) errata(db.riga, "la tabella " + tabella + " di " + db.file + " non è descritta");
            if (fieldIndex(src->tableDef(tabella), kFieldNumeroHotel) < 0 && src->rowCount(tabella) > 0)
                errata(t->riga, "la tabella " + tabella + " di " + db.file + " non ha il campo NumeroHotel");
        }
    }
}

std::vector<std::string> CreaDatabaseAll(const Descrizione& d, const fs::path& nuovi) {
    std::vector<std::string> nomi;
    for (const DatabaseDescritto& db : d.database) {
        files::removeIfPresent(files::resolve(nuovi, db.file));
        std::vector<db::TableDef> defs;
        for (const TabellaDescritta& t : db.tabelle) defs.push_back(t.def());
        // Pointers are taken in a second loop, once defs is complete: a push_back that makes the
        // vector grow would leave earlier pointers dangling.
        std::vector<const db::TableDef*> tabelle;
        for (const db::TableDef& t : defs) tabelle.push_back(&t);
        try {
            archives::createWhole(db.file, tabelle, nuovi).close();
        } catch (const db::Error& e) {
            throw Errore("Impossibile creare " + db.file + " in 'Nuovi': " + e.description(), e.number());
        }
        nomi.push_back(db.file);
    }
    return nomi;
}

// Fills one database that already exists in nuovi with its tables in place. Database errors leave
// here as Errore with the file name in front and their number kept.
std::vector<Conteggio> ConvertiMDB(const fs::path& cartella, const fs::path& nuovi, std::string_view file,
                                   const Regole& regole, Progress& progress) {
    std::unique_ptr<Source> src = openSource(cartella, file);
    std::vector<Conteggio> out;
    const std::string nome(file);
    try {
        db::Database dst = db::Database::open(file, nuovi);
        // Attached under the same path text that soloSql writes into its IN clause.
        if (!src->archivePath().empty()) dst.attach(files::fromPath(src->archivePath()));
        // One transaction covers all tables of the database: if the fifth table fails, the first
        // four are rolled back with it.
        dst.beginTrans();
        try {
            for (const std::string& tabella : src->tableNames()) {
                // Compared without regard to case, unlike the field names in CopiaTabella.
                if (regole.saltaErroriIncollamento && text::equalsNoCase(tabella, kErroriIncollamento)) continue;
                const db::TableDef vecchia = src->tableDef(tabella);
                if (!dst.hasTable(tabella))
                    throw nel(nome, tabella, "manca nel database nuovo", db::err::kTableNotFound);
                const db::TableDef nuova = dst.tableDef(tabella);
                out.push_back(CopiaTabella(*src, vecchia, dst, nuova, regole).copia(progress));
            }
        } catch (...) {
            dst.rollback();
            throw;
        }
        dst.commitTrans();
    } catch (const db::Error& e) {
        throw Errore(nome + ": " + e.description(), e.number());
    }
    return out;
}

// Returns nullopt when there is neither a description nor an interrupted replacement to finish.
// Otherwise the result lists the databases and, for a full run, the counts of each table.
std::optional<Aggiornamento> aggiornaDaDescrizione(const fs::path& cartella, Progress& progress) {
    const fs::path descrizione = files::resolve(cartella, kDescrizione);
    const fs::path nuovi = files::resolve(cartella, kNuovi);
    // A run killed while putting the rebuilt databases in place is finished even if the
    // description has been taken away since.
    const bool daFinire =
        files::isFolder(nuovi) && files::exists(nuovi / kNostra) && files::exists(nuovi / kDaCopiare);
    // The mark alone means a Nuovi made here but without a complete list: it may be thrown away. A
    // folder without the mark belongs to someone else and is never deleted, only reported.
    const bool nostra = files::isFolder(nuovi) && files::exists(nuovi / kNostra);
    files::removeDeadWorkCopies(cartella);
    if (!files::exists(descrizione) && !daFinire) {
        // What a run killed after its work was done leaves behind.
        if (nostra) togliNuovi(cartella, nuovi);
        return std::nullopt;
    }
    Aggiornamento a;
    try {
        if (daFinire) {
            // Killed while putting the rebuilt databases in place: that is finished first.
            a.database = files::readLines(nuovi / kDaCopiare);
            a.ripreso = true;
            mettiAlPosto(cartella, nuovi, a.database);
            pulisci(cartella, nuovi);
            return a;
        }
        Descrizione d = leggiDescrizione(files::readFile(descrizione));
        verificaDescrizione(d, cartella);
        if (files::exists(nuovi)) {
            if (!nostra)
                throw Errore("La cartella 'Nuovi' esiste già e non l'ha fatta questo programma: spostarla o "
                             "eliminarla, poi ripetere l'aggiornamento.");
            togliNuovi(cartella, nuovi);  // the unfinished rebuild of a run that was killed
            // togliNuovi swallows its errors, so its success has to be tested here before
            // creaNuovi renames a new folder to this name.
            if (files::exists(nuovi))
                throw Errore("Impossibile eliminare la cartella 'Nuovi' di un aggiornamento interrotto");
        }
        creaNuovi(cartella, nuovi);
        try {
            a.database = CreaDatabaseAll(d, nuovi);
            for (const std::string& f : a.database) progress.database(f);
            // Progress has been told the names in the order of the description; conversion, list
            // and replacement all follow this sorted order.
            std::sort(a.database.begin(), a.database.end(),
                      [](const std::string& x, const std::string& y) { return text::collate(x, y) < 0; });
            for (const std::string& f : a.database)
                for (Conteggio& c : ConvertiMDB(cartella, nuovi, f, Regole{}, progress)) a.conteggi.push_back(c);
            // The turning point of the run. A kill before this line leaves a marked Nuovi that the
            // next run discards, with the live databases untouched; after it, the next run goes on
            // with the replacement instead of converting again.
            files::writeLines(nuovi / kDaCopiare, a.database);
        } catch (...) {
            togliNuovi(cartella, nuovi);
            throw;
        }
        try {
            mettiAlPosto(cartella, nuovi, a.database);
        } catch (...) {
            togliNuovi(cartella, nuovi);
            throw;
        }
        pulisci(cartella, nuovi);
    } catch (const Errore&) {
        // Caught first and passed on unchanged, so that the handlers below translate only foreign
        // errors and these keep their message and number.
        throw;
    } catch (const files::Error& e) {
        throw Errore(e.what(), e.number());
    } catch (const db::Error& e) {
        throw Errore(e.description(), e.number());
    } catch (const std::exception& e) {
        throw Errore(e.what());
    }
    return a;
}

// Copies into the database of the same name in Nuovi and leaves it there; the live file is not
// replaced. Nullopt means that Nuovi holds no such database. Unlike the description path, which
// takes the default rules, three rules are switched on here.
std::optional<std::vector<Conteggio>> aggiornaMDB(const fs::path& cartella, std::string_view file,
                                                  Progress& progress) {
    const fs::path nuovi = files::resolve(cartella, kNuovi);
    if (!files::isFolder(nuovi) || !files::exists(files::resolve(nuovi, file))) return std::nullopt;
    return ConvertiMDB(cartella, nuovi, file, Regole{true, true, true}, progress);
}

// Gives bare file names, in the order in which files::list returns them.
std::vector<std::string> databaseDellaCartella(const fs::path& cartella) {
    std::vector<std::string> out;
    for (const files::DirEntry& e : files::list(cartella, "*.mdb")) out.push_back(e.name);
    return out;
}

} // namespace archiveupgrade
