/*
 * Reads guest cards and office codes from the archives and shapes them into the pieces of a police
 * record. Cards are loaded whole by schedeTableau1, with Null already turned into "" or 0, so that
 * nelPeriodo, tipoOspite and dataScheda can work on plain values. Codici answers its lookups
 * through one query helper, and some of them chain two queries: an abbreviation to a name, then
 * the name to the office's code. The settings go from primaRiga to filePolizia, which throws an
 * Errore for a line that can't be used.
 */
#include "programs/guestwire_common/polizia.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/name_parts.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace guestwire {

namespace {

// Codici::trovato compares with the same nine blanks; the two must keep the same width, or a
// missing code would pass as found.
const std::string kNoveBlank(9, ' ');

// The police transliteration of mode 4.
std::string_view traslitterato(unsigned char c) {
    // Bytes are Windows-1252 capitals, since PulisciTesto upper-cases before it asks. An empty
    // answer means "keep the byte as it is", so no letter can be mapped to nothing here.
    switch (c) {
    case 0xB4: return "'";   // ´
    case 0xC8: case 0xC9: return "E'";
    case 0xD2: return "O'";
    case 0xC0: return "A'";
    case 0xCC: return "I'";
    case 0xD9: return "U'";
    case 0xD6: return "O";
    case 0xC4: return "A";
    case 0xDC: return "U";
    case 0xC7: return "C";
    case 0xD1: return "N";
    case 0x8A: return "S";   // Š
    case 0xD0: return "D";
    case 0xC6: return "C";   // Æ: C, as the office's tables have it
    case 0x8E: return "Z";   // Ž
    default: return {};
    }
}

// A Null field reads as "", so later comparisons and cuts need no Null test.
std::string testo(db::Recordset& rs, const char* f) {
    db::Value v = rs.value(f);
    return v.isNull() ? std::string() : v.toText();
}
// A Null number reads as 0, which tipoOspite takes as "belongs to no family or group".
long numero(db::Recordset& rs, const char* f) {
    db::Value v = rs.value(f);
    return v.isNull() ? 0 : v.toLong();
}

} // namespace

std::string PulisciTesto(std::string_view testoIn, int modo) {
    // Mode 0 leaves here, so the "0" given at the end for an empty result never applies to it.
    if (modo == 0) return framework::Sistema(testoIn, 0, framework::SistemaForm::apostropheToBlank());
    const std::string t = text::upper(text::Trim(testoIn));
    std::string out;
    for (unsigned char c : t) {
        switch (modo) {
        case 4: {
            std::string_view w = traslitterato(c);
            if (w.empty()) out += static_cast<char>(c);
            else out += w;
            break;
        }
        // The ranges are plain ASCII, so accented capitals are dropped rather than transliterated:
        // "AB-12 3/4" becomes "AB1234".
        case 5:
            if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) out += static_cast<char>(c);
            break;
        case 6: out += c == '\'' ? '\xB4' : static_cast<char>(c); break;
        default: out += static_cast<char>(c);
        }
    }
    // A text with nothing left still fills its field: "--" in mode 5 gives "0". Callers that want
    // "" for a blank must test before the call, as ParteNomePulita and CodiceComune do.
    return out.empty() ? "0" : out;
}

std::string ParteNomePulita(std::string_view testoIn, int parte) {
    // Without this test a blank name would come back from PulisciTesto as "0".
    if (text::Trim(testoIn).empty()) return {};
    return PulisciTesto(framework::ParteNome(text::Trim(testoIn), parte, framework::ParteNomeForm::withoutCommaStep()), 4);
}

Codici::Codici(fs::path folder, OpzioniCodici opzioni) : folder_(std::move(folder)), opzioni_(std::move(opzioni)) {}

// Gives the first column of the first row. No row is nullopt, while a row whose column is Null is
// "": the callers rely on the difference, since only nullopt becomes nine blanks or a single one.
std::optional<std::string> Codici::primo(const char* file, const std::string& sql, std::vector<std::string> values) const {
    db::Database d = db::Database::open(file, folder_, true);
    std::vector<db::Value> params;
    for (std::string& v : values) params.emplace_back(std::move(v));
    db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
    if (rs.eof()) return std::nullopt;
    db::Value v = rs.field(0).value();
    return v.isNull() ? std::string() : v.toText();
}

std::string Codici::CodiceComune(std::string_view nome) const {
    std::optional<std::string> c =
        primo(opzioni_.archivioCitta.c_str(), "SELECT Codice FROM Comuni WHERE Descrizione = ?", {std::string(nome)});
    // The plain variant returns the stored code untouched, or nine blanks. The cleaned one treats
    // a blank code like a missing one, because mode 4 would turn it into "0".
    if (!opzioni_.codiceComunePulito) return c ? *c : kNoveBlank;
    if (!c || text::Trim(*c).empty()) return {};
    return PulisciTesto(*c, 4);
}

std::string Codici::CodiceStatoDaNome(std::string_view nome) const {
    std::optional<std::string> c =
        primo(opzioni_.archivioCitta.c_str(), "SELECT Codice FROM Stati WHERE Descrizione = ?", {std::string(nome)});
    return c ? *c : kNoveBlank;
}

// Two steps: the sigla gives a name in the common archive, and the name gives the code in the
// office's Stati. A miss in either step ends in nine blanks. With siglaStatoPulita off, the sigla
// is used as given and the first row of whatever Tipo supplies the name.
std::string Codici::CodiceStato(std::string_view siglaIn) const {
    const std::string sigla = opzioni_.siglaStatoPulita ? PulisciTesto(siglaIn, 0) : std::string(siglaIn);
    std::optional<std::string> nome =
        opzioni_.siglaStatoPulita
            ? nomeNazione(sigla)
            : primo(archives::file::Comuni, "SELECT Descrizione FROM CodiciVari WHERE Sigla = ?", {sigla});
    if (!nome) return kNoveBlank;
    return CodiceStatoDaNome(*nome);
}

std::optional<std::string> Codici::nomeNazione(std::string_view sigla) const {
    return primo(archives::file::Comuni, "SELECT Descrizione FROM CodiciVari WHERE Tipo = 0 AND Sigla = ?",
                 {std::string(sigla)});
}

std::string Codici::DescrizioneNazione(std::string_view sigla) const { return nomeNazione(sigla).value_or(" "); }

// The document's description is the link between the two tables. It goes through mode 6 first, so
// the office's TipoDocumenti is searched in capitals and with "´" in place of the apostrophe.
std::string Codici::SiglaDocumento(std::string_view sigla) const {
    std::optional<std::string> nome = primo(archives::file::CodiciVari,
                                            "SELECT Descrizione FROM CodiciVari WHERE Tipo = 5 AND Sigla = ?",
                                            {std::string(sigla)});
    if (!nome) return {};
    std::optional<std::string> s = primo(opzioni_.archivioCitta.c_str(),
                                         "SELECT Sigla FROM TipoDocumenti WHERE Descrizione = ?", {PulisciTesto(*nome, 6)});
    return s ? *s : std::string();
}

std::vector<Scheda> schedeTableau1(const fs::path& folder, std::string_view file, Ordine ordine) {
    db::Database d = db::Database::open(file, folder, true);
    const char* ordinate = ordine == Ordine::SchedinaProgressivo ? " ORDER BY NumeroSchedina, NumeroProgressivo"
                           : ordine == Ordine::Progressivo        ? " ORDER BY NumeroProgressivo"
                                                                  : "";
    // The subquery's In '...' clause makes the database engine read NumeriCamere from another
    // file. The ordering text is one of three constants, so nothing typed enters the SQL.
    db::Recordset rs = d.openRecordset(
        std::string("SELECT * FROM Scheda_Cliente WHERE NumeroCamera In (SELECT NumeroCamera FROM NumeriCamere In "
                    "'NumeriCamere.mdb' WHERE NumeroTableau = 1)") + ordinate,
        db::RecordsetType::Snapshot);
    std::vector<Scheda> out;
    for (; !rs.eof(); rs.moveNext()) {
        Scheda s;
        s.NumeroProgressivo = static_cast<int32_t>(numero(rs, "NumeroProgressivo"));
        s.NumeroHotel = static_cast<int16_t>(numero(rs, "NumeroHotel"));
        s.NumeroSchedina = static_cast<int32_t>(numero(rs, "NumeroSchedina"));
        s.NumeroComponente = static_cast<int16_t>(numero(rs, "NumeroComponente"));
        s.CodiceCapoFamiglia = static_cast<int32_t>(numero(rs, "CodiceCapoFamiglia"));
        s.CodiceCapoGruppo = static_cast<int32_t>(numero(rs, "CodiceCapoGruppo"));
        // Pairs each text member with its column. The pointers aim into this turn's `s`, so they
        // must be used before it is moved into `out`.
        struct { std::string* to; const char* field; } texts[] = {
            {&s.NumeroCamera, "NumeroCamera"}, {&s.CapoFamiglia, "CapoFamiglia"}, {&s.CapoGruppo, "CapoGruppo"},
            {&s.NomeCliente, "NomeCliente"}, {&s.Sesso, "Sesso"}, {&s.DataArrivo, "DataArrivo"},
            {&s.DataPartenza, "DataPartenza"}, {&s.DataNascita, "DataNascita"}, {&s.LuogoNascita, "LuogoNascita"},
            {&s.Nazione, "Nazione"}, {&s.Stato, "Stato"}, {&s.Residenza, "Residenza"}, {&s.Provincia, "Provincia"},
            {&s.Indirizzo, "Indirizzo"}, {&s.TipoDocumento, "TipoDocumento"}, {&s.NumeroDocumento, "NumeroDocumento"},
            {&s.AutoritaRilascioDocumento, "AutoritaRilascioDocumento"}, {&s.Commento, "Commento"},
            {&s.Lingua, "Lingua"}};
        for (auto& t : texts) *t.to = testo(rs, t.field);
        out.push_back(std::move(s));
    }
    return out;
}

// Text order equals date order only because both sides are yyyymmdd. Both ends are included: with
// "20240310" to "20240312", arrivals on the 10th and on the 12th pass. An empty arrival date sorts
// before a filled `dal` and is left out.
bool nelPeriodo(const Scheda& s, std::string_view dal, std::string_view al) {
    return s.NumeroHotel == 1 && !(std::string_view(s.DataArrivo) < dal) && !(std::string_view(s.DataArrivo) > al);
}

// The order of the tests decides cards with more than one mark: a head of both family and group is
// "17", and a member with both codes is "20". With a running count, a member counted 1 gets 2
// because 1 belongs to the head, and one counted 3 keeps 3. A single guest, "16", keeps its number
// in both cases.
TipoOspite tipoOspite(const Scheda& s, int16_t n, bool contato) {
    auto membro = [&](const char* code) { return TipoOspite{code, static_cast<int16_t>(contato && n == 1 ? 2 : n)}; };
    if (s.CapoFamiglia == "S") return {"17", static_cast<int16_t>(contato ? 1 : n)};
    if (s.CapoGruppo == "S") return {"18", static_cast<int16_t>(contato ? 1 : n)};
    if (s.CodiceCapoGruppo > 0) return membro("20");
    if (s.CodiceCapoFamiglia > 0) return membro("19");
    return {"16", n};
}

// An empty file gives "" and not nullopt: the first is a setup without a name, which filePolizia
// refuses, the second a missing setup.
std::optional<std::string> primaRiga(const fs::path& folder, std::string_view file) {
    const fs::path p = files::resolve(folder, file);
    if (!files::exists(p)) return std::nullopt;
    std::vector<std::string> lines = files::readLines(p);
    return lines.empty() ? std::string() : lines[0];
}

fs::path filePolizia(const fs::path& folder, const std::string& riga, std::string_view setupIn) {
    const std::string setup(setupIn);
    const std::string nome = text::Trim(riga);
    if (nome.empty()) throw Errore("La prima riga di " + setup + " non indica il file per la Questura.");
    files::WindowsPath w = files::windowsPath(nome, folder);
    if (w.kind != files::PathKind::File)
        throw Errore("Il file per la Questura indicato in " + setup + " (" + nome + ") non è un file di questo computer.");
    // The file itself need not exist yet, only its folder; a name that is itself a folder is
    // refused too.
    if (files::isFolder(w.path) || !files::isFolder(w.path.parent_path()))
        throw Errore("La cartella del file per la Questura indicato in " + setup + " (" + nome + ") non esiste.");
    return w.path;
}

// Both cut and padding count bytes: "ROSSI" in width 3 is "ROS", in width 8 "ROSSI" and three
// blanks.
std::string campo(std::string_view value, size_t width) {
    std::string out(value.substr(0, width));
    out.resize(width, ' ');
    return out;
}

// Only the length is tested: "19700101" gives "01/01/1970" and "1990" gives nothing, but eight
// characters that are no date are rearranged all the same.
std::optional<std::string> dataScheda(std::string_view d) {
    if (d.size() != 8) return std::nullopt;
    return std::string(d.substr(6, 2)) + "/" + std::string(d.substr(4, 2)) + "/" + std::string(d.substr(0, 4));
}

} // namespace guestwire
