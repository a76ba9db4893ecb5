#include "programs/daytally_common/run.h"

#include "archives/definitions.h"
#include "archives/rules.h"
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
    bool armed = false;
    ~CopiesOfThisRun() {
        if (!armed) return;
        files::removeIfPresent(files::resolve(folder, kDettaglioA));
        files::removeIfPresent(files::resolve(folder, kRiepiloghiA));
    }
};

} // namespace

std::string didascaliaGiorno(std::string_view D) { return std::string(D) + " Attendere, aggiornamento dati..."; }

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
        std::optional<files::NamedLock> storesLock;
        std::error_code ec;
        if (corrente && !fs::equivalent(folder, cartelle.statistiche, ec)) storesLock.emplace(cartelle.statistiche, kNomeBlocco);
        if (!lock.tryLock() || (storesLock && !storesLock->tryLock())) {
            result.esito = RunResult::Esito::Occupato;
            result.errore = "Un altro aggiornamento delle statistiche è in corso su questi archivi.\r\n"
                            "Riprovare quando sarà terminato.";
            return result;
        }

        const bool copie = exists(folder, kRiepiloghiA) || exists(folder, kDettaglioA);
        if (corrente) {
            if (copie && exists(folder, kGiorniStatisticheA))
                throw Failure("Gli archivi di lavoro RiepiloghiA.mdb e DettaglioA.mdb contengono i dati della "
                              "versione precedente del programma e non vengono eliminati.");
            if (copie) {
                remove(folder, kDettaglioA);
                remove(folder, kRiepiloghiA);
                result.avvisi.push_back("Sono state eliminate le copie di lavoro RiepiloghiA.mdb e DettaglioA.mdb "
                                        "lasciate da un aggiornamento interrotto: i loro dati non sono stati usati.");
            }
            for (const char* store : {archives::file::Riepiloghi, archives::file::Dettaglio})
                if (!exists(cartelle.statistiche, store))
                    throw Failure("Manca l'archivio " + files::fromPath(files::resolve(cartelle.statistiche, store)) + ".");
        } else if (!exists(folder, kRiepiloghiA) || !exists(folder, kDettaglioA)) {
            throw Failure("Mancano gli archivi di lavoro RiepiloghiA.mdb e DettaglioA.mdb.");
        }

        // Days already stored are never counted again.
        std::set<std::string> stored = corrente
                                           ? giorniRegistrati(cartelle.statistiche, kGiorniStatistiche, settings.NumeroHotel)
                                           : giorniRegistrati(folder, kGiorniStatisticheA, settings.NumeroHotel);
        std::vector<std::string> keys;
        for (const std::string& d : days) {
            std::string k = text::ddmmyyyyToYyyymmdd(d);
            if (stored.count(k)) {
                result.saltati.push_back(d);
            } else {
                result.calcolati.push_back(d);
                keys.push_back(k);
            }
        }
        if (!result.saltati.empty() && !settings.automatico)
            result.avvisi.push_back("Giorni già aggiornati, non calcolati di nuovo: " + elenco(result.saltati) + ".");
        result.DataC = text::toYyyymmdd(text::parseDdmmyyyy(days.back())->addDays(1));
        if (result.calcolati.empty()) return result;

        CopiesOfThisRun cleanup{folder};
        if (corrente) {
            cleanup.armed = true;
            CreaStats(folder);
        }
        WorkTable mensile(Store::Mensile), giornaliero(Store::Giornaliero);
        DayContext ctx{settings, cartelle, text::ddmmyyyyToYyyymmdd(days.front()), text::ddmmyyyyToYyyymmdd(days.back()),
                       mensile, giornaliero, progress, nullptr};
        for (const std::string& D : result.calcolati) {
            progress.giorno(didascaliaGiorno(D));
            for (const NamedProcedure& p : procedure) p.run(ctx, D);
            if (settings.checkpoint) settings.checkpoint("giorno " + D);
        }
        if (corrente) {
            salvaCopie(folder, mensile, giornaliero, std::nullopt, {}, settings.NumeroHotel, settings.checkpoint);
            CopiaStats(cartelle, result.DataC, keys, settings.checkpoint);
            cleanup.armed = false;
            if (settings.checkpoint) settings.checkpoint("copie unite");
            // Merged: copies that cannot go now are removed as stale by the next run.
            files::removeIfPresent(files::resolve(folder, kDettaglioA));
            files::removeIfPresent(files::resolve(folder, kRiepiloghiA));
        } else {
            salvaCopie(folder, mensile, giornaliero, std::string(kGiorniStatisticheA), keys, settings.NumeroHotel,
                       settings.checkpoint);
        }
    } catch (const db::Error& e) {
        result.esito = RunResult::Esito::Errore;
        result.errore = e.description();
    } catch (const std::exception& e) {
        result.esito = RunResult::Esito::Errore;
        result.errore = e.what();
    }
    return result;
}

} // namespace daytally
