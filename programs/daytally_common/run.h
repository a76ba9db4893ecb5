#pragma once
// A statistics run over a range of days, without a window: the day loop with its day
// procedures, the work copies, the merge, the record of merged days and the run lock.
#include "programs/daytally_common/merge.h"
#include "programs/daytally_common/work_table.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace daytally {

enum class Build {
    Corrente,         // DayTally1: work copies made, merged into the stores and deleted
    Precedente,       // DayTally: rows added into the work databases, which stay
};

struct RunSettings {
    fs::path cartella;             // the archives folder (the work copies lie here)
    std::string CodiceAssistenza;  // the option letters; the older build reads none
    int16_t NumeroHotel = 1;
    Build build = Build::Corrente;
    bool automatico = false;       // started from DayTally.txt: skipped days are not reported
    Checkpoint checkpoint;         // named points of the run, for tests

    // The older build never reads the option letters, so none is ever set for it.
    bool conLettera(char letter) const {
        return build == Build::Corrente && CodiceAssistenza.find(letter) != std::string::npos;
    }
    bool conDirov() const { return conLettera('&'); }
};

// What a run shows while it works; the desk form draws it, a test or a benchmark ignores it.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void giorno(const std::string& /*caption*/) {}
    virtual void titolo(std::string_view /*title*/) {}
    virtual void contatore(long /*numero*/, long /*di*/) {}
};

class RunArchives;  // what the day procedures read, loaded once for the range

struct DayContext {
    const RunSettings& settings;
    Cartelle cartelle;
    std::string primo, ultimo;  // the range, yyyymmdd
    WorkTable& mensile;
    WorkTable& giornaliero;
    Progress& progress;
    // Made by the first day procedure that needs it and kept for the rest of the run.
    std::shared_ptr<RunArchives> archivi;
};

// A day procedure: takes the day as dd/mm/yyyy and adds its rows to the context's tables.
using DayProcedure = std::function<void(DayContext&, const std::string& DL)>;
struct NamedProcedure {
    std::string nome;
    DayProcedure run;
};

struct RunResult {
    enum class Esito {
        Eseguito,       // every day computed or skipped, the rows stored
        DateNonValide,  // a date is not dd/mm/yyyy: nothing done
        DateInvertite,  // the first day is after the last: nothing done
        Occupato,       // another run holds the archives folder: nothing done
        Errore,         // stopped: the archives are as they were
    };
    Esito esito = Esito::Eseguito;
    std::vector<std::string> avvisi;  // for the clerk, in order
    std::vector<std::string> calcolati, saltati;  // days, dd/mm/yyyy
    std::string DataC;                // the day after the range, yyyymmdd
    std::string errore;               // the message of Occupato and Errore
    bool ok() const { return esito == Esito::Eseguito; }
};

// The form's window caption while day D is computed.
std::string didascaliaGiorno(std::string_view D);

// The days of a range (dd/mm/yyyy, both included), in order; empty when either date is not a
// real dd/mm/yyyy date or the first is after the last.
std::vector<std::string> giorniDelPeriodo(std::string_view dal, std::string_view al);

// The folder of the statistics stores for these settings (the DIROV folder with "&").
fs::path cartellaStatistiche(const RunSettings& s);

// Runs the range: one run per archives folder at a time (a lock); stale work copies left by
// a crash are removed first, saying so; days already stored are skipped, saying so unless
// unattended; the rows of the days computed reach the archives in one transaction at the
// end, or not at all.
RunResult eseguiPeriodo(const RunSettings& settings, std::string_view dal, std::string_view al,
                        const std::vector<NamedProcedure>& procedure, Progress& progress);

inline constexpr const char kNomeBlocco[] = "DayTally";

} // namespace daytally
