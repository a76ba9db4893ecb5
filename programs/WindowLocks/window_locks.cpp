/*
 * Reads and changes the window passwords kept in the CodIns archive, without any user interface.
 * Reading gives display lines plus the full values behind them, and callers hand those values back
 * to name a row, since no separate key is used. Each change opens the archive anew and runs in one
 * transaction. Passwords being set pass through one normaliser first, so stored values keep one
 * form. CreaPassword comes first where the archive may be missing.
 */
#include "programs/WindowLocks/window_locks.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"

namespace windowlocks {

namespace {

namespace C = archives::CodIns;

db::Database apri(const fs::path& folder) { return db::Database::open(archives::file::CodIns, folder); }

std::string testo(db::Recordset& rs, const char* field) {
    // A null field is read as empty text.
    db::Value v = rs.value(field);
    return v.isNull() ? std::string() : v.toText();
}

Finestra riga(db::Recordset& rs) { return {testo(rs, C::NomeFrm), testo(rs, C::TitoloFrm), testo(rs, C::Codice)}; }

// One change of the archive, whole or not at all.
template <class Change>
void inUnaTransazione(const fs::path& folder, Change change) {
    db::Database d = apri(folder);
    db::inTransaction(d, [&] { change(d); });
}

// The first row with exactly these values, found as the criteria search finds it.
db::Recordset trova(db::Database& d, const Finestra& f) {
    // The values travel as parameters, so the apostrophe in a title such as Conto dell'ospite
    // needs no quoting.
    return d.openRecordset("SELECT * FROM CodIns WHERE NomeFrm = ? AND TitoloFrm = ? AND Codice = ?",
                           db::RecordsetType::Dynaset, {db::Value(f.NomeFrm), db::Value(f.TitoloFrm), db::Value(f.Codice)});
}

// The caller must already have called edit or addNew on rs; update then stores the row. Hotel 1 is
// what leggiLista filters on, so a row written here is listed.
void scrivi(db::Recordset& rs, std::string_view nome, std::string_view titolo, const std::string& codice) {
    rs[C::NumeroHotel] = db::Value::integer(1);
    rs[C::NomeFrm] = std::string(nome);
    rs[C::TitoloFrm] = std::string(titolo);
    rs[C::Codice] = codice;
    rs.update();
}

} // namespace

void CreaPassword(const fs::path& folder) {
    if (files::exists(files::resolve(folder, archives::file::CodIns))) return;
    archives::createArchive(archives::archive(archives::file::CodIns), folder);
}

framework::Colonne colonne() {
    framework::Colonne c;
    framework::AzzeraColonne(c);
    c(1) = {"Titolo", C::TitoloFrm, 40};
    c(2) = {"Nome", C::NomeFrm, 40};
    c(3) = {"Password", C::Codice, 40};
    return c;
}

Lista leggiLista(const fs::path& folder) {
    db::Database d = db::Database::open(archives::file::CodIns, folder, true);
    db::Recordset rs = d.openRecordset(C::kTable);
    framework::ListaRiempita l = framework::costruisciLista(rs, "NumeroHotel = 1", colonne(), 9999, true);
    Lista out{l.header, l.lines, {}};
    // A line may be cut to its column, so each bookmark is revisited for the full values; rows[i]
    // stays the row behind lines[i].
    for (const db::Bookmark& b : l.rows) {
        rs.setBookmark(b);
        out.rows.push_back(riga(rs));
    }
    return out;
}

std::string passwordMemorizzata(std::string_view typed) {
    return framework::Sistema(typed, 0, framework::SistemaForm::modesToThree());
}

std::optional<Finestra> Registra(const fs::path& folder, const std::vector<Finestra>& selezionate,
                                 std::string_view password) {
    const std::string codice = passwordMemorizzata(password);
    std::optional<Finestra> cambiata;
    inUnaTransazione(folder, [&](db::Database& d) {
        // Each window as the list showed it, read again under the write's lock: one another
        // workstation changed meanwhile would otherwise get a second row.
        for (const Finestra& f : selezionate)
            if (trova(d, f).eof()) {
                // Leaves before any write, because this loop checks the whole selection first:
                // with two windows chosen and the second changed, the first keeps its password
                // too.
                cambiata = f;
                return;
            }
        for (const Finestra& f : selezionate) {
            // Searched anew on each turn because earlier edits move the match: with two equal rows
            // chosen, both VECCHIA, the first turn makes one NUOVA and the second finds the other.
            db::Recordset rs = trova(d, f);
            if (rs.eof()) {
                db::Recordset all = d.openRecordset(C::kTable);
                all.addNew();
                scrivi(all, f.NomeFrm, f.TitoloFrm, codice);
            } else {
                rs.edit();
                scrivi(rs, f.NomeFrm, f.TitoloFrm, codice);
            }
        }
    });
    return cambiata;
}

std::string finestraCambiata(const Finestra& f) {
    return "La finestra \"" + f.TitoloFrm + "\" è stata cambiata da un'altra postazione: nessuna password è stata "
           "registrata.";
}

void Cancella(const fs::path& folder, const Finestra& finestra) {
    inUnaTransazione(folder, [&](db::Database& d) {
        db::Recordset rs = trova(d, finestra);
        // Of two equal rows, one call removes one.
        if (!rs.eof()) rs.remove();
    });
}

void Aggiungi(const fs::path& folder, std::string_view nome, std::string_view titolo, std::string_view password) {
    const std::string codice = passwordMemorizzata(password);
    inUnaTransazione(folder, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(C::kTable);
        rs.addNew();
        scrivi(rs, nome, titolo, codice);
    });
}

void Azzera(const fs::path& folder) {
    // The single blank is also what passwordMemorizzata gives for an empty password, so both ways
    // of removing one store the same value.
    inUnaTransazione(folder, [](db::Database& d) { d.execute("UPDATE CodIns SET Codice = ' ' WHERE NumeroHotel > 0"); });
}

} // namespace windowlocks
