/*
 * Computes statistics for a period day by day and brings them into the archives, reporting the
 * outcome as a RunResult. eseguiPeriodo checks the dates, takes the locks, checks the archive
 * files, and sets aside days that both archives already record. The procedures then fill two
 * in-memory tables, which salvaCopie writes to the work copies and, for Corrente, CopiaStats
 * merges into the stores. The recorded days must be read under the lock: otherwise another run
 * could record the same days between that reading and the merge.
 */
#include "programs/daytally_common/run.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/files/files.h"
#include "platform/files/named_lock.h"
#include "platform/text/dates.h"

#include <optional>
#include <set>

namespace daytally {

namespace {

std::string elenco(const std::vector<std::string>& days) {
    std::string s;
    for (const std::string& d : days) s += (s.empty() ? "" : ", ") + d;
    return s;
}

bool exists(const fs::path& folder, std::string_view name) { return files::exists(files::resolve(folder, name)); }

void remove(const fs::path& folder, std::string_view name) {
    fs::path p = files::resolve(folder, name);
    if (files::exists(p)) files::kill(p);
}

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Work copies of a run that stops go with it, so the next run finds none to remove.
struct CopiesOfThisRun {
    const fs::path& folder;
    // Stays false for the older build, whose work databases are its lasting archives and must
    // survive a failed run.
    bool armed = false;
    ~CopiesOfThisRun() {
        if (!armed) return;
        files::removeIfPresent(files::resolve(folder, kDettaglioA));
        files::removeIfPresent(files::resolve(folder, kRiepiloghiA));
    }
};

} // namespace

std::string didascaliaGiorno(std::string_view D) { return std::string(D) + " Attendere, aggiornamento dati..."; }

// Both ends are included: 28/02/2001 to 02/03/2001 gives three days. An unreadable date and a
// reversed period both give an empty list, so the caller checks the dates first to tell them
// apart.
std::vector<std::string> giorniDelPeriodo(std::string_view dal, std::string_view al) {
    std::vector<std::string> out;
    std::optional<text::Date> a = text::parseDdmmyyyy(dal), b = text::parseDdmmyyyy(al);
    if (!a || !b || *b < *a) return out;
    for (text::Date d = *a; d <= *b; d = d.addDays(1)) out.push_back(text::toDdmmyyyy(d));
    return out;
}

fs::path cartellaStatistiche(const RunSettings& s) {
    return s.conDirov() ? archives::dirovFolder() : s.cartella;
}

RunResult eseguiPeriodo(const RunSettings& settings, std::string_view dal, std::string_view al,
                        const std::vector<NamedProcedure>& procedure, Progress& progress) {
    RunResult result;
    if (!text::parseDdmmyyyy(dal) || !text::parseDdmmyyyy(al)) {
        result.esito = RunResult::Esito::DateNonValide;
        return result;
    }
    std::vector<std::string> days = giorniDelPeriodo(dal, al);
    if (days.empty()) {
        result.esito = RunResult::Esito::DateInvertite;
        return result;
    }
    const bool corrente = settings.build == Build::Corrente;
    const fs::path& folder = settings.cartella;
    try {
        Cartelle cartelle{folder, cartellaStatistiche(settings)};
        // One run per archives folder, and per stores folder when they differ.
        files::NamedLock lock(folder, kNomeBlocco);
        // fs::equivalent compares the folders themselves, not their spelling, so one folder named
        // in two ways takes one lock. On an error it yields false and the second lock is tried.
        // Both locks outlast `cleanup`, which is declared later and so destroyed earlier: the
        // copies go while the folder is still locked.
        std::optional<files::NamedLock> storesLock;
        std::error_code ec;
        if (corrente && !fs::equivalent(folder, cartelle.statistiche, ec)) storesLock.emplace(cartelle.statistiche, kNomeBlocco);
        if (!lock.tryLock() || (storesLock && !storesLock->tryLock())) {
            result.esito = RunResult::Esito::Occupato;
            result.errore = "Un altro aggiornamento delle statistiche è in corso su questi archivi.\r\n"
                            "Riprovare quando sarà terminato.";
            return result;
        }

        if (corrente) {
            // Only copies this program marked as its own are leftovers of an interrupted run;
            // any other copy holds somebody's rows and stays where it is.
            std::vector<std::string> proprie, altrui;
            for (const char* copia : {kRiepiloghiA, kDettaglioA}) {
                fs::path p = files::resolve(folder, copia);
                if (!files::exists(p)) continue;
                (copiaMarcata(p) ? proprie : altrui).push_back(files::fromPath(p.filename()));
            }
            // These throws come before the removal, so with one own and one foreign copy neither
            // is deleted.
            if (altrui.size() == 1)
                throw Failure("L'archivio di lavoro " + altrui[0] + " non è stato creato da questo programma e non "
                              "viene eliminato: contiene i dati di un altro programma o di un'altra installazione. "
                              "Spostarlo dalla cartella degli archivi prima di aggiornare le statistiche.");
            if (altrui.size() == 2)
                throw Failure("Gli archivi di lavoro " + altrui[0] + " e " + altrui[1] + " non sono stati creati da "
                              "questo programma e non vengono eliminati: contengono i dati di un altro programma o di "
                              "un'altra installazione. Spostarli dalla cartella degli archivi prima di aggiornare le "
                              "statistiche.");
            // No statistics are lost with these copies: either their rows were merged, or their
            // days are absent from the stores' record and can be computed again.
            if (!proprie.empty()) {
                for (const std::string& p : proprie) remove(folder, p);
                result.avvisi.push_back("Sono state eliminate le copie di lavoro RiepiloghiA.mdb e DettaglioA.mdb "
                                        "lasciate da un aggiornamento interrotto: i loro dati non sono stati usati.");
            }
            // Checked before the days are computed, so a missing or foreign store stops the run
            // before any work copy is created.
            for (Store store : {Store::Mensile, Store::Giornaliero}) {
                const char* file = store == Store::Mensile ? archives::file::Riepiloghi : archives::file::Dettaglio;
                const fs::path p = files::resolve(cartelle.statistiche, file);
                if (!files::exists(p)) throw Failure("Manca l'archivio " + files::fromPath(p) + ".");
                // An empty or foreign file in a store's place is never written into.
                if (!db::Database::open(file, cartelle.statistiche, true).hasTable(tableName(store)))
                    throw Failure("L'archivio " + files::fromPath(p) + " non contiene la tabella " + tableName(store) +
                                  ": non è un archivio delle statistiche.");
            }
        } else if (!exists(folder, kRiepiloghiA) || !exists(folder, kDettaglioA)) {
            // The older build adds into existing work databases and does not create them here;
            // CreaStats is called for Corrente alone.
            throw Failure("Mancano gli archivi di lavoro RiepiloghiA.mdb e DettaglioA.mdb.");
        }

        // Each archive of the pair records the days it holds: a day is computed for the archives
        // that lack it, and counted again in none.
        const fs::path& dove = corrente ? cartelle.statistiche : folder;
        // These names must match the archives that recordDays writes to, or days would be wrongly
        // skipped or counted twice.
        const char* fileMensile = corrente ? archives::file::Riepiloghi : kRiepiloghiA;
        const char* fileGiornaliero = corrente ? archives::file::Dettaglio : kDettaglioA;
        std::set<std::string> registratiM = giorniRegistrati(dove, fileMensile, settings.NumeroHotel);
        std::set<std::string> registratiG = giorniRegistrati(dove, fileGiornaliero, settings.NumeroHotel);
        GiorniNuovi nuovi;
        for (const std::string& d : days) {
            std::string k = text::ddmmyyyyToYyyymmdd(d);
            // A day held by the monthly archive but not the daily one gives m false and g true: it
            // is computed, and only the daily archive receives and records it.
            const bool m = !registratiM.count(k), g = !registratiG.count(k);
            if (!m && !g) {
                result.saltati.push_back(d);
                continue;
            }
            result.calcolati.push_back(d);
            if (m) nuovi.mensile.push_back(k);
            if (g) nuovi.giornaliero.push_back(k);
        }
        if (!result.saltati.empty() && !settings.automatico)
            result.avvisi.push_back("Giorni già aggiornati, non calcolati di nuovo: " + elenco(result.saltati) + ".");
        // Taken from the last day asked for, even if that day is skipped: a period ending
        // 31/12/2001 gives 20020101.
        result.DataC = text::toYyyymmdd(text::parseDdmmyyyy(days.back())->addDays(1));
        if (result.calcolati.empty()) return result;

        CopiesOfThisRun cleanup{folder};
        if (corrente) {
            // Armed before CreaStats, so a pair left half made by a failure is removed too.
            cleanup.armed = true;
            CreaStats(folder);
        }
        WorkTable mensile(Store::Mensile), giornaliero(Store::Giornaliero);
        // The rows of a day that one archive already holds are computed and let go.
        WorkTable scartoM(Store::Mensile), scartoG(Store::Giornaliero);
        const std::set<std::string> perM(nuovi.mensile.begin(), nuovi.mensile.end()),
            perG(nuovi.giornaliero.begin(), nuovi.giornaliero.end());
        const std::string primo = text::ddmmyyyyToYyyymmdd(days.front()), ultimo = text::ddmmyyyyToYyyymmdd(days.back());
        std::shared_ptr<RunArchives> archivi;
        for (const std::string& D : result.calcolati) {
            const std::string k = text::ddmmyyyyToYyyymmdd(D);
            // The context is new for each day, while `archivi` and the two result tables carry
            // over. On the first day `archivi` is null; what the procedures leave in it is handed
            // to the next day.
            DayContext ctx{settings, cartelle, primo, ultimo, perM.count(k) ? mensile : scartoM,
                           perG.count(k) ? giornaliero : scartoG, progress, archivi};
            progress.giorno(didascaliaGiorno(D));
            for (const NamedProcedure& p : procedure) p.run(ctx, D);
            archivi = ctx.archivi;
            // Emptied daily, since these rows are never written and would only pile up over a long
            // period.
            scartoM.clear();
            scartoG.clear();
            if (settings.checkpoint) settings.checkpoint("giorno " + D);
        }
        if (corrente) {
            // No record is passed: CopiaStats records the days in the stores, not in these passing
            // copies.
            salvaCopie(folder, mensile, giornaliero, nullptr, settings.NumeroHotel, settings.checkpoint);
            CopiaStats(cartelle, result.DataC, nuovi, settings.checkpoint);
            cleanup.armed = false;
            if (settings.checkpoint) settings.checkpoint("copie unite");
            // Merged: copies that cannot go now are removed as stale by the next run.
            files::removeIfPresent(files::resolve(folder, kDettaglioA));
            files::removeIfPresent(files::resolve(folder, kRiepiloghiA));
        } else {
            // Here the work databases are the destination, so the days are recorded in the same
            // transaction as the rows.
            salvaCopie(folder, mensile, giornaliero, &nuovi, settings.NumeroHotel, settings.checkpoint);
        }
    } catch (const db::Error& e) {
        // When a handler runs, the objects of the try block are already destroyed: armed copies
        // have been removed and the locks let go.
        result.esito = RunResult::Esito::Errore;
        result.errore = e.description();
    } catch (const std::exception& e) {
        result.esito = RunResult::Esito::Errore;
        result.errore = e.what();
    }
    return result;
}

} // namespace daytally
