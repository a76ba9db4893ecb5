/*
 * Copies the selected clients into a newly made database, rewriting names and addresses in mixed
 * case on the way. esporta drives the work: it matches each source field by name against
 * indirizziDef, passes the text of the fields approved by convertito through maiuscoleMinuscole,
 * and cuts texts to the width of their field. The same definition creates the table and sets those
 * widths, so the two cannot disagree. The word rules compare in capitals, which is why each word
 * is raised to upper case first.
 */
#include "programs/AddressExport/indirizzi.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <array>

namespace addressexport {

namespace {

using db::FieldType;

// Entries must be in capitals, since they are compared exactly with a word already raised to upper
// case. Their order does not matter.
constexpr std::array<std::string_view, 22> kParticelle = {"DEGLI", "DELLE", "DELLA", "NEL", "DE",  "AL",  "DEI", "SUL",
                                                           "DI",    "DA",    "PER",   "DEL", "IN",  "SU",  "LA",  "LE",
                                                           "GLI",   "LO",    "IL",    "CON", "TRA", "FRA"};
// These count as particles only when an apostrophe follows: "DELL" in "DELL'ARCO" does, a lone "L"
// before a blank does not.
constexpr std::array<std::string_view, 8> kElise = {"DELL", "DALL", "NELL", "SULL", "ALL", "DEGL", "L", "D"};

// \xB4 is the acute accent of Windows-1252, accepted here because texts use it in place of an
// apostrophe.
bool rottura(char c) { return c == ' ' || c == '.' || c == '-' || c == ',' || c == '\'' || c == '\xB4'; }
bool apostrofo(char c) { return c == '\'' || c == '\xB4'; }

int romano(char c) { return c == 'I' ? 1 : c == 'V' ? 5 : c == 'X' ? 10 : 0; }

// II to XXXIX written the usual way (no more than three equal digits, subtraction only of I
// before V or X).
bool numeroRomano(std::string_view w) {
    // Seven letters are enough for the longest numeral accepted, XXXVIII (38).
    if (w.empty() || w.size() > 7) return false;
    int value = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        int v = romano(w[i]);
        if (v == 0) return false;
        int next = i + 1 < w.size() ? romano(w[i + 1]) : 0;
        // A digit smaller than the one after it is subtracted: XXIV gives 10 + 10 - 1 + 5 = 24.
        value += v < next ? -v : v;
    }
    if (value < 2 || value > 39) return false;
    // Rewrite the value and compare, so "IIII" or "VX" are not numerals.
    std::string canonical(static_cast<size_t>(value / 10), 'X');
    // "IIII" adds up to 4, which is rewritten as "IV", and "VX" to -5 + 10 = 5, rewritten as "V";
    // neither equals the word it came from.
    static const char* units[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    canonical += units[value % 10];
    return canonical == w;
}

template <size_t N>
bool in(const std::array<std::string_view, N>& list, std::string_view w) {
    return std::find(list.begin(), list.end(), w) != list.end();
}

std::string capitalizzata(std::string_view w) {
    std::string out = text::lower(w);
    // The cast to unsigned char keeps accented letters, whose codes are above 127, from being
    // passed on as negative numbers.
    if (!out.empty()) out[0] = static_cast<char>(text::upperChar(static_cast<unsigned char>(out[0])));
    return out;
}

// Indirizzi.mdb's text field of that name, or nullptr.
const db::FieldDef* campoDi(std::string_view name) {
    // A field of any type is matched, so the caller must test the type itself. The pointer leads
    // into the static definition and stays valid after the call.
    for (const db::FieldDef& f : indirizziDef().fields)
        if (text::equalsNoCase(f.name, name)) return &f;
    return nullptr;
}

} // namespace

const db::TableDef& indirizziDef() {
    static const db::TableDef def{
        "ClientiAbituali",
        {{"NumeroHotel", FieldType::Integer},        {"Codice", FieldType::Long},
         {"CognomeNome", FieldType::Text, 40},       {"Indirizzo", FieldType::Text, 40},
         {"CAP", FieldType::Text, 10},               {"Localita", FieldType::Text, 30},
         {"Provincia", FieldType::Text, 2},          {"Nazione", FieldType::Text, 6},
         {"Stato", FieldType::Text, 6},              {"LuogoNascita", FieldType::Text, 30},
         {"DataNascita", FieldType::Text, 8},        {"TipoDocumento", FieldType::Text, 5},
         {"NumeroDocumento", FieldType::Text, 30},   {"AutoritaRilascioDocumento", FieldType::Text, 20},
         {"DataRilascioDocumento", FieldType::Text, 8}, {"Telefono1", FieldType::Text, 20},
         {"Telefono2", FieldType::Text, 20},         {"Fax", FieldType::Text, 20},
         {"Etichetta", FieldType::Text, 20},         {"Sconto", FieldType::Integer},
         {"Tariffario", FieldType::Text, 6},         {"Arrangiamento", FieldType::Text, 6},
         {"Prezzo", FieldType::Currency},            {"TipoCliente", FieldType::Text, 20},
         {"Lingua", FieldType::Text, 3},             {"Sesso", FieldType::Text, 1},
         {"Camera", FieldType::Text, 6},             {"DataUltimoArrivo", FieldType::Text, 8},
         {"DataInserimento", FieldType::Text, 8},    {"CapoFamiglia", FieldType::Text, 1},
         {"Accompagnatore", FieldType::Text, 30},    {"DittaAbituale", FieldType::Long},
         {"Commento", FieldType::Text, 40},          {"TipoFatturazione", FieldType::Text, 1},
         {"TipoPagamento", FieldType::Text, 6},      {"TipoSaldo", FieldType::Text, 6},
         {"ConsensoPrivacy", FieldType::Text, 1},    {"CodiceCOGE", FieldType::Text, 20}}};
    return def;
}

std::string maiuscoleMinuscole(std::string_view testo) {
    std::string out;
    // primo is cleared by the first word, not by the break characters before it, so a particle
    // after leading blanks or dots still counts as the beginning and gets its capital.
    bool primo = true;
    for (size_t i = 0; i < testo.size();) {
        if (rottura(testo[i])) {
            out += testo[i++];
            continue;
        }
        size_t end = i;
        while (end < testo.size() && !rottura(testo[end])) ++end;
        const std::string parola = text::upper(testo.substr(i, end - i));
        const char dopo = end < testo.size() ? testo[end] : '\0';
        std::string scritta;
        if (numeroRomano(parola) || parola == "I") {
            // Numerals are tested before anything else, so they keep their capitals in any
            // position, even as the first word.
            scritta = parola;
        } else if (!primo && (in(kParticelle, parola) || (apostrofo(dopo) && in(kElise, parola)))) {
            // "VIA DELL'ARCO" gives "Via dell'Arco", while "DE ROSSI" keeps its capital as "De
            // Rossi" because the particle comes first.
            scritta = text::lower(parola);
        } else if (!primo && parola.size() == 1 && std::string_view("EAOU").find(parola[0]) != std::string_view::npos &&
                   dopo != '.') {
            // The full stop marks an initial: "SALE E TABACCHI" gives "Sale e Tabacchi", but "VIA
            // A. VOLTA" keeps its "A.".
            scritta = text::lower(parola);
        } else {
            scritta = capitalizzata(parola);
        }
        out += scritta;
        primo = false;
        // end is always past i here, because testo[i] was not a break; the loop therefore moves
        // on, and the break itself is copied in the next round.
        i = end;
    }
    return out;
}

bool convertito(std::string_view campo) {
    for (std::string_view f : {"CognomeNome", "Indirizzo", "Localita", "Accompagnatore"})
        if (text::equalsNoCase(campo, f)) return true;
    return false;
}

Esito esporta(const std::filesystem::path& folder, const std::string& criteria,
              const std::function<void(double)>& percentuale) {
    Esito e;
    db::Database source = db::Database::open(archives::file::ClientiAbituali, folder, true);
    // criteria goes after WHERE as it stands, so it must be a complete condition and not empty.
    db::Recordset rs =
        source.openRecordset("SELECT * FROM ClientiAbituali WHERE " + criteria, db::RecordsetType::Snapshot);
    long total = 0;
    // The count is read from the last row, then the recordset goes back to the first because the
    // copy starts from the current row. With no rows both moves are skipped and total stays 0.
    if (!rs.eof()) {
        rs.moveLast();
        total = rs.recordCount();
        rs.moveFirst();
    }
    // The old export is removed after the source has been opened and queried, so an exception from
    // either step leaves it in place. An exception during the copy comes too late for that.
    files::removeIfPresent(files::resolve(folder, kIndirizzi));
    archives::createWhole(kIndirizzi, {&indirizziDef()}, folder, [&](db::Database& d) {
        db::Recordset out = d.openRecordset("ClientiAbituali");
        for (long n = 0; !rs.eof(); rs.moveNext(), ++n) {
            out.addNew();
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const std::string name = rs.field(i).name();
                const db::FieldDef* f = campoDi(name);
                if (!f) continue;  // a field Indirizzi.mdb does not hold
                db::Value v = rs.field(i).value();
                if (f->type == FieldType::Text && !v.isNull()) {
                    std::string t = v.toText();
                    // Case is changed before the cut, so the rules see whole words and not one
                    // shortened by the field's width.
                    if (convertito(name)) t = maiuscoleMinuscole(t);
                    // The count goes up once for each text cut, not once for each client:
                    // "FATTURA" in the one-character TipoFatturazione becomes "F" and adds 1.
                    if (archives::cutToField(t, *f)) ++e.tagliati;
                    v = db::Value(t);
                }
                // Nulls and values that are not text arrive here unchanged.
                out[f->name] = v;
            }
            out.update();
            ++e.copiati;
            // Reported once the row is written: with three rows it gives 33.3, 66.7 and 100. The
            // division is never by zero, since an empty selection does not enter the loop.
            if (percentuale) percentuale(100.0 * static_cast<double>(n + 1) / static_cast<double>(total));
        }
    });
    return e;
}

} // namespace addressexport
