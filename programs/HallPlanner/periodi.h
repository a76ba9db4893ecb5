#pragma once
// The periods of a booking, the free rooms, the services of a period with the equipment stock,
// and the rooms and equipment settings: the work of the forms without their windows.
#include "programs/HallPlanner/avvio.h"

#include "framework/loaded_record.h"

#include "platform/db/database.h"
#include "platform/text/currency.h"
#include "platform/text/dates.h"
#include "platform/ui/dialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hallplanner {

// A typed date, a blank and an optional time, in Italian order; nothing when the text is no
// date-time.
std::optional<text::Date> leggiDataOra(std::string_view testo);
// The same date typed alone in both fields: start and end at midnight of one day.
bool giornoIntero(text::Date da, text::Date a);

// The lowest number from 1 that no period of booking `progr` uses, closed periods counted.
std::int16_t prossimoNP(db::Database& db, std::int32_t progr);

// A count as typed (people, units): the number the text begins with, 0 for none; nothing when
// it is below 0 or beyond the field's range.
std::optional<std::int16_t> leggiIntero(std::string_view testo);
inline constexpr const char kFuoriMisura[] = "Il numero deve essere compreso tra 0 e 32767.";

struct DatiPeriodo {
    std::int32_t Progr = 0;
    text::Date Da, A;
    std::string Sala;
    std::int16_t Persone = 0;
    std::string Note;
};
// Stores the period: as number `cambia` when given (that row changed), else as a new one under
// the next number. The room must be free over the span, the period itself left out; the test
// and the write share one transaction, so two stations never book one room for one span.
// Returns the number stored, nothing when the room is taken. A period changed must still be
// `caricato`, as the form showed it (else framework::ChangedElsewhere, nothing stored), which
// then holds the period as written.
std::optional<std::int16_t> RegistraPeriodo(db::Database& db, const DatiPeriodo& p,
                                            std::optional<std::int16_t> cambia = std::nullopt,
                                            framework::LoadedRecord* caricato = nullptr);
// The period's fields as the booking form lists and shows them.
framework::RecordQuery queryPeriodo(std::int32_t progr, std::int16_t np);
// Deletes the period; its services go with it through the relation.
void EliminaPeriodo(db::Database& db, std::int32_t progr, std::int16_t np);

// A room no open period takes over a span.
struct SalaDisponibile {
    std::int32_t Posti = 0;
    std::string Sala, Descrizione;
};
// The rooms no open period meets over the span from `da` to `a`, ends included.
std::vector<SalaDisponibile> SaleLibere(db::Database& db, text::Date da, text::Date a);

// An item of VociFattura.
struct Voce {
    std::int32_t Codice = 0;
    std::string Descrizione;
    text::Currency Importo;
};
// The item lookups both forms share: by the typed code (nothing when no item has it), and the
// first item whose description begins with the typed text.
std::optional<Voce> voceDaCodice(db::Database& voci, std::string_view codice);
std::optional<Voce> voceDaInizio(db::Database& voci, std::string_view testo);
// Every item, in order of description, for the lists.
std::vector<Voce> tutteLeVoci(db::Database& voci);

// The units of item `codice` free over the span: its stock less the quantities its services
// hold in the open periods of open bookings that meet the span, ends included, this period
// counted. Nothing when the item is no equipment.
std::optional<long> QuantitaLibera(db::Database& db, std::int32_t codice, text::Date da, text::Date a);
// The question before a service beyond the stock, empty when it fits.
std::string avvisoDisponibilita(long libera, long richiesta, std::string_view descrizione, text::Date da,
                                text::Date a);
inline constexpr const char kOverbooked[] = " - Overbooked -";

struct DatiServizio {
    std::int32_t Progr = 0;
    std::int16_t NP = 0;
    std::int32_t Voce = 0;
    std::string Descrizione;
    std::int16_t Quantita = 1;
    text::Currency Prezzo;
    std::string Note;
};
// The typed quantity (1 when empty or zero; nothing beyond the field) and price ("0" and the
// text read as an amount; nothing when it is no amount).
std::optional<std::int16_t> leggiQuantita(std::string_view testo);
std::optional<text::Currency> leggiPrezzo(std::string_view testo);
// A message when a text does not fit its field, empty when all fit.
std::string servizioTroppoLungo(const DatiServizio& s);
void AggiungiServizio(db::Database& db, const DatiServizio& s);
// The service added only while its equipment still fits the span from `da` to `a`, read again
// in the write's own transaction, unless the clerk has accepted going beyond the stock
// (`oltre`). False, nothing written, when another station took the units meanwhile: the
// clerk is to be asked afresh.
bool AggiungiServizioDisponibile(db::Database& db, const DatiServizio& s, text::Date da, text::Date a, bool oltre);
void EliminaServizio(db::Database& db, std::int32_t ns);

struct DatiSala {
    std::string Sala, Descrizione, SalaRif;
    std::int32_t Posti = 0;
};
std::string salaTroppoLunga(const DatiSala& s);
// Adds the room, or rewrites the one with its code and SalaRif when `sovrascrivere` answers Yes.
// True when written. A room shown from the list (`caricata`) that another station changed or
// deleted since is framework::ChangedElsewhere, nothing written.
bool SalvaSala(db::Database& db, const DatiSala& s, const std::function<ui::Answer(const std::string&)>& sovrascrivere,
               const framework::LoadedRecord& caricata = {});
// A room's row as the settings list shows it.
framework::RecordQuery querySala(std::string_view sala, std::string_view salaRif);
enum class EsitoEliminaSala { Prenotata, Annullata, Eliminata };
// A room with open periods stays; otherwise it goes when `conferma` answers Yes, its closed
// periods kept.
EsitoEliminaSala EliminaSala(db::Database& db, std::string_view sala, std::string_view salaRif,
                             const std::function<ui::Answer()>& conferma);
inline constexpr const char kSalaPrenotata[] = "Esistono prenotazioni per questa sala !";
inline constexpr const char kTitoloSalaPrenotata[] = "IMOPSSIBILE CANCELLARE";

struct DatiRisorsa {
    std::int32_t Codice = 0;
    std::string Descrizione;
    std::int16_t Numero = 0;
    std::string Note;
};
std::string risorsaTroppoLunga(const DatiRisorsa& r);
// Adds the equipment, or rewrites the row of its code when `aggiornare` answers Yes; `caricata`
// as for SalvaSala.
bool SalvaRisorsa(db::Database& db, const DatiRisorsa& r, const std::function<ui::Answer()>& aggiornare,
                  const framework::LoadedRecord& caricata = {});
// An equipment row as the settings list shows it.
framework::RecordQuery queryRisorsa(std::int32_t codice);
inline constexpr const char kAggiornaRisorsa[] = "Aggiorno i dati già esistenti di questo articolo ?";
void EliminaRisorsa(db::Database& db, std::int32_t codice);

} // namespace hallplanner
