/*
 * Describes the whole database once, as macro lists, and derives from them both the name constants
 * here and the definitions behind each def(). A field list takes a macro F and applies it to every
 * field; the table list takes a macro T and applies it to every table with its field list. The
 * constants and the stored names therefore cannot drift apart, since both are spelled from the
 * same token. Code that makes the database goes through tabelle() first, then indici() and
 * relazioni(), which refer to those tables by name.
 */
#pragma once
// HallPlanner.mdb, the meeting-room planner's own database, which the bookings list reads too:
// its tables in the order they are made, their indexes and relations, and the field names as
// constants (archives::SaleCongressi::Periodi::Da).
#include "platform/db/field_type.h"

#include <vector>

namespace archives::SaleCongressi {

inline constexpr const char kFile[] = "HallPlanner.mdb";

// One size for the text fields laid out without one: a company name, a line of notes.
inline constexpr int kTestoSenzaMisura = 255;

// F(name, type, size, attribute): attribute Nessuno, Vuoto (empty text allowed) or Contatore
// (numbered by the engine).
#define ARCHIVES_ULTIMA_PRENOTAZIONE(F) F(UltimaPr, Long, 0, Nessuno)

// Sala is the room's key in six characters, the same width as Sala in Periodi, so a change of one
// size needs the other. SalaRif and Descrizione may be empty text, Sala may not.
#define ARCHIVES_SALE(F)                                                               \
    F(Sala, Text, 6, Nessuno)                                                          \
    F(Descrizione, Text, kTestoSenzaMisura, Vuoto)                                     \
    F(SalaRif, Text, 6, Vuoto)                                                         \
    F(Posti, Long, 0, Nessuno)

#define ARCHIVES_RISORSE(F)                                                            \
    F(Codice, Long, 0, Nessuno)                                                        \
    F(Descrizione, Text, 40, Nessuno)                                                  \
    F(Numero, Integer, 0, Nessuno)                                                     \
    F(Note, Text, kTestoSenzaMisura, Vuoto)

// Progr is a plain Long, not a Contatore, so the engine does not number bookings: whoever writes
// the row supplies the number. Denominazione refuses empty text, while the address fields, PIVA,
// Riferimento and Note accept it.
#define ARCHIVES_PRENOTAZIONI(F)                                                       \
    F(Progr, Long, 0, Nessuno)                                                         \
    F(CodiceAbituale, Long, 0, Nessuno)                                                \
    F(Denominazione, Text, kTestoSenzaMisura, Nessuno)                                 \
    F(PIVA, Text, 16, Vuoto)                                                           \
    F(Località, Text, 30, Vuoto)                                                       \
    F(Indirizzo, Text, 40, Vuoto)                                                      \
    F(Provincia, Text, 2, Vuoto)                                                       \
    F(Nazione, Text, 6, Vuoto)                                                         \
    F(CAP, Text, 6, Vuoto)                                                             \
    F(Riferimento, Text, kTestoSenzaMisura, Vuoto)                                     \
    F(Note, Text, kTestoSenzaMisura, Vuoto)                                            \
    F(Chiusa, Boolean, 0, Nessuno)

// A period is known by the pair Progr and NP: booking 7 with two periods has two rows with Progr
// 7, told apart by NP. Da and A are true Date fields, unlike the eight-character text dates of
// Addebiti.
#define ARCHIVES_PERIODI(F)                                                            \
    F(Progr, Long, 0, Nessuno)                                                         \
    F(NP, Integer, 0, Nessuno)                                                         \
    F(Da, Date, 0, Nessuno)                                                            \
    F(A, Date, 0, Nessuno)                                                             \
    F(Sala, Text, 6, Nessuno)                                                          \
    F(Persone, Integer, 0, Nessuno)                                                    \
    F(Chiuso, Boolean, 0, Nessuno)                                                     \
    F(SelBy, Integer, 0, Nessuno)                                                      \
    F(Note, Text, kTestoSenzaMisura, Vuoto)

// Progr and NP repeat the key of the period the service belongs to and must keep the types they
// have in Periodi, since a relation joins them. ns is the one field of this database numbered by
// the engine; the ns of Addebiti is a plain Long that has to be given a value.
#define ARCHIVES_SERVIZI(F)                                                            \
    F(Progr, Long, 0, Nessuno)                                                         \
    F(NP, Integer, 0, Nessuno)                                                         \
    F(Voce, Long, 0, Nessuno)                                                          \
    F(Descrizione, Text, 40, Nessuno)                                                  \
    F(Quantità, Integer, 0, Nessuno)                                                   \
    F(Prezzo, Currency, 0, Nessuno)                                                    \
    F(ns, Long, 0, Contatore)                                                          \
    F(Fatturato, Boolean, 0, Nessuno)                                                  \
    F(Note, Text, kTestoSenzaMisura, Vuoto)

// The first thirteen fields are those of a charge line of the outside customers' accounts.
#define ARCHIVES_ADDEBITI(F)                                                           \
    F(NumeroHotel, Integer, 0, Nessuno)                                                \
    F(CodiceCliente, Long, 0, Nessuno)                                                 \
    F(NumeroCamera, Text, 6, Nessuno)                                                  \
    F(DataAddebito, Text, 8, Nessuno)                                                  \
    F(NumeroConto, Integer, 0, Nessuno)                                                \
    F(VoceFattura, Integer, 0, Nessuno)                                                \
    F(VoceAddebito, Integer, 0, Nessuno)                                               \
    F(Descrizione, Text, 40, Vuoto)                                                    \
    F(Importo, Currency, 0, Nessuno)                                                   \
    F(Unitario, Currency, 0, Nessuno)                                                  \
    F(Quantità, Integer, 0, Nessuno)                                                   \
    F(Fatturato, Text, 1, Nessuno)                                                     \
    F(DataFattura, Text, 8, Nessuno)                                                   \
    F(ns, Long, 0, Nessuno)

// The outside client a booking was handed over to, when that is not the booking's own number
// (another outside client held it): the completion and the next hand-over find the same card.
#define ARCHIVES_CONTI_ESTERNI(F)                                                      \
    F(Progr, Long, 0, Nessuno)                                                         \
    F(NumeroProgressivo, Long, 0, Nessuno)

// The second argument is the name of a field list, passed on without being expanded, so that T can
// apply it to a macro of its own choice. A new table needs its field list above, a line here and
// an entry in tabelle().
#define ARCHIVES_SALE_CONGRESSI_TABLES(T)                                              \
    T(UltimaPrenotazione, ARCHIVES_ULTIMA_PRENOTAZIONE)                                \
    T(Sale, ARCHIVES_SALE)                                                             \
    T(Risorse, ARCHIVES_RISORSE)                                                       \
    T(Prenotazioni, ARCHIVES_PRENOTAZIONI)                                             \
    T(Periodi, ARCHIVES_PERIODI)                                                       \
    T(Servizi, ARCHIVES_SERVIZI)                                                       \
    T(Addebiti, ARCHIVES_ADDEBITI)                                                     \
    T(ContiEsterni, ARCHIVES_CONTI_ESTERNI)

// Type, size and attribute are dropped here; only the name counts. F(Da, Date, 0, Nessuno) becomes
// a constant Da holding "Da", and an accented name such as Quantità keeps its accent in both the
// identifier and the text.
#define ARCHIVES_SALE_CONGRESSI_NAME(name, type, size, attribute) inline constexpr const char name[] = #name;
// Each table gets a namespace of its own, because names such as Progr, Note and Descrizione occur
// in several tables and would clash side by side. For Periodi this yields Periodi::kTable,
// Periodi::Da and the other fields, and the declaration of Periodi::def().
#define ARCHIVES_SALE_CONGRESSI_TABLE(table, fields)                                   \
    namespace table {                                                                  \
    inline constexpr const char kTable[] = #table;                                     \
    fields(ARCHIVES_SALE_CONGRESSI_NAME)                                               \
    const db::TableDef& def();                                                         \
    }
// The two helper macros are dropped right after use because the source file defines one of the
// same name, ARCHIVES_SALE_CONGRESSI_TABLE, with another body. The field and table lists must stay
// defined, as the source file expands them again.
ARCHIVES_SALE_CONGRESSI_TABLES(ARCHIVES_SALE_CONGRESSI_TABLE)
#undef ARCHIVES_SALE_CONGRESSI_TABLE
#undef ARCHIVES_SALE_CONGRESSI_NAME

// The name every table's index takes.
inline constexpr const char kIndice[] = "Indice";
inline constexpr const char kPrenotazioniPeriodi[] = "Prenotazioni_Periodi";
inline constexpr const char kPeriodiServizi[] = "Periodi_Servizi";

// The tables in the order they are made, then the indexes and the relations made after them.
const std::vector<const db::TableDef*>& tabelle();
// The references returned here and by the neighbouring functions point to lists that live until
// the program ends, so callers may keep them.
const std::vector<db::IndexDef>& indici();
const std::vector<db::RelationDef>& relazioni();

} // namespace archives::SaleCongressi
