/*
 * Keeps contracts as rows of one archive and moves them to and from the text boxes of a desk form,
 * using a single table that pairs each field with its box. Numbers come from a counter file and
 * are settled at saving, which runs under a named lock and inside a transaction. Two members of
 * Contratto link the calls: rigaPropria says that the row already belongs to this contract, and
 * caricato holds the row as last loaded or saved, to be checked before it is overwritten. Further
 * functions tell whether a room is taken, choose the contract template and gather urgent notes.
 */
#include "programs/zaruzodor_common/contratti.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/loaded_record.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/text/vb.h"

#include <cctype>
#include <iterator>
#include <cmath>
#include <limits>
#include <tuple>

namespace zaruzodor {
namespace fs = std::filesystem;
using db::FieldType;

namespace {

// An empty folder means the archives folder. A path already resolved passes through unchanged, so
// functions can hand their dir on to others.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

// The boxes in field order: each text field of the row and the box it comes from.
struct Legame {
    const char* campo;
    int casella;
    // Marks a date: dd/mm/yyyy in the box, yyyymmdd in the field, converted by dataArchivio on
    // saving and dataCasella on loading.
    bool data = false;
};
// The order matters: queryContratto selects the fields in this sequence and caricaContratto reads
// them back by index. Boxes 22 and 23 are absent because the meters are stored as numbers and
// handled apart.
constexpr Legame kLegami[] = {
    {"NumeroCamera", 18},           {"NumeroBox", 21},       {"DataArrivo", 19, true},
    {"DataPartenza", 20, true},     {"NomeCliente", 0},      {"LuogoNascita", 1},
    {"DataNascita", 2, true},       {"TipoDocumento", 8},    {"NumeroDocumento", 9},
    {"AutoritaRilascioDocumento", 11}, {"DataRilascioDocumento", 10, true}, {"Residenza", 3},
    {"Indirizzo", 6},               {"Provincia", 4},        {"CAP", 24},
    {"Nazione", 26},                {"Stato", 5},            {"CodFiscale", 7},
    {"RagioneSociale", 12},         {"IndirizzoD", 16},      {"LocalitàD", 13},
    {"CAPD", 25},                   {"ProvinciaD", 14},      {"PartitaIVA", 17},
    {"NazioneD", 15},
};
constexpr int kGas = 22;
constexpr int kLuce = 23;

std::string criterio(long numero) {
    return "NumeroHotel = 1 and NumeroProgressivo = " + std::to_string(numero);
}

db::Database apri(const fs::path& folder) { return db::Database::open(kArchivio, cartella(folder)); }

// Asks the archive afresh at each call, so it also sees a row saved since d was opened.
bool esiste(db::Database& d, long numero) {
    db::Recordset rs = d.openRecordset("SELECT NumeroProgressivo FROM Zaruzodor WHERE NumeroHotel = 1 AND NumeroProgressivo = ?",
                                       db::RecordsetType::Snapshot, {db::Value::longValue(numero)});
    return !rs.eof();
}

// Goes up one number at a time and returns n itself when it is free: with 12 and 13 taken,
// starting at 12 gives 14. Nothing reserves the result, so it can still be taken until a row is
// saved under it.
long liberoDa(db::Database& d, long n) {
    while (esiste(d, n)) ++n;
    return n;
}

// What the desk loads and saves of a contract: the boxes' fields in kLegami's order, then
// the two codes and the two meters. The check-in mark and the conditions are others' to write.
framework::RecordQuery queryContratto(long numero) {
    std::string campi;
    // The brackets let a name such as LocalitàD stand as one identifier. Each name ends with a
    // comma because four fixed fields always follow.
    for (const Legame& l : kLegami) campi += std::string("[") + l.campo + "], ";
    return {"SELECT " + campi + "CodiceClienteAbituale, CodiceDittaAbituale, ContGas, ContLuce FROM Zaruzodor "
            "WHERE NumeroHotel = 1 AND NumeroProgressivo = ?",
            {db::Value::longValue(static_cast<int32_t>(numero))}};
}

// The whole number at the start of a meter box (0 when none).
double numeroIniziale(const std::string& s) { return std::nearbyint(text::Val(s)); }

} // namespace

// Built at the first call and shared from then on. It shapes new archives only: an existing one
// keeps its own field types and sizes, which is why registraContratto asks the open recordset for
// them.
const db::TableDef& tabellaZaruzodor() {
    static const db::TableDef def{
        kTabella,
        {
            {"NumeroHotel", FieldType::Integer},
            {"NumeroProgressivo", FieldType::Long},
            {"CodiceClienteAbituale", FieldType::Long},
            {"NumeroCamera", FieldType::Text, 6},
            {"NumeroBox", FieldType::Text, 6},
            {"DataArrivo", FieldType::Text, 8},
            {"DataPartenza", FieldType::Text, 8},
            {"NomeCliente", FieldType::Text, 40},
            {"LuogoNascita", FieldType::Text, 30},
            {"DataNascita", FieldType::Text, 8},
            {"TipoDocumento", FieldType::Text, 5},
            {"NumeroDocumento", FieldType::Text, 30},
            {"AutoritaRilascioDocumento", FieldType::Text, 20},
            {"DataRilascioDocumento", FieldType::Text, 8},
            {"Residenza", FieldType::Text, 30},
            {"Indirizzo", FieldType::Text, 40},
            {"Provincia", FieldType::Text, 3},
            {"CAP", FieldType::Text, 8},
            {"Nazione", FieldType::Text, 6},
            {"Stato", FieldType::Text, 6},
            {"CodFiscale", FieldType::Text, 16},
            {"CodiceDittaAbituale", FieldType::Long},
            {"RagioneSociale", FieldType::Text, 40},
            {"IndirizzoD", FieldType::Text, 40},
            {"LocalitàD", FieldType::Text, 30},
            {"CAPD", FieldType::Text, 8},
            {"ProvinciaD", FieldType::Text, 2},
            {"PartitaIVA", FieldType::Text, 16},
            {"NazioneD", FieldType::Text, 6},
            {"ContGas", FieldType::Long},
            {"ContLuce", FieldType::Long},
            {"Registrato", FieldType::Integer},
            {"ImportoMensile", FieldType::Currency},
            {"Cauzione", FieldType::Currency},
            {"CodiceVoce", FieldType::Long},
        }};
    return def;
}

void CreaArchivioZaruzodor(const fs::path& folder) {
    const fs::path dir = cartella(folder);
    // An existing archive is left untouched, so the call can be repeated.
    if (files::exists(files::resolve(dir, kArchivio))) return;
    try {
        archives::createWhole(kArchivio, {&tabellaZaruzodor()}, dir).close();
    } catch (const db::Error&) {
        // Another workstation made it first.
        if (!files::exists(files::resolve(dir, kArchivio))) throw;
    }
}

// A missing or empty file, or a first line out of range, counts as 0, so numbering then starts
// from 1 and relies on liberoDa to pass over numbers in use.
long leggiContatore(const fs::path& folder) {
    const fs::path p = files::resolve(cartella(folder), kContatore);
    if (!files::exists(p)) return 0;
    std::vector<std::string> righe = files::readLines(p);
    if (righe.empty()) return 0;
    double v = text::Val(righe.front());
    // Written as a negated range so that a value that is not a number fails too. The highest value
    // accepted is below 2147483647, so adding 1 still fits the 32-bit field.
    if (!(v >= 0 && v < 2147483647.0)) return 0;
    return static_cast<long>(v);
}

void scriviContatore(long n, const fs::path& folder) {
    files::writeLines(files::resolve(cartella(folder), kContatore), {text::PrintText(static_cast<double>(n))});
}

// Proposes a number without claiming it: with the counter at 41 and a row 42 present it gives 43.
// The counter moves only when registraContratto has saved, so two desks may hold the same
// proposal, and the second to save is given another number there.
long nuovoNumero(const fs::path& folder) {
    const fs::path dir = cartella(folder);
    // Creates the counter at 0 on first use, before it is read.
    if (!files::exists(files::resolve(dir, kContatore))) scriviContatore(0, dir);
    long n = leggiContatore(dir) + 1;
    db::Database d = apri(dir);
    return liberoDa(d, n);
}

// Validates, takes the lock, settles the number, writes the row in a transaction and lastly raises
// the counter. The outcomes that refuse the contract return before anything is written to the
// archive.
EsitoRegistra registraContratto(Contratto& c, const fs::path& folder) {
    using T = EsitoRegistra::Tipo;
    if (c.ContrattoCorrente <= 0)
        return {T::NessunContratto, "Nessun contratto da registrare: premere 'Nuovo' o 'Trova'."};
    // Box 0 is NomeCliente. This outcome has no message, so the caller has to recognise it by its
    // type.
    if (text::Trim(c.Text1[0]).empty()) return {T::NomeVuoto, ""};
    const fs::path dir = cartella(folder);

    // Held until the function returns, so that finding a free number, writing the row and raising
    // the counter form one turn among the workstations that save.
    files::NamedLock turno(dir, kTabella);
    turno.lock();
    db::Database d = apri(dir);
    db::Recordset rs = d.openRecordset(kTabella);
    const double gas = numeroIniziale(c.Text1[kGas]);
    const double luce = numeroIniziale(c.Text1[kLuce]);
    // An archive made by the older program keeps the meters in 16 bits.
    for (auto [campo, valore, nome] : {std::tuple{"ContGas", gas, "Contatore Gas"}, std::tuple{"ContLuce", luce, "Contatore Luce"}}) {
        const bool corto = rs.field(campo).type() == FieldType::Integer;
        const double massimo = corto ? std::numeric_limits<int16_t>::max() : std::numeric_limits<int32_t>::max();
        const double minimo = corto ? std::numeric_limits<int16_t>::min() : std::numeric_limits<int32_t>::min();
        // The limits follow the type of the field in the open archive: 40000 passes in a Long
        // field and is refused in an Integer one, whose maximum is 32767. The test comes before
        // the casts to int32_t further down, which need a value in range.
        if (valore > massimo || valore < minimo)
            return {T::FuoriMisura, std::string("Il valore del ") + nome + " supera quanto l'archivio accetta (" +
                                        text::Trim(text::Str(massimo)) + "): contratto non registrato."};
    }

    EsitoRegistra esito{T::Registrato, ""};
    // Three cases follow: no row, so one is added; a row that is this contract's own, so it is
    // edited; a row of another contract, so this one takes a new number.
    rs.findFirst(criterio(c.ContrattoCorrente));
    if (!rs.noMatch() && !c.rigaPropria) {
        long prima = c.ContrattoCorrente;
        // Starts from the higher of the two: if 12 is taken and the counter stands at 20, the
        // search begins at 21 and does not fill a gap at 13.
        c.ContrattoCorrente = liberoDa(d, std::max(prima, leggiContatore(dir) + 1));
        esito = {T::NumeroCambiato, "Il numero " + std::to_string(prima) +
                                        " è già di un altro contratto: registrato come contratto n. " +
                                        std::to_string(c.ContrattoCorrente) + "."};
        // The search is repeated because noMatch decides below between adding and editing, and it
        // must speak of the new number.
        rs.findFirst(criterio(c.ContrattoCorrente));
    }
    // Changes the caller's boxes themselves, so they keep the normalised text even if the write
    // then fails. The meters were read from the boxes before this step.
    for (std::string& s : c.Text1) s = framework::Sistema(s, 0, kSistema);

    d.beginTrans();
    try {
        // Read again under the write's lock: the contract the desk loaded may have been changed
        // or deleted since by another workstation, and must not be overwritten or brought back.
        if (c.rigaPropria) c.caricato.require(d, "il contratto n. " + std::to_string(c.ContrattoCorrente));
        if (rs.noMatch()) {
            rs.addNew();
            // Starting values for a new row alone. An edit leaves these four fields as they are,
            // because other code fills them.
            rs["Registrato"] = db::Value::integer(0);
            rs["ImportoMensile"] = db::Value::currency(text::Currency{});
            rs["Cauzione"] = db::Value::currency(text::Currency{});
            rs["CodiceVoce"] = db::Value::longValue(0);
        } else {
            rs.edit();
        }
        rs["NumeroHotel"] = db::Value::integer(kHotel);
        rs["NumeroProgressivo"] = db::Value::longValue(static_cast<int32_t>(c.ContrattoCorrente));
        rs["CodiceClienteAbituale"] = db::Value::longValue(static_cast<int32_t>(c.ClienteAbitualeCorrente));
        rs["CodiceDittaAbituale"] = db::Value::longValue(static_cast<int32_t>(c.DittaAbitualeCorrente));
        for (const Legame& l : kLegami) {
            const std::string& box = c.Text1[l.casella];
            std::string v = l.data ? dataArchivio(box) : box;
            // A box may take more than its field holds (Documento): the field keeps what fits.
            int size = rs.field(l.campo).size();
            // A size of 0 means no limit. With ProvinciaD at 2, "ROMA" is stored as "RO".
            if (size > 0 && static_cast<int>(v.size()) > size) v.resize(size);
            rs[l.campo] = db::Value(v);
        }
        rs["ContGas"] = db::Value::longValue(static_cast<int32_t>(gas));
        rs["ContLuce"] = db::Value::longValue(static_cast<int32_t>(luce));  // converted to a 16-bit field's type
        rs.update();
        // Reads the row back inside the transaction, so the next save is compared with what the
        // archive really holds after cuts and conversions. It passes to c only after the commit,
        // so a failed commit leaves the earlier copy in place.
        framework::LoadedRecord scritto(d, queryContratto(c.ContrattoCorrente));
        d.commitTrans();
        c.caricato = std::move(scritto);
    } catch (...) {
        // A pending edit is dropped before the transaction is undone. The depth is tested because
        // the error may come when no transaction is open any more, and the error then goes on to
        // the caller.
        if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
        if (d.transactionDepth() > 0) d.rollback();
        throw;
    }
    d.close();
    // Set only after the commit: from here on another save edits this row instead of looking for a
    // new number.
    c.rigaPropria = true;

    // The counter is only ever raised: saving contract 5 again with the counter at 20 leaves 20.
    // This still happens under the lock.
    if (leggiContatore(dir) < c.ContrattoCorrente) scriviContatore(c.ContrattoCorrente, dir);
    return esito;
}

// Fills the boxes from the row and keeps the row for the check made at the next save. When there
// is no such number it returns false and leaves c as it was.
bool caricaContratto(long numero, Contratto& c, const fs::path& folder) {
    db::Database d = apri(folder);
    framework::LoadedRecord letto(d, queryContratto(numero));
    if (letto.rows().empty()) return false;
    const std::vector<db::Value>& riga = letto.rows().front();
    c.ContrattoCorrente = numero;
    // Index of the first field after those of kLegami. With 25 entries the two codes are at 25 and
    // 26 and the meters at 27 and 28, as queryContratto lists them.
    const size_t codici = std::size(kLegami);
    for (size_t i = 0; i < codici; ++i) {
        const Legame& l = kLegami[i];
        std::string v = riga[i].toText();
        c.Text1[l.casella] = l.data ? dataCasella(v) : v;
    }
    // A null code is read as 0.
    c.ClienteAbitualeCorrente = riga[codici].isNull() ? 0 : riga[codici].toLong();
    c.DittaAbitualeCorrente = riga[codici + 1].isNull() ? 0 : riga[codici + 1].toLong();
    c.Text1[kGas] = riga[codici + 2].toText();
    c.Text1[kLuce] = riga[codici + 3].toText();
    c.rigaPropria = true;
    // riga refers to a row inside letto, so the move has to come after its last use.
    c.caricato = std::move(letto);
    return true;
}

// The counter file is not lowered, so nuovoNumero does not offer the deleted number again while
// the counter stands at or above it.
void cancellaContratto(Contratto& c, const fs::path& folder) {
    db::Database d = apri(folder);
    d.execute("DELETE FROM Zaruzodor WHERE NumeroHotel = 1 AND NumeroProgressivo = ?",
              {db::Value::longValue(static_cast<int32_t>(c.ContrattoCorrente))});
    c.caricato = {};
}

// Separates a missing contract, which gives nullopt, from one whose mark is null, which gives 0.
std::optional<int> registrato(long numero, const fs::path& folder) {
    db::Database d = apri(folder);
    db::Recordset rs = d.openRecordset(kTabella);
    rs.findFirst(criterio(numero));
    if (rs.noMatch()) return std::nullopt;
    const db::Value& v = rs.value("Registrato");
    return v.isNull() ? 0 : v.toInt();
}

// Returns 1 when some card holds the room between the two typed dates. From 10/03 to 15/03 a stay
// that ends on 10/03 does not count, and one that begins on 15/03 does. Cards marked as departed
// are passed over, as are those of booking NP, so a booking does not collide with itself.
int OccupAppart(const std::string& Camera, const std::string& D1, const std::string& D2, long NP,
                const fs::path& folder) {
    db::Database d = db::Database::open(archives::file::SchedaCliente, cartella(folder), true);
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroCamera = ? AND DataArrivo <= ? AND DataPartenza > ? "
        "AND Partito <> 'S' AND NumeroPrenotazione <> ?",
        db::RecordsetType::Snapshot,
        {db::Value(Camera), db::Value(dataArchivio(D2)), db::Value(dataArchivio(D1)),
         db::Value::longValue(static_cast<int32_t>(NP))});
    return rs.eof() ? 0 : 1;
}

// Tries the template of the given state first and then ContrattoI.st2; nullopt means that neither
// is there. A blank state gives the name "Contratto.st2".
std::optional<std::string> modelloContratto(const std::string& Stato, const fs::path& folder) {
    const fs::path dir = cartella(folder);
    std::string stato = text::Trim(Stato);
    bool semplice = true;
    // With letters and digits alone the state cannot bring a separator or a dot into the file
    // name. Otherwise the first name is left empty and the loop skips it. The unsigned char keeps
    // the argument within what isalnum accepts.
    for (unsigned char ch : stato) semplice = semplice && std::isalnum(ch);
    for (std::string nome : {semplice ? "Contratto" + stato + ".st2" : std::string(), std::string("ContrattoI.st2")}) {
        if (nome.empty()) continue;
        fs::path p = files::resolve(dir, nome);
        if (files::exists(p) && !files::isFolder(p)) return files::fromPath(p.filename());
    }
    return std::nullopt;
}

// Joins the urgent notes of one code into texts of at most 29 notes, one for each message box.
std::vector<std::string> MostraNoteUrgenti(int Tipo, long Codice, const fs::path& folder) {
    std::vector<std::string> caselle;
    const fs::path dir = cartella(folder);
    // A folder without the notes archive simply has no notes to show.
    if (!files::exists(files::resolve(dir, archives::file::Note))) return caselle;
    db::Database d = db::Database::open(archives::file::Note, dir, true);
    db::Recordset rs = d.openRecordset("SELECT Urgente, Nota FROM [Note] WHERE NumeroHotel = 1 AND Tipo = ? AND CodiceCliente = ?",
                                       db::RecordsetType::Snapshot,
                                       {db::Value::longValue(Tipo), db::Value::longValue(static_cast<int32_t>(Codice))});
    std::string testo;
    int inCasella = 0;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& u = rs.value("Urgente");
        if (u.isNull() || u.toLong() != archives::Note::kUrgente) continue;
        testo += rs.value("Nota").toText() + "\r\n";
        // Counts notes, not lines of text. Thirty urgent notes give two boxes: the first with 29
        // and the closing mark, the second with one.
        if (++inCasella == 29) {
            testo += "...(segue)\r\n";
            caselle.push_back(testo);
            testo.clear();
            inCasella = 0;
        }
    }
    // Nothing is added when no text is left over after the last full box.
    if (testo > " ") caselle.push_back(testo);
    return caselle;
}

// Mid counts from 1, so "05/03/2025" is taken at 7, 4 and 1 and gives "20250305". Separators are
// not checked.
std::string dataArchivio(const std::string& box) {
    return text::Mid(box, 7, 4) + text::Mid(box, 4, 2) + text::Mid(box, 1, 2);
}

// The reverse of dataArchivio: "20250305" gives "05/03/2025". The test for a blank comes first so
// that an empty date shows an empty box and not two bare slashes.
std::string dataCasella(const std::string& stored) {
    if (text::Trim(stored).empty()) return "";
    return text::Mid(stored, 7, 2) + "/" + text::Mid(stored, 5, 2) + "/" + text::Mid(stored, 1, 4);
}

} // namespace zaruzodor
