#pragma once
// The in-room link's cycle and its files: room signal files of the archives folder become
// event files of the output folder, each numbered from line 2 of "IdeaSetup.txt"; the files
// the in-room system leaves in the input folder are purchases for the pay-TV charge files,
// account requests and messages from the rooms.
#include "programs/links_common/monitor.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace inroomlink {

inline constexpr char kImpostazioni[] = "IdeaSetup.txt";
inline constexpr char kPayTvInfo[] = "PAYTVInfo";
inline constexpr char kPayTvInfoIniziale[] = "1,100,5,0,0,0,";
inline constexpr char kSemaforo[] = "PAYTVsem";
inline constexpr char kPrefissoUscita[] = "pendral-in-";
inline constexpr char kPrefissoRisposta[] = "Pendral-in";
inline constexpr char kRicevuti[] = "pendral-in-*.txt";
inline constexpr char kScartato[] = ".scartato";  // a received file kept aside
inline constexpr char kInCorso[] = ".in-corso";   // a purchase taken, not yet gone
// The charge item the account display leaves out: OSTRIVO.ini [INROOMLINK] VOCE_ESCLUSA.
inline constexpr char kSezione[] = "INROOMLINK";
inline constexpr char kVoceEsclusa[] = "VOCE_ESCLUSA";

struct Impostazioni {
    std::string uscita = ".\\";
    long numero = 0;
    std::string entrata = ".\\";
    std::string secondo = "0";
};
// The defaults when the file is missing; files::Error when line 2 is no whole number (a
// number read wrongly could be used twice).
Impostazioni leggiImpostazioni(const std::filesystem::path& archivi);
void scriviImpostazioni(const std::filesystem::path& archivi, const Impostazioni& i);
// The settings form's save of the out (`indice` 1) or in (2) folder: `cartella` written while
// the file still holds `letta` there, under the lock of its number, the number and the other
// lines as they stand; framework::ChangedElsewhere otherwise, nothing written.
void cambiaCartella(const std::filesystem::path& archivi, int indice, const std::string& letta,
                    const std::string& cartella);

// The start: PAYTVInfo in the archives folder when missing.
void preparaArchivi(const std::filesystem::path& archivi);

// The records, as the in-room system reads them.
struct Ospite {
    long NumeroProgressivo = 0;
    std::string NomeCliente, DataArrivo, DataPartenzaReale, Sesso, Nazione;
    int ContoExtra = 0;
};
std::string recordIngresso(const std::string& camera, const std::optional<Ospite>& o, text::Date ora);
std::string recordUscita(const std::string& camera, const std::optional<Ospite>& o, text::Date ora);
std::string recordMessaggio(const std::string& camera, const std::string& testo, text::Date ora);
std::string recordSveglia(const std::string& interno, const std::string& ddmmyyyy, const std::string& hhmm);

class Idea {
public:
    Idea(links::Contesto contesto, links::Monitor monitor);

    void Ciclo();

    // The next number, written to line 2 before the file is: the file's name in the output
    // folder ("pendral-in-" n ".txt", or "Pendral-in" n ".txt" for a reply).
    std::filesystem::path prossimoFile(bool risposta);
    // The lines written whole as the next output file; its number.
    long scriviUscita(const std::vector<std::string>& righe, bool risposta = false);

    links::Contesto contesto;  // cartella: unused, the folders come from IdeaSetup.txt

private:
    std::filesystem::path cartella(const std::string& c) const;
    std::filesystem::path numeroSeguente(bool risposta, long& numero);
    void segnali();
    void ricevuti();
    void ricevuto(const std::filesystem::path& file, const std::string& nome);
    void acquisto(const std::string& riga, const std::filesystem::path& file);
    void conto(const std::string& camera);
    void messaggio(const std::string& riga, const std::string& camera);
    void avvisoUnaVolta(const std::string& riga);

    links::Monitor monitor_;
    std::set<std::string> segnalati_;
};

} // namespace inroomlink
