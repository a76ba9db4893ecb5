/*
 * Builds the table definitions and the list of archive files, and finds either by name. The table
 * list macro is expanded here into the def() functions that the header declares, and allArchives
 * groups their addresses by file. findTable relies on findArchive, which scans that list. The
 * definitions and the list are static objects made on first use and not changed afterwards, so
 * pointers to them can be kept while the program runs.
 */
#include "archives/definitions.h"
#include "archives/hall_planner.h"
#include "archives/outside_handover.h"

#include "platform/text/casefold.h"

namespace archives {

// The field's name is turned into text from the same token that names its constant in the header,
// so the two cannot drift apart. An entry (Nota, Text, 40) becomes db::FieldDef{"Nota",
// db::FieldType::Text, 40} and the trailing comma separates it from the next one.
#define ARCHIVES_FIELD_DEF(name, type, size) db::FieldDef{#name, db::FieldType::type, size},
// The fields argument is itself a macro, which applies the field macro to each column. The static
// gives one table object per namespace, whose address allArchives can store for several files at
// once.
#define ARCHIVES_TABLE_DEF(ns, tableName, fields)                                      \
    const db::TableDef& ns::def() {                                                    \
        static const db::TableDef table{tableName, {fields(ARCHIVES_FIELD_DEF)}};      \
        return table;                                                                  \
    }
// A table added to this list gets its constants and its def() together, but findTable sees it only
// when an entry of allArchives names it as well.
ARCHIVES_ALL_TABLES(ARCHIVES_TABLE_DEF)
#undef ARCHIVES_TABLE_DEF
#undef ARCHIVES_FIELD_DEF

const std::vector<ArchiveDef>& allArchives() {
    using P = Place;
    // Entries are filled by position, so an optional archive has to spell out its place before the
    // flag; what is left out means the archives folder, not optional, no indexes and no relations.
    // One definition may serve several files: Scheda_Cliente::def() stands in five entries, and a
    // change to it touches them all. createArchive makes the tables in the order given here.
    // openOrCreate adds only whole tables to an existing file, so a field added to a definition
    // reaches just the files or tables made later.
    static const std::vector<ArchiveDef> list{
        {file::SchedaCliente, {&Scheda_Cliente::def()}},
        {file::SchedaStoricoClienti, {&Scheda_Cliente::def()}, P::History},
        {file::ClientiEsterni, {&Scheda_Cliente::def()}},
        {file::ClientiEsterniStorico, {&Scheda_Cliente::def()}, P::History},
        {file::Temporaneo, {&Scheda_Cliente::def(), &Conto_Cliente::def()}},
        {file::DittaIntestataria, {&Ditta_Intestataria::def()}},
        {file::DittaStoricoClienti, {&Ditta_Intestataria::def()}, P::History},
        {file::DittaEsterni, {&Ditta_Intestataria::def()}},
        {file::Arrangiamento, {&Arrangiamento::def()}},
        {file::ArrangiamentoStoricoClienti, {&Arrangiamento::def()}, P::History},
        {file::ContoCliente, {&Conto_Cliente::def()}},
        {file::ContoStoricoClienti, {&Conto_Cliente::def()}, P::History},
        {file::ContoEsterni, {&Conto_Cliente::def()}},
        {file::ContoEsterniStorico, {&Conto_Cliente::def()}, P::History},
        {file::Fatture,
         {&DatiFattura::def(), &DettaglioFattura::def(), &ScorporoFattura::def(), &Incassi::def()}},
        {file::Sospesi, {&Sospesi::def(), &Pagamenti::def()}},
        {file::SchedaPrenotazione, {&Scheda_Prenotazione::def()}},
        {file::CamerePrenotazione, {&Camere_Prenotazione::def()}},
        {file::RegistroAcconti, {&Registro_Acconti::def()}},
        {file::ARGBPrenotazione, {&ARGB_Prenotazione::def()}},
        {file::ARGBStorico, {&ARGB_Prenotazione::def()}},
        {file::Arrangiamenti, {&NomiArrangiamenti::def(), &Arrangiamenti::def()}},
        {file::ClientiAbituali, {&ClientiAbituali::def()}},
        {file::DitteAbituali, {&DitteAbituali::def()}},
        {file::AgenzieAbituali, {&AgenzieAbituali::def()}},
        {file::NumeriCamere, {&NumeriCamere::def()}},
        {file::TipiCamere, {&TipiCamere::def()}},
        {file::CodiciVari, {&CodiciVari::def()}},
        {file::Comuni, {&CodiciVari::def()}},
        {file::VociFattura, {&VociFattura::def()}},
        {file::Calendari, {&Calendari::def()}},
        {file::Tariffari, {&Tariffari::def(), &NomiTariffari::def()}},
        {file::Riepiloghi, {&Riepiloghi::def()}, P::Statistics},
        {file::Dettaglio, {&Dettaglio::def()}, P::Statistics},
        {file::Tableau, {&Tableau::def()}},
        {file::Generico, {&Camere_Inagibili::def()}},
        {file::CambioPrenotazione, {&Cambio_Prenotazione::def()}},
        {file::SottocontoPrenotazione, {&Sottoconto_Prenotazione::def()}, P::Archives, true},
        {file::NoteAbituali, {&Note_Abituali::def()}},
        {file::Scadenze, {&Scheda_Scadenze::def()}},
        {file::Manifestazioni, {&Manifestazioni::def()}},
        {file::Tessere, {&Tessere::def()}, P::Archives, true},
        {file::PSWebAll, {&Stati::def(), &Comuni::def(), &TipoDocumenti::def()}},
        {file::GuestWireB, {&Comuni::def(), &Stati::def()}},
        {file::GuestWireC, {&Comuni::def(), &Stati::def()}},
        {file::GuestWireD, {&Comuni::def(), &Stati::def()}},
        {file::InterniTelefono, {&Interni::def()}},
        {file::NotePrenotazione, {&Note_Prenotazione::def()}},
        {file::AnagraficaHotels, {&AnagraficaHotels::def()}},
        {file::Stampanti, {&Stampanti::def(), &SetStampa::def()}},
        {file::Contatori, {&Contatori::def()}},
        {file::CodIns, {&CodIns::def()}},
        {file::MailLog, {&MailLog::def()}},
        {file::OfferteSpeciali, {&OfferteSpeciali::def()}, P::Archives, true},
        // Filled from outside the suite; a missing one reads as no rows.
        {file::CaparrePrenotazione, {&Caparre_Prenotazione::def()}, P::Archives, true},
        {file::TraduzioneVoci, {&TraduzioneVoci::def()}, P::Archives, true},
        {file::Reparti, {&Reparti::def()}, P::Archives, true},
        {file::Storico, {&Storico::def()}},
        {file::CodiciIva, {&CodiciIva::def()}},
        {file::CarteCredito, {&Carte_Credito::def()}},
        {file::VoucherPrenotazione, {&Voucher_Prenotazione::def()}},
        // The allotments' own store, made by CreaAllotments (archives/allotments.h).
        {file::Davurivadu, {&Riserva::def(), &Scadenze::def(), &DatiScadenza::def(), &CamereAssegnate::def()}},
        // Made outside the suite; the allotment desk and its readers only open it.
        {file::Generico1, {&Camere_Riserva::def()}},
        // Missing: no notes.
        {file::Note, {&Note::def()}, P::Archives, true},
        // The availability database, made where missing by its writers (archives/availability.h).
        {file::Disponibilita, {&DisponibilitàTipi::def(), &Monitor::def()}},
        // The chart colours come with the hotel's archives; the suite only reads them.
        {file::Colori, {&Colori::def()}},
        // Made when missing by the allotment rebuild; a missing one reads as no rows.
        {file::RifAllotPrenotazione, {&RifAllot_Prenotazione::def()}, P::Archives, true},
        // Written by the hand-overs to the outside accounts, opened and never made by them.
        {file::NoteEsterni, {&noteEsterniTable()}},
        // The meeting-room planner's own, which the bookings list reads too.
        {SaleCongressi::kFile, SaleCongressi::tabelle(), P::Archives, false, SaleCongressi::indici(),
         SaleCongressi::relazioni()},
    };
    return list;
}

// The room is as wide as the cards' and the note as the invoice items' descriptions.
const db::TableDef& noteEsterniTable() {
    using T = db::FieldType;
    // Written out by hand, outside the macros above, so the field names here have no constants
    // generated from them.
    static const db::TableDef table{"NoteEsterni",
                                    {{"NumeroHotel", T::Integer, 0},
                                     {"NumeroProgressivo", T::Long, 0},
                                     {"NumeroCamera", T::Text, 6},
                                     {"Nota", T::Text, 40},
                                     {"NumeroConto", T::Integer, 0}}};
    return table;
}

// The name must include the extension: "scheda_cliente.MDB" finds its entry, "Scheda_Cliente"
// gives null. Callers that cannot go on without a definition use archive(), which throws instead.
const ArchiveDef* findArchive(std::string_view fileName) {
    // Taken by reference because the address of the element is returned; a copy would be gone by
    // then.
    for (const auto& a : allArchives())
        if (text::equalsNoCase(a.file, fileName)) return &a;
    return nullptr;
}

// The file is needed because a table name can occur in several archives, as Comuni does in
// PSWebAll and GuestWireB. Null means either an unknown file or a table that the file does not
// define; the result does not say which.
const db::TableDef* findTable(std::string_view fileName, std::string_view table) {
    const ArchiveDef* a = findArchive(fileName);
    if (!a) return nullptr;
    // Compares the name the table has in the database, which need not be that of its namespace.
    for (const db::TableDef* t : a->tables)
        if (text::equalsNoCase(t->name, table)) return t;
    return nullptr;
}

} // namespace archives
