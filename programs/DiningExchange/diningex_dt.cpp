#include "programs/DiningExchange/diningex_dt.h"

#include "programs/DiningExchange/addebiti.h"
#include "programs/DiningExchange/clienti_casa.h"
#include "programs/dining_common/errori.h"
#include "programs/dining_common/segnali.h"

#include "framework/unattended.h"

#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/ui/dialogs.h"

#include <optional>

namespace diningexchange {

namespace {

const std::vector<std::string> kImpostazioni{"File Input", "File Output", "Codice Generico"};

using dining::passo;

} // namespace

DiningExDT::DiningExDT(const fs::path& folder)
    : DiningDesk(kImpostazioni), folder_(folder), imp_(impostazioni(folder)) {
    state_.NumeroHotel = 1;
    Label1().clear();
    onTrasferisci = [this](dining::Pasto) { trasferisci(); };
    onScelta = [this] {
        if (esiste(imp_.testo(FileInput), folder_)) passo([&] { CaricaFileInput(); });
    };
    onImpostazione = [this](int i) { passo([&] { imp_.chiedi(static_cast<size_t>(i - 1)); }); };
    onAggiorna = [this] { esporta(); };
    setCycle([this] { Ciclo(); });
    carica([this] { Load(); });
}

void DiningExDT::Load() {
    CreaAddebitiPresi(folder_);
    imp_.creaSeManca();
    imp_.leggi();
    if (!esiste(imp_.testo(FileInput), folder_)) {
        ui::dialogs().message(dining::kFileMancante, dining::kTitoloFileMancante);
        // Without a clerk the name stays: the restaurant has sent nothing yet.
        if (!framework::UnattendedRun::active()) imp_.chiedi(FileInput);
    }
    riempiScelta();
    state_.NumeroHotel = 1;
    if (esiste(imp_.testo(FileInput), folder_)) CaricaFileInput();
}

void DiningExDT::CaricaFileInput() {
    List1->clear();
    if (!esiste(imp_.testo(FileInput), folder_)) return;
    for (const std::string& l : files::readLines(percorso(imp_.testo(FileInput), folder_))) List1->addItem(l);
}

void DiningExDT::trasferisci() {
    passo([&] {
        // The file is gone by the time the question is asked: so is its list.
        TrasferisciAddebiti(folder_, imp_.testo(FileInput), imp_.codice(CodiceGenerico), [this] {
            List1->clear();
            dining::chiediDiVedereErrori(state_, this);
        });
        List1->clear();
    });
}

void DiningExDT::esporta() {
    passo([&] { EsportaClientiCasa(imp_.testo(FileOutput), folder_); });
}

void DiningExDT::Ciclo() {
    const bool input = esiste(imp_.testo(FileInput), folder_);
    if (input) passo([&] { CaricaFileInput(); });
    // A file taken over by a transfer that stopped is finished before anything else.
    if (input || presaInSospeso(folder_, imp_.testo(FileInput))) Trasferisci();
    using archives::room_signals::Kind;
    // At most one signal of each kind a cycle; it goes even when the list was not written.
    for (Kind k : {Kind::CheckIn, Kind::CheckOut}) {
        passo([&] {
            if (std::optional<archives::room_signals::SignalFile> s = dining::primoSegnale(k, folder_)) {
                EsportaClientiCasa(imp_.testo(FileOutput), folder_);
                files::kill(s->path);
            }
        });
    }
}

} // namespace diningexchange
