#pragma once
// The archive of the mails about reservations, MailLog.mdb, and the work of the desk that
// needs no window: the start file handed over by the front office, the searches, opening,
// registering and deleting a mail by its key, and the two mail programs of MailSetup.txt.
#include "framework/lists.h"
#include "framework/loaded_record.h"
#include "framework/month_table.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maillog {

inline constexpr const char kArchivio[] = "MailLog.mdb";
inline constexpr const char kImpostazioni[] = "MailSetup.txt";
inline constexpr const char kIndividuale[] = "INDIVIDUALE";
inline constexpr int kMaxRighe = 9999;

// Makes sure MailLog.mdb exists in `folder` (default: the archives folder) and that its table
// MailLog holds the ten fields: a missing file is made whole, a missing table is created, and
// a table of an older file gains the fields it lacks, in order, keeping its rows and the types
// of the fields it has. A field that is there already is passed over; any other failure is
// a db::Error, and the file is left as it was.
void CreaArchivioMail(const std::filesystem::path& folder = {});

// The start file of this workstation, "MailLog" + PCLocal + ".pss".
std::string nomeFileAvvio();

// The fields the start file fills, as the desk shows them; a line the file lacks leaves its
// field empty.
struct DatiAvvio {
    std::string Ditta;         // line 1; a blank line is "INDIVIDUALE"
    std::string Prenotazione;  // line 2's numeric value: text that is no number gives "0"
    std::string Referente;     // line 3 as it stands
    std::string Arrivo;        // line 4, yyyymmdd, as dd/mm/yyyy; empty when not a date
    std::string Partenza;      // line 5, the same
};

// Reads the start file and deletes it at once, so that it is handed over once only; nothing
// when there is none (or PCLocal cannot name it).
std::optional<DatiAvvio> leggiFileAvvio(const std::filesystem::path& folder = {});

// A mail is the company, its number and its date together, in the hotel 1.
struct ChiaveMail {
    std::string NPratica;  // as stored
    int16_t NMail = 0;
    std::string DataMail;  // yyyymmdd
    friend bool operator==(const ChiaveMail&, const ChiaveMail&) = default;
};

struct Mail {
    ChiaveMail chiave;
    int32_t NPrenotazione = 0;
    std::string NomeCliente;
    std::string DataArrivo;    // yyyymmdd; one blank when none
    std::string DataPartenza;  // the same
    std::string Testo;         // the field Mail, as typed
    std::string Oggetto;
};

// The four columns of the result list: company, date, number, contact.
framework::Colonne colonneMail();

enum class Ricerca {
    Ditta,         // NPratica equal to the text
    Prenotazione,  // NPrenotazione equal to the text's numeric value
    Nome,          // NomeCliente holding the text anywhere
    Data,          // DataMail equal to the text, yyyymmdd
};

// The lines of a search with the key of the mail each line shows, beside it.
struct Elenco {
    std::string intestazione;
    std::vector<std::string> righe;
    std::vector<ChiaveMail> chiavi;
};

// The mails of hotel 1 that match, ordered by company, date and number; a line equal to one
// already listed is left out. The value is bound, never written into the criteria.
Elenco cercaMail(Ricerca per, std::string_view valore, const std::filesystem::path& folder = {});

// The stored mail of a key, every field the desk shows.
framework::RecordQuery queryMail(const ChiaveMail& chiave);

// The mail of that key; nothing when it is gone. `caricata` gets it as read, for the save.
std::optional<Mail> apriMail(const ChiaveMail& chiave, const std::filesystem::path& folder = {},
                             framework::LoadedRecord* caricata = nullptr);

enum class Registrata { Nuova, Sovrascritta, Altrui };
struct EsitoMail {
    Registrata esito = Registrata::Nuova;
    Mail altrui;                    // Altrui: the stored mail of the key, nothing written
    framework::LoadedRecord letta;  // the stored mail of the key as now read (written, or Altrui's)
};
// Writes the mail over the one of hotel 1 with its key, or adds it when there is none, in one
// transaction, so that two workstations registering one key at once never make two records.
// The key's stored mail is written over only when it is `caricata`, the one the desk opened
// (or the clerk agreed to lose), unchanged since (else framework::ChangedElsewhere), or when
// it is the same reservation's (the same client's, with no reservation): another's is left
// as it is (Altrui), since the front office hands every individual guest the same company.
EsitoMail registraMail(const Mail& mail, const framework::LoadedRecord& caricata = {},
                       const std::filesystem::path& folder = {});
// What the clerk is told of a mail another's registration would replace.
std::string mailAltrui(const Mail& altrui);

// Deletes the mail of hotel 1 with that key; false when there is none.
bool cancellaMail(const ChiaveMail& chiave, const std::filesystem::path& folder = {});

// What the desk's fields hold, as typed.
struct CampiMail {
    std::string Ditta, Prenotazione, Referente, NumeroMail, DataMail, Arrivo, Partenza, Oggetto, Testo;
};

// The key the fields name: the company normalised and cut to its field, the number's whole
// value and the date expanded and turned into yyyymmdd (not checked); nothing when the mail
// is incomplete: no text, company, contact or date, or a number that is 0.
std::optional<ChiaveMail> chiaveDaCampi(const CampiMail& campi);

enum class Controllo { Valida, Incompleta, DataMailErrata, ArrivoErrato, PartenzaErrata, PrenotazioneErrata };
struct MailDaCampi {
    Controllo esito = Controllo::Incompleta;
    Mail mail;                          // when Valida
    std::vector<std::string> tagliati;  // the archive's fields whose text was cut to them
};
// The mail to register from the fields: complete, its date a real one, and the arrival and
// departure either empty or real dates, so that no mail is stored under a date it cannot be
// found by. A text longer than its field (a company handed over by the front office) is cut
// to it. `mesi` is the program's month table.
MailDaCampi mailDaCampi(const CampiMail& campi, framework::MonthTable& mesi);

// An archive date (yyyymmdd) as a date field shows it; one blank shows as nothing.
std::string dataPerCampo(std::string_view archivio);

enum class AvvioMail {
    Avviato,
    FileMancante,  // no MailSetup.txt
    RigaMancante,  // the file has no such line, or it is blank
};
// Starts the command line of line `riga` (1 or 2) of MailSetup.txt, its program and its
// arguments handed over as they stand, never through a shell. A program that cannot be
// started is a shell::Error whose text names it.
AvvioMail avviaProgrammaMail(int riga, const std::filesystem::path& folder = {});

} // namespace maillog
