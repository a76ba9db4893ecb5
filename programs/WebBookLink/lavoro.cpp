/*
 * Turns the request lines of the transit file into clients, notes and reservations, and writes
 * room availability back into that same file. An import drops the lines already in the register,
 * then gives each new line its own transaction, in which the archive rows and the register row are
 * committed or rolled back together. The register is what keeps a line from being imported twice,
 * since the import itself leaves the transit file untouched. An export overwrites that file, so it
 * runs an import first and stops if any line failed.
 */
#include "programs/WebBookLink/lavoro.h"

#include "programs/WebBookLink/richiesta.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace webbooklink {

namespace fs = std::filesystem;
namespace F = archives::file;

namespace {

// The queries below carry the hotel number as a literal 1, so a change here has to be made in them
// too.
constexpr int kHotel = 1;

// Riga is a memo because the line itself, at its full length, is the key looked up later. DataOra
// takes twelve characters, date then time: 10/02/2003 at 09:05 is 200302100905.
const db::TableDef& tabellaRegistro() {
    static const db::TableDef def{kTabellaRegistro,
                                  {{"Riga", db::FieldType::Memo},
                                   {"Esito", db::FieldType::Text, 1},
                                   {"NumeroPrenotazione", db::FieldType::Long},
                                   {"DataOra", db::FieldType::Text, 12}}};
    return def;
}

fs::path cartellaArchivi(const fs::path& archivi) { return archivi.empty() ? files::archivesFolder() : archivi; }

// Gives a first sieve of the lines already handled, read in one pass. It also creates the register
// when missing, which importaRichieste relies on when it attaches that file afterwards.
std::set<std::string> righeRegistrate(const fs::path& dir) {
    archives::createWholeIfMissing(kFileRegistro, {&tabellaRegistro()}, dir);
    db::Database d = db::Database::open(kFileRegistro, dir, true);
    db::Recordset rs = d.openRecordset(std::string("SELECT Riga FROM ") + kTabellaRegistro, db::RecordsetType::Snapshot);
    std::set<std::string> out;
    for (; !rs.eof(); rs.moveNext()) out.insert(rs.value("Riga").toText());
    return out;
}

// Asked inside the line's own transaction, because another run may have recorded the line after
// righeRegistrate took its snapshot.
bool registrata(db::Database& d, const std::string& riga) {
    db::Recordset rs = d.openRecordset(std::string("SELECT Esito FROM ") + kTabellaRegistro + " WHERE Riga = ?",
                                       db::RecordsetType::Snapshot, {db::Value::memo(riga)});
    return !rs.eof();
}

// A row added by field name; texts cut to their field's width, as a form's field would.
void inserisci(db::Database& d, const char* file, const char* tabella,
               const std::vector<std::pair<const char*, db::Value>>& campi) {
    // Column names and question marks grow in step with the values, so the order of campi is the
    // order of the parameters. Table and column names go into the SQL as text and must come from
    // constants; the guest's data is only ever bound.
    const db::TableDef* def = archives::findTable(file, tabella);
    std::string nomi, segni;
    std::vector<db::Value> valori;
    for (const auto& [nome, valore] : campi) {
        nomi += (nomi.empty() ? "" : ", ") + std::string(nome);
        segni += segni.empty() ? "?" : ", ?";
        db::Value v = valore;
        // A field the definition does not know is passed on uncut.
        const db::FieldDef* f = def ? archives::fieldOf(*def, nome) : nullptr;
        if (f && v.type() == db::ValueType::Text) {
            std::string t = v.toText();
            if (archives::cutToField(t, *f)) v = db::Value(t);
        }
        valori.push_back(std::move(v));
    }
    d.execute(std::string("INSERT INTO ") + tabella + " (" + nomi + ") VALUES (" + segni + ")", valori);
}

// The line is stored exactly as read, since both duplicate checks compare it whole. The outcomes
// are P for a reservation added, E for one already there and S for a line refused, which has
// number 0.
void registra(db::Database& d, const std::string& riga, const char* esito, int32_t numero, text::Date adesso) {
    d.execute(std::string("INSERT INTO ") + kTabellaRegistro + " (Riga, Esito, NumeroPrenotazione, DataOra) VALUES (?, ?, ?, ?)",
              {db::Value::memo(riga), esito, db::Value::longValue(numero),
               text::toYyyymmdd(adesso) + text::Format(adesso.hour() * 100 + adesso.minute(), "0000")});
}

// The query must take exactly one parameter, the number being tried.
bool occupato(db::Database& d, const std::string& sql, int32_t n) {
    return !d.openRecordset(sql, db::RecordsetType::Snapshot, {db::Value::longValue(n)}).eof();
}

// The next number of the counter that no row holds yet: one taken by hand is passed over.
int32_t numeroLibero(db::Database& d, const char* contatore, const std::string& sqlOccupato) {
    // If the counter gives 7 and a row already holds 7, the loop asks the counter again. It ends
    // because the counter moves on at each call.
    for (;;) {
        const int32_t n = framework::nextCounter(d, contatore, kHotel, F::Contatori);
        if (!occupato(d, sqlOccupato, n)) return n;
    }
}

std::string taglia(std::string s, size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

// Hours times 100 plus minutes, padded to four digits: 9:05 gives 905 and then 0905.
std::string oraHhmm(text::Date t) { return text::Format(t.hour() * 100 + t.minute(), "0000"); }

// Text columns get one blank in place of an empty text, the same mark that leggiRichiesta uses for
// a birth date not given.
std::string blankSeVuoto(const std::string& s) { return s.empty() ? " " : s; }

// Finds the guest by name and birth date or adds a new client, and tells through nuovo which of
// the two happened. A client found is left as it stands: address, telephone and preferences of the
// new request do not overwrite the old ones.
int32_t cliente(db::Database& d, const Richiesta& r, const Impostazioni& imp, text::Date adesso, bool& nuovo) {
    // Cut before the search as well as before the insert; otherwise a name longer than 40 would
    // never match its own row and each request would add another client.
    const std::string nome = taglia(r.nome, 40);
    // With no birth date given, nascita is one blank and matches only clients stored with that
    // same blank. When several rows match, the lowest code wins.
    db::Recordset rs = d.openRecordset(
        "SELECT Codice FROM ClientiAbituali WHERE NumeroHotel = 1 AND CognomeNome = ? AND DataNascita = ? ORDER BY Codice",
        db::RecordsetType::Snapshot, {nome, r.nascita});
    nuovo = rs.eof();
    if (!nuovo) return static_cast<int32_t>(rs.value("Codice").toLong());
    const int32_t codice =
        numeroLibero(d, "Clienti", "SELECT Codice FROM ClientiAbituali WHERE NumeroHotel = 1 AND Codice = ?");
    // The request has a single country field, which fills both Stato and Nazione.
    std::vector<std::pair<const char*, db::Value>> campi{
        {"NumeroHotel", db::Value::integer(kHotel)},
        {"Codice", db::Value::longValue(codice)},
        {"CognomeNome", nome},
        {"Indirizzo", blankSeVuoto(r[Indirizzo])},
        {"CAP", blankSeVuoto(r[CAP])},
        {"Localita", blankSeVuoto(r[Localita])},
        {"Stato", blankSeVuoto(r[Stato])},
        {"Nazione", blankSeVuoto(r[Stato])},
        {"DataNascita", r.nascita},
        {"Telefono1", blankSeVuoto(r[Telefono])},
        {"Fax", blankSeVuoto(r[Fax])},
        {"Sconto", db::Value::longValue(0)},
        {"Prezzo", db::Value::longValue(0)},
        {"DittaAbituale", db::Value::longValue(0)},
        {"DataInserimento", text::toYyyymmdd(adesso)},
        {"CapoFamiglia", "S"},
        {"ConsensoPrivacy", "S"},
        {"Arrangiamento", trattamento(r, imp)},
        {"TipoCliente", tipoCliente(r, imp)},
    };
    // The text columns the request says nothing about are filled with a blank too, rather than
    // being left out of the insert.
    for (const char* vuoto : {"Provincia", "LuogoNascita", "TipoDocumento", "NumeroDocumento", "AutoritaRilascioDocumento",
                              "DataRilascioDocumento", "Telefono2", "Etichetta", "Tariffario", "Lingua", "Sesso", "Camera",
                              "DataUltimoArrivo", "Accompagnatore", "Commento", "TipoFatturazione", "TipoPagamento",
                              "TipoSaldo", "CodiceCOGE", "DataMailing"})
        campi.emplace_back(vuoto, " ");
    inserisci(d, F::ClientiAbituali, "ClientiAbituali", campi);
    return codice;
}

// Each client has one note numbered 9999 for the free text of requests, and a later request
// replaces its text instead of adding a second note.
void nota(db::Database& d, int32_t codice, const std::string& testo) {
    const long cambiate = d.execute("UPDATE [Note] SET Nota = ? WHERE NumeroHotel = 1 AND CodiceCliente = ? AND NumeroNota = 9999",
                                    {db::Value::memo(testo), db::Value::longValue(codice)});
    // No row changed means the client has no such note yet, so it is inserted below.
    if (cambiate > 0) return;
    inserisci(d, F::Note, "Note",
              {{"NumeroHotel", db::Value::integer(kHotel)},
               {"Tipo", db::Value::integer(1)},
               {"CodiceCliente", db::Value::longValue(codice)},
               {"NumeroNota", db::Value::longValue(9999)},
               {"Urgente", db::Value::integer(0)},
               {"Nota", db::Value::memo(testo)}});
}

// The reservation of the same whole name arriving the same day, 0 when there is none.
int32_t prenotazioneUguale(db::Database& d, const Richiesta& r) {
    // The name is cut to 40 as prenota stores it, or long names would never be found. The arrival
    // is looked up in the room lines. Departure, persons and room kind are not compared, so a
    // second request differing only in these counts as already present.
    db::Recordset rs = d.openRecordset(
        "SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND NomeCliente = ? AND "
        "NumeroPrenotazione In (Select NumeroPrenotazione From Camere_Prenotazione Where NumeroHotel = 1 AND DataArrivo = ?)",
        db::RecordsetType::Snapshot, {taglia(r.nome, 40), r.arrivo});
    return rs.eof() ? 0 : static_cast<int32_t>(rs.value("NumeroPrenotazione").toLong());
}

// Writes the header and its one room line under the same number and returns that number. It opens
// no transaction itself: the caller's must be open, so that a failure on the second insert also
// undoes the first.
int32_t prenota(db::Database& d, const Richiesta& r, const Impostazioni& imp, text::Date adesso) {
    const int32_t numero = numeroLibero(
        d, "PrenotazioniHotel", "SELECT NumeroPrenotazione FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione = ?");
    const std::string oggi = text::toYyyymmdd(adesso), ora = oraHhmm(adesso), tratt = trattamento(r, imp);
    const db::Value zeroL = db::Value::longValue(0), zeroI = db::Value::integer(0), zeroC = db::Value(text::Currency());
    // The narrowing loses nothing: leggiRichiesta admits at most four digits, and 9999 fits in 16
    // bits.
    const db::Value persone = db::Value::integer(static_cast<int16_t>(r.persone));
    // The guest is carried by name, with CodiceCliente left at 0; prenotazioneUguale searches on
    // this NomeCliente.
    std::vector<std::pair<const char*, db::Value>> testa{
        {"NumeroHotel", db::Value::integer(kHotel)}, {"NumeroPrenotazione", db::Value::longValue(numero)},
        {"IdUser", "AUT"}, {"TipoPrenotazione", "C"}, {"DataRegistrazione", oggi}, {"DataModifica", oggi},
        {"OraRegistrazione", ora}, {"CodiceCliente", zeroL}, {"CodiceDitta", zeroL}, {"CodiceAgenzia", zeroL},
        {"CodiceAgente", zeroL}, {"Prezzo", zeroC}, {"TimeLimit", zeroI}, {"CodiceAllotment", zeroL},
        {"Preventivo", zeroI}, {"OraArrivo", db::Value::integer(20)}, {"NomeCliente", taglia(r.nome, 40)},
        {"Indirizzo", blankSeVuoto(r[Indirizzo])}, {"CAP", blankSeVuoto(r[CAP])},
        {"Località", blankSeVuoto(r[Localita])}, {"Telefono", blankSeVuoto(r[Telefono])}, {"NumeroPersone", persone},
        {"Stato", blankSeVuoto(r[Stato])}, {"Nazione", blankSeVuoto(r[Stato])}, {"Trattamento", tratt},
        {"TipoCliente", tipoCliente(r, imp)},
    };
    for (const char* vuoto : {"Operatore", "Ditta", "Agenzia", "Agente", "Provincia", "Calendario", "Listino",
                              "DataScadenza", "Commento", "NVoucher", "OffertaS"})
        testa.emplace_back(vuoto, " ");
    inserisci(d, F::SchedaPrenotazione, "Scheda_Prenotazione", testa);
    // The arrival date stored here is what prenotazioneUguale looks for when the same guest writes
    // again.
    inserisci(d, F::CamerePrenotazione, "Camere_Prenotazione",
              {{"NumeroHotel", db::Value::integer(kHotel)}, {"NumeroPrenotazione", db::Value::longValue(numero)},
               {"DataRegistrazione", oggi}, {"DataModifica", oggi}, {"OraRegistrazione", ora},
               {"TipoPrenotazione", "C"}, {"DataArrivo", r.arrivo}, {"DataPartenza", r.partenza},
               {"TipoCamera", tipoCamera(r, imp)}, {"NumeroCamera", " "}, {"OffertaS", " "},
               {"QuantitàCamere", db::Value::integer(1)}, {"GiorniTariffa", db::Value::integer(1)},
               {"Food", db::Value::integer(1)}, {"Beverage", db::Value::integer(1)}, {"Prezzo", zeroC},
               {"Totale", zeroC}, {"CodiceAllotment", zeroL}, {"Trattamento", tratt}, {"NumeroPersone", persone},
               {"Note", blankSeVuoto(r[Note])}});
    return numero;
}

// Keeps a monitor line short when a refused or failed request is quoted in it.
std::string riassunto(const std::string& riga) { return taglia(riga, 60); }

} // namespace

// Filters first and opens the archives only if something is left. A failure on one line is counted
// and reported, and the loop goes on with the next.
Importazione importaRichieste(const fs::path& archivi, const Impostazioni& imp, text::Date adesso,
                              const links::Monitor& monitor) {
    Importazione esito;
    const fs::path dir = cartellaArchivi(archivi);
    const fs::path transito = fileTransito(dir, imp);
    // A path that leads to a folder is treated like a missing file: all counts stay 0.
    if (!files::exists(transito) || files::isFolder(transito)) return esito;
    std::vector<std::string> nuove;
    {
        const std::set<std::string> fatte = righeRegistrate(dir);
        std::set<std::string> viste;
        // The insert into viste comes last in the test, so of two equal lines in one file only the
        // first goes on. The set keeps its own copy, which is why the line can then be moved out.
        for (std::string& riga : files::readLines(transito))
            if (eRichiesta(riga) && !fatte.count(riga) && viste.insert(riga).second) nuove.push_back(std::move(riga));
    }
    // A reading with nothing new ends here and never opens the reservation archives, which matters
    // for an import repeated by a timer.
    if (nuove.empty()) return esito;

    // Every archive attached before the first transaction starts.
    db::Database d = db::Database::open(F::SchedaPrenotazione, dir);
    for (const char* f : {F::CamerePrenotazione, F::ClientiAbituali, F::Note, F::Contatori, kFileRegistro}) d.attach(f);

    const std::string quando = text::toDdmmyyyy(adesso) + " " + text::Format(adesso.hour(), "00") + ":" +
                               text::Format(adesso.minute(), "00") + " ";
    for (const std::string& riga : nuove) {
        const auto letta = leggiRichiesta(riga);
        std::string messaggio;
        try {
            // Started inside the try, so a transaction that cannot begin counts as an error of
            // this line and does not end the whole run.
            d.beginTrans();
            if (registrata(d, riga)) {
                // Another run has handled the line in the meantime, so it is neither counted nor
                // reported here.
                d.rollback();
                continue;
            }
            if (const auto* motivo = std::get_if<std::string>(&letta)) {
                // A refused line is recorded as well; without this row it would be refused and
                // reported again at every reading.
                registra(d, riga, "S", 0, adesso);
                d.commitTrans();
                ++esito.scartate;
                monitor(quando + "Richiesta scartata, " + *motivo + ": " + riassunto(riga));
                continue;
            }
            const Richiesta& r = std::get<Richiesta>(letta);
            bool nuovo = false;
            // Client and note are written even when the reservation turns out to exist already, so
            // a new free text still reaches the client.
            const int32_t codice = cliente(d, r, imp, adesso, nuovo);
            if (!r[TestoLibero].empty()) nota(d, codice, r[TestoLibero]);
            // Zero stands for none found, so 0 cannot serve as a reservation number.
            int32_t numero = prenotazioneUguale(d, r);
            const bool presente = numero != 0;
            if (!presente) numero = prenota(d, r, imp, adesso);
            // Belongs to the same transaction as the rows above: committed apart, a break between
            // the two could import the line twice or lose it.
            registra(d, riga, presente ? "E" : "P", numero, adesso);
            d.commitTrans();
            // Counted after the commit, so a line rolled back never shows up as added or present.
            ++(presente ? esito.presenti : esito.aggiunte);
            monitor(quando + r.nome + " arrivo " + text::yyyymmddToDdmmyyyy(r.arrivo) + ": " +
                    (presente ? "prenotazione già presente " : "prenotazione ") + std::to_string(numero) +
                    (nuovo ? ", nuovo cliente " : ", cliente ") + std::to_string(codice));
        } catch (const std::exception& e) {
            // There may be nothing to undo, as when beginTrans itself failed. After the rollback
            // the line has no register row, so the next reading takes it up again.
            if (d.transactionDepth() > 0) d.rollback();
            ++esito.errori;
            monitor(quando + "Richiesta non importata (" + e.what() + "): " + riassunto(riga));
        }
    }
    return esito;
}

// Lists each counted type for each day from dal to al, both included. A day's number comes from
// the month's row of free rooms, or is the type's full quantity when that row is missing.
std::vector<std::string> righeDisponibilita(const fs::path& archivi, text::Date dal, text::Date al) {
    const fs::path dir = cartellaArchivi(archivi);
    struct Tipo {
        std::string sigla;
        long quantita;
    };
    std::vector<Tipo> tipi;
    {
        db::Database t = db::Database::open(F::TipiCamere, dir, true);
        db::Recordset rs = t.openRecordset("SELECT Sigla, Quantita FROM TipiCamere WHERE Tipologia = 'C' ORDER BY Sigla",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) tipi.push_back({rs.value("Sigla").toText(), rs.value("Quantita").toLong()});
    }
    std::map<std::string, std::string> libere;  // AMT (upper case) -> Libere
    // Without the availability archive the map stays empty and every line shows the full quantity.
    if (files::exists(files::resolve(dir, F::Disponibilita))) {
        db::Database m = db::Database::open(F::Disponibilita, dir, true);
        // AMT begins with year and month. From 01/03/2003 to 15/04/2003 the bounds are 200303 and
        // 200304ZZZZZZ; the tail is needed because a bare 200304 would sort before 200304DBL and
        // shut April out.
        db::Recordset rs = m.openRecordset("SELECT AMT, Libere FROM DisponibilitàTipi WHERE AMT >= ? AND AMT <= ? ORDER BY AMT",
                                           db::RecordsetType::Snapshot,
                                           {text::toYyyymmdd(dal).substr(0, 6), text::toYyyymmdd(al).substr(0, 6) + "ZZZZZZ"});
        // The first row of a key, as a search in AMT order finds it.
        for (; !rs.eof(); rs.moveNext())
            libere.emplace(text::UCase(rs.value("AMT").toText()), rs.value("Libere").isNull() ? std::string() : rs.value("Libere").toText());
    }
    std::vector<std::string> righe;
    for (const Tipo& tipo : tipi)
        for (text::Date g = dal.datePart(); g <= al.datePart(); g = g.addDays(1)) {
            const std::string giorno = text::toDdmmyyyy(g);
            // The key is year and month followed by the type code, in upper case on both sides:
            // type dbl on 03/03/2003 looks for 200303DBL.
            const auto it = libere.find(text::UCase(text::toYyyymmdd(g).substr(0, 6) + tipo.sigla));
            // Libere holds five characters per day. Day 3 starts at (3 - 1) * 5 + 1 = 11 and takes
            // characters 11 to 15, trimmed. A null or too short text gives an empty number, not
            // the full quantity.
            const std::string n = it == libere.end() ? std::to_string(tipo.quantita)
                                                      : text::Trim(text::Mid(it->second, (g.day() - 1) * 5 + 1, 5));
            // The line opens with a date, so its third character is a slash and eRichiesta passes
            // over it when the import reads the file again.
            righe.push_back(giorno + "|" + giorno + "|" + tipo.sigla + "|" + n);
        }
    return righe;
}

void esportaDisponibilita(const fs::path& archivi, const Impostazioni& imp, text::Date dal, text::Date al,
                          text::Date adesso, const links::Monitor& monitor) {
    const fs::path dir = cartellaArchivi(archivi);
    // Must come before the write, which replaces the requests still in the file. Refused lines do
    // not stop the export, since they are already recorded; only lines left for another try do.
    if (importaRichieste(dir, imp, adesso, monitor).errori > 0)
        throw std::runtime_error("Richieste non importate: il file di transito non è stato riscritto.");
    files::writeLines(fileTransito(dir, imp), righeDisponibilita(dir, dal, al));
}

} // namespace webbooklink
