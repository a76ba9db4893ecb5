/*
 * Builds the whole export in memory and touches the output file only at the end. The code table is
 * loaded once, then the same pass runs twice over the guest cards, by DataArrivo and by
 * DataPartenzaReale, both adding to one list of records. Each pass takes a head, turns its card
 * into a fixed-width record, then does the same for the members linked to it. An error on one card
 * is thrown out of the whole run, so the records are put in place complete or not at all.
 */
#include "programs/StayExport/schedine.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/name_parts.h"
#include "programs/guestwire_common/polizia.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/windows_path.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

namespace stayexport {

namespace {

using guestwire::campo;
using guestwire::Errore;

const std::string kTrentaBlank(30, ' ');

// The first `n` characters, trimmed, padded to `width`.
std::string primi(std::string_view value, size_t n, size_t width) {
    // The cut comes before the trim, so leading blanks use up places: with n = 5, "  22100"
    // becomes "  221", then "221" and two blanks.
    return campo(text::Trim(value.substr(0, std::min(n, value.size()))), width);
}

// Parts are taken from the end of the text: 0 is the last word, 1 what comes before it, 2 the word
// before the last, 3 what comes before that one. "SAN SIRO CO I" gives "I" for 0, "CO" for 2 and
// "SAN SIRO" for 3.
std::string parte(std::string_view testo, int p) {
    return framework::ParteNome(testo, p, framework::ParteNomeForm::withoutCommaStep());
}

std::string testo(db::Recordset& rs, const char* f) {
    const db::Value& v = rs.value(f);
    return v.isNull() ? std::string() : v.toText();
}

// Null reads as 0, so a card without a number would be written as 00000000.
int64_t numero(db::Recordset& rs, const char* f) {
    const db::Value& v = rs.value(f);
    return v.isNull() ? 0 : v.toLong();
}

Schedina leggiSchedina(db::Recordset& rs) {
    Schedina s;
    s.NumeroSchedina = numero(rs, "NumeroSchedina");
    // Pairs each text member with its column; a member left out of this table would stay empty
    // without any error.
    struct { std::string* to; const char* field; } texts[] = {
        {&s.NumeroCamera, "NumeroCamera"}, {&s.NomeCliente, "NomeCliente"}, {&s.DataArrivo, "DataArrivo"},
        {&s.Indirizzo, "Indirizzo"}, {&s.CAP, "CAP"}, {&s.Residenza, "Residenza"}, {&s.Provincia, "Provincia"},
        {&s.Stato, "Stato"}, {&s.LuogoNascita, "LuogoNascita"}, {&s.DataNascita, "DataNascita"},
        {&s.Sesso, "Sesso"}, {&s.TipoDocumento, "TipoDocumento"}, {&s.NumeroDocumento, "NumeroDocumento"},
        {&s.DataRilascioDocumento, "DataRilascioDocumento"},
        {&s.AutoritaRilascioDocumento, "AutoritaRilascioDocumento"}, {&s.Nazione, "Nazione"}};
    for (auto& t : texts) *t.to = testo(rs, t.field);
    return s;
}

std::string nomeScheda(const Schedina& s) {
    return "La schedina n. " + std::to_string(s.NumeroSchedina) + " (" + text::Trim(s.NomeCliente) + ", camera " +
           text::Trim(s.NumeroCamera) + ")";
}

// Heads are walked with the mark test, each followed by its family, or else its group;
// members are not tested for the mark.
void scriviParte(db::Database& schede, const char* campoData, const std::string& dal, const std::string& al,
                 const TabellaCodici& codici, framework::MonthTable& GiorniMese, std::vector<std::string>& righe) {
    // campoData goes into the SQL text itself, so it must stay a column name fixed in the code;
    // the dates are bound as values. Both ends of the range count, and yyyymmdd text sorts in date
    // order.
    const std::string scelta = std::string("SELECT * FROM Scheda_Cliente WHERE ") + campoData + " >= ? And " +
                               campoData + " <= ? And ";
    // NumeroProgressivo settles the order of the cards of one police card.
    const char* ordine = " ORDER BY NumeroSchedina, NumeroProgressivo";
    const std::vector<db::Value> date = {db::Value(dal), db::Value(al)};
    db::Recordset capi = schede.openRecordset(scelta + "CodiceCapoFamiglia = 0 And CodiceCapoGruppo = 0" + ordine,
                                              db::RecordsetType::Snapshot, date);
    // Members must pass the date test on their own: one who arrived on 20240309 is left out of a
    // range from 20240310 even when the head is in it.
    db::Recordset membri = schede.openRecordset(
        scelta + "(CodiceCapoFamiglia > 0 Or CodiceCapoGruppo > 0)" + ordine, db::RecordsetType::Snapshot, date);
    const bool senzaMembri = membri.eof();
    const char* kCapi = "NumeroHotel = 1 and Instr(Lingua,'*') = 0";
    for (capi.findFirst(kCapi); !capi.noMatch(); capi.findNext(kCapi)) {
        righe.push_back(recordSchedina(leggiSchedina(capi), codici, GiorniMese));
        // The family mark is tested first, so a head with both marks brings its family, and those
        // tied to it by CodiceCapoGruppo are not written. With neither mark the head stands alone.
        const char* legame = testo(capi, "CapoFamiglia") == "S" ? "CodiceCapoFamiglia"
                             : testo(capi, "CapoGruppo") == "S" ? "CodiceCapoGruppo"
                                                                 : nullptr;
        if (!legame || senzaMembri) continue;
        // The link is the head's NumeroProgressivo, not the card number: head 20 on card 600
        // brings the member on card 601 whose CodiceCapoGruppo is 20. findFirst starts the shared
        // recordset over for each head.
        const std::string loro =
            std::string("NumeroHotel = 1 and ") + legame + " = " + std::to_string(numero(capi, "NumeroProgressivo"));
        for (membri.findFirst(loro); !membri.noMatch(); membri.findNext(loro))
            righe.push_back(recordSchedina(leggiSchedina(membri), codici, GiorniMese));
    }
}

} // namespace

TabellaCodici TabellaCodici::leggi(const fs::path& folder) {
    db::Database d = db::Database::open(archives::file::Comuni, folder, true);
    // There is no test on NumeroHotel, so a code entered for another hotel is found too.
    db::Recordset rs = d.openRecordset("SELECT * FROM CodiciVari WHERE Tipo = 0 or Tipo = 2", db::RecordsetType::Snapshot);
    std::vector<Riga> righe;
    for (; !rs.eof(); rs.moveNext())
        righe.push_back({static_cast<int>(numero(rs, "Tipo")), testo(rs, "Sigla"), testo(rs, "Descrizione")});
    return TabellaCodici(std::move(righe));
}

// The first match wins. The type keeps equal codes apart, as "CO" may be both a nation and a
// province. The pointer leads into righe_ and lasts no longer than the table.
const TabellaCodici::Riga* TabellaCodici::trova(int tipo, std::string_view sigla) const {
    for (const Riga& r : righe_)
        if (r.tipo == tipo && text::equalsNoCase(r.sigla, sigla)) return &r;
    return nullptr;
}

std::string TabellaCodici::nazione(std::string_view sigla) const {
    const Riga* r = trova(0, sigla);
    return r ? primi(r->descrizione, 30, 30) : kTrentaBlank;
}

// Writes the code as the table spells it, so "co" on a card comes out as "CO"; the description is
// not used.
std::string TabellaCodici::provincia(std::string_view sigla) const {
    const Riga* r = trova(2, sigla);
    return r ? campo(text::Trim(r->sigla), 30) : kTrentaBlank;
}

std::string recordSchedina(const Schedina& s, const TabellaCodici& codici, framework::MonthTable& GiorniMese) {
    // The upper bound also protects the zero padding below: with 9 digits, 8 - size() would wrap
    // to a huge unsigned count.
    if (s.NumeroSchedina < 0 || s.NumeroSchedina > 99999999)
        throw Errore(nomeScheda(s) + " ha un numero che non sta in 8 cifre.");
    const std::string camera = text::Trim(s.NumeroCamera);
    if (camera.size() > 4) throw Errore(nomeScheda(s) + " ha una camera di più di 4 caratteri.");
    std::string numeroSchedina = std::to_string(s.NumeroSchedina);
    std::string r = std::string(8 - numeroSchedina.size(), '0') + numeroSchedina;
    // Room "5" becomes "0005", "12A" becomes "012A" and an empty room "0000".
    r += std::string(4 - camera.size(), '0') + camera;
    // A one-word name has no part 1: this field stays blank and the word goes into the next one.
    r += campo(parte(s.NomeCliente, 1), 40);
    r += campo(parte(s.NomeCliente, 0), 40);
    r += campo(s.DataArrivo, 8);
    r += primi(s.Indirizzo, 35, 35);
    r += primi(s.CAP, 5, 5);
    // Not trimmed, unlike the address: a leading blank in the residence reaches the record.
    r += campo(s.Residenza, 50);
    r += campo(text::Trim(s.Provincia), 30);
    r += codici.nazione(s.Stato);
    // A birth place of one word, such as "BERNA", is itself looked up as a nation code; without a
    // match the field is blank.
    r += codici.nazione(text::Trim(parte(s.LuogoNascita, 0).substr(0, 5)));
    r += primi(parte(s.LuogoNascita, 3), 30, 30);
    std::optional<std::string> nascita = guestwire::dataScheda(s.DataNascita);
    // The order of the tests matters: nascita may be empty and can be read only once it is known
    // to hold a value. "20000229" passes, "20240230" does not.
    const bool valida = nascita && framework::ControllaData(*nascita, GiorniMese) == 1;
    // The stored text goes in without padding, so it must have exactly 8 characters by now; 7 or 9
    // digits fail the check above and give blanks.
    r += valida ? s.DataNascita : std::string(8, ' ');
    r += codici.provincia(text::Trim(parte(s.LuogoNascita, 2).substr(0, 2)));
    r += campo(s.Sesso, 1);
    r += primi(s.TipoDocumento, 3, 3);
    r += primi(s.NumeroDocumento, 15, 15);
    r += campo(s.DataRilascioDocumento, 8);
    r += primi(s.AutoritaRilascioDocumento, 30, 30);
    r += codici.nazione(s.Nazione);
    return r;
}

fs::path fileSchedine(const fs::path& folder, const std::string& directory) {
    // The two texts are joined as they are, so the folder needs its own trailing backslash:
    // "uscita\" gives a file inside uscita, "uscita" gives uscitaSchedine.txt beside it. An empty
    // text means the archives folder.
    const files::WindowsPath w = files::windowsPath(directory + kFileSchedine, folder);
    if (w.kind != files::PathKind::File)
        throw Errore("la directory di lavoro \"" + directory + "\" non è una cartella di questo computer.");
    if (!files::isFolder(w.path.parent_path()))
        throw Errore("la directory di lavoro \"" + directory + "\" non esiste.");
    if (files::isFolder(w.path)) throw Errore("nella directory di lavoro \"" + directory + "\" c'è una cartella " +
                                              kFileSchedine + ".");
    return w.path;
}

Esportazione EsportaSchedine(const fs::path& folder, const std::string& DataDal, const std::string& DataAl,
                             const std::string& directoryDiLavoro) {
    Esportazione e;
    // Resolved first, so a bad working folder stops the run before an archive is opened.
    e.file = fileSchedine(folder, directoryDiLavoro);
    const std::string dal = text::ddmmyyyyToYyyymmdd(DataDal), al = text::ddmmyyyyToYyyymmdd(DataAl);
    const TabellaCodici codici = TabellaCodici::leggi(folder);
    framework::MonthTable GiorniMese;
    std::vector<std::string> righe;
    db::Database schede = db::Database::open(archives::file::SchedaCliente, folder, true);
    scriviParte(schede, "DataArrivo", dal, al, codici, GiorniMese, righe);
    // Must be taken between the two passes, as righe holds both parts: with 8 records here and 10
    // after the second pass, partenze is 2.
    e.arrivi = static_cast<long>(righe.size());
    scriviParte(schede, "DataPartenzaReale", dal, al, codici, GiorniMese, righe);
    e.partenze = static_cast<long>(righe.size()) - e.arrivi;
    schede.close();
    files::AtomicFile file(e.file);
    for (const std::string& r : righe) {
        // A record of another length would break the whole import.
        if (r.size() != kLunghezzaRecord) throw Errore("record di " + std::to_string(r.size()) + " caratteri.");
        file.writeLine(r);
    }
    // Runs for an empty list too, so a range without cards replaces the earlier file with an empty
    // one.
    file.commit();
    return e;
}

std::string leggiDirectory(const fs::path& folder) {
    return guestwire::primaRiga(folder, kFileDirectory).value_or("");
}

void scriviDirectory(const fs::path& folder, const std::string& directory) {
    files::writeLines(files::resolve(folder, kFileDirectory), {directory});
}

} // namespace stayexport
