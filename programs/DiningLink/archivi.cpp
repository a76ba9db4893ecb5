/*
 * Defines the tables and settings of the link and makes its databases when they are missing. The
 * table definitions feed the two Crea functions, which must run before anything opens those files;
 * the settings list gives each value its default and its question. The lock taken by bloccaLink is
 * what keeps a second link off the same folder.
 */
#include "programs/DiningLink/archivi.h"

#include "archives/create.h"
#include "platform/files/files.h"

namespace dininglink {

namespace {

using FT = db::FieldType;

// files::resolve and NamedLock are given a real path, so an empty folder is replaced here; the
// archive calls below receive `folder` as it came.
fs::path dove(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

} // namespace

dining::Impostazioni impostazioni(const fs::path& folder) {
    static const char* const kCodice = "Inserire il codice della voce di addebito\r\nprevista per ";
    // Static, so that the c_str() pointers handed over below stay valid for the whole run, whether
    // or not the receiver copies the text.
    static const std::string pranzo = std::string(kCodice) + "il pranzo", cena = std::string(kCodice) + "la cena",
                             bevande = std::string(kCodice) + "le bevande",
                             generico = std::string(kCodice) + "l'addebito generico";
    // The order must be that of enum Riga, which is used as the index when a setting is read. A
    // line inserted in one place only would make lunch read the code of dinner, for example.
    return dining::Impostazioni(kFileImpostazioni,
                                {{"File Origine", "Estrazione.mdb", false, dining::kDomandaNomeFile, dining::kTitoloNomeFile},
                                 {"Codice Pranzo", "0", true, pranzo.c_str(), dining::kTitoloCodice},
                                 {"Codice Cena", "0", true, cena.c_str(), dining::kTitoloCodice},
                                 {"Codice Bevande Extra", "0", true, bevande.c_str(), dining::kTitoloCodice},
                                 {"Codice Generico", "0", true, generico.c_str(), dining::kTitoloCodice}},
                                folder);
}

const db::TableDef& clientiCasaDef() {
    static const db::TableDef d{"ClientiCasa",
                                {{"NumeroHotel", FT::Integer}, {"NumeroCamera", FT::Text, 6}, {"NomeCliente", FT::Text, 40}}};
    return d;
}

const db::TableDef& passaRicevuteDef() {
    // NDocumento is a Long: the point of sale numbers its receipts past 32767.
    static const db::TableDef d{"PassaRicevute",
                                {{"NumeroHotel", FT::Integer},
                                 {"CodiceCliente", FT::Long},
                                 {"DataAddebito", FT::Text, 8},
                                 {"TipoDocumento", FT::Text, 15},
                                 {"NDocumento", FT::Long},
                                 {"Importo", FT::Currency},
                                 {"Annullato", FT::Text, 1}}};
    return d;
}

const db::TableDef& ricevutePreseDef() {
    // The first five columns identify a receipt by what the point of sale shows. Numero and Data
    // are text, so values that cannot be read as a number or date still tell receipts apart.
    // Camera is a Memo because one receipt may name many rooms.
    static const db::TableDef d{kPrese,
                                {{"Tipo", FT::Text, 50},
                                 {"Numero", FT::Text, 50},
                                 {"Data", FT::Text, 50},
                                 {"Camera", FT::Memo},
                                 {"Totale", FT::Currency},
                                 {"Errori", FT::Memo}}};
    return d;
}

void CreaClientiCasa(const fs::path& folder) {
    // Only the file's presence is tested; an existing one is not opened or compared with the
    // definition.
    if (files::exists(files::resolve(dove(folder), kClientiCasa))) return;
    archives::createWhole(kClientiCasa, {&clientiCasaDef()}, folder).close();
}

void CreaPassaRicevute(const fs::path& folder) {
    // A new file gets both tables in one step, so the check further down concerns existing files
    // only.
    if (!files::exists(files::resolve(dove(folder), kPassaRicevute))) {
        archives::createWhole(kPassaRicevute, {&passaRicevuteDef(), &ricevutePreseDef()}, folder).close();
        return;
    }
    db::Database d = db::Database::open(kPassaRicevute, folder);
    // The transfer queries RicevutePrese before it charges a receipt, so the table must be there
    // even when the file was made without it.
    if (!d.hasTable(kPrese)) d.createTable(ricevutePreseDef());
}

std::unique_ptr<files::NamedLock> bloccaLink(const fs::path& folder) {
    auto l = std::make_unique<files::NamedLock>(dove(folder), kProgramma);
    // tryLock does not wait. The caller must keep the returned pointer for as long as it works;
    // nullptr means the lock is taken, while other failures arrive as exceptions.
    if (!l->tryLock()) return nullptr;
    return l;
}

} // namespace dininglink
