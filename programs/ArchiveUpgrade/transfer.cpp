/*
 * Copies the tables of an archive into an ODBC data source, with the connection values read from
 * the settings and, on request, written to a file. The copy runs in two passes over the tables.
 * The first pairs each source table with its target columns and stops if one has none; the second
 * sends the rows inside one transaction and counts, table by table, those copied and those left
 * out. An exception from either pass goes through a rollback before it leaves.
 */
#include "programs/ArchiveUpgrade/transfer.h"

#include "programs/ArchiveUpgrade/source.h"

#include "platform/db/odbc/odbc.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/shell/settings.h"

namespace archiveupgrade {

namespace {
constexpr const char kSezione[] = "ARCHIVEUPGRADE";
}

ImpostazioniOdbc leggiImpostazioniOdbc() {
    auto get = [](const char* key) { return shell::getSetting(shell::kApplication, kSezione, key); };
    return {get("SERVER"), get("DSN"), get("DATABASE"), get("UID")};
}

std::string testoConnessione(const ImpostazioniOdbc& i, const std::string& password) {
    // A value the settings lack is left out, so that the data source's own stands.
    std::string t = "ODBC;";
    auto voce = [&](const char* chiave, const std::string& valore) {
        if (!valore.empty()) t += std::string(chiave) + "=" + valore + ";";
    };
    voce("Server", i.server);
    voce("DSN", i.dsn);
    voce("Database", i.database);
    voce("UID", i.utente);
    voce("PWD", password);
    return t;
}

void scriviImpostazioniOdbc(const fs::path& cartella, const ImpostazioniOdbc& i) {
    try {
        // The position of a line tells what it holds, so an empty value still takes its line.
        files::writeLines(files::resolve(cartella, kImpostazioniOdbc), {i.server, i.dsn, i.database, i.utente, ""});
    } catch (const files::Error& e) {
        // The file layer's failure becomes an Errore with the same number.
        throw Errore(e.what(), e.number());
    }
}

std::vector<Conteggio> TrasportaMySQL(const fs::path& cartella, std::string_view file, const ImpostazioniOdbc& i,
                                      const std::string& password, Progress& progress) {
    std::vector<Conteggio> out;
    std::unique_ptr<Source> src = openSource(cartella, file);
    // Declared outside the try so that both handlers can reach it; they also run when the opening
    // or the table check fails, before begin.
    odbc::Connection c;
    try {
        c = odbc::Connection::open(testoConnessione(i, password));
        struct Tabella {
            db::TableDef def;
            std::vector<odbc::Column> colonne;
            // For each target column, the index of the source field that feeds it, or -1. Target
            // columns Id, Note, Nome against source fields Nome, Id give 1, -1, 0.
            std::vector<int> origine;
        };
        std::vector<Tabella> tabelle;
        for (const std::string& t : src->tableNames()) {
            Tabella tab{src->tableDef(t), c.columns(t), {}};
            if (tab.colonne.empty())
                throw Errore("La tabella " + t + " di " + src->fileName() + " non esiste nella base dati ODBC '" +
                             (i.database.empty() ? i.dsn : i.database) + "': copia non eseguita");
            for (const odbc::Column& col : tab.colonne) {
                int j = -1;
                for (size_t k = 0; k < tab.def.fields.size(); ++k)
                    if (tab.def.fields[k].name == col.name) j = static_cast<int>(k);
                tab.origine.push_back(j);
            }
            tabelle.push_back(std::move(tab));
        }
        // Begun only after every table has found its counterpart, so a missing one stops the copy
        // before a row is sent.
        c.begin();
        for (const Tabella& t : tabelle) {
            Conteggio n{src->fileName(), t.def.name, 0, 0};
            progress.tabella(t.def.name);
            progress.avanzamento(0);
            const long righe = src->rowCount(t.def.name);
            // An empty table needs no NumeroHotel field, yet still returns its entry with both
            // counts at 0.
            if (righe > 0) {
                const int albergo = fieldIndex(t.def, "NumeroHotel");
                if (albergo < 0) throw Errore(n.file + ", tabella " + n.tabella + ": manca il campo NumeroHotel");
                odbc::Connection::Insert ins = c.prepareInsert(t.def.name, t.colonne);
                Avanzamento a(progress, righe);
                // One buffer serves all rows of the table: the loop below overwrites every slot,
                // so nothing of the row before remains.
                Riga valori(t.colonne.size());
                src->forEachRow(t.def.name, [&](const Riga& r) {
                    if (!albergoValido(r[static_cast<size_t>(albergo)])) {
                        ++n.escluse;
                        return;
                    }
                    for (size_t k = 0; k < t.colonne.size(); ++k)
                        valori[k] = t.origine[k] >= 0 ? r[static_cast<size_t>(t.origine[k])]
                                                      : t.colonne[k].isText() ? db::Value::textValue(" ") : db::Value(0);
                    ins.row(valori);
                    ++n.copiate;
                    a.riga();
                });
            }
            out.push_back(n);
        }
        c.commit();
    } catch (const db::Error& e) {
        c.rollback();
        throw Errore(e.description(), e.number());
    } catch (...) {
        // An Errore raised above is not a db::Error: it lands here and goes on unchanged.
        c.rollback();
        throw;
    }
    return out;
}

} // namespace archiveupgrade
