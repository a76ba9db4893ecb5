/*
 * Defines the work databases' tables and creates the database files that are absent.
 * CreaArchiviLavoro goes through the three names, asks tabelleDi for the table definitions of one
 * and passes them to archives::createWhole. Nothing is kept between calls except the definitions,
 * which are built once and then shared by address.
 */
#include "programs/FloorRota/archivi_lavoro.h"

#include "archives/create.h"
#include "platform/files/files.h"
#include "platform/ui/dialogs.h"

#include <exception>
#include <string>

namespace floorrota {

namespace {

using db::FieldType;

db::FieldDef intero(const char* nome) { return {nome, FieldType::Integer, 2}; }
db::FieldDef testo(const char* nome, int n) { return {nome, FieldType::Text, n}; }

} // namespace

// A function-local static, built at the first call. tabelleDi hands out its address, so it has to
// outlive the call; a plain local would leave a dangling pointer. The other table functions follow
// the same pattern.
const db::TableDef& tabellaColonneGC() {
    static const db::TableDef t{"ColonneGC", {intero("NumeroHotel"), intero("NumeroColonna"), testo("Intestazione", 10)}};
    return t;
}

const db::TableDef& tabellaServiziCamere() {
    static const db::TableDef t{"ServiziCamere",
                                {intero("NumeroHotel"), testo("DataInizio", 8), testo("DataFine", 8),
                                 testo("GiorniSettimana", 7), intero("Ogni"), testo("Descrizione", 50),
                                 testo("NumeroCamera", 6)}};
    return t;
}

const db::TableDef& tabellaCameriere() {
    static const db::TableDef t{"Cameriere", {intero("NumeroHotel"), testo("Sigla", 6), testo("Descrizione", 40),
                                              testo("NotePersonali", 40)}};
    return t;
}

const db::TableDef& tabellaCamereAssegnate() {
    static const db::TableDef t{"CamereAssegnate",
                                {intero("NumeroHotel"), testo("CodiceOp", 6), testo("NumeroCamera", 40)}};
    return t;
}

const db::TableDef& tabellaTempiRiassetto() {
    static const db::TableDef t{"TempiRiassetto",
                                {intero("NumeroHotel"), testo("TipoCamera", 6), intero("MinutiF"), intero("MinutiP")}};
    return t;
}

std::vector<const db::TableDef*> tabelleDi(const char* database) {
    // Copied into a std::string so that == compares characters; two const char pointers would be
    // compared by address.
    const std::string d = database;
    if (d == kColonneGC) return {&tabellaColonneGC()};
    if (d == kServiziCamere) return {&tabellaServiziCamere()};
    if (d == kCameriere) return {&tabellaCameriere(), &tabellaCamereAssegnate(), &tabellaTempiRiassetto()};
    // An unknown name gives an empty list, not an error.
    return {};
}

void CreaArchiviLavoro(const std::filesystem::path& folder) {
    const std::filesystem::path dir = folder.empty() ? files::archivesFolder() : folder;
    for (const char* nome : {kColonneGC, kServiziCamere, kCameriere}) {
        // A field added to a definition above therefore does not reach a database already on disk.
        if (files::exists(files::resolve(dir, nome))) continue;
        try {
            // Made whole under a temporary name: a start cut short never leaves half a database.
            archives::createWhole(nome, tabelleDi(nome), dir).close();
        } catch (const std::exception& e) {
            // Another workstation may have made it meanwhile; otherwise the clerk learns why.
            if (files::exists(files::resolve(dir, nome))) continue;
            // The exception ends here, so a failure on ServiziCamere.mdb still lets the loop try
            // Cameriere.mdb.
            ui::dialogs().message(std::string("Impossibile creare l'archivio di lavoro ") + nome + ":\r\n" + e.what(),
                                  "Ordine ai Piani", ui::Icon::Critical);
        }
    }
}

} // namespace floorrota
