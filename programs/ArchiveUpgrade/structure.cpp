#include "programs/ArchiveUpgrade/structure.h"

#include "programs/ArchiveUpgrade/description.h"

#include "platform/db/field_type.h"
#include "platform/files/files.h"
#include "platform/print/raw.h"
#include "platform/text/vb.h"

namespace archiveupgrade {

namespace {

constexpr size_t kZona = 14;  // the print statement's zones

// The comma of the print statement: on to the start of the next zone.
void prossimaZona(std::string& line) { line += std::string(kZona - line.size() % kZona, ' '); }

} // namespace

std::vector<std::string> righeStruttura(const Source& s) {
    std::vector<std::string> out{"Database : " + s.fileName()};
    // A type code the engine has no name for shows the name of the field before.
    std::string tipo;
    for (const std::string& tabella : s.tableNames()) {
        out.push_back("   Tabella : " + tabella);
        for (const db::FieldDef& f : s.tableDef(tabella).fields) {
            std::string line = "       Campo : " + text::Trim(f.name);
            const long pad = 30 - text::Len(text::Trim(f.name));
            if (pad > 0) line += text::Space(pad);
            if (const char* n = nomeTipo(static_cast<int>(f.type))) tipo = n;
            line += tipo;
            prossimaZona(line);
            line += text::PrintText(static_cast<double>(f.size));
            out.push_back(line);
        }
    }
    return out;
}

void stampaStruttura(const fs::path& cartella, std::string_view file, std::string_view destinazione) {
    const std::vector<std::string> righe = righeStruttura(*openSource(cartella, file));
    try {
        print::RawOutput out(destinazione);
        for (const std::string& r : righe) out.writeLine(r);
        out.close();
    } catch (const print::Error& e) {
        throw Errore(e.what());
    } catch (const files::Error& e) {
        throw Errore(e.what(), e.number());
    }
}

} // namespace archiveupgrade
