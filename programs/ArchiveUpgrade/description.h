#pragma once
// The structure description OVMYSQL.DBT: the new layout of each database it names, read and
// checked whole before anything is built. A section line "[Fatture.mdb]" opens a database;
// each field line holds a table, a field, a type code and a size, each ended by a comma.
#include "programs/ArchiveUpgrade/work.h"

#include "platform/db/field_type.h"

#include <string>
#include <string_view>
#include <vector>

namespace archiveupgrade {

// A description that cannot be read as one: the upgrade it asks for is no job.
class DescrizioneErrata : public Errore {
public:
    using Errore::Errore;
};

struct CampoDescritto {
    std::string nome;
    db::FieldType tipo = db::FieldType::Text;
    int dimensione = 0;  // a Text field's length; nothing for the other types
    int riga = 0;        // 1-based line of the description
};

struct TabellaDescritta {
    std::string nome;
    int riga = 0;  // its first field line
    std::vector<CampoDescritto> campi;
    db::TableDef def() const;
};

struct DatabaseDescritto {
    std::string file;  // as the section names it, "Fatture.mdb"
    int riga = 0;
    std::vector<TabellaDescritta> tabelle;
    // The table of that name (without regard to case), or nullptr.
    const TabellaDescritta* tabella(std::string_view nome) const;
};

struct Descrizione {
    std::vector<DatabaseDescritto> database;
};

// The description's text read and checked: a blank line, a field line of fewer than four
// commas, a field line before the first section, a section without fields, a name Jet would
// refuse, an unknown type code, a Text size outside 1..255, a table or field described twice:
// each an Errore naming the line.
Descrizione leggiDescrizione(std::string_view testo);

// The name check of the tables and fields: 1 to 64 characters, no control character, none of
// . ! ` [ ], not an engine's MSys name. Empty when good, else what is wrong with it.
std::string nomeNonValido(std::string_view nome);

// The engine's name of a type code (1 "Boolean" ... 12 "Memo"); nullptr for another code.
const char* nomeTipo(int codice);

} // namespace archiveupgrade
