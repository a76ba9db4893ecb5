/*
 * Goes through five kinds of signal file in a fixed order, takes one file of each, builds its
 * command lines and appends them to the command file. The steps checkIn, duplicato and daRighe
 * answer Elimina or Resta, and Ciclo deletes the signal only on Elimina. The append comes before
 * the deletion, so a command file that cannot be written leaves the signal for a later cycle. What
 * a step throws ends in Ciclo, where dopo_ and segnalati_, kept from one cycle to the next, settle
 * which file comes next and whether the monitor is told again.
 */
#include "programs/KeyCardLink/perseo.h"

#include "programs/links_common/aggiunta.h"
#include "programs/links_common/cartella.h"
#include "programs/links_common/ospite.h"
#include "programs/links_common/segnali.h"

#include "framework/name_parts.h"
#include "platform/files/environment.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

namespace keycardlink {

namespace rs = archives::room_signals;

namespace {

// More keys than any room takes: a trigger asking for them is refused as a slip, before it
// fills the command file.
constexpr long kChiaviMassime = 99;

std::string dodici(const std::string& data) { return data + " 12:00"; }

} // namespace

int stazione(int pcLocal) { return pcLocal + 1; }

int pcLocal() { return files::env("PCLocal").empty() ? 0 : files::workstationNumber(); }

// Room "A12" at station 2 with CheckOut gives "2,3,A,A12". An empty room gives two empty fields,
// since substr(0, 1) accepts an empty string.
std::string testata(int stazione, Comando codice, const std::string& camera) {
    return std::to_string(stazione) + "," + std::to_string(codice) + "," + camera.substr(0, 1) + "," + camera;
}

Perseo::Perseo(links::Contesto c, links::Monitor monitor) : contesto(std::move(c)), monitor_(std::move(monitor)) {}

std::string Perseo::scriviComandi(const std::vector<std::string>& comandi) {
    // Starts as a failure, so an exception from the folder or the append ends in "ERR" like a held
    // file does.
    links::Esito e = links::Esito::Errore;
    try {
        e = links::aggiungiRighe(links::fileInCartella(contesto.archivi, contesto.cartella, kFileComandi), comandi);
    } catch (const files::Error&) {
        // A folder naming a device or a share: as any other folder that cannot be written.
    }
    if (e != links::Esito::Fatto) return kErr;
    for (const std::string& c : comandi) monitor_(c);
    return kOk;
}

std::string Perseo::ScriviFileINP(const std::string& Comando) { return scriviComandi({Comando}); }

// A guest in the archive wins: the key trigger is looked for only when the room has none, so the
// trigger of an occupied room is left alone.
Perseo::Fine Perseo::checkIn(const std::string& camera) {
    const int st = stazione(contesto.postazione);
    if (auto g = links::ospiteInCasa(contesto.archivi, camera, links::Ospite::QualsiasiScheda)) {
        // The second part of the name goes before the first: "ALFA BETA" gives "BETA,ALFA". A
        // single word such as "UNICO" gives "UNICO,", whose empty field keeps the dates in their
        // places.
        const std::string c = testata(st, CheckIn, camera) + "," + framework::ParteNome(g->NomeCliente, 0) + "," +
                              framework::ParteNome(g->NomeCliente, 1) + "," + dodici(links::dataSchermo(g->DataArrivo)) +
                              "," + dodici(links::dataSchermo(g->DataPartenza));
        return ScriviFileINP(c) == kOk ? Fine::Elimina : Fine::Resta;
    }
    const std::filesystem::path kcl = files::resolve(contesto.archivi, rs::fileName(Kind::KeyTrigger, camera));
    if (!files::exists(kcl)) return Fine::Elimina;
    const rs::KeyTrigger t = rs::readKeyTrigger(kcl);
    if (t.keys > kChiaviMassime)
        throw files::Error(6, "Troppe chiavi richieste (" + std::to_string(t.keys) + ")");
    // No keys asked: nothing to send, and the trigger waits for the front office to mend it.
    if (t.keys <= 0) return Fine::Elimina;
    std::vector<std::string> chiavi;
    // No blank is put before "12:00" here, unlike in dodici: the trigger's dates have to bring
    // their own.
    for (long i = 1; i <= t.keys; ++i)
        chiavi.push_back(testata(st, CheckIn, camera) + ",CLIENTE" + std::to_string(i) + ",CAMERA N. " + camera + "," +
                         t.arrival + "12:00," + t.departure + "12:00");
    // Every key or none: the trigger goes only once all its keys are written.
    if (scriviComandi(chiavi) != kOk) return Fine::Resta;
    files::kill(kcl);
    return Fine::Elimina;
}

Perseo::Fine Perseo::duplicato(const std::string& camera) {
    if (!links::ospiteInCasa(contesto.archivi, camera, links::Ospite::QualsiasiScheda)) {
        monitor_("Camera " + camera + " non occupata!");
        return Fine::Elimina;
    }
    return ScriviFileINP(testata(stazione(contesto.postazione), Duplicato, camera)) == kOk ? Fine::Elimina : Fine::Resta;
}

// A check-out needs only the room from the file's name, so its content is not read. The other two
// kinds check the number of lines before indexing them, and a short file throws instead of giving
// half a command.
Perseo::Fine Perseo::daRighe(Kind kind, const rs::SignalFile& f) {
    const int st = stazione(contesto.postazione);
    std::string c;
    if (kind == Kind::CheckOut) {
        c = testata(st, CheckOut, f.room);
    } else {
        const std::vector<std::string> righe = files::readLines(f.path);
        if (kind == Kind::StayChange) {
            if (righe.size() < 4) throw files::Error(62, "Il file " + f.name + " ha meno di quattro righe");
            c = testata(st, CambioSoggiorno, f.room) + "," + dodici(righe[2]) + "," + dodici(righe[3]);
        } else {
            if (righe.empty()) throw files::Error(62, "Il file " + f.name + " è vuoto");
            c = testata(st, EventoS, f.room) + "," + righe[0].substr(0, 1) + "," + righe[0];
        }
    }
    return ScriviFileINP(c) == kOk ? Fine::Elimina : Fine::Resta;
}

std::optional<rs::SignalFile> Perseo::prossimo(Kind kind) {
    std::vector<rs::SignalFile> l = rs::list(kind, contesto.archivi);
    if (l.empty()) return std::nullopt;
    auto d = dopo_.find(kind);
    // With CKC1 and CKC2 listed and CKC1 the last to fail, i is 0 and CKC2 is taken. If CKC1 is
    // alone, (0 + 1) % 1 brings it back. A failed file that has since gone matches nothing, and
    // the first of the list is taken.
    if (d != dopo_.end())
        for (size_t i = 0; i < l.size(); ++i)
            if (l[i].name == d->second) return std::move(l[(i + 1) % l.size()]);
    return std::move(l.front());
}

void Perseo::Ciclo() {
    for (Kind kind : {Kind::CheckIn, Kind::DuplicateKey, Kind::CheckOut, Kind::StayChange, Kind::SEvent}) {
        std::optional<rs::SignalFile> f;
        try {
            f = prossimo(kind);
            if (!f) continue;
            links::conSegnale(*f, kind, contesto.archivi, [&] {
                const Fine esito = kind == Kind::CheckIn        ? checkIn(f->room)
                                   : kind == Kind::DuplicateKey ? duplicato(f->room)
                                                                : daRighe(kind, *f);
                if (esito == Fine::Elimina) files::kill(f->path);
            }, contesto.attesa);
            // Reached after Resta too: a held command file is no fault of the signal, so the next
            // cycle starts again from the first file.
            dopo_.erase(kind);
        } catch (const std::exception& e) {
            // Bad content, an unreadable archive, a file that cannot go: said once, and the
            // file stays while the next of its kind gets its turn.
            if (!f) {
                if (segnalati_.insert(e.what()).second) monitor_(e.what());
                continue;
            }
            dopo_[kind] = f->name;
            const std::string riga = f->name + ": " + e.what();
            // The name is part of the key, so the same reason is still told for another file.
            if (segnalati_.insert(riga).second) monitor_(riga);
        }
    }
}

} // namespace keycardlink
