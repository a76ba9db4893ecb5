/*
 * Takes over a file of fixed-width charge lines, posts each to the open account of a room's guest
 * or an outside customer, and collects the refused lines in a rejects file. TrasferisciAddebiti
 * holds the folder's lock, renames the input, lets posta write the charges and a FilePresi record
 * in one transaction, then adds the rejects and deletes file and record. That record lets a later
 * run finish an interrupted one without posting twice. leggiRiga and AddebitaRiga report a bad
 * line as text, so the lines after it still go through.
 */
#include "programs/DiningExchange/addebiti.h"

#include "programs/DiningExchange/archivi.h"
#include "programs/dining_common/errori.h"

#include "archives/definitions.h"
#include "archives/room_cards.h"
#include "framework/input_normaliser.h"
#include "framework/work_database.h"
#include "platform/files/named_lock.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/errors.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"

namespace diningexchange {

namespace A = archives;
using text::Currency;

namespace {

// Runs exclude each other only while they use the same name on the same folder.
constexpr char kLockScambio[] = "DiningExchangeTransfer";

// A factor of the amount: blanks around it aside, an optional sign, digits and at most one
// decimal point. Val alone would read "12X" as 12 and a blank field as 0.
std::optional<double> fattore(std::string_view campo) {
    const std::string t = text::Trim(campo);
    bool cifre = false, punto = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (i == 0 && (c == '-' || c == '+')) continue;
        if (c == '.' && !punto) {
            punto = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        cifre = true;
    }
    // Refuses a blank field, a lone sign or a lone point, which pass the loop without a digit.
    // ".5" and "-3." are accepted.
    if (!cifre) return std::nullopt;
    return text::Val(t);
}

// The digits are checked before stoi, which would throw on other text. "20250230" is refused
// because February 2025 has 28 days.
bool dataValida(const std::string& g) {
    if (g.size() != 8) return false;
    for (char c : g)
        if (c < '0' || c > '9') return false;
    const int m = std::stoi(g.substr(4, 2)), d = std::stoi(g.substr(6, 2));
    return d >= 1 && d <= text::daysInMonth(std::stoi(g.substr(0, 4)), m);
}

} // namespace

// Positions count from 1: the date at 8, the room at 22, the description at 76, the two factors at
// 101 and 106. Date, room and description are filled before the checks, so a refused line still
// carries them.
Riga leggiRiga(std::string_view linea) {
    Riga r;
    const std::string l(linea);
    const std::string g = text::Mid(l, 8, 8);
    // Turns "20250305" into "05/03/2025"; AddebitaRiga turns it back for the archive.
    r.data = text::Mid(g, 7, 2) + "/" + text::Mid(g, 5, 2) + "/" + text::Left(g, 4);
    r.camera = framework::Sistema(text::Trim(text::Mid(l, 22, 4)), 0);
    r.descrizione = framework::Sistema(text::Mid(l, 76, 25), 0);
    // Position 106 is the first of the second factor. That field may be shorter than its 10
    // characters, but not absent.
    if (l.size() < 106) {
        r.errore = "riga troppo corta";
        return r;
    }
    if (!dataValida(g)) {
        r.errore = "data non leggibile";
        return r;
    }
    const std::optional<double> a = fattore(text::Mid(l, 101, 5)), b = fattore(text::Mid(l, 106, 10));
    if (!a || !b) {
        r.errore = "fattori dell'importo non numerici";
        return r;
    }
    try {
        r.importo = Currency::fromDouble(*a * *b);
    } catch (const text::OverflowError&) {
        r.errore = "importo fuori misura";
    }
    return r;
}

Archivi Archivi::apri(db::Database& scrittura, const fs::path& folder, std::int16_t codiceGenerico) {
    const fs::path dir = folder.empty() ? files::archivesFolder() : folder;
    db::Database voci = db::Database::open(A::file::VociFattura, folder, true);
    Archivi a{scrittura, db::Database::open(A::file::SchedaCliente, folder, true), {},
              dining::voceAddebito(voci, codiceGenerico), codiceGenerico};
    // The outside customers need both archives. With either one missing, esterni stays closed and
    // AddebitaRiga skips that search.
    if (files::exists(files::resolve(dir, A::file::ClientiEsterni)) && files::exists(files::resolve(dir, A::file::ContoEsterni)))
        a.esterni = db::Database::open(A::file::ClientiEsterni, folder, true);
    return a;
}

// Returns an empty string when the charge is posted, otherwise the ending that posta puts after
// "non addebitata". A guest of the room comes first; outside customers are searched only when
// there is none.
std::string AddebitaRiga(Archivi& a, const std::string& Camera, Currency Importo, const std::string& Data,
                         const std::string& Descrizione) {
    if (!a.voce) return ": manca la voce di addebito " + std::to_string(a.codice) + " in VociFattura";
    const std::string giorno = text::Right(Data, 4) + text::Mid(Data, 4, 2) + text::Left(Data, 2);
    const dining::VoceAddebito& v = *a.voce;
    if (std::optional<A::RoomCard> g = A::firstGuestOfRoom(a.schede, Camera)) {
        dining::addebitaRigaAperta(a.scrittura, A::file::ContoCliente,
                                   {g->NumeroProgressivo, g->NumeroCamera, giorno, g->ContoExtra, v.GruppoFatturazione,
                                    v.Codice, Descrizione, Importo},
                                   {.perDescrizione = true});
        return {};
    }
    if (a.esterni.isOpen()) {
        const std::vector<A::RoomCard> c = A::openOutsideCustomersOfBox(a.esterni, Camera);
        if (!c.empty()) {
            // When several outside customers share the box, the first one returned gets the
            // charge.
            dining::addebitaRigaAperta(a.scrittura, A::file::ContoEsterni,
                                       {c.front().NumeroProgressivo, c.front().NumeroCamera, giorno, 1,
                                        v.GruppoFatturazione, v.Codice, Descrizione, Importo},
                                       {.perDescrizione = true, .perConto = false});
            return {};
        }
    }
    return " su camera " + Camera;
}

namespace {

struct Registrato {
    std::vector<std::string> errori;
    std::string scarti;
    std::uintmax_t lunghezza = 0;  // of the rejects file before these rejects
};

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// An empty result means that no posting of this file has been committed; a record means that its
// charges are in the accounts.
std::optional<Registrato> registrato(db::Database& registro, const std::string& nome) {
    db::Recordset rs = registro.openRecordset("SELECT * FROM FilePresi WHERE Nome = ?", db::RecordsetType::Snapshot,
                                              {db::Value::memo(nome)});
    if (rs.eof()) return std::nullopt;
    const db::Value& l = rs.value("LunghezzaScarti");
    return Registrato{files::splitLines(testo(rs.value("Errori"))), testo(rs.value("Scarti")),
                      l.isNull() ? 0u : static_cast<std::uintmax_t>(l.toLong())};
}

// Ends each message with a line break, so that registrato can split the stored text into the same
// list.
std::string unite(const std::vector<std::string>& righe) {
    std::string s;
    for (const std::string& r : righe) s += r + "\r\n";
    return s;
}

// Posts every line of the taken-over file and records it, all in one transaction.
Registrato posta(db::Database& registro, const fs::path& folder, const fs::path& presa, const std::string& nome,
                 const fs::path& scarti, std::int16_t codice, Esito& esito) {
    const fs::path dir = folder.empty() ? files::archivesFolder() : folder;
    // Attached to the registry's connection so that the charges and the FilePresi record share one
    // transaction.
    registro.attach(A::file::ContoCliente);
    if (files::exists(files::resolve(dir, A::file::ContoEsterni))) registro.attach(A::file::ContoEsterni);
    Archivi a = Archivi::apri(registro, folder, codice);
    const std::vector<std::string> linee = files::readLines(presa);
    Registrato r;
    // The length before this file's rejects is stored with the record; TrasferisciAddebiti later
    // measures against it how many were already added.
    r.lunghezza = files::exists(scarti) ? files::length(scarti) : 0;
    registro.beginTrans();
    try {
        // Read again under the write lock: posted already, the lines are not posted twice.
        if (std::optional<Registrato> gia = registrato(registro, nome)) {
            registro.commitTrans();
            return *gia;
        }
        int n = 0;
        for (const std::string& l : linee) {
            // Counts blank lines too, so the number in a message matches the line in the file;
            // esito.righe leaves them out.
            ++n;
            if (text::Trim(l).empty()) continue;  // a blank line, as at the file's end, holds no charge
            ++esito.righe;
            const Riga g = leggiRiga(l);
            std::string perche;
            if (!g.errore.empty()) {
                perche = "Riga " + std::to_string(n) + " non addebitata: " + g.errore;
            } else if (std::string p = AddebitaRiga(a, g.camera, g.importo, g.data, g.descrizione); !p.empty()) {
                perche = "Riga " + std::to_string(n) + " del " + g.data + " " + text::Trim(g.descrizione) + " L. " +
                         text::CStr(g.importo) + " non addebitata" + p;
            }
            if (perche.empty()) {
                ++esito.addebitate;
                continue;
            }
            r.errori.push_back(perche);
            r.scarti += l + "\r\n";
        }
        // Inside the transaction, so charges and record are either both there or both absent.
        registro.execute("INSERT INTO FilePresi (Nome, Errori, Scarti, LunghezzaScarti) VALUES (?, ?, ?, ?)",
                         {db::Value::memo(nome), db::Value::memo(unite(r.errori)), db::Value::memo(r.scarti),
                          db::Value::longValue(static_cast<std::int32_t>(r.lunghezza))});
        registro.commitTrans();
    } catch (...) {
        // The charges are undone but the taken-over file remains, so the next run posts it from
        // the start.
        registro.rollback();
        throw;
    }
    return r;
}

} // namespace

bool presaInSospeso(const fs::path& folder, const std::string& fileInput) {
    try {
        return files::exists(presaDi(percorso(fileInput, folder)));
    } catch (const files::Error&) {
        // A path that raises a file error counts as nothing pending.
        return false;
    }
}

Esito TrasferisciAddebiti(const fs::path& folder, const std::string& fileInput, std::int16_t codiceGenerico,
                          const std::function<void()>& errori) {
    Esito esito;
    const fs::path input = percorso(fileInput, folder);
    const fs::path presa = presaDi(input);
    const std::string nome = files::fromPath(presa);
    // One exchange at a time on the folder: the take-over, the posting, the rejects and the
    // deletion are one job. A link finding another workstation's at it leaves the file to it.
    files::NamedLock scambio(folder.empty() ? files::archivesFolder() : folder, kLockScambio);
    if (!framework::takeShortLock(scambio)) return esito;
    CreaAddebitiPresi(folder);
    db::Database registro = db::Database::open(kAddebitiPresi, folder);
    // An existing taken-over file comes from a run that stopped. It is finished first, and a new
    // input beside it waits for a later call.
    if (!files::exists(presa)) {
        if (!files::exists(input)) return esito;
        // A record whose file is gone was finished by a run that stopped before forgetting it.
        registro.execute("DELETE FROM FilePresi WHERE Nome = ?", {db::Value::memo(nome)});
        // Only after the old record is deleted: with it still there, registrato would take the new
        // file for posted and skip its charges.
        files::rename(input, presa);
    }
    std::optional<Registrato> r = registrato(registro, nome);
    const fs::path scarti = scartiDi(input);
    if (!r) r = posta(registro, folder, presa, nome, scarti, codiceGenerico, esito);
    // Only what a stopped run did not add yet: the rejects file is ours alone meanwhile (one
    // exchange per folder), so its length says how much of them it holds.
    const std::uintmax_t ora = files::exists(scarti) ? files::length(scarti) : 0;
    if (ora < r->lunghezza)  // emptied by hand since
        files::appendBytes(scarti, r->scarti);
    else if (ora < r->lunghezza + r->scarti.size())
        files::appendBytes(scarti, std::string_view(r->scarti).substr(ora - r->lunghezza));
    if (!r->errori.empty()) dining::scriviErrori(r->errori, folder);
    // The file goes before its record. A stop in between leaves a record alone, which the next
    // take-over clears; the other order could leave a file without a record, whose charges would
    // be posted again.
    files::kill(presa);
    registro.execute("DELETE FROM FilePresi WHERE Nome = ?", {db::Value::memo(nome)});
    esito.errori = std::move(r->errori);
    // Called with the lock still held, as `scambio` is released only on return.
    if (!esito.errori.empty() && errori) errori();
    return esito;
}

} // namespace diningexchange
