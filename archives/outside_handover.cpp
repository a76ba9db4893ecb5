/*
 * Moves charges into the outside customers' accounts and can take them back again. One entry point
 * opens a new account, or merely takes a number, from the counter in esterni.txt; another works
 * from a number the caller already has and falls back on the counter when that number is another
 * client's. Both check first, then write cards and charges inside one database transaction, and
 * finally start the program that goes on with the account. The withdrawal undoes a numbered
 * hand-over as long as its charges are not invoiced. The three share one named lock, which covers
 * both the counter file and the archives.
 */
#include "archives/outside_handover.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/shell/shell.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <cmath>
#include <limits>

namespace archives {
namespace fs = std::filesystem;

namespace {

// All the writers here take the lock under this one name. A writer using another name could take
// the same number or open a second card between a check and its write.
constexpr const char kLock[] = "esterni";
constexpr const char kCrLf[] = "\r\n";

// An empty folder stands for the default archives folder.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

// A missing counter is an error and is never created here: a fresh one would start again from
// numbers already given out.
fs::path contatore(const fs::path& dir) {
    fs::path p = files::resolve(dir, file::Esterni);
    if (!files::exists(p))
        throw HandOverError("Manca il file esterni.txt (il contatore dei clienti esterni): nessun conto aperto.");
    return p;
}


struct Contatore {
    std::string prima;   // line 1 with its end, as read
    std::string numero;  // line 2 without its end
    std::string resto;   // every byte after line 2
};

Contatore dividi(std::string_view s) {
    Contatore c;
    auto [e1, n1] = files::lineEnd(s, 0);
    c.prima = std::string(s.substr(0, n1));
    if (n1 == e1) c.prima += kCrLf;  // line 1 had no end: line 2 needs one
    if (n1 < s.size()) {
        auto [e2, n2] = files::lineEnd(s, n1);
        c.numero = std::string(s.substr(n1, e2 - n1));
        c.resto = std::string(s.substr(n2));
    }
    return c;
}

// The upper limit is strict so that the next number still fits 32 bits: 2147483646 is accepted and
// leads to 2147483647, which is itself refused on the following call. The test is written as a
// negation so that a NaN is refused too. Fractions are dropped, 12.7 counting as 12.
long valore(const std::string& riga) {
    const double v = std::trunc(text::Val(riga));
    if (!(v >= 0 && v < std::numeric_limits<std::int32_t>::max()))
        throw HandOverError("La riga 2 di esterni.txt (\"" + riga +
                            "\") non è un numero di cliente esterno valido: nessun conto aperto.");
    return static_cast<long>(v);
}

// Takes the next outside number of the counter `percorso` and writes it back, every other byte
// of the file kept; the caller holds the "esterni" lock.
long prendiNumero(const fs::path& percorso) {
    const Contatore c = dividi(files::readFile(percorso));
    const long n = valore(c.numero) + 1;
    files::writeFile(percorso, c.prima + text::PrintText(static_cast<double>(n)) + kCrLf + c.resto);
    return n;
}

// The program is started with the archives folder as its working folder.
void avvia(const fs::path& dir) {
    shell::launcher().start(shell::Command{kProgrammaEsterni, {}, files::fromPath(dir), shell::WindowStyle::Normal});
}

// Gives an empty text the archives' own form, kVuoto, so that blank fields are stored alike
// whoever fills them.
db::Value testo(const std::string& s) { return db::Value(s.empty() ? std::string(kVuoto) : s); }

// Writes the card, its charges and the optional note under one number. It opens no transaction
// itself: the caller must have one open, or a failure halfway would leave a card without all its
// charges. The hotel has to fit 16 bits.
void scrivi(db::Database& d, const OutsideHandOver& h, const std::string& stanza, long n, int hotel) {
    const db::Value albergo = db::Value::integer(static_cast<std::int16_t>(hotel));
    const db::Value numero = db::Value::longValue(static_cast<std::int32_t>(n));
    d.execute("INSERT INTO Scheda_Cliente (NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, Partito, "
              "DataArrivo, DataPartenza, CameraHotel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {albergo, numero, db::Value(stanza), testo(h.NomeCliente), db::Value(kNo), testo(h.DataArrivo),
               db::Value(kVuoto), db::Value(kVuoto)});
    // The IN clause sends the row to another database file than the one opened. Every charge goes
    // on account 1, and its one Voce fills both VoceFattura and VoceAddebito.
    for (const OutsideCharge& c : h.charges)
        d.execute(std::string("INSERT INTO Conto_Cliente IN '") + file::ContoEsterni +
                      "' (NumeroHotel, CodiceCliente, NumeroCamera, DataAddebito, NumeroConto, VoceFattura, "
                      "VoceAddebito, Descrizione, Importo, Unitario, Quantità, Fatturato, DataFattura) "
                      "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {albergo, numero, db::Value(stanza), testo(c.DataAddebito), db::Value::integer(c.Voce),
                   db::Value::integer(c.Voce), testo(c.Descrizione), db::Value(c.Importo), db::Value(c.Unitario),
                   db::Value::integer(c.Quantità), db::Value(kNo), db::Value(kVuoto)});
    if (h.note)
        d.execute(std::string("INSERT INTO NoteEsterni IN '") + file::NoteEsterni +
                      "' (NumeroHotel, NumeroProgressivo, NumeroCamera, Nota, NumeroConto) VALUES (?, ?, ?, ?, 1)",
                  {albergo, numero, db::Value(stanza), testo(*h.note)});
}

} // namespace

// The leading hyphen is part of the stored room: " 12 " becomes "-12" and takes three characters
// of the field.
std::string outsideRoom(std::string_view room) { return "-" + text::Trim(room); }

// Reads the last number given without taking the lock or changing the file, so another hand-over
// may already have moved on when the caller uses it.
long lastOutsideNumber(const fs::path& folder) {
    return valore(dividi(files::readFile(contatore(cartella(folder)))).numero);
}

// Without a hand-over it only takes a number and starts the program, opening no database. With
// one, the number is spent before the transaction begins; since the counter file is outside the
// database, a rollback does not give it back, and the error tells the clerk so.
HandOverResult handOverToOutsideAccounts(const std::optional<OutsideHandOver>& h, const fs::path& folder, int hotel) {
    const fs::path dir = cartella(folder);
    // A missing counter stops the call here, before the lock and the databases.
    const fs::path percorso = contatore(dir);
    files::NamedLock turno(dir, kLock);
    turno.lock();

    db::Database d;
    std::string stanza;
    if (h) {
        stanza = outsideRoom(h->room);
        const db::TableDef& carta = Scheda_Cliente::def();
        // The width is checked on the room with its hyphen, and a room too long is refused rather
        // than cut, because a shortened room could be taken for another one.
        for (const db::FieldDef& f : carta.fields)
            if (f.name == Scheda_Cliente::NumeroCamera && static_cast<int>(stanza.size()) > f.size)
                throw HandOverError("Il numero \"" + stanza + "\" supera i " + std::to_string(f.size) +
                                    " caratteri della camera dei clienti esterni: nessun conto aperto.");
        d = db::Database::open(file::ClientiEsterni, dir);
        // A box that already has an open customer gets no second card and uses up no number: the
        // program is just started, and 0 is returned as the number.
        if (!openOutsideCustomersOfBox(d, stanza, hotel).empty()) {
            turno.unlock();
            avvia(dir);
            return {HandOverResult::Kind::AlreadyOpen, 0};
        }
        // Both must be there before a number is spent.
        d.attach(file::ContoEsterni);
        // The notes archive is needed only when there is a note, so its absence does not stop a
        // hand-over without one.
        if (h->note) d.attach(file::NoteEsterni);
    }

    const long n = prendiNumero(percorso);

    if (h) {
        try {
            d.beginTrans();
            scrivi(d, *h, stanza, n, hotel);
            d.commitTrans();
        } catch (const std::exception& e) {
            // beginTrans or commitTrans may be what threw, so the rollback runs only when a
            // transaction is really open.
            if (d.transactionDepth() > 0) d.rollback();
            throw HandOverError("Il conto esterno n. " + std::to_string(n) + " non è stato scritto (" + e.what() +
                                "): il numero resta usato e non sarà dato di nuovo.");
        }
    }
    turno.unlock();
    avvia(dir);
    return {h ? HandOverResult::Kind::Opened : HandOverResult::Kind::NumberOnly, n};
}

// --- The numbered hand-over.

namespace {

constexpr const char kCorvano[] = "CORVANO.exe";
// The Is Null test is needed because in SQL a comparison with Null is not true: a card with no
// Partito would otherwise not count as open.
constexpr const char kAperta[] = "(Partito Is Null OR Partito <> 'S')";

// Puts a stored date as the clerk reads it: "20240315" becomes "15/03/2024". Text of any other
// length comes back unchanged.
std::string giorno(const std::string& yyyymmdd) {
    if (yyyymmdd.size() != 8) return yyyymmdd;
    return yyyymmdd.substr(6, 2) + "/" + yyyymmdd.substr(4, 2) + "/" + yyyymmdd.substr(0, 4);
}

// Tries an update first and inserts only when no row was touched. The placeholders are filled by
// position, so the order of campi must match both statements; the two keys come last for the
// update and first for the insert.
void intestataria(db::Database& d, const NumberedHandOver& h, const db::Value& albergo, const db::Value& numero) {
    const OutsideHolder& t = h.holder;
    const std::vector<db::Value> campi{db::Value(h.room),         db::Value::longValue(t.CodiceDittaAbituale),
                                       db::Value(t.RagioneSociale), testo(t.Indirizzo),
                                       testo(t.CAP),                testo(t.Località),
                                       testo(t.Provincia),          testo(t.PartitaIVA),
                                       testo(t.CodiceFiscale)};
    std::vector<db::Value> dove = campi;
    dove.push_back(albergo);
    dove.push_back(numero);
    // One holder a card: a card billed again keeps its holder, with the company's data of now.
    if (d.execute(std::string("UPDATE Ditta_Intestataria IN '") + file::DittaEsterni +
                      "' SET NumeroCamera = ?, CodiceDittaAbituale = ?, RagioneSociale = ?, Indirizzo = ?, CAP = ?, "
                      "Località = ?, Provincia = ?, PartitaIva = ?, CodiceFiscale = ? "
                      "WHERE NumeroHotel = ? AND CodiceCliente = ?",
                  dove) > 0)
        return;
    std::vector<db::Value> nuovi{albergo, numero};
    nuovi.insert(nuovi.end(), campi.begin(), campi.end());
    d.execute(std::string("INSERT INTO Ditta_Intestataria IN '") + file::DittaEsterni +
                  "' (NumeroHotel, CodiceCliente, NumeroCamera, CodiceDittaAbituale, RagioneSociale, Indirizzo, "
                  "CAP, Località, Provincia, PartitaIva, CodiceFiscale) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              nuovi);
}

// Why `t` would refuse a key or a date (field, value) as a row, "" when it takes them. Looked at
// before anything is written, so that a refusal leaves the archives as they were, byte for byte.
std::string rifiuto(const db::TableDef& t, std::initializer_list<std::pair<const char*, std::string_view>> testi) {
    for (const auto& [campo, valore] : testi) {
        const db::FieldDef* f = fieldOf(t, campo);
        // The cut is tried on a copy, so the message shows the value whole. A field that the table
        // does not have is passed over.
        std::string v(valore);
        if (f && cutToField(v, *f))
            return std::string(campo) + " \"" + std::string(valore) + "\" supera i " + std::to_string(textCapacity(*f)) +
                   " caratteri";
    }
    return "";
}

// The free texts of the hand-over cut to their fields, each cut told by its field.
void taglia(const db::TableDef& t, std::initializer_list<std::pair<const char*, std::string*>> testi,
            std::vector<std::string>& tagliati) {
    for (const auto& [campo, valore] : testi)
        if (const db::FieldDef* f = fieldOf(t, campo); f && cutToField(*valore, *f))
            tagliati.push_back(std::string(campo) + " (" + std::to_string(textCapacity(*f)) + " caratteri)");
}

// The definition is read from the database file itself, so the widths used for refusing and
// cutting are those of the archive in that folder.
db::TableDef definizione(const char* file, const char* tabella, const fs::path& dir) {
    return db::Database::open(file, dir, true).tableDef(tabella);
}

// The hand-over as the outside archives take it: a room or a date longer than its field
// refuses it, as the clerk reads it (the first refusal; "" for none); a name, a description or
// one of the holder's texts is cut to its field and named in `tagliati`.
std::string adatta(NumberedHandOver& h, const fs::path& dir, std::vector<std::string>& tagliati) {
    // All the refusals are looked for before the first cut, so a hand-over that is refused keeps
    // its texts whole for the message.
    const db::TableDef carta = definizione(file::ClientiEsterni, "Scheda_Cliente", dir);
    if (std::string r = rifiuto(carta, {{"NumeroCamera", h.room}, {"DataArrivo", h.DataArrivo}}); !r.empty())
        return "La scheda del cliente esterno non è accettata (" + r + ")";
    const db::TableDef conto = definizione(file::ContoEsterni, "Conto_Cliente", dir);
    for (const RoomCharge& c : h.charges)
        if (std::string r = rifiuto(conto, {{"NumeroCamera", c.NumeroCamera}, {"DataAddebito", c.charge.DataAddebito}});
            !r.empty())
            return "Il conto esterno non accetta l'addebito \"" + text::Trim(c.charge.Descrizione) + "\" del " +
                   giorno(c.charge.DataAddebito) + " (" + r + ")";
    const db::TableDef ditta = definizione(file::DittaEsterni, "Ditta_Intestataria", dir);
    if (std::string r = rifiuto(ditta, {{"NumeroCamera", h.room}}); !r.empty())
        return "La ditta intestataria non è accettata (" + r + ")";
    taglia(carta, {{"NomeCliente", &h.NomeCliente}}, tagliati);
    // Only the first charge description that is cut gets reported: with three too long, all three
    // are cut but tagliati grows by one entry.
    const size_t primaDegliAddebiti = tagliati.size();
    for (RoomCharge& c : h.charges) {
        std::vector<std::string> questo;
        taglia(conto, {{"Descrizione", &c.charge.Descrizione}}, questo);
        if (!questo.empty() && tagliati.size() == primaDegliAddebiti) tagliati.push_back(questo.front());
    }
    OutsideHolder& t = h.holder;
    taglia(ditta,
           {{"RagioneSociale", &t.RagioneSociale}, {"Indirizzo", &t.Indirizzo}, {"CAP", &t.CAP}, {"Località", &t.Località},
            {"Provincia", &t.Provincia}, {"PartitaIva", &t.PartitaIVA}, {"CodiceFiscale", &t.CodiceFiscale}},
           tagliati);
    return "";
}

} // namespace

void startOutsideBilling(const fs::path& programFolder) {
    shell::launcher().start(shell::Command{files::fromPath(files::resolve(programFolder, kCorvano)), {},
                                           files::fromPath(programFolder), shell::WindowStyle::Normal});
}

namespace {

// Why the billing program did not start, "" when it did.
std::string avviaFatturazione(const fs::path& programFolder) {
    // Only a failed start is turned into text, because by then the accounts may already be
    // written; any other exception goes through to the caller.
    try {
        startOutsideBilling(programFolder);
        return "";
    } catch (const shell::Error& e) {
        return e.what();
    }
}

} // namespace

// Hands charges over under the number the caller brings. An open card for the room or for the
// number ends the call with AlreadyOpen and nothing written. A closed card of the same client is
// reopened (Added), a number no card holds gets a new card (Opened), and a number held under
// another name is replaced from the counter. Card, charges, holder and the caller's own record go
// into one transaction, so they are all kept or all dropped.
HandOverResult handOverNumbered(const NumberedHandOver& consegnato, const fs::path& folder,
                                const fs::path& programFolder, int hotel) {
    const fs::path dir = cartella(folder);
    // Worked on as a copy, since adatta shortens texts in place and the caller's hand-over is
    // const.
    NumberedHandOver h = consegnato;
    const db::Value albergo = db::Value::integer(static_cast<std::int16_t>(hotel));
    // The number really used: it starts as the caller's and changes only when that one belongs to
    // another client.
    std::int32_t usato = h.number;
    db::Value numero = db::Value::longValue(usato);
    const db::Value stanza(h.room);
    files::NamedLock turno(dir, kLock);
    turno.lock();
    // Every archive is there before anything is looked at or written.
    db::Database d = db::Database::open(file::ClientiEsterni, dir);
    d.attach(file::ContoEsterni);
    d.attach(file::DittaEsterni);
    if (h.record && !h.recordArchive.empty()) d.attach(files::fromPath(h.recordArchive));
    // Cut before the client's own card is compared with it, which holds the name as cut.
    std::vector<std::string> tagliati;
    // The refusal is kept and thrown later, so that a card already open is reported first, even
    // when the texts would not be accepted.
    const std::string rifiutato = adatta(h, dir, tagliati);

    // The common way out for a card already open: it frees the lock, starts the billing program
    // and tells the room of that card. The number returned is 0.
    auto giaAperta = [&](std::string room) {
        turno.unlock();
        HandOverResult r{HandOverResult::Kind::AlreadyOpen, 0, std::move(room)};
        r.notStarted = avviaFatturazione(programFolder);
        return r;
    };
    {
        db::Recordset aperte = d.openRecordset(
            std::string("SELECT NumeroCamera FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroCamera = ? AND ") +
                kAperta,
            db::RecordsetType::Snapshot, {albergo, stanza});
        if (!aperte.eof()) return giaAperta(h.room);
    }
    auto schede = [&](const db::Value& n) {
        return d.openRecordset(
            "SELECT NomeCliente, NumeroCamera, Partito FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroProgressivo = ?",
            db::RecordsetType::Snapshot, {albergo, n});
    };
    bool esiste = false;
    bool altrui = false;
    // A number may have several cards, and one under another name settles it: the number is not
    // this client's. Names are compared trimmed, and before Partito, so another client's open card
    // leads to a new number and not to AlreadyOpen. A closed card of the same client only marks
    // that there is one to reopen.
    for (db::Recordset sua = schede(numero); !sua.eof(); sua.moveNext()) {
        if (text::Trim(sua.value("NomeCliente").toText()) != text::Trim(h.NomeCliente)) {
            altrui = true;
            break;
        }
        if (sua.value("Partito").toText() != kSi) return giaAperta(text::Trim(sua.value("NumeroCamera").toText()));
        esiste = true;
    }
    // An earlier card may have matched before the foreign one was met; without this the update
    // below would run on a number that has no card yet.
    if (altrui) esiste = false;

    // Thrown before the counter is touched, so a refused hand-over does not use up a number.
    if (!rifiutato.empty()) throw HandOverError(rifiutato + ": nessun addebito passato.");
    if (altrui) {
        // The number is another client's: the next one of the counter that no card holds.
        const fs::path percorso = contatore(dir);
        // Each number tried is spent, even when a card turns out to hold it. With the counter at
        // 40 and a card on 41, the loop takes 41, then 42, and leaves 42 in the file.
        do {
            usato = static_cast<std::int32_t>(prendiNumero(percorso));
            numero = db::Value::longValue(usato);
        } while (!schede(numero).eof());
    }

    // Opened outside the try, so the handlers for the card and the charges can roll back without
    // checking the depth.
    d.beginTrans();
    try {
        // Reopening changes only Partito and the room; the card keeps its name and its arrival
        // date.
        if (esiste)
            d.execute("UPDATE Scheda_Cliente SET Partito = ?, NumeroCamera = ? WHERE NumeroHotel = ? AND "
                      "NumeroProgressivo = ?",
                      {db::Value(kNo), stanza, albergo, numero});
        else
            d.execute("INSERT INTO Scheda_Cliente (NumeroHotel, NumeroProgressivo, NumeroCamera, NomeCliente, "
                      "Partito, DataArrivo, DataPartenza, CameraHotel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                      {albergo, numero, stanza, testo(h.NomeCliente), db::Value(kNo), testo(h.DataArrivo),
                       db::Value(kVuoto), db::Value(kVuoto)});
    } catch (const std::exception& e) {
        d.rollback();
        throw HandOverError(std::string("La scheda del cliente esterno non è stata scritta (") + e.what() +
                            "): nessun addebito passato.");
    }
    for (const RoomCharge& r : h.charges) {
        const OutsideCharge& c = r.charge;
        try {
            // Each charge keeps the room it came from, which may differ from the room on the card.
            d.execute(std::string("INSERT INTO Conto_Cliente IN '") + file::ContoEsterni +
                          "' (NumeroHotel, CodiceCliente, NumeroCamera, DataAddebito, NumeroConto, VoceFattura, "
                          "VoceAddebito, Descrizione, Importo, Unitario, Quantità, Fatturato, DataFattura) "
                          "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                      {albergo, numero, testo(r.NumeroCamera), testo(c.DataAddebito), db::Value::integer(c.Voce),
                       db::Value::integer(c.Voce), testo(c.Descrizione), db::Value(c.Importo), db::Value(c.Unitario),
                       db::Value::integer(c.Quantità), db::Value(kNo), db::Value(kVuoto)});
        } catch (const std::exception& e) {
            d.rollback();
            throw HandOverError("Il conto esterno non accetta l'addebito \"" + text::Trim(c.Descrizione) + "\" del " +
                                giorno(c.DataAddebito) + " (" + e.what() + "): nessun addebito passato.");
        }
    }
    try {
        intestataria(d, h, albergo, numero);
    } catch (const std::exception& e) {
        if (d.transactionDepth() > 0) d.rollback();
        throw HandOverError("La ditta intestataria \"" + h.holder.RagioneSociale + "\" non è stata scritta (" +
                            e.what() + "): nessun addebito passato.");
    }
    try {
        // The caller's record is given the number really used, which may not be the one it passed
        // in. It runs before the commit, so an exception from it also undoes the card, the charges
        // and the holder.
        if (h.record) h.record(d, usato);
        d.commitTrans();
    } catch (const std::exception& e) {
        if (d.transactionDepth() > 0) d.rollback();
        throw HandOverError(std::string("Il conto esterno n. ") + std::to_string(usato) + " non è stato registrato (" +
                            e.what() + "): nessun addebito passato.");
    }
    // Freed before the program is started, so the launch does not hold up other hand-overs.
    turno.unlock();
    // Written is written: a program that does not start is told, and the hand-over stands.
    HandOverResult r{esiste ? HandOverResult::Kind::Added : HandOverResult::Kind::Opened, usato, h.room,
                     std::move(tagliati)};
    r.notStarted = avviaFatturazione(programFolder);
    return r;
}

// Takes a numbered hand-over back. It answers NotOpen when the number has no open card for that
// room and Invoiced when too few unbilled charges are left, both with nothing changed. Otherwise
// it removes the unbilled charges and either deletes the card and its holder or closes the card.
Withdrawal withdrawNumbered(const NumberedWithdrawal& w, const fs::path& folder, int hotel) {
    const fs::path dir = cartella(folder);
    const db::Value albergo = db::Value::integer(static_cast<std::int16_t>(hotel));
    const db::Value numero = db::Value::longValue(w.number);
    files::NamedLock turno(dir, kLock);
    turno.lock();
    db::Database d = db::Database::open(file::ClientiEsterni, dir);
    d.attach(file::ContoEsterni);
    d.attach(file::DittaEsterni);
    if (!w.recordArchive.empty()) d.attach(files::fromPath(w.recordArchive));
    // The checks run inside the transaction too, which is why even the answers that write nothing
    // roll back before returning.
    d.beginTrans();
    try {
        // Counts the number's charge lines; `dove` is added to the condition as it is, so it must
        // begin with " AND" or be empty.
        auto conta = [&](const std::string& dove) {
            db::Recordset rs = d.openRecordset(std::string("SELECT Count(*) AS N FROM Conto_Cliente IN '") +
                                                   file::ContoEsterni + "' WHERE NumeroHotel = ? AND CodiceCliente = ?" +
                                                   dove,
                                               db::RecordsetType::Snapshot, {albergo, numero});
            return rs.eof() || rs.value("N").isNull() ? 0L : static_cast<long>(rs.value("N").toLong());
        };
        const bool aperta =
            !d.openRecordset(std::string("SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = ? AND "
                                         "NumeroProgressivo = ? AND NumeroCamera = ? AND ") +
                                 kAperta,
                             db::RecordsetType::Snapshot, {albergo, numero, db::Value(w.room)})
                 .eof();
        if (!aperta) {
            d.rollback();
            return Withdrawal::NotOpen;
        }
        // Null counts as not invoiced, as it does for Partito in kAperta. The same text serves the
        // count and the delete, so what was counted is what goes.
        const std::string nonFatturate = " AND (Fatturato Is Null OR Fatturato <> 'S')";
        // If the caller handed over 3 charges and only 2 unbilled lines remain, the hand-over can
        // no longer be taken back whole. Without a `handed` callback the minimum is 0 and the
        // check passes.
        if (conta(nonFatturate) < (w.handed ? w.handed(d) : 0)) {
            d.rollback();
            return Withdrawal::Invoiced;
        }
        d.execute(std::string("DELETE FROM Conto_Cliente IN '") + file::ContoEsterni +
                      "' WHERE NumeroHotel = ? AND CodiceCliente = ?" + nonFatturate,
                  {albergo, numero});
        // Counted after the delete, so what remains is invoiced. With 5 lines of which 2 invoiced,
        // 3 are deleted, 2 remain, and the card is closed rather than deleted so that those lines
        // keep their card and holder.
        if (conta("") == 0) {
            d.execute("DELETE FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroProgressivo = ? AND NumeroCamera = ?",
                      {albergo, numero, db::Value(w.room)});
            d.execute(std::string("DELETE FROM Ditta_Intestataria IN '") + file::DittaEsterni +
                          "' WHERE NumeroHotel = ? AND CodiceCliente = ?",
                      {albergo, numero});
        } else {
            d.execute("UPDATE Scheda_Cliente SET Partito = ? WHERE NumeroHotel = ? AND NumeroProgressivo = ? AND "
                      "NumeroCamera = ?",
                      {db::Value(kSi), albergo, numero, db::Value(w.room)});
        }
        // Runs before the commit, so if the caller's own record fails, the charges and the card
        // come back.
        if (w.record) w.record(d);
        d.commitTrans();
    } catch (...) {
        // The original exception goes on to the caller unchanged, once any transaction still open
        // is undone.
        if (d.transactionDepth() > 0) d.rollback();
        throw;
    }
    return Withdrawal::Done;
}

} // namespace archives
