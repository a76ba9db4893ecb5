#pragma once
// Closing the open bar account: its lines go to the customer's account, or to the holding
// table, and the working table is emptied, all in one transaction; then the customer's
// receipt prints from the lines as they were posted. A crash thus leaves the account posted
// once and the working table empty, or both as they were.
#include "programs/BarCharges/postazione.h"

#include "platform/text/currency.h"
#include "platform/text/dates.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace barcharges {

// `s` cut to its first `n` characters, then padded with blanks to `n`: on the left when `all`
// (right-aligned), else on the right.
std::string stringa(std::string_view s, int n, bool all);

// A line of the account as the receipt shows it.
struct RigaScontrino {
    int Quantita = 0;
    std::string Descrizione;
    text::Currency Importo;
};

// What the receipt shows besides the lines: the heading file's lines, the clock, the desk's
// room field and name label.
struct TestaScontrino {
    std::vector<std::string> intestazione;  // C:\TEXTKAS.TXT, unchanged
    text::Date adesso;
    std::string camera;
    std::string nome;
};

// One copy of the 32-column receipt.
std::vector<std::string> scontrino(const TestaScontrino& testa, const std::vector<RigaScontrino>& righe);

// The heading lines of C:\TEXTKAS.TXT; none when the file is missing.
std::vector<std::string> leggiIntestazione(const Luoghi& luoghi);

// NCopie as the number of copies: a whole number of 1 or more, else 1.
int numeroCopie(std::string_view nCopie);

inline constexpr char kFileScontrino[] = "DISCO.TXT";
inline constexpr char kCopiaSuccessiva[] = "Premere Ok per stampare la copia successiva!";
inline constexpr char kCopiaScontrino[] = "Copia scontrino";

// Prints `copie` copies of `copia`: into DISCO.TXT of the current folder when `stampante` is
// "DISCO" in any case (copies after the first behind a form-feed line), else on the current
// printer, a form-feed line first and one job per copy, with the bar keeper's OK between
// copies. A print::Error or files::Error when the output fails.
void stampaScontrino(const Luoghi& luoghi, const std::vector<std::string>& copia, std::string_view stampante,
                     int copie);

// Where a closed account goes.
enum class Destinazione {
    Nessuna,     // the generic client without holding table: only the receipt
    Appoggio,    // the holding table of ADDEBITI_APP.MDB, with the kind of account
    ContoHotel,  // Conto_Cliente of Conto_Cliente.mdb
    ContoEsterni // Conto_Cliente of ContoEsterni.mdb
};
Destinazione destinazione(bool fileTemp, std::int16_t intest);

// Posts every line of the working table to where the account goes and empties the table, in
// one transaction over both archives; an archive that refuses a line undoes it all. Returns
// the lines posted, in the table's order (none: the table was empty and nothing happened).
std::vector<RigaScontrino> trasferisci(const Luoghi& luoghi, bool fileTemp, std::int16_t intest);

// "&Stampa": the transfer, then the receipt of the lines posted, with `testa` read before.
// A failed transfer is thrown and changes nothing; a receipt that fails after the posting is
// told in `erroreStampa`, the account staying posted.
struct Chiusura {
    bool chiuso = false;  // false: the working table was empty
    std::string erroreStampa;
};
Chiusura chiudiConto(const Luoghi& luoghi, const Impostazioni& impostazioni, std::int16_t intest,
                     const TestaScontrino& testa);
std::string scontrinoNonStampato(std::string_view errore);

} // namespace barcharges
