/*
 * Stores mails in one database table and finds, reads, writes and deletes them by a key of company
 * text, number and date. Every function opens its own database handle, so nothing is shared
 * between calls but the LoadedRecord that apriMail or registraMail hands out and a later
 * registraMail takes back, to tell whether the stored row is still the one the caller saw. Typed
 * fields become a mail through mailDaCampi, which validates, normalises and cuts them;
 * registraMail writes what it is given without checking it again. CreaArchivioMail comes first
 * wherever the file, its table or a field may be missing.
 */
#include "programs/MailLog/archivio_mail.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/date_helpers.h"
#include "framework/input_normaliser.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/shell/shell.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/errors.h"
#include "platform/text/vb.h"

#include <cmath>
#include <limits>

namespace maillog {

namespace fs = std::filesystem;
namespace F = archives::MailLog;

namespace {

// Wide enough for any mail number the field can hold ("-32768"), as the list's lines are
// cut one character short of their width.
constexpr int16_t kLarghezzaNumero = 7;

// Ends in AND, so a criterion has to follow at once, and kOrdine after it.
constexpr const char kSeleziona[] = "SELECT * FROM MailLog WHERE NumeroHotel = 1 AND ";
constexpr const char kOrdine[] = " ORDER BY NPratica, DataMail, NMail";
// The placeholders are bound by position: parametri must give its values in this same order.
constexpr const char kPerChiave[] = "NPratica = ? AND NMail = ? AND DataMail = ?";

// An empty path means the default archives folder; each function here that takes a folder resolves
// it through this one, so all of them reach the same files.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

std::vector<db::Value> parametri(const ChiaveMail& k) {
    return {db::Value(k.NPratica), db::Value::integer(k.NMail), db::Value(k.DataMail)};
}

// A dynaset because registraMail adds or edits through it and cancellaMail removes through it.
// eof() right after opening means that no mail has the key.
db::Recordset perChiave(db::Database& d, const ChiaveMail& k) {
    return d.openRecordset(std::string(kSeleziona) + kPerChiave + kOrdine, db::RecordsetType::Dynaset, parametri(k));
}

// The fields of queryMail, in its order.
constexpr const char* kCampiMail[] = {F::NPratica,    F::NMail,        F::DataMail, F::NPrenotazione, F::NomeCliente,
                                      F::DataArrivo,  F::DataPartenza, F::Mail,     F::Oggetto};

// Reads by position, so a row must come from queryMail: a field inserted in the middle of
// kCampiMail shifts the indexes here. Null numbers become 0, which for the reservation means none.
Mail mailDi(const std::vector<db::Value>& r) {
    Mail m;
    m.chiave = {r[0].toText(), static_cast<int16_t>(r[1].isNull() ? 0 : r[1].toInt()), r[2].toText()};
    m.NPrenotazione = r[3].isNull() ? 0 : r[3].toLong();
    m.NomeCliente = r[4].toText();
    m.DataArrivo = r[5].toText();
    m.DataPartenza = r[6].toText();
    m.Testo = r[7].toText();
    m.Oggetto = r[8].toText();
    return m;
}

// The same reservation's mail (the same client's, when neither has a reservation number).
bool stessaPrenotazione(const Mail& a, const Mail& b) {
    if (a.NPrenotazione != b.NPrenotazione) return false;
    // Equal reservation numbers other than 0 settle it without a look at the names. With 0 on both
    // sides the names decide: "Rossi " and "ROSSI" are one client, and so are two blank names.
    return a.NPrenotazione != 0 || text::equalsNoCase(text::Trim(a.NomeCliente), text::Trim(b.NomeCliente));
}

// Gives for instance "la mail n. 2 del <date> di ACME, prenotazione 17 (Rossi)"; the reservation
// is left out when 0 and the name when blank.
std::string descrizione(const Mail& m) {
    std::string s = "la mail n. " + std::to_string(m.chiave.NMail) + " del " + text::yyyymmddToDdmmyyyy(m.chiave.DataMail) +
                    " di " + text::Trim(m.chiave.NPratica);
    if (m.NPrenotazione != 0) s += ", prenotazione " + std::to_string(m.NPrenotazione);
    if (!text::Trim(m.NomeCliente).empty()) s += " (" + text::Trim(m.NomeCliente) + ")";
    return s;
}

// Reads the current row by field name, as cercaMail selects * and can't count on positions. The
// caller must have placed the recordset on a row.
ChiaveMail chiaveDi(db::Recordset& rs) {
    ChiaveMail k;
    k.NPratica = rs.value(F::NPratica).toText();
    const db::Value& n = rs.value(F::NMail);
    k.NMail = n.isNull() ? 0 : n.toInt();
    k.DataMail = rs.value(F::DataMail).toText();
    return k;
}

// A whole number that fits `T`, from a text's numeric value.
template <class T>
std::optional<T> intero(std::string_view testo) {
    double v = 0;
    try {
        // So "2.5" gives 2 and "3.5" gives 4.
        v = std::nearbyint(text::Val(testo));  // half to even, as the old conversions round
    } catch (const text::OverflowError&) {
        return std::nullopt;
    }
    // Compared while still a double, because casting a double out of range to an integer is
    // undefined. For int16_t, "40000" is refused, while "32767.4" has already been rounded to
    // 32767 and passes.
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// A line the file lacks and a line that is no date both give an empty string, so the caller need
// not check how many lines there are.
std::string dataDaAvvio(const std::vector<std::string>& righe, size_t i) {
    if (i >= righe.size()) return "";
    const auto d = text::parseYyyymmdd(text::Trim(righe[i]));
    return d ? text::toDdmmyyyy(*d) : "";
}

// A date field expanded as typed dates are, in dd/mm/yyyy when it was one.
std::string espansa(std::string_view campo) { return framework::SistemaData(framework::Sistema(campo, 0)); }

// `testo` cut to the field `campo` of MailLog; true when it was cut.
bool taglia(std::string& testo, const char* campo) { return archives::cutToField(testo, *archives::fieldOf(F::def(), campo)); }

// Blanks only; a mail's text of empty lines is no text either.
bool vuoto(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

} // namespace

void CreaArchivioMail(const fs::path& folder) {
    const fs::path dir = cartella(folder);
    const db::TableDef& def = F::def();
    if (!files::exists(files::resolve(dir, kArchivio))) {
        try {
            archives::createWhole(kArchivio, {&def}, dir).close();
            return;
        } catch (const db::Error& e) {
            // Another workstation made it meanwhile: go on as with any file that is there.
            if (e.number() != db::err::kDatabaseExists) throw;
        }
    }
    // Reached when the file was there from the start or appeared between the check and the
    // creation; either way its table may still be missing or short of fields.
    db::Database d = db::Database::open(kArchivio, dir);
    bool completa = d.hasTable(def.name);
    if (completa) {
        const db::TableDef c = d.tableDef(def.name);
        for (const db::FieldDef& f : def.fields) {
            bool trovato = false;
            // Names are compared without regard to case. Only fields absent from the file count:
            // extra ones there do not make the table incomplete.
            for (const db::FieldDef& g : c.fields) trovato = trovato || text::equalsNoCase(f.name, g.name);
            completa = completa && trovato;
        }
    }
    if (completa) return;  // nothing to write: a start needs no write access then
    // Creating the table or adding several fields succeeds or fails as a whole; without the
    // transaction, a failure at the third field would leave the first two added.
    d.beginTrans();
    try {
        if (!d.hasTable(def.name)) {
            d.createTable(def);
        } else {
            for (const db::FieldDef& f : def.fields) {
                try {
                    d.addField(def.name, f);
                } catch (const db::Error& e) {
                    // The loop tries every field of the definition, so this error is the normal
                    // answer for those already there, and also for one another workstation has
                    // added since the check above.
                    if (e.number() != db::err::kFieldExists) throw;
                }
            }
        }
        d.commitTrans();
    } catch (...) {
        d.rollback();
        throw;
    }
}

std::string nomeFileAvvio() { return "MailLog" + files::workstation() + ".pss"; }

std::optional<DatiAvvio> leggiFileAvvio(const fs::path& folder) {
    fs::path p;
    try {
        p = files::resolve(cartella(folder), files::checkedName(nomeFileAvvio()));
    } catch (const files::Error&) {
        return std::nullopt;
    }
    if (!files::exists(p) || files::isFolder(p)) return std::nullopt;
    std::vector<std::string> righe;
    try {
        righe = files::readLines(p);
    } catch (const files::Error&) {
        return std::nullopt;  // left in place: it was not handed over
    }
    // The lines are in memory by now, so the file can go before they are parsed. Deleting it
    // before the read would lose the data whenever the read failed.
    files::removeIfPresent(p);
    DatiAvvio d;
    if (righe.size() > 0) d.Ditta = vuoto(righe[0]) ? kIndividuale : righe[0];
    if (righe.size() > 1) {
        try {
            d.Prenotazione = text::CStr(text::Val(righe[1]));
        } catch (const text::OverflowError&) {
            // A number too large to convert is treated like text that is no number.
            d.Prenotazione = "0";
        }
    }
    if (righe.size() > 2) d.Referente = righe[2];
    d.Arrivo = dataDaAvvio(righe, 3);
    d.Partenza = dataDaAvvio(righe, 4);
    return d;
}

framework::Colonne colonneMail() {
    framework::Colonne c;
    framework::AzzeraColonne(c);
    c(1) = {"N.Sch.", F::NPratica, 21};
    c(2) = {"Data", F::DataMail, 11};
    c(3) = {"Nr.", F::NMail, kLarghezzaNumero};
    c(4) = {"Nome Cliente", F::NomeCliente, 40};
    return c;
}

Elenco cercaMail(Ricerca per, std::string_view valore, const fs::path& folder) {
    std::string criterio;
    // The text as it came, which is what Nome and Data bind; the other two cases replace it with
    // the form the field is stored in.
    db::Value v{std::string(valore)};
    switch (per) {
    case Ricerca::Ditta: {
        std::string ditta(valore);
        taglia(ditta, F::NPratica);  // as it was registered
        criterio = "NPratica = ?";
        v = db::Value(ditta);
        break;
    }
    case Ricerca::Prenotazione:
        criterio = "NPrenotazione = ?";
        // Val stops at the first character that can't belong to a number, so "12 bis" searches for
        // 12. An overflow is not caught here and reaches the caller.
        v = db::Value(text::Val(valore));
        break;
    // InStr looks for the text literally, so characters such as * or % in a name are not
    // wildcards.
    case Ricerca::Nome: criterio = "InStr(NomeCliente, ?) > 0"; break;
    case Ricerca::Data: criterio = "DataMail = ?"; break;
    }
    db::Database d = db::Database::open(kArchivio, cartella(folder), true);
    db::Recordset rs = d.openRecordset(kSeleziona + criterio + kOrdine, db::RecordsetType::Dynaset, {v});
    const framework::ListaRiempita l = framework::costruisciLista(rs, "", colonneMail(), kMaxRighe, false);
    Elenco e{l.header, l.lines, {}};
    for (const db::Bookmark& b : l.rows) {
        // The list builder returns a bookmark for each line it kept. Following these rather than
        // walking the recordset keeps chiavi in step with righe, even though repeated lines were
        // dropped: chiavi[n] is the key of righe[n].
        rs.setBookmark(b);
        e.chiavi.push_back(chiaveDi(rs));
    }
    return e;
}

// Serves both to read a mail and to identify it: registraMail and the desk's delete rebuild the
// query from a key and ask LoadedRecord::isFor whether a record loaded earlier belongs to it. The
// fields are named one by one because mailDi depends on their order.
framework::RecordQuery queryMail(const ChiaveMail& k) {
    std::string campi;
    for (const char* c : kCampiMail) campi += (campi.empty() ? "" : ", ") + std::string(c);
    return {"SELECT " + campi + " FROM MailLog WHERE NumeroHotel = 1 AND " + kPerChiave + kOrdine, parametri(k)};
}

std::optional<Mail> apriMail(const ChiaveMail& chiave, const fs::path& folder, framework::LoadedRecord* caricata) {
    db::Database d = db::Database::open(kArchivio, cartella(folder), true);
    framework::LoadedRecord letta(d, queryMail(chiave));
    // `caricata` is left untouched here, so a caller keeps whatever record it held before.
    if (letta.rows().empty()) return std::nullopt;
    // Must come before the move below, which takes the rows out of `letta`.
    Mail m = mailDi(letta.rows().front());
    if (caricata) *caricata = std::move(letta);
    return m;
}

std::string mailAltrui(const Mail& altrui) {
    return "Con la stessa ditta, numero e data è già registrata " + descrizione(altrui) +
           ": registrando questa andrebbe persa.";
}

EsitoMail registraMail(const Mail& mail, const framework::LoadedRecord& caricata, const fs::path& folder) {
    db::Database d = db::Database::open(kArchivio, cartella(folder));
    // The search and the write in one transaction: a second workstation's register of the
    // same key waits, then finds this one's record and writes over it.
    d.beginTrans();
    try {
        const framework::RecordQuery q = queryMail(mail.chiave);
        EsitoMail out;
        // `caricata` counts only if it was read for this very key. If the clerk opened mail 1 and
        // then typed number 2, the record of mail 1 says nothing about mail 2, and the other
        // branch decides.
        if (caricata.isFor(q)) {
            // Throws when the stored mail is no longer as loaded. The text describes the loaded
            // mail, or the one being saved when the loaded record has no row.
            caricata.require(d, descrizione(caricata.rows().empty() ? mail : mailDi(caricata.rows().front())));
        } else if (const framework::Rows ora = framework::readRows(d, q); !ora.empty()) {
            // To overwrite after all, the caller passes out.letta back as `caricata`: the second
            // call then takes the branch above and writes only if the stored mail is still the one
            // reported.
            if (!stessaPrenotazione(mailDi(ora.front()), mail)) {
                out.esito = Registrata::Altrui;
                out.altrui = mailDi(ora.front());
                out.letta = framework::LoadedRecord(ora, q);
                // Ends the transaction before returning, as the caller may now wait for an answer
                // from the clerk and other workstations must not be held up meanwhile.
                d.rollback();
                return out;
            }
        }
        // From here on the write is allowed: the key is free, its mail is the one loaded, or it
        // belongs to the same reservation.
        db::Recordset rs = perChiave(d, mail.chiave);
        out.esito = rs.eof() ? Registrata::Nuova : Registrata::Sovrascritta;
        if (out.esito == Registrata::Nuova) {
            rs.addNew();
            rs[F::NumeroHotel] = db::Value::integer(1);
            // Hotel and number are set only on a new row; an existing one was found by these very
            // values.
            rs[F::NMail] = db::Value::integer(mail.chiave.NMail);
        } else {
            rs.edit();
        }
        rs[F::NPratica] = mail.chiave.NPratica;
        rs[F::NPrenotazione] = db::Value::longValue(mail.NPrenotazione);
        rs[F::NomeCliente] = mail.NomeCliente;
        rs[F::DataMail] = mail.chiave.DataMail;
        rs[F::Mail] = db::Value::memo(mail.Testo);
        rs[F::DataArrivo] = mail.DataArrivo;
        rs[F::DataPartenza] = mail.DataPartenza;
        rs[F::Oggetto] = mail.Oggetto;
        rs.update();
        // Read back after the update and before the commit, so `letta` holds the mail as stored,
        // with no other workstation's change in between. Passed to the next save of this key, it
        // shows the mail to be the caller's own.
        out.letta = framework::LoadedRecord(d, q);
        d.commitTrans();
        return out;
    } catch (...) {
        // Also undoes the transaction when require() refuses the write, then lets the caller see
        // the original error.
        d.rollback();
        throw;
    }
}

// A key without a mail is not an error: the empty transaction is committed and false returned.
bool cancellaMail(const ChiaveMail& chiave, const fs::path& folder) {
    db::Database d = db::Database::open(kArchivio, cartella(folder));
    d.beginTrans();
    try {
        db::Recordset rs = perChiave(d, chiave);
        const bool trovata = !rs.eof();
        if (trovata) rs.remove();
        d.commitTrans();
        return trovata;
    } catch (...) {
        d.rollback();
        throw;
    }
}

std::optional<ChiaveMail> chiaveDaCampi(const CampiMail& c) {
    if (vuoto(c.Testo) || vuoto(c.Ditta) || vuoto(c.Referente) || vuoto(c.DataMail)) return std::nullopt;
    // An empty or non-numeric text has the value 0 and a number such as 40000 does not fit; both
    // mean that there is no key.
    const auto numero = intero<int16_t>(c.NumeroMail);
    if (!numero || *numero == 0) return std::nullopt;
    std::string ditta = framework::Sistema(c.Ditta, 0);
    // Cut exactly as in storage; otherwise a long company name would never equal its own stored
    // mail.
    taglia(ditta, F::NPratica);
    return ChiaveMail{ditta, *numero, text::ddmmyyyyToYyyymmdd(espansa(c.DataMail))};
}

// The checks run in a fixed order and stop at the first failure, so only one error is reported at
// a time. A failed check returns an empty mail, never a half-filled one.
MailDaCampi mailDaCampi(const CampiMail& c, framework::MonthTable& mesi) {
    MailDaCampi out;
    const auto chiave = chiaveDaCampi(c);
    if (!chiave) return out;
    auto data = [&mesi](std::string_view campo, bool facoltativa) -> std::optional<std::string> {
        // Only arrival and departure may be blank, and they are then stored as kVuoto, which
        // dataPerCampo turns back into an empty field.
        if (facoltativa && vuoto(campo)) return std::string(archives::kVuoto);
        std::string d = espansa(campo);
        if (framework::ControllaData(d, mesi) != 1) return std::nullopt;
        return text::ddmmyyyyToYyyymmdd(d);
    };
    // Only the outcome matters here: chiaveDaCampi has already put the converted date in the key,
    // but without checking it.
    if (!data(c.DataMail, false)) return {Controllo::DataMailErrata, {}};
    const auto arrivo = data(c.Arrivo, true);
    if (!arrivo) return {Controllo::ArrivoErrato, {}};
    const auto partenza = data(c.Partenza, true);
    if (!partenza) return {Controllo::PartenzaErrata, {}};
    // An empty field gives 0, which is valid and stands for a mail without a reservation.
    const auto prenotazione = intero<int32_t>(c.Prenotazione);
    if (!prenotazione) return {Controllo::PrenotazioneErrata, {}};
    out.esito = Controllo::Valida;
    out.mail.chiave = *chiave;
    out.mail.NPrenotazione = *prenotazione;
    out.mail.NomeCliente = framework::Sistema(c.Referente, 0);
    out.mail.DataArrivo = *arrivo;
    out.mail.DataPartenza = *partenza;
    // Kept as typed, while the one-line fields go through Sistema.
    out.mail.Testo = c.Testo;
    out.mail.Oggetto = framework::Sistema(c.Oggetto, 0);
    std::string ditta = framework::Sistema(c.Ditta, 0);
    // The key already holds the cut company, but chiaveDaCampi does not say whether it cut
    // anything; repeating the cut on a fresh copy finds out.
    if (taglia(ditta, F::NPratica)) out.tagliati.push_back(F::NPratica);
    if (taglia(out.mail.NomeCliente, F::NomeCliente)) out.tagliati.push_back(F::NomeCliente);
    if (taglia(out.mail.Oggetto, F::Oggetto)) out.tagliati.push_back(F::Oggetto);
    return out;
}

std::string dataPerCampo(std::string_view archivio) {
    if (vuoto(archivio)) return "";
    return text::yyyymmddToDdmmyyyy(archivio);
}

AvvioMail avviaProgrammaMail(int riga, const fs::path& folder) {
    const fs::path p = files::resolve(cartella(folder), kImpostazioni);
    if (!files::exists(p) || files::isFolder(p)) return AvvioMail::FileMancante;
    const std::vector<std::string> righe = files::readLines(p);
    // `riga` counts from 1: with two lines in the file, 2 reads righe[1] and 3 is missing. The
    // range tests must stay ahead of the indexing, which relies on them.
    if (riga < 1 || static_cast<size_t>(riga) > righe.size() || vuoto(righe[static_cast<size_t>(riga) - 1]))
        return AvvioMail::RigaMancante;
    shell::startCommandLine(righe[static_cast<size_t>(riga) - 1], shell::WindowStyle::Normal);
    return AvvioMail::Avviato;
}

} // namespace maillog
