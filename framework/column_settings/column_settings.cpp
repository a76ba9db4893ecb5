/*
 * Describes the three column editors as Istanza values and does the database work behind them. An
 * Istanza names the item source, the column table and their key fields, so the same functions
 * build their SQL and messages from it for text and integer keys alike. The column database must
 * be made by creaSeManca before the others open it through apriColonne. aggiungi copies an item
 * from the source into the column table, rimuovi takes it out, and intestazioneColonna reads a
 * heading back. Each call opens the database anew, so no connection is shared between calls.
 */
#include "framework/column_settings/column_settings.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/work_database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/vb.h"

namespace framework::column_settings {

namespace fs = std::filesystem;

namespace {

// ImpCHF and ImpCDR: the billing-group heads of VociFattura into Colonne<sigla>.mdb.
Istanza voci(const char* nomeForm, const char* caption, const std::string& sigla, const char* rifiuto,
             Formato formato) {
    Istanza i;
    i.nomeForm = nomeForm;
    i.caption = caption;
    i.colonne = 10;
    i.archivioVoci = archives::file::VociFattura;
    i.tabellaVoci = "VociFattura";
    i.criterioVoci = "Codice = GruppoFatturazione";
    i.chiaveVoci = "Codice";
    i.tipoChiave = KeyType::Integer;
    i.titoloChiave = "Codice";
    i.allineamento = "R";
    i.archivioColonne = "Colonne" + sigla + ".mdb";
    i.tabellaColonne = "Colonne" + sigla;
    i.chiaveColonne = "CodiceVoce";
    i.rifiuto = rifiuto;
    i.nomeStampa = "Colonne" + sigla;
    i.formato = formato;
    // Both takings programs carry the engine's older build: euro columns divided, currency as
    // stored, plain columns by their leading number, plain totals, no top margin.
    i.engine.euroDivided = i.engine.currencyAsStored = i.engine.plainByLeadingNumber = true;
    i.engine.plainTotals = i.engine.noTopMargin = true;
    return i;
}

// The rows of the hotel in `istanza`'s column table that `where` (SQL on its fields) selects.
db::Recordset righe(db::Database& d, const Istanza& istanza, const std::string& where,
                    const std::vector<db::Value>& params) {
    // The hotel's placeholder comes first, so `params` must start with the hotel, followed by the
    // values for `where` in its own order. Table and field names are joined into the text because
    // a placeholder can stand for a value but not for a name.
    return d.openRecordset("SELECT * FROM [" + istanza.tabellaColonne + "] WHERE NumeroHotel = ? AND " + where,
                           db::RecordsetType::Dynaset, params);
}

// A missing table is reported here by name, before a query could fail on it. Database errors leave
// as a RunError that names the archive, which the editor can show as it is.
db::Database apriColonne(const fs::path& folder, const Istanza& istanza) {
    try {
        db::Database d = db::Database::open(istanza.archivioColonne, folder);
        if (!d.hasTable(istanza.tabellaColonne))
            throw framework::RunError("L'archivio " + istanza.archivioColonne + " non contiene la tabella " +
                                      istanza.tabellaColonne + ".");
        return d;
    } catch (const db::Error& e) {
        throw framework::RunError("Impossibile aprire l'archivio " + istanza.archivioColonne + ": " + e.what());
    }
}

// Holds one placeholder, so the caller passes the hotel and then the key.
std::string campoChiave(const Istanza& istanza) { return "[" + istanza.chiaveColonne + "] = ?"; }

} // namespace

const Istanza& ImpCGA() {
    // Built at the first call and kept until the program ends, so a caller may hold the reference,
    // as Editor does in istanza_.
    static const Istanza i = [] {
        Istanza i;
        i.nomeForm = "ImpCGA";
        i.caption = "Impostazione Colonne Arrangiamenti";
        i.colonne = 9;
        i.archivioVoci = archives::file::Arrangiamenti;
        i.tabellaVoci = "NomiArrangiamenti";
        i.chiaveVoci = "Sigla";
        i.tipoChiave = KeyType::Text;
        i.titoloChiave = "Sigla";
        i.allineamento = "L";
        i.archivioColonne = "ColonneGA.mdb";
        i.tabellaColonne = "ColonneGA";
        i.chiaveColonne = "Sigla";
        i.rifiuto = "Arrangiamento già utilizzato!";
        i.nomeStampa = "ColonneGA";
        i.crediti = "RoomForecast\r\nPrevisione camere vendute per tipologia e per arrangiamento";
        i.centrato = true;
        i.formato = Formato::Criptato;
        return i;
    }();
    return i;
}

const Istanza& ImpCHF() {
    static const Istanza i = [] {
        Istanza i = voci("ImpCHF", "Impostazione Colonne Incassi", "HF", "Gruppo Fatturazione già utilizzato!",
                         Formato::Predefinito);
        i.anteprima = framework::print::ReportName::Text;  // fd + PCLocal as it stands
        return i;
    }();
    return i;
}

const Istanza& ImpCDR() {
    static const Istanza i = voci("ImpCDR", "Impostazione Colonne Corrispettivi", "DR",
                                  "Gruppo Statistico già utilizzato!", Formato::Versione20);
    return i;
}

db::TableDef tabellaColonne(const Istanza& istanza) {
    using T = db::FieldType;
    // Only the key differs between the tables. It stands fourth in each of them, and the shipped
    // print layouts follow the same field order.
    db::FieldDef chiave = istanza.tipoChiave == KeyType::Text ? db::FieldDef{istanza.chiaveColonne, T::Text, 6}
                                                               : db::FieldDef{istanza.chiaveColonne, T::Integer};
    return {istanza.tabellaColonne,
            {{"NumeroHotel", T::Integer},
             {"NumeroColonna", T::Integer},
             {"Intestazione", T::Text, 10},
             chiave,
             {"Descrizione", T::Text, 40}}};
}

void creaSeManca(const fs::path& folder, const std::string& file, const std::vector<const db::TableDef*>& tables) {
    // The fallback is settled once, so that the existence test, the creation and the opening all
    // look in the same folder.
    const fs::path where = folder.empty() ? files::archivesFolder() : folder;
    try {
        if (!fs::exists(files::resolve(where, file))) {
            archives::createWhole(file, tables, where);
            return;
        }
        db::Database d = db::Database::open(file, where, true);
        // An existing file is checked and never completed: one absent table is enough to throw,
        // even when the other tables are there.
        for (const db::TableDef* t : tables)
            if (!d.hasTable(t->name))
                throw framework::RunError("L'archivio " + file + " non contiene la tabella " + t->name +
                                          ": rinominarlo o ripristinarlo, non viene ricreato.");
    } catch (const db::Error& e) {
        throw framework::RunError("Impossibile preparare l'archivio " + file + ": " + e.what());
    }
}

void creaDatabaseColonne(const fs::path& folder, const Istanza& istanza) {
    // The format is the original engine's choice; SQLite has one.
    const db::TableDef def = tabellaColonne(istanza);
    // `def` is a local passed by address, so creaSeManca may use the pointer during the call but
    // must not keep it.
    creaSeManca(folder, istanza.archivioColonne, {&def});
}

void CreaColonneHF(const fs::path& folder) { creaDatabaseColonne(folder, ImpCHF()); }
void CreaColonneDR(const fs::path& folder) { creaDatabaseColonne(folder, ImpCDR()); }

// The editor passes the keys of both lists through here, so an item clicked in the source and the
// same item clicked in a column reach the queries in one form. Without the trim, a text key padded
// with blanks could miss its row.
db::Value chiaveDi(const Istanza& istanza, const db::Value& campo) {
    if (istanza.tipoChiave == KeyType::Text) return db::Value(text::Trim(campo.toText()));
    return db::Value::longValue(campo.toLong());
}

std::optional<std::string> intestazioneColonna(const fs::path& folder, const Istanza& istanza, int16_t hotel,
                                               int colonna) {
    db::Database d = apriColonne(folder, istanza);
    db::Recordset rs = righe(d, istanza, "NumeroColonna = ?", {db::Value(hotel), db::Value(colonna)});
    // A heading has no record of its own: it is repeated on every row of the column. A column
    // therefore loses its heading when its last item is removed, and none is returned here.
    if (rs.eof()) return std::nullopt;
    return rs.value("Intestazione").toText();
}

// The order matters: first the item is looked up in the source, then the hotel's columns are
// searched for it, and the row is written last. Both refusals leave the column table unchanged.
// The source is read outside the try, because the message there speaks of the column database.
EsitoAggiunta aggiungi(const fs::path& folder, const Istanza& istanza, int16_t hotel, int colonna,
                       const std::string& intestazione, const db::Value& chiave) {
    // Left unset when the source has no such item, which keeps that case apart from an item whose
    // description is empty.
    std::optional<std::string> descrizione;
    framework::readArchive(folder, istanza.archivioVoci, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT Descrizione FROM [" + istanza.tabellaVoci +
                                               "] WHERE NumeroHotel = ? AND [" + istanza.chiaveVoci + "] = ?",
                                           db::RecordsetType::Snapshot, {db::Value(hotel), chiave});
        if (!rs.eof()) descrizione = rs.value("Descrizione").toText();
    });
    if (!descrizione) return VoceAssente{};
    db::Database d = apriColonne(folder, istanza);
    try {
        // The search leaves out the column number, so an item in column 3 is refused for column 5
        // and for column 3 again. The table has no index to enforce this; the check is what keeps
        // an item to one row per hotel.
        db::Recordset presente = righe(d, istanza, campoChiave(istanza), {db::Value(hotel), chiave});
        if (!presente.eof())
            return GiaInColonna{presente.value("NumeroColonna").toInt(), presente.value("Intestazione").toText()};
        db::Recordset rs = d.openRecordset(istanza.tabellaColonne);
        rs.addNew();
        rs["NumeroHotel"] = db::Value::integer(hotel);
        rs["NumeroColonna"] = db::Value::integer(static_cast<int16_t>(colonna));
        // Normalised here as well as in the editor's Enter handler, because an item can be clicked
        // after typing a heading without pressing Enter.
        rs["Intestazione"] = db::Value(framework::Sistema(std::string_view(intestazione), 0));
        rs[istanza.chiaveColonne] = chiave;
        rs["Descrizione"] = db::Value(*descrizione);
        rs.update();
    } catch (const db::Error& e) {
        throw framework::RunError("Colonna non registrata in " + istanza.archivioColonne + ": " + e.what());
    }
    return Aggiunta{};
}

// Takes no column number: it relies on aggiungi keeping an item in a single column of the hotel.
// Were there several rows with the key, one call would delete the first and leave the rest.
bool rimuovi(const fs::path& folder, const Istanza& istanza, int16_t hotel, const db::Value& chiave) {
    db::Database d = apriColonne(folder, istanza);
    try {
        db::Recordset rs = righe(d, istanza, campoChiave(istanza), {db::Value(hotel), chiave});
        if (rs.eof()) return false;
        rs.remove();
        return true;
    } catch (const db::Error& e) {
        throw framework::RunError("Colonna non cambiata in " + istanza.archivioColonne + ": " + e.what());
    }
}

std::string testoRifiuto(const Istanza& istanza, const GiaInColonna& dove) {
    // For column 3 headed SUITE the second line reads "Colonna : 3 (SUITE)".
    return istanza.rifiuto + "\r\nColonna : " + std::to_string(dove.colonna) + " (" + dove.intestazione + ")";
}

} // namespace framework::column_settings
