/*
 * Turns the text of the structure description into a tree of databases, tables and fields, in one
 * pass over its lines. The last database and its last table are the open ones: a section line
 * opens a new database, and a field line adds to the open table or starts the next. Checks run as
 * each line is read, and the first broken rule throws DescrizioneErrata through errata, so a
 * caller gets a whole description or none. The tree keeps the line numbers, which lets a later
 * duplicate point back to the first one.
 */
#include "programs/ArchiveUpgrade/description.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <charconv>

namespace archiveupgrade {

namespace {

// The quoted excerpt stops at 80 chars, and control characters in it become spaces so that a tab
// or stray byte can't break up the message. An empty testo leaves the excerpt out, as for a blank
// line.
[[noreturn]] void errata(int riga, const std::string& cosa, std::string_view testo) {
    std::string shown(testo.substr(0, 80));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    throw DescrizioneErrata("Descrizione " + std::string(kDescrizione) + ", riga " + std::to_string(riga) + ": " + cosa +
                 (shown.empty() ? std::string() : "\r\n\"" + shown + "\""));
}

// A whole number as the description holds it: digits, perhaps a sign.
bool numero(std::string_view s, int& out) {
    // std::from_chars accepts a minus but no plus, so a leading plus is stepped over first. It
    // stops at the first character that is no digit: "12a" ends before the "a", differs from the
    // end of s and is refused. A value too large for int comes back in ec.
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto [end, ec] = std::from_chars(b, s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && b != end;
}

} // namespace

// This switch is also the list of codes the description may use: leggiDescrizione refuses a code
// that gives nullptr, 9 for one, and casts the others straight to db::FieldType. A code added here
// must therefore be a value of that enum.
const char* nomeTipo(int codice) {
    switch (codice) {
    case 1: return "Boolean";
    case 2: return "Byte";
    case 3: return "Integer";
    case 4: return "Long";
    case 5: return "Currency";
    case 6: return "Single";
    case 7: return "Double";
    case 8: return "Date";
    case 10: return "Text";
    case 11: return "Long binary";
    case 12: return "Memo";
    default: return nullptr;
    }
}

// The tests run in this order and the first one that fails gives the text; the caller puts
// "tabella: " or "campo: " before it. Length is counted in chars of the string.
std::string nomeNonValido(std::string_view nome) {
    if (nome.empty()) return "nome vuoto";
    if (nome.size() > 64) return "nome di più di 64 caratteri";
    for (char c : nome) {
        // Without the cast, an accented letter would be negative where char is signed and would
        // pass for a control character.
        if (static_cast<unsigned char>(c) < 32) return "nome con un carattere di controllo";
        if (std::string_view(".!`[]").find(c) != std::string_view::npos)
            return std::string("nome con il carattere '") + c + "'";
    }
    // The first four letters decide, in any case: "msysObjects" is refused, "Msy" passes.
    if (text::upper(nome.substr(0, 4)) == "MSYS") return "nome riservato al motore del database";
    return {};
}

// Fields keep the order of the description. A size written for a type other than Text is accepted
// by the reader and dropped here: "Long" with 4 becomes size 0.
db::TableDef TabellaDescritta::def() const {
    db::TableDef d;
    d.name = nome;
    for (const CampoDescritto& c : campi) {
        db::FieldDef f;
        f.name = c.nome;
        f.type = c.tipo;
        f.size = c.tipo == db::FieldType::Text ? c.dimensione : 0;
        d.fields.push_back(f);
    }
    return d;
}

// The pointer leads into tabelle and is good until that vector grows or goes away.
const TabellaDescritta* DatabaseDescritto::tabella(std::string_view n) const {
    for (const TabellaDescritta& t : tabelle)
        if (text::equalsNoCase(t.nome, n)) return &t;
    return nullptr;
}

Descrizione leggiDescrizione(std::string_view testo) {
    Descrizione d;
    const std::vector<std::string> righe = files::splitLines(testo);
    if (righe.empty()) throw DescrizioneErrata("La descrizione " + std::string(kDescrizione) + " è vuota");
    // Checks the section being left, at the next section line and again after the last line. It
    // names the section's own line, where the fields are missing, and does nothing before the
    // first section.
    auto chiudi = [&](int riga) {
        if (!d.database.empty() && d.database.back().tabelle.empty())
            errata(d.database.back().riga, "il database " + d.database.back().file + " non ha righe di campi",
                   "[" + d.database.back().file + "]");
        (void)riga;
    };
    for (size_t i = 0; i < righe.size(); ++i) {
        const int riga = static_cast<int>(i + 1);
        const std::string& linea = righe[i];
        const std::string t = text::Trim(linea);
        if (t.empty()) errata(riga, "riga vuota", "");
        // The blank-line test above guarantees that linea has a first character.
        if (linea[0] == '[') {
            chiudi(riga);
            // The shortest section is "[a]", three characters; "[]" is refused here.
            if (t.size() < 3 || t.back() != ']') errata(riga, "manca la parentesi quadra di chiusura", linea);
            const std::string file = t.substr(1, t.size() - 2);
            try {
                // The name error is caught and thrown again so that the message carries the line
                // number.
                files::checkedName(file);
            } catch (const files::Error& e) {
                errata(riga, "nome di database non valido (" + std::string(e.what()) + ")", linea);
            }
            for (const DatabaseDescritto& altro : d.database)
                if (text::equalsNoCase(altro.file, file))
                    errata(riga, "il database " + file + " è già descritto alla riga " + std::to_string(altro.riga),
                           linea);
            d.database.push_back({file, riga, {}});
            continue;
        }
        if (d.database.empty())
            errata(riga, "la descrizione deve cominciare con un database tra parentesi quadre", linea);
        // Four items, each ended by a comma; what follows the fourth is not read.
        std::vector<std::string> voci;
        size_t from = 0;
        for (int k = 0; k < 4; ++k) {
            // For "Clienti,Nome,10,30," the commas are found at 7, 12, 15 and 18 and give Clienti,
            // Nome, 10 and 30. Without the last comma the fourth search fails and the line is
            // refused.
            size_t comma = t.find(',', from);
            if (comma == std::string::npos)
                errata(riga, "servono tabella, campo, tipo e dimensione, ciascuno seguito da una virgola", linea);
            voci.push_back(text::Trim(t.substr(from, comma - from)));
            from = comma + 1;
        }
        CampoDescritto campo;
        campo.riga = riga;
        campo.nome = voci[1];
        if (std::string e = nomeNonValido(voci[0]); !e.empty()) errata(riga, "tabella: " + e, linea);
        if (std::string e = nomeNonValido(voci[1]); !e.empty()) errata(riga, "campo: " + e, linea);
        int tipo = 0;
        if (!numero(voci[2], tipo)) errata(riga, "il tipo '" + voci[2] + "' non è un numero intero", linea);
        if (!nomeTipo(tipo)) errata(riga, "tipo " + voci[2] + " sconosciuto", linea);
        campo.tipo = static_cast<db::FieldType>(tipo);
        if (!numero(voci[3], campo.dimensione))
            errata(riga, "la dimensione '" + voci[3] + "' non è un numero intero", linea);
        if (campo.tipo == db::FieldType::Text && (campo.dimensione < 1 || campo.dimensione > 255))
            errata(riga, "un campo Text va da 1 a 255 caratteri", linea);

        // The reference stays good for the rest of this line's work, since d.database grows only
        // at a section line.
        DatabaseDescritto& db = d.database.back();
        // A table goes on while its name stays the same, as written.
        if (db.tabelle.empty() || db.tabelle.back().nome != voci[0]) {
            // The comparison above is exact while tabella() ignores case, so "CLIENTI" after
            // "Clienti" counts as a change of name, finds the earlier table and is refused. The
            // same happens to a table taken up again after another one.
            if (const TabellaDescritta* prima = db.tabella(voci[0]))
                errata(riga, "la tabella " + voci[0] + " è già descritta dalla riga " + std::to_string(prima->riga) +
                                 ": le righe di una tabella vanno tutte insieme",
                       linea);
            db.tabelle.push_back({voci[0], riga, {}});
        }
        TabellaDescritta& tab = db.tabelle.back();
        for (const CampoDescritto& c : tab.campi)
            if (text::equalsNoCase(c.nome, campo.nome))
                errata(riga, "il campo " + campo.nome + " è già descritto alla riga " + std::to_string(c.riga), linea);
        // Moved last, because the duplicate check above still reads campo.nome.
        tab.campi.push_back(std::move(campo));
    }
    // The last section has no section line after it to close it.
    chiudi(0);
    return d;
}

} // namespace archiveupgrade
