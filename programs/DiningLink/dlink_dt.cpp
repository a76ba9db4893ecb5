/*
 * Connects the window's buttons, menus and timer to the work of the link. The constructor sets the
 * handlers and then runs Load, which makes the files, reads the settings and fills the list. After
 * that Ciclo does the regular round: it lists the receipts, takes them, then applies check-in and
 * check-out signals to the guest list. The path of the point of sale's database comes from the
 * settings and is resolved again at each use, so a change in the menu counts from the next step.
 */
#include "programs/DiningLink/dlink_dt.h"

#include "programs/DiningLink/clienti_casa.h"
#include "programs/dining_common/errori.h"
#include "programs/dining_common/segnali.h"

#include "framework/unattended.h"

#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/ui/dialogs.h"

namespace dininglink {

namespace {

// Same order as the lines of DiningLink.txt, since a menu entry's position gives the setting it
// changes.
const std::vector<std::string> kImpostazioni{"File Origine", "Codice Pranzo", "Codice Cena", "Codice Bevande Extra",
                                             "Codice Generico"};
// Used when the clerk chooses a meal; the start-up and the cycle list by kCriterio. Here receipts
// with no room are left out.
constexpr char kCriterioElenco[] = "Sospeso > 0 and Annullata = 0 and Camera > '' and (Tipo = 'R' or Tipo = 'F')";

using dining::passo;

} // namespace

DLinkDT::DLinkDT(const fs::path& folder) : DiningDesk(kImpostazioni), folder_(folder), imp_(impostazioni(folder)) {
    state_.NumeroHotel = 1;
    onTrasferisci = [this](dining::Pasto p) { trasferisci(p); };
    onScelta = [this] { scelta(); };
    // Menu entries count from 1 and settings from 0: entry 2 asks for setting 1, CodicePranzo.
    onImpostazione = [this](int i) { passo([&] { imp_.chiedi(static_cast<size_t>(i - 1)); }); };
    onAggiorna = [this] { passo([&] { AggiornaClientiCasa(folder_); }); };
    setCycle([this] { Ciclo(); });
    // Last, because Load needs imp_ and folder_ and the handlers should be in place before the
    // window does anything.
    carica([this] { Load(); });
}

bool DLinkDT::origineEsiste() const {
    try {
        return files::exists(files::windowsPath(imp_.testo(FileOrigine), folder_.empty() ? files::archivesFolder() : folder_).file());
    } catch (const files::Error&) {
        return false;  // a device or a share: no database there
    }
}

void DLinkDT::Load() {
    CreaClientiCasa(folder_);
    CreaPassaRicevute(folder_);
    // The defaults must be written before leggi(), or a first start would have no file to read.
    imp_.creaSeManca();
    imp_.leggi();
    if (!origineEsiste()) {
        // Start-up goes on after this: RiempiElenco and Ciclo test for the file again, so a
        // missing database stops the receipts but not the signals.
        ui::dialogs().message(kFileMancante, kTitoloFileMancante);
        // Without a clerk nobody names another: no receipt can be taken.
        if (framework::UnattendedRun::active()) framework::UnattendedRun::fail(framework::ExitStatus::NotDone);
        else imp_.chiedi(FileOrigine);
    }
    riempiScelta();
    framework::impostaColonne(colonne_, {{"Tipo", "Tipo", 4, "S", "L"},
                                         {"N.Doc.", "Numero", 6, "N", "R"},
                                         {"Data", "Data", 10, "S", "L"},
                                         {"Importo", "Totale", 10, "N", "R"},
                                         {"Cam.", "Camera", 4, "S", "L"},
                                         {"Intestazione", "Denom", 30, "S", "L"}});
    state_.NumeroHotel = 1;
    RiempiElenco(kCriterio);
}

void DLinkDT::RiempiElenco(const std::string& criterio) {
    // The list stays as it is when the database is missing.
    if (!origineEsiste()) return;
    const fs::path p = files::windowsPath(imp_.testo(FileOrigine), folder_.empty() ? files::archivesFolder() : folder_).file();
    db::Database pos = db::Database::open(files::fromPath(p.filename()), p.parent_path(), true);
    // The criterion selects in SQL, where Str$ of Ora knows it is a time; every row selected then
    // meets the list's own criterion (a criterion alone reads a Date/Time as a bare number).
    db::Recordset rs = pos.openRecordset("Select * From Fatture Where " + criterio, db::RecordsetType::Snapshot);
    // The point of sale's Data is already dd/mm/yy text: shown as it stands, not read as yyyymmdd.
    framework::RiempiLista(rs, "Annullata = 0", *List1, Label1(), colonne_, 9999, state_.CodiceAssistenza,
                           {.rewriteDates = false});
}

// Read from the settings at each transfer, so a code changed in the menu serves the next receipts
// without a restart.
Codici DLinkDT::codici() const {
    return {imp_.codice(CodicePranzo), imp_.codice(CodiceCena), imp_.codice(CodiceBevande), imp_.codice(CodiceGenerico)};
}

void DLinkDT::trasferisci(dining::Pasto pasto) {
    passo([&] {
        // The callback runs once for each receipt that gave errors, in the middle of the transfer,
        // and not once at the end.
        TrasferisciRicevute(folder_, imp_.testo(FileOrigine), codici(), pasto,
                            [this] { dining::chiediDiVedereErrori(state_, this); });
    });
}

void DLinkDT::scelta() {
    passo([&] { RiempiElenco(kCriterioElenco + dining::condizionePasto(pasto())); });
}

void DLinkDT::Ciclo() {
    if (origineEsiste()) {
        // Listed before the transfer, which sets Annullata to 1: the list shows only rows with 0,
        // so afterwards the receipts just taken would no longer appear.
        passo([&] { RiempiElenco(kCriterio); });
        Trasferisci();
    }
    using archives::room_signals::Kind;
    // Outside the test above, so the guest list follows the signals even without the point of
    // sale's database. Check-ins go first: a room whose two signals are both used in one cycle
    // ends with the blank name.
    passo([&] { dining::usaSegnali(Kind::CheckIn, [&](const std::string& c) { AggiornaCamera(c, "1", folder_); }, folder_); });
    passo([&] { dining::usaSegnali(Kind::CheckOut, [&](const std::string& c) { AggiornaCamera(c, "0", folder_); }, folder_); });
}

} // namespace dininglink
