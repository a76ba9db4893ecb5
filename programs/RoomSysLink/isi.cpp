/*
 * Turns check-in and check-out signal files into text records for the room system. `Isi::Ciclo`
 * goes through the signals of each kind, builds the record, appends it to the record file, removes
 * the signal and reports the line to the monitor. A check-in also looks up the guest in the room.
 */
#include "programs/RoomSysLink/isi.h"

#include "programs/links_common/cartella.h"
#include "programs/links_common/ospite.h"
#include "programs/links_common/segnali.h"

#include "archives/room_signals.h"
#include "framework/name_parts.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"

#include <algorithm>
#include <vector>

namespace roomsyslink {

namespace rs = archives::room_signals;

namespace {

std::string parte(const std::string& nome, int n) {
    std::string p = framework::ParteNome(nome, n, framework::ParteNomeForm::withoutCommaStep()).substr(0, 25);
    std::replace(p.begin(), p.end(), ';', ' ');
    return p;
}

} // namespace

// Without a guest the record still goes out, with CLIENTE as the name and a stay from today to
// tomorrow: room 101 starts as `IN;CLIENTE;;101;`.
std::string recordIngresso(const std::string& camera, const std::optional<archives::RoomCard>& ospite, text::Date oggi) {
    if (!ospite)
        return "IN;CLIENTE;;" + camera + ";" + text::toDdmmyyyy(oggi) + ";" + text::toDdmmyyyy(oggi.addDays(1)) + ";1;;";
    return "IN;" + parte(ospite->NomeCliente, 0) + ";" + parte(ospite->NomeCliente, 1) + ";" + camera + ";" +
           links::dataSchermo(ospite->DataArrivo) + ";" + links::dataSchermo(ospite->DataPartenza) + ";1;;";
}

// The room is the fourth field, as in a check-in record.
std::string recordUscita(const std::string& camera) { return "OUT;;;" + camera + ";;;"; }

Isi::Isi(links::Contesto c, links::Monitor monitor) : contesto(std::move(c)), monitor_(std::move(monitor)) {}

void Isi::Ciclo() {
    struct Passo {
        rs::Kind kind;
        const char* riga;
    };
    for (const Passo& p : {Passo{rs::Kind::CheckIn, "CHECK-IN "}, Passo{rs::Kind::CheckOut, "CHECK-OUT "}}) {
        links::ogniSegnale(
            p.kind, contesto.archivi,
            [&](const rs::SignalFile& f) {
                const std::string record =
                    p.kind == rs::Kind::CheckIn
                        ? recordIngresso(f.room,
                                         links::ospiteInCasa(contesto.archivi, f.room, links::Ospite::PrimoComponenteAlbergo1),
                                         contesto.orologio())
                        : recordUscita(f.room);
                // Appending comes before the delete, so if the append throws, the signal is still
                // there for a later cycle.
                files::appendLine(links::fileInCartella(contesto.archivi, contesto.cartella, kFileRecord), record);
                files::kill(f.path);
                monitor_(p.riga + record);
            },
            // Said once; the file stays for a later cycle.
            [this](const std::string& riga) {
                // The whole text is the key, so a different message about the same file is still
                // shown.
                if (segnalati_.insert(riga).second) monitor_(riga);
            },
            contesto.attesa);
    }
}

} // namespace roomsyslink
