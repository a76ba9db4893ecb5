#pragma once
// The imports the window's buttons run, and what they share.
#include "programs/ArchiveMigrate/frame.h"

#include <map>
#include <optional>
#include <vector>

namespace archivemigrate {

// A button of the window: Tasto(indice) at (colonna, riga) of the grid, 1-based.
struct Pulsante {
    int indice;
    const char* caption;
    int colonna, riga;
    bool senzaFile;  // the old system kept no file for it: the button does nothing
};
const std::vector<Pulsante>& pulsanti();
inline constexpr int kEsci = 24;

// The import of a button, or nullptr when there is none.
const Importazione* importazione(int indice);

// The buttons of the imports of masters, documents and statistics.
namespace tasto {
inline constexpr int ClientiAbituali = 0, AgenzieAbituali = 4, NumeriCamere = 7, CodiciVari = 8, DitteAbituali = 12,
                     DocumentiFiscali = 13, Arrangiamenti = 15, Statistiche = 16, CreditiSospesi = 17, Tariffari = 19,
                     NomiTariffari = 20, Calendari = 21, VociFattura = 22, TipiCamere = 23;
// The guests, their money and their reservations.
inline constexpr int Acconti = 1, AddEsterni = 2, AddHotel = 3, ClientiEsterni = 5, ClientiHotel = 6,
                     Prenotazioni = 11, StoricoClienti = 14;
}

// The imports themselves (masters.cpp, documents.cpp, statistics.cpp).
Importazione clientiAbituali();
Importazione ditteAbituali();
Importazione agenzieAbituali();
Importazione numeriCamere();
Importazione tipiCamere();
Importazione codiciVari();
Importazione vociFattura();
Importazione arrangiamenti();
Importazione nomiTariffari();
Importazione tariffari();
Importazione calendari();
Importazione documentiFiscali();
Importazione creditiSospesi();
Importazione statistiche();
// guests.cpp
Importazione acconti();
Importazione addebitiEsterni();
Importazione addebitiHotel();
Importazione clientiEsterni();
Importazione clientiHotel();
Importazione prenotazioni();
Importazione storicoClienti();

// The item names of VociFattura.mdb for hotel 1, read once: the first row of a code, as a
// search by "NumeroHotel = 1 and Codice = " finds it.
class DescrizioniVoci {
public:
    void carica(db::Database& voci);
    // The name of the item, or none (also for a code that is no whole number).
    const std::string* trova(double codice) const;

private:
    std::map<long, std::string> nomi_;
};

} // namespace archivemigrate
