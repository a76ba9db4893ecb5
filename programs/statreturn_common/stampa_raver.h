#pragma once
// The print of the daily return as the Raver desk runs it, without the window: the operations
// log's row of a definitive print, the count, the form with Raver.txt and the trace list, the
// print menu, and the page counter once the menu is closed.
#include "programs/statreturn_common/conteggio.h"
#include "programs/statreturn_common/modello_c59.h"
#include "programs/statreturn_common/registri.h"

#include "framework/print/report_file.h"
#include "platform/text/dates.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace stats {

// The lock that keeps the shared work files of the daily returns (lista, Raver.txt) one
// workstation's at a time, in the archives folder.
inline constexpr const char kBloccoGiornaliere[] = "StatisticheGiornaliere";
inline constexpr const char kLista[] = "lista";

// A work file of a run: its name in the archives folder and its lines.
struct FileLavoro {
    std::string nome;
    const std::vector<std::string>* righe;
    fs::path cartella = {};  // empty: the archives folder of the run
};

// Holding the work files' lock: runs `lavoro`, then puts the files it names in place, each
// written aside and all swapped in once every one is complete. Another workstation that keeps
// the lock past `attesa` stops the run before `lavoro` (std::runtime_error, for the clerk).
void conFileGiornalieri(const fs::path& cartella, std::chrono::milliseconds attesa,
                        const std::function<std::vector<FileLavoro>()>& lavoro);

// The program's side of a daily return's print.
struct ProgrammaGiornaliero {
    fs::path cartella;  // empty: the archives folder
    HotelRaver hotel;
    framework::print::ReportName nomeReport = framework::print::ReportName::Number;  // the print menu's
    std::function<text::Date()> adesso;  // the clock of the log row; empty: the system's
    std::chrono::milliseconds attesa{10000};  // how long another workstation may hold the work files
};

// The builds of the C/59 differ in these options; the defaults are RAVER's.
struct ProgrammaRaver : ProgrammaGiornaliero {
    CampoNazione nazione = CampoNazione::Stato;
    SecondoPassaggio secondo = SecondoPassaggio::DalGiorno;
    OrdineSchede ordine = OrdineSchede::Camera;
    bool ordina = true;    // OrdinaTabCod; false: the rows in the order their codes were first met
    bool regioni = false;  // Italians by region of residence, printed with Tipo 1
    // The desk's room range, first page and heading hotel, DivRaver.txt's room list and the
    // trace list. Without them every room counts, the heading is the program's hotel and the
    // first page follows StatFormC (the counters row added when missing).
    bool campiRaver = true;
    bool raverTxt = true;
    bool trasmissione = false;     // also the transmission file, in the outbox folder of the settings
    std::string fileImpostazioni;  // a twin's room range and page counter (StatReturn1.txt); empty: none
};

// What the desk holds when "&Stampa" is pressed.
struct ValoriRaver {
    std::string data;  // Text1, already checked: dd/mm/yyyy
    std::string dallaCamera = kPrimaCamera, allaCamera = kUltimaCamera;  // Text3(0), Text3(1)
    std::string pagina = "1";            // Text3(2)
    std::string hotelIntestazione = "1"; // Text3(3): the heading hotel and the DivRaver.txt group
    bool incremento = true;              // Chk1
    bool definitivo = false;             // Chk
};

struct EsitoRaver {
    Conteggio conteggio;
    Modello modello;
    bool contatoreSalvato = false;
};

// Refuses a run without a valid hotel, room list, settings file or outbox folder
// (std::runtime_error, nothing logged); then, holding the work files' lock: the log row when
// definitive, the count and the sort, the files (each written aside and swapped in). Without
// the lock: `menu`, and then on a definitive print the last page into the settings file or
// StatFormC. Archive failures are db::Error.
EsitoRaver StampaRaver(const ProgrammaRaver& p, const ValoriRaver& v, const framework::print::PrintMenu& menu,
                       const std::function<void(const ConteggioGiorno&)>& avanzamento = {});

} // namespace stats
