#pragma once
// The one routine behind the guest statements: the heading, the framed table of charge lines
// (one box per account, or rows summed by date and billing group, by billing group or by
// item), the trailer and the members of the family or group. Each statement gives its
// differences as a Modello.
#include "programs/billsheet_common/conto_dettagliato.h"
#include "programs/billsheet_common/statement_lines.h"

#include "platform/text/currency.h"

#include <string>
#include <vector>

namespace billsheet {

// The rows of the table.
enum class Righe {
    Conti,         // every charge line, in one box per account when all accounts are printed
    Nessuna,       // no charge line: an empty box
    PerDataVoce,   // a row per charge date and billing group (VoceFattura)
    PerVoce,       // a row per billing group, dated 00000000
    PerDettaglio,  // a row per item (VoceAddebito), dated 00000000
};
// The summarised rows of a layout index: 1 by date and billing group, 2 by billing group,
// any other by item.
Righe righeRiepilogo(int16_t layout);

// Whose cards, charge lines and invoice holders a statement reads.
enum class Fonte {
    Ospiti,   // the guests in house: Scheda_Cliente, Conto_Cliente, Ditta_Intestataria
    Storico,  // the departed guests' history archives, in DIROV under the option letter "&"
    Esterni,  // the outside customers: ClientiEsterni, ContoEsterni, DittaEsterni
};

// The lines above the table that a statement writes.
struct Testata {
    bool soloNome = false;                     // the guest's half of the address block: the name only
    const char* camera = "N. Camera ....: ";   // how the room line begins
    bool commento = true;                      // the comment line, when the desk asks for it
    bool pensione = true;                      // the board line, when the desk asks for it
    bool conto = true;                         // the account line
    bool soggiorno = true;                     // the stay line
};

struct Modello {
    enum class Quando { Mai, ContoUno, Sempre };
    enum class Caparre {
        DelConto,     // received on the account printed (every account for 0)
        ContoUno,     // received on any account, printed with account 1 only
        Tutte,        // received on any account, whatever the account printed
    };
    Righe righe = Righe::Conti;
    Tabella tabella;
    Fonte fonte = Fonte::Ospiti;
    Testata testata;
    bool dueCopie = true;          // two copies side by side on the page set-up; else each line once
    int righeEstratto = 4;         // the lines of estratto.txt read
    bool testataOgniPagina = true; // a page break repeats the heading; else only the top lines
    bool persone = true;           // the room's guest count on the room line
    bool righeIntere = false;      // the address lines filled to 80 columns
    bool soloFatturate = false;    // the invoiced lines, else the open ones
    Quando acconti = Quando::ContoUno;
    bool accontiInteri = false;    // the advances' remaining amounts in "###,###,###", else "#,##0.00"
    Quando voucher = Quando::ContoUno;
    bool reparti = true;           // the department totals
    Caparre caparre = Caparre::DelConto;
    bool traduce = true;           // descriptions in the guest's language under the option letter "T"
    bool componenti = true;        // the family's or group's members follow at the top level
};

// Writes the statement of the guest and, at the top level, those of the members of the
// family or group, then shows `menu`. Every archive it needs is opened before the first line
// is written: a missing one, or a guest code without a card, throws StatementError and the
// previous report stays.
void stampaEstratto(const ArgomentiConto& a, const ContestoConto& c, const Modello& m,
                    const framework::print::PrintMenu& menu);

// A summarised row: the key of its first charge line, the sums, and that line's unit price.
struct RigaRiepilogo {
    std::string data;  // yyyymmdd, "00000000" when the rows are not by date
    int codice = 0;    // billing group or item
    long quantita = 0;
    text::Currency importo, unitario;
};
struct Addebito {
    int16_t NumeroConto = 0;
    std::string DataAddebito, Descrizione, Fatturato;
    int VoceAddebito = 0, VoceFattura = 0;
    text::Currency Unitario, Importo;
    long Quantita = 0;
};
// The listed charge lines summed by the key of `righe`, in the order the keys first appear.
// Every key is a row, however many there are and whatever its code.
std::vector<RigaRiepilogo> raggruppa(const std::vector<Addebito>& elencate, Righe righe);

} // namespace billsheet
