/*
 * Supplies the fixed tables behind the import window and a lookup of charge descriptions. The
 * window draws its buttons from the first table and uses the number of the clicked one to fetch
 * the matching import, getting null when there is none. The description lookup has to be loaded
 * from an open database before it can find anything.
 */
#include "programs/ArchiveMigrate/imports.h"

#include "platform/db/recordset.h"

#include <cmath>

namespace archivemigrate {

// After the caption come column and row, both counted from 1. The window subtracts 1 and indexes
// arrays of 4 columns and 6 rows, so larger values would read past their end. The last flag marks
// a button that does nothing when clicked.
const std::vector<Pulsante>& pulsanti() {
    static const std::vector<Pulsante> p{
        {0, "Clienti Abituali", 1, 1, false},  {1, "Acconti", 1, 2, false},          {2, "Add. Esterni", 1, 3, false},
        {3, "Add. Hotel", 1, 4, false},        {4, "Agenzie Abituali", 1, 5, false}, {5, "Clienti Esterni", 1, 6, false},
        {6, "Clienti Hotel", 2, 6, false},     {7, "Numeri Camere", 2, 1, false},    {8, "Codici Vari", 2, 2, false},
        {9, "Camere Prenotate", 2, 3, true},   {10, "Pagamenti", 2, 4, true},        {11, "Prenotazioni", 2, 5, false},
        {12, "Ditte Abituali", 3, 1, false},   {13, "Documenti Fisc.", 4, 6, false}, {14, "Storico Clienti", 4, 4, false},
        {15, "Arrangiamenti", 4, 5, false},    {16, "Statistiche", 3, 2, false},     {17, "Crediti Sospesi", 3, 4, false},
        {18, "Tableau", 3, 3, true},           {19, "Tariffari", 3, 6, false},       {20, "Nomi Tariffari", 3, 5, false},
        {21, "Calendari", 4, 1, false},        {22, "Voci Fattura", 4, 2, false},    {23, "Tipi Camere", 4, 3, false},
    };
    return p;
}

// The map is built on the first call and lives as long as the program, so the returned pointer
// stays valid and must not be deleted.
const Importazione* importazione(int indice) {
    static const std::map<int, Importazione> tutte{
        {tasto::ClientiAbituali, clientiAbituali()}, {tasto::AgenzieAbituali, agenzieAbituali()},
        {tasto::NumeriCamere, numeriCamere()},       {tasto::CodiciVari, codiciVari()},
        {tasto::DitteAbituali, ditteAbituali()},     {tasto::DocumentiFiscali, documentiFiscali()},
        {tasto::Arrangiamenti, arrangiamenti()},     {tasto::Statistiche, statistiche()},
        {tasto::CreditiSospesi, creditiSospesi()},   {tasto::Tariffari, tariffari()},
        {tasto::NomiTariffari, nomiTariffari()},     {tasto::Calendari, calendari()},
        {tasto::VociFattura, vociFattura()},         {tasto::TipiCamere, tipiCamere()},
        {tasto::Acconti, acconti()},                 {tasto::AddEsterni, addebitiEsterni()},
        {tasto::AddHotel, addebitiHotel()},          {tasto::ClientiEsterni, clientiEsterni()},
        {tasto::ClientiHotel, clientiHotel()},       {tasto::Prenotazioni, prenotazioni()},
        {tasto::StoricoClienti, storicoClienti()},
    };
    auto it = tutte.find(indice);
    return it == tutte.end() ? nullptr : &it->second;
}

void DescrizioniVoci::carica(db::Database& voci) {
    db::Recordset rs = voci.openRecordset("SELECT Codice, Descrizione FROM VociFattura WHERE NumeroHotel = 1",
                                          db::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& codice = rs.value("Codice");
        if (codice.isNull()) continue;
        // With duplicate codes the first description read is kept, as try_emplace leaves an
        // existing entry alone.
        nomi_.try_emplace(codice.toLong(), rs.value("Descrizione").toText());
    }
}

const std::string* DescrizioniVoci::trova(double codice) const {
    // A fractional code such as 5.5 has no entry and must not be cut to 5. The size limit keeps
    // the cast below within range even where long has 32 bits.
    if (codice != std::floor(codice) || std::fabs(codice) > 2e9) return nullptr;
    auto it = nomi_.find(static_cast<long>(codice));
    return it == nomi_.end() ? nullptr : &it->second;
}

} // namespace archivemigrate
