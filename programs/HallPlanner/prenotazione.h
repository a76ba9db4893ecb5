#pragma once
// The booking form's work without its window: the client company of a booking, its number,
// the search of the usual companies and the copy of a company into them.
#include "programs/HallPlanner/avvio.h"

#include "framework/loaded_record.h"

#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/ui/dialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hallplanner {

// The client fields of the booking form, as typed (Windows-1252).
struct DatiDitta {
    std::string Codice, Denominazione, PIVA, Indirizzo, CAP, Provincia, Nazione, Località, Riferimento, Note;
};

// A usual company as the type-ahead and the picker take it; a Null reads as empty text.
struct DittaAbituale {
    std::int32_t Codice = 0;
    std::string RagioneSociale, Indirizzo, CAP, Localita, Provincia, Nazione, PartitaIva, Interlocutore, Commento;
};
DittaAbituale leggiDitta(db::Recordset& rs);

// The typed code as a number: empty text is 0; anything but digits (blanks around them aside)
// or a number beyond a Long is no code.
std::optional<std::int32_t> codiceDitta(std::string_view testo);

// The next booking number, stored back as the last one handed out. Read and raised under the
// counter row's edit lock, so two stations never get one number.
std::int32_t NPrenotazione(const Avvio& avvio);

// Which client field holds a text longer than the booking row takes, as the message to show;
// empty when every one fits. `campo` gets its place among DatiDitta's texts after the code (1 = name).
std::string testoTroppoLungoPrenotazione(const DatiDitta& d, int* campo = nullptr);
// The same for the fields the copy writes into the usual companies (the VAT text is cut).
std::string testoTroppoLungoAbituali(const DatiDitta& d, int* campo = nullptr);

// The booking row `progr` as the form loads it.
framework::RecordQuery queryPrenotazione(std::int32_t progr);

// Writes the booking row `progr`: added when `nuova`, else the stored one changed (an error
// when it is no longer there, or when it is no longer `caricata`, the row the form loaded:
// framework::ChangedElsewhere). Chiusa is left to its default. `caricata` then holds the row
// as written, for the form's next save.
void RegistraPrenotazione(const Avvio& avvio, std::int32_t progr, const DatiDitta& d, bool nuova,
                          framework::LoadedRecord& caricata);

// The criterion that finds the companies whose name begins with `testo`, matched literally
// and without regard to letter case.
std::string criterioInizioNome(std::string_view testo);
// The picker's rows: those companies in order of name, with the ten fields its grid shows.
std::string queryDitteInizio(std::string_view testo);

// The usual companies' archive, CartellaArchivi followed by "\ditteabituali.mdb".
std::string percorsoDitte(const Avvio& avvio);

// Copies the client into the usual companies under `codice`. When a company has that code,
// `sostituire` answers: Yes rewrites it, No adds the client under the highest code plus one
// (found and used in one transaction), Cancel writes nothing. Returns the code written.
std::optional<std::int32_t> CopiaInAbituali(db::Database& ditte, std::int32_t codice, const DatiDitta& d,
                                            const std::function<ui::Answer()>& sostituire);

// The rows StampaPrenotazione adds up for the open booking `progr`: every service of its open
// periods.
db::Recordset righeServizi(db::Database& db, std::int32_t progr);

} // namespace hallplanner
