/*
 * Exchanges text files with the room system. Each cycle first turns the hotel's room signals into
 * numbered event files in the outgoing folder, then takes the files of the incoming folder one by
 * one: a purchase becomes a pay-TV line, a request for the account is answered with the guest's
 * charges, a message is shown and replied to. The number in the settings file is shared by the
 * workstations, so it is raised under one lock, and received files are handled under another. A
 * signal or request is deleted after its work is done, so that a failure does not lose it.
 */
#include "programs/InRoomLink/idea.h"

#include "programs/InRoomLink/tracciati.h"
#include "programs/links_common/aggiunta.h"
#include "programs/links_common/cartella.h"
#include "programs/links_common/segnali.h"

#include "archives/definitions.h"
#include "archives/room_signals.h"
#include "framework/input_normaliser.h"
#include "framework/name_parts.h"
#include "framework/postazioni.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/files/named_lock.h"
#include "platform/files/windows_path.h"
#include "platform/shell/settings.h"
#include "platform/text/format.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <memory>
#include <stdexcept>

namespace inroomlink {

namespace rs = archives::room_signals;
namespace fs = std::filesystem;

namespace {

std::string oggi(text::Date d) { return text::Format(d, "yyyy/mm/dd"); }
std::string adesso(text::Date d) { return text::Format(d, "hh:mm:ss"); }

// Accepts digits alone, at most nine of them: the largest, 999999999, still fits a 32-bit long, so
// the conversions that follow cannot overflow. Empty text, signs and blanks are refused.
bool intero(const std::string& s) {
    return !s.empty() && s.size() <= 9 && s.find_first_not_of("0123456789") == std::string::npos;
}

// Finds the first component of the room's party in hotel 1 who is not marked as departed; with
// several, the lowest NumeroProgressivo wins. No row gives nullopt, which callers treat as an
// empty room. Null texts become empty and a Null ContoExtra becomes account 0.
std::optional<Ospite> ospiteInCasa(const fs::path& archivi, const std::string& camera) {
    db::Database d = db::Database::open(archives::file::SchedaCliente, archivi, true);
    db::Recordset r = d.openRecordset(
        "SELECT NumeroProgressivo, NomeCliente, DataArrivo, DataPartenzaReale, Sesso, Nazione, ContoExtra FROM "
        "Scheda_Cliente WHERE NumeroCamera = ? AND NumeroHotel = 1 AND (Partito Is Null Or Partito <> 'S') AND "
        "NumeroComponente = 1 ORDER BY NumeroProgressivo",
        db::RecordsetType::Snapshot, {db::Value(camera)});
    if (r.eof()) return std::nullopt;
    auto t = [&](const char* f) { return r.value(f).isNull() ? std::string() : r.value(f).toText(); };
    Ospite o;
    o.NumeroProgressivo = r.value("NumeroProgressivo").toLong();
    o.NomeCliente = t("NomeCliente");
    o.DataArrivo = t("DataArrivo");
    o.DataPartenzaReale = t("DataPartenzaReale");
    o.Sesso = t("Sesso");
    o.Nazione = t("Nazione");
    o.ContoExtra = r.value("ContoExtra").isNull() ? 0 : r.value("ContoExtra").toInt();
    return o;
}

} // namespace

// Reads the settings by line position: outgoing folder, last number used, incoming folder, second
// folder. A missing file or a short one leaves the defaults for the rest. A second line that is
// not a number throws instead of counting from zero again, which would reuse names already given.
Impostazioni leggiImpostazioni(const fs::path& archivi) {
    Impostazioni i;
    const fs::path p = files::resolve(archivi, kImpostazioni);
    if (!files::exists(p)) return i;
    const std::vector<std::string> l = files::readLines(p);
    if (l.size() > 0) i.uscita = l[0];
    if (l.size() > 1) {
        const std::string n = text::Trim(l[1]);
        if (!intero(n)) throw files::Error(13, std::string(kImpostazioni) + ": la riga 2 non è un numero: " + l[1]);
        i.numero = std::stol(n);
    }
    if (l.size() > 2) i.entrata = l[2];
    if (l.size() > 3) i.secondo = l[3];
    return i;
}

// Rewrites the whole file in the order leggiImpostazioni reads it. Call it under the IdeaNumero
// lock with freshly read values, or a number raised by another workstation is put back.
void scriviImpostazioni(const fs::path& archivi, const Impostazioni& i) {
    files::writeLines(files::resolve(archivi, kImpostazioni), {i.uscita, std::to_string(i.numero), i.entrata, i.secondo});
}

void preparaArchivi(const fs::path& archivi) {
    const fs::path p = files::resolve(archivi, kPayTvInfo);
    if (!files::exists(p)) files::writeLines(p, {kPayTvInfoIniziale});
}

std::string recordIngresso(const std::string& camera, const std::optional<Ospite>& o, text::Date ora) {
    if (!o)
        return record({{kCodice, "01"}, {kCamera, camera}, {kData, oggi(ora)}, {kOra, adesso(ora)},
                       {kOspite, "OSPITE"}, {kSesso, "M"}, {kNazione, "I"}});
    const auto form = framework::ParteNomeForm::withoutCommaStep();
    return record({{kCodice, "01"}, {kCamera, camera}, {kData, dataIdea(o->DataArrivo)}, {kOra, "18:00:00"},
                   {kNome, framework::ParteNome(o->NomeCliente, 1, form)},
                   {kNome, framework::ParteNome(o->NomeCliente, 0, form)}, {kSesso, o->Sesso}, {kNazione, o->Nazione}});
}

// The hour is a fixed 11:00:00 when the guest is still found in house; otherwise date and hour are
// those of the moment.
std::string recordUscita(const std::string& camera, const std::optional<Ospite>& o, text::Date ora) {
    if (!o) return record({{kCodice, "02"}, {kCamera, camera}, {kData, oggi(ora)}, {kOra, adesso(ora)}});
    return record({{kCodice, "02"}, {kCamera, camera}, {kData, dataIdea(o->DataPartenzaReale)}, {kOra, "11:00:00"}});
}

// The text follows the fixed fields as it stands, outside record(), so it takes whatever length it
// has.
std::string recordMessaggio(const std::string& camera, const std::string& testo, text::Date ora) {
    return record({{kCodice, "04"}, {kCamera, camera}, {kData, oggi(ora)}, {kOra, adesso(ora)}}) + testo;
}

// The first date and hour stay empty; the second pair is the time of the call. The date is turned
// round: 05/03/2025 with 07:30 gives 2025/03/05 and 07:30:00.
std::string recordSveglia(const std::string& interno, const std::string& d, const std::string& hhmm) {
    return record({{kCodice, "05"}, {kInterno, interno}, {kData, ""}, {kOra, ""},
                   {kData, caratteri(d, 7, 10) + "/" + caratteri(d, 4, 5) + "/" + caratteri(d, 1, 2)},
                   {kOra, hhmm + ":00"}});
}

Idea::Idea(links::Contesto c, links::Monitor monitor) : contesto(std::move(c)), monitor_(std::move(monitor)) {}

// Resolves a made-up file name and keeps its parent, so a folder setting is read by the same rule
// as the files written into it.
fs::path Idea::cartella(const std::string& c) const {
    return links::fileInCartella(contesto.archivi, c, "x").parent_path();
}

namespace {

// The number of IdeaSetup.txt is read, raised and written by one link at a time: two links of
// two workstations would otherwise give two events the same file.
std::unique_ptr<files::NamedLock> bloccaNumero(const links::Contesto& c) {
    auto l = std::make_unique<files::NamedLock>(c.archivi.empty() ? files::archivesFolder() : c.archivi, "IdeaNumero");
    // The lock comes back held and lasts as long as the caller keeps the pointer. When it cannot
    // be had in time the exception comes before the number is touched.
    if (!framework::takeShortLock(*l, c.attesa))
        throw std::runtime_error(std::string(kImpostazioni) + " in uso da un'altra postazione");
    return l;
}

} // namespace

// Changes one folder, the outgoing one for `indice` 1 and otherwise the incoming one, provided it
// is still `letta`, the value the user started from. It shares the IdeaNumero lock with the event
// files because folder and number live in the same file.
void cambiaCartella(const fs::path& archivi, int indice, const std::string& letta, const std::string& cartella) {
    files::NamedLock lock(archivi.empty() ? files::archivesFolder() : archivi, "IdeaNumero");
    auto campo = [indice](Impostazioni& i) -> std::string& { return indice == 1 ? i.uscita : i.entrata; };
    framework::writeIfUnchanged(
        lock, framework::LoadedRecord(framework::Rows{{db::Value(letta)}}),
        [&] {
            Impostazioni ora = leggiImpostazioni(archivi);
            return framework::Rows{{db::Value(campo(ora))}};
        },
        std::string("la cartella di ") + (indice == 1 ? "scrittura" : "lettura") + " impostata in " + kImpostazioni,
        [&] {
            // Read again just before writing, so that a number raised since the user opened the
            // settings is kept.
            Impostazioni ora = leggiImpostazioni(archivi);
            campo(ora) = cartella;
            scriviImpostazioni(archivi, ora);
        });
}

// The caller must hold the IdeaNumero lock. The new number is saved before the event file exists:
// if writing that file fails a number is skipped, but none is given twice. With 41 stored, 42 is
// saved and the name ends in 42.txt.
fs::path Idea::numeroSeguente(bool risposta, long& numero) {
    Impostazioni i = leggiImpostazioni(contesto.archivi);
    ++i.numero;
    scriviImpostazioni(contesto.archivi, i);
    numero = i.numero;
    const std::string nome = std::string(risposta ? kPrefissoRisposta : kPrefissoUscita) + std::to_string(i.numero) + ".txt";
    return links::fileInCartella(contesto.archivi, i.uscita, nome);
}

// Uses up a number even if the caller never writes the file. The lock ends on return, but the name
// is already the caller's own.
fs::path Idea::prossimoFile(bool risposta) {
    const auto blocco = bloccaNumero(contesto);
    long n = 0;
    return numeroSeguente(risposta, n);
}

// Keeps the lock until the lines are written, and returns the number for the monitor.
long Idea::scriviUscita(const std::vector<std::string>& righe, bool risposta) {
    const auto blocco = bloccaNumero(contesto);
    long n = 0;
    files::writeLines(numeroSeguente(risposta, n), righe);
    return n;
}

// The cycle runs again and again, so a lasting trouble would fill the monitor; a line already in
// `segnalati_` is not repeated.
void Idea::avvisoUnaVolta(const std::string& riga) {
    if (segnalati_.insert(riga).second) monitor_(riga);
}

void Idea::Ciclo() {
    segnali();
    ricevuti();
}

void Idea::segnali() {
    struct Passo {
        rs::Kind kind;
        const char* riga;
    };
    // Arrivals go out before departures, and departures before messages, whatever the order in
    // which the signals were left.
    for (const Passo& p : {Passo{rs::Kind::CheckIn, "CHECK-IN "}, Passo{rs::Kind::CheckOut, "CHECK-OUT "},
                           Passo{rs::Kind::RoomMessage, "MESSAGGIO "}}) {
        links::ogniSegnale(
            p.kind, contesto.archivi,
            [&](const rs::SignalFile& f) {
                const text::Date ora = contesto.orologio();
                std::string r;
                if (p.kind == rs::Kind::RoomMessage) {
                    // Just the first line of the signal is sent; an empty file gives an empty
                    // message.
                    const std::vector<std::string> l = files::readLines(f.path);
                    r = recordMessaggio(f.room, l.empty() ? std::string() : l.front(), ora);
                } else {
                    const std::optional<Ospite> o = ospiteInCasa(contesto.archivi, f.room);
                    r = p.kind == rs::Kind::CheckIn ? recordIngresso(f.room, o, ora) : recordUscita(f.room, o, ora);
                }
                // The event is written before the signal is deleted: if writing throws, the signal
                // is still there.
                const long n = scriviUscita({r});
                files::kill(f.path);
                monitor_(p.riga + f.room + " (file " + std::to_string(n) + ")");
            },
            [this](const std::string& riga) { avvisoUnaVolta(riga); }, contesto.attesa);
    }
}

void Idea::ricevuti() {
    std::vector<files::DirEntry> lista;
    try {
        const Impostazioni imp = leggiImpostazioni(contesto.archivi);
        const fs::path entrata = cartella(imp.entrata);
        // Our own event files carry the same names: read back, an account line would be charged.
        std::error_code ec;
        // With the error code given, a folder that does not exist makes this false instead of
        // throwing, and the check that follows reports the missing one.
        if (fs::equivalent(entrata, cartella(imp.uscita), ec)) {
            avvisoUnaVolta("Le cartelle dei dati in entrata e in uscita coincidono: nessun file ricevuto letto");
            return;
        }
        if (!files::isFolder(entrata)) {
            avvisoUnaVolta("Cartella dei dati in entrata mancante: " + imp.entrata);
            return;
        }
        // The list is taken without a lock, so a name in it may be gone by the time its turn
        // comes.
        lista = files::list(entrata, kRicevuti);
    } catch (const std::exception& e) {
        avvisoUnaVolta(std::string("Cartella dei dati in entrata: ") + e.what());
        return;
    }
    // Each file handled and deleted under one lock, if still there: the link of another
    // workstation may have taken it meanwhile, and a request is answered, a message stored once.
    for (const files::DirEntry& e : lista) {
        // Taken afresh for each file, which lets another workstation in between two of them.
        // Replies written meanwhile take IdeaNumero inside this lock, so code holding IdeaNumero
        // must not go on to ask for this one.
        files::NamedLock blocco(contesto.archivi.empty() ? files::archivesFolder() : contesto.archivi, "IdeaRicevuti");
        if (!framework::takeShortLock(blocco, contesto.attesa)) return;  // the rest waits for the next cycle
        if (files::exists(e.path)) ricevuto(e.path, e.name);
    }
}

// Handles one file and settles what becomes of it: deleted after an account request or a message,
// renamed with kScartato after an exception. `riga` and `camera` are declared outside the try so
// that the error line can show as much as had been read.
void Idea::ricevuto(const fs::path& file, const std::string& nome) {
    std::string riga, camera;
    try {
        const std::vector<std::string> l = files::readLines(file);
        riga = l.empty() ? std::string() : l.front();
        const Ricevuto r = leggiRicevuto(riga);
        camera = r.camera;
        // A purchase returns before the common delete, since acquisto() itself removes the file or
        // leaves it waiting.
        if (r.tipo == "03") return acquisto(riga, file);
        if (r.tipo == "06")
            conto(camera);
        else if (r.tipo == "04")
            messaggio(riga, camera);
        else
            throw std::runtime_error("tipo di record sconosciuto: " + r.tipo);
        files::kill(file);
    } catch (const std::exception& e) {
        monitor_("Errore dopo messaggio : " + riga + " su camera " + camera + " (" + e.what() + ")");
        // Kept aside under a name the cycle does not take again.
        try {
            files::replace(file, file.string() + kScartato);
        } catch (const std::exception& e2) {
            avvisoUnaVolta(nome + ": " + e2.what());
        }
    }
}

// Adds the purchase as one line to the pay-TV file. A malformed line throws and the file is set
// aside, while a missing folder or a busy file is a plain return that leaves the purchase for the
// next cycle.
void Idea::acquisto(const std::string& riga, const fs::path& file) {
    const Acquisto a = leggiAcquisto(riga);  // a refusal keeps the file aside
    const std::string hotel = files::env("HOTEL", files::NameCase::Exact);
    fs::path cartellaHotel;
    if (!text::Trim(hotel).empty()) cartellaHotel = files::filePath(hotel);
    // Reported and not thrown: an exception would make ricevuto() set aside a good purchase.
    if (cartellaHotel.empty() || !files::isFolder(cartellaHotel)) {
        avvisoUnaVolta(files::fromPath(file.filename()) +
                       ": cartella HOTEL non impostata o mancante, l'acquisto resta in attesa");
        return;
    }
    const fs::path semaforo = files::resolve(cartellaHotel, kSemaforo);
    // The first line of this file picks the one to add to: "A" means PAYTV1.DAT, anything else, an
    // empty file included, PAYTV2.DAT. A missing file is started at "A".
    if (!files::exists(semaforo)) files::writeLines(semaforo, {"A"});
    const std::vector<std::string> s = files::readLines(semaforo);
    const fs::path dat = files::resolve(cartellaHotel, (!s.empty() && s.front() == "A") ? "PAYTV1.DAT" : "PAYTV2.DAT");
    // Taken first under a name no cycle reads, so that a failure after the charge line can
    // never bring the same purchase in twice.
    const fs::path preso = file.string() + kInCorso;
    files::rename(file, preso);
    const links::Esito esito = links::aggiungiRighe(dat, {rigaPayTv(a)});
    // The line was not added, so the file gets its own name back; under kInCorso no cycle would
    // find it again.
    if (esito != links::Esito::Fatto) {
        files::rename(preso, file);  // tried again at the next cycle
        avvisoUnaVolta(files::fromPath(dat.filename()) + (esito == links::Esito::Occupato ? " in uso" : " non scrivibile") +
                       ": l'acquisto resta in attesa");
        return;
    }
    files::removeIfPresent(preso);
    monitor_("PAY-TV " + rigaPayTv(a));
}

// Answers a request with one event file holding a record for each charge on the guest's extra
// account. An empty room or an account without charges is told to the monitor and writes no file;
// the request then counts as handled and is deleted by ricevuto().
void Idea::conto(const std::string& camera) {
    preparaArchivi(contesto.archivi);
    (void)files::readLines(files::resolve(contesto.archivi, kPayTvInfo));
    const std::optional<Ospite> o = ospiteInCasa(contesto.archivi, camera);
    if (!o) {
        monitor_("VISUALIZZA CONTO n. - camera " + camera + " senza ospite");
        return;
    }
    std::string sql =
        "SELECT DataAddebito, Descrizione, Importo FROM Conto_Cliente WHERE CodiceCliente = ? AND NumeroConto = ?";
    // The values must stand in the order of the question marks; the optional exclusion adds its
    // text and its value together, and ORDER BY has to come after it.
    std::vector<db::Value> par{db::Value::longValue(static_cast<std::int32_t>(o->NumeroProgressivo)),
                               db::Value::integer(static_cast<std::int16_t>(o->ContoExtra))};
    const std::string esclusa = text::Trim(shell::getSetting(shell::kApplication, kSezione, kVoceEsclusa));
    if (!esclusa.empty()) {
        // A setting that is not a number stops the answer, so that charges meant to be left out
        // are not sent to the room.
        if (!intero(esclusa)) throw std::runtime_error(std::string(kVoceEsclusa) + " non è un numero: " + esclusa);
        sql += " AND VoceAddebito <> ?";
        par.push_back(db::Value::longValue(static_cast<std::int32_t>(std::stol(esclusa))));
    }
    sql += " ORDER BY DataAddebito, VoceFattura";
    db::Database d = db::Database::open("Conto_Cliente.mdb", contesto.archivi, true);
    db::Recordset r = d.openRecordset(sql, db::RecordsetType::Snapshot, par);
    // Taken once, with the seconds at 00, so the records of one answer carry the same hour.
    const std::string ora = text::Format(contesto.orologio(), "hh:mm") + ":00";
    std::vector<std::string> righe;
    for (; !r.eof(); r.moveNext()) {
        // A Null amount counts as zero. The format asks for at least four whole digits and two
        // decimals: 12.5 becomes 0012 and 50.
        const db::Value imp = r.value("Importo");
        const std::string importo =
            framework::Sistema(text::Format(imp.isNull() ? text::Currency() : imp.toCurrency(), "0000.00"), 4);
        righe.push_back(record({{kCodice, "03"},
                                {kCamera, camera},
                                {kProgressivo, std::to_string(o->NumeroProgressivo)},
                                {kData, dataIdea(r.value("DataAddebito").isNull() ? "" : r.value("DataAddebito").toText())},
                                {kOra, ora},
                                {kDescrizione, r.value("Descrizione").isNull() ? "" : r.value("Descrizione").toText()},
                                {kImporto, importo}}));
    }
    // Tested before scriviUscita(), so an empty account uses up no number.
    if (righe.empty()) {
        monitor_("VISUALIZZA CONTO n. " + std::to_string(o->NumeroProgressivo) + " camera " + camera + ": nessun addebito");
        return;
    }
    const long n = scriviUscita(righe);
    monitor_("VISUALIZZA CONTO n. " + std::to_string(o->NumeroProgressivo) + " camera " + camera + " (file " +
             std::to_string(n) + ")");
}

namespace {

// Breaks the text into rows of 40 bytes for the message box, without regard to words: 90 bytes
// give rows of 40, 40 and 10, each closed by CR LF. Empty text gives no row.
std::string aCapo40(const std::string& t) {
    std::string out;
    for (size_t i = 0; i < t.size(); i += 40) out += t.substr(i, 40) + "\r\n";
    return out;
}

} // namespace

// Shows the message or alarm at the desk, or records the room as ready, then replies. The reply
// comes last and goes out for unknown codes too; an exception on the way means no reply, and the
// file is set aside.
void Idea::messaggio(const std::string& riga, const std::string& camera) {
    const Messaggio m = leggiMessaggio(riga);
    const bool uno = m.flag == "1";
    const std::string dispositivo = "\r\nNEL DISPOSITIVO DELLA CAMERA " + camera;
    auto box = [](const std::string& testo, const char* titolo) { ui::dialogs().message(testo, titolo, ui::Icon::Warning); };
    auto nonCodificato = [&] { box("ATTENZIONE! MESSAGGIO NON CODIFICATO" + dispositivo, "MESSAGGIO"); };
    auto testo = [&] { box(aCapo40(m.testo) + "\r\nDALLA CAMERA " + camera, "MESSAGGIO"); };
    // Code 000 is shown whatever its flag; 001 to 004 count only with flag "1". Code 003 with flag
    // "0", for instance, falls through to the box for messages not recognised.
    if (m.codice == "000" || (m.codice == "004" && uno))
        testo();
    else if (m.codice == "001" && uno)
        box("ATTENZIONE! VERIFICARE CONNESSIONE ALLA RETE" + dispositivo, "ALLARME");
    else if (m.codice == "002" && uno)
        box("ATTENZIONE! BATTERIE A BASSO LIVELLO DI CARICA" + dispositivo, "ALLARME");
    else if (m.codice == "003" && uno) {
        db::Database d = db::Database::open(archives::file::NumeriCamere, contesto.archivi);
        // The count of rows changed tells whether the room exists. Only then are the workstations
        // given their T files, named by number: T1, T2 and so on.
        if (d.execute("UPDATE NumeriCamere SET Agibile = ? WHERE NumeroCamera = ?",
                      {db::Value(archives::NumeriCamere::kAgibile), db::Value(camera)}) > 0)
            framework::scriviPerPostazione(contesto.archivi, [](int n) { return std::string("T").append(std::to_string(n)); }, " \r\n");
        else
            monitor_("Camera " + camera + " non trovata in NumeriCamere");
    } else
        nonCodificato();
    // The reply is the received line itself, its first 290 characters, with "0" added at the end.
    const std::string risposta = caratteri(riga, 1, 290) + "0";
    scriviUscita({risposta}, true);
    monitor_("RISPOSTA : " + risposta);
}

} // namespace inroomlink
